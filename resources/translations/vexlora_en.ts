<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>ExportDialog</name>
    <message>
        <source>Interaktives Panorama exportieren</source>
        <translation>Export Interactive Panorama</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Fenstergröße:</source>
        <translation>Window size:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>JPEG-Qualität:</source>
        <translation>JPEG quality:</translation>
    </message>
    <message>
        <source>Startansicht:</source>
        <translation>Start view:</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Set Field of View...</translation>
    </message>
</context>
<context>
    <name>FXDialog</name>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>RGB (alle Kanäle)</source>
        <translation>RGB (all channels)</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Save...</translation>
    </message>
</context>
<context>
    <name>FXDialog2</name>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>light</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
</context>
<context>
    <name>FXDialog3</name>
    <message>
        <source>Farbausgleich</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Red:</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Green:</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Yellow - Blue:</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Helligkeit beibehalten</source>
        <translation>Keep brightness</translation>
    </message>
</context>
<context>
    <name>FXDialog4</name>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>RGB (alle Kanäle)</source>
        <translation>RGB (all channels)</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Eingabewerte</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Ausgabewerte</source>
        <translation>Output values</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
</context>
<context>
    <name>FXDialog7</name>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
</context>
<context>
    <name>FXDialog8</name>
    <message>
        <source>Unscharfmaske</source>
        <translation>Unsharp Mask</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Grenzwert:</source>
        <translation>Threshold:</translation>
    </message>
</context>
<context>
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Third-Party Licenses</translation>
    </message>
</context>
<context>
    <name>MDIChildWin</name>
    <message>
        <source>Einzelbilder</source>
        <translation>Source Images</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>2D View</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Fortschritt...</source>
        <translation>Progress...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>none (sRGB)</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert!</source>
        <translation>Error while saving! The image was not saved!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger möglicherweise voll oder schreibgeschützt.</source>
        <translation>Error while saving! The disk may be full or write-protected.</translation>
    </message>
    <message>
        <source>Tonkurve (*.pcv)</source>
        <translation>Tone curve (*.pcv)</translation>
    </message>
    <message>
        <source>Kurve laden...</source>
        <translation>Load Curve...</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Could not open &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Kurve speichern...</source>
        <translation>Save Curve...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Could not save &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Farbausgleich</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Schärfen (Stärke)</source>
        <translation>Sharpen (strength)</translation>
    </message>
    <message>
        <source>Unscharfmaske</source>
        <translation>Unsharp Mask</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Das Bildformat &quot;%1&quot; fehlt. Bitte prüfen Sie den Ordner &quot;io&quot; der Installation.</source>
        <translation>The image format &quot;%1&quot; is missing. Please check the &quot;io&quot; folder of the installation.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fehler beim Speichern!
%ls konnte nicht gespeichert werden.</source>
        <translation>Error while saving!
%ls could not be saved.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Error while saving! The image was not saved.</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Nordost</source>
        <translation>Northeast</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Südost</source>
        <translation>Southeast</translation>
    </message>
    <message>
        <source>Süden</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Südwest</source>
        <translation>Southwest</translation>
    </message>
    <message>
        <source>Westen</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Nordwest</source>
        <translation>Northwest</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export images</translation>
    </message>
    <message>
        <source>Bild %ls laden und analysieren...</source>
        <translation>Loading and analyzing image %ls...</translation>
    </message>
    <message>
        <source>Bild %ls laden...</source>
        <translation>Loading image %ls...</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>File %ls not found!</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat in Datei %ls !</source>
        <translation>Unknown image format in file %ls!</translation>
    </message>
    <message>
        <source>Fehler beim Laden von %ls !</source>
        <translation>Could not load %ls!</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>There is not enough temporary disk space!
