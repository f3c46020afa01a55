<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
</context>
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
    <name>CamEditDialog</name>
    <message>
        <source>Kameradaten bearbeiten</source>
        <translation>Edit camera data</translation>
    </message>
    <message>
        <source>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</source>
        <translation>The EXIF identity in an image tells which camera was used. The focal length information improves quality and speed when a panorama is computed.
The real focal length and its 35mm equivalent, or the crop factor, can usually be found in the camera&apos;s manual.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Eingabe mittels:</source>
        <translation>Enter as:</translation>
    </message>
    <message>
        <source>Brennweiten-Äquivalent</source>
        <translation>Equivalent focal length</translation>
    </message>
    <message>
        <source>Brennweiten-Verlängerungsfaktor</source>
        <translation>Crop factor</translation>
    </message>
    <message>
        <source>35mm-Brennweite aus Exif-Daten</source>
        <translation>35mm focal length from Exif data</translation>
    </message>
    <message>
        <source>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</source>
        <translation>Equivalent focal length of a 35mm camera</translation>
    </message>
    <message>
        <source>Min. Brennweite:</source>
        <translation>Min. focal length:</translation>
    </message>
    <message>
        <source>Max. Brennweite:</source>
        <translation>Max. focal length:</translation>
    </message>
    <message>
        <source>Tatsächliche Brennweite der Digitalkamera</source>
        <translation>Real focal length of the digital camera</translation>
    </message>
    <message>
        <source>Brennweitenverlängerungsfaktor der Kamera</source>
        <translation>Crop factor of the camera</translation>
    </message>
    <message>
        <source>Verlängerungsfaktor:</source>
        <translation>Crop factor:</translation>
    </message>
    <message>
        <source>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</source>
        <translation>Use the 35mm equivalent focal length from the Exif data, if present.</translation>
    </message>
    <message>
        <source>EXIF-Kennung der Kamera</source>
        <translation>EXIF identity of the camera</translation>
    </message>
    <message>
        <source>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</source>
        <translation>The equivalent focal length must be between 10 mm and 2000 mm!</translation>
    </message>
    <message>
        <source>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</source>
        <translation>The camera&apos;s focal length must be between 1 mm and 500 mm!</translation>
    </message>
    <message>
        <source>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</source>
        <translation>The EXIF identity fields must not be empty!</translation>
    </message>
    <message>
        <source>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</source>
        <translation>The make must not be empty!</translation>
    </message>
    <message>
        <source>Das Feld für die Modellbezeichnung darf nicht leer sein!</source>
        <translation>The model must not be empty!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Kamera-Datenbank konnte nicht gespeichert werden:</source>
        <translation>The camera database could not be saved:</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Zuschneiden - Fischaugen-Bild</source>
        <translation>Crop - Fisheye Image</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</source>
        <translation>Circular fisheye images have areas that should be removed before processing.
Here you can edit the crop that was found automatically.</translation>
    </message>
    <message>
        <source>Kreisförmiges Zuschneiden</source>
        <translation>Circular Crop</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Bildgröße:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Nur dieses Bild</source>
        <translation>This image only</translation>
    </message>
    <message>
        <source>Änderung nur auf dieses Bild anwenden</source>
        <translation>Apply the change to this image only</translation>
    </message>
    <message>
        <source>Alle zurücksetzen</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DConsoleDialog</name>
    <message>
        <source>Fusion</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Feather</translation>
    </message>
    <message>
        <source>EnergyImage</source>
        <translation>EnergyImage</translation>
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
    <name>FocalSettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>GeotaggingDialog</name>
    <message>
        <source>Standort bearbeiten (Geotagging)</source>
        <translation>Edit location (geotagging)</translation>
    </message>
    <message>
        <source>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</source>
        <translation>Here you can add or edit the panorama&apos;s location.

Latitude and longitude can be given as decimals (e.g. -74.0445) or in degrees (e.g. W74° 2&apos; 40.2&quot; or 74° 2.670&apos; W). You can also paste a location URL from Google Maps, Bing Maps or Yahoo Maps into one of the fields.</translation>
    </message>
    <message>
        <source>GPS-Koordinaten</source>
        <translation>GPS coordinates</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Zum Beispiel:
40,68925 oder
N40° 41&apos; 21,3&quot; oder
40° 41,355&apos; N oder
N 40 41 21,3</source>
        <translation>For example:
40.68925 or
N40° 41&apos; 21.3&quot; or
40° 41.355&apos; N or
N 40 41 21.3</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Zum Beispiel:
-74,0445 oder
W74° 2&apos; 40,2&quot; oder
74° 2,670&apos; W oder
W 74 2 40,2</source>
        <translation>For example:
-74.0445 or
W74° 2&apos; 40.2&quot; or
74° 2.670&apos; W or
W 74 2 40.2</translation>
    </message>
    <message>
        <source>Richtung Bildmitte (°):</source>
        <translation>Direction of center (°):</translation>
    </message>
    <message>
        <source>Höhe (m):</source>
        <translation>Altitude (m):</translation>
    </message>
</context>
<context>
    <name>ImageManageWidget</name>
    <message>
        <source> bei </source>
        <translation> at </translation>
    </message>
    <message>
        <source>Brennweite &amp;nbsp;</source>
        <translation>Focal length &amp;nbsp;</translation>
    </message>
    <message>
        <source>Abmessungen &amp;nbsp;</source>
        <translation>Dimensions &amp;nbsp;</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Brennweite (berechnet) &amp;nbsp;</source>
        <translation>Focal length (computed) &amp;nbsp;</translation>
    </message>
    <message>
        <source>HFoV &amp;nbsp;</source>
        <translation>HFoV &amp;nbsp;</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</source>
        <translation>Lens parameters [a,b,c,d,x,y]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>Vignettierung [v1,v2,v3]...&amp;nbsp;</source>
        <translation>Vignetting [v1,v2,v3]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>1 Bild</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%d Bilder</source>
        <translation>%d images</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Name: </source>
        <translation>&lt;nobr&gt;Name: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Brennweite: </source>
        <translation>&lt;nobr&gt;Focal length: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Belichtung: </source>
        <translation>&lt;nobr&gt;Exposure: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;ISO: </source>
        <translation>&lt;nobr&gt;ISO: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Abmessungen: </source>
        <translation>&lt;nobr&gt;Dimensions: </translation>
    </message>
    <message>
        <source> Pixel </source>
        <translation> pixels </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Farbtiefe: </source>
        <translation>&lt;nobr&gt;Color depth: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Aufnahmedatum: </source>
        <translation>&lt;nobr&gt;Date taken: </translation>
    </message>
    <message>
        <source>Name &amp;nbsp;</source>
        <translation>Name &amp;nbsp;</translation>
    </message>
    <message>
        <source>Aufnahmedatum &amp;nbsp;</source>
        <translation>Date taken &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung &amp;nbsp;</source>
        <translation>Exposure &amp;nbsp;</translation>
    </message>
    <message>
        <source>ISO &amp;nbsp;</source>
        <translation>ISO &amp;nbsp;</translation>
    </message>
    <message>
        <source>nicht zugeordnet</source>
        <translation>unmatched</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>vyaw|vpitch &amp;nbsp;</source>
        <translation>vyaw|vpitch &amp;nbsp;</translation>
    </message>
    <message>
        <source>vx|vy|vz &amp;nbsp;</source>
        <translation>vx|vy|vz &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Weißabgleich (R/B)</source>
        <translation>White balance (R/B)</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/channel (%s)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge (fullframe)</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge (circular)</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>regular lens</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>varies</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Viewpoint Correction</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Selective Alignment</translation>
    </message>
    <message>
        <source>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</source>
        <translation>Switch automatic alignment on or off for single images, for example to exclude some images from it.</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Selective Exposure Correction</translation>
    </message>
    <message>
        <source>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</source>
        <translation>Switch automatic exposure correction on or off for single images, for example to exclude some images from it.</translation>
    </message>
    <message>
        <source>kleine Miniaturbilder</source>
        <translation>small thumbnails</translation>
    </message>
    <message>
        <source>mittlere Miniaturbilder</source>
        <translation>medium thumbnails</translation>
    </message>
    <message>
        <source>große Miniaturbilder</source>
        <translation>large thumbnails</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</source>
        <translation>Viewpoint correction fits images that were not taken exactly from the center of the scene (the nodal point).
Switch it on for selected images of a panorama only.
Especially when shooting from a tripod, it fits an extra hand-held nadir (floor) image very well into the panorama.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KeypointEditorDialog</name>
    <message>
        <source>Kontrollpunkte bearbeiten</source>
        <translation>Edit Control Points</translation>
    </message>
    <message>
        <source>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</source>
        <translation>Here you can edit the control points that link the images.
Mark the same feature in two images to add a control point. With the area tool, mark common areas to have control points added automatically.
Press &quot;Del&quot; to delete control points. Badly placed ones can be corrected by dragging them.</translation>
    </message>
    <message>
        <source>Punkt-Werkzeug</source>
        <translation>Point Tool</translation>
    </message>
    <message>
        <source>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</source>
        <translation>Mark points to add or select a control point</translation>
    </message>
    <message>
        <source>Flächen-Werkzeug</source>
        <translation>Area Tool</translation>
    </message>
    <message>
        <source>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</source>
        <translation>Mark areas to add or remove groups of control points</translation>
    </message>
    <message>
        <source>Bild-Verknüpfungen</source>
        <translation>Image Links</translation>
    </message>
    <message>
        <source>Verknüpfungen zwischen den Bildern</source>
        <translation>Links between the images</translation>
    </message>
    <message>
        <source>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</source>
        <translation>Double-click a pair of images to open it in the editor</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Delete Link</translation>
    </message>
    <message>
        <source>Weitere Bild-Verknüpfungen suchen</source>
        <translation>Find More Image Links</translation>
    </message>
    <message>
        <source>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</source>
        <translation>Uses the present alignment to find and add more links between images</translation>
    </message>
    <message>
        <source>Alle Kontrollpunkte neu verteilen</source>
        <translation>Redistribute All Control Points</translation>
    </message>
    <message>
        <source>Kontrollpunkte in allen Verknüpfungen neu verteilen</source>
        <translation>Redistribute the control points of all links</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Remove Bad Control Points</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</source>
        <translation>Remove bad control points from all links and optimize the alignment</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Control Points</translation>
    </message>
    <message>
        <source>Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!</source>
        <translation>A link should have at least 3 control points!</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ausgewählte Kontrollpunkte löschen</source>
        <translation>Delete Selected Control Points</translation>
    </message>
    <message>
        <source>Ausrichtung aktualisieren</source>
        <translation>Update Alignment</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild %ls und %ls</source>
        <translation>Control points of images %ls and %ls</translation>
    </message>
    <message>
        <source>Es wurden %d Bildverknüpfungen ergänzt.</source>
        <translation>%d image links were added.</translation>
    </message>
    <message>
        <source>Es konnten keine weiteren Bilder verknüpft werden.</source>
        <translation>No more images could be linked.</translation>
    </message>
    <message>
        <source>Es wurde eine Bildverknüpfung ergänzt.</source>
        <translation>One image link was added.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>KeypointTable</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Position links</source>
        <translation>Left position</translation>
    </message>
    <message>
        <source>Position rechts</source>
        <translation>Right position</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Deviation</translation>
    </message>
