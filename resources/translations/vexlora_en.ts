<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>BatchRenderWindow</name>
    <message>
        <source>Batch-Renderer</source>
        <translation>Batch Renderer</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Bestehende Panoramen überschreiben</source>
        <translation>Overwrite existing panoramas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Log-Datei löschen</source>
        <translation>Clear the log</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Berechnung starten</source>
        <translation>Start rendering</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Berechnung abbrechen</source>
        <translation>Cancel rendering</translation>
    </message>
    <message>
        <source>Projekte hinzufügen...</source>
        <translation>Add Projects...</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Projekt(e) entfernen</source>
        <translation>Remove Project(s)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Projekt zum Bearbeiten öffnen</source>
        <translation>Open Project for Editing</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Status zurücksetzen</source>
        <translation>Reset Status</translation>
    </message>
    <message>
        <source>Status zurücksetzen auf &quot;unterledigt&quot;</source>
        <translation>Reset the status to &quot;not done&quot;</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Ordner öffnen, der das Projekt enthält</source>
        <translation>Open the folder that contains the project</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Status aller Projekte aktualisieren</source>
        <translation>Refresh the status of all projects</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Batch-Renderer schließen</source>
        <translation>Close the batch renderer</translation>
    </message>
</context>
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
    <message>
        <source>Perspektivisch (Rectilinear)</source>
        <translation>Perspective (rectilinear)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Little Planet (Stereographisch)</source>
        <translation>Little planet (stereographic)</translation>
    </message>
    <message>
        <source>Mercator</source>
        <translation>Mercator</translation>
    </message>
    <message>
        <source>Transversal Mercator</source>
        <translation>Transverse Mercator</translation>
    </message>
    <message>
        <source>Pannini</source>
        <translation>Pannini</translation>
    </message>
    <message>
        <source>Planar (Dokument)</source>
        <translation>Planar (document)</translation>
    </message>
    <message>
        <source>Miller</source>
        <translation>Miller</translation>
    </message>
    <message>
        <source>Gall (Stereographisch)</source>
        <translation>Gall (stereographic)</translation>
    </message>
    <message>
        <source>Transversal Sphärisch (Cassini)</source>
        <translation>Transverse spherical (Cassini)</translation>
    </message>
    <message>
        <source>Transversal Zylindrisch</source>
        <translation>Transverse cylindrical</translation>
    </message>
    <message>
        <source>Transversal Miller</source>
        <translation>Transverse Miller</translation>
    </message>
    <message>
        <source>Transversal Gall (Stereograpisch)</source>
        <translation>Transverse Gall (stereographic)</translation>
    </message>
    <message>
        <source>Fischauge (Equidistant)</source>
        <translation>Fisheye (equidistant)</translation>
    </message>
    <message>
        <source>Fischauge (Orthographisch)</source>
        <translation>Fisheye (orthographic)</translation>
    </message>
    <message>
        <source>Projekt laden...</source>
        <translation>Loading project...</translation>
    </message>
    <message>
        <source>Speichern als HDR-Bild...</source>
        <translation>Saving as HDR image...</translation>
    </message>
    <message>
        <source>Projekt entfernen</source>
        <translation>Remove Project</translation>
    </message>
    <message>
        <source>Projekte entfernen</source>
        <translation>Remove Projects</translation>
    </message>
    <message>
        <source>Es scheint bei %ls nicht um ein gültiges Panorama-Projekt zu handeln!</source>
        <translation>%ls does not seem to be a valid panorama project!</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten beim Verarbeiten von %ls</source>
        <translation>An error occurred while processing %ls</translation>
    </message>
    <message>
        <source>Das Projekt  %ls enthält keine Ausgabeinformation!
Batch-Renderer schließen und Panorama bearbeiten?</source>
        <translation>The project %ls has no output settings!
Close the batch renderer and edit the panorama?</translation>
    </message>
    <message>
        <source>Das Panorama %ls ist noch nicht bereit zum Berechnen/Zuschneiden.
Batch-Renderer schließen und Panorama bearbeiten?</source>
        <translation>The panorama %ls is not ready for Render/Crop yet.
