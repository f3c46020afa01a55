<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Warnung: %n von %1 Bildern konnten nicht platziert werden</source>
        <translation>
            <numerusform>Warnung: %n von %1 Bildern konnte nicht platziert werden</numerusform>
            <numerusform>Warnung: %n von %1 Bildern konnten nicht platziert werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die %1 Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %2 Arbeitsspeicher; von den %3, die das Programm belegen darf, bleiben dafür nur %4.</source>
        <translation>
            <numerusform>Die %1 Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %2 Arbeitsspeicher; von dem %3, das das Programm belegen darf, bleiben dafür nur %4.</numerusform>
            <numerusform>Die %1 Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %2 Arbeitsspeicher; von den %3, die das Programm belegen darf, bleiben dafür nur %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; von den %4, die das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.</source>
        <translation>
            <numerusform>Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; von dem %4, das das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.</numerusform>
            <numerusform>Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; von den %4, die das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als die %4 Arbeitsspeicher, die das Programm belegen darf, und der freie Platz im temporären Ordner fassen.</source>
        <translation>
            <numerusform>Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als das %4 Arbeitsspeicher, das das Programm belegen darf, und der freie Platz im temporären Ordner fassen.</numerusform>
            <numerusform>Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als die %4 Arbeitsspeicher, die das Programm belegen darf, und der freie Platz im temporären Ordner fassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>languageVersion</source>
        <translation>version4.2</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>languageLocale</source>
        <translation>de_DE</translation>
    </message>
</context>
</TS>