</context>
<context>
    <name>LensDatabaseDialog</name>
    <message>
        <source>Objektiv-Datenbank</source>
        <translation>Lens Database</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load and save&lt;br/&gt;focal length, lens and vignetting parameters&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelles Objektiv eintragen</source>
        <translation>Add Current Lens</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&lt;unbenannt&gt;</source>
        <translation>&lt;unnamed&gt;</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>regular lens</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source> mm&lt;/b&gt;,  (</source>
        <translation> mm&lt;/b&gt;,  (</translation>
    </message>
    <message>
        <source>Neuer Eintrag: </source>
        <translation>New entry: </translation>
    </message>
    <message>
        <source>Datenbank-Eintrag: </source>
        <translation>Database entry: </translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Lens parameters [a, b, c, d, x shift, y shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetting [v1, v2, v3]:</translation>
    </message>
    <message>
        <source>Eintrag vorhanden</source>
        <translation>Entry Exists</translation>
    </message>
    <message>
        <source>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</source>
        <translation>An entry of this name already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete Entry</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Eintrag wirklich löschen?</source>
        <translation>Do you really want to delete this entry?</translation>
    </message>
    <message>
        <source>Die Objektiv-Datenbank konnte nicht gespeichert werden:</source>
        <translation>The lens database could not be saved:</translation>
    </message>
</context>
<context>
    <name>LensParametersDialog</name>
    <message>
        <source>Objektiv-Parameter und Vignettierung</source>
        <translation>Lens Parameters and Vignetting</translation>
    </message>
    <message>
        <source>Brennweite und Verzeichnung</source>
        <translation>Focal Length and Distortion</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Determine automatically</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>35mm-Äquivalent bei Digitalkameras</source>
        <translation>35 mm equivalent for digital cameras</translation>
    </message>
    <message>
        <source>HFoV:</source>
        <translation>HFoV:</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontal field of view</translation>
    </message>
    <message>
        <source>Objektiv-Typ:</source>
        <translation>Lens type:</translation>
    </message>
    <message>
        <source>Regulär (rectilinear)</source>
        <translation>Regular (rectilinear)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source>Verzeichnung bearbeiten</source>
        <translation>Edit distortion</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>c:</source>
        <translation>c:</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
    <message>
        <source>x-Shift:</source>
        <translation>x shift:</translation>
    </message>
    <message>
        <source>y-Shift:</source>
        <translation>y shift:</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Vignettierung bearbeiten</source>
        <translation>Edit vignetting</translation>
    </message>
    <message>
        <source>v1:</source>
        <translation>v1:</translation>
    </message>
    <message>
        <source>v2:</source>
        <translation>v2:</translation>
    </message>
    <message>
        <source>v3:</source>
        <translation>v3:</translation>
    </message>
    <message>
        <source>Objektiv-Datenbank...</source>
        <translation>Lens Database...</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Lens parameters [a, b, c, d, x shift, y shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetting [v1, v2, v3]:</translation>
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
    <name>LinkTable</name>
    <message>
        <source>Verknüpfungen</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Control Points</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Verknüpfungen Bild %d</source>
        <translation>Links of image %d</translation>
    </message>
</context>
<context>
    <name>LocationDialog</name>
    <message>
        <source>Kein gültiger Wert für Längen-/Breitengrad.</source>
        <translation>Not a valid latitude or longitude.</translation>
    </message>
    <message>
        <source>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</source>
        <translation>The direction must be between 0 and 360 degrees.</translation>
    </message>
    <message>
        <source>Die Höhe muss eine Zahl in Metern sein.</source>
        <translation>The altitude must be a number of metres.</translation>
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
    <name>MaskDialog</name>
    <message>
        <source>Maskierung bearbeiten</source>
        <translation>Edit Masks</translation>
    </message>
    <message>
        <source>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</source>
        <translation>A mask keeps unwanted areas out of the panorama.
Use it to remove a tripod, say, or people and objects that reach into an overlap in one image.
Paint the mask with the mouse: the left button adds to it, the right button erases.
Change the brush size with [Alt]+[left mouse button to the left/right].</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load Mask</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save Mask</translation>
    </message>
    <message>
        <source>Alles maskieren</source>
        <translation>Mask All</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Clear Mask</translation>
    </message>
    <message>
        <source>Eine Ansicht</source>
        <translation>Single View</translation>
    </message>
    <message>
        <source>Geteilte Ansicht</source>
        <translation>Split View</translation>
    </message>
    <message>
        <source>Maskierungs-Werkzeug</source>
        <translation>Masking Tool</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Vorschaufarbe:</source>
        <translation>Preview color:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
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
        <source>Keine Kontrollpunkte in maskierten Bereichen</source>
        <translation>No control points in masked areas</translation>
    </message>
    <message>
        <source>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</source>
        <translation>No control points are placed in masked areas. Existing ones are deleted.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vexlora Maske (*.png)</source>
        <translation>Vexlora mask (*.png)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</source>
        <translation>Unknown or unsuitable image format for a mask in file %s!</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Notice!</translation>
    </message>
    <message>
        <source>Das Bild enthält keine Maske zum Speichern.</source>
        <translation>The image has no mask to save.</translation>
    </message>
    <message>
        <source>Maske speichern...</source>
        <translation>Save Mask...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Error while saving! The disk is full or write-protected!</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</source>
        <translation>Changing the masks can change where control points lie. Align the panorama again?</translation>
    </message>
</context>
<context>
    <name>PanoImportDialog</name>
    <message>
        <source>Bestehendes Panoramabild importieren</source>
        <translation>Import Existing Panorama Image</translation>
    </message>
    <message>
        <source>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</source>
        <translation>The following values are needed for correct display as an HTML5 panorama.
They do not matter if the panorama is only to be used as an image or for printing.</translation>
    </message>
    <message>
        <source>Panorama-Eigenschaften</source>
        <translation>Panorama properties</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>360°-Rundum-Panorama</source>
        <translation>Full 360° panorama</translation>
    </message>
    <message>
        <source>Weitwinkel-Panorama (nicht-360°)</source>
        <translation>Wide-angle panorama (not 360°)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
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
        <source>Horizontaler Bildwinkel (HFOV):</source>
        <translation>Horizontal field of view (HFOV):</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV):</source>
        <translation>Vertical field of view (VFOV):</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld:</source>
        <translation>Vertical range:</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Lage des Horizonts:</source>
        <translation>Position of the horizon:</translation>
    </message>
    <message>
        <source>Fortfahren mit Horizont begradigen</source>
        <translation>Continue with Straightening the Horizon</translation>
    </message>
    <message>
        <source>Fortfahren mit Zuschneiden</source>
        <translation>Continue with Cropping</translation>
    </message>
</context>
<context>
    <name>PopupOverviewDialog</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Ordner zum Speichern temporärer Daten</source>
        <translation>Folder for temporary data</translation>
    </message>
    <message>
        <source>Temp-Ordner des Systems verwenden</source>
        <translation>Use the system&apos;s temporary folder</translation>
    </message>
    <message>
        <source>Anderen Ordner verwenden</source>
        <translation>Use another folder</translation>
    </message>
    <message>
        <source>Ordner...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Automatisch auf Updates prüfen</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Zeige Hinweis, wenn:</source>
        <translation>Show a notice when:</translation>
    </message>
    <message>
        <source>Das Projekt Polygon-Hotspots enthält</source>
        <translation>The project contains polygon hotspots</translation>
    </message>
    <message>
        <source>Das Panorama die Maximalgröße für manche Bildformate überschreitet</source>
        <translation>The panorama is too large for some image formats</translation>
    </message>
    <message>
        <source>Die Viewpoint-Korrektur aktiviert wird</source>
        <translation>Viewpoint correction is switched on</translation>
    </message>
    <message>
        <source>In den kontrollpunktgestützten Modus umgeschaltet wird</source>
        <translation>Switching to the control point mode</translation>
    </message>
    <message>
        <source>Ein klassisches, einreihiges Panorama erstellt wird</source>
        <translation>A classic single-row panorama is created</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Einzelbilder-Import</source>
        <translation>Image import</translation>
    </message>
    <message>
        <source>Bilder anhand EXIF-Daten automatisch drehen</source>
        <translation>Rotate images automatically by EXIF data</translation>
    </message>
    <message>
        <source>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</source>
        <translation>Detect and apply the images&apos; orientation (portrait/landscape)</translation>
    </message>
    <message>
        <source>Speichern als Bild</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>EXIF-Daten in Panorama übernehmen</source>
        <translation>Copy EXIF data to the panorama</translation>
    </message>
    <message>
        <source>Metadaten für Google+™/Google Maps™ Views hinzufügen</source>
        <translation>Add metadata for Google+™/Google Maps™ Views</translation>
    </message>
    <message>
        <source>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</source>
        <translation>Adds metadata to spherical (equirectangular) panoramas so that Google+/Google Maps Views recognises them.</translation>
    </message>
    <message>
        <source>Namensvorschlag aus Einzelbild beim Speichern</source>
        <translation>Suggest a name from the source image when saving</translation>
    </message>
    <message>
        <source>Vorgeschlagene Ausgabe:</source>
        <translation>Suggested output:</translation>
    </message>
    <message>
        <source>Quellverzeichnis</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>Zuletzt verwendetes Verzeichnis</source>
        <translation>Last used folder</translation>
    </message>
    <message>
        <source>Ausgabeformat SDR-Bilder:</source>
        <translation>Format of SDR images:</translation>
    </message>
    <message>
        <source>Wie Eingabe, wenn möglich</source>
        <translation>As input, if possible</translation>
    </message>
    <message>
        <source>JPG (.jpg)</source>
        <translation>JPG (.jpg)</translation>
    </message>
    <message>
        <source>TIFF/BigTIFF (*.tif)</source>
        <translation>TIFF/BigTIFF (*.tif)</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd;*.psb)</source>
        <translation>Adobe Photoshop (*.psd;*.psb)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Farbtiefe SDR-Bilder:</source>
        <translation>Color depth of SDR images:</translation>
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
        <source>Ausgabeformat HDR-Bilder:</source>
        <translation>Format of HDR images:</translation>
    </message>
    <message>
        <source>OpenEXR (.exr)</source>
        <translation>OpenEXR (.exr)</translation>
    </message>
    <message>
        <source>Radiance HDR (.hdr)</source>
        <translation>Radiance HDR (.hdr)</translation>
    </message>
    <message>
        <source>Export als interaktives Panorama</source>
        <translation>Export as interactive panorama</translation>
    </message>
    <message>
        <source>Ausrichten der Einzelbilder</source>
        <translation>Aligning the images</translation>
    </message>
    <message>
        <source>Bild-Ausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>&quot;Exif-Brennweite verwenden&quot; voreinstellen</source>
        <translation>Preselect &quot;Use Exif focal length&quot;</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Detection quality:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Quality and effort of the automatic alignment of multi-row panoramas.</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Low (fast)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Highest (slow)</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimize control points automatically</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</source>
        <translation>Optimize bad control points automatically after aligning</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Place unmatched images by their metadata</translation>
    </message>
    <message>
        <source>Falls Information zur Ausrichtung in den Metadaten der Bilder enthalten ist, wird diese genutzt, um nicht zugeordnete Bilder dennoch zu platzieren.</source>
        <translation>If the images&apos; metadata holds their orientation, it is used to place unmatched images.</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für reguläre Objektive:</source>
        <translation>When optimizing for regular lenses:</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Remove Bad Control Points</translation>
    </message>
    <message>
        <source>Neuverteilung + schlechte Kontrollpunkte entfernen</source>
        <translation>Redistribute + remove bad control points</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für Fischaugen-Objektive:</source>
        <translation>When optimizing for fisheye lenses:</translation>
    </message>
    <message>
        <source>Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Choose a fisheye lens for short focal lengths (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</source>
        <translation>Strong lens correction for very short focal lengths (&lt;= 18mm)</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Exposure correction</translation>
    </message>
    <message>
        <source>Belichtungskorrektur des Panoramas</source>
        <translation>Correct the panorama&apos;s exposure</translation>
    </message>
    <message>
        <source>Gesamthelligkeit verbessern</source>
        <translation>Improve the overall brightness</translation>
    </message>
    <message>
        <source>Belichtung der Einzelbilder angleichen</source>
        <translation>Match the images&apos; exposure</translation>
    </message>
    <message>
        <source>Helligkeit der Einzelbilder einander angleichen</source>
        <translation>Match the images&apos; brightness to each other</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder angleichen</source>
        <translation>Match the images&apos; white balance</translation>
    </message>
    <message>
        <source>Farbtemperatur der Einzelbilder einander angleichen</source>
        <translation>Match the images&apos; color temperature to each other</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Render/Crop</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Verfahren:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Adaptive multiband blending (anti-ghost)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends fast and in high quality; the adaptive method analyzes the picture and avoids faults around moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Adaptives Multiband bei Panoramen bis</source>
        <translation>Adaptive multiband for panoramas up to</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Static multiband blending (standard)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Wenn Belichtungsreihen erkannt werden:</source>
        <translation>When brackets are detected:</translation>
    </message>
    <message>
        <source>Exposure Fusion aktivieren</source>
        <translation>Use exposure fusion</translation>
    </message>
    <message>
        <source>HDR/Tonemapping aktivieren</source>
        <translation>Use HDR/tone mapping</translation>
    </message>
    <message>
        <source>Weiteres Vorgehen erfragen</source>
        <translation>Ask what to do</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Tone Mapping aktivieren für importierte HDR-Panoramabilder</source>
        <translation>Enable tone mapping for imported HDR panoramas</translation>
    </message>
    <message>
        <source>Limit für interne Nachbearbeitung</source>
        <translation>Limit for internal post-processing</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es gibt keine Größenbegrenzung für Panoramen. Um die Hardware nicht zu überfordern, kann die interne Nachbearbeitung jedoch limitiert werden. &lt;br/&gt;Größere Panoramen werden dann direkt als Datei ausgebeben. Bei leistungsfähiger Hardware kann dieses Limit hier beliebig erhöht werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Panoramas have no size limit. To spare the hardware, internal post-processing can be limited. &lt;br/&gt;Larger panoramas are then written straight to a file. With powerful hardware this limit can be raised freely.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Digitalkameras in Datenbank</source>
        <translation>Digital cameras in the database</translation>
    </message>
    <message>
        <source>Hinzufügen...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Farbverwaltung</source>
        <translation>Color management</translation>
    </message>
    <message>
        <source>Farbverwaltung: aktiv (ICC-Farbprofile nutzen und übertragen)</source>
        <translation>Color management: active (ICC profiles are used and passed on)</translation>
    </message>
    <message>
        <source>Darstellung auf dem Bildschirm:</source>
        <translation>Display on screen:</translation>
    </message>
    <message>
        <source>Keine Farbkorrektur</source>
        <translation>No color correction</translation>
    </message>
    <message>
        <source>Farbkorrigierte Darstellung</source>
        <translation>Color-corrected display</translation>
    </message>
    <message>
        <source>System-Bildschirmprofil:</source>
        <translation>System monitor profile:</translation>
    </message>
    <message>
        <source>Klassische, einreihige Panoramen</source>
        <translation>Classic single-row panoramas</translation>
    </message>
    <message>
        <source>Überlappungen der Einzelbilder</source>
        <translation>Overlap of the images</translation>
    </message>
    <message>
        <source>Minimale Überlappung:</source>
        <translation>Minimum overlap:</translation>
    </message>
    <message>
        <source>Maximale Überlappung:</source>
        <translation>Maximum overlap:</translation>
    </message>
    <message>
        <source>Max. vertikaler Versatz:</source>
        <translation>Max. vertical offset:</translation>
    </message>
    <message>
        <source>Detailanpassungen zwischen den Bildern</source>
        <translation>Fine adjustment between the images</translation>
    </message>
    <message>
        <source>Iterationstiefe:</source>
        <translation>Iteration depth:</translation>
    </message>
    <message>
        <source>Minimale Kachelgröße:</source>
        <translation>Minimum tile size:</translation>
    </message>
    <message>
        <source>Überblend-Verfahren:</source>
        <translation>Blending method:</translation>
    </message>
    <message>
        <source>Größe der Einzelbilder in Vorschau reduzieren auf:</source>
        <translation>Reduce the images in the preview to:</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Kameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Klassischer Modus</source>
        <translation>Classic mode</translation>
    </message>
    <message>
        <source>%1 Megapixel</source>
        <translation>%1 MP</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen?</source>
        <translation>Reset preferences?</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</source>
        <translation>Reset all preferences to their factory values?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</source>
        <translation>The new language takes effect at the next start.</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Ordner: %ls
%d MB auf zugehörigem Laufwerk verfügbar.</source>
        <translation>Folder: %ls
%d MB available on its drive.</translation>
    </message>
    <message>
        <source>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</source>
        <translation>Error!
In the folder %ls
no temporary directory can be created!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</source>
        <translation>Could not switch to the chosen temporary folder</translation>
    </message>
    <message>
        <source>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</source>
        <translation>A camera with this EXIF identity is already listed! Replace its data?</translation>
    </message>
    <message>
        <source>Kamera wirklich aus der Liste entfernen?</source>
        <translation>Really remove the camera from the list?</translation>
    </message>
</context>
<context>
    <name>PresetFolder</name>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</source>
        <translation>A preset of this name already exists!
Overwrite it?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</source>
        <translation>The preset could not be saved!
Its name may contain an invalid character.</translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Möchten Sie &quot;%ls&quot; wirklich löschen?</source>
        <translation>Do you really want to delete &quot;%ls&quot;?</translation>
    </message>
</context>
<context>
    <name>PrintPosterDialog</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeters</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Bild 10% vergrößern</source>
        <translation>Enlarge the image by 10%</translation>
    </message>
    <message>
        <source>Bild 10% verkleinern</source>
        <translation>Reduce the image by 10%</translation>
    </message>
    <message>
        <source>Auf Seitenbreite</source>
        <translation>Fit Page Width</translation>
    </message>
    <message>
        <source>Seitenbreite komplett ausfüllen</source>
        <translation>Fill the whole page width</translation>
    </message>
    <message>
        <source>Auf Seitenhöhe</source>
        <translation>Fit Page Height</translation>
    </message>
    <message>
        <source>Seitenhöhe komplett ausfüllen</source>
        <translation>Fill the whole page height</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Links-Mitte</source>
        <translation>Middle left</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Mitte-oben</source>
        <translation>Top center</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Mitte-unten</source>
        <translation>Bottom center</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Rechts-Mitte</source>
        <translation>Middle right</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Page Margins</translation>
    </message>
    <message>
        <source>links:</source>
        <translation>left:</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>right:</translation>
    </message>
    <message>
        <source>oben:</source>
        <translation>top:</translation>
    </message>
    <message>
        <source>unten:</source>
        <translation>bottom:</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Schnittmarken</source>
        <translation>Crop marks</translation>
    </message>
    <message>
        <source>Kleberänder</source>
        <translation>Glue strips</translation>
    </message>
    <message>
        <source>Überfüllung</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>links und oben:</source>
        <translation>left and top:</translation>
    </message>
    <message>
        <source>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</source>
        <translation>Print with overlapping areas at the joints, to avoid white edges after cutting and gluing.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Set Up...</translation>
    </message>
    <message>
        <source>Ansicht einpassen</source>
        <translation>Fit View</translation>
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
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Druckvorschau schließen</source>
        <translation>Close the print preview</translation>
    </message>
    <message>
        <source>Alle Seiten zum Drucken auswählen</source>
        <translation>Select all pages for printing</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Deselect</translation>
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
    <name>ProjectTypeDialog</name>
    <message>
        <source>Neues Projekt - Aufgabe auswählen</source>
        <translation>New Project - Choose a Task</translation>
    </message>
    <message>
        <source>Panorama erstellen</source>
        <translation>Create Panorama</translation>
    </message>
    <message>
        <source>Panoramabild importieren</source>
        <translation>Import Panorama Image</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>mehr:</source>
        <translation>more:</translation>
    </message>
    <message>
        <source>Klassisches, einreihiges Panorama erstellen</source>
        <translation>Create Classic Single-Row Panorama</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Stitch Document</translation>
    </message>
    <message>
        <source>Bilder zu einem Panorama zusammenfügen. Bilder können in beliebiger Anordnung und Reihenfolge vorliegen. Ermöglicht komplette Kugel-Panoramen.</source>
        <translation>Stitch images into a panorama. They may be in any arrangement and order. Full spheres are possible.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe etwa als interaktives Panorama.</source>
        <translation>Import an existing panorama image - to edit it further or to export it, for example as an interactive panorama.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexlora-Projekt zur weiteren Bearbeitung öffnen.</source>
        <translation>Open an existing Vexlora project for further editing.</translation>
    </message>
    <message>
        <source>Klassischer Modus aus Vexlora 1.
Erstellt einreihige Panoramen nach altem Verfahren.</source>
        <translation>The classic mode of Vexlora 1.
Creates single-row panoramas by the old method.</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Hilfreich um etwa gescannte Kartenteile zusammenzufügen.</source>
        <translation>Stitch a row of pieces of a document. Useful for scanned parts of a map, for example.</translation>
    </message>
    <message>
        <source>Der klassische Modus ist zur Bearbeitung alter Projekte weiter verfügbar.
Für alle neuen Panoramen ist in der Regel der herkömmliche Panorama-Modus besser geeignet.

Fortfahren?</source>
        <translation>The classic mode is still available for editing old projects.
For new panoramas, the usual panorama mode is normally the better choice.

Continue?</translation>
    </message>
    <message>
        <source>Nicht mehr anzeigen.</source>
        <translation>Do not show again.</translation>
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
        <source>Das Projekt %ls enthält keine Ausgabeinformation!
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
        <source>Nicht genug Arbeitsspeicher!</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>Nicht genug temporärer Speicherplatz auf der Festplatte!</source>
        <translation>Not enough temporary disk space!</translation>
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
        <source>Das Panorama kann nun mit &apos;Exportieren&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Nachbearbeiten&apos; und &apos;Skalieren&apos; verfeinern oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>You can now write the panorama in various formats with &apos;Export&apos;, or print it.

You can still refine it with &apos;Post-Process&apos; and &apos;Scaling&apos;, or make it part of a virtual tour with &apos;Hotspots&apos;.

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
    <message>
        <source>Brennweite abschätzen...</source>
        <translation>Estimating focal length...</translation>
    </message>
    <message>
        <source>Vignettierung abschätzen...</source>
        <translation>Estimating vignetting...</translation>
    </message>
    <message>
        <source>Bild %d verformen...</source>
        <translation>Warping image %d...</translation>
    </message>
    <message>
        <source>Überlappung Bild %d und %d suchen...</source>
        <translation>Searching the overlap of images %d and %d...</translation>
    </message>
    <message>
        <source>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</source>
        <translation>Only very small overlaps were found!
Try to determine the focal length anyway?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Bilder verformen...</source>
        <translation>Warping images...</translation>
    </message>
    <message>
        <source>Bildüberlappungen ermitteln...</source>
        <translation>Finding overlaps...</translation>
    </message>
    <message>
        <source>Panoramabild berechnen</source>
        <translation>Rendering the panorama</translation>
    </message>
    <message>
        <source>Details anpassen...</source>
        <translation>Adjusting details...</translation>
    </message>
    <message>
        <source>Überblenden...</source>
        <translation>Blending...</translation>
    </message>
    <message>
        <source>- x - Pixel</source>
        <translation>- x - pixels</translation>
    </message>
    <message>
        <source>Bild/Gruppe</source>
        <translation>Image/Group</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Image Properties</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Alignment (x offset|y offset)</translation>
    </message>
    <message>
        <source>Ausrichtung (yaw|pitch|roll)</source>
        <translation>Alignment (yaw|pitch|roll)</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Viewpoint Correction</translation>
    </message>
    <message>
        <source>Belichtungs-Korrektur</source>
        <translation>Exposure Correction</translation>
    </message>
    <message>
        <source>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</source>
        <translation>Change, load or save the focal length and the lens and vignetting parameters.&lt;br/&gt;&lt;b&gt;Caution&lt;/b&gt;: parameters that are not determined automatically cannot be optimized.</translation>
    </message>
    <message>
        <source>Diese Seite drucken</source>
        <translation>Print this page</translation>
    </message>
    <message>
        <source>Seitenzahl: %d x %d Seiten</source>
        <translation>Pages: %d x %d</translation>
    </message>
    <message>
        <source>%d Seite(n) ausgewählt</source>
        <translation>%d page(s) selected</translation>
    </message>
    <message>
        <source>Es ist keine Seite zum Drucken ausgewählt!</source>
        <translation>No page is selected for printing!</translation>
    </message>
    <message>
        <source>Panorama-Bild</source>
        <translation>Panorama image</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Error while printing</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Übersicht über die verfügbaren Projektionen</source>
        <translation>Overview of the available projections</translation>
    </message>
    <message>
        <source>Perspektivische (rectilineare) Projektion</source>
        <translation>Perspective (rectilinear) projection</translation>
    </message>
    <message>
        <source>Ahmt ein normales Kameraobjektiv nach: Gerade Linien bleiben gerade. Ideal für kleine Sichtfelder; bei großen Bildwinkeln werden Objekte am Rand verzerrt.</source>
        <translation>Imitates a normal camera lens: straight lines stay straight. Ideal for small fields of view; at wide angles, objects near the edge are distorted.</translation>
    </message>
    <message>
        <source>Pannini Projektion</source>
        <translation>Pannini projection</translation>
    </message>
    <message>
        <source>Wirkt auch bei Sichtfeldern weit über 180° natürlich, nach dem Vorbild klassischer Architekturzeichnungen. Senkrechte Linien bleiben gerade, Perspektive und Kompression halten sich die Waage. Geeignet für Innenräume, Architektur und Stadtansichten.</source>
        <translation>Looks natural even at fields of view far beyond 180°, after the manner of classical architectural drawings. Vertical lines stay straight, and perspective and compression are in balance. Suits interiors, architecture and cityscapes.</translation>
    </message>
    <message>
        <source>Little Planet (stereographische) Projektion</source>
        <translation>Little planet (stereographic) projection</translation>
    </message>
    <message>
        <source>Eine Fischaugen-Projektion, die das Panorama als Kugel auf eine Ebene abbildet, sodass es wie ein kleiner runder Planet wirkt. Beliebt für kreative Darstellungen.</source>
        <translation>A fisheye projection that maps the panorama&apos;s sphere onto a plane, so that it looks like a small round planet. Popular for creative pictures.</translation>
    </message>
    <message>
        <source>Fischaugen-Projektion (equidistant)</source>
        <translation>Fisheye projection (equidistant)</translation>
    </message>
    <message>
        <source>Entspricht einem äquidistanten Fischaugenobjektiv: Abstände von der Bildmitte bleiben erhalten, gerade Linien laufen strahlenförmig nach außen. Senkrecht nach oben gerichtete Ansichten mit 180° und mehr dienen in Planetarien als Fulldome-Projektion.</source>
        <translation>Corresponds to an equidistant fisheye lens: distances from the center are kept, and straight lines radiate outwards. Views straight up of 180° and more serve as fulldome projections in planetariums.</translation>
    </message>
    <message>
        <source>Fischaugen-Projektion (orthographisch)</source>
        <translation>Fisheye projection (orthographic)</translation>
    </message>
    <message>
        <source>Ein weiteres Fischaugenobjektiv mit einem Sichtfeld von höchstens 180°. Das Bild wirkt wie eine Kugel: am Rand stark verzerrt, in der Mitte weniger gestaucht.</source>
        <translation>Another fisheye lens, with a field of view of at most 180°. The picture looks like a ball: strongly distorted at the edge, less compressed in the middle.</translation>
    </message>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Spherical (equirectangular)</translation>
    </message>
    <message>
        <source>Sphärische Projektion (equirectangular)</source>
        <translation>Spherical projection (equirectangular)</translation>
    </message>
    <message>
        <source>Bildet Längen- und Breitengrade direkt auf ein Rechteck ab. Der Standard für 360°-Panoramen und virtuelle Rundgänge; an den Polen wird das Bild extrem gedehnt.</source>
        <translation>Maps longitude and latitude directly onto a rectangle. The standard for 360° panoramas and virtual tours; the picture is extremely stretched at the poles.</translation>
    </message>
    <message>
        <source>Miller-Projektion</source>
        <translation>Miller projection</translation>
    </message>
    <message>
        <source>Eine abgewandelte Mercator-Projektion, die an den Polen weniger verzerrt und den zylindrischen Aufbau beibehält.</source>
        <translation>A modified Mercator projection that distorts less at the poles and stays cylindrical.</translation>
    </message>
    <message>
        <source>Gall-Projektion (stereographisch)</source>
        <translation>Gall projection (stereographic)</translation>
    </message>
    <message>
        <source>Ein zylindrischer Kompromiss zwischen Form- und Flächenverzerrung. Zeigt große Sichtfelder mit geringer Verzerrung in der Mitte.</source>
        <translation>A cylindrical compromise between distorting shapes and areas. Shows wide fields of view with little distortion in the middle.</translation>
    </message>
    <message>
        <source>Mercator-Projektion</source>
        <translation>Mercator projection</translation>
    </message>
    <message>
        <source>Eine zylindrische Projektion, die Winkel im Kleinen erhält, an den Polen aber stark verzerrt. Geeignet, wenn ein Seitenverhältnis von 1:1 gewünscht ist.</source>
        <translation>A cylindrical projection that keeps angles locally but distorts strongly at the poles. Suitable when an aspect ratio of 1:1 is wanted.</translation>
    </message>
    <message>
        <source>Zylindrische Projektion</source>
        <translation>Cylindrical projection</translation>
    </message>
    <message>
        <source>Die 360°-Ansicht auf der Innenseite eines Zylinders, flach abgerollt. Senkrechte Linien bleiben gerade, waagerechte außer dem Horizont krümmen sich. Das vertikale Sichtfeld ist auf etwa 120° begrenzt, die Ränder sind stark verzerrt.</source>
        <translation>The 360° view on the inside of a cylinder, unrolled. Vertical lines stay straight, horizontal ones other than the horizon bend. The vertical field of view is limited to about 120°, and the edges are strongly distorted.</translation>
    </message>
    <message>
        <source>Transversale sphärische Projektion (Cassini)</source>
        <translation>Transverse spherical projection (Cassini)</translation>
    </message>
    <message>
        <source>Die um 90 Grad gedrehte sphärische Projektion: 360° vertikal und 180° horizontal. Für Panoramen mit großem vertikalem Sichtfeld.</source>
        <translation>The spherical projection turned by 90 degrees: 360° vertically and 180° horizontally. For panoramas with a large vertical field of view.</translation>
    </message>
    <message>
        <source>Transversale Miller-Projektion</source>
        <translation>Transverse Miller projection</translation>
    </message>
    <message>
        <source>Entspricht der Miller-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>The Miller projection, turned by 90 degrees.</translation>
    </message>
    <message>
        <source>Transversale Gall-Projektion (stereograpisch)</source>
        <translation>Transverse Gall projection (stereographic)</translation>
    </message>
    <message>
        <source>Entspricht der stereografischen Gall-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>The stereographic Gall projection, turned by 90 degrees.</translation>
    </message>
    <message>
        <source>Transversale Mercator-Projektion</source>
        <translation>Transverse Mercator projection</translation>
    </message>
    <message>
        <source>Entspricht der Mercator-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>The Mercator projection, turned by 90 degrees.</translation>
    </message>
    <message>
        <source>Transversale zylindrische Projektion</source>
        <translation>Transverse cylindrical projection</translation>
    </message>
    <message>
        <source>Äquivalent zur zylindrischen Projektion, jedoch um 90 Grad gedreht. Gut geeignet für schmale vertikale Panoramen.</source>
        <translation>The cylindrical projection, turned by 90 degrees. Well suited to narrow vertical panoramas.</translation>
    </message>
    <message>
        <source>Normale perspektivische Projektion</source>
        <translation>Normal perspective projection</translation>
    </message>
    <message>
        <source>Würfelseite, 90° quadratisch</source>
        <translation>Cube face, 90° square</translation>
    </message>
    <message>
        <source>180°-Pannini für Architektur und Skylines</source>
        <translation>180° Pannini for architecture and skylines</translation>
    </message>
    <message>
        <source>Little Planet-Panorama</source>
        <translation>Little planet panorama</translation>
    </message>
    <message>
        <source>180°-Fulldome Projektion</source>
        <translation>180° fulldome projection</translation>
    </message>
    <message>
        <source>Vollsphärisches 360°x180°-Panorama</source>
        <translation>Fully spherical 360°x180° panorama</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Position (x/y):</source>
        <translation>Position (x/y):</translation>
    </message>
    <message>
        <source>Transformation (y/p/r):</source>
        <translation>Transformation (y/p/r):</translation>
    </message>
    <message>
        <source>Max. Größe:</source>
        <translation>Max. size:</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Error while saving! Is the disk full or write-protected?</translation>
    </message>
    <message>
        <source>Ansicht: %d:1</source>
        <translation>View: %d:1</translation>
    </message>
    <message>
        <source>Ansicht: 1:%d</source>
        <translation>View: 1:%d</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Set Field of View...</translation>
    </message>
    <message>
        <source>filters not found!</source>
        <translation>filters not found!</translation>
    </message>
    <message>
        <source>Vexlora Handbuch.pdf</source>
        <translation>Vexlora Manual.pdf</translation>
    </message>
    <message>
        <source>VexloraViewer/Dokumentation.pdf</source>
        <translation>VexloraViewer/Documentation.pdf</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>4. Schritt: Bilder ausrichten und angleichen</source>
        <translation>Step 4: align and match the images</translation>
    </message>
    <message>
        <source>Bilder ausrichten</source>
        <translation>Align Images</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Panorama als Bild, interaktives 3D-Panorama oder Projektdatei ausgeben.</source>
        <translation>Write the panorama as an image, an interactive 3D panorama or a project file.</translation>
    </message>
    <message>
        <source>Panorama erstellen</source>
        <translation>Create Panorama</translation>
    </message>
    <message>
        <source>Klassisches, einreihiges Panorama erstellen</source>
        <translation>Create Classic Single-Row Panorama</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Stitch Document</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Task:</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Optimale Höhe</source>
        <translation>Fit Height</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</source>
        <translation>Overview - hold the left mouse button to move around the image</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Source Images</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</source>
        <translation>Step 2: check the source images, view information...</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Set the focal length</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</source>
        <translation>Step 3: enter details of the camera and the focal length</translation>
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
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Set focal length and horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Step 3: enter details of the camera, the focal length and the horizon in the images</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Align the images of a single-row (partial) panorama</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Stitch a row of pieces of a document</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Align Panorama</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Align the images of a multi-row panorama</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Align (Partial) Panorama</translation>
    </message>
    <message>
        <source>Tone Mapping</source>
        <translation>Tone Mapping</translation>
    </message>
    <message>
        <source>Tone Mapping (erfordert HDR-Bild)</source>
        <translation>Tone Mapping (needs an HDR image)</translation>
    </message>
    <message>
        <source>Tone Mapping (erfordert aktivierten HDR-Modus)</source>
        <translation>Tone Mapping (needs HDR mode)</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!</source>
        <translation>One or more source images no longer have their original size!</translation>
    </message>
    <message>
        <source>Projekt speichern...</source>
        <translation>Save Project...</translation>
    </message>
    <message>
        <source>Neues Panorama </source>
        <translation>New Panorama </translation>
    </message>
    <message>
        <source>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</source>
        <translation>An image of the panorama is no longer in its original place: %ls
Do you want to look for the images in another folder?</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.pap);;Alle Dateien (*.*)</source>
        <translation>Panorama project (*.pap);;All files (*.*)</translation>
    </message>
    <message>
        <source>Die Datei %ls existiert bereits. Soll sie ersetzt werden?</source>
        <translation>The file %ls already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Lesen/Schreiben in den temporären Ordner
 %ls nicht möglich!
 Bitte prüfen oder anderen Ordner auswählen!</source>
        <translation>Cannot read or write the temporary folder
 %ls!
 Please check it or choose another folder!</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder:</source>
        <translation>Thumbnail size:</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>Vorschau: </source>
        <translation>Preview: </translation>
    </message>
    <message>
        <source>1:%d</source>
        <translation>1:%d</translation>
    </message>
    <message>
        <source>%d:1</source>
        <translation>%d:1</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder</source>
        <translation>%ls - %d images</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder &lt;%ls&gt;</source>
        <translation>%ls - %d images &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls &lt;%ls&gt;</source>
        <translation>%ls &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] (Vorschau) &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] (preview) &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Änderungen am Projekt %ls speichern ?</source>
        <translation>Save the changes to project %ls?</translation>
    </message>
    <message>
        <source>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</source>
        <translation>Drive %ls: may not have enough space for the panorama&apos;s temporary data.