Close the batch renderer and edit the panorama?</translation>
    </message>
    <message>
        <source>Projekte hinzufügen...</source>
        <translation>Add Projects...</translation>
    </message>
    <message>
        <source>Schließen bestätigen</source>
        <translation>Confirm Closing</translation>
    </message>
    <message>
        <source>Laufenden Batch-Prozess abbrechen?</source>
        <translation>Cancel the running batch?</translation>
    </message>
    <message>
        <source>Wird abgebrochen!</source>
        <translation>Canceling!</translation>
    </message>
    <message>
        <source>Pausiert!</source>
        <translation>Paused!</translation>
    </message>
    <message>
        <source>Berechnung fortgesetzt.</source>
        <translation>Rendering resumed.</translation>
    </message>
    <message>
        <source>Pausieren</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Keine unerledigten Projekte!</source>
        <translation>No Projects Left to Do!</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet oder mit einem Fehler beendet.
Möchten Sie alle Projekte neu berechnen oder die gescheiterten Projekte erneut versuchen?</source>
        <translation>All projects have already been rendered or have ended with an error.
Do you want to render all projects again, or retry the failed ones?</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet.
Möchten Sie alle Projekte neu berechnen?</source>
        <translation>All projects have already been rendered.
Do you want to render all projects again?</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet und sind fehlgeschlagen.
Möchten Sie die Projekte erneut berechnen?</source>
        <translation>All projects have already been tried and have failed.
