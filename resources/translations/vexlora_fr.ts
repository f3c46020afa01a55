<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>QTranslator</name>
    <message>
        <source>languageVersion</source>
        <translation>version4.2</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>languageLocale</source>
        <translation>fr_FR</translation>
    </message>
</context>
</TS>
