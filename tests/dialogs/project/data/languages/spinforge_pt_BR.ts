<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
</TS>
