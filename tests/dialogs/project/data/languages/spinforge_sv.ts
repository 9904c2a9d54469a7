<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