About %d MB are needed and %d MB are available.
Do you want to choose a temporary folder on another drive?</translation>
    </message>
    <message>
        <source>Unzureichender Speicherplatz</source>
        <translation>Not Enough Disk Space</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>2D View</translation>
    </message>
    <message>
        <source>Brennweite und Horizont einstellen</source>
        <translation>Set Focal Length and Horizon</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</source>
        <translation>To stitch the images correctly, the focal length, any lens distortion and the position of the horizon must be taken into account.</translation>
    </message>
    <message>
        <source>An Gitter ausrichten</source>
        <translation>Align to Grid</translation>
    </message>
    <message>
        <source>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Here you can pre-arrange many images that were shot in a regular pattern, for example with a (motorized) panorama head. Alignment then works even if some images have no details to detect. Especially helpful for gigapixel panoramas.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</source>
        <translation>To stitch the images correctly, the focal length and any lens distortion must be taken into account.</translation>
    </message>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Edit Image Alignment</translation>
    </message>
    <message>
        <source>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</source>
        <translation>Grab an image with the mouse to move it, or one of its corners to rotate it.</translation>
    </message>
    <message>
        <source>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</source>
        <translation>Click to select the overlap of two images, and drag to shift it.</translation>
    </message>
    <message>
        <source>Bild beschneiden</source>
        <translation>Crop Image</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>Drag the lines to set the area of the image, and the corners to rotate it.</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.
Das Bild wird dann in hoher Qualität berechnet.</source>
        <translation>Drag the lines to set the area of the image, and the corners to rotate it.
The image is then rendered in high quality.</translation>
    </message>
    <message>
        <source>Panorama fertigstellen</source>
        <translation>Finish Panorama</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.
Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>Drag the lines to set the area of the panorama.
The panorama is then rendered in high quality.</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.
Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>Drag the lines to set the area of the panorama, and the corners to rotate it.
The panorama is then rendered in high quality.</translation>
    </message>
    <message>
        <source>Belichtung und Weißabgleich</source>
        <translation>Exposure and White Balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</source>
        <translation>The upper part of the window sets the automatic correction and the brightness of the whole image. The lower part does the same for single images.</translation>
    </message>
    <message>
        <source>Hotspots bearbeiten</source>
        <translation>Edit Hotspots</translation>
    </message>
    <message>
        <source>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</source>
        <translation>Hotspots are embedded in interactive panoramas. A hotspot is a graphic that links to a web page or to another panorama. Enter the target address as the URL and, if you like, a short description.</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Straighten Horizon</translation>
    </message>
    <message>
        <source>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</source>
        <translation>Move and rotate the panorama with the mouse, until everything vertical is upright and the horizon lies on the mark.</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insert Graphics</translation>
    </message>
    <message>
        <source>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</source>
        <translation>Here you can insert image files, such as logos, into the panorama. They become part of the image with Render/Crop.</translation>
    </message>
    <message>
        <source>Detailanpassungen</source>
        <translation>Detail Adjustments</translation>
    </message>
    <message>
        <source>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</source>
        <translation>Correct details by selecting a tile in the overlap and shifting its images against each other with the mouse. The arrow buttons here shift them by single pixels.</translation>
    </message>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Edit Blending</translation>
    </message>
    <message>
        <source>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</source>
        <translation>Drag the lines to change the blending area. This can hide duplicates, such as those of moving cars or people.</translation>
    </message>
    <message>
        <source>HDR-Einstellungen bearbeiten</source>
        <translation>Edit HDR Settings</translation>
    </message>
    <message>
        <source>Erstelle hier HDR-Bilder mittels HDR/Tonemapping oder Exposure Fusion (Belichtungsfusion). Wähle den Modus und konfiguriere die Einstellungen für die ideale Darstellung.</source>
        <translation>Create HDR images by HDR/tone mapping or by exposure fusion. Choose the mode and adjust its settings for the best look.</translation>
    </message>
    <message>
        <source>Bild nachbearbeiten</source>
        <translation>Post-Process Image</translation>
    </message>
    <message>
        <source>Verbessere und verfeinere die Darstellung des Bildes mit nicht-destruktiven Filtern, um den bestmöglichen visuellen Eindruck zu erzielen.</source>
        <translation>Improve and refine the look of the image with non-destructive filters.</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Pfeil, hoch</source>
        <translation>Arrow, up</translation>
    </message>
    <message>
        <source>Pfeil, hoch, groß</source>
        <translation>Arrow, up, large</translation>
    </message>
    <message>
        <source>Pfeil, links</source>
        <translation>Arrow, left</translation>
    </message>
    <message>
        <source>Pfeil, links, groß</source>
        <translation>Arrow, left, large</translation>
    </message>
    <message>
        <source>Pfeil, rechts</source>
        <translation>Arrow, right</translation>
    </message>
    <message>
        <source>Pfeil, rechts, groß</source>
        <translation>Arrow, right, large</translation>
    </message>
    <message>
        <source>Pfeil, runter</source>
        <translation>Arrow, down</translation>
    </message>
    <message>
        <source>Pfeil, runter, groß</source>
        <translation>Arrow, down, large</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig</source>
        <translation>Arrow, circular</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig, groß</source>
        <translation>Arrow, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig</source>
        <translation>Arrow, up, circular</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig, groß</source>
        <translation>Arrow, up, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig</source>
        <translation>Arrow, left, circular</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig, groß</source>
        <translation>Arrow, left, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig</source>
        <translation>Arrow, right, circular</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig, groß</source>
        <translation>Arrow, right, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig</source>
        <translation>Arrow, down, circular</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig, groß</source>
        <translation>Arrow, down, circular, large</translation>
    </message>
    <message>
        <source>Information, weiß</source>
        <translation>Information, white</translation>
    </message>
    <message>
        <source>Information, weiß, groß</source>
        <translation>Information, white, large</translation>
    </message>
    <message>
        <source>Information, blau</source>
        <translation>Information, blue</translation>
    </message>
    <message>
        <source>Information, blau, groß</source>
        <translation>Information, blue, large</translation>
    </message>
    <message>
        <source>Marker, weiß</source>
        <translation>Marker, white</translation>
    </message>
    <message>
        <source>Marker, weiß, groß</source>
        <translation>Marker, white, large</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten</source>
        <translation>Marker, white with shadow</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten, groß</source>
        <translation>Marker, white with shadow, large</translation>
    </message>
    <message>
        <source>Marker, rot</source>
        <translation>Marker, red</translation>
    </message>
    <message>
        <source>Marker, rot, groß</source>
        <translation>Marker, red, large</translation>
    </message>
    <message>
        <source>Marker, grün</source>
        <translation>Marker, green</translation>
    </message>
    <message>
        <source>Marker, grün, groß</source>
        <translation>Marker, green, large</translation>
    </message>
    <message>
        <source>Marker, blau</source>
        <translation>Marker, blue</translation>
    </message>
    <message>
        <source>Marker, blau, groß</source>
        <translation>Marker, blue, large</translation>
    </message>
    <message>
        <source>Marker, gelb</source>
        <translation>Marker, yellow</translation>
    </message>
    <message>
        <source>Marker, gelb, groß</source>
        <translation>Marker, yellow, large</translation>
    </message>
    <message>
        <source>Ziel, weiß</source>
        <translation>Target, white</translation>
    </message>
    <message>
        <source>Ziel, weiß, groß</source>
        <translation>Target, white, large</translation>
    </message>
    <message>
        <source>Ziel, rot</source>
        <translation>Target, red</translation>
    </message>
    <message>
        <source>Ziel, rot, groß</source>
        <translation>Target, red, large</translation>
    </message>
    <message>
        <source>Ziel, grün</source>
        <translation>Target, green</translation>
    </message>
    <message>
        <source>Ziel, grün, groß</source>
        <translation>Target, green, large</translation>
    </message>
    <message>
        <source>Ziel, blau</source>
        <translation>Target, blue</translation>
    </message>
    <message>
        <source>Ziel, blau, groß</source>
        <translation>Target, blue, large</translation>
    </message>
    <message>
        <source>Ziel, gelb</source>
        <translation>Target, yellow</translation>
    </message>
    <message>
        <source>Ziel, gelb, groß</source>
        <translation>Target, yellow, large</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Kreis, groß</source>
        <translation>Circle, large</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ring, groß</source>
        <translation>Ring, large</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts</source>
        <translation>Arrow, forward</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts, groß</source>
        <translation>Arrow, forward, large</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone Mapping</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping (erfordert HDR-Bild)</source>
        <translation>HDR / Tone Mapping (requires an HDR image)</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping (erfordert aktiven HDR-Modus)</source>
        <translation>HDR / Tone Mapping (requires active HDR mode)</translation>
    </message>
    <message>
        <source>Drittanbieter-Lizenzinformation...</source>
        <translation>Third-party license information...</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubic (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubic (sharper)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubic (smoother)</translation>
    </message>
    <message>
        <source>Lanczos3 (Sinc36)</source>
        <translation>Lanczos3 (Sinc36)</translation>
    </message>
    <message>
        <source>Lanczos4 (Sinc64)</source>
        <translation>Lanczos4 (Sinc64)</translation>
    </message>
    <message>
        <source>Lanczos8 (Sinc256)</source>
        <translation>Lanczos8 (Sinc256)</translation>
    </message>
    <message>
        <source>Spline16</source>
        <translation>Spline16</translation>
    </message>
    <message>
        <source>Spline36</source>
        <translation>Spline36</translation>
    </message>
    <message>
        <source>Spline64</source>
        <translation>Spline64</translation>
    </message>
    <message>
        <source>Keine (NN)</source>
        <translation>None (nearest)</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/channel (%s)</translation>
    </message>
    <message>
        <source>Größe (Pixel)</source>
        <translation>Size (pixels)</translation>
    </message>
    <message>
        <source>%dx%d</source>
        <translation>%dx%d</translation>
    </message>
    <message>
        <source>Anzahl Pixel</source>
        <translation>Number of pixels</translation>
    </message>
    <message>
        <source>%.2f Mio</source>
        <translation>%.2f million</translation>
    </message>
    <message>
        <source>Dateigröße unkomprimiert</source>
        <translation>Uncompressed file size</translation>
    </message>
    <message>
        <source>%.2f MB</source>
        <translation>%.2f MB</translation>
    </message>
    <message>
        <source>%.2f kB</source>
        <translation>%.2f kB</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV)</source>
        <translation>Horizontal field of view (HFOV)</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV)</source>
        <translation>Vertical field of view (VFOV)</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld</source>
        <translation>Vertical range</translation>
    </message>
    <message>
        <source>%.2f bis %.2f°</source>
        <translation>%.2f to %.2f°</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]</source>
        <translation>Lens parameters [a,b,c,d,x,y]</translation>
    </message>
    <message>
        <source>Vignettierungsparameter [v1,v2,v3]</source>
        <translation>Vignetting parameters [v1,v2,v3]</translation>
    </message>
    <message>
        <source>Exposure Fusion</source>
        <translation>Exposure Fusion</translation>
    </message>
    <message>
        <source>(Belichtungsfusion der Belichtungsreihen, dann Panorama erstellen)</source>
        <translation>(fuse the brackets, then create the panorama)</translation>
    </message>
    <message>
        <source>Echtes HDR</source>
        <translation>True HDR</translation>
    </message>
    <message>
        <source>(HDR-Merge der Belichtungsreihen, dann Panorama erstellen)</source>
        <translation>(merge the brackets to HDR, then create the panorama)</translation>
    </message>
    <message>
        <source>Exposure Fusion aus einzelnen Belichtungen</source>
        <translation>Exposure Fusion from single exposures</translation>
    </message>
    <message>
        <source>(unterschiedliche Varianten eines Bildes zusammenführen)</source>
        <translation>(combine different variants of one image)</translation>
    </message>
    <message>
        <source>(jede Belichtung zusammenfügen, dann Belichtungsfusion)</source>
        <translation>(stitch each exposure, then fuse them)</translation>
    </message>
    <message>
        <source>(jede Belichtung zusammenfügen, dann HDR-Merge)</source>
        <translation>(stitch each exposure, then merge to HDR)</translation>
    </message>
    <message>
        <source>nicht aktiv</source>
        <translation>not active</translation>
    </message>
    <message>
        <source>Verwendete Bilder</source>
        <translation>Images used</translation>
    </message>
    <message>
        <source>HDR-Modus</source>
        <translation>HDR mode</translation>
    </message>
    <message>
        <source>Input-Farbtiefe</source>
        <translation>Input color depth</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Panorama Properties</translation>
    </message>
    <message>
        <source>Panorama fertiggestellt</source>
        <translation>Panorama finished</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Input-Farbprofil</source>
        <translation>Input color profile</translation>
    </message>
    <message>
        <source>konvertiert in internes HDR-Profil</source>
        <translation>converted to internal HDR profile</translation>
    </message>
    <message>
        <source>Dateinamen Einzelbilder</source>
        <translation>Source image files</translation>
    </message>
    <message>
        <source>  Bild %d</source>
        <translation>  Image %d</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Bildinformation</source>
        <translation>Image Information</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Color depth</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Color profile</translation>
    </message>
    <message>
        <source>Internes HDR-Profil</source>
        <translation>Internal HDR profile</translation>
    </message>
    <message>
        <source>EXIF Daten</source>
        <translation>EXIF data</translation>
    </message>
    <message>
        <source>Neue Version %1 Pro verfügbar (installiert ist %2 Pro)</source>
        <translation>New version %1 Pro available (%2 Pro is installed)</translation>
    </message>
    <message>
        <source>Eine neue Version Vexlora %1 Pro ist verfügbar</source>
        <translation>A new version, Vexlora %1 Pro, is available</translation>
    </message>
    <message>
        <source>Ein Update auf Vexlora %1 Pro ist verfügbar</source>
        <translation>An update to Vexlora %1 Pro is available</translation>
    </message>
    <message>
        <source>Zur Download-Seite...</source>
        <translation>Go to the download page...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</source>
        <translation>The check for a new version failed! The web site could not be reached.</translation>
    </message>
    <message>
        <source>Ihre Version von Vexlora ist auf dem neuesten Stand!</source>
        <translation>Your version of Vexlora is up to date!</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen!</source>
        <translation>The check for a new version failed!</translation>
    </message>
    <message>
        <source>Das Projekt %ls wurde nicht vollständig geöffnet. Die Datei bleibt unverändert; zum Weiterarbeiten öffnen Sie sie erneut.</source>
        <translation>The project %ls was not opened completely. The file stays unchanged; open it again to continue working on it.</translation>
    </message>
    <message>
        <source>Das Dokument wurde nicht gefunden:
%1</source>
        <translation>The document was not found:
%1</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das PDF-Dateien anzeigt. Sie finden das Dokument hier:
%1</source>
        <translation>No program that shows PDF files was found. You will find the document here:
%1</translation>
    </message>
    <message>
        <source>Wartet auf die Berechnung im Batch-Renderer.</source>
        <translation>Waiting to be rendered by the batch renderer.</translation>
    </message>
    <message>
        <source>Schwenk: -, Neigung: -</source>
        <translation>Pan: -, tilt: -</translation>
    </message>
    <message>
        <source>Schwenk: %.2f°, Neigung: %.2f°</source>
        <translation>Pan: %.2f°, tilt: %.2f°</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d</source>
        <translation>Images in the panorama: %d</translation>
    </message>
    <message>
        <source>%ls - 1 Einzelbild</source>
        <translation>%ls - 1 image</translation>
    </message>
    <message>
        <source>%ls - 1 Einzelbild &lt;%ls&gt;</source>
        <translation>%ls - 1 image &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Als PDF drucken...</source>
        <translation>Print to PDF...</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet; das Poster wird in eine PDF-Datei gedruckt.</source>
        <translation>No printer is set up; the poster is printed into a PDF file.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei %ls ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>The file %ls is damaged or incomplete and cannot be read.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message numerus="yes">
        <source>Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; von den %4, die das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.</source>
        <translation>
            <numerusform>The RAW file %ls has %1 × %2 pixels, and developing it needs %3 of memory; of the %4 that the program may use, only %5 remain beside what it holds already.</numerusform>
            <numerusform>The RAW file %ls has %1 × %2 pixels, and developing it needs %3 of memory; of the %4 that the program may use, only %5 remain beside what it holds already.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Bilder</source>
        <translation>Error loading images</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder</source>
        <translation>Error aligning images</translation>
    </message>
    <message numerus="yes">
        <source>Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als die %4 Arbeitsspeicher, die das Programm belegen darf, und der freie Platz im temporären Ordner fassen.</source>
        <translation>
            <numerusform>The image %ls has %1 × %2 pixels and needs %3 decoded, more than the %4 of memory that the program may use and the free space in the temporary folder can hold.</numerusform>
            <numerusform>The image %ls has %1 × %2 pixels and needs %3 decoded, more than the %4 of memory that the program may use and the free space in the temporary folder can hold.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei %ls ist beschädigt; ihre Pixel waren aber vollständig zu lesen.</source>
        <translation>The file %ls is damaged, but all its pixels could be read.</translation>
    </message>
    <message>
        <source>Die Datei %ls ist kein gültiges Panorama-Projekt!</source>
        <translation>The file %ls is not a valid panorama project!</translation>
    </message>
    <message>
        <source>Das Panorama-Projekt %ls ist beschädigt!</source>
        <translation>The panorama project %ls is damaged!</translation>
    </message>
    <message>
        <source>Das interaktive Panorama konnte nicht gespeichert werden: %1</source>
        <translation>The interactive panorama could not be saved: %1</translation>
    </message>
    <message>
        <source>Für das Bild %ls reichte der Arbeitsspeicher nicht; das Programm darf höchstens %1 belegen.</source>
        <translation>There was not enough memory for the image %ls; the program may use at most %1.</translation>
    </message>
    <message>
        <source>Brennweiten vergleichen...</source>
        <translation>Comparing focal lengths...</translation>
    </message>
    <message>
        <source>Die Datei %ls hat sich geändert, seit sie geladen wurde. Laden Sie die Bilder neu, um zusammenzufügen, was sie jetzt enthält.</source>
        <translation>The file %ls has changed since it was loaded. Load the images again to stitch what they hold now.</translation>
    </message>
    <message>
        <source>Das Panorama von %1 × %2 Pixeln braucht zum Rendern %3 temporären Speicher auf der Festplatte, im Ordner %4 sind aber nur %5 frei.
Bitte wählen Sie für temporäre Dateien ein Laufwerk mit mehr freiem Platz, oder rendern Sie das Panorama kleiner.</source>
        <translation>The panorama of %1 × %2 pixels needs %3 of temporary disk space to render, but only %5 are free in the folder %4.
Please choose a drive with more free space for temporary files, or render the panorama at a smaller size.</translation>
    </message>
    <message>
        <source>Die Farbverwaltung fehlt.</source>
        <translation>Color management is missing.</translation>
    </message>
    <message>
        <source>In dieser Farbtiefe kann kein Bild gespeichert werden.</source>
        <translation>No image can be saved in this color depth.</translation>
    </message>
    <message>
        <source>Der Farbraum ist unbekannt.</source>
        <translation>The color space is unknown.</translation>
    </message>
    <message>
        <source>Dieses Dateiformat kann nicht geschrieben werden.</source>
        <translation>This file format cannot be written.</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Panoramas!</source>
        <translation>Error saving panorama!</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 kann nicht fertiggestellt werden</source>
        <translation>Cannot complete %1</translation>
    </message>
    <message>
        <source>%1 kann nicht fertiggestellt werden: %2</source>
        <translation>Cannot complete %1: %2</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen des Projekts</source>
        <translation>Error creating the project</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist nicht zu finden</source>
        <translation>Cannot find the folder %1</translation>
    </message>
    <message>
        <source>Ohne -pR wird nichts berechnet.</source>
        <translation>Nothing is rendered without -pR.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Projekts %1</source>
        <translation>Error loading project %1</translation>
    </message>
    <message>
        <source>Warnung: Einige Bilder liegen übereinander oder in anderer Reihenfolge nebeneinander (%1), aber ein Dokument legt sie in der gegebenen Reihenfolge in eine Reihe; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>Warning: some images lie above one another or side by side in another order (%1), but a document puts them in one row in the order given; the panorama mode (-mm) aligns them</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder liegen gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warning: one image lies turned against the others (%1), but a document only shifts it and shows parts twice or not at all; the panorama mode (-mm) aligns it</numerusform>
            <numerusform>Warning: some images lie turned against the others (%1), but a document only shifts them and shows parts twice or not at all; the panorama mode (-mm) aligns them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder zeigen die Vorlage in einem anderen Maßstab als die anderen (%1), aber ein Dokument verschiebt sie nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warning: one image shows the original at another scale than the others (%1), but a document only shifts it and splits lines along the seams; the panorama mode (-mm) aligns it</numerusform>
            <numerusform>Warning: some images show the original at another scale than the others (%1), but a document only shifts them and splits lines along the seams; the panorama mode (-mm) aligns them</numerusform>
        </translation>
    </message>
    <message>
        <source>die Datei nennt %1 mm</source>
        <translation>the file gives %1 mm</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder haben ungleiche Brennweiten (%1), aber eine einzelne Reihe richtet sie durch ein Objektiv aus; der Panorama-Modus (-mm) gibt jedem ein eigenes</source>
        <translation>Warning: the images have unequal focal lengths (%1), but a single row aligns them through one lens; the panorama mode (-mm) gives each its own</translation>
    </message>
    <message>
        <source>%1 ist die Projektdatei.</source>
        <translation>%1 is the project file.</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas</source>
        <translation>Error rendering panorama</translation>
    </message>
    <message>
        <source>Das Projekt ist nicht berechnet.</source>
        <translation>The project is not rendered.</translation>
    </message>
    <message>
        <source>%1 ist eines der Eingabebilder.</source>
        <translation>%1 is one of the input images.</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: -pA gibt es nur im Panorama-Modus</source>
        <translation>Error aligning images: -pA is available in the panorama mode only</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Es gibt keine</source>
        <translation>Error aligning images: there are none</translation>
    </message>
    <message>
        <source>Diese haben Passpunkte miteinander gemeinsam, aber nicht mit dem Panorama: %1</source>
        <translation>These share control points with one another, but not with the panorama: %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: %1</source>
        <translation>Left out, as it shares no control points with any other image: %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da es die Ansicht %2-mal gröber zeigt als die feinsten Bilder und auch in deren Auflösung mit keinem anderen Bild Passpunkte gemeinsam hat: %1</source>
        <translation>Left out, as it shows the view %2 times coarser than the finest images and shares no control points with any other image, also at their detail: %1</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas: -pR gibt es nur im Panorama-Modus</source>
        <translation>Error rendering panorama: -pR is available in the panorama mode only</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas: Die Bilder sind nicht ausgerichtet, siehe -pA</source>
        <translation>Error rendering panorama: the images are not aligned, see -pA</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 (ermittelt)</source>
        <translation>%1 (fitted)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2)</source>
        <translation>%1 (fitted; the files give %2)</translation>
    </message>
    <message>
        <source>%1 (angegeben)</source>
        <translation>%1 (given)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; angegeben: %2)</source>
        <translation>%1 (fitted; %2 given)</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl Blickfelder, die so weit sind wie ihre (%1 Grad rundum), sich überlappen müssen: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Error aligning images: no two of them share control points, though views as wide as theirs (%1 degrees all round) must overlap: their overlaps may show too little texture, or be too narrow, to match</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl je zwei ihrer Blickfelder (%1 Grad breit) zusammen mehr als eine volle Drehung ergeben und sich überlappen, wo auch immer sie in einem Ring aufgenommen wurden: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Error aligning images: no two of them share control points, though any two of their views (%1 degrees wide) add up to more than a full turn and overlap wherever they were shot round one ring: their overlaps may show too little texture, or be too narrow, to match</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon überlappen sich</source>
        <translation>Error aligning images: no two of them overlap</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen eine flache Vorlage in ungleichen Maßstäben, und jedes wurde in einem eigenen Maßstab ausgerichtet: %1</source>
        <translation>Warning: the images show one flat original at unequal scales, each aligned at a scale of its own: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder haben ungleiche Brennweiten, und jedes wurde durch ein eigenes Objektiv ausgerichtet: %1</source>
        <translation>Warning: the images have unequal focal lengths, each aligned through a lens of its own: %1</translation>
    </message>
    <message>
        <source>%1 (die Datei nennt %2; ausgerichtet mit %3)</source>
        <translation>%1 (the file gives %2; aligned at %3)</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und jedes wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1</source>
        <translation>Warning: the control points of these images contradict the focal length in their files, and each was aligned through the lens that the points show: %1</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang gelegt, mit oben an der rechten Seite jedes Bildes; wurde die Kamera andersherum gedreht, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side, not for a column tilted up and down, and laid along the horizon with up at each image&apos;s right side; if the camera was turned the other way, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang gelegt, mit oben an der linken Seite jedes Bildes; wurde die Kamera andersherum gedreht, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side, not for a column tilted up and down, and laid along the horizon with up at each image&apos;s left side; if the camera was turned the other way, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, die sie deutlich heller zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side and laid with the side that they show clearly brighter up, as the sky is over the ground; if that side is not the sky, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit der Seite nach oben gelegt, die sie deutlich heller zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the side that they show clearly brighter up, as the sky is over the ground; if that side is not the sky, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie ebenso gut ausrichtet; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>the images were taken for a row shot with the camera upright, not for a column tilted up and down with the camera on its side, which levels them as well; if the camera was on its side, the panorama lies on its side</translation>
    </message>
    <message>
        <source>Die Bilder wurden für die zwei Rücken an Rücken stehenden Objektive einer Kamera gehalten, die rundum sieht, und als aufrecht aufgenommen angenommen, was eine auf der Seite gehaltene Kamera ebenso gut erklärt; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>the images were taken for the two back-to-back lenses of a camera that sees all round and taken as shot upright, which the camera held on its side explains as well; if the camera was on its side, the panorama lies on its side</translation>
    </message>
    <message>
        <source>Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr Halter auch geneigt war, und wurden nach der Seite ausgerichtet, die sie deutlich heller und ruhiger zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht der Horizont schief</source>
        <translation>the images of fisheyes that see all round level alike however far their rig leant, and they were levelled by the side that they show clearly brighter and plainer, as the sky is over the ground; if that side is not the sky, the horizon is tilted</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit der Kamera auf dem Kopf aufgenommen angesehen und umgedreht, da sie unter dem Horizont eine deutlich hellere und blauere Seite zeigen, wie es der Himmel ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken as shot with the camera upside down and turned over, as they show below the horizon a side clearly brighter and bluer, as the sky is; if that side is not the sky, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem Horizont eine ruhigere Seite zeigen, die deutlich heller oder vom Horizont weg blauer ist, wie es ein grauer Himmel oder einer bei Sonnenuntergang ist; war die Kamera auf dem Kopf, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken as shot with the camera upright, though they show below the horizon a plainer side that is clearly brighter, or bluer away from the horizon, as a grey sky or one at sunset is; if the camera was upside down, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem Horizont eine deutlich hellere Seite zeigen als darüber, die der Himmel sein kann; war die Kamera auf dem Kopf, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken as shot with the camera upright, though they show below the horizon a side clearly brighter than above it, which may be the sky; if the camera was upside down, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine kurze Reihe gehalten, die mit gerade gehaltener Kamera einem Hang folgend aufgenommen wurde, was eine schief gehaltene Kamera ebenso gut erklärt, und sie zeigen keine aufrechten Linien, die das entscheiden; war die Kamera schief gehalten, steht der Horizont schief</source>
        <translation>the images were taken for a short row shot with the camera held level, its aim following a slope, which a camera held crooked explains as well, and they show no upright lines that tell which; if the camera was held crooked, the horizon is tilted</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, auf der ihre aufrechten Linien stehen, wie Gebäude über eine von Hand gehaltene Kamera aufragen, obwohl die andere Seite deutlich heller ist; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side and laid with the side up on which their upright lines stand, as buildings rise above a camera held by hand, though the other side is clearly brighter; if those lines do not stand above the camera, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, wie ihre aufrechten Linien zeigen, und mit der Seite nach oben gelegt, auf der diese Linien stehen, wie Gebäude über eine von Hand gehaltene Kamera aufragen; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side, as their upright lines tell, and laid with the side up on which those lines stand, as buildings rise above a camera held by hand; if those lines do not stand above the camera, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie deutlich blauer zeigen, auf der Seite, auf der ihre aufrechten Linien stehen, obwohl das andere Ende deutlich heller ist, wie heller Sand unter blauem Himmel; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the end up that they show clearly bluer, on the side on which their upright lines stand, though the other end is clearly brighter, as pale sand is under a blue sky; if those lines do not stand above the camera, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sie nicht zeigen, wie weit sie sich neigt, wurde sie auf dem Horizont zentriert</source>
        <translation>the images were taken for one column tilted up and down, not for a row shot with the camera on its side, and as they do not show how far it leans, it was centred on the horizon</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und so geneigt, dass sich die aufrechten Linien in ihnen im Zenit treffen; stehen diese Linien nicht aufrecht, steht der Horizont schief</source>
        <translation>the images were taken for one column tilted up and down and tilted so that the upright lines in them meet at the zenith; if those lines do not stand upright, the horizon is tilted</translation>
    </message>
    <message>
        <source>Die Bilder blicken voneinander weg, wie Rücken an Rücken stehende Objektive, was zeigt, wie weit sie zusammen geneigt sind, aber nicht, wie weit jedes, und sie wurden als gleich geneigt angenommen</source>
        <translation>the images face apart, as lenses back to back do, which shows how far they are tilted together but not how far each is, and they were taken as tilted alike</translation>
    </message>
    <message>
        <source>Das Panorama wurde um eine Achse ausgerichtet, über der es weniger abdeckt, obwohl eine andere die Bilder etwa ebenso gut ausrichtet</source>
        <translation>the panorama was levelled about an axis on which it covers less, though another levels the images about as well</translation>
    </message>
    <message>
        <source>Die Bilder zeigten einen Pol, aber nicht den Horizont davor, und das Panorama wurde gedreht, um ihn zu zeigen</source>
        <translation>the images showed a pole but not the horizon before them, and the panorama was turned to show it</translation>
    </message>
    <message>
        <source>Die Bilder bilden einen Ring mit Blicken auf den Zenit oder den Nadir, was eine auf der Seite gehaltene Kamera ebenso gut erklärt, und wurden als aufrecht aufgenommen angenommen; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>the images form a ring with views of the zenith or the nadir, which a camera held on its side explains as well, and were taken as shot upright; if the camera was on its side, the panorama lies on its side</translation>
    </message>
    <message>
        <source>Warnung: Wo oben ist, ist geraten: %1: %2</source>
        <translation>Warning: which way is up is a guess: %1: %2</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder liegen eine Vierteldrehung gegen alle anderen gedreht, wie ein Bild, das ohne Ausrichtungs-Tag oder mit einem falschen gespeichert wurde; das Panorama wurde nach den anderen ausgerichtet: %1</source>
        <translation>Warning: these images lie a quarter turn from all the others, as a frame stored without an orientation tag or with a wrong one does; the panorama was levelled by the others: %1</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte, sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Warning: these images overlap but share no control points, so that only the others place them and their seam may show a step: %1</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum: Sie wurden mit %1 ausgerichtet, der Brennweite, die ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit; geben Sie die Brennweite mit -pf an: %2</source>
        <translation>Warning: no file gives the focal length of these images, and their thin overlaps, which close no loop, hardly tell it: they were aligned at %1, the length that their overlaps suggest, and where that is wrong the panorama comes out too narrow or too wide; give the focal length with -pf: %2</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum: Sie wurden mit den Brennweiten ausgerichtet, die ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit; geben Sie die Brennweite mit -pf an: %1</source>
        <translation>Warning: no file gives the focal length of these images, and their thin overlaps, which close no loop, hardly tell it: they were aligned at the lengths that their overlaps suggest, and where that is wrong the panorama comes out too narrow or too wide; give the focal length with -pf: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%1 %; sie wurden mit %2 ausgerichtet, und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die Brennweite mit -pf an: %4</source>
        <translation>Warning: the focal length of these images could not be found: no file gives it, and the overlaps along their open row tell it only to about ±%1 %; they were aligned at %2, and the panorama may come out some %3° too narrow or too wide; give the focal length with -pf: %4</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Die Ausrichtung kam nur bis %2, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein; geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Warning: the images do not fit the focal length given, %1: the alignment got only as far as %2, the end of the range searched around it, and the panorama may be bent or doubled; give the right focal length with -pf, or leave it out: %3</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Die Bilder passen nicht zur angegebenen Brennweite von %1: Die Ausrichtung kam nur bis %2, an den Rand des Bereichs darum, ohne die Brennweite ihrer Bildkreise zu finden; durch ein zirkulares Fischauge wäre das Panorama verbogen oder doppelt. Geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Error aligning images: the images do not fit the focal length given, %1: the alignment got only as far as %2, the end of the range searched around it, without finding the length that their image circles show; through a circular fisheye the panorama would come out bent or doubled. Give the right focal length with -pf, or leave it out: %3</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Ihre Passpunkte zeigen %2, womit sie ausgerichtet wurden: %3</source>
        <translation>Warning: the images do not fit the focal length given, %1: their control points show %2, at which they were aligned: %3</translation>
    </message>
    <message>
        <source>Warnung: Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, platzieren diese Bilder neben den anderen, sodass sie um die Verschiebung des Gegenstands verdreht liegen können: %1</source>
        <translation>Warning: only control points at odds with all the others, as on an object near the camera or one that moved between the shots, place these images beside the others, so that they may lie turned by as far as that object shifted: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Warning: the control points of these overlapping images are at odds with all the others, as on an object near the camera or one that moved between the shots, so that only the others place them and their seam may show a step: %1</translation>
    </message>
    <message>
        <source>Warnung: Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen Passpunkte die Ausrichtung ausließ, sodass nur die ferne Szene daneben sie platziert und der Gegenstand an ihrer Naht eine Stufe zeigen kann: %1</source>
        <translation>Warning: these overlapping images show an object near the camera whose control points the alignment left out, so that only the far scene beside it places them and the object may show a step at their seam: %1</translation>
    </message>
    <message>
        <source>Warnung: Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind, sodass ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Warning: these overlapping images share points on things at two distances, and the others could not tell which of them is the far scene, so that their seam may show a step: %1</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss ein Ordner folgen</source>
        <translation>Error: %1 needs a folder after it</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss eine Interpolationsart folgen</source>
        <translation>Error: %1 needs an interpolation type after it</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss eine Zahl folgen</source>
        <translation>Error: %1 needs a number after it</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss ein Dateiname folgen</source>
        <translation>Error: %1 needs a file name after it</translation>
    </message>
    <message>
        <source>Fehler: Die Option %1 gibt es nicht, und keine Datei heißt so; -h nennt die Optionen</source>
        <translation>Error: unknown option %1, and there is no file of that name; -h lists the options</translation>
    </message>
    <message>
        <source>Fehler: Auf -p%1 muss eine Zahl folgen, nicht „%2“</source>
        <translation>Error: -p%1 needs a number, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Fehler: Die Parameterdatei %1 verweist auf sich selbst zurück</source>
        <translation>Error: the parameter file %1 refers back to itself</translation>
    </message>
    <message>
        <source>Die Argumente nach -P %1 werden nicht gelesen, da die Datei an ihre Stelle tritt: %2</source>
        <translation>the arguments after -P %1 are not read, as the file takes their place: %2</translation>
    </message>
    <message>
        <source>sie ist länger als %1 Byte</source>
        <translation>it is longer than %1 bytes</translation>
    </message>
    <message>
        <source>kein Programm schreibt in diese Pipe</source>
        <translation>no program writes to this pipe</translation>
    </message>
    <message>
        <source>Fehler: Die Parameterdatei %1 kann nicht gelesen werden: %2</source>
        <translation>Error: cannot read the parameter file %1: %2</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>sie ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>das Lesen ist nicht erlaubt</source>
        <translation>reading it is not permitted</translation>
    </message>
    <message>
        <source>ihre symbolischen Links führen im Kreis</source>
        <translation>its symbolic links lead round in a circle</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen eine flache Vorlage, die sich nicht um eine Kugel legen lässt; -pE wurde nicht angewandt; sind es Fotos, etwa die Belichtungen einer Ansicht, so geben Sie ihre Brennweite mit -pf an</source>
        <translation>Warning: the images show a flat original, which cannot be laid round a sphere; -pE was not applied; if they are photographs, such as the exposures of one view, give their focal length with -pf</translation>
    </message>
    <message>
        <source>Warnung: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; wird nicht beachtet, da es mehr Bytes sind, als das Programm zählen kann (höchstens 2^63 - 1); das Programm darf %2 belegen</source>
        <translation>Warning: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; is ignored, as it is more bytes than the program can count (at most 2^63 - 1); the program may use %2</translation>
    </message>
    <message>
        <source>Warnung: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; wird nicht beachtet, da es weder eine ganze Zahl von Bytes über 0 ist noch eine, auf die K, M, G, KB, MB oder GB folgt; das Programm darf %2 belegen</source>
        <translation>Warning: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; is ignored, as it is neither a whole number of bytes above 0 nor one followed by K, M, G, KB, MB or GB; the program may use %2</translation>
    </message>
    <message>
        <source>-pf %1 liegt nicht zwischen %2 und %3 mm; die Brennweite kommt aus den Dateien oder der Ausrichtung</source>
        <translation>-pf %1 is not between %2 and %3 mm; the focal length comes from the files or the alignment</translation>
    </message>
    <message>
        <source>-pl %1 ist keine der Objektivarten 0, 1 und 2; die Bilder werden als mit einem gewöhnlichen Objektiv (0) aufgenommen ausgerichtet</source>
        <translation>-pl %1 is none of the lens types 0, 1 and 2; the images are aligned as taken with a regular lens (0)</translation>
    </message>
    <message>
        <source>-pq %1 ist keine der Stufen 0 bis %2; es gilt die Stufe 1</source>
        <translation>-pq %1 is none of the levels 0 to %2; level 1 applies</translation>
    </message>
    <message>
        <source>-ps %1 liegt nicht zwischen %2 und 1; das Panorama wird im Maßstab %3 berechnet</source>
        <translation>-ps %1 is not between %2 and 1; the panorama is rendered at scale %3</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: %n von %1 Bildern konnten nicht platziert werden</source>
        <translation>
            <numerusform>Warning: %n of %1 images could not be placed</numerusform>
            <numerusform>Warning: %n of %1 images could not be placed</numerusform>
        </translation>
    </message>
    <message>
        <source>-pi %1 ist keine der Interpolationsarten %2; die Interpolation bleibt, wie sie war</source>
        <translation>-pi %1 is none of the interpolation types %2; the interpolation is left as it was</translation>
    </message>
    <message numerus="yes">
        <source>Die %n Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher</source>
        <translation>
            <numerusform>The image needs at least %1 of memory for its features and work images</numerusform>
            <numerusform>The %n images need at least %1 of memory for their features and work images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>von den %1, die das Programm belegen darf</source>
        <translation>
            <numerusform>of the %1 that the program may use</numerusform>
            <numerusform>of the %1 that the program may use</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2, bleiben dafür nur %3.</source>
        <translation>
            <numerusform>%1; %2, only %3 remains.</numerusform>
            <numerusform>%1; %2, only %3 remain.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite, die die Dateien nennen, %1, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Warning: the focal length that the files give, %1, does not fit the overlaps of the images; they were aligned at %2: %3</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder wurden, wie ihre Überlappungen zeigen, für gleich beschnittene Ausschnitte größerer Aufnahmen gehalten; die Brennweite, die die Dateien nennen, %1, gilt für das ganze Bild und wurde beiseitegelassen; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Warning: as their overlaps show, the images were taken for frames all cut alike from larger photographs; the focal length that the files give, %1, is the whole frame&apos;s and was set aside; they were aligned at %2: %3</translation>
    </message>
    <message>
        <source>Warnung: Die Dateien nennen ungleiche Brennweiten, aber die Ausrichtung fand für alle Bilder dieselbe: %1</source>
        <translation>Warning: the files give unequal focal lengths, but the alignment found the same one for all images: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht, welches, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Warning: either %1 or %2 lies a quarter turned against the page, and the scans do not tell which; a document only shifts the images and shows parts twice or not at all; the panorama mode (-mm) aligns them</numerusform>
            <numerusform>Warning: either %1 or %2 lie a quarter turned against the page, and the scans do not tell which; a document only shifts the images and shows parts twice or not at all; the panorama mode (-mm) aligns them</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 für %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>Warnung: Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das ihre Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes; wurden sie durch ein solches oder einen Fisheye-Vorsatz aufgenommen, geben Sie diesen Objektivtyp an (-pl 2): %1</source>
        <translation>Warning: the dark rim of the images was taken for where the light of the lens that their files name ends, not for the image circle of a circular fisheye; if they were shot through one, or through a fisheye converter, give that lens type (-pl 2): %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder im Panorama stimmen nur schlecht überein. Keine Datei nennt ihre Brennweite, und durch ein gewöhnliches Objektiv lassen sie sich nicht zur Deckung bringen; wurden sie durch ein Fisheye aufgenommen, geben Sie diesen Objektivtyp an (-pl 1, zirkular -pl 2), sonst die Brennweite (-pf): %1</source>
        <translation>Warning: the images in the panorama match only poorly. No file names their focal length, and through an ordinary lens they cannot be brought into line; if they were shot through a fisheye, give that lens type (-pl 1, circular -pl 2), else the focal length (-pf): %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder im Panorama stimmen nur schlecht überein; mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung oder falsche Bildzuordnungen: %1</source>
        <translation>Warning: the images in the panorama match only poorly; possible causes are a wrongly determined focal length, very strong lens distortion or wrong image assignments: %1</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt eine Brennweite, und die Bilder wurden nach dem Bildkreis, den sie zeigen, für die eines zirkularen Fisheyes gehalten; auch ein gewöhnliches Objektiv, dessen Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv (-pl 0) lassen sich diese ausgelassenen Bilder vielleicht platzieren: %1</source>
        <translation>Warning: no file names a focal length, and the images were taken for those of a circular fisheye by the image circle that they show; an ordinary lens whose light falls to black at the corners shows one too, and through an ordinary lens (-pl 0) these images left out may be placed: %1</translation>
    </message>
    <message>
        <source>Warnung: Nichts nennt das Objektiv der Bilder, und ihre Passpunkte krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt; sie wurden als Vollformat-Fisheye ausgerichtet, -pl 0 richtet sie durch ein gewöhnliches Objektiv aus: %1</source>
        <translation>Warning: nothing names the lens of the images, and their control points bend as only a fisheye that fills the frames bends them; they were aligned as a full-frame fisheye, -pl 0 aligns them through an ordinary lens: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch bei der Brennweite, die ihre Überlappungen zeigen, %1, umfasst er weniger als der jedes Fisheyes; sie wurden durch ein gewöhnliches Objektiv ausgerichtet, -pl 2 richtet sie als zirkulares Fisheye aus: %2</source>
        <translation>Warning: the images show a dark rim like the image circle of a circular fisheye, but at the focal length that their overlaps show, %1, it spans less than that of any fisheye; they were aligned through an ordinary lens, -pl 2 aligns them as a circular fisheye: %2</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten anderen auch, widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene wiederholt; das Panorama kann auf die Kopie gefaltet sein: %1</source>
        <translation>Warning: the control points of these images match well, as those of most others do, but contradict the alignment, perhaps because a part of the scene repeats; the panorama may lie folded onto the copy: %1</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, umfasst der Bildkreis dieser Bilder nur %2 Grad, weniger als der jedes Fischauges, sodass das Panorama jede ihrer Ansichten auf einen Bruchteil dessen drängen würde, was sie zeigt; geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Error aligning images: at the focal length of %1 that they were aligned at, the image circle of these images spans only %2 degrees, less than any fisheye&apos;s, so that the panorama would squeeze each of their views into a fraction of what it shows; give the right focal length with -pf, or leave it out: %3</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, umfassen die Bildkreise dieser Bilder nur %2 Grad, zu wenig, um sich dort zu treffen, wo ihre Passpunkte sie hinlegen, %3 Grad auseinander; das Panorama wäre verbogen oder doppelt. Geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %4</source>
        <translation>Error aligning images: at the focal length of %1 that they were aligned at, the image circles of these images span only %2 degrees, too little to meet where their control points place them, %3 degrees apart; the panorama would come out bent or doubled. Give the right focal length with -pf, or leave it out: %4</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Die Überlappungen ergaben eine Brennweite von %1, die kein gewöhnliches Objektiv hat, sodass jedes Bild fast eine halbe Kugel deckte und das Panorama nur wenige Pixel groß würde; wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, passen die Bilder vielleicht zu den Kopien statt zueinander: %2</source>
        <translation>Error aligning images: the overlaps gave a focal length of %1, which no ordinary lens has, so that each image would cover nearly half the sphere and the panorama would be only a few pixels in size; where a part of the scene repeats, as a fence or a facade does, the images may match the copies instead of each other: %2</translation>
    </message>
    <message>
        <source>Warnung: Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen wurde, als wäre die Kamera hin und her geschwenkt worden; wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: %1</source>
        <translation>Warning: the alignment lays images on top of each other that had another shot taken between them, as though the camera had swung to and fro; where a part of the scene repeats, as a fence or a facade does, the panorama may lie folded onto the copies: %1</translation>
    </message>
    <message>
        <source>Warnung: Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines Zauns oder einer Fassade, und nichts zeigte, welche eine Stelle verbinden; das Panorama kann auf die Kopien gefaltet sein, und die Brennweite, mit der es ausgerichtet wurde, folgt dann den Kopien: %1</source>
        <translation>Warning: by the order of capture, the control points of these images may join two like parts of the scene at different places, as along a fence or a facade, and nothing showed which join one place; the panorama may lie folded onto the copies, and the focal length it was aligned at then follows the copies: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen</source>
        <translation>Warning: the images go nearly all the way round but leave a gap of %1 that no image shows; if they were shot all the way round, the alignment could not close the ring</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1; wurden sie ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring nicht schließen</source>
        <translation>Warning: the images go nearly all the way round but leave gaps that no image shows: %1; if they were shot all the way round, frames are missing there or the alignment could not close the ring</translation>
    </message>
    <message>
        <source>%1° zwischen %2 und %3</source>
        <translation>%1° between %2 and %3</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %1 ausgerichtet, und das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die Brennweite mit -pf an: %2</source>
        <translation>Warning: the focal length of these images could not be found: no file gives it, and the overlaps along their open row do not tell it at all; they were aligned at %1, and the panorama may come out far too narrow or too wide, by how much they do not show; give the focal length with -pf: %2</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da keine Datei sie nennt, und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die Brennweite dann mit -pf an: %1</source>
        <translation>Warning: the overlaps of these images along their open row show no perspective of a camera turned between them, as scans of a flat original show none; if they are photographs, their focal length could not be found, as no file gives it, and the panorama may come out far too narrow or too wide; then give the focal length with -pf: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie hielt die Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche Lücke; geben Sie die richtige mit -pf an oder nehmen Sie dort ein Bild mehr auf</source>
        <translation>Warning: the images go nearly all the way round but leave a gap of %1 that no image shows; if they were shot all the way round, the alignment could not close the ring: it kept the focal length that the files give, %2, and one %3 % too long leaves such a gap; give the right one with -pf or take one more frame there</translation>
    </message>
    <message>
        <source>Warnung: Die angegebene Brennweite, %1, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Warning: the focal length given, %1, does not fit the overlaps of the images; they were aligned at %2: %3</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien zwar %1 nennen, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die Brennweite dann auf Kleinbild umgerechnet mit -pf an: %2</source>
        <translation>Warning: the overlaps of these images along their open row show no perspective of a camera turned between them, as scans of a flat original show none; if they are photographs, their focal length could not be found, as the files give %1 but not the size of the sensor, without which no field of view follows from it, and the panorama may come out far too narrow or too wide; then give the focal length as a 35 mm equivalent with -pf: %2</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %2 auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die Brennweite auf Kleinbild umgerechnet mit -pf an: %3</source>
        <translation>Warning: the focal length of these images could not be found: the files give %1 but not the size of the sensor, without which no field of view follows from it, and the overlaps along their open row do not tell it at all; they were aligned at %2 as a 35 mm equivalent, and the panorama may come out far too narrow or too wide, by how much they do not show; give the focal length as a 35 mm equivalent with -pf: %3</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%2 %; sie wurden mit %3 auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann um etwa %4° zu schmal oder zu breit sein; geben Sie die Brennweite auf Kleinbild umgerechnet mit -pf an: %5</source>
        <translation>Warning: the focal length of these images could not be found: the files give %1 but not the size of the sensor, without which no field of view follows from it, and the overlaps along their open row tell it only to about ±%2 %; they were aligned at %3 as a 35 mm equivalent, and the panorama may come out some %4° too narrow or too wide; give the focal length as a 35 mm equivalent with -pf: %5</translation>
    </message>
    <message>
        <source>Warnung: Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen, wie entlang eines Zauns oder einer Fassade, nicht eine Stelle, und wurden ausgelassen, sodass nur die anderen sie platzieren: %1</source>
        <translation>Warning: by the order in which they were shot, the control points of these images match two like parts of the scene in different places, as along a fence or a facade, not one place, and were left out, so that only the others place them: %1</translation>
    </message>
    <message>
        <source>Das Panorama von %1 × %2 Pixeln lässt sich mit dem Speicher, den das Programm belegen darf (%3), nicht rendern.