Please choose another drive for temporary files.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>There is not enough memory!
Try creating the panorama again from smaller source images.</translation>
    </message>
    <message>
        <source>Speichern als Bild...</source>
        <translation>Saving as image...</translation>
    </message>
    <message>
        <source>Bild(er) drehen</source>
        <translation>Rotating image(s)</translation>
    </message>
    <message>
        <source>Bild %d skalieren...</source>
        <translation>Scaling image %d...</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</source>
        <translation>Hotspot pictures must not be wider or higher than %d pixels!</translation>
    </message>
    <message>
        <source>Fehler beim Laden als Bild von %ls !</source>
        <translation>Could not load %ls as an image!</translation>
    </message>
    <message>
        <source>Belichtung angleichen...</source>
        <translation>Matching exposure...</translation>
    </message>
    <message>
        <source>Bilder analysieren...</source>
        <translation>Analyzing images...</translation>
    </message>
    <message>
        <source>Bilder ausrichten...</source>
        <translation>Aligning images...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern (1/2)...</source>
        <translation>Blending/rendering (1/2)...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern (2/2)...</source>
        <translation>Blending/rendering (2/2)...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern...</source>
        <translation>Blending/rendering...</translation>
    </message>
    <message>
        <source>Speichern als interaktives Panorama...</source>
        <translation>Saving as interactive panorama...</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren...</source>
        <translation>Optimizing alignment...</translation>
    </message>
    <message>
        <source>Zuschneiden</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Bilder ausrichten - Optimierung...</source>
        <translation>Aligning images - optimization...</translation>
    </message>
    <message>
        <source>Bilder ausrichten - Bild </source>
        <translation>Aligning images - image </translation>
    </message>
    <message>
        <source>Status: %ls</source>
        <translation>Status: %ls</translation>
    </message>
    <message>
        <source>Vorgang wird abgebrochen</source>
        <translation>Canceling</translation>
    </message>
    <message>
        <source>Berechnung wirklich abbrechen?</source>
        <translation>Really cancel the calculation?</translation>
    </message>
    <message>
        <source>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</source>
        <translation>Canceling restores the source images.
All calculations on the panorama will be lost!
Really cancel?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Do not show this notice again</translation>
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
        <translation>English</translation>
    </message>
    <message>
        <source>languageLocale</source>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>SaveOptions</name>
    <message>
        <source>Qualität (1-100):</source>
        <translation>Quality (1-100):</translation>
    </message>
    <message>
        <source>Qualität (1-100, 100 ist verlustfrei):</source>
        <translation>Quality (1-100, 100 is lossless):</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Komprimierung:</source>
        <translation>Compression:</translation>
    </message>
