<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>Die %n Dateien danach wurden nicht geladen: %1</source>
        <translation>
            <numerusform>Die Datei danach wurde nicht geladen: %1</numerusform>
            <numerusform>Die %n Dateien danach wurden nicht geladen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Paare</source>
        <translation>
            <numerusform>%1 sowie %n weiteres Paar</numerusform>
            <numerusform>%1 sowie %n weitere Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Bilder</source>
        <translation>
            <numerusform>%1 sowie %n weiteres Bild</numerusform>
            <numerusform>%1 sowie %n weitere Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Lücken</source>
        <translation>
            <numerusform>%1 sowie %n weitere Lücke</numerusform>
            <numerusform>%1 sowie %n weitere Lücken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: %n von %1 Bildern konnten nicht platziert werden</source>
        <translation>
            <numerusform>Warnung: %n von %1 Bildern konnte nicht platziert werden</numerusform>
            <numerusform>Warnung: %n von %1 Bildern konnten nicht platziert werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die %n Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher</source>
        <translation>
            <numerusform>Das Bild braucht für seine Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher</numerusform>
            <numerusform>Die %n Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>von den %1, die das Programm belegen darf</source>
        <translation>
            <numerusform>von dem %1, das das Programm belegen darf</numerusform>
            <numerusform>von den %1, die das Programm belegen darf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2, bleiben dafür nur %3.</source>
        <translation>
            <numerusform>%1; %2, bleibt dafür nur %3.</numerusform>
            <numerusform>%1; %2, bleiben dafür nur %3.</numerusform>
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
    <message numerus="yes">
        <source>Warnung: Einige Bilder liegen gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warnung: Ein Bild liegt gegen die anderen gedreht (%1), aber ein Dokument verschiebt es nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet es aus</numerusform>
            <numerusform>Warnung: Einige Bilder liegen gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht, welches, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warnung: Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht, welches, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</numerusform>
            <numerusform>Warnung: Entweder %1 oder %2 liegen eine Vierteldrehung gegen die Vorlage gedreht, welche, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder zeigen die Vorlage in einem anderen Maßstab als die anderen (%1), aber ein Dokument verschiebt sie nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warnung: Ein Bild zeigt die Vorlage in einem anderen Maßstab als die anderen (%1), aber ein Dokument verschiebt es nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) richtet es aus</numerusform>
            <numerusform>Warnung: Einige Bilder zeigen die Vorlage in einem anderen Maßstab als die anderen (%1), aber ein Dokument verschiebt sie nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) richtet sie aus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VexloraQT</name>
    <message numerus="yes">
        <source>Einige Bilder zeigen die Vorlage in anderer Größe als die anderen (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Zeilen an den Nähten versetzt oder doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Ein Bild zeigt die Vorlage in anderer Größe als die anderen (%1), der Dokumentmodus verschiebt es aber nur und zeigte Zeilen an den Nähten versetzt oder doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
            <numerusform>Einige Bilder zeigen die Vorlage in anderer Größe als die anderen (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Zeilen an den Nähten versetzt oder doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder liegen gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Ein Bild liegt gegen die anderen gedreht (%1), der Dokumentmodus verschiebt es aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
            <numerusform>Einige Bilder liegen gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht; welches, zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht; welches, zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
            <numerusform>Entweder %1 oder %2 liegen eine Vierteldrehung gegen die Vorlage gedreht; welche, zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</numerusform>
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