Do you want to render them again?</translation>
    </message>
    <message>
        <source>Alle neu berechnen</source>
        <translation>Render All Again</translation>
    </message>
    <message>
        <source>Fehlgeschlagene erneut berechnen</source>
        <translation>Retry Failed Projects</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Starte Berechnung von %1</source>
        <translation>Starting to render %1</translation>
    </message>
    <message>
        <source>Keine Ausgabe generiert.</source>
        <translation>No output written.</translation>
    </message>
    <message>
        <source>Datei %1 existiert bereits! Übersprungen.</source>
        <translation>File %1 already exists! Skipped.</translation>
    </message>
    <message>
        <source>Berechnung fehlgeschlagen:</source>
        <translation>Rendering failed:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt erfolgreich berechnet!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project rendered successfully!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Gesamtdauer:</source>
        <translation>Total time:</translation>
    </message>
    <message>
        <source>Initialisieren:</source>
        <translation>Initializing:</translation>
    </message>
    <message>
        <source>Laden:</source>
        <translation>Loading:</translation>
    </message>
    <message>
        <source>Rendern:</source>
        <translation>Rendering:</translation>
    </message>
    <message>
        <source>Speichern:</source>
        <translation>Saving:</translation>
    </message>
    <message>
        <source>%.2f sek</source>
        <translation>%.2f s</translation>
    </message>
    <message>
        <source>Berechnung läuft!</source>
        <translation>Rendering!</translation>
    </message>
    <message>
        <source>Projekt noch nicht berechnet.&lt;/b&gt;</source>
        <translation>Project not rendered yet.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Berechnung nicht möglich!</source>
        <translation>Cannot be rendered!</translation>
    </message>
    <message>
        <source>Fehler aufgetreten!</source>
        <translation>An error occurred!</translation>
    </message>
    <message>
        <source>Fertig berechnet!</source>
        <translation>Finished!</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Geplante Ausgabe</source>
        <translation>Planned output</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>(%.2f Megapixel)</source>
        <translation>(%.2f megapixels)</translation>
    </message>
    <message>
        <source>Sichtfeld (FoV):</source>
        <translation>Field of view (FoV):</translation>
    </message>
    <message>
        <source>%.1f° x %.1f°</source>
        <translation>%.1f° x %.1f°</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Anzahl Bilder:</source>
        <translation>Number of images:</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>HDR-Bild:</source>
        <translation>HDR image:</translation>
    </message>
    <message>
        <source>HTML5-Panorama:</source>
        <translation>HTML5 panorama:</translation>
    </message>
    <message>
        <source>kein Fehler aufgetreten</source>
        <translation>no error occurred</translation>
    </message>
    <message>
        <source>Abbruch durch Nutzer!</source>
        <translation>Canceled by the user!</translation>
    </message>
    <message>
        <source>Datei nicht als gültiges Panorama-Projekt erkannt!</source>
        <translation>The file is not a valid panorama project!</translation>
    </message>
    <message>
        <source>Projekt enthält keine Ausgabeinformation!</source>
        <translation>The project has no output settings!</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben!</source>
        <translation>Error while writing!</translation>
    </message>
    <message>
        <source>Projekt noch nicht für die Berechnung vorbereitet!</source>
        <translation>The project has not been prepared for rendering yet!</translation>
    </message>
    <message>
        <source>Ein oder mehrere Einzelbilder nicht gefunden!</source>
        <translation>One or more source images were not found!</translation>
    </message>
    <message>
        <source>unbestimmter Fehler!</source>
        <translation>unspecified error!</translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Geplante Ausgabe:</source>
        <translation>Planned output:</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Import Images...</translation>
    </message>
    <message>
        <source>Panorama-Projekt öffnen...</source>
        <translation>Open Panorama Project...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.pap)|*.pap|Alle Dateien (*.*)|*.*</source>
        <translation>Panorama project (*.pap)|*.pap|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Die DNG-Datei könnte größer als 4 GB werden. Viele Anwendungen sind nicht in der Lage solch große DNGs zu laden.</source>
        <translation>The DNG file could become larger than 4 GB. Many applications cannot load such large DNG files.</translation>
    </message>
    <message>
        <source>Bild und HDR-Bild können nicht in derselben Datei gespeichert werden.</source>
        <translation>The image and the HDR image cannot be saved in the same file.</translation>
    </message>
    <message>
        <source>Speichern als Bild bestätigen</source>
        <translation>Confirm Save as Image</translation>
    </message>
    <message>
        <source>Speichern als HDR-Bild bestätigen</source>
        <translation>Confirm Save as HDR Image</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Save as Image...</translation>
    </message>
    <message>
        <source>Als HDR-Bild speichern unter...</source>
        <translation>Save as HDR Image...</translation>
    </message>
    <message>
        <source>%ls besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>%ls already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</source>
        <translation>Drag the edges to resize the crop area, or move its center.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</source>
        <translation>Drag the edges to resize the crop area, and the corners to rotate it.</translation>
    </message>
    <message>
        <source>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</source>
        <translation>Double-click to finish the free-form hotspot.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</source>
        <translation>Select an overlap with the mouse and correct its position.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</source>
        <translation>Select pairs of tiles with the mouse and shift them against each other. Hold Ctrl to select several.</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</source>
        <translation>Drag the edges of the overlaps to change the blending area.</translation>
    </message>
    <message>
        <source>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</source>
        <translation>Mark the horizon. Estimate its position if buildings or mountains hide it.</translation>
    </message>
    <message>
        <source>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</source>
        <translation>Select images with the mouse and correct their brightness in the tool window.</translation>
    </message>
    <message>
        <source>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</source>
        <translation>Add an unmatched image by drag and drop</translation>
    </message>
    <message>
        <source>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</source>
        <translation>Double-click an image or a link to open the control point editor</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</source>
        <translation>Drag the edges to resize the crop area.</translation>
    </message>
    <message>
        <source>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</source>
        <translation>Select several images with the left mouse button + Shift or Ctrl</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Panorama - Bildausrichtung bearbeiten</source>
        <translation>Panorama - edit image alignment</translation>
    </message>
    <message>
        <source>Panorama - Helligkeitskorrektur ändern</source>
        <translation>Panorama - change brightness correction</translation>
    </message>
    <message>
        <source>Panorama - Horizont begradigen</source>
        <translation>Panorama - straighten horizon</translation>
    </message>
    <message>
        <source>Panorama - Grafiken einfügen</source>
        <translation>Panorama - insert graphics</translation>
    </message>
    <message>
        <source>Panorama - HDR-Berechnung konfigurieren</source>
        <translation>Panorama - configure HDR</translation>
    </message>
    <message>
        <source>Panorama - Nachbearbeiten</source>
        <translation>Panorama - post-process</translation>
    </message>
    <message>
        <source>Panorama - Einzelbilder importieren</source>
        <translation>Panorama - import source images</translation>
    </message>
    <message>
        <source>Panorama - Bearbeiten und fertigstellen</source>
        <translation>Panorama - edit and finish</translation>
    </message>
    <message>
        <source>Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Panorama - post-process and output</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Einzelbilder importieren</source>
        <translation>Stitch document - import source images</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Bearbeiten und fertigstellen</source>
        <translation>Stitch document - edit and finish</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Nachbearbeiten und ausgeben</source>
        <translation>Stitch document - post-process and output</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Einzelbilder importieren</source>
        <translation>Single-row panorama - import source images</translation>
    </message>
    <message>
        <source>Panorama bearbeiten und fertigstellen</source>
        <translation>Edit and finish the panorama</translation>
    </message>
    <message>
        <source>Panorama nachbearbeiten und ausgeben</source>
        <translation>Post-process and output the panorama</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Single-row panorama - edit and finish</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Single-row panorama - post-process and output</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Use &apos;Import...&apos; to load the source images for the panorama.