</context>
<context>
    <name>VexloraQTClass</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</source>
        <translation>Import existing panoramas or export single images</translation>
    </message>
    <message>
        <source>Einzelbilder exportieren</source>
        <translation>Export Single Images</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Save the panorama&apos;s single images for retouching</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Workspace</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Source Images</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Edit Source Images</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Step 2: arrange, rotate and prepare the source images...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Make corrections to the panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Edit the panorama by hand</translation>
    </message>
    <message>
        <source>Nachbearbeiten</source>
        <translation>Post-Process</translation>
    </message>
    <message>
        <source>Darstellung des fertigen Bildes verfeinern und verbessern</source>
        <translation>Refine and improve the finished image</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Neues Panorama-Projekt erstellen</source>
        <translation>Create a new panorama project</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <source>Gespeichertes Projekt öffnen</source>
        <translation>Open a saved project</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Aktuelles Projekt speichern</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>Aktuelles Vexlora-Projekt für spätere Bearbeitung speichern</source>
        <translation>Save the current Vexlora project for later editing</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save Project As...</translation>
    </message>
    <message>
        <source>Aktuelles Vexlora-Projekt unter neuem Namen speichern</source>
        <translation>Save the current Vexlora project under a new name</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aktuelles Projekt schließen</source>
        <translation>Close the current project</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Import Images...</translation>
    </message>
    <message>
        <source>Einzelbilder für das Panorama laden</source>
        <translation>Load source images for the panorama</translation>
    </message>
    <message>
        <source>1. Schritt: Einzelbilder in das Panoramaprojekt laden</source>
        <translation>Step 1: load source images into the panorama project</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Save as Image...</translation>
    </message>
    <message>
        <source>Panorama als Bilddatei speichern</source>
        <translation>Save the panorama as an image file</translation>
    </message>
    <message>
        <source>Als interaktives Panorama/Zoom Bild speichern unter...</source>
        <translation>Save as Interactive Panorama/Zoom Image...</translation>
    </message>
    <message>
        <source>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexlora Viewer&apos; speichern</source>
        <translation>Save the image for interactive 2D or 3D display with the &apos;Vexlora Viewer&apos;</translation>
    </message>
    <message>
        <source>Als Bildschirmschoner/.EXE speichern unter...</source>
        <translation>Save as Screen Saver/.EXE...</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Import Panorama Image...</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren</source>
        <translation>Import an existing panorama image</translation>
    </message>
    <message>
        <source>Panorama drucken...</source>
        <translation>Print Panorama...</translation>
    </message>
    <message>
        <source>Panorama drucken</source>
        <translation>Print Panorama</translation>
    </message>
    <message>
        <source>Panoramabild auf einer oder mehreren Seiten drucken</source>
        <translation>Print the panorama on one or several pages</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Programmeinstellungen ändern</source>
        <translation>Change the program&apos;s settings</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Enlarge the view</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Reduce the view</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>In Originalgröße anzeigen</source>
        <translation>Show at actual size</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Übersicht anzeigen</source>
        <translation>Show the overview</translation>
    </message>
    <message>
        <source>Gitternetz anzeigen</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Alle Einzelbilder auswählen</source>
        <translation>Select all source images</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Auswahl der Einzelbilder aufheben</source>
        <translation>Deselect the source images</translation>
    </message>
    <message>
        <source>Reihenfolge umkehren</source>
        <translation>Reverse Order</translation>
    </message>
    <message>
        <source>Reihenfolge der Einzelbilder umkehren</source>
        <translation>Reverse the order of the source images</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>180° drehen</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Aktuelles Bild frei drehen...</source>
        <translation>Rotate Current Image Freely...</translation>
    </message>
    <message>
        <source>Aktuelles Bild um einen beliebigen Winkel drehen</source>
        <translation>Rotate the current image by any angle</translation>
    </message>
    <message>
        <source>Aktuelles Bild beschneiden...</source>
        <translation>Crop Current Image...</translation>
    </message>
    <message>
        <source>Ränder des aktuellen Bildes abschneiden</source>
        <translation>Cut off the borders of the current image</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild</source>
        <translation>Current Image Properties</translation>
    </message>
    <message>
        <source>Informationen zum aktuellen Bild anzeigen</source>
        <translation>Show information about the current image</translation>
    </message>
    <message>
        <source>Originale wiederherstellen</source>
        <translation>Restore Originals</translation>
    </message>
    <message>
        <source>Alle Einzelbilder unverändert neu laden</source>
        <translation>Reload all source images unchanged</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder entfernen</source>
        <translation>Remove Selected Images</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder aus dem Projekt entfernen</source>
        <translation>Remove the selected images from the project</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Set focal length and horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Step 3: enter details of the camera, the focal length and the horizon in the images</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Align (Partial) Panorama</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Align the images of a single-row (partial) panorama</translation>
    </message>
    <message>
        <source>360°-Panorama ausrichten</source>
        <translation>Align 360° Panorama</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen 360°-Panoramas ausrichten</source>
        <translation>Align the images of a single-row 360° panorama</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Render/Crop</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen</source>
        <translation>Render the panorama in high quality</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen und zuschneiden</source>
        <translation>Render the panorama in high quality and crop it</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Größe des Panoramas ändern</source>
        <translation>Resize Panorama</translation>
    </message>
    <message>
        <source>Pixelgröße des Panoramabildes verändern</source>
        <translation>Change the panorama&apos;s size in pixels</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Verknüpfungen ins Panorama einfügen</source>
        <translation>Insert links into the panorama</translation>
    </message>
    <message>
        <source>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</source>
        <translation>Insert links to web pages with information or to other panoramas</translation>
    </message>
    <message>
        <source>Weitere Projektionen erstellen...</source>
        <translation>Create More Projections...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Weitere Projektionen des Panoramas erstellen.&lt;/p&gt;&lt;p&gt;Z.B. planare/perspektivische oder &amp;quot;Little Planet&amp;quot;-Projektionen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Create more projections of the panorama.&lt;/p&gt;&lt;p&gt;For example planar/perspective or &amp;quot;little planet&amp;quot; projections.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Weitere Projektionen des Panoramas erstellen</source>
        <translation>Create more projections of the panorama</translation>
    </message>
    <message>
        <source>Projektionen</source>
        <translation>Projections</translation>
    </message>
    <message>
        <source>Komplett zurücksetzen</source>
        <translation>Reset Completely</translation>
    </message>
    <message>
        <source>Alle Berechnungen verwerfen und zu den Einzelbildern zurückkehren</source>
        <translation>Discard all calculations and return to the source images</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Panorama Properties</translation>
    </message>
    <message>
        <source>Informationen zum Panorama anzeigen</source>
        <translation>Show information about the panorama</translation>
    </message>
    <message>
        <source>Handbuch öffnen</source>
        <translation>Open Manual</translation>
    </message>
    <message>
        <source>PDF-Handbuch öffnen</source>
        <translation>Open the PDF manual</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vorgaben/Brennweite ändern...</source>
        <translation>Change Parameters/Focal Length...</translation>
    </message>
    <message>
        <source>Angaben zu Kamera und Brennweite ändern</source>
        <translation>Change the details of camera and focal length</translation>
    </message>
    <message>
        <source>Im PSD-Format mit Ebenen...</source>
        <translation>In PSD Format with Layers...</translation>
    </message>
    <message>
        <source>Als Folge von TIFF-Dateien...</source>
        <translation>As a Series of TIFF Files...</translation>
    </message>
    <message>
        <source>Als Multipage-TIFF...</source>
        <translation>As Multi-Page TIFF...</translation>
    </message>
    <message>
        <source>Kontrollpunkte bearbeiten...</source>
        <translation>Edit Control Points...</translation>
    </message>
    <message>
        <source>Kontrollpunkte zwischen den Bildern prüfen und setzen</source>
        <translation>Check and set control points between the images</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern...</source>
        <translation>Change Image Alignment...</translation>
    </message>
    <message>
        <source>Lage einzelner Bilder von Hand korrigieren</source>
        <translation>Correct the position of single images by hand</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern</source>
        <translation>Change Image Alignment</translation>
    </message>
    <message>
        <source>Detailanpassungen ändern...</source>
        <translation>Change Detail Adjustments...</translation>
    </message>
    <message>
        <source>Details in den Überlappungen von Hand angleichen</source>
        <translation>Match details in the overlaps by hand</translation>
    </message>
    <message>
        <source>Überblendungen ändern...</source>
        <translation>Change Blending...</translation>
    </message>
    <message>
        <source>Übergänge zwischen den Bildern verschieben</source>
        <translation>Move the transitions between the images</translation>
    </message>
    <message>
        <source>Belichtungskorrektur ändern...</source>
        <translation>Change Exposure Correction...</translation>
    </message>
    <message>
        <source>Helligkeit und Farbe der Bilder angleichen</source>
        <translation>Match the brightness and color of the images</translation>
    </message>
    <message>
        <source>Horizont begradigen...</source>
        <translation>Straighten Horizon...</translation>
    </message>
    <message>
        <source>Horizont des Panoramas gerade richten</source>
        <translation>Straighten the panorama&apos;s horizon</translation>
    </message>
    <message>
        <source>Überlappend</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Projektfenster überlappend anordnen</source>
        <translation>Cascade the project windows</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Projektfenster nebeneinander anordnen</source>
        <translation>Arrange the project windows side by side</translation>
    </message>
    <message>
        <source>Alle minimieren</source>
        <translation>Minimize All</translation>
    </message>
    <message>
        <source>Alle Projektfenster minimieren</source>
        <translation>Minimize all project windows</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild / Panorama</source>
        <translation>Properties of Current Image / Panorama</translation>
    </message>
    <message>
        <source>Dokumentation Vexlora Viewer öffnen</source>
        <translation>Open Vexlora Viewer Documentation</translation>
    </message>
    <message>
        <source>Dokumentation zum Vexlora Viewer öffnen</source>
        <translation>Open the documentation of the Vexlora Viewer</translation>
    </message>
    <message>
        <source>Aktuelles Bild maskieren...</source>
        <translation>Mask Current Image...</translation>
    </message>
    <message>
        <source>Bereiche des aktuellen Bildes ausblenden</source>
        <translation>Hide areas of the current image</translation>
    </message>
    <message>
        <source>Maskierung bearbeiten...</source>
        <translation>Edit Masks...</translation>
    </message>
    <message>
        <source>Bereiche der Einzelbilder ausblenden</source>
        <translation>Hide areas of the source images</translation>
    </message>
    <message>
        <source>Auf Updates prüfen...</source>
        <translation>Check for Updates...</translation>
    </message>
    <message>
        <source>Grafik einfügen...</source>
        <translation>Insert Graphic...</translation>
    </message>
    <message>
        <source>Ein Logo oder eine andere Grafik ins Panorama einfügen</source>
        <translation>Insert a logo or another graphic into the panorama</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>dark gray</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Einzelbilder-Verwaltung</source>
        <translation>Image Manager</translation>
    </message>
    <message>
        <source>Liste der Einzelbilder ein- oder ausblenden</source>
        <translation>Show or hide the list of source images</translation>
    </message>
    <message>
        <source>Nach links/oben verschieben</source>
        <translation>Move Left/Up</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder nach vorn verschieben</source>
        <translation>Move the selected images forward</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Nach rechts/unten verschieben</source>
        <translation>Move Right/Down</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder nach hinten verschieben</source>
        <translation>Move the selected images back</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder ersetzen...</source>
        <translation>Replace Selected Images...</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder durch andere Dateien ersetzen</source>
        <translation>Replace the selected images by other files</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Weitere Einzelbilder laden</source>
        <translation>Load more source images</translation>
    </message>
    <message>
        <source>Im Finder zeigen</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>Ordner des aktuellen Bildes öffnen</source>
        <translation>Open the folder of the current image</translation>
    </message>
    <message>
        <source>Standort bearbeiten</source>
        <translation>Edit Location</translation>
    </message>
    <message>
        <source>Aufnahmeort des Panoramas angeben</source>
        <translation>Enter where the panorama was taken</translation>
    </message>
    <message>
        <source>Bildnummern anzeigen</source>
        <translation>Show Image Numbers</translation>
    </message>
    <message>
        <source>Nummern der Einzelbilder anzeigen</source>
        <translation>Show the numbers of the source images</translation>
    </message>
    <message>
        <source>Panorama-Upload</source>
        <translation>Panorama Upload</translation>
    </message>
    <message>
        <source>Hotspots anzeigen</source>
        <translation>Show Hotspots</translation>
    </message>
    <message>
        <source>Hotspots permanent anzeigen</source>
        <translation>Always show hotspots</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR / Tonemapping oder Exposure Fusion aktivieren und konfigurieren</source>
        <translation>Enable and configure HDR / tone mapping or exposure fusion</translation>
    </message>
    <message>
        <source>Kein Überblenden</source>
        <translation>No Blending</translation>
    </message>
    <message>
        <source>Multiband-Überblenden</source>
        <translation>Multi-Band Blending</translation>
    </message>
    <message>
        <source>Lineares Überblenden</source>
        <translation>Linear Blending</translation>
    </message>
    <message>
        <source>Licht &amp;&amp; Farbe</source>
        <translation>Light &amp;&amp; Color</translation>
    </message>
    <message>
        <source>Helligkeit, Kontrast und Sättigung einstellen</source>
        <translation>Adjust brightness, contrast and saturation</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Tonwerte mit einer Kurve verändern</source>
        <translation>Change the tones with a curve</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Farbstiche korrigieren</source>
        <translation>Correct color casts</translation>
    </message>
    <message>
        <source>Tone Mapping</source>
        <translation>Tone Mapping</translation>
    </message>
    <message>
        <source>Kontrastumfang des HDR-Bildes abbilden</source>
        <translation>Map the dynamic range of the HDR image</translation>
    </message>
    <message>
        <source>Belichtungsreihe auswählen</source>
        <translation>Select Exposure Bracket</translation>
    </message>
    <message>
        <source>Alle Bilder dieser Belichtungsreihe auswählen</source>
        <translation>Select all images of this exposure bracket</translation>
    </message>
    <message>
        <source>Batch-Renderer...</source>
        <translation>Batch Renderer...</translation>
    </message>
    <message>
        <source>Mehrere Projekte nacheinander berechnen</source>
        <translation>Render several projects one after another</translation>
    </message>
    <message>
        <source>Upload to Google Street View...</source>
        <translation>Upload to Google Street View...</translation>
    </message>
    <message>
        <source>Export Cube Faces...</source>
        <translation>Export Cube Faces...</translation>
    </message>
    <message>
        <source>Batch-Stitcher...</source>
        <translation>Batch Stitcher...</translation>
    </message>
    <message>
        <source>Ausrichtung vorgeben...</source>
        <translation>Preset Arrangement...</translation>
    </message>
    <message>
        <source>Optional die Anordnung der Einzelbilder vorgeben.
