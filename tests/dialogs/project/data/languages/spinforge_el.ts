<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation>Ελληνικά</translation>
    </message>
</context>
</TS>