The images may be in any order and orientation.

Then go on with &apos;Parameters&apos; or &apos;Align&apos;.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Use &apos;Import...&apos; to load the pieces of the document.

First put the images into the right order and, if needed, rotate them.

Then go on with &apos;Align&apos;.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Use &apos;Import...&apos; to load the source images for the panorama.

First put the images into the right order and, if needed, rotate them.

Then go on with &apos;Parameters&apos; or &apos;Align&apos;.</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Controls of the 3D view:

-(A) Left mouse button:
grab an image to move it, or one of its corners to rotate it
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Controls of the 3D view:

-(A) Left mouse button: select an image
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Controls of the 3D view:

-(A) Left mouse button:
grab a graphic to move it, a corner to rotate it, or an edge to resize it
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Controls of the 3D view:

-(A) Left mouse button: move the camera
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/out

This is a preview of the panorama.

You can correct it with the tools under &apos;Edit&apos;, or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Controls of the 2D view:

-(A) Left mouse button:
grab an image to move it, or one of its corners to rotate it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Controls of the 2D view:

-(A) Left mouse button: select an image
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Controls of the 2D view:

-(A) Left mouse button: grab the panorama to move or rotate it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Controls of the 2D view:

-(A) Left mouse button:
grab a graphic to move it, a corner to rotate it, or an edge to resize it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Controls of the 2D view:

-(A) Left mouse button: scroll the view
-(B) Right mouse button: scroll the view

This is a preview of the panorama.

You can correct it with the tools under &apos;Edit&apos;, or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Overview of the source images.

You can correct the panorama with the tools under &apos;Edit&apos;, or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>The aligned images are shown at reduced resolution. The panorama reaches its final quality only with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>This is now a preview of the document.

You can correct it with the tools under &apos;Edit&apos;, or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>This is now a preview of the panorama.

You can correct it with the tools under &apos;Edit&apos;, or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>This is a reduced preview. The panorama reaches its final quality only with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>You can now write the panorama in various formats with &apos;Save&apos;, or print it.

You can still refine it with &apos;Post-Process&apos; and &apos;Resize&apos;, or make it part of a virtual tour with &apos;Hotspots&apos;.