Bitte rendern Sie das Panorama kleiner, oder geben Sie dem Programm mehr Speicher.</source>
        <translation>The panorama of %1 × %2 pixels cannot be rendered in the memory that the program may use (%3).
Please render the panorama at a smaller size, or give the program more memory.</translation>
    </message>
    <message>
        <source>Für das Ausrichten der Bilder reichte der Arbeitsspeicher nicht; das Programm darf höchstens %1 belegen.</source>
        <translation>There was not enough memory to align the images; the program may use at most %1.</translation>
    </message>
    <message>
        <source>Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im Dokumentmodus arbeiten Sie im Fenster.</source>
        <translation>The command line renders in the panorama mode only (-mm); work in the document mode in the window.</translation>
    </message>
    <message>
        <source>Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im klassischen Modus arbeiten Sie im Fenster.</source>
        <translation>The command line renders in the panorama mode only (-mm); work in the classic single-row mode in the window.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n Dateien danach wurden nicht geladen: %1</source>
        <translation>
            <numerusform>The file after it was not loaded: %1</numerusform>
            <numerusform>The %n files after it were not loaded: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder nebeneinander, wie eine 360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten in einer Datei speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie jede Datei in ihre zwei quadratischen Hälften, eine je Objektiv, und richten Sie diese als eigene Bilder aus (als kreisrunde Fischaugen, die sie zeigen, sonst mit -pl 2), oder setzen Sie das Panorama mit der Software der Kamera zusammen: %1</source>
        <translation>Error aligning images: each of these files holds two circular fisheye images side by side, as a 360-degree camera with two back-to-back lenses stores both of its views in one file; aligned as one photograph, such a file gives no panorama. Cut each file into its two square halves, one for each lens, and align those as images of their own (as the circular fisheyes they show, else with -pl 2), or join the panorama with the camera&apos;s own software: %1</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder passen mit einer eigenen Brennweite für jede Reihe weit besser zusammen (sie verfehlen sich um %1 statt %2 Pixel), wie bei Reihen, zwischen denen ein Zoom verstellt wurde, doch nichts sonst unterschied die Brennweiten, und mit einem eigenen Objektiv für jede Reihe ausgerichtet, passten sie nicht besser; mit einer einzigen ausgerichtet, kann das Panorama dort verdoppelt sein, wo sich die Reihen treffen: %3</source>
        <translation>Warning: the control points of these images fit far better together with a focal length of its own for each row (they miss each other by %1 instead of %2 pixels), as for rows between which a zoom was turned, but nothing else told the lengths apart, and aligned through a lens of its own for each row, they fit no better; aligned at a single one, the panorama may be doubled where the rows meet: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sich ihre aufrechten Linien bis auf wenige Grad dort treffen, wo sie es bei einer ebenso weit nach oben wie nach unten geneigten Spalte tun, wurde sie auf dem Horizont zentriert; wurde sie nicht so aufgenommen, steht der Horizont um diese wenigen Grad schief</source>
        <translation>the images were taken for one column tilted up and down, not for a row shot with the camera on its side, and as their upright lines meet within a few degrees of where they do for a column tilted as far up as down, it was centred on the horizon; if it was not shot so, the horizon is tilted by those few degrees</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie ebenso gut ausrichtet, obwohl sie unter dem Horizont eine deutlich hellere Seite zeigen als darüber, die der Himmel sein kann; war die Kamera auf der Seite, liegt das Panorama auf der Seite, war sie auf dem Kopf, steht es auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera upright, not for a column tilted up and down with the camera on its side, which levels them as well, though they show below the horizon a side clearly brighter than above it, which may be the sky; if the camera was on its side, the panorama lies on its side, and if it was upside down, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie blauer Himmel über sonnigem Sand oder Schnee ist, obwohl die andere Seite heller ist; ist diese Seite blaues Wasser oder Glas, steht das Panorama auf dem Kopf</source>
        <translation>the images were taken for a row shot with the camera on its side and laid with the side up that they show far bluer and plainer, as a blue sky is over sunlit sand or snow, though the other side is the brighter; if that side is blue water or glass, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie weit blauer und ruhiger zeigen, wie klaren Himmel, obwohl beide Enden etwa gleich hell sind; ist dieses Ende blaues Wasser oder Glas, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the end up that they show far bluer and plainer, as a clear sky, though both ends are about as bright; if that end is blue water or glass, the panorama is upside down</translation>
    </message>
    <message>
        <source>alle %1 Bilder</source>
        <translation>all %1 images</translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Paare</source>
        <translation>
            <numerusform>%1; and %n more pair</numerusform>
            <numerusform>%1; and %n more pairs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (die Dateien nennen %2; ausgerichtet mit %3)</source>
        <translation>%1 (the files give %2; aligned at %3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Bilder</source>
        <translation>
            <numerusform>%1; and %n more image</numerusform>
            <numerusform>%1; and %n more images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Lücken</source>
        <translation>
            <numerusform>%1; and %n more gap</numerusform>
            <numerusform>%1; and %n more gaps</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen keine)</source>
        <translation>%1 (fitted; the files give none)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen keine für %2)</source>
        <translation>%1 (fitted; the files give none for %2)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2; keine für %3)</source>
        <translation>%1 (fitted; the files give %2; none for %3)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2 und keine für %3)</source>
        <translation>%1 (fitted; the files give %2 and none for %3)</translation>
    </message>
    <message>
        <source>Diese haben Passpunkte gruppenweise miteinander gemeinsam (die Gruppen durch Semikolons getrennt), aber nicht mit dem Panorama: %1</source>
        <translation>These share control points within groups (separated by semicolons), but not with the panorama: %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da sie mit keinem anderen Bild Passpunkte gemeinsam haben: %1</source>
        <translation>Left out, as they share no control points with any other image: %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da sie die Ansicht %2-mal gröber zeigen als die feinsten Bilder und auch in deren Auflösung mit keinem anderen Bild Passpunkte gemeinsam haben: %1</source>
        <translation>Left out, as they show the view %2 times coarser than the finest images and share no control points with any other image, also at their detail: %1</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl Fischaugen, deren Bildkreise die üblichen %1 Grad umfassen, wie es für ihre ohne Angabe einer Brennweite angenommen wurde, sich überlappen müssen: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Error aligning images: no two of them share control points, though circular fisheyes whose image circles span the usual %1 degrees, as theirs were taken to with no focal length given, must overlap: their overlaps may show too little texture, or be too narrow, to match</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1, und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite gar nicht; ist die genannte falsch, wird das Panorama zu schmal oder zu breit, ohne dass sie es zeigen; geben Sie die richtige Brennweite dann mit -pf an: %2</source>
        <translation>Warning: these images were aligned at the focal length given for them, %1, and their overlaps along their open row do not tell the focal length at all; where the one given is wrong, the panorama comes out too narrow or too wide without their showing it; then give the right focal length with -pf: %2</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1, und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite nur auf etwa ±%2 %, sodass sie die genannte weder bestätigen noch berichtigen; ist diese falsch, wird das Panorama zu schmal oder zu breit; geben Sie die richtige Brennweite dann mit -pf an: %3</source>
        <translation>Warning: these images were aligned at the focal length given for them, %1, and their overlaps along their open row tell the focal length only to about ±%2 %, so that they neither bear out nor correct the one given; where it is wrong, the panorama comes out too narrow or too wide; then give the right focal length with -pf: %3</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie deutlich ruhiger zeigen, wie grauen Himmel über Pflaster oder Schnee, welches Ende auch heller ist; ist dieses Ende stilles Wasser oder ein glatter Boden, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the end up that they show clearly plainer, as a grey sky over paving or snow, whichever end is the brighter; if that end is still water or a smooth floor, the panorama is upside down</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, gar nicht; das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die richtige Brennweite mit -pf an: %2</source>
        <translation>Warning: the overlaps of these images along their open row do not tell at all the focal length at which they were aligned in place of the one named, %1; the panorama may come out far too narrow or too wide, and by how much they do not show; give the right focal length with -pf: %2</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, nur auf etwa ±%2 %, und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die richtige Brennweite mit -pf an: %4</source>
        <translation>Warning: the overlaps of these images along their open row tell the focal length at which they were aligned in place of the one named, %1, only to about ±%2 %, and the panorama may come out some %3° too narrow or too wide; give the right focal length with -pf: %4</translation>
    </message>
    <message>
        <source>Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr Halter auch geneigt war, und wurden als gerade gehalten angenommen, da ihr Himmel sie geneigt nur wenig besser teilt und keine aufrechten Linien in ihnen eine Neigung zeigen; war der Halter geneigt, steht der Horizont schief</source>
        <translation>the images of fisheyes that see all round level alike however far their rig leant, and they were taken as held level, as their sky parts them only a little better tilted and no upright lines in them show a tilt; if the rig leant, the horizon is tilted</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und da ihre aufrechten Linien nicht zeigen, wie weit sie sich neigt, so geneigt, dass der Horizont dort liegt, wo ein blauer, glatter Himmel an den Boden stößt; ist das kein Himmel oder stößt er an Hügel, steht der Horizont schief</source>
        <translation>the images were taken for one column tilted up and down and, as their upright lines do not show how far it leans, tilted so that the horizon lies where a plain blue sky meets the ground; if that is no sky or it meets hills, the horizon is tilted</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder zeigen die Ansicht einer Belichtungsreihe, wurden aber nicht zu ihr gezählt und liegen als eigene Belichtungen darüber; zu einer anderen Zeit aufgenommen, können sie im Panorama als Geister erscheinen: %1</source>
        <translation>Warning: these images show the view of an exposure bracket but were not counted in it and lie over it as exposures of their own; shot at another time, they may show as ghosts in the panorama: %1</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, an dem Fels, Bäume oder Gebäude dunkel vor hellerem Grund stehen, wie vor dem Himmel, obwohl das andere Ende heller ist, wie frischer Schnee; ist dieses Ende nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the end up at which rock, trees or buildings stand dark against a lighter ground, as against the sky, though the other end is the brighter, as fresh snow is; if that end is not the sky, the panorama is upside down</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus, wo er zwischen ihnen eine Überlappung findet, sonst hilft nur, sie gerade aufgelegt neu zu scannen</source>
        <translation>
            <numerusform>Warning: one image lies turned by more than half a degree against the others (%1), but a document only shifts it and shows parts twice or not at all; the panorama mode (-mm) aligns it where it finds an overlap with the others, else only scanning it again laid straight helps</numerusform>
            <numerusform>Warning: some images lie turned by more than half a degree against the others (%1), but a document only shifts them and shows parts twice or not at all; the panorama mode (-mm) aligns them where it finds an overlap between them, else only scanning them again laid straight helps</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, über dem ihre aufrechten Linien stehen, wie Mauern, Stämme und Türme über die Kamera aufragen, obwohl das andere Ende eher wie grauer Himmel aussieht; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>the images lay as a row shot upright but were taken for a column tilted up and down with the camera on its side, and laid with the end up above which their upright lines stand, as walls, trunks and towers rise above the camera, though the other end looks more like a grey sky; if those lines do not stand above the camera, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus und wurden mit der Seite nach oben gelegt, die sie deutlich heller und kaum unruhiger zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>the images, looking at the zenith and the nadir, level alike either way up and were laid with the side up that they show clearly brighter and hardly busier, as the sky is over the ground; if that side is not the sky, the panorama is upside down</translation>
    </message>
    <message>
        <source>Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus und wurden mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie klarer Himmel über sonnigem Sand ist, obwohl die andere Seite heller ist; ist diese Seite blaues Wasser, steht das Panorama auf dem Kopf</source>
        <translation>the images, looking at the zenith and the nadir, level alike either way up and were laid with the side up that they show far bluer and plainer, as a clear sky is over sunlit sand, though the other side is the brighter; if that side is blue water, the panorama is upside down</translation>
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
    <name>RawSettingsDialog</name>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>Settings for Importing RAW Images</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Color depth:</translation>
    </message>
    <message>
        <source>8 Bit/Kanal (integer)</source>
        <translation>8 bits/channel (integer)</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (integer)</source>
        <translation>16 bits/channel (integer)</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (float)</source>
        <translation>16 bits/channel (float)</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Color space:</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>kompatibel zu AdobeRGB (1998)</source>
        <translation>compatible with AdobeRGB (1998)</translation>
    </message>
    <message>
        <source>ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>DCI-P3 D65</source>
        <translation>DCI-P3 D65</translation>
    </message>
    <message>
        <source>Rec. 2020</source>
        <translation>Rec. 2020</translation>
    </message>
    <message>
        <source>Wide-gamut RGB</source>
        <translation>Wide-gamut RGB</translation>
    </message>
    <message>
        <source>RAW-Vorverarbeitung</source>
        <translation>RAW preprocessing</translation>
    </message>
    <message>
        <source>Anwenden auf:</source>
        <translation>Apply to:</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Alle RAW-Bilder</source>
        <translation>All RAW images</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Camera white balance, if possible</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Automatic white balance</translation>
    </message>
    <message>
        <source>Belichtung:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>Lichter rekonstruieren</source>
        <translation>Reconstruct highlights</translation>
    </message>
    <message>
        <source>Erhält bei der Raw-Entwicklung so weit wie möglich die hellsten Töne im Bild.</source>
        <translation>Preserves the brightest tones as far as possible during raw development.</translation>
    </message>
    <message>
        <source>(nur für native DNGs)</source>
        <translation>(native DNGs only)</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Update Preview</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>RAW Parameters</translation>
    </message>
    <message>
        <source>DNG-Parameter</source>
        <translation>DNG Parameters</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Do you want to change the parameters for the RAW import?</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den DNG-Import verändern?</source>
        <translation>Do you want to change the parameters for the DNG import?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Nicht unterstütztes Format in Datei %ls !</source>
        <translation>Unsupported format in file %ls!</translation>
    </message>
    <message>
        <source>Einstellungen für das Importieren von DNG-Bildern</source>
        <translation>Settings for Importing DNG Images</translation>
    </message>
    <message>
        <source>DNG-Vorverarbeitung</source>
        <translation>DNG preprocessing</translation>
    </message>
    <message>
        <source>wie Original</source>
        <translation>as original</translation>
    </message>
    <message>
        <source>Nur native DNG-Bilder</source>
        <translation>Native DNG images only</translation>
    </message>
    <message>
        <source>Alle DNG-Bilder</source>
        <translation>All DNG images</translation>
    </message>
    <message>
        <source> Ansicht: %.2f%%</source>
        <translation> View: %.2f%%</translation>
    </message>