Hilfreich insbesondere bei Gigapixel-Panoramen, die einer Gitter-Anordnung aufgenommen wurden oder einreihigen Panoramen aus vielen Einzelbildern.</source>
        <translation>Optionally enter how the source images are arranged.
Especially helpful for gigapixel panoramas shot as a grid, and for single-row panoramas of many images.</translation>
    </message>
    <message>
        <source>Optional die Anordnung der Einzelbilder als Gitter, Reihe oder Spalte vorgeben.</source>
        <translation>Optionally enter the arrangement of the source images as a grid, row or column.</translation>
    </message>
    <message>
        <source> Hell-/Dunkel-Modus umschalten</source>
        <translation> Toggle Light/Dark Mode</translation>
    </message>
    <message>
        <source>Hell-/Dunkel-Modus umschalten</source>
        <translation>Toggle light/dark mode</translation>
    </message>
</context>
<context>
    <name>previewBoxFilter</name>
    <message>
        <source>Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Enlarge the view</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Reduce the view</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Before/After</translation>
    </message>
</context>
<context>
    <name>quorfx::ExportDialog</name>
    <message>
        <source>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</source>
        <translation>The file &apos;%1&apos; already exists. Replace it?</translation>
    </message>
    <message>
        <source>HTML-Seite (*.html *.htm)</source>
        <translation>HTML page (*.html *.htm)</translation>
    </message>
</context>
</TS>