You can also go back with &apos;Edit&apos; or &apos;Render/Crop&apos; and make further corrections</translation>
    </message>
    <message>
        <source>Vorschau mit geringer Qualität/niedriger Auflösung!</source>
        <translation>Preview in low quality/low resolution!</translation>
    </message>
    <message>
        <source>1 Bild in 1 Reihe und 1 Spalte</source>
        <translation>1 image in 1 row and 1 column</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in 1 Reihe und %d Spalten</source>
        <translation>%d exposure brackets (%d images) in 1 row and %d columns</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in %d Reihen und 1 Spalte</source>
        <translation>%d exposure brackets (%d images) in %d rows and 1 column</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in %d Reihen und %d Spalten</source>
        <translation>%d exposure brackets (%d images) in %d rows and %d columns</translation>
    </message>
    <message>
        <source>%d Bilder in 1 Reihe und %d Spalten</source>
        <translation>%d images in 1 row and %d columns</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und 1 Spalte</source>
        <translation>%d images in %d rows and 1 column</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und %d Spalten</source>
        <translation>%d images in %d rows and %d columns</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Relativ gut</source>
        <translation>Fairly good</translation>
    </message>
    <message>
        <source>Nicht gut</source>
        <translation>Not good</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>1 weiteres Einzelbild</source>
        <translation>1 more image</translation>
    </message>
    <message>
        <source>%d weitere Einzelbilder</source>
        <translation>%d more images</translation>
    </message>
    <message>
        <source>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</source>
        <translation>Mean deviation %.2f %% / quality of the match: %ls</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d -  </source>
        <translation>Images in the panorama: %d -  </translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder: %d</source>
        <translation>Unmatched images: %d</translation>
    </message>
    <message>
        <source>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</source>
        <translation>The installation may be damaged. Viewer files not found!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Error while saving! The disk is full or write-protected!</translation>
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
    <name>SaveAsImgDlg</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Save as Image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Komprimierung...</source>
        <translation>Compression...</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Color depth:</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 bits/channel</translation>
    </message>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 bits/channel</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Color space:</translation>
    </message>
    <message>
        <source>beibehalten, wenn möglich</source>
        <translation>keep if possible</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>ACEScg</source>
        <translation>ACEScg</translation>
    </message>
    <message>
        <source>ACES 2065-1</source>
        <translation>ACES 2065-1</translation>
    </message>
    <message>
        <source>compatible with Adobe RGB (1998)</source>
        <translation>compatible with Adobe RGB (1998)</translation>
    </message>
    <message>
        <source>DCI-P3</source>
        <translation>DCI-P3</translation>
    </message>
    <message>
        <source>Display P3 D50</source>
        <translation>Display P3 D50</translation>
    </message>
    <message>
        <source>Display P3 D65</source>
        <translation>Display P3 D65</translation>
    </message>
    <message>
        <source>ProPhotoRGB</source>
        <translation>ProPhotoRGB</translation>
    </message>
    <message>
        <source>ProPhotoRGB (gamma 2.4)</source>
        <translation>ProPhotoRGB (gamma 2.4)</translation>
    </message>
    <message>
        <source>Rec.2020</source>
        <translation>Rec.2020</translation>
    </message>
    <message>
        <source>Wide-gamut RGB</source>
        <translation>Wide-gamut RGB</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR Image</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (float)</source>
        <translation>16 bits/channel (float)</translation>
    </message>
    <message>
        <source>32 Bit/Kanal (float)</source>
        <translation>32 bits/channel (float)</translation>
    </message>
    <message>
        <source>Linear sRGB</source>
        <translation>Linear sRGB</translation>
    </message>
    <message>
        <source>Linear ACEScg</source>
        <translation>Linear ACEScg</translation>
    </message>
    <message>
        <source>Linear ACES2065-1</source>
        <translation>Linear ACES2065-1</translation>
    </message>
    <message>
        <source>Linear Adobe RGB (1998)</source>
        <translation>Linear Adobe RGB (1998)</translation>
    </message>
    <message>
        <source>Linear P3</source>
        <translation>Linear P3</translation>
    </message>
    <message>
        <source>Linear ProPhoto RGB</source>
        <translation>Linear ProPhoto RGB</translation>
    </message>
    <message>
        <source>Linear Rec.2020</source>
        <translation>Linear Rec.2020</translation>
    </message>
    <message>
        <source>Linear Wide-gamut</source>
        <translation>Linear Wide-gamut</translation>
    </message>
    <message>
        <source>Metadaten</source>
        <translation>Metadata</translation>
    </message>
    <message>
        <source>Exif-Daten übernehmen</source>
        <translation>Keep Exif data</translation>
    </message>
    <message>
        <source>Auflösung: </source>
        <translation>Resolution: </translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Save as Image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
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
    <name>VexloraQT</name>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>The panorama exceeds the maximum size of some image formats!
Not all formats are therefore available.</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Import Panorama Image...</translation>
    </message>
    <message>
        <source>%d Bild ersetzen...</source>
        <translation>Replace %d image...</translation>
    </message>
    <message>
        <source>%d Bilder ersetzen...</source>
        <translation>Replace %d images...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mindestens eine Datei konnte nicht als Bild geladen werden.</source>
        <translation>At least one file could not be loaded as an image.</translation>
    </message>
    <message>
        <source>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</source>
        <translation>At least one image to be replaced differs in size from the new image.</translation>
    </message>
    <message>
        <source>Hotspot-Bitmap öffnen</source>
        <translation>Open Hotspot Picture</translation>
    </message>
    <message>
        <source>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</source>
        <translation>Hotspot pictures (*.png *.gif *.jpg *.webp)</translation>
    </message>
    <message>
        <source>Bilddatei öffnen</source>
        <translation>Open Image File</translation>
    </message>
    <message>
        <source>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</source>
        <translation>Images (*.png *.gif *.jpg *.tif *.webp)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Error while saving! The disk is full or write-protected!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Error while saving! Is the disk full or write-protected?</translation>
    </message>
    <message>
        <source>Bilder in Ebenen speichern...</source>
        <translation>Save Images as Layers...</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd)|*.psd</source>
        <translation>Adobe Photoshop (*.psd)|*.psd</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>The file may exceed the maximum size of 2 GB for ordinary PSD files!