</context>
<context>
    <name>RectilinearDialog</name>
    <message>
        <source>Projektion erstellen</source>
        <translation>Create Projection</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Horizontale Ausrichtung:</source>
        <translation>Horizontal direction:</translation>
    </message>
    <message>
        <source>Vertikale Ausrichtung:</source>
        <translation>Vertical direction:</translation>
    </message>
    <message>
        <source>Horz. Sichtfeld (HFoV):</source>
        <translation>Horiz. field of view (HFoV):</translation>
    </message>
    <message>
        <source>Stürzende Linien vermeiden</source>
        <translation>Avoid converging verticals</translation>
    </message>
    <message>
        <source>Nur innerhalb gültigem Bereich</source>
        <translation>Only within the valid area</translation>
    </message>
    <message>
        <source>Distanz (Kompression):</source>
        <translation>Distance (compression):</translation>
    </message>
    <message>
        <source>Kompression oben:</source>
        <translation>Top compression:</translation>
    </message>
    <message>
        <source>Kompression unten:</source>
        <translation>Bottom compression:</translation>
    </message>
    <message>
        <source>Sichtfeld (FoV):</source>
        <translation>Field of view (FoV):</translation>
    </message>
    <message>
        <source>Fischaugen-Effekt:</source>
        <translation>Fisheye effect:</translation>
    </message>
    <message>
        <source>Stärke des Fischaugen-Effekts. Bei 0 entspricht die Darstellung der rectilinearen Projektion. Der Bildwinkel reduziert sich dabei auf maximal 170°.</source>
        <translation>Strength of the fisheye effect. At 0 the picture equals the rectilinear projection, and the angle of view is reduced to at most 170°.</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Horizontale Mitte:</source>
        <translation>Horizontal center:</translation>
    </message>
    <message>
        <source>Vertikale Mitte:</source>
        <translation>Vertical center:</translation>
    </message>
    <message>
        <source>Nur gültigen Bereich</source>
        <translation>Valid area only</translation>
    </message>
    <message>
        <source>Ausschnitt für Panorama auf gültigen Bereich beschränken</source>
        <translation>Limit the section to the panorama&apos;s valid area</translation>
    </message>
    <message>
        <source>Maximales Sichtfeld</source>
        <translation>Maximum field of view</translation>
    </message>
    <message>
        <source>Komplettes 360x180°-Panorama berechnen</source>
        <translation>Render the complete 360x180° panorama</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Yaw:</source>
        <translation>Yaw:</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Ausgabegröße:</source>
        <translation>Output size:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aktivieren um Ausgabegröße bei Änderungen der Projektion oder des Ausschnitts beizubehalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Switch on to keep the output size when the projection or the section changes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Max. Breite/Höhe:</source>
        <translation>Max. width/height:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die tatsächliche Breite oder Höhe kann geringer ausfallen, wenn das maximale Sichtfeld für die Projektion erreicht ist. Zum Beispiel, wenn das Sichtfeld bereits 180° oder 360° erreicht hat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The actual width or height can be smaller once the projection&apos;s maximum field of view is reached, for example at 180° or 360°.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivieren um Seitenverhältnis bei Änderungen von Breite oder Höhe beizubehalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Switch on to keep the aspect ratio when the width or the height changes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aktivieren um Pixelgröße bei Änderungen der Projektion oder des Ausschnitts beizubehalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Switch on to keep the size in pixels when the projection or the section changes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bicubic interpolation gives sharper details</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Aspect ratio:</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>Hinweis: Wählen Sie per Maus den gewünschten Bildausschnitt. Mit dem Mausrad kann im Bild gezoomt werden.</source>
        <translation>Note: choose the section with the mouse. The mouse wheel zooms.</translation>
    </message>
    <message>
        <source>Beispiele:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <source>Zuletzt verwendet:</source>
        <translation>Recently used:</translation>
    </message>
    <message>
        <source>Bild erstellen</source>
        <translation>Create Image</translation>
    </message>
    <message>
        <source>Diese Ansicht in der eingestellten Ausgabegröße berechnen</source>
        <translation>Render this view at the chosen output size</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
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
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>&lt;p&gt;Einstellungen auf Vorgaben zurücksetzen. Klicken Sie mit der rechten Maustaste auf die individuellen Bezeichnungen, um einzelne Werte zurückzusetzen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Reset the settings to their defaults. Right-click a caption to reset a single value.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zurück zur Übersicht&lt;/p&gt;</source>
        <translation>&lt;p&gt;Back to the overview&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vorherige Projektion&lt;/p&gt;</source>
        <translation>&lt;p&gt;Previous projection&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nächste Projektion&lt;/p&gt;</source>
        <translation>&lt;p&gt;Next projection&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Projektion erstellen...</source>
        <translation>Creating projection...</translation>
    </message>
    <message>
        <source>%.2f Megapixel</source>
        <translation>%.2f megapixels</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Ergebnis: &amp;nbsp;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%d x %d Pixel&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot;font-size:%dpt;&quot;&gt;(Originalbild: %d x %d Pixel)&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Result: &amp;nbsp;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%d x %d pixels&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot;font-size:%dpt;&quot;&gt;(Original image: %d x %d pixels)&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rectilinear</translation>
    </message>
    <message>
        <source>max. Sichtfeld</source>
        <translation>max. field of view</translation>
    </message>
    <message>
        <source>mittenbetont</source>
        <translation>center-weighted</translation>
    </message>
    <message>
        <source>Vert. Sichtfeld (VFoV): %.2f°</source>
        <translation>Vert. field of view (VFoV): %.2f°</translation>
    </message>
    <message>
        <source>horizontalen Fluchtpunkt verschieben</source>
        <translation>move the horizontal vanishing point</translation>
    </message>
    <message>
        <source>vertikalen Fluchtpunkt verschieben</source>
        <translation>move the vertical vanishing point</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Notice!</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf einen Datenträger ausgegeben werden! Fortfahren?</source>
        <translation>Sizes above %d megapixels can only be written straight to disk! Continue?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Error while saving! Is the disk full or write-protected?</translation>
    </message>
    <message>
        <source>Vert. Sichtfeld (VFoV):</source>
        <translation>Vert. field of view (VFoV):</translation>
    </message>
    <message>
        <source>Wählen Sie per Maus den gewünschten Bildausschnitt. Mit dem Mausrad kann im Bild gezoomt werden.</source>
        <translation>Choose the section with the mouse. The mouse wheel zooms.</translation>
    </message>
</context>
<context>
    <name>RotateDialog</name>
    <message>
        <source>Bild drehen</source>
        <translation>Rotate Image</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Ränder automatisch beschneiden</source>
        <translation>Crop borders automatically</translation>
    </message>
    <message>
        <source>Raster einblenden</source>
        <translation>Show grid</translation>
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
    <name>SavePostProcessingDialog</name>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone Mapping</translation>
    </message>
    <message>
        <source>Belichtungsfusion (Exposure Fusion)</source>
        <translation>Exposure fusion</translation>
    </message>
    <message>
        <source>Nachbearbeitung</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Keine auswählen</source>
        <translation>Select none</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Panorama skalieren</source>
        <translation>Scale Panorama</translation>
    </message>
    <message>
        <source>Neue Größe</source>
        <translation>New size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>x  Höhe</source>
        <translation>x  Height</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Reale Abmessungen</source>
        <translation>Physical size</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>Bei Auflösung von</source>
        <translation>At a resolution of</translation>
    </message>
    <message>
        <source>Dpi</source>
        <translation>dpi</translation>
    </message>
</context>
<context>
    <name>SymbolMenus</name>
    <message>
        <source>Statische Icons</source>
        <translation>Static icons</translation>
    </message>
    <message>
        <source>Animierte Icons</source>
        <translation>Animated icons</translation>
    </message>
    <message>
        <source>Grafik aus Datei...</source>
        <translation>Graphic from file...</translation>
    </message>
    <message>
        <source>Grafik aus Datei als Hotspot einfügen</source>
        <translation>Insert a graphic from a file as a hotspot</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Dateien:</source>
        <translation>Recently used files:</translation>
    </message>
</context>
<context>
    <name>TonePage</name>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ToneSlider</name>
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
        <source>Belichtung:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>Kompression:</source>
        <translation>Compression:</translation>
    </message>
    <message>
        <source>Schwarzpunkt:</source>
        <translation>Black point:</translation>
    </message>
    <message>
        <source>Weißpunkt:</source>
        <translation>White point:</translation>
    </message>
    <message>
        <source>Divergenz:</source>
        <translation>Divergence:</translation>
    </message>
    <message>
        <source>Hohe Divergenz nutzt nur die besten Bereiche jeder Belichtung, geringe Divergenz mittelt die Bilder.</source>
        <translation>High divergence uses only the best areas of each exposure; low divergence averages the images.</translation>
    </message>
    <message>
        <source>Gewichtung:</source>
        <translation>Weighting:</translation>
    </message>
    <message>
        <source>Dunkle oder helle Bereiche der Bilder bei der Fusionierung stärker gewichten</source>
        <translation>Give dark or bright areas of the images more weight in the fusion</translation>
    </message>
    <message>
        <source>Trennung Lichter:</source>
        <translation>Highlight separation:</translation>
    </message>
    <message>
        <source>Helle Bereiche trennen oder angleichen. Kleinere Werte mitteln die hellen Bereiche aus allen Bildern.</source>
        <translation>Separate or even out bright areas. Smaller values average the bright areas of all images.</translation>
    </message>
    <message>
        <source>Trennung Schatten:</source>
        <translation>Shadow separation:</translation>
    </message>
    <message>
        <source>Dunkle Bereiche trennen oder angleichen. Kleinere Werte mitteln die dunklen Bereiche aus allen Bildern.</source>
        <translation>Separate or even out dark areas. Smaller values average the dark areas of all images.</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Lichter:</source>
        <translation>Highlights:</translation>
    </message>
    <message>
        <source>Mitteltöne:</source>
        <translation>Midtones:</translation>
    </message>
    <message>
        <source>Schatten:</source>
        <translation>Shadows:</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Vibrance:</translation>
    </message>
    <message>
        <source>Sättigung:</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>Farbtemperatur:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Tönung:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Klarheit:</source>
        <translation>Clarity:</translation>
    </message>
</context>
<context>
    <name>ToolboxAlign</name>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d and %d:</translation>
    </message>
</context>
<context>
    <name>ToolboxAlignMr</name>
    <message>
        <source>Bild %d:</source>
        <translation>Image %d:</translation>
    </message>
</context>
<context>
    <name>ToolboxBlend</name>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d and %d:</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</source>
        <translation>Change the blending method for all overlaps?</translation>
    </message>
</context>
<context>
    <name>ToolboxDetails</name>
    <message>
        <source>Offset X: -  Y: - Pixel</source>
        <translation>Offset X: -  Y: - pixels</translation>
    </message>
    <message>
        <source>Bild %d und %d</source>
        <translation>Images %d and %d</translation>
    </message>
    <message>
        <source>Offset X: %d  Y: %d Pixel</source>
        <translation>Offset X: %d  Y: %d pixels</translation>
    </message>
    <message>
        <source>Bild %d und %d, Kachel %d</source>
        <translation>Images %d and %d, tile %d</translation>
    </message>
</context>
<context>
    <name>ToolboxDialog</name>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Vorheriges Bild/Vorherige Überlappung</source>
        <translation>Previous image/previous overlap</translation>
    </message>
    <message>
        <source>Nächstes Bild/Nächste Überlappung</source>
        <translation>Next image/next overlap</translation>
    </message>
    <message>
        <source>Einstellung laden</source>
        <translation>Load Preset</translation>
    </message>
    <message>
        <source>Diese Einstellung speichern</source>
        <translation>Save these settings as a preset</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ToolboxExposure</name>
    <message>
        <source>Bild %d: %s EV</source>
        <translation>Image %d: %s EV</translation>
    </message>
    <message>
        <source>Bild %d: R/B %s %s</source>
        <translation>Image %d: R/B %s %s</translation>
    </message>
</context>
<context>
    <name>ToolboxFocal</name>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Soll diese Auswahl künftig immer voreingestellt sein?</source>
        <translation>Make this choice the default from now on?</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Kugelform projiziert</source>
        <translation>The panorama is projected onto a sphere</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert</source>
        <translation>The panorama is projected onto a cylinder</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focal length (35 mm equivalent)</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal Length</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFOV: - )</translation>
    </message>
    <message>
        <source>( HFoV: %.2f° )</source>
        <translation>( HFoV: %.2f° )</translation>
    </message>
    <message>
        <source>Keine EXIF-Information</source>
        <translation>No EXIF information</translation>
    </message>
    <message>
        <source>Kamera: %s %s</source>
        <translation>Camera: %s %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</source>
        <translation>Focal length: %.2fmm ( = %.2fmm in 35 mm format)</translation>
    </message>
    <message>
        <source>Unbekannte Kamera: %s; %s</source>
        <translation>Unknown camera: %s; %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</source>
        <translation>Focal length: %.2fmm ( = %.2fmm in 35 mm format)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = ?? im 35mm-Format)</source>
        <translation>Focal length: %.2fmm ( = ?? in 35 mm format)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</source>
        <translation>Fisheye images need the mode with control points, which is now switched on!</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Save Preset</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>ToolboxGraphics</name>
    <message>
        <source>zuletzt verwendet:</source>
        <translation>recently used:</translation>
    </message>
    <message>
        <source>Grafik %d:</source>
        <translation>Graphic %d:</translation>
    </message>
</context>
<context>
    <name>ToolboxGridAlign</name>
    <message>
        <source>1 Bild in</source>
        <translation>1 image in</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Belichtungsreihen in</source>
        <translation>%d of %d exposure brackets in</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Bildern in</source>
        <translation>%d of %d images in</translation>
    </message>
</context>
<context>
    <name>ToolboxHDR</name>
    <message>
        <source>HDR/Tonemapping aktiv</source>
        <translation>HDR/tone mapping active</translation>
    </message>
    <message>
        <source>Exposure Fusion aktiv</source>
        <translation>Exposure fusion active</translation>
    </message>
    <message>
        <source>Exposure Fusion auf Einzelbildern aktiv</source>
        <translation>Exposure fusion on single images active</translation>
    </message>
    <message>
        <source>HDR deaktiviert</source>
        <translation>HDR off</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe aus %d Bildern</source>
        <translation>One exposure bracket of %d images</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen aus bis zu %d Bildern</source>
        <translation>%d exposure brackets of up to %d images</translation>
    </message>
    <message>
        <source>Keine Belichtungsreihen gefunden</source>
        <translation>No exposure brackets found</translation>
    </message>
    <message>
        <source>Vereint die am besten belichteten Bereiche einer Belichtungsreihe, so dass ein Bild mit erweitertem Dynamikbereich und ausgewogener Farbwiedergabe entsteht.</source>
        <translation>Combines the best exposed areas of an exposure bracket into an image with extended dynamic range and balanced colors.</translation>
    </message>
    <message>
        <source>Erstellt mehrere Belichtungen aus jedem Bild und vereint die am besten belichteten Bereiche daraus, so dass ein Bild mit erweitertem Dynamikbereich und ausgewogener Farbwiedergabe entsteht.</source>
        <translation>Derives several exposures from each image and combines their best exposed areas into an image with extended dynamic range and balanced colors.</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Status:&amp;nbsp;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Status:&amp;nbsp;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Importiertes HDR-Panorama</source>
        <translation>Imported HDR panorama</translation>
    </message>
    <message>
        <source>Tonemapping verfügbar</source>
        <translation>Tone mapping available</translation>
    </message>
</context>
<context>
    <name>ToolboxHorizon</name>
    <message>
        <source>Projektion anwenden...</source>
        <translation>Applying projection...</translation>
    </message>
</context>
<context>
    <name>ToolboxHotspots</name>
    <message>
        <source>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</source>
        <translation>Click the desired place in the image to insert the lens flare.
Note: lens flares are only visible in the interactive panorama if the browser supports WebGL and does not block it.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</source>
        <translation>The project contains polygon hotspots, which the current HTML5 output does not support. Please use bitmap hotspots (PNG, JPG or GIF files).</translation>
    </message>
    <message>
        <source>Zum Einfügen des Hotspots an die gewünschte Stelle im Bild klicken.</source>
        <translation>Click the desired place in the image to insert the hotspot.</translation>
    </message>
