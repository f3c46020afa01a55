<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>QTranslator</name>
    <message>
        <source>languageVersion</source>
        <translation>version4.2</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>English</translation>
    </message>
    <message>
        <source>languageLocale</source>
        <translation>en_US</translation>
    </message>
</context>
</TS>