As an alternative, export this panorama as a series of TIFF files.</translation>
    </message>
    <message>
        <source>Bilder in nummerierter Folge von TIFFs speichern...</source>
        <translation>Save Images as a Numbered Series of TIFFs...</translation>
    </message>
    <message>
        <source>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder in einem Multipage-TIFF speichern...</source>
        <translation>Save Images in a Multi-Page TIFF...</translation>
    </message>
    <message>
        <source>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multi-page TIFF (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>The file may exceed the maximum size of 2 GB for ordinary TIFF files!
As an alternative, export this panorama as a series of TIFF files.</translation>
    </message>
    <message>
        <source>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</source>
        <translation>Focal length and horizon have not been set! Set them now?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>The focal length has not been set! Set it now?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</source>
        <translation>Resetting to the source images discards all calculations on the panorama! Continue?</translation>
    </message>
    <message>
        <source>Filter anwenden</source>
        <translation>Applying filter</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Für einen Großteil der Gitterbilder konnte kein Zusammenhang hergestellt werden. Die Postion dieser Bilder wurde nur geschätzt.
Möglicherweise waren die Vorgaben im Gitter-Assistenten nicht passend oder zu streng.
Einstellungen ändern?</source>
        <translation>Most of the grid&apos;s images could not be connected. Their positions are only estimates.
The settings of the grid assistant may have been wrong or too strict.
Change the settings?</translation>
    </message>
    <message>
        <source>Für die Bilder im Gitter konnte kein Zusammenhang hergestellt werden.
Möglicherweise waren die Vorgaben im Gitter-Assistenten nicht passend oder zu streng.
Einstellungen ändern?</source>
        <translation>The grid&apos;s images could not be connected.
The settings of the grid assistant may have been wrong or too strict.
Change the settings?</translation>
    </message>
    <message>
        <source>Einstellungen ändern</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>Die Ausrichtung mit aufwändigerer Erkennung wiederholen</source>
        <translation>Repeat the alignment with a more thorough detection</translation>
    </message>
    <message>
        <source>Die Zuordnung mit dem Kontrollpunkteditor bearbeiten</source>
        <translation>Edit the matches in the control point editor</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder anhand ihrer Metadaten platzieren</source>
        <translation>Place the missing images by their metadata</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %1 von %2 Bildern wurde keine Zuordnung gefunden!

Sie können</source>
        <translation>Not all source images could be placed in the panorama.
No match was found for %1 of %2 images!

You can</translation>
    </message>
    <message>
        <source>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexlora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</source>
        <translation>The images seem to have been taken at different focal lengths.
Vexlora expects the same focal length for all images,
otherwise stitching may go wrong.
Continue?</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>A panorama needs at least two images. Continue anyway?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!</source>
        <translation>The rendered panorama will be discarded if you change it or render it again!</translation>
    </message>
    <message>
        <source>Eingefügte Hotspots und Nachbearbeitungen gehen verloren.</source>
        <translation>Hotspots and post-processing will be lost.</translation>
    </message>
    <message>
        <source>Eingefügte Hotspots gehen verloren.</source>
        <translation>Hotspots will be lost.</translation>
    </message>
    <message>
        <source>Nachbearbeitungen gehen verloren.</source>
        <translation>Post-processing will be lost.</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Metadaten nutzen</source>
        <translation>Use Metadata</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</source>
        <translation>The images in the panorama match badly.
Possible causes are a wrong focal length, very strong lens distortion
or wrong matches between images.

First check in the image overview whether only single links are affected,
which you can correct in the control point editor,
or whether the focal length or lens correction must be changed under &quot;Parameters&quot;.</translation>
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