</context>
<context>
    <name>ToolboxPostProcessing</name>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
</context>
<context>
    <name>ToolboxRender</name>
    <message>
        <source>Fehler beim Senden des Projekts an Batch-Renderer.
Schreiben von %1 nicht möglich!</source>
        <translation>The project could not be sent to the batch renderer.
Cannot write %1!</translation>
    </message>
    <message>
        <source>Projekt für Batch-Renderer speichern...</source>
        <translation>Save Project for the Batch Renderer...</translation>
    </message>
    <message>
        <source>Ausgabe - in Batch-Renderer</source>
        <translation>Output - to the Batch Renderer</translation>
    </message>
    <message>
        <source>Ausgabe - auf Datenträger</source>
        <translation>Output - to Disk</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Render</translation>
    </message>
    <message>
        <source>Panorama für spätere Berechnung zur Warteschlange des Batch-Renderers hinzufügen</source>
        <translation>Add the panorama to the batch renderer&apos;s queue, to render it later</translation>
    </message>
    <message>
        <source>Panorama jetzt in voller Qualität berechnen</source>
        <translation>Render the panorama now in full quality</translation>
    </message>
    <message>
        <source>Ausgabegröße:</source>
        <translation>Output size:</translation>
    </message>
    <message>
        <source>%.2f Megapixel</source>
        <translation>%.2f megapixels</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</source>
        <translation>Sizes above %d megapixels can only be written straight to disk!</translation>
    </message>
    <message>
        <source>Sichtfeld: %.1f° x %.1f°</source>
        <translation>Field of view: %.1f° x %.1f°</translation>
    </message>
    <message>
        <source>Die Ausrichtung wurde seit der letzten Berechnung geändert. Der Ausschnitt wurde daher neu an die Bilder angepasst.</source>
        <translation>The alignment has changed since the last render, so the section has been fitted to the images anew.</translation>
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
        <translation>No presets for the focal length and the horizon have been set. Set them now?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>No presets for the focal length have been set. Set them now?</translation>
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
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>A panorama needs at least two images. Continue anyway?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechnung verworfen!</source>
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
    <message>
        <source>Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen (%1). Eine einzelne Reihe richtet sie alle mit einem Objektiv aus und zeigt dabei Teile doppelt. Der Panoramamodus gibt jeder Brennweite ein eigenes Objektiv.</source>
        <translation>The images were taken at different focal lengths (%1). A single row aligns all of them through one lens, and shows parts of them twice. The panorama mode gives each focal length a lens of its own.</translation>
    </message>
    <message>
        <source>In den Panoramamodus wechseln</source>
        <translation>Switch to panorama mode</translation>
    </message>
    <message>
        <source>Als einzelne Reihe zusammenfügen</source>
        <translation>Stitch as a single row</translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder liegen gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>One image lies turned against the others (%1), but the document mode only shifts it and would show parts twice or not at all. Switch to panorama mode and align the images there?</numerusform>
            <numerusform>Some images lie turned against the others (%1), but the document mode only shifts them and would show parts twice or not at all. Switch to panorama mode and align the images there?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder zeigen die Vorlage in anderer Größe als die anderen (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Zeilen an den Nähten versetzt oder doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>One image shows the original at another size than the others (%1), but the document mode only shifts it and would show lines offset or twice along the seams. Switch to panorama mode and align the images there?</numerusform>
            <numerusform>Some images show the original at another size than the others (%1), but the document mode only shifts them and would show lines offset or twice along the seams. Switch to panorama mode and align the images there?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, jeweils zur Brennweite des ersten Bildes</source>
        <translation>%1, each relative to the focal length of the first image</translation>
    </message>
    <message>
        <source>die Datei nennt %1 mm</source>
        <translation>the file gives %1 mm</translation>
    </message>
    <message>
        <source>Einige Bilder liegen übereinander oder in anderer Folge nebeneinander (%1), der Dokumentmodus setzt sie aber der Reihe nach in eine Reihe und zeigte Teile der Vorlage an falscher Stelle, doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>Some images lie above one another or side by side in another order (%1), but the document mode puts them in one row in the order given and would show parts of the original in the wrong place, twice or not at all. Switch to panorama mode and align the images there?</translation>
    </message>
    <message>
        <source>„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa um sie umzuordnen oder zu drehen.</source>
        <translation>“Keep as document” leaves the page as the document mode put it together. “Cancel” goes back to the images, for instance to put them in another order or to turn them.</translation>
    </message>
    <message>
        <source>Als Dokument behalten</source>
        <translation>Keep as document</translation>
    </message>
    <message numerus="yes">
        <source>Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht; welches, zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Either %1 or %2 lies a quarter turned against the page; the scans do not tell which. The document mode only shifts the images and would show parts twice or not at all. Switch to panorama mode and align the images there?</numerusform>
            <numerusform>Either %1 or %2 lie a quarter turned against the page; the scans do not tell which. The document mode only shifts the images and would show parts twice or not at all. Switch to panorama mode and align the images there?</numerusform>
        </translation>
    </message>
    <message>
        <source>Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das ihre Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes (%1). Wurden sie durch ein solches oder einen Fisheye-Vorsatz aufgenommen? „Ja“ richtet sie als zirkulares Fisheye aus.</source>
        <translation>The dark rim of the images was taken for where the light of the lens that their files name ends, not for the image circle of a circular fisheye (%1). Were they shot through one, or through a fisheye converter? “Yes” aligns them as circular fisheyes.</translation>
    </message>
    <message>
        <source>Die Dateien nennen unterschiedliche Brennweiten (%1), die Ausrichtung fand aber für alle Bilder dieselbe: %2.</source>
        <translation>The files give different focal lengths (%1), but the alignment found the same one for all images: %2.</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen; jede Brennweite erhielt bei der Ausrichtung ein eigenes Objektiv: %1.</source>
        <translation>The images were taken at different focal lengths; each focal length was given a lens of its own in the alignment: %1.</translation>
    </message>
    <message>
        <source>Weder die Dateien noch die Vorgaben nennen das Objektiv der Bilder, und ihre Kontrollpunkte krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt. Sie wurden daher als Vollformat-Fisheye ausgerichtet (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich ein anderes Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Neither the files nor the parameters name the lens of the images, and their control points bend as only a fisheye that fills the frames bends them. They were therefore aligned as a full-frame fisheye (%1). Another lens can be chosen under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images through it again.</translation>
    </message>
    <message>
        <source>Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch bei der Brennweite, die ihre Überlappungen zeigen, %1 mm, umfasst er weniger als der jedes Fisheyes. Sie wurden daher durch ein gewöhnliches Objektiv ausgerichtet (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das zirkulare Fisheye wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The images show a dark rim like the image circle of a circular fisheye, but at the focal length that their overlaps show, %1 mm, it spans less than that of any fisheye. They were therefore aligned through an ordinary lens (%2). The circular fisheye can be chosen under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images through it again.</translation>
    </message>
    <message>
        <source>Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, platzieren diese Bilder neben den anderen. Sie können daher um die Verschiebung des Gegenstands verdreht liegen: %1.</source>
        <translation>Only control points at odds with all the others, as on an object near the camera or one that moved between the shots, place these images beside the others. They may therefore lie turned by as far as that object shifted: %1.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat. Nur die anderen platzieren sie daher, und ihre Naht kann eine Stufe zeigen: %1.</source>
        <translation>The control points of these overlapping images are at odds with all the others, as on an object near the camera or one that moved between the shots. Only the others therefore place them, and their seam may show a step: %1.</translation>
    </message>
    <message>
        <source>Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen Passpunkte die Ausrichtung ausließ. Nur die ferne Szene daneben platziert sie daher, und der Gegenstand kann an ihrer Naht eine Stufe zeigen: %1.</source>
        <translation>These overlapping images show an object near the camera whose control points the alignment left out. Only the far scene beside it therefore places them, and the object may show a step at their seam: %1.</translation>
    </message>
    <message>
        <source>Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind. Ihre Naht kann daher eine Stufe zeigen: %1.</source>
        <translation>These overlapping images share points on things at two distances, and the others could not tell which of them is the far scene. Their seam may therefore show a step: %1.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten anderen auch, widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene wiederholt. Das Panorama kann daher auf die Kopie gefaltet sein: %1.</source>
        <translation>The control points of these images match well, as those of most others do, but contradict the alignment, perhaps because a part of the scene repeats. The panorama may therefore lie folded onto the copy: %1.</translation>
    </message>
    <message>
        <source>Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen wurde, als wäre die Kamera hin und her geschwenkt worden. Wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: %1.</source>
        <translation>The alignment lays images on top of each other that had another shot taken between them, as though the camera had swung to and fro. Where a part of the scene repeats, as a fence or a facade does, the panorama may lie folded onto the copies: %1.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen.</source>
        <translation>The images go nearly all the way round but leave a gap of %1 that no image shows. If they were shot all the way round, the alignment could not close the ring.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1. Wurden sie ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring nicht schließen.</source>
        <translation>The images go nearly all the way round but leave gaps that no image shows: %1. If they were shot all the way round, frames are missing there or the alignment could not close the ring.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The focal length of the images could not be found: no file gives it, and the overlaps along their open row tell it only roughly. They were aligned at the length that these show most nearly, so the panorama may come out a degree or more too narrow or too wide (%1). The focal length can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images at it again.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal oder zu breit sein kann; um wie viel, zeigen sie nicht (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The focal length of the images could not be found: no file gives it, and the overlaps along their open row do not tell it at all, so the panorama may come out far too narrow or too wide; by how much, they do not show (%1). The focal length can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images at it again.</translation>
    </message>
    <message>
        <source>Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es Fotos, ließ sich ihre Brennweite nicht finden, da keine Datei sie nennt, und das Panorama kann weit zu schmal oder zu breit sein (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite dann angeben; „OK“ richtet die Bilder damit neu aus.</source>
        <translation>The overlaps of the images along their open row show no perspective of a camera turned between them, as scans of a flat original show none. If they are photographs, their focal length could not be found, as no file gives it, and the panorama may come out far too narrow or too wide (%1). The focal length can then be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” aligns the images at it again.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und jedes wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1.</source>
        <translation>The control points of these images contradict the focal length in their files, and each was aligned through the lens that the points show: %1.</translation>
    </message>
    <message>
        <source>Keine Datei nennt die Brennweite der Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum. Sie wurden mit der Brennweite ausgerichtet, die diese nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>No file gives the focal length of the images, and their thin overlaps, which close no loop, hardly tell it. They were aligned at the length that these suggest, and where that is wrong the panorama comes out too narrow or too wide (%1). The focal length can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images at it again.</translation>
    </message>
    <message>
        <source>Wo oben ist, ist geraten: %1 (%2). Unter „Panorama › Bearbeiten › Horizont begradigen...“ lässt sich das Panorama aufrichten.</source>
        <translation>Which way is up is a guess: %1 (%2). The panorama can be set upright under “Panorama › Edit › Straighten Horizon...”.</translation>
    </message>
    <message>
        <source>Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte. Nur die anderen platzieren sie daher, und ihre Naht kann eine Stufe zeigen: %1.</source>
        <translation>These images overlap but share no control points. Only the others place them, so their seam may show a step: %1.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie hielt die Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche Lücke. Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige angeben; „OK“ richtet die Bilder dann damit neu aus. Ein Bild mehr an dieser Stelle schließt den Ring auch.</source>
        <translation>The images go nearly all the way round but leave a gap of %1 that no image shows. If they were shot all the way round, the alignment could not close the ring: it kept the focal length that the files give, %2, and one %3 % too long leaves such a gap. The right one can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” aligns the images at it again. One more frame there closes the ring as well.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien zwar %1 nennen, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und das Panorama kann weit zu schmal oder zu breit sein (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich dann die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder damit neu aus.</source>
        <translation>The overlaps of the images along their open row show no perspective of a camera turned between them, as scans of a flat original show none. If they are photographs, their focal length could not be found, as the files give %1 but not the size of the sensor, without which no field of view follows from it, and the panorama may come out far too narrow or too wide (%2). The camera, or the focal length as a 35 mm equivalent, can then be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” aligns the images again with it.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal oder zu breit sein kann; um wie viel, zeigen sie nicht (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The focal length of the images could not be found: the files give %1 but not the size of the sensor, without which no field of view follows from it, and the overlaps along their open row do not tell it at all, so the panorama may come out far too narrow or too wide; by how much, they do not show (%2). The camera, or the focal length as a 35 mm equivalent, can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images again with it.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The focal length of the images could not be found: the files give %1 but not the size of the sensor, without which no field of view follows from it, and the overlaps along their open row tell it only roughly. They were aligned at the length that these show most nearly, so the panorama may come out a degree or more too narrow or too wide (%2). The camera, or the focal length as a 35 mm equivalent, can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images again with it.</translation>
    </message>
    <message>
        <source>Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Ihre Passpunkte zeigen %2 mm, womit sie ausgerichtet wurden (%3).</source>
        <translation>The images do not fit the focal length given, %1 mm: their control points show %2 mm, at which they were aligned (%3).</translation>
    </message>
    <message>
        <source>Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Die Ausrichtung kam nur bis %2 mm, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein (%3). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben oder die Vorgabe aufheben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The images do not fit the focal length given, %1 mm: the alignment got only as far as %2 mm, the end of the range searched around it, and the panorama may be bent or doubled (%3). The right focal length can be given, or the preset lifted, under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images again with it.</translation>
    </message>
    <message>
        <source>Die angegebene Brennweite, %1 mm, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 mm ausgerichtet (%3).</source>
        <translation>The focal length given, %1 mm, does not fit the overlaps of the images; they were aligned at %2 mm (%3).</translation>
    </message>
    <message>
        <source>Die Brennweite, die die Dateien nennen, %1 mm, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 mm ausgerichtet (%3).</source>
        <translation>The focal length that the files give, %1 mm, does not fit the overlaps of the images; they were aligned at %2 mm (%3).</translation>
    </message>
    <message>
        <source>Weder die Dateien noch die Vorgaben nennen eine Brennweite, und die Bilder wurden nach dem Bildkreis, den sie zeigen, für die eines zirkularen Fisheyes gehalten. Auch ein gewöhnliches Objektiv, dessen Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv lassen sich diese ausgelassenen Bilder vielleicht platzieren (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das gewöhnliche Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Neither the files nor the presets name a focal length, and the images were taken for those of a circular fisheye by the image circle that they show. An ordinary lens whose light falls to black at the corners shows one too, and through an ordinary lens these images left out may be placed (%1). The ordinary lens can be chosen under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images again with it.</translation>
    </message>
    <message>
        <source>Keine Datei nennt die Brennweite der Bilder, und durch ein gewöhnliches Objektiv lassen sie sich nicht zur Deckung bringen (%1). Wurden sie durch ein Fisheye aufgenommen, lässt sich unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ dieser Objektivtyp wählen, sonst die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>No file names the focal length of the images, and through an ordinary lens they cannot be brought into line (%1). If they were shot through a fisheye, that lens type can be chosen under “Panorama › Edit › Change Parameters/Focal Length...”, else the focal length given; “OK” then aligns the images again with it.</translation>
    </message>
    <message>
        <source>Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines Zauns oder einer Fassade, und nichts zeigte, welche eine Stelle verbinden. Das Panorama kann daher auf die Kopien gefaltet sein, und die Brennweite, mit der es ausgerichtet wurde, folgt dann den Kopien: %1.</source>
        <translation>By the order of capture, the control points of these images may join two like parts of the scene at different places, as along a fence or a facade, and nothing showed which join one place. The panorama may therefore lie folded onto the copies, and the focal length it was aligned at then follows the copies: %1.</translation>
    </message>
    <message>
        <source>Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen, wie entlang eines Zauns oder einer Fassade, nicht eine Stelle. Sie wurden daher ausgelassen, und nur die anderen platzieren diese Bilder: %1.</source>
        <translation>By the order in which they were shot, the control points of these images match two like parts of the scene in different places, as along a fence or a facade, not one place. They were therefore left out, and only the others place these images: %1.</translation>
    </message>
    <message>
        <source>Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder nebeneinander, wie eine 360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten in einer Datei speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie jede Datei in ihre zwei quadratischen Hälften, eine je Objektiv, und fügen Sie diese als eigene Bilder hinzu, die als kreisrunde Fischaugen ausgerichtet werden, oder setzen Sie das Panorama mit der Software der Kamera zusammen: %1</source>
        <translation>Each of these files holds two circular fisheye images side by side, as a 360-degree camera with two back-to-back lenses stores both of its views in one file; aligned as one photograph, such a file gives no panorama. Cut each file into its two square halves, one for each lens, and add those as images of their own, which are aligned as circular fisheyes, or join the panorama with the camera&apos;s own software: %1</translation>
    </message>
    <message>
        <source>Die Passpunkte der Bilder passen mit einer eigenen Brennweite für jede Reihe weit besser zusammen, wie bei Reihen, zwischen denen ein Zoom verstellt wurde, doch nichts sonst unterschied die Brennweiten, und mit einem eigenen Objektiv für jede Reihe ausgerichtet, passten sie nicht besser. Mit einer einzigen ausgerichtet, kann das Panorama dort verdoppelt sein, wo sich die Reihen treffen (%1).</source>
        <translation>The control points of the images fit far better together with a focal length of its own for each row, as for rows between which a zoom was turned, but nothing else told the lengths apart, and aligned through a lens of its own for each row, they fit no better. Aligned at a single one, the panorama may be doubled where the rows meet (%1).</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1 mm, und ihre Überlappungen entlang ihrer offenen Reihe verraten kaum, ob sie stimmt: Ist sie falsch, wird das Panorama zu schmal oder zu breit (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The images were aligned at the focal length given for them, %1 mm, and their overlaps along their open row hardly tell whether it is right: where it is wrong, the panorama comes out too narrow or too wide (%2). The right focal length can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images at it again.</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit einer anderen Brennweite als der für sie genannten ausgerichtet, %1 mm, doch ihre Überlappungen entlang ihrer offenen Reihe verraten auch diese nur ungenau, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>The images were aligned at another focal length than the one named for them, %1 mm, but their overlaps along their open row tell this one, too, only loosely, so that the panorama may come out a degree or more too narrow or too wide (%2). The right focal length can be given under “Panorama › Edit › Change Parameters/Focal Length...”; “OK” then aligns the images at it again.</translation>
    </message>
    <message>
        <source>„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa um die gedrehten gerade aufgelegt neu zu scannen und zu ersetzen.</source>
        <translation>“Keep as document” leaves the page as the document mode put it together. “Cancel” goes back to the images, for instance to scan the turned ones again laid straight and replace them.</translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten? Findet er zwischen ihnen keine Überlappung, wie oft auf Linien oder leeren Kästchen, hilft nur, sie gerade aufgelegt neu zu scannen.</source>
        <translation>
            <numerusform>One image lies turned by more than half a degree against the others (%1), but the document mode only shifts it and would show parts twice or not at all. Switch to panorama mode and align the images there? Where it finds no overlap with the others, as it often does not on lines or empty boxes, only scanning it again laid straight helps.</numerusform>
            <numerusform>Some images lie turned by more than half a degree against the others (%1), but the document mode only shifts them and would show parts twice or not at all. Switch to panorama mode and align the images there? Where it finds no overlap between them, as it often does not on lines or empty boxes, only scanning them again laid straight helps.</numerusform>
        </translation>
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
        <source>Im Ordner zeigen</source>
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
    <name>ZoomBar</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual Size</translation>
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
        <source>Ansicht: %d%%</source>
        <translation>View: %d%%</translation>
    </message>
</context>
<context>
    <name>alignMrWidget</name>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Edit Image Alignment</translation>
    </message>
    <message>
        <source>Aktuelles Bild</source>
        <translation>Current Image</translation>
    </message>
    <message>
        <source>Bild x:</source>
        <translation>Image x:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Yaw:</source>
        <translation>Yaw:</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur:</source>
        <translation>Viewpoint correction:</translation>
    </message>
    <message>
        <source>VP-Yaw:</source>
        <translation>VP yaw:</translation>
    </message>
    <message>
        <source>VP-Pitch:</source>
        <translation>VP pitch:</translation>
    </message>
    <message>
        <source>VP-X:</source>
        <translation>VP X:</translation>
    </message>
    <message>
        <source>VP-Y:</source>
        <translation>VP Y:</translation>
    </message>
    <message>
        <source>VP-Z:</source>
        <translation>VP Z:</translation>
    </message>
</context>
<context>
    <name>alignWidget</name>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Edit Image Alignment</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Current Overlap</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Images x and y:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertikal:</source>
        <translation>Vertical:</translation>
    </message>
</context>
<context>
    <name>blendWidget</name>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Edit Blending</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Current Overlap</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Images x and y:</translation>
    </message>
    <message>
        <source>Breite Überblendung (%):</source>
        <translation>Blend width (%):</translation>
    </message>
    <message>
        <source>Position Überblendung:</source>
        <translation>Blend position:</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Blending:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends very fast and in high quality; the adaptive method analyzes the picture and avoids faults around moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends fast and in high quality; the adaptive method analyzes the picture and avoids faults around moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Static multi-band (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptive multi-band (anti-ghost)</translation>
    </message>
</context>
<context>
    <name>detailsWidget</name>
    <message>
        <source>Details bearbeiten</source>
        <translation>Edit Details</translation>
    </message>
    <message>
        <source>Kachel verschieben:</source>
        <translation>Move tile:</translation>
    </message>
    <message>
        <source>Kachelpaar vertikal zueinander verschieben</source>
        <translation>Shift the pair of tiles vertically</translation>
    </message>
    <message>
        <source>Kachelpaar horizontal zueinander verschieben</source>
        <translation>Shift the pair of tiles horizontally</translation>
    </message>
    <message>
        <source>Position des aktuellen Kachelpaares zurücksetzen</source>
        <translation>Reset the position of the current pair of tiles</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Vorherige Kachel</source>
        <translation>Previous tile</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Nächste Kachel</source>
        <translation>Next tile</translation>
    </message>
    <message>
        <source>Alle Kacheln auf 0/0</source>
        <translation>All Tiles to 0/0</translation>
    </message>
    <message>
        <source>Alle Kacheln auf Nullstellung setzen</source>
        <translation>Set all tiles to zero</translation>
    </message>
    <message>
        <source>Kacheln zurücksetzen</source>
        <translation>Reset Tiles</translation>
    </message>
    <message>
        <source>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</source>
        <translation>Return all tiles of the current overlap to their starting positions</translation>
    </message>
    <message>
        <source>Differenz-Ansicht zeigen</source>
        <translation>Show differences</translation>
    </message>
</context>
<context>
    <name>exposureWidget</name>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Belichtungskorrektur Panorama</source>
        <translation>Exposure Correction of the Panorama</translation>
    </message>
    <message>
        <source>Automatische Korrektur</source>
        <translation>Automatic correction</translation>
    </message>
    <message>
        <source>Korrekturstärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <source>Gesamthelligkeit</source>
        <translation>Overall brightness</translation>
    </message>
    <message>
        <source>Belichtungsabgleich der Einzelbilder</source>
        <translation>Exposure Matching of the Images</translation>
    </message>
    <message>
        <source>Automatisches Abgleichen</source>
        <translation>Match automatically</translation>
    </message>
    <message>
        <source>Helligkeit des Einzelbildes</source>
        <translation>Brightness of the image</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Weißabgleich Panorama</source>
        <translation>White Balance of the Panorama</translation>
    </message>
    <message>
        <source>Rot:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>Blau:</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder</source>
        <translation>White Balance of the Images</translation>
    </message>
    <message>
        <source>Bildrahmen ausblenden</source>
        <translation>Hide image frames</translation>
    </message>
</context>
<context>
    <name>focalWidget</name>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focal length (35 mm equivalent)</translation>
    </message>
    <message>
        <source>Brennweite unbekannt (Automatik)</source>
        <translation>Focal length unknown (automatic)</translation>
    </message>
    <message>
        <source>Brennweite geschätzt</source>
        <translation>Focal length estimated</translation>
    </message>
    <message>
        <source>Genaue Brennweite bekannt</source>
        <translation>Exact focal length known</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>Suchbereich um geschätzte Brennweite</source>
        <translation>Search range around the estimated focal length</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFOV: - )</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontal field of view</translation>
    </message>
    <message>
        <source>Exif-Brennweite verwenden</source>
        <translation>Use Exif focal length</translation>
    </message>
    <message>
        <source>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</source>
        <translation>The focal length is taken from the camera&apos;s EXIF data.</translation>
    </message>
    <message>
        <source>Kameratyp und Objektiv</source>
        <translation>Camera Type and Lens</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Kameratyp bzw. das Filmformat einstellen</source>
        <translation>Set the camera type or film format</translation>
    </message>
    <message>
        <source>Digitalkamera</source>
        <translation>Digital camera</translation>
    </message>
    <message>
        <source>Analog 35mm-Film</source>
        <translation>Analog 35 mm film</translation>
    </message>
    <message>
        <source>APS Panorama</source>
        <translation>APS Panorama</translation>
    </message>
    <message>
        <source>APS HD</source>
        <translation>APS HD</translation>
    </message>
    <message>
        <source>APS Classic</source>
        <translation>APS Classic</translation>
    </message>
    <message>
        <source>Andere Filmgröße</source>
        <translation>Other film size</translation>
    </message>
    <message>
        <source>Neue Kamera...</source>
        <translation>New Camera...</translation>
    </message>
    <message>
        <source>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</source>
        <translation>Add this camera to the database, so that its EXIF focal length can be used.</translation>
    </message>
    <message>
        <source>Filmgröße:</source>
        <translation>Film size:</translation>
    </message>
    <message>
        <source>Breite des Films</source>
        <translation>Width of the film</translation>
    </message>
    <message>
        <source>Höhe des Films</source>
        <translation>Height of the film</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Lens:</translation>
    </message>
    <message>
        <source>Regulär  (keine Verzeichnung)</source>
        <translation>Regular  (no distortion)</translation>
    </message>
    <message>
        <source>Regulär  (geringe Verzeichnung)</source>
        <translation>Regular  (slight distortion)</translation>
    </message>
    <message>
        <source>Regulär  (starke Verzeichnung)</source>
        <translation>Regular  (strong distortion)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge  (fullframe)</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge  (circular)</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source>Vignettierungskorrektur</source>
        <translation>Vignetting correction</translation>
    </message>
    <message>
        <source>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</source>
        <translation>Corrects the darkening towards the edges that some lenses clearly show</translation>
    </message>
    <message>
        <source>Objektivvorsatz:</source>
        <translation>Lens converter:</translation>
    </message>
    <message>
        <source>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</source>
        <translation>Enter the factor of an add-on lens. Tick this if the EXIF focal length does not include it.</translation>
    </message>
    <message>
        <source>Brennweitenfaktor der Zusatzlinse</source>
        <translation>Focal length factor of the add-on lens</translation>
    </message>
    <message>
        <source>Weitwinkel- oder Tele-Konverter</source>
        <translation>Wide-angle or tele converter</translation>
    </message>
    <message>
        <source>Kreisförmig zuschneiden...</source>
        <translation>Circular Crop...</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder beschneiden</source>
        <translation>Crop circular fisheye images</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Diagram of the projection for stitching and viewing</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>The panorama is projected onto a cylinder.</translation>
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
        <source>Lage des Horizonts</source>
        <translation>Position of the Horizon</translation>
    </message>
    <message>
        <source>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</source>
        <translation>The horizon is the line where sky and earth meet on a flat plain. Estimate its position if hills hide it.</translation>
    </message>
    <message>
        <source>% Bildhöhe</source>
        <translation>% of the height</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Detection quality:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Quality and effort of the automatic alignment of multi-row panoramas.</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Low (fast)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Sehr Hoch (langsam)</source>
        <translation>Very high (slow)</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimize control points automatically</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</source>
        <translation>Remove bad control points automatically and optimize the alignment</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Place unmatched images by their metadata</translation>
    </message>
    <message>
        <source>Gitter-Assistent...</source>
        <translation>Grid Assistant...</translation>
    </message>
    <message>
        <source>Anordnung der Einzelbilder vorgeben.
Hilfreich insbesondere bei Gigapixel-Panoramen, die einer Gitter-Anordnung aufgenommen wurden oder einreihigen Panoramen aus vielen Einzelbildern.</source>
        <translation>Enter how the source images are arranged.
Especially helpful for gigapixel panoramas shot as a grid, and for single-row panoramas of many images.</translation>
    </message>
    <message>
        <source>Anordnung der Einzelbilder als Gitter, Reihe oder Spalte vorgeben.</source>
        <translation>Enter the arrangement of the source images as a grid, row or column.</translation>
    </message>
</context>
<context>
    <name>gridAlignWidget</name>
    <message>
        <source>Gitter-Assistent</source>
        <translation>Grid Assistant</translation>
    </message>
    <message>
        <source>Gitter-Ausrichtung aktivieren</source>
        <translation>Enable grid alignment</translation>
    </message>
    <message>
        <source>Zeilen und</source>
        <translation>rows and</translation>
    </message>
    <message>
        <source>Spalten </source>
        <translation>columns </translation>
    </message>
    <message>
        <source>Start-Bild:</source>
        <translation>First image:</translation>
    </message>
    <message>
        <source>HDR-Belichtungsreihen</source>
        <translation>HDR exposure brackets</translation>
    </message>
    <message>
        <source> Bilder/Stapel</source>
        <translation> images/stack</translation>
    </message>
    <message>
        <source>Überlappungen strikt nach Vorgabe</source>
        <translation>Overlaps strictly as entered</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Konfiguriere, wie exakt die Vorgaben bezüglich der Bildüberlappungen sind.&lt;/p&gt;&lt;p&gt;Aktiviere die Option, wenn die horizontalen und vertikalen Bildüberlappungen ziemlich genau den Einstellungen in der Vorschau hier entsprechen (reduziert potenzielle Fehler).&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sets how exact the entered overlaps are.&lt;/p&gt;&lt;p&gt;Switch this on if the horizontal and vertical overlaps match this preview quite closely (it reduces possible faults).&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Layout</source>
        <translation>  Layout</translation>
    </message>
    <message>
        <source>Anordnung:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Alternierend</source>
        <translation>Alternating</translation>
    </message>
    <message>
        <source>  Überlappungen/Abstände</source>
        <translation>  Overlaps/Distances</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Überlappung (%)</source>
        <translation>Overlap (%)</translation>
    </message>
    <message>
        <source>Abstand (°)</source>
        <translation>Distance (°)</translation>
    </message>
    <message>
        <source>Auf 360° strecken</source>
        <translation>Stretch to 360°</translation>
    </message>
    <message>
        <source>Zentrieren:</source>
        <translation>Center:</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>Vorgaben (Brennweite)...</source>
        <translation>Parameters (Focal Length)...</translation>
    </message>
    <message>
        <source>Einstellungen für Brennweite und Kamera ändern.</source>
        <translation>Change the settings for focal length and camera.</translation>
    </message>
</context>
<context>
    <name>hdrModeDialog</name>
    <message>
        <source>HDR-Panorama</source>
        <translation>HDR panorama</translation>
    </message>
    <message>
        <source>&lt;b&gt;Belichtungsreihen für ein HDR-Panorama gefunden.&lt;br&gt;HDR-Modus auswählen.&lt;/b&gt;&lt;hr&gt;Modus und Einstellungen können anschließend unter &apos;HDR&apos; noch geändert werden.</source>
        <translation>&lt;b&gt;Exposure brackets for an HDR panorama were found.&lt;br&gt;Choose the HDR mode.&lt;/b&gt;&lt;hr&gt;Mode and settings can be changed later under &apos;HDR&apos;.</translation>
    </message>
    <message>
        <source>HDR-Modus</source>
        <translation>HDR mode</translation>
    </message>
    <message>
        <source>HDR/Tonemapping aktivieren</source>
        <translation>Use HDR/tone mapping</translation>
    </message>
    <message>
        <source>Exposure Fusion aktivieren</source>
        <translation>Use exposure fusion</translation>
    </message>
    <message>
        <source>kein HDR</source>
        <translation>No HDR</translation>
    </message>
    <message>
        <source>Immer diese Einstellung verwenden</source>
        <translation>Always use this setting</translation>
    </message>
</context>
<context>
    <name>hdrWidget</name>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone Mapping</translation>
    </message>
    <message>
        <source>Komprimiere den Dynamikbereich eines HDR-Bildes für eine optimale Darstellung</source>
        <translation>Compress the dynamic range of an HDR image for the best display</translation>
    </message>
    <message>
        <source>Exposure Fusion (Belichtungsfusion)</source>
        <translation>Exposure Fusion</translation>
    </message>
    <message>
        <source>Nachbearbeitung — Grundlagen</source>
        <translation>Post-processing — Basics</translation>
    </message>
    <message>
        <source>Verfeinere Lichter, Schatten, Kontrast, Weißabgleich, Sättigung und mehr</source>
        <translation>Refine highlights, shadows, contrast, white balance, saturation and more</translation>
    </message>
</context>
<context>
    <name>horizonWidget</name>
    <message>
        <source>Horizont begradigen</source>
        <translation>Straighten Horizon</translation>
    </message>
    <message>
        <source>90° nach Rechts Drehen</source>
        <translation>Rotate 90° Right</translation>
    </message>
    <message>
        <source>180° Drehen</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>90° nach Links Drehen</source>
        <translation>Rotate 90° Left</translation>
    </message>
    <message>
        <source>Automatischer Horizont</source>
        <translation>Automatic Horizon</translation>
    </message>
    <message>
        <source>An Metadaten ausrichten</source>
        <translation>Align to Metadata</translation>
    </message>
    <message>
        <source>Beschränke auf horizontales Verschieben</source>
        <translation>Move horizontally only</translation>
    </message>
</context>
<context>
    <name>hotspotsWidget</name>
    <message>
        <source>Hotspots und Lens Flares bearbeiten</source>
        <translation>Edit hotspots and lens flares</translation>
    </message>
    <message>
        <source>Neuer Hotspot...</source>
        <translation>New hotspot...</translation>
    </message>
    <message>
        <source>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</source>
        <translation>Insert a link to another panorama or a web page</translation>
    </message>
    <message>
        <source>Hotspot-Form ändern</source>
        <translation>Change the hotspot&apos;s shape</translation>
    </message>
    <message>
        <source>Hotspot konfigurieren...</source>
        <translation>Configure hotspot...</translation>
    </message>
    <message>
        <source>Neues Lens Flare...</source>
        <translation>New lens flare...</translation>
    </message>
    <message>
        <source>Eine künstliche Linsenreflektion einfügen (im Vexlora Viewer sichtbar)</source>
        <translation>Insert an artificial lens reflection (visible in the Vexlora Viewer)</translation>
    </message>
    <message>
        <source>Lens-Flare-Typ ändern</source>
        <translation>Change the type of lens flare</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot properties</translation>
    </message>
    <message>
        <source>Link-Hotspot</source>
        <translation>Link hotspot</translation>
    </message>
    <message>
        <source>Info-Hotspot</source>
        <translation>Info hotspot</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</source>
        <translation>Target URL: the address of the web page to open, or the JSON parameter file of another panorama</translation>
    </message>
    <message>
        <source>HTML-Target (Zielframe/neues Fenster):</source>
        <translation>HTML target (frame/new window):</translation>
    </message>
    <message>
        <source>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</source>
        <translation>To open a web page, enter the HTML target, such as &apos;_blank&apos;. If the target is another panorama, enter &apos;myself&apos;.</translation>
    </message>
    <message>
        <source>Effekt beim Öffnen eines Panoramas:</source>
        <translation>Effect when opening a panorama:</translation>
    </message>
    <message>
        <source>Keiner</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Einzoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Einzoomen und Überblenden</source>
        <translation>Zoom in and cross-fade</translation>
    </message>
    <message>
        <source>Inhalt (&lt;/&gt; HTML):</source>
        <translation>Content (&lt;/&gt; HTML):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Besides plain text, an info box can hold any HTML-formatted content, including images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.</source>
        <translation>Besides plain text, an info box can hold any HTML-formatted content, including images.</translation>
    </message>
    <message>
        <source>Tooltip:</source>
        <translation>Tooltip:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Besides plain text, hotspot tooltips can hold any HTML-formatted content, including images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.</source>
        <translation>Besides plain text, hotspot tooltips can hold any HTML-formatted content, including images.</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Schwebend</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Eingebettet</source>
        <translation>Embedded</translation>
    </message>
    <message>
        <source>Füllfarbe:</source>
        <translation>Fill color:</translation>
    </message>
    <message>
        <source>Rahmenfarbe:</source>
        <translation>Border color:</translation>
    </message>
</context>
<context>
    <name>hsConfigPopup</name>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot properties</translation>
    </message>
    <message>
        <source>Transparenz (regulär):</source>
        <translation>Transparency (normal):</translation>
    </message>
    <message>
        <source>Transparenz bei Mouseover:</source>
        <translation>Transparency on mouse-over:</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Animation bei Mouseover</source>
        <translation>Animate on mouse-over</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Animation neu starten</source>
        <translation>Restart the animation</translation>
    </message>
</context>
<context>
    <name>imageManageWidget</name>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Manage Images</translation>
    </message>
    <message>
        <source>Zeige: </source>
        <translation>Show: </translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Image Properties</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Eigenschaften und Ausrichtung</source>
        <translation>Properties and alignment</translation>
    </message>
    <message>
        <source>Eigenschaften und Belichtung</source>
        <translation>Properties and exposure</translation>
    </message>
    <message>
        <source>Ausrichtung und Belichtung</source>
        <translation>Alignment and exposure</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Optimize Alignment</translation>
    </message>
    <message>
        <source>Bild-Parameter</source>
        <translation>Image Parameters</translation>
    </message>
    <message>
        <source>Schnelle Optimierung</source>
        <translation>Quick Optimization</translation>
    </message>
    <message>
        <source>Standard-Optimierung</source>
        <translation>Standard Optimization</translation>
    </message>
    <message>
        <source>Erneut ausrichten</source>
        <translation>Align Again</translation>
    </message>
</context>
<context>
    <name>insertGraphicsWidget</name>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insert Graphics</translation>
    </message>
    <message>
        <source>Grafikdatei laden...</source>
        <translation>Load Graphic File...</translation>
    </message>
    <message>
        <source>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</source>
        <translation>Load a graphic file (PNG, GIF, TIF, JPEG) and insert it into the panorama...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Grafik im Zenit platzieren, senkrecht nach oben</source>
        <translation>Place the graphic at the zenith, straight up</translation>
    </message>
    <message>
        <source>Grafik im Nadir platzieren, senkrecht nach unten</source>
        <translation>Place the graphic at the nadir, straight down</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Art der Projektion:</source>
        <translation>Kind of projection:</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>The panorama is projected onto a cylinder.</translation>
    </message>
    <message>
        <source>Planar (2D)</source>
        <translation>Planar (2D)</translation>
    </message>
    <message>
        <source>Räumlich (3D)</source>
        <translation>Spatial (3D)</translation>
    </message>
    <message>
        <source>Ziel-Projektion des Panoramas</source>
        <translation>Output projection of the panorama</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Diagram of the projection for stitching and viewing</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
</context>
<context>
    <name>ppWidget</name>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone Mapping</translation>
    </message>
    <message>
        <source>Komprimiere den Dynamikbereich eines HDR-Bildes für eine optimale Darstellung</source>
        <translation>Compress the dynamic range of an HDR image for the best display</translation>
    </message>
    <message>
        <source>Licht &amp;&amp; Farbe</source>
        <translation>Light &amp;&amp; Color</translation>
    </message>
    <message>
        <source>Verfeinere Lichter, Schatten, Kontrast, Weißabgleich, Sättigung und mehr</source>
        <translation>Refine highlights, shadows, contrast, white balance, saturation and more</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Justiere präzise Helligkeit, Kontrast und Farbe durch Bearbeiten der Tonwerte des Bildes mithilfe einer grafischen Kurve.</source>
        <translation>Adjust brightness, contrast and color precisely by editing the image&apos;s tones with a curve.</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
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
        <source>Farbbalance</source>
        <translation>Color Balance</translation>
    </message>
    <message>
        <source>Passe Farben von Lichtern, Schatten und Mitteltönen an</source>
        <translation>Adjust the colors of highlights, shadows and midtones</translation>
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
<context>
    <name>renderWidget</name>
    <message>
        <source>Ausgabegröße</source>
        <translation>Output Size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>x    Höhe</source>
        <translation>x    Height</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Komplettes 360x180°-Panorama berechnen</source>
        <translation>Render the complete 360x180° panorama</translation>
    </message>
    <message>
        <source>Automatisches Sichtfeld</source>
        <translation>Automatic Field of View</translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation>More Options</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bicubic interpolation gives sharper details</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Blending:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends very fast and in high quality; the adaptive method analyzes the picture and avoids faults around moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends fast and in high quality; the adaptive method analyzes the picture and avoids faults around moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Static multi-band (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptive multi-band (anti-ghost)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Spherical (equirectangular)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Aspect ratio:</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>maximale Überdeckung</source>
        <translation>maximum coverage</translation>
    </message>
    <message>
        <source>Lücken füllen:</source>
        <translation>Fill gaps:</translation>
    </message>
    <message>
        <source>Farbe ergänzen</source>
        <translation>With a color</translation>
    </message>
    <message>
        <source>Umgebung interpolieren</source>
        <translation>Interpolate surroundings</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping aktivieren</source>
        <translation>Enable HDR / tone mapping</translation>
    </message>
    <message>
        <source>Zurück zu...</source>
        <translation>Back to...</translation>
    </message>
    <message>
        <source>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</source>
        <translation>Switch to an edit mode to correct the panorama by hand</translation>
    </message>
    <message>
        <source>Batch-Renderer</source>
        <translation>Batch Renderer</translation>
    </message>
    <message>
        <source>Wenn aktiviert, kann das Panorama mit &apos;Hinzufügen&apos; für die spätere Berechnung an den Batch-Renderer übergeben werden.</source>
        <translation>When this is on, &apos;Add&apos; hands the panorama to the batch renderer, to be rendered later.</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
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
        <source>Flash-Panorama:</source>
        <translation>Interactive panorama:</translation>
    </message>
    <message>
        <source>HDR...</source>
        <translation>HDR...</translation>
    </message>
    <message>
        <source>HDR / Tonemapping oder Exposure Fusion aktivieren und konfigurieren</source>
        <translation>Enable and configure HDR / tone mapping or exposure fusion</translation>
    </message>
</context>
</TS>
