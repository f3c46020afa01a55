<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Über</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>BatchRenderWindow</name>
    <message>
        <source>Batch-Renderer</source>
        <translation>Rendu par lots</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Bestehende Panoramen überschreiben</source>
        <translation>Remplacer les panoramas existants</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Log-Datei löschen</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Berechnung starten</source>
        <translation>Démarrer le calcul</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Berechnung abbrechen</source>
        <translation>Annuler le calcul</translation>
    </message>
    <message>
        <source>Projekte hinzufügen...</source>
        <translation>Ajouter des projets...</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Projekt(e) entfernen</source>
        <translation>Retirer le(s) projet(s)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Projekt zum Bearbeiten öffnen</source>
        <translation>Ouvrir le projet pour le modifier</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Status zurücksetzen</source>
        <translation>Réinitialiser l&apos;état</translation>
    </message>
    <message>
        <source>Status zurücksetzen auf &quot;unterledigt&quot;</source>
        <translation>Remettre l&apos;état à «&#xa0;non traité&#xa0;»</translation>
    </message>
    <message>
        <source>Ordner öffnen</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ordner öffnen, der das Projekt enthält</source>
        <translation>Ouvrir le dossier contenant le projet</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Status aller Projekte aktualisieren</source>
        <translation>Actualiser l&apos;état de tous les projets</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Batch-Renderer schließen</source>
        <translation>Fermer le rendu par lots</translation>
    </message>
</context>
<context>
    <name>CamEditDialog</name>
    <message>
        <source>Kameradaten bearbeiten</source>
        <translation>Modifier les données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</source>
        <translation>L&apos;identifiant EXIF d&apos;une image indique l&apos;appareil utilisé. Les informations de focale améliorent la qualité et la vitesse du calcul d&apos;un panorama.
La focale réelle et son équivalent 35mm, ou le facteur de conversion, figurent en général dans le manuel de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Eingabe mittels:</source>
        <translation>Saisie par :</translation>
    </message>
    <message>
        <source>Brennweiten-Äquivalent</source>
        <translation>Focale équivalente</translation>
    </message>
    <message>
        <source>Brennweiten-Verlängerungsfaktor</source>
        <translation>Facteur de conversion</translation>
    </message>
    <message>
        <source>35mm-Brennweite aus Exif-Daten</source>
        <translation>Focale 35mm des données Exif</translation>
    </message>
    <message>
        <source>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</source>
        <translation>Focale équivalente en 35mm</translation>
    </message>
    <message>
        <source>Min. Brennweite:</source>
        <translation>Focale min. :</translation>
    </message>
    <message>
        <source>Max. Brennweite:</source>
        <translation>Focale max. :</translation>
    </message>
    <message>
        <source>Tatsächliche Brennweite der Digitalkamera</source>
        <translation>Focale réelle de l&apos;appareil numérique</translation>
    </message>
    <message>
        <source>Brennweitenverlängerungsfaktor der Kamera</source>
        <translation>Facteur de conversion de l&apos;appareil</translation>
    </message>
    <message>
        <source>Verlängerungsfaktor:</source>
        <translation>Facteur :</translation>
    </message>
    <message>
        <source>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</source>
        <translation>Utiliser la focale équivalente 35mm des données Exif, si elle existe.</translation>
    </message>
    <message>
        <source>EXIF-Kennung der Kamera</source>
        <translation>Identifiant EXIF de l&apos;appareil</translation>
    </message>
    <message>
        <source>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</source>
        <translation>La focale équivalente doit être comprise entre 10 mm et 2000 mm !</translation>
    </message>
    <message>
        <source>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</source>
        <translation>La focale de l&apos;appareil doit être comprise entre 1 mm et 500 mm !</translation>
    </message>
    <message>
        <source>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</source>
        <translation>Les champs de l&apos;identifiant EXIF ne doivent pas être vides !</translation>
    </message>
    <message>
        <source>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</source>
        <translation>Le fabricant ne doit pas être vide !</translation>
    </message>
    <message>
        <source>Das Feld für die Modellbezeichnung darf nicht leer sein!</source>
        <translation>Le modèle ne doit pas être vide !</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Kamera-Datenbank konnte nicht gespeichert werden:</source>
        <translation>Impossible d&apos;enregistrer la base des appareils :</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Zuschneiden - Fischaugen-Bild</source>
        <translation>Recadrer - image fisheye</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</source>
        <translation>Les images fisheye circulaires comportent des zones à retirer avant le traitement.
Vous pouvez modifier ici le recadrage détecté automatiquement.</translation>
    </message>
    <message>
        <source>Kreisförmiges Zuschneiden</source>
        <translation>Recadrage circulaire</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Bildgröße:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Nur dieses Bild</source>
        <translation>Cette image seulement</translation>
    </message>
    <message>
        <source>Änderung nur auf dieses Bild anwenden</source>
        <translation>Appliquer la modification à cette image seulement</translation>
    </message>
    <message>
        <source>Alle zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
        <translation>Exporter le panorama interactif</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Fenstergröße:</source>
        <translation>Taille de la fenêtre :</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>JPEG-Qualität:</source>
        <translation>Qualité JPEG :</translation>
    </message>
    <message>
        <source>Startansicht:</source>
        <translation>Vue initiale :</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Régler le champ de vision...</translation>
    </message>
</context>
<context>
    <name>FXDialog</name>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe des tonalités</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>RGB (alle Kanäle)</source>
        <translation>RVB (tous les canaux)</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Enregistrer...</translation>
    </message>
</context>
<context>
    <name>FXDialog2</name>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
</context>
<context>
    <name>FXDialog3</name>
    <message>
        <source>Farbausgleich</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Rouge :</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Vert :</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Jaune - Bleu :</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Helligkeit beibehalten</source>
        <translation>Conserver la luminosité</translation>
    </message>
</context>
<context>
    <name>FXDialog4</name>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>RGB (alle Kanäle)</source>
        <translation>RVB (tous les canaux)</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Eingabewerte</source>
        <translation>Niveaux d&apos;entrée</translation>
    </message>
    <message>
        <source>Ausgabewerte</source>
        <translation>Niveaux de sortie</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
</context>
<context>
    <name>FXDialog7</name>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
</context>
<context>
    <name>FXDialog8</name>
    <message>
        <source>Unscharfmaske</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Grenzwert:</source>
        <translation>Seuil :</translation>
    </message>
</context>
<context>
    <name>FocalSettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GeotaggingDialog</name>
    <message>
        <source>Standort bearbeiten (Geotagging)</source>
        <translation>Modifier le lieu (géolocalisation)</translation>
    </message>
    <message>
        <source>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</source>
        <translation>Vous pouvez ici ajouter ou modifier le lieu du panorama.

Latitude et longitude s&apos;écrivent en décimal (p. ex. -74,0445) ou en degrés (p. ex. W74° 2&apos; 40,2&quot; ou 74° 2,670&apos; W). Vous pouvez aussi coller dans un champ l&apos;URL d&apos;un lieu de Google Maps, Bing Maps ou Yahoo Maps.</translation>
    </message>
    <message>
        <source>GPS-Koordinaten</source>
        <translation>Coordonnées GPS</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Zum Beispiel:
40,68925 oder
N40° 41&apos; 21,3&quot; oder
40° 41,355&apos; N oder
N 40 41 21,3</source>
        <translation>Par exemple :
40,68925 ou
N40° 41&apos; 21,3&quot; ou
40° 41,355&apos; N ou
N 40 41 21,3</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Zum Beispiel:
-74,0445 oder
W74° 2&apos; 40,2&quot; oder
74° 2,670&apos; W oder
W 74 2 40,2</source>
        <translation>Par exemple :
-74,0445 ou
W74° 2&apos; 40,2&quot; ou
74° 2,670&apos; W ou
W 74 2 40,2</translation>
    </message>
    <message>
        <source>Richtung Bildmitte (°):</source>
        <translation>Direction du centre (°) :</translation>
    </message>
    <message>
        <source>Höhe (m):</source>
        <translation>Altitude (m) :</translation>
    </message>
</context>
<context>
    <name>ImageManageWidget</name>
    <message>
        <source> bei </source>
        <translation> à </translation>
    </message>
    <message>
        <source>Brennweite &amp;nbsp;</source>
        <translation>Focale &amp;nbsp;</translation>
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
        <translation>Focale (calculée) &amp;nbsp;</translation>
    </message>
    <message>
        <source>HFoV &amp;nbsp;</source>
        <translation>HFoV &amp;nbsp;</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</source>
        <translation>Paramètres de l&apos;objectif [a,b,c,d,x,y]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>Vignettierung [v1,v2,v3]...&amp;nbsp;</source>
        <translation>Vignetage [v1,v2,v3]...&amp;nbsp;</translation>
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
        <translation>&lt;nobr&gt;Nom : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Brennweite: </source>
        <translation>&lt;nobr&gt;Focale : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Belichtung: </source>
        <translation>&lt;nobr&gt;Exposition : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;ISO: </source>
        <translation>&lt;nobr&gt;ISO : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Abmessungen: </source>
        <translation>&lt;nobr&gt;Dimensions : </translation>
    </message>
    <message>
        <source> Pixel </source>
        <translation> pixels </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Farbtiefe: </source>
        <translation>&lt;nobr&gt;Profondeur : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Aufnahmedatum: </source>
        <translation>&lt;nobr&gt;Date de prise de vue : </translation>
    </message>
    <message>
        <source>Name &amp;nbsp;</source>
        <translation>Nom &amp;nbsp;</translation>
    </message>
    <message>
        <source>Aufnahmedatum &amp;nbsp;</source>
        <translation>Date de prise de vue &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung &amp;nbsp;</source>
        <translation>Exposition &amp;nbsp;</translation>
    </message>
    <message>
        <source>ISO &amp;nbsp;</source>
        <translation>ISO &amp;nbsp;</translation>
    </message>
    <message>
        <source>nicht zugeordnet</source>
        <translation>non associée</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>modifier</translation>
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
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Weißabgleich (R/B)</source>
        <translation>Balance des blancs (R/B)</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/canal (%s)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge (fullframe)</source>
        <translation>Fisheye plein cadre</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge (circular)</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>objectif normal</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variable</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Correction du point de vue</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Alignement sélectif</translation>
    </message>
    <message>
        <source>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</source>
        <translation>Activer ou désactiver l&apos;alignement automatique image par image, par exemple pour en exclure certaines.</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Correction d&apos;exposition sélective</translation>
    </message>
    <message>
        <source>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</source>
        <translation>Activer ou désactiver la correction automatique de l&apos;exposition image par image, par exemple pour en exclure certaines.</translation>
    </message>
    <message>
        <source>kleine Miniaturbilder</source>
        <translation>petites vignettes</translation>
    </message>
    <message>
        <source>mittlere Miniaturbilder</source>
        <translation>vignettes moyennes</translation>
    </message>
    <message>
        <source>große Miniaturbilder</source>
        <translation>grandes vignettes</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</source>
        <translation>La correction du point de vue ajuste les images qui n&apos;ont pas été prises exactement depuis le centre de la scène (point nodal).
Ne l&apos;activez que pour certaines images du panorama.
Sur trépied notamment, elle permet de bien intégrer une image du nadir (sol) prise à main levée.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Copier dans le presse-papiers</translation>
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
        <translation>Modifier les points de contrôle</translation>
    </message>
    <message>
        <source>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</source>
        <translation>Vous pouvez modifier ici les points de contrôle qui relient les images.
Marquez un même détail dans deux images pour ajouter un point. Avec l&apos;outil Zone, marquez des zones communes pour ajouter des points automatiquement.
«&#xa0;Suppr&#xa0;» efface des points de contrôle. Les points mal placés se corrigent en les faisant glisser.</translation>
    </message>
    <message>
        <source>Punkt-Werkzeug</source>
        <translation>Outil Point</translation>
    </message>
    <message>
        <source>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</source>
        <translation>Marquer des points pour ajouter ou sélectionner un point de contrôle</translation>
    </message>
    <message>
        <source>Flächen-Werkzeug</source>
        <translation>Outil Zone</translation>
    </message>
    <message>
        <source>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</source>
        <translation>Marquer des zones pour ajouter ou retirer des groupes de points de contrôle</translation>
    </message>
    <message>
        <source>Bild-Verknüpfungen</source>
        <translation>Liens entre images</translation>
    </message>
    <message>
        <source>Verknüpfungen zwischen den Bildern</source>
        <translation>Liens entre les images</translation>
    </message>
    <message>
        <source>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</source>
        <translation>Double-cliquez sur une paire d&apos;images pour l&apos;ouvrir dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Weitere Bild-Verknüpfungen suchen</source>
        <translation>Chercher d&apos;autres liens</translation>
    </message>
    <message>
        <source>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</source>
        <translation>Cherche et ajoute d&apos;autres liens entre images d&apos;après l&apos;alignement actuel</translation>
    </message>
    <message>
        <source>Alle Kontrollpunkte neu verteilen</source>
        <translation>Redistribuer tous les points</translation>
    </message>
    <message>
        <source>Kontrollpunkte in allen Verknüpfungen neu verteilen</source>
        <translation>Redistribuer les points de contrôle de tous les liens</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Retirer les mauvais points</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</source>
        <translation>Retirer les mauvais points de contrôle de tous les liens et optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!</source>
        <translation>Un lien doit compter au moins 3 points de contrôle !</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ausgewählte Kontrollpunkte löschen</source>
        <translation>Supprimer les points sélectionnés</translation>
    </message>
    <message>
        <source>Ausrichtung aktualisieren</source>
        <translation>Actualiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild %ls und %ls</source>
        <translation>Points de contrôle des images %ls et %ls</translation>
    </message>
    <message>
        <source>Es wurden %d Bildverknüpfungen ergänzt.</source>
        <translation>%d liens entre images ont été ajoutés.</translation>
    </message>
    <message>
        <source>Es konnten keine weiteren Bilder verknüpft werden.</source>
        <translation>Aucune autre image n&apos;a pu être reliée.</translation>
    </message>
    <message>
        <source>Es wurde eine Bildverknüpfung ergänzt.</source>
        <translation>Un lien entre images a été ajouté.</translation>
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
        <translation>Position à gauche</translation>
    </message>
    <message>
        <source>Position rechts</source>
        <translation>Position à droite</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>LensDatabaseDialog</name>
    <message>
        <source>Objektiv-Datenbank</source>
        <translation>Base d&apos;objectifs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Charger et enregistrer&lt;br/&gt;la focale et les paramètres d&apos;objectif et de vignetage&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelles Objektiv eintragen</source>
        <translation>Ajouter l&apos;objectif actuel</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>&lt;unbenannt&gt;</source>
        <translation>&lt;sans nom&gt;</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>objectif normal</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Fisheye plein cadre</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source> mm&lt;/b&gt;,  (</source>
        <translation> mm&lt;/b&gt;,  (</translation>
    </message>
    <message>
        <source>Neuer Eintrag: </source>
        <translation>Nouvelle entrée : </translation>
    </message>
    <message>
        <source>Datenbank-Eintrag: </source>
        <translation>Entrée de la base : </translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Paramètres de l&apos;objectif [a, b, c, d, décalage x, décalage y] :</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetage [v1, v2, v3] :</translation>
    </message>
    <message>
        <source>Eintrag vorhanden</source>
        <translation>Entrée existante</translation>
    </message>
    <message>
        <source>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</source>
        <translation>Une entrée de ce nom existe déjà. La remplacer ?</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Eintrag wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cette entrée ?</translation>
    </message>
    <message>
        <source>Die Objektiv-Datenbank konnte nicht gespeichert werden:</source>
        <translation>La base d&apos;objectifs n&apos;a pas pu être enregistrée :</translation>
    </message>
</context>
<context>
    <name>LensParametersDialog</name>
    <message>
        <source>Objektiv-Parameter und Vignettierung</source>
        <translation>Paramètres de l&apos;objectif et vignetage</translation>
    </message>
    <message>
        <source>Brennweite und Verzeichnung</source>
        <translation>Focale et distorsion</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Déterminer automatiquement</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>35mm-Äquivalent bei Digitalkameras</source>
        <translation>Équivalent 35 mm pour les appareils numériques</translation>
    </message>
    <message>
        <source>HFoV:</source>
        <translation>HFoV :</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Champ de vision horizontal</translation>
    </message>
    <message>
        <source>Objektiv-Typ:</source>
        <translation>Type d&apos;objectif :</translation>
    </message>
    <message>
        <source>Regulär (rectilinear)</source>
        <translation>Normal (rectilinéaire)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Fisheye plein cadre</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source>Verzeichnung bearbeiten</source>
        <translation>Modifier la distorsion</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a :</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b :</translation>
    </message>
    <message>
        <source>c:</source>
        <translation>c :</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d :</translation>
    </message>
    <message>
        <source>x-Shift:</source>
        <translation>Décalage x :</translation>
    </message>
    <message>
        <source>y-Shift:</source>
        <translation>Décalage y :</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>Vignettierung bearbeiten</source>
        <translation>Modifier le vignetage</translation>
    </message>
    <message>
        <source>v1:</source>
        <translation>v1 :</translation>
    </message>
    <message>
        <source>v2:</source>
        <translation>v2 :</translation>
    </message>
    <message>
        <source>v3:</source>
        <translation>v3 :</translation>
    </message>
    <message>
        <source>Objektiv-Datenbank...</source>
        <translation>Base d&apos;objectifs...</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Paramètres de l&apos;objectif [a, b, c, d, décalage x, décalage y] :</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetage [v1, v2, v3] :</translation>
    </message>
</context>
<context>
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Licences tierces</translation>
    </message>
</context>
<context>
    <name>LinkTable</name>
    <message>
        <source>Verknüpfungen</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Verknüpfungen Bild %d</source>
        <translation>Liens de l&apos;image %d</translation>
    </message>
</context>
<context>
    <name>LocationDialog</name>
    <message>
        <source>Kein gültiger Wert für Längen-/Breitengrad.</source>
        <translation>Latitude ou longitude non valide.</translation>
    </message>
    <message>
        <source>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</source>
        <translation>La direction doit être comprise entre 0 et 360 degrés.</translation>
    </message>
    <message>
        <source>Die Höhe muss eine Zahl in Metern sein.</source>
        <translation>L&apos;altitude doit être un nombre de mètres.</translation>
    </message>
</context>
<context>
    <name>MDIChildWin</name>
    <message>
        <source>Einzelbilder</source>
        <translation>Images sources</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>Vue 2D</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>Maskierung bearbeiten</source>
        <translation>Modifier les masques</translation>
    </message>
    <message>
        <source>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</source>
        <translation>Un masque exclut du panorama les zones indésirables.
Il permet par exemple de retirer un trépied, ou des personnes et objets qui empiètent sur un chevauchement.
Peignez le masque à la souris : le bouton gauche ajoute, le bouton droit efface.
Modifiez la taille du pinceau avec [Alt]+[bouton gauche vers la gauche/droite].</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Charger le masque</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Alles maskieren</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>Eine Ansicht</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Geteilte Ansicht</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>Maskierungs-Werkzeug</source>
        <translation>Outil de masquage</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Taille du pinceau :</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Vorschaufarbe:</source>
        <translation>Couleur d&apos;aperçu :</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Keine Kontrollpunkte in maskierten Bereichen</source>
        <translation>Aucun point de contrôle dans les zones masquées</translation>
    </message>
    <message>
        <source>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</source>
        <translation>Aucun point de contrôle n&apos;est créé dans les zones masquées. Les points existants sont supprimés.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Vexlora Maske (*.png)</source>
        <translation>Masque Vexlora (*.png)</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</source>
        <translation>Format d&apos;image inconnu ou inadapté à un masque dans le fichier %s !</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Remarque !</translation>
    </message>
    <message>
        <source>Das Bild enthält keine Maske zum Speichern.</source>
        <translation>L&apos;image n&apos;a aucun masque à enregistrer.</translation>
    </message>
    <message>
        <source>Maske speichern...</source>
        <translation>Enregistrer le masque...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est plein ou protégé en écriture !</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</source>
        <translation>La modification des masques peut changer la répartition des points de contrôle. Réaligner le panorama ?</translation>
    </message>
</context>
<context>
    <name>PanoImportDialog</name>
    <message>
        <source>Bestehendes Panoramabild importieren</source>
        <translation>Importer un panorama existant</translation>
    </message>
    <message>
        <source>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</source>
        <translation>Les valeurs suivantes sont nécessaires à l&apos;affichage correct en panorama HTML5.
Elles sont sans importance si le panorama ne sert que d&apos;image ou à l&apos;impression.</translation>
    </message>
    <message>
        <source>Panorama-Eigenschaften</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>360°-Rundum-Panorama</source>
        <translation>Panorama complet à 360°</translation>
    </message>
    <message>
        <source>Weitwinkel-Panorama (nicht-360°)</source>
        <translation>Panorama grand angle (pas 360°)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV):</source>
        <translation>Champ horizontal (HFOV) :</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV):</source>
        <translation>Champ vertical (VFOV) :</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld:</source>
        <translation>Plage verticale :</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Lage des Horizonts:</source>
        <translation>Position de l&apos;horizon :</translation>
    </message>
    <message>
        <source>Fortfahren mit Horizont begradigen</source>
        <translation>Continuer en redressant l&apos;horizon</translation>
    </message>
    <message>
        <source>Fortfahren mit Zuschneiden</source>
        <translation>Continuer avec le recadrage</translation>
    </message>
</context>
<context>
    <name>PopupOverviewDialog</name>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Ordner zum Speichern temporärer Daten</source>
        <translation>Dossier des données temporaires</translation>
    </message>
    <message>
        <source>Temp-Ordner des Systems verwenden</source>
        <translation>Utiliser le dossier temporaire du système</translation>
    </message>
    <message>
        <source>Anderen Ordner verwenden</source>
        <translation>Utiliser un autre dossier</translation>
    </message>
    <message>
        <source>Ordner...</source>
        <translation>Dossier...</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Automatisch auf Updates prüfen</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Zeige Hinweis, wenn:</source>
        <translation>Afficher un avis quand :</translation>
    </message>
    <message>
        <source>Das Projekt Polygon-Hotspots enthält</source>
        <translation>Le projet contient des hotspots polygonaux</translation>
    </message>
    <message>
        <source>Das Panorama die Maximalgröße für manche Bildformate überschreitet</source>
        <translation>Le panorama est trop grand pour certains formats</translation>
    </message>
    <message>
        <source>Die Viewpoint-Korrektur aktiviert wird</source>
        <translation>La correction du point de vue est activée</translation>
    </message>
    <message>
        <source>In den kontrollpunktgestützten Modus umgeschaltet wird</source>
        <translation>Le mode à points de contrôle est activé</translation>
    </message>
    <message>
        <source>Ein klassisches, einreihiges Panorama erstellt wird</source>
        <translation>Un panorama classique à une rangée est créé</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importer/Exporter</translation>
    </message>
    <message>
        <source>Einzelbilder-Import</source>
        <translation>Importation des images</translation>
    </message>
    <message>
        <source>Bilder anhand EXIF-Daten automatisch drehen</source>
        <translation>Pivoter les images selon les données EXIF</translation>
    </message>
    <message>
        <source>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</source>
        <translation>Détecter et appliquer l&apos;orientation (portrait/paysage)</translation>
    </message>
    <message>
        <source>Speichern als Bild</source>
        <translation>Enregistrer comme image</translation>
    </message>
    <message>
        <source>EXIF-Daten in Panorama übernehmen</source>
        <translation>Reprendre les données EXIF dans le panorama</translation>
    </message>
    <message>
        <source>Metadaten für Google+™/Google Maps™ Views hinzufügen</source>
        <translation>Ajouter les métadonnées Google+™/Google Maps™ Views</translation>
    </message>
    <message>
        <source>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</source>
        <translation>Ajoute aux panoramas sphériques (équirectangulaires) les métadonnées reconnues par Google+/Google Maps Views.</translation>
    </message>
    <message>
        <source>Namensvorschlag aus Einzelbild beim Speichern</source>
        <translation>Proposer un nom d&apos;après l&apos;image source</translation>
    </message>
    <message>
        <source>Vorgeschlagene Ausgabe:</source>
        <translation>Sortie proposée :</translation>
    </message>
    <message>
        <source>Quellverzeichnis</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Zuletzt verwendetes Verzeichnis</source>
        <translation>Dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Ausgabeformat SDR-Bilder:</source>
        <translation>Format des images SDR :</translation>
    </message>
    <message>
        <source>Wie Eingabe, wenn möglich</source>
        <translation>Comme l&apos;entrée, si possible</translation>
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
        <translation>Profondeur des images SDR :</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 bits/canal</translation>
    </message>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 bits/canal</translation>
    </message>
    <message>
        <source>Ausgabeformat HDR-Bilder:</source>
        <translation>Format des images HDR :</translation>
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
        <translation>Export en panorama interactif</translation>
    </message>
    <message>
        <source>Ausrichten der Einzelbilder</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Bild-Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>&quot;Exif-Brennweite verwenden&quot; voreinstellen</source>
        <translation>Présélectionner «&#xa0;Utiliser la focale Exif&#xa0;»</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualité de la détection :</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualité et durée de l&apos;alignement automatique des panoramas à plusieurs rangées.</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Basse (rapide)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Maximale (lent)</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimiser automatiquement les points de contrôle</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</source>
        <translation>Optimiser les mauvais points de contrôle après l&apos;alignement</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Placer les images non associées d&apos;après leurs métadonnées</translation>
    </message>
    <message>
        <source>Falls Information zur Ausrichtung in den Metadaten der Bilder enthalten ist, wird diese genutzt, um nicht zugeordnete Bilder dennoch zu platzieren.</source>
        <translation>Si les métadonnées contiennent l&apos;orientation, elle sert à placer les images non associées.</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für reguläre Objektive:</source>
        <translation>Optimisation pour les objectifs normaux :</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Retirer les mauvais points</translation>
    </message>
    <message>
        <source>Neuverteilung + schlechte Kontrollpunkte entfernen</source>
        <translation>Redistribuer + supprimer les mauvais points</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für Fischaugen-Objektive:</source>
        <translation>Optimisation pour les objectifs fisheye :</translation>
    </message>
    <message>
        <source>Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Choisir un fisheye pour les focales courtes (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</source>
        <translation>Forte correction pour les focales très courtes (&lt;= 18mm)</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Correction de l&apos;exposition</translation>
    </message>
    <message>
        <source>Belichtungskorrektur des Panoramas</source>
        <translation>Corriger l&apos;exposition du panorama</translation>
    </message>
    <message>
        <source>Gesamthelligkeit verbessern</source>
        <translation>Améliorer la luminosité globale</translation>
    </message>
    <message>
        <source>Belichtung der Einzelbilder angleichen</source>
        <translation>Harmoniser l&apos;exposition des images</translation>
    </message>
    <message>
        <source>Helligkeit der Einzelbilder einander angleichen</source>
        <translation>Harmoniser la luminosité des images</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder angleichen</source>
        <translation>Harmoniser la balance des blancs des images</translation>
    </message>
    <message>
        <source>Farbtemperatur der Einzelbilder einander angleichen</source>
        <translation>Harmoniser la température de couleur des images</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Rendu/Recadrage</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Verfahren:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Fusion multibande adaptative (anti-fantôme)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre une fusion de qualité rapide ; la méthode adaptative analyse l&apos;image et évite les défauts dus aux objets mobiles (fantômes)</translation>
    </message>
    <message>
        <source>Adaptives Multiband bei Panoramen bis</source>
        <translation>Multibande adaptative jusqu&apos;à</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Fusion multibande statique (standard)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Wenn Belichtungsreihen erkannt werden:</source>
        <translation>En cas de bracketing :</translation>
    </message>
    <message>
        <source>Exposure Fusion aktivieren</source>
        <translation>Activer la fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR/Tonemapping aktivieren</source>
        <translation>Activer le HDR/tone mapping</translation>
    </message>
    <message>
        <source>Weiteres Vorgehen erfragen</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Tone Mapping aktivieren für importierte HDR-Panoramabilder</source>
        <translation>Activer le tone mapping des panoramas HDR importés</translation>
    </message>
    <message>
        <source>Limit für interne Nachbearbeitung</source>
        <translation>Limite du post-traitement interne</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es gibt keine Größenbegrenzung für Panoramen. Um die Hardware nicht zu überfordern, kann die interne Nachbearbeitung jedoch limitiert werden. &lt;br/&gt;Größere Panoramen werden dann direkt als Datei ausgebeben. Bei leistungsfähiger Hardware kann dieses Limit hier beliebig erhöht werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La taille des panoramas est illimitée. Pour ménager le matériel, le post-traitement interne peut être limité. &lt;br/&gt;Les panoramas plus grands sont alors écrits directement dans un fichier. Avec un matériel puissant, cette limite peut être relevée librement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Digitalkameras in Datenbank</source>
        <translation>Appareils de la base de données</translation>
    </message>
    <message>
        <source>Hinzufügen...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Farbverwaltung</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Farbverwaltung: aktiv (ICC-Farbprofile nutzen und übertragen)</source>
        <translation>Gestion des couleurs : active (profils ICC utilisés et transmis)</translation>
    </message>
    <message>
        <source>Darstellung auf dem Bildschirm:</source>
        <translation>Affichage à l&apos;écran :</translation>
    </message>
    <message>
        <source>Keine Farbkorrektur</source>
        <translation>Sans correction des couleurs</translation>
    </message>
    <message>
        <source>Farbkorrigierte Darstellung</source>
        <translation>Couleurs corrigées</translation>
    </message>
    <message>
        <source>System-Bildschirmprofil:</source>
        <translation>Profil d&apos;écran du système :</translation>
    </message>
    <message>
        <source>Klassische, einreihige Panoramen</source>
        <translation>Panoramas classiques à une rangée</translation>
    </message>
    <message>
        <source>Überlappungen der Einzelbilder</source>
        <translation>Recouvrement des images</translation>
    </message>
    <message>
        <source>Minimale Überlappung:</source>
        <translation>Recouvrement minimal :</translation>
    </message>
    <message>
        <source>Maximale Überlappung:</source>
        <translation>Recouvrement maximal :</translation>
    </message>
    <message>
        <source>Max. vertikaler Versatz:</source>
        <translation>Décalage vertical max. :</translation>
    </message>
    <message>
        <source>Detailanpassungen zwischen den Bildern</source>
        <translation>Ajustement fin entre les images</translation>
    </message>
    <message>
        <source>Iterationstiefe:</source>
        <translation>Nombre d&apos;itérations :</translation>
    </message>
    <message>
        <source>Minimale Kachelgröße:</source>
        <translation>Taille minimale des tuiles :</translation>
    </message>
    <message>
        <source>Überblend-Verfahren:</source>
        <translation>Méthode de fusion :</translation>
    </message>
    <message>
        <source>Größe der Einzelbilder in Vorschau reduzieren auf:</source>
        <translation>Réduire les images de l&apos;aperçu à :</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Kameras</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Klassischer Modus</source>
        <translation>Mode classique</translation>
    </message>
    <message>
        <source>%1 Megapixel</source>
        <translation>%1 Mpx</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen?</source>
        <translation>Réinitialiser les préférences ?</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</source>
        <translation>Rétablir toutes les valeurs d&apos;usine ?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</source>
        <translation>La nouvelle langue sera appliquée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choisir un dossier :</translation>
    </message>
    <message>
        <source>Ordner: %ls
%d MB auf zugehörigem Laufwerk verfügbar.</source>
        <translation>Dossier : %ls
%d Mo disponibles sur ce disque.</translation>
    </message>
    <message>
        <source>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</source>
        <translation>Erreur !
Dans le dossier %ls
impossible de créer un répertoire temporaire !</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</source>
        <translation>Impossible d&apos;utiliser le dossier temporaire choisi</translation>
    </message>
    <message>
        <source>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</source>
        <translation>Un appareil avec cet identifiant EXIF existe déjà ! Remplacer ses données ?</translation>
    </message>
    <message>
        <source>Kamera wirklich aus der Liste entfernen?</source>
        <translation>Retirer vraiment l&apos;appareil de la liste ?</translation>
    </message>
</context>
<context>
    <name>PresetFolder</name>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</source>
        <translation>Un préréglage de ce nom existe déjà !
Le remplacer ?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré !
Son nom contient peut-être un caractère non valide.</translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Möchten Sie &quot;%ls&quot; wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer &quot;%ls&quot; ?</translation>
    </message>
</context>
<context>
    <name>PrintPosterDialog</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Bild 10% vergrößern</source>
        <translation>Agrandir l&apos;image de 10 %</translation>
    </message>
    <message>
        <source>Bild 10% verkleinern</source>
        <translation>Réduire l&apos;image de 10 %</translation>
    </message>
    <message>
        <source>Auf Seitenbreite</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <source>Seitenbreite komplett ausfüllen</source>
        <translation>Occuper toute la largeur de la page</translation>
    </message>
    <message>
        <source>Auf Seitenhöhe</source>
        <translation>Hauteur de page</translation>
    </message>
    <message>
        <source>Seitenhöhe komplett ausfüllen</source>
        <translation>Occuper toute la hauteur de la page</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Links-Mitte</source>
        <translation>Au milieu à gauche</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Mitte-oben</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>Mitte-unten</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Rechts-Mitte</source>
        <translation>Au milieu à droite</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>links:</source>
        <translation>gauche :</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>droite :</translation>
    </message>
    <message>
        <source>oben:</source>
        <translation>haut :</translation>
    </message>
    <message>
        <source>unten:</source>
        <translation>bas :</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Schnittmarken</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Kleberänder</source>
        <translation>Bandes de collage</translation>
    </message>
    <message>
        <source>Überfüllung</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>links und oben:</source>
        <translation>gauche et haut :</translation>
    </message>
    <message>
        <source>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</source>
        <translation>Imprimer avec un recouvrement aux jointures, pour éviter les bords blancs après découpe et collage.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Ansicht einpassen</source>
        <translation>Ajuster la vue</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Druckvorschau schließen</source>
        <translation>Fermer l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Alle Seiten zum Drucken auswählen</source>
        <translation>Sélectionner toutes les pages à imprimer</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Désélectionner</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Fortschritt...</source>
        <translation>Progression...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectTypeDialog</name>
    <message>
        <source>Neues Projekt - Aufgabe auswählen</source>
        <translation>Nouveau projet - choisir une tâche</translation>
    </message>
    <message>
        <source>Panorama erstellen</source>
        <translation>Créer un panorama</translation>
    </message>
    <message>
        <source>Panoramabild importieren</source>
        <translation>Importer une image panoramique</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>mehr:</source>
        <translation>autres :</translation>
    </message>
    <message>
        <source>Klassisches, einreihiges Panorama erstellen</source>
        <translation>Créer un panorama classique à une rangée</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Assembler un document</translation>
    </message>
    <message>
        <source>Bilder zu einem Panorama zusammenfügen. Bilder können in beliebiger Anordnung und Reihenfolge vorliegen. Ermöglicht komplette Kugel-Panoramen.</source>
        <translation>Assembler des images en panorama. Leur disposition et leur ordre sont libres. Les sphères complètes sont possibles.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe etwa als interaktives Panorama.</source>
        <translation>Importer une image panoramique existante, pour la retoucher ou l&apos;exporter, par exemple en panorama interactif.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexlora-Projekt zur weiteren Bearbeitung öffnen.</source>
        <translation>Ouvrir un projet Vexlora existant pour le modifier.</translation>
    </message>
    <message>
        <source>Klassischer Modus aus Vexlora 1.
Erstellt einreihige Panoramen nach altem Verfahren.</source>
        <translation>Le mode classique de Vexlora 1.
Crée des panoramas à une rangée selon l&apos;ancienne méthode.</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Hilfreich um etwa gescannte Kartenteile zusammenzufügen.</source>
        <translation>Assembler une rangée de morceaux d&apos;un document. Utile par exemple pour une carte numérisée en plusieurs parties.</translation>
    </message>
    <message>
        <source>Der klassische Modus ist zur Bearbeitung alter Projekte weiter verfügbar.
Für alle neuen Panoramen ist in der Regel der herkömmliche Panorama-Modus besser geeignet.

Fortfahren?</source>
        <translation>Le mode classique reste disponible pour modifier d&apos;anciens projets.
Pour les nouveaux panoramas, le mode panorama habituel convient en général mieux.

Continuer ?</translation>
    </message>
    <message>
        <source>Nicht mehr anzeigen.</source>
        <translation>Ne plus afficher.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>aucun (sRGB)</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert!</source>
        <translation>Erreur d&apos;enregistrement ! L&apos;image n&apos;a pas été enregistrée !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger möglicherweise voll oder schreibgeschützt.</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est peut-être plein ou protégé en écriture.</translation>
    </message>
    <message>
        <source>Tonkurve (*.pcv)</source>
        <translation>Courbe des tonalités (*.pcv)</translation>
    </message>
    <message>
        <source>Kurve laden...</source>
        <translation>Charger la courbe...</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Impossible d&apos;ouvrir &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Kurve speichern...</source>
        <translation>Enregistrer la courbe...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Impossible d&apos;enregistrer &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe des tonalités</translation>
    </message>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Farbausgleich</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen (Stärke)</source>
        <translation>Netteté (intensité)</translation>
    </message>
    <message>
        <source>Unscharfmaske</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Das Bildformat &quot;%1&quot; fehlt. Bitte prüfen Sie den Ordner &quot;io&quot; der Installation.</source>
        <translation>Le format d&apos;image «&#xa0;%1&#xa0;» est manquant. Vérifiez le dossier «&#xa0;io&#xa0;» de l&apos;installation.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fehler beim Speichern!
%ls konnte nicht gespeichert werden.</source>
        <translation>Erreur d&apos;enregistrement !
%ls n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Erreur d&apos;enregistrement ! L&apos;image n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Nordost</source>
        <translation>Nord-est</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Südost</source>
        <translation>Sud-est</translation>
    </message>
    <message>
        <source>Süden</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Südwest</source>
        <translation>Sud-ouest</translation>
    </message>
    <message>
        <source>Westen</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Nordwest</source>
        <translation>Nord-ouest</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <source>Bild %ls laden und analysieren...</source>
        <translation>Chargement et analyse de l&apos;image %ls...</translation>
    </message>
    <message>
        <source>Bild %ls laden...</source>
        <translation>Chargement de l&apos;image %ls...</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>Fichier %ls introuvable !</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat in Datei %ls !</source>
        <translation>Format d&apos;image inconnu dans le fichier %ls !</translation>
    </message>
    <message>
        <source>Fehler beim Laden von %ls !</source>
        <translation>Impossible de charger %ls !</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>L&apos;espace disque temporaire est insuffisant !
Choisissez un autre disque pour les fichiers temporaires.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>La mémoire est insuffisante !
Essayez de recréer le panorama à partir d&apos;images plus petites.</translation>
    </message>
    <message>
        <source>Speichern als Bild...</source>
        <translation>Enregistrement de l&apos;image...</translation>
    </message>
    <message>
        <source>Bild(er) drehen</source>
        <translation>Rotation des images</translation>
    </message>
    <message>
        <source>Bild %d skalieren...</source>
        <translation>Redimensionnement de l&apos;image %d...</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</source>
        <translation>Les images des zones actives ne doivent pas dépasser %d pixels en largeur ou en hauteur !</translation>
    </message>
    <message>
        <source>Fehler beim Laden als Bild von %ls !</source>
        <translation>Impossible de charger %ls comme image !</translation>
    </message>
    <message>
        <source>Belichtung angleichen...</source>
        <translation>Harmonisation de l&apos;exposition...</translation>
    </message>
    <message>
        <source>Bilder analysieren...</source>
        <translation>Analyse des images...</translation>
    </message>
    <message>
        <source>Bilder ausrichten...</source>
        <translation>Alignement des images...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern (1/2)...</source>
        <translation>Fusion/rendu (1/2)...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern (2/2)...</source>
        <translation>Fusion/rendu (2/2)...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern...</source>
        <translation>Fusion/rendu...</translation>
    </message>
    <message>
        <source>Speichern als interaktives Panorama...</source>
        <translation>Enregistrement du panorama interactif...</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren...</source>
        <translation>Optimisation de l&apos;alignement...</translation>
    </message>
    <message>
        <source>Zuschneiden</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Bilder ausrichten - Optimierung...</source>
        <translation>Alignement des images - optimisation...</translation>
    </message>
    <message>
        <source>Bilder ausrichten - Bild </source>
        <translation>Alignement des images - image </translation>
    </message>
    <message>
        <source>Status: %ls</source>
        <translation>État : %ls</translation>
    </message>
    <message>
        <source>Vorgang wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Berechnung wirklich abbrechen?</source>
        <translation>Voulez-vous vraiment annuler le calcul ?</translation>
    </message>
    <message>
        <source>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</source>
        <translation>L&apos;annulation rétablit les images sources.
Tous les calculs du panorama seront perdus !
Voulez-vous vraiment annuler ?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette remarque</translation>
    </message>
    <message>
        <source>Perspektivisch (Rectilinear)</source>
        <translation>Perspective (rectilinéaire)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Little Planet (Stereographisch)</source>
        <translation>Petite planète (stéréographique)</translation>
    </message>
    <message>
        <source>Mercator</source>
        <translation>Mercator</translation>
    </message>
    <message>
        <source>Transversal Mercator</source>
        <translation>Mercator transverse</translation>
    </message>
    <message>
        <source>Pannini</source>
        <translation>Pannini</translation>
    </message>
    <message>
        <source>Planar (Dokument)</source>
        <translation>Plane (document)</translation>
    </message>
    <message>
        <source>Miller</source>
        <translation>Miller</translation>
    </message>
    <message>
        <source>Gall (Stereographisch)</source>
        <translation>Gall (stéréographique)</translation>
    </message>
    <message>
        <source>Transversal Sphärisch (Cassini)</source>
        <translation>Sphérique transverse (Cassini)</translation>
    </message>
    <message>
        <source>Transversal Zylindrisch</source>
        <translation>Cylindrique transverse</translation>
    </message>
    <message>
        <source>Transversal Miller</source>
        <translation>Miller transverse</translation>
    </message>
    <message>
        <source>Transversal Gall (Stereograpisch)</source>
        <translation>Gall transverse (stéréographique)</translation>
    </message>
    <message>
        <source>Fischauge (Equidistant)</source>
        <translation>Fisheye (équidistante)</translation>
    </message>
    <message>
        <source>Fischauge (Orthographisch)</source>
        <translation>Fisheye (orthographique)</translation>
    </message>
    <message>
        <source>Projekt laden...</source>
        <translation>Chargement du projet...</translation>
    </message>
    <message>
        <source>Speichern als HDR-Bild...</source>
        <translation>Enregistrement de l&apos;image HDR...</translation>
    </message>
    <message>
        <source>Projekt entfernen</source>
        <translation>Retirer le projet</translation>
    </message>
    <message>
        <source>Projekte entfernen</source>
        <translation>Retirer les projets</translation>
    </message>
    <message>
        <source>Es scheint bei %ls nicht um ein gültiges Panorama-Projekt zu handeln!</source>
        <translation>%ls ne semble pas être un projet de panorama valide !</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten beim Verarbeiten von %ls</source>
        <translation>Une erreur est survenue lors du traitement de %ls</translation>
    </message>
    <message>
        <source>Das Projekt %ls enthält keine Ausgabeinformation!
Batch-Renderer schließen und Panorama bearbeiten?</source>
        <translation>Le projet %ls ne contient aucun réglage de sortie !
Fermer le rendu par lots et modifier le panorama ?</translation>
    </message>
    <message>
        <source>Das Panorama %ls ist noch nicht bereit zum Berechnen/Zuschneiden.
Batch-Renderer schließen und Panorama bearbeiten?</source>
        <translation>Le panorama %ls n&apos;est pas encore prêt pour le rendu/recadrage.
Fermer le rendu par lots et modifier le panorama ?</translation>
    </message>
    <message>
        <source>Projekte hinzufügen...</source>
        <translation>Ajouter des projets...</translation>
    </message>
    <message>
        <source>Schließen bestätigen</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>Laufenden Batch-Prozess abbrechen?</source>
        <translation>Annuler le traitement en cours ?</translation>
    </message>
    <message>
        <source>Wird abgebrochen!</source>
        <translation>Annulation en cours !</translation>
    </message>
    <message>
        <source>Pausiert!</source>
        <translation>En pause !</translation>
    </message>
    <message>
        <source>Berechnung fortgesetzt.</source>
        <translation>Le calcul a repris.</translation>
    </message>
    <message>
        <source>Pausieren</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Keine unerledigten Projekte!</source>
        <translation>Aucun projet à traiter !</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet oder mit einem Fehler beendet.
Möchten Sie alle Projekte neu berechnen oder die gescheiterten Projekte erneut versuchen?</source>
        <translation>Tous les projets ont déjà été calculés ou ont échoué.
Voulez-vous tous les recalculer, ou réessayer ceux qui ont échoué ?</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet.
Möchten Sie alle Projekte neu berechnen?</source>
        <translation>Tous les projets ont déjà été calculés.
Voulez-vous tous les recalculer ?</translation>
    </message>
    <message>
        <source>Alle Projekte wurden bereits berechnet und sind fehlgeschlagen.
Möchten Sie die Projekte erneut berechnen?</source>
        <translation>Tous les projets ont déjà été traités et ont échoué.
Voulez-vous les recalculer ?</translation>
    </message>
    <message>
        <source>Alle neu berechnen</source>
        <translation>Tout recalculer</translation>
    </message>
    <message>
        <source>Fehlgeschlagene erneut berechnen</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Starte Berechnung von %1</source>
        <translation>Début du calcul de %1</translation>
    </message>
    <message>
        <source>Keine Ausgabe generiert.</source>
        <translation>Aucune sortie produite.</translation>
    </message>
    <message>
        <source>Datei %1 existiert bereits! Übersprungen.</source>
        <translation>Le fichier %1 existe déjà ! Ignoré.</translation>
    </message>
    <message>
        <source>Berechnung fehlgeschlagen:</source>
        <translation>Échec du calcul :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt erfolgreich berechnet!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Projet calculé avec succès !&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Gesamtdauer:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <source>Initialisieren:</source>
        <translation>Initialisation :</translation>
    </message>
    <message>
        <source>Laden:</source>
        <translation>Chargement :</translation>
    </message>
    <message>
        <source>Rendern:</source>
        <translation>Rendu :</translation>
    </message>
    <message>
        <source>Speichern:</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>%.2f sek</source>
        <translation>%.2f s</translation>
    </message>
    <message>
        <source>Berechnung läuft!</source>
        <translation>Calcul en cours !</translation>
    </message>
    <message>
        <source>Berechnung nicht möglich!</source>
        <translation>Calcul impossible !</translation>
    </message>
    <message>
        <source>Fehler aufgetreten!</source>
        <translation>Une erreur est survenue !</translation>
    </message>
    <message>
        <source>Fertig berechnet!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Geplante Ausgabe</source>
        <translation>Sortie prévue</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>(%.2f Megapixel)</source>
        <translation>(%.2f mégapixels)</translation>
    </message>
    <message>
        <source>Sichtfeld (FoV):</source>
        <translation>Champ de vision :</translation>
    </message>
    <message>
        <source>%.1f° x %.1f°</source>
        <translation>%.1f° x %.1f°</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Anzahl Bilder:</source>
        <translation>Nombre d&apos;images :</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>HDR-Bild:</source>
        <translation>Image HDR :</translation>
    </message>
    <message>
        <source>HTML5-Panorama:</source>
        <translation>Panorama HTML5 :</translation>
    </message>
    <message>
        <source>kein Fehler aufgetreten</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>Abbruch durch Nutzer!</source>
        <translation>Annulé par l&apos;utilisateur !</translation>
    </message>
    <message>
        <source>Datei nicht als gültiges Panorama-Projekt erkannt!</source>
        <translation>Le fichier n&apos;est pas un projet de panorama valide !</translation>
    </message>
    <message>
        <source>Projekt enthält keine Ausgabeinformation!</source>
        <translation>Le projet ne contient aucun réglage de sortie !</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben!</source>
        <translation>Erreur d&apos;écriture !</translation>
    </message>
    <message>
        <source>Projekt noch nicht für die Berechnung vorbereitet!</source>
        <translation>Le projet n&apos;est pas encore préparé pour le calcul !</translation>
    </message>
    <message>
        <source>Ein oder mehrere Einzelbilder nicht gefunden!</source>
        <translation>Une ou plusieurs images sources sont introuvables !</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Nicht genug temporärer Speicherplatz auf der Festplatte!</source>
        <translation>Espace disque temporaire insuffisant !</translation>
    </message>
    <message>
        <source>unbestimmter Fehler!</source>
        <translation>erreur indéterminée !</translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Geplante Ausgabe:</source>
        <translation>Sortie prévue :</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Importer des images...</translation>
    </message>
    <message>
        <source>Panorama-Projekt öffnen...</source>
        <translation>Ouvrir un projet de panorama...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.pap)|*.pap|Alle Dateien (*.*)|*.*</source>
        <translation>Projet de panorama (*.pap)|*.pap|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>%1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Die DNG-Datei könnte größer als 4 GB werden. Viele Anwendungen sind nicht in der Lage solch große DNGs zu laden.</source>
        <translation>Le fichier DNG pourrait dépasser 4 Go. Beaucoup d&apos;applications ne peuvent pas charger de tels fichiers.</translation>
    </message>
    <message>
        <source>Bild und HDR-Bild können nicht in derselben Datei gespeichert werden.</source>
        <translation>L&apos;image et l&apos;image HDR ne peuvent pas être enregistrées dans le même fichier.</translation>
    </message>
    <message>
        <source>Speichern als Bild bestätigen</source>
        <translation>Confirmer l&apos;enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Speichern als HDR-Bild bestätigen</source>
        <translation>Confirmer l&apos;enregistrement de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Als HDR-Bild speichern unter...</source>
        <translation>Enregistrer comme image HDR...</translation>
    </message>
    <message>
        <source>%ls besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>%ls existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</source>
        <translation>Faites glisser les bords pour redimensionner la zone de recadrage, ou déplacez son centre.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</source>
        <translation>Faites glisser les bords pour redimensionner la zone de recadrage, et les coins pour la pivoter.</translation>
    </message>
    <message>
        <source>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</source>
        <translation>Double-cliquez pour terminer la zone active de forme libre.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</source>
        <translation>Sélectionnez un chevauchement à la souris et corrigez sa position.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</source>
        <translation>Sélectionnez des paires de tuiles à la souris et décalez-les. Maintenez Ctrl pour en sélectionner plusieurs.</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</source>
        <translation>Faites glisser les bords des chevauchements pour modifier la zone de fusion.</translation>
    </message>
    <message>
        <source>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</source>
        <translation>Marquez l&apos;horizon. Estimez sa position si des bâtiments ou des montagnes le cachent.</translation>
    </message>
    <message>
        <source>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</source>
        <translation>Sélectionnez des images à la souris et corrigez leur luminosité dans la fenêtre d&apos;outils.</translation>
    </message>
    <message>
        <source>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</source>
        <translation>Ajoutez une image non associée par glisser-déposer</translation>
    </message>
    <message>
        <source>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</source>
        <translation>Double-cliquez sur une image ou un lien pour ouvrir l&apos;éditeur de points de contrôle</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</source>
        <translation>Faites glisser les bords pour redimensionner la zone de recadrage.</translation>
    </message>
    <message>
        <source>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</source>
        <translation>Sélectionnez plusieurs images avec le bouton gauche + Maj ou Ctrl</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Panorama - Bildausrichtung bearbeiten</source>
        <translation>Panorama - modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Panorama - Helligkeitskorrektur ändern</source>
        <translation>Panorama - modifier la correction de luminosité</translation>
    </message>
    <message>
        <source>Panorama - Horizont begradigen</source>
        <translation>Panorama - redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Panorama - Grafiken einfügen</source>
        <translation>Panorama - insérer des graphiques</translation>
    </message>
    <message>
        <source>Panorama - HDR-Berechnung konfigurieren</source>
        <translation>Panorama - configurer le HDR</translation>
    </message>
    <message>
        <source>Panorama - Nachbearbeiten</source>
        <translation>Panorama - post-traitement</translation>
    </message>
    <message>
        <source>Panorama - Einzelbilder importieren</source>
        <translation>Panorama - importer les images sources</translation>
    </message>
    <message>
        <source>Panorama - Bearbeiten und fertigstellen</source>
        <translation>Panorama - modifier et finaliser</translation>
    </message>
    <message>
        <source>Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Panorama - post-traiter et exporter</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Einzelbilder importieren</source>
        <translation>Assembler un document - importer les images sources</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Bearbeiten und fertigstellen</source>
        <translation>Assembler un document - modifier et finaliser</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Nachbearbeiten und ausgeben</source>
        <translation>Assembler un document - post-traiter et exporter</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Einzelbilder importieren</source>
        <translation>Panorama à une rangée - importer les images sources</translation>
    </message>
    <message>
        <source>Panorama bearbeiten und fertigstellen</source>
        <translation>Modifier et finaliser le panorama</translation>
    </message>
    <message>
        <source>Panorama nachbearbeiten und ausgeben</source>
        <translation>Post-traiter et exporter le panorama</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Panorama à une rangée - modifier et finaliser</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Panorama à une rangée - post-traiter et exporter</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Chargez les images sources du panorama avec «&#xa0;Importer...&#xa0;».

L&apos;ordre et l&apos;orientation des images sont libres.

Continuez ensuite avec «&#xa0;Paramètres&#xa0;» ou «&#xa0;Aligner&#xa0;».</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Chargez les morceaux du document avec «&#xa0;Importer...&#xa0;».

Mettez d&apos;abord les images dans le bon ordre et pivotez-les au besoin.

Continuez ensuite avec «&#xa0;Aligner&#xa0;».</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Chargez les images sources du panorama avec «&#xa0;Importer...&#xa0;».

Mettez d&apos;abord les images dans le bon ordre et pivotez-les au besoin.

Continuez ensuite avec «&#xa0;Paramètres&#xa0;» ou «&#xa0;Aligner&#xa0;».</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche :
saisir une image pour la déplacer, ou un de ses coins pour la pivoter
-(B) Bouton droit : déplacer la caméra
- Molette : zoom avant/arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche : sélectionner une image
-(B) Bouton droit : déplacer la caméra
- Molette : zoom avant/arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche :
saisir un graphique pour le déplacer, un coin pour le pivoter ou un bord pour le redimensionner
-(B) Bouton droit : déplacer la caméra
- Molette : zoom avant/arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche : déplacer la caméra
-(B) Bouton droit : déplacer la caméra
- Molette : zoom avant/arrière

Ceci est un aperçu du panorama.

Vous pouvez le corriger avec les outils du menu «&#xa0;Édition&#xa0;» ou le finaliser avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche :
saisir une image pour la déplacer, ou un de ses coins pour la pivoter
-(B) Bouton droit : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche : sélectionner une image
-(B) Bouton droit : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche : saisir le panorama pour le déplacer ou le pivoter
-(B) Bouton droit : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche :
saisir un graphique pour le déplacer, un coin pour le pivoter ou un bord pour le redimensionner
-(B) Bouton droit : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche : faire défiler la vue
-(B) Bouton droit : faire défiler la vue

Ceci est un aperçu du panorama.

Vous pouvez le corriger avec les outils du menu «&#xa0;Édition&#xa0;» ou le finaliser avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Vue d&apos;ensemble des images sources.

Vous pouvez corriger le panorama avec les outils du menu «&#xa0;Édition&#xa0;» ou le finaliser avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Les images alignées sont affichées en résolution réduite. Le panorama n&apos;atteint sa qualité finale qu&apos;avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>Ceci est maintenant un aperçu du document.

Vous pouvez le corriger avec les outils du menu «&#xa0;Édition&#xa0;» ou le finaliser avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Ceci est maintenant un aperçu du panorama.

Vous pouvez le corriger avec les outils du menu «&#xa0;Édition&#xa0;» ou le finaliser avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Ceci est un aperçu réduit. Le panorama n&apos;atteint sa qualité finale qu&apos;avec «&#xa0;Rendu/⁠Recadrage&#xa0;».</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Exportieren&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Nachbearbeiten&apos; und &apos;Skalieren&apos; verfeinern oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>Vous pouvez maintenant exporter le panorama dans divers formats avec «&#xa0;Exporter&#xa0;», ou l&apos;imprimer.

Vous pouvez encore l&apos;affiner avec «&#xa0;Post-traitement&#xa0;» et «&#xa0;Redimensionnement&#xa0;», ou l&apos;intégrer à une visite virtuelle avec «&#xa0;Zones actives&#xa0;».

Vous pouvez aussi revenir en arrière avec «&#xa0;Édition&#xa0;» ou «&#xa0;Rendu/⁠Recadrage&#xa0;» pour le corriger</translation>
    </message>
    <message>
        <source>Vorschau mit geringer Qualität/niedriger Auflösung!</source>
        <translation>Aperçu en basse qualité/résolution !</translation>
    </message>
    <message>
        <source>1 Bild in 1 Reihe und 1 Spalte</source>
        <translation>1 image sur 1 rangée et 1 colonne</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in 1 Reihe und %d Spalten</source>
        <translation>%d séries d&apos;expositions (%d images) sur 1 rangée et %d colonnes</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in %d Reihen und 1 Spalte</source>
        <translation>%d séries d&apos;expositions (%d images) sur %d rangées et 1 colonne</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen (%d Bilder) in %d Reihen und %d Spalten</source>
        <translation>%d séries d&apos;expositions (%d images) sur %d rangées et %d colonnes</translation>
    </message>
    <message>
        <source>%d Bilder in 1 Reihe und %d Spalten</source>
        <translation>%d images sur 1 rangée et %d colonnes</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und 1 Spalte</source>
        <translation>%d images sur %d rangées et 1 colonne</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und %d Spalten</source>
        <translation>%d images sur %d rangées et %d colonnes</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Très bonne</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Relativ gut</source>
        <translation>Assez bonne</translation>
    </message>
    <message>
        <source>Nicht gut</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Mauvaise</translation>
    </message>
    <message>
        <source>1 weiteres Einzelbild</source>
        <translation>1 autre image</translation>
    </message>
    <message>
        <source>%d weitere Einzelbilder</source>
        <translation>%d autres images</translation>
    </message>
    <message>
        <source>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</source>
        <translation>Écart moyen %.2f %% / qualité de la concordance : %ls</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder: %d</source>
        <translation>Images non associées : %d</translation>
    </message>
    <message>
        <source>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</source>
        <translation>L&apos;installation est peut-être défectueuse. Fichiers de la visionneuse introuvables !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est plein ou protégé en écriture !</translation>
    </message>
    <message>
        <source>Brennweite abschätzen...</source>
        <translation>Estimation de la focale...</translation>
    </message>
    <message>
        <source>Vignettierung abschätzen...</source>
        <translation>Estimation du vignetage...</translation>
    </message>
    <message>
        <source>Bild %d verformen...</source>
        <translation>Déformation de l&apos;image %d...</translation>
    </message>
    <message>
        <source>Überlappung Bild %d und %d suchen...</source>
        <translation>Recherche du chevauchement des images %d et %d...</translation>
    </message>
    <message>
        <source>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</source>
        <translation>Seuls de très petits chevauchements ont été trouvés !
Essayer quand même de déterminer la focale ?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Bilder verformen...</source>
        <translation>Déformation des images...</translation>
    </message>
    <message>
        <source>Bildüberlappungen ermitteln...</source>
        <translation>Recherche des chevauchements...</translation>
    </message>
    <message>
        <source>Panoramabild berechnen</source>
        <translation>Calcul du panorama</translation>
    </message>
    <message>
        <source>Details anpassen...</source>
        <translation>Ajustement des détails...</translation>
    </message>
    <message>
        <source>Überblenden...</source>
        <translation>Fusion...</translation>
    </message>
    <message>
        <source>- x - Pixel</source>
        <translation>- x - pixels</translation>
    </message>
    <message>
        <source>Bild/Gruppe</source>
        <translation>Image/Groupe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Alignement (décalage x|décalage y)</translation>
    </message>
    <message>
        <source>Ausrichtung (yaw|pitch|roll)</source>
        <translation>Alignement (lacet|tangage|roulis)</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Correction du point de vue</translation>
    </message>
    <message>
        <source>Belichtungs-Korrektur</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</source>
        <translation>Modifiez, chargez ou enregistrez la focale et les paramètres d&apos;objectif et de vignetage.&lt;br/&gt;&lt;b&gt;Attention&lt;/b&gt; : les paramètres qui ne sont pas déterminés automatiquement ne peuvent pas être optimisés.</translation>
    </message>
    <message>
        <source>Diese Seite drucken</source>
        <translation>Imprimer cette page</translation>
    </message>
    <message>
        <source>Seitenzahl: %d x %d Seiten</source>
        <translation>Pages : %d x %d</translation>
    </message>
    <message>
        <source>%d Seite(n) ausgewählt</source>
        <translation>%d page(s) sélectionnée(s)</translation>
    </message>
    <message>
        <source>Es ist keine Seite zum Drucken ausgewählt!</source>
        <translation>Aucune page n&apos;est sélectionnée pour l&apos;impression !</translation>
    </message>
    <message>
        <source>Panorama-Bild</source>
        <translation>Image panoramique</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Übersicht über die verfügbaren Projektionen</source>
        <translation>Vue d&apos;ensemble des projections disponibles</translation>
    </message>
    <message>
        <source>Perspektivische (rectilineare) Projektion</source>
        <translation>Projection perspective (rectilinéaire)</translation>
    </message>
    <message>
        <source>Ahmt ein normales Kameraobjektiv nach: Gerade Linien bleiben gerade. Ideal für kleine Sichtfelder; bei großen Bildwinkeln werden Objekte am Rand verzerrt.</source>
        <translation>Imite un objectif normal : les lignes droites restent droites. Idéale pour les petits champs de vision ; aux grands angles, les objets proches du bord sont déformés.</translation>
    </message>
    <message>
        <source>Pannini Projektion</source>
        <translation>Projection Pannini</translation>
    </message>
    <message>
        <source>Wirkt auch bei Sichtfeldern weit über 180° natürlich, nach dem Vorbild klassischer Architekturzeichnungen. Senkrechte Linien bleiben gerade, Perspektive und Kompression halten sich die Waage. Geeignet für Innenräume, Architektur und Stadtansichten.</source>
        <translation>Reste naturelle bien au-delà de 180°, à la manière des dessins d&apos;architecture classiques. Les verticales restent droites, perspective et compression s&apos;équilibrent. Convient aux intérieurs, à l&apos;architecture et aux vues urbaines.</translation>
    </message>
    <message>
        <source>Little Planet (stereographische) Projektion</source>
        <translation>Projection petite planète (stéréographique)</translation>
    </message>
    <message>
        <source>Eine Fischaugen-Projektion, die das Panorama als Kugel auf eine Ebene abbildet, sodass es wie ein kleiner runder Planet wirkt. Beliebt für kreative Darstellungen.</source>
        <translation>Une projection fisheye qui reporte la sphère du panorama sur un plan, lui donnant l&apos;aspect d&apos;une petite planète ronde. Appréciée pour les images créatives.</translation>
    </message>
    <message>
        <source>Fischaugen-Projektion (equidistant)</source>
        <translation>Projection fisheye (équidistante)</translation>
    </message>
    <message>
        <source>Entspricht einem äquidistanten Fischaugenobjektiv: Abstände von der Bildmitte bleiben erhalten, gerade Linien laufen strahlenförmig nach außen. Senkrecht nach oben gerichtete Ansichten mit 180° und mehr dienen in Planetarien als Fulldome-Projektion.</source>
        <translation>Correspond à un objectif fisheye équidistant : les distances au centre sont conservées et les droites rayonnent vers l&apos;extérieur. Les vues au zénith de 180° et plus servent de projection fulldome dans les planétariums.</translation>
    </message>
    <message>
        <source>Fischaugen-Projektion (orthographisch)</source>
        <translation>Projection fisheye (orthographique)</translation>
    </message>
    <message>
        <source>Ein weiteres Fischaugenobjektiv mit einem Sichtfeld von höchstens 180°. Das Bild wirkt wie eine Kugel: am Rand stark verzerrt, in der Mitte weniger gestaucht.</source>
        <translation>Un autre objectif fisheye, au champ de vision de 180° au plus. L&apos;image ressemble à une boule : très déformée au bord, moins comprimée au centre.</translation>
    </message>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Sphérique (équirectangulaire)</translation>
    </message>
    <message>
        <source>Sphärische Projektion (equirectangular)</source>
        <translation>Projection sphérique (équirectangulaire)</translation>
    </message>
    <message>
        <source>Bildet Längen- und Breitengrade direkt auf ein Rechteck ab. Der Standard für 360°-Panoramen und virtuelle Rundgänge; an den Polen wird das Bild extrem gedehnt.</source>
        <translation>Reporte directement longitudes et latitudes sur un rectangle. C&apos;est la norme pour les panoramas à 360° et les visites virtuelles ; l&apos;image est extrêmement étirée aux pôles.</translation>
    </message>
    <message>
        <source>Miller-Projektion</source>
        <translation>Projection de Miller</translation>
    </message>
    <message>
        <source>Eine abgewandelte Mercator-Projektion, die an den Polen weniger verzerrt und den zylindrischen Aufbau beibehält.</source>
        <translation>Une projection de Mercator modifiée, qui déforme moins aux pôles tout en restant cylindrique.</translation>
    </message>
    <message>
        <source>Gall-Projektion (stereographisch)</source>
        <translation>Projection de Gall (stéréographique)</translation>
    </message>
    <message>
        <source>Ein zylindrischer Kompromiss zwischen Form- und Flächenverzerrung. Zeigt große Sichtfelder mit geringer Verzerrung in der Mitte.</source>
        <translation>Un compromis cylindrique entre déformation des formes et des surfaces. Montre de grands champs de vision avec peu de déformation au centre.</translation>
    </message>
    <message>
        <source>Mercator-Projektion</source>
        <translation>Projection de Mercator</translation>
    </message>
    <message>
        <source>Eine zylindrische Projektion, die Winkel im Kleinen erhält, an den Polen aber stark verzerrt. Geeignet, wenn ein Seitenverhältnis von 1:1 gewünscht ist.</source>
        <translation>Une projection cylindrique qui conserve localement les angles mais déforme beaucoup aux pôles. Convient à un format 1:1.</translation>
    </message>
    <message>
        <source>Zylindrische Projektion</source>
        <translation>Projection cylindrique</translation>
    </message>
    <message>
        <source>Die 360°-Ansicht auf der Innenseite eines Zylinders, flach abgerollt. Senkrechte Linien bleiben gerade, waagerechte außer dem Horizont krümmen sich. Das vertikale Sichtfeld ist auf etwa 120° begrenzt, die Ränder sind stark verzerrt.</source>
        <translation>La vue à 360° sur l&apos;intérieur d&apos;un cylindre, déroulé à plat. Les verticales restent droites, les horizontales autres que l&apos;horizon se courbent. Le champ vertical est limité à environ 120° et les bords sont très déformés.</translation>
    </message>
    <message>
        <source>Transversale sphärische Projektion (Cassini)</source>
        <translation>Projection sphérique transverse (Cassini)</translation>
    </message>
    <message>
        <source>Die um 90 Grad gedrehte sphärische Projektion: 360° vertikal und 180° horizontal. Für Panoramen mit großem vertikalem Sichtfeld.</source>
        <translation>La projection sphérique tournée de 90 degrés : 360° à la verticale et 180° à l&apos;horizontale. Pour les panoramas à grand champ vertical.</translation>
    </message>
    <message>
        <source>Transversale Miller-Projektion</source>
        <translation>Projection de Miller transverse</translation>
    </message>
    <message>
        <source>Entspricht der Miller-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>La projection de Miller, tournée de 90 degrés.</translation>
    </message>
    <message>
        <source>Transversale Gall-Projektion (stereograpisch)</source>
        <translation>Projection de Gall transverse (stéréographique)</translation>
    </message>
    <message>
        <source>Entspricht der stereografischen Gall-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>La projection stéréographique de Gall, tournée de 90 degrés.</translation>
    </message>
    <message>
        <source>Transversale Mercator-Projektion</source>
        <translation>Projection de Mercator transverse</translation>
    </message>
    <message>
        <source>Entspricht der Mercator-Projektion, jedoch um 90 Grad gedreht.</source>
        <translation>La projection de Mercator, tournée de 90 degrés.</translation>
    </message>
    <message>
        <source>Transversale zylindrische Projektion</source>
        <translation>Projection cylindrique transverse</translation>
    </message>
    <message>
        <source>Äquivalent zur zylindrischen Projektion, jedoch um 90 Grad gedreht. Gut geeignet für schmale vertikale Panoramen.</source>
        <translation>La projection cylindrique, tournée de 90 degrés. Convient bien aux panoramas verticaux étroits.</translation>
    </message>
    <message>
        <source>Normale perspektivische Projektion</source>
        <translation>Projection perspective normale</translation>
    </message>
    <message>
        <source>Würfelseite, 90° quadratisch</source>
        <translation>Face de cube, carré de 90°</translation>
    </message>
    <message>
        <source>180°-Pannini für Architektur und Skylines</source>
        <translation>Pannini à 180° pour l&apos;architecture et les vues urbaines</translation>
    </message>
    <message>
        <source>Little Planet-Panorama</source>
        <translation>Panorama petite planète</translation>
    </message>
    <message>
        <source>180°-Fulldome Projektion</source>
        <translation>Projection fulldome à 180°</translation>
    </message>
    <message>
        <source>Vollsphärisches 360°x180°-Panorama</source>
        <translation>Panorama sphérique complet 360°x180°</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Position (x/y):</source>
        <translation>Position (x/y) :</translation>
    </message>
    <message>
        <source>Transformation (y/p/r):</source>
        <translation>Transformation (l/t/r) :</translation>
    </message>
    <message>
        <source>Max. Größe:</source>
        <translation>Taille max. :</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est-il plein ou protégé en écriture ?</translation>
    </message>
    <message>
        <source>Ansicht: %d:1</source>
        <translation>Vue : %d:1</translation>
    </message>
    <message>
        <source>Ansicht: 1:%d</source>
        <translation>Vue : 1:%d</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Régler le champ de vision...</translation>
    </message>
    <message>
        <source>filters not found!</source>
        <translation>filtres introuvables !</translation>
    </message>
    <message>
        <source>Vexlora Handbuch.pdf</source>
        <translation>Manuel Vexlora.pdf</translation>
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
        <translation>Aligner</translation>
    </message>
    <message>
        <source>4. Schritt: Bilder ausrichten und angleichen</source>
        <translation>Étape 4 : aligner et harmoniser les images</translation>
    </message>
    <message>
        <source>Bilder ausrichten</source>
        <translation>Aligner les images</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Panorama als Bild, interaktives 3D-Panorama oder Projektdatei ausgeben.</source>
        <translation>Exporter le panorama en image, en panorama 3D interactif ou en fichier de projet.</translation>
    </message>
    <message>
        <source>Panorama erstellen</source>
        <translation>Créer un panorama</translation>
    </message>
    <message>
        <source>Klassisches, einreihiges Panorama erstellen</source>
        <translation>Créer un panorama classique à une rangée</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Assembler un document</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Tâche :</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Optimale Höhe</source>
        <translation>Hauteur optimale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</source>
        <translation>Vue d&apos;ensemble - maintenez le bouton gauche pour parcourir l&apos;image</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images sources</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</source>
        <translation>Étape 2 : vérifier les images sources, consulter les informations...</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Indiquer la focale</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil et la focale</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Modifier les images sources</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Étape 2 : classer, pivoter et préparer les images sources...</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Indiquer la focale et l&apos;horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil, la focale et l&apos;horizon des images</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama (partiel) à une rangée</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Assembler une rangée de morceaux d&apos;un document</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Aligner le panorama</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama à plusieurs rangées</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Aligner un panorama (partiel)</translation>
    </message>
    <message>
        <source>Tone Mapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Tone Mapping (erfordert HDR-Bild)</source>
        <translation>Tone mapping (image HDR requise)</translation>
    </message>
    <message>
        <source>Tone Mapping (erfordert aktivierten HDR-Modus)</source>
        <translation>Tone mapping (mode HDR requis)</translation>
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
        <translation>Une ou plusieurs images sources n&apos;ont plus leur taille d&apos;origine !</translation>
    </message>
    <message>
        <source>Projekt speichern...</source>
        <translation>Enregistrer le projet...</translation>
    </message>
    <message>
        <source>Neues Panorama </source>
        <translation>Nouveau panorama </translation>
    </message>
    <message>
        <source>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</source>
        <translation>Une image du panorama ne se trouve plus à son emplacement d&apos;origine : %ls
Voulez-vous chercher les images dans un autre dossier ?</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choisir un dossier :</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.pap);;Alle Dateien (*.*)</source>
        <translation>Projet de panorama (*.pap);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Die Datei %ls existiert bereits. Soll sie ersetzt werden?</source>
        <translation>Le fichier %ls existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Lesen/Schreiben in den temporären Ordner
 %ls nicht möglich!
 Bitte prüfen oder anderen Ordner auswählen!</source>
        <translation>Impossible de lire ou d&apos;écrire dans le dossier temporaire
 %ls !
 Vérifiez-le ou choisissez un autre dossier !</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder:</source>
        <translation>Taille des vignettes :</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>Vue :</translation>
    </message>
    <message>
        <source>Vorschau: </source>
        <translation>Aperçu : </translation>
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
        <translation>%ls [%dx%d pixels] (aperçu) &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Änderungen am Projekt %ls speichern ?</source>
        <translation>Enregistrer les modifications du projet %ls ?</translation>
    </message>
    <message>
        <source>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</source>
        <translation>Le disque %ls: risque de manquer d&apos;espace pour les données temporaires du panorama.
Il faut environ %d Mo et %d Mo sont disponibles.
Voulez-vous choisir un dossier temporaire sur un autre disque ?</translation>
    </message>
    <message>
        <source>Unzureichender Speicherplatz</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>Vue 2D</translation>
    </message>
    <message>
        <source>Brennweite und Horizont einstellen</source>
        <translation>Régler la focale et l&apos;horizon</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</source>
        <translation>Pour bien assembler les images, il faut tenir compte de la focale, de l&apos;éventuelle distorsion de l&apos;objectif et de la position de l&apos;horizon.</translation>
    </message>
    <message>
        <source>An Gitter ausrichten</source>
        <translation>Aligner sur une grille</translation>
    </message>
    <message>
        <source>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Vous pouvez prédisposer ici de nombreuses images prises selon un motif régulier, par exemple avec une tête panoramique (motorisée). L&apos;alignement réussit alors même si certaines images n&apos;ont aucun détail. Utile surtout pour les panoramas gigapixels.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</source>
        <translation>Pour bien assembler les images, il faut tenir compte de la focale et de l&apos;éventuelle distorsion de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</source>
        <translation>Saisissez une image à la souris pour la déplacer, ou un de ses coins pour la pivoter.</translation>
    </message>
    <message>
        <source>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</source>
        <translation>Cliquez pour sélectionner le chevauchement de deux images, et faites-le glisser pour le décaler.</translation>
    </message>
    <message>
        <source>Bild beschneiden</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>Faites glisser les lignes pour régler la zone de l&apos;image, et les coins pour la pivoter.</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.
Das Bild wird dann in hoher Qualität berechnet.</source>
        <translation>Faites glisser les lignes pour régler la zone de l&apos;image, et les coins pour la pivoter.
L&apos;image est ensuite calculée en haute qualité.</translation>
    </message>
    <message>
        <source>Panorama fertigstellen</source>
        <translation>Finaliser le panorama</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.
Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>Faites glisser les lignes pour régler la zone du panorama.
Le panorama est ensuite calculé en haute qualité.</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.
Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>Faites glisser les lignes pour régler la zone du panorama, et les coins pour la pivoter.
Le panorama est ensuite calculé en haute qualité.</translation>
    </message>
    <message>
        <source>Belichtung und Weißabgleich</source>
        <translation>Exposition et balance des blancs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</source>
        <translation>La partie supérieure règle la correction automatique et la luminosité de l&apos;ensemble. La partie inférieure fait de même pour chaque image.</translation>
    </message>
    <message>
        <source>Hotspots bearbeiten</source>
        <translation>Modifier les zones actives</translation>
    </message>
    <message>
        <source>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</source>
        <translation>Les zones actives sont intégrées aux panoramas interactifs. Ce sont des graphiques liés à une page web ou à un autre panorama. Saisissez l&apos;adresse cible comme URL et, au besoin, une brève description.</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</source>
        <translation>Déplacez et pivotez le panorama à la souris jusqu&apos;à ce que les verticales soient droites et que l&apos;horizon suive le repère.</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insérer des graphiques</translation>
    </message>
    <message>
        <source>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</source>
        <translation>Vous pouvez insérer ici des fichiers image, comme des logos, dans le panorama. Ils sont intégrés à l&apos;image lors du rendu/recadrage.</translation>
    </message>
    <message>
        <source>Detailanpassungen</source>
        <translation>Ajustements de détail</translation>
    </message>
    <message>
        <source>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</source>
        <translation>Corrigez les détails en sélectionnant une tuile du chevauchement et en décalant ses images à la souris. Les flèches de cette fenêtre les décalent au pixel près.</translation>
    </message>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Modifier les transitions</translation>
    </message>
    <message>
        <source>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</source>
        <translation>Faites glisser les lignes pour modifier la zone de fusion. Cela permet de masquer des doublons, dus par exemple à des voitures ou des passants.</translation>
    </message>
    <message>
        <source>HDR-Einstellungen bearbeiten</source>
        <translation>Modifier les réglages HDR</translation>
    </message>
    <message>
        <source>Erstelle hier HDR-Bilder mittels HDR/Tonemapping oder Exposure Fusion (Belichtungsfusion). Wähle den Modus und konfiguriere die Einstellungen für die ideale Darstellung.</source>
        <translation>Créez des images HDR par tone mapping ou par fusion d&apos;expositions. Choisissez le mode et ajustez ses réglages pour le meilleur rendu.</translation>
    </message>
    <message>
        <source>Bild nachbearbeiten</source>
        <translation>Post-traiter l&apos;image</translation>
    </message>
    <message>
        <source>Verbessere und verfeinere die Darstellung des Bildes mit nicht-destruktiven Filtern, um den bestmöglichen visuellen Eindruck zu erzielen.</source>
        <translation>Améliorez et affinez le rendu de l&apos;image avec des filtres non destructifs.</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Pfeil, hoch</source>
        <translation>Flèche, haut</translation>
    </message>
    <message>
        <source>Pfeil, hoch, groß</source>
        <translation>Flèche, haut, grande</translation>
    </message>
    <message>
        <source>Pfeil, links</source>
        <translation>Flèche, gauche</translation>
    </message>
    <message>
        <source>Pfeil, links, groß</source>
        <translation>Flèche, gauche, grande</translation>
    </message>
    <message>
        <source>Pfeil, rechts</source>
        <translation>Flèche, droite</translation>
    </message>
    <message>
        <source>Pfeil, rechts, groß</source>
        <translation>Flèche, droite, grande</translation>
    </message>
    <message>
        <source>Pfeil, runter</source>
        <translation>Flèche, bas</translation>
    </message>
    <message>
        <source>Pfeil, runter, groß</source>
        <translation>Flèche, bas, grande</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig</source>
        <translation>Flèche, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig, groß</source>
        <translation>Flèche, circulaire, grande</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig</source>
        <translation>Flèche, haut, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig, groß</source>
        <translation>Flèche, haut, circulaire, grande</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig</source>
        <translation>Flèche, gauche, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig, groß</source>
        <translation>Flèche, gauche, circulaire, grande</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig</source>
        <translation>Flèche, droite, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig, groß</source>
        <translation>Flèche, droite, circulaire, grande</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig</source>
        <translation>Flèche, bas, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig, groß</source>
        <translation>Flèche, bas, circulaire, grande</translation>
    </message>
    <message>
        <source>Information, weiß</source>
        <translation>Information, blanche</translation>
    </message>
    <message>
        <source>Information, weiß, groß</source>
        <translation>Information, blanche, grande</translation>
    </message>
    <message>
        <source>Information, blau</source>
        <translation>Information, bleue</translation>
    </message>
    <message>
        <source>Information, blau, groß</source>
        <translation>Information, bleue, grande</translation>
    </message>
    <message>
        <source>Marker, weiß</source>
        <translation>Repère, blanc</translation>
    </message>
    <message>
        <source>Marker, weiß, groß</source>
        <translation>Repère, blanc, grand</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten</source>
        <translation>Repère, blanc avec ombre</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten, groß</source>
        <translation>Repère, blanc avec ombre, grand</translation>
    </message>
    <message>
        <source>Marker, rot</source>
        <translation>Repère, rouge</translation>
    </message>
    <message>
        <source>Marker, rot, groß</source>
        <translation>Repère, rouge, grand</translation>
    </message>
    <message>
        <source>Marker, grün</source>
        <translation>Repère, vert</translation>
    </message>
    <message>
        <source>Marker, grün, groß</source>
        <translation>Repère, vert, grand</translation>
    </message>
    <message>
        <source>Marker, blau</source>
        <translation>Repère, bleu</translation>
    </message>
    <message>
        <source>Marker, blau, groß</source>
        <translation>Repère, bleu, grand</translation>
    </message>
    <message>
        <source>Marker, gelb</source>
        <translation>Repère, jaune</translation>
    </message>
    <message>
        <source>Marker, gelb, groß</source>
        <translation>Repère, jaune, grand</translation>
    </message>
    <message>
        <source>Ziel, weiß</source>
        <translation>Cible, blanche</translation>
    </message>
    <message>
        <source>Ziel, weiß, groß</source>
        <translation>Cible, blanche, grande</translation>
    </message>
    <message>
        <source>Ziel, rot</source>
        <translation>Cible, rouge</translation>
    </message>
    <message>
        <source>Ziel, rot, groß</source>
        <translation>Cible, rouge, grande</translation>
    </message>
    <message>
        <source>Ziel, grün</source>
        <translation>Cible, verte</translation>
    </message>
    <message>
        <source>Ziel, grün, groß</source>
        <translation>Cible, verte, grande</translation>
    </message>
    <message>
        <source>Ziel, blau</source>
        <translation>Cible, bleue</translation>
    </message>
    <message>
        <source>Ziel, blau, groß</source>
        <translation>Cible, bleue, grande</translation>
    </message>
    <message>
        <source>Ziel, gelb</source>
        <translation>Cible, jaune</translation>
    </message>
    <message>
        <source>Ziel, gelb, groß</source>
        <translation>Cible, jaune, grande</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Kreis, groß</source>
        <translation>Cercle, grand</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Ring, groß</source>
        <translation>Anneau, grand</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts</source>
        <translation>Flèche, en avant</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts, groß</source>
        <translation>Flèche, en avant, grande</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone mapping</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping (erfordert HDR-Bild)</source>
        <translation>HDR / Tone mapping (image HDR requise)</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping (erfordert aktiven HDR-Modus)</source>
        <translation>HDR / Tone mapping (mode HDR requis)</translation>
    </message>
    <message>
        <source>Drittanbieter-Lizenzinformation...</source>
        <translation>Licences de tiers...</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubique (normale)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubique (plus nette)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubique (plus douce)</translation>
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
        <translation>Aucune (plus proche)</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/canal (%s)</translation>
    </message>
    <message>
        <source>Größe (Pixel)</source>
        <translation>Taille (pixels)</translation>
    </message>
    <message>
        <source>%dx%d</source>
        <translation>%dx%d</translation>
    </message>
    <message>
        <source>Anzahl Pixel</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>%.2f Mio</source>
        <translation>%.2f millions</translation>
    </message>
    <message>
        <source>Dateigröße unkomprimiert</source>
        <translation>Taille non compressée</translation>
    </message>
    <message>
        <source>%.2f MB</source>
        <translation>%.2f Mo</translation>
    </message>
    <message>
        <source>%.2f kB</source>
        <translation>%.2f ko</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV)</source>
        <translation>Champ horizontal (HFOV)</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV)</source>
        <translation>Champ vertical (VFOV)</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld</source>
        <translation>Plage verticale</translation>
    </message>
    <message>
        <source>%.2f bis %.2f°</source>
        <translation>%.2f à %.2f°</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]</source>
        <translation>Paramètres de l&apos;objectif [a,b,c,d,x,y]</translation>
    </message>
    <message>
        <source>Vignettierungsparameter [v1,v2,v3]</source>
        <translation>Paramètres de vignettage [v1,v2,v3]</translation>
    </message>
    <message>
        <source>Exposure Fusion</source>
        <translation>Fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>(Belichtungsfusion der Belichtungsreihen, dann Panorama erstellen)</source>
        <translation>(fusionner les séries, puis créer le panorama)</translation>
    </message>
    <message>
        <source>Echtes HDR</source>
        <translation>HDR véritable</translation>
    </message>
    <message>
        <source>(HDR-Merge der Belichtungsreihen, dann Panorama erstellen)</source>
        <translation>(fusion HDR des séries, puis créer le panorama)</translation>
    </message>
    <message>
        <source>Exposure Fusion aus einzelnen Belichtungen</source>
        <translation>Fusion à partir d&apos;expositions uniques</translation>
    </message>
    <message>
        <source>(unterschiedliche Varianten eines Bildes zusammenführen)</source>
        <translation>(combiner plusieurs variantes d&apos;une image)</translation>
    </message>
    <message>
        <source>(jede Belichtung zusammenfügen, dann Belichtungsfusion)</source>
        <translation>(assembler chaque exposition, puis les fusionner)</translation>
    </message>
    <message>
        <source>(jede Belichtung zusammenfügen, dann HDR-Merge)</source>
        <translation>(assembler chaque exposition, puis fusion HDR)</translation>
    </message>
    <message>
        <source>nicht aktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>Verwendete Bilder</source>
        <translation>Images utilisées</translation>
    </message>
    <message>
        <source>HDR-Modus</source>
        <translation>Mode HDR</translation>
    </message>
    <message>
        <source>Input-Farbtiefe</source>
        <translation>Profondeur d&apos;entrée</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>Panorama fertiggestellt</source>
        <translation>Panorama terminé</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Input-Farbprofil</source>
        <translation>Profil d&apos;entrée</translation>
    </message>
    <message>
        <source>konvertiert in internes HDR-Profil</source>
        <translation>converti en profil HDR interne</translation>
    </message>
    <message>
        <source>Dateinamen Einzelbilder</source>
        <translation>Fichiers des images sources</translation>
    </message>
    <message>
        <source>  Bild %d</source>
        <translation>  Image %d</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Bildinformation</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Profil de couleur</translation>
    </message>
    <message>
        <source>Internes HDR-Profil</source>
        <translation>Profil HDR interne</translation>
    </message>
    <message>
        <source>EXIF Daten</source>
        <translation>Données EXIF</translation>
    </message>
    <message>
        <source>Neue Version %1 Pro verfügbar (installiert ist %2 Pro)</source>
        <translation>Nouvelle version %1 Pro disponible (%2 Pro est installée)</translation>
    </message>
    <message>
        <source>Eine neue Version Vexlora %1 Pro ist verfügbar</source>
        <translation>Une nouvelle version, Vexlora %1 Pro, est disponible</translation>
    </message>
    <message>
        <source>Ein Update auf Vexlora %1 Pro ist verfügbar</source>
        <translation>Une mise à jour vers Vexlora %1 Pro est disponible</translation>
    </message>
    <message>
        <source>Zur Download-Seite...</source>
        <translation>Vers la page de téléchargement...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</source>
        <translation>La recherche d&apos;une nouvelle version a échoué ! Le site est inaccessible.</translation>
    </message>
    <message>
        <source>Ihre Version von Vexlora ist auf dem neuesten Stand!</source>
        <translation>Votre version de Vexlora est à jour !</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen!</source>
        <translation>La recherche d&apos;une nouvelle version a échoué !</translation>
    </message>
    <message>
        <source>Das Projekt %ls wurde nicht vollständig geöffnet. Die Datei bleibt unverändert; zum Weiterarbeiten öffnen Sie sie erneut.</source>
        <translation>Le projet %ls n&apos;a pas été ouvert entièrement. Le fichier reste inchangé ; ouvrez-le à nouveau pour continuer à y travailler.</translation>
    </message>
    <message>
        <source>Das Dokument wurde nicht gefunden:
%1</source>
        <translation>Le document est introuvable :
%1</translation>
    </message>
    <message>
        <source>Es wurde kein Programm gefunden, das PDF-Dateien anzeigt. Sie finden das Dokument hier:
%1</source>
        <translation>Aucun programme capable d&apos;afficher les fichiers PDF n&apos;a été trouvé. Le document se trouve ici :
%1</translation>
    </message>
    <message>
        <source>Wartet auf die Berechnung im Batch-Renderer.</source>
        <translation>En attente du calcul par le rendu par lots.</translation>
    </message>
    <message>
        <source>Schwenk: -, Neigung: -</source>
        <translation>Panoramique : -, inclinaison : -</translation>
    </message>
    <message>
        <source>Schwenk: %.2f°, Neigung: %.2f°</source>
        <translation>Panoramique : %.2f°, inclinaison : %.2f°</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d</source>
        <translation>Images dans le panorama : %d</translation>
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
        <translation>Imprimer en PDF...</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet; das Poster wird in eine PDF-Datei gedruckt.</source>
        <translation>Aucune imprimante n&apos;est configurée ; le poster est imprimé dans un fichier PDF.</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei %ls ist beschädigt oder unvollständig und kann nicht gelesen werden.</source>
        <translation>Le fichier %ls est endommagé ou incomplet et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message numerus="yes">
        <source>Die RAW-Datei %ls hat %1 × %2 Pixel, und sie zu entwickeln braucht %3 Arbeitsspeicher; von den %4, die das Programm belegen darf, bleiben neben dem, was es schon belegt, nur %5.</source>
        <translation>
            <numerusform>Le fichier RAW %ls a %1 × %2 pixels, et son développement demande %3 de mémoire ; du %4 que le programme peut occuper, il ne reste que %5 à côté de ce qu&apos;il occupe déjà.</numerusform>
            <numerusform>Le fichier RAW %ls a %1 × %2 pixels, et son développement demande %3 de mémoire ; des %4 que le programme peut occuper, il ne reste que %5 à côté de ce qu&apos;il occupe déjà.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Bilder</source>
        <translation>Erreur lors du chargement des images</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder</source>
        <translation>Erreur lors de l&apos;alignement des images</translation>
    </message>
    <message numerus="yes">
        <source>Das Bild %ls hat %1 × %2 Pixel und braucht entpackt %3, mehr als die %4 Arbeitsspeicher, die das Programm belegen darf, und der freie Platz im temporären Ordner fassen.</source>
        <translation>
            <numerusform>L&apos;image %ls a %1 × %2 pixels et demande %3 une fois décodée, plus que ne peuvent contenir le %4 de mémoire que le programme peut occuper et l&apos;espace libre du dossier temporaire.</numerusform>
            <numerusform>L&apos;image %ls a %1 × %2 pixels et demande %3 une fois décodée, plus que ne peuvent contenir les %4 de mémoire que le programme peut occuper et l&apos;espace libre du dossier temporaire.</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Datei %ls ist beschädigt; ihre Pixel waren aber vollständig zu lesen.</source>
        <translation>Le fichier %ls est endommagé, mais tous ses pixels ont pu être lus.</translation>
    </message>
    <message>
        <source>Die Datei %ls ist kein gültiges Panorama-Projekt!</source>
        <translation>Le fichier %ls n&apos;est pas un projet de panorama valide !</translation>
    </message>
    <message>
        <source>Das Panorama-Projekt %ls ist beschädigt!</source>
        <translation>Le projet de panorama %ls est endommagé !</translation>
    </message>
    <message>
        <source>Das interaktive Panorama konnte nicht gespeichert werden: %1</source>
        <translation>Le panorama interactif n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Für das Bild %ls reichte der Arbeitsspeicher nicht; das Programm darf höchstens %1 belegen.</source>
        <translation>La mémoire n&apos;a pas suffi pour l&apos;image %ls ; le programme peut occuper au plus %1.</translation>
    </message>
    <message>
        <source>Brennweiten vergleichen...</source>
        <translation>Comparaison des focales...</translation>
    </message>
    <message>
        <source>Die Datei %ls hat sich geändert, seit sie geladen wurde. Laden Sie die Bilder neu, um zusammenzufügen, was sie jetzt enthält.</source>
        <translation>Le fichier %ls a changé depuis son chargement. Chargez de nouveau les images pour assembler ce qu’elles contiennent maintenant.</translation>
    </message>
    <message>
        <source>Das Panorama von %1 × %2 Pixeln braucht zum Rendern %3 temporären Speicher auf der Festplatte, im Ordner %4 sind aber nur %5 frei.
Bitte wählen Sie für temporäre Dateien ein Laufwerk mit mehr freiem Platz, oder rendern Sie das Panorama kleiner.</source>
        <translation>Le rendu du panorama de %1 × %2 pixels nécessite %3 d&apos;espace disque temporaire, mais seuls %5 sont libres dans le dossier %4.
Choisissez pour les fichiers temporaires un disque disposant de plus d&apos;espace libre, ou rendez le panorama à une taille plus petite.</translation>
    </message>
    <message>
        <source>Die Farbverwaltung fehlt.</source>
        <translation>La gestion des couleurs est absente.</translation>
    </message>
    <message>
        <source>In dieser Farbtiefe kann kein Bild gespeichert werden.</source>
        <translation>Aucune image ne peut être enregistrée dans cette profondeur de couleur.</translation>
    </message>
    <message>
        <source>Der Farbraum ist unbekannt.</source>
        <translation>L&apos;espace colorimétrique est inconnu.</translation>
    </message>
    <message>
        <source>Dieses Dateiformat kann nicht geschrieben werden.</source>
        <translation>Ce format de fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Panoramas!</source>
        <translation>Erreur lors de l&apos;enregistrement du panorama !</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 kann nicht fertiggestellt werden</source>
        <translation>Impossible de terminer %1</translation>
    </message>
    <message>
        <source>%1 kann nicht fertiggestellt werden: %2</source>
        <translation>Impossible de terminer %1 : %2</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen des Projekts</source>
        <translation>Erreur lors de la création du projet</translation>
    </message>
    <message>
        <source>Der Ordner %1 ist nicht zu finden</source>
        <translation>Le dossier %1 est introuvable</translation>
    </message>
    <message>
        <source>Ohne -pR wird nichts berechnet.</source>
        <translation>Rien n&apos;est calculé sans -pR.</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Projekts %1</source>
        <translation>Erreur lors du chargement du projet %1</translation>
    </message>
    <message>
        <source>Warnung: Einige Bilder liegen übereinander oder in anderer Reihenfolge nebeneinander (%1), aber ein Dokument legt sie in der gegebenen Reihenfolge in eine Reihe; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>Avertissement : certaines images sont l&apos;une au-dessus de l&apos;autre ou côte à côte dans un autre ordre (%1), mais un document les place sur une rangée dans l&apos;ordre donné ; le mode panorama (-mm) les aligne</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder liegen gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Avertissement : une image est tournée par rapport aux autres (%1), mais un document ne fait que la décaler et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) l&apos;aligne</numerusform>
            <numerusform>Avertissement : certaines images sont tournées par rapport aux autres (%1), mais un document ne fait que les décaler et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) les aligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder zeigen die Vorlage in einem anderen Maßstab als die anderen (%1), aber ein Dokument verschiebt sie nur und teilt Zeilen an den Nähten; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Avertissement : une image montre l&apos;original à une autre échelle que les autres (%1), mais un document ne fait que la décaler et coupe les lignes le long des raccords ; le mode panorama (-mm) l&apos;aligne</numerusform>
            <numerusform>Avertissement : certaines images montrent l&apos;original à une autre échelle que les autres (%1), mais un document ne fait que les décaler et coupe les lignes le long des raccords ; le mode panorama (-mm) les aligne</numerusform>
        </translation>
    </message>
    <message>
        <source>die Datei nennt %1 mm</source>
        <translation>le fichier indique %1 mm</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder haben ungleiche Brennweiten (%1), aber eine einzelne Reihe richtet sie durch ein Objektiv aus; der Panorama-Modus (-mm) gibt jedem ein eigenes</source>
        <translation>Avertissement : les images ont des focales différentes (%1), mais une rangée simple les aligne par un seul objectif ; le mode panorama (-mm) donne à chacune le sien</translation>
    </message>
    <message>
        <source>%1 ist die Projektdatei.</source>
        <translation>%1 est le fichier du projet.</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas</source>
        <translation>Erreur lors du calcul du panorama</translation>
    </message>
    <message>
        <source>Das Projekt ist nicht berechnet.</source>
        <translation>Le projet n&apos;est pas calculé.</translation>
    </message>
    <message>
        <source>%1 ist eines der Eingabebilder.</source>
        <translation>%1 est l&apos;une des images d&apos;entrée.</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: -pA gibt es nur im Panorama-Modus</source>
        <translation>Erreur lors de l&apos;alignement des images : -pA n&apos;existe qu&apos;en mode panorama</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Es gibt keine</source>
        <translation>Erreur lors de l&apos;alignement des images : il n&apos;y en a aucune</translation>
    </message>
    <message>
        <source>Diese haben Passpunkte miteinander gemeinsam, aber nicht mit dem Panorama: %1</source>
        <translation>Celles-ci ont des points de contrôle en commun entre elles, mais pas avec le panorama : %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: %1</source>
        <translation>Laissée de côté, car elle n&apos;a de points de contrôle en commun avec aucune autre image : %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da es die Ansicht %2-mal gröber zeigt als die feinsten Bilder und auch in deren Auflösung mit keinem anderen Bild Passpunkte gemeinsam hat: %1</source>
        <translation>Laissée de côté, car elle montre la vue %2 fois plus grossièrement que les images les plus fines et n&apos;a de points de contrôle en commun avec aucune autre image, même à leur finesse : %1</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas: -pR gibt es nur im Panorama-Modus</source>
        <translation>Erreur lors du calcul du panorama : -pR n&apos;existe qu&apos;en mode panorama</translation>
    </message>
    <message>
        <source>Fehler beim Berechnen des Panoramas: Die Bilder sind nicht ausgerichtet, siehe -pA</source>
        <translation>Erreur lors du calcul du panorama : les images ne sont pas alignées, voir -pA</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (ermittelt)</source>
        <translation>%1 (ajustée)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2)</source>
        <translation>%1 (ajustée ; les fichiers indiquent %2)</translation>
    </message>
    <message>
        <source>%1 (angegeben)</source>
        <translation>%1 (donnée)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; angegeben: %2)</source>
        <translation>%1 (ajustée ; %2 donnée)</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl Blickfelder, die so weit sind wie ihre (%1 Grad rundum), sich überlappen müssen: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Erreur lors de l&apos;alignement des images : aucune paire d&apos;entre elles n&apos;a de points de contrôle en commun, bien que des champs aussi larges que les leurs (%1 degrés tout autour) doivent se chevaucher : leurs recouvrements montrent peut-être trop peu de texture, ou sont trop étroits, pour se correspondre</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl je zwei ihrer Blickfelder (%1 Grad breit) zusammen mehr als eine volle Drehung ergeben und sich überlappen, wo auch immer sie in einem Ring aufgenommen wurden: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Erreur lors de l&apos;alignement des images : aucune paire d&apos;entre elles n&apos;a de points de contrôle en commun, bien que deux quelconques de leurs champs (%1 degrés de large) fassent ensemble plus d&apos;un tour complet et se chevauchent où qu&apos;elles aient été prises sur un même anneau : leurs recouvrements montrent peut-être trop peu de texture, ou sont trop étroits, pour se correspondre</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon überlappen sich</source>
        <translation>Erreur lors de l&apos;alignement des images : aucune paire d&apos;entre elles ne se chevauche</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen eine flache Vorlage in ungleichen Maßstäben, und jedes wurde in einem eigenen Maßstab ausgerichtet: %1</source>
        <translation>Avertissement : les images montrent un même original plat à des échelles différentes, chacune alignée à sa propre échelle : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder haben ungleiche Brennweiten, und jedes wurde durch ein eigenes Objektiv ausgerichtet: %1</source>
        <translation>Avertissement : les images ont des focales différentes, chacune alignée par un objectif qui lui est propre : %1</translation>
    </message>
    <message>
        <source>%1 (die Datei nennt %2; ausgerichtet mit %3)</source>
        <translation>%1 (le fichier indique %2 ; alignée à %3)</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und jedes wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1</source>
        <translation>Avertissement : les points de contrôle de ces images contredisent la focale de leurs fichiers, et chacune a été alignée par l&apos;objectif que montrent les points : %1</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang gelegt, mit oben an der rechten Seite jedes Bildes; wurde die Kamera andersherum gedreht, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté, et non pour une colonne inclinée de haut en bas, et posées le long de l&apos;horizon avec le haut du côté droit de chaque image ; si l&apos;appareil était tourné dans l&apos;autre sens, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, nicht für eine Spalte, die auf und ab geneigt wurde, und am Horizont entlang gelegt, mit oben an der linken Seite jedes Bildes; wurde die Kamera andersherum gedreht, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté, et non pour une colonne inclinée de haut en bas, et posées le long de l&apos;horizon avec le haut du côté gauche de chaque image ; si l&apos;appareil était tourné dans l&apos;autre sens, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, die sie deutlich heller zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté et posées avec en haut le côté qu&apos;elles montrent nettement plus clair, comme le ciel est au-dessus du sol ; si ce côté n&apos;est pas le ciel, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit der Seite nach oben gelegt, die sie deutlich heller zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée avec l&apos;appareil droit, mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut le côté qu&apos;elles montrent nettement plus clair, comme le ciel est au-dessus du sol ; si ce côté n&apos;est pas le ciel, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie ebenso gut ausrichtet; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil droit, et non pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, qui les redresse aussi bien ; si l&apos;appareil était sur le côté, le panorama est couché sur le côté</translation>
    </message>
    <message>
        <source>Die Bilder wurden für die zwei Rücken an Rücken stehenden Objektive einer Kamera gehalten, die rundum sieht, und als aufrecht aufgenommen angenommen, was eine auf der Seite gehaltene Kamera ebenso gut erklärt; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>les images ont été prises pour les deux objectifs dos à dos d&apos;un appareil qui voit tout autour et supposées photographiées avec l&apos;appareil droit, ce qu&apos;un appareil tenu sur le côté explique aussi bien ; si l&apos;appareil était sur le côté, le panorama est couché sur le côté</translation>
    </message>
    <message>
        <source>Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr Halter auch geneigt war, und wurden nach der Seite ausgerichtet, die sie deutlich heller und ruhiger zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht der Horizont schief</source>
        <translation>les images de fisheyes qui voient tout autour se redressent aussi bien quelle que soit l&apos;inclinaison de leur support, et elles ont été redressées d&apos;après le côté qu&apos;elles montrent nettement plus clair et plus uni, comme le ciel au-dessus du sol ; si ce côté n&apos;est pas le ciel, l&apos;horizon penche</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit der Kamera auf dem Kopf aufgenommen angesehen und umgedreht, da sie unter dem Horizont eine deutlich hellere und blauere Seite zeigen, wie es der Himmel ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour des vues faites avec l&apos;appareil à l&apos;envers et retournées, car elles montrent sous l&apos;horizon un côté nettement plus clair et plus bleu, comme l&apos;est le ciel ; si ce côté n&apos;est pas le ciel, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem Horizont eine ruhigere Seite zeigen, die deutlich heller oder vom Horizont weg blauer ist, wie es ein grauer Himmel oder einer bei Sonnenuntergang ist; war die Kamera auf dem Kopf, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour des vues faites avec l&apos;appareil droit, bien qu&apos;elles montrent sous l&apos;horizon un côté plus uni, nettement plus clair ou plus bleu loin de l&apos;horizon, comme l&apos;est un ciel gris ou de coucher de soleil ; si l&apos;appareil était à l&apos;envers, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden als mit aufrechter Kamera aufgenommen angesehen, obwohl sie unter dem Horizont eine deutlich hellere Seite zeigen als darüber, die der Himmel sein kann; war die Kamera auf dem Kopf, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour des vues faites avec l&apos;appareil droit, bien qu&apos;elles montrent sous l&apos;horizon un côté nettement plus clair qu&apos;au-dessus, qui peut être le ciel ; si l&apos;appareil était à l&apos;envers, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine kurze Reihe gehalten, die mit gerade gehaltener Kamera einem Hang folgend aufgenommen wurde, was eine schief gehaltene Kamera ebenso gut erklärt, und sie zeigen keine aufrechten Linien, die das entscheiden; war die Kamera schief gehalten, steht der Horizont schief</source>
        <translation>les images ont été prises pour une courte rangée photographiée avec l&apos;appareil tenu droit, la visée suivant une pente, ce qu&apos;un appareil tenu de travers explique aussi bien, et elles ne montrent pas de lignes verticales qui permettent de trancher ; si l&apos;appareil était tenu de travers, l&apos;horizon penche</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, auf der ihre aufrechten Linien stehen, wie Gebäude über eine von Hand gehaltene Kamera aufragen, obwohl die andere Seite deutlich heller ist; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté et posées avec en haut le côté où se dressent leurs lignes verticales, comme les bâtiments s&apos;élèvent au-dessus d&apos;un appareil tenu à la main, bien que l&apos;autre côté soit nettement plus clair ; si ces lignes ne se dressent pas au-dessus de l&apos;appareil, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, wie ihre aufrechten Linien zeigen, und mit der Seite nach oben gelegt, auf der diese Linien stehen, wie Gebäude über eine von Hand gehaltene Kamera aufragen; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté, comme le montrent leurs lignes verticales, et posées avec en haut le côté où se dressent ces lignes, comme les bâtiments s&apos;élèvent au-dessus d&apos;un appareil tenu à la main ; si ces lignes ne se dressent pas au-dessus de l&apos;appareil, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie deutlich blauer zeigen, auf der Seite, auf der ihre aufrechten Linien stehen, obwohl das andere Ende deutlich heller ist, wie heller Sand unter blauem Himmel; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée droite mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut l&apos;extrémité qu&apos;elles montrent nettement plus bleue, du côté où se dressent leurs lignes verticales, bien que l&apos;autre extrémité soit nettement plus claire, comme un sable pâle sous un ciel bleu ; si ces lignes ne se dressent pas au-dessus de l&apos;appareil, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sie nicht zeigen, wie weit sie sich neigt, wurde sie auf dem Horizont zentriert</source>
        <translation>les images ont été prises pour une colonne inclinée de haut en bas, et non pour une rangée photographiée avec l&apos;appareil sur le côté, et comme elles ne montrent pas de combien elle penche, elle a été centrée sur l&apos;horizon</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und so geneigt, dass sich die aufrechten Linien in ihnen im Zenit treffen; stehen diese Linien nicht aufrecht, steht der Horizont schief</source>
        <translation>les images ont été prises pour une colonne inclinée de haut en bas et inclinées de sorte que leurs lignes verticales se rejoignent au zénith ; si ces lignes ne sont pas verticales, l&apos;horizon penche</translation>
    </message>
    <message>
        <source>Die Bilder blicken voneinander weg, wie Rücken an Rücken stehende Objektive, was zeigt, wie weit sie zusammen geneigt sind, aber nicht, wie weit jedes, und sie wurden als gleich geneigt angenommen</source>
        <translation>les images regardent dans des sens opposés, comme des objectifs dos à dos, ce qui montre de combien elles sont inclinées ensemble mais pas chacune, et elles ont été supposées inclinées de la même façon</translation>
    </message>
    <message>
        <source>Das Panorama wurde um eine Achse ausgerichtet, über der es weniger abdeckt, obwohl eine andere die Bilder etwa ebenso gut ausrichtet</source>
        <translation>le panorama a été mis à niveau autour d&apos;un axe sur lequel il couvre moins, bien qu&apos;un autre mette les images à niveau à peu près aussi bien</translation>
    </message>
    <message>
        <source>Die Bilder zeigten einen Pol, aber nicht den Horizont davor, und das Panorama wurde gedreht, um ihn zu zeigen</source>
        <translation>les images montraient un pôle mais pas l&apos;horizon devant elles, et le panorama a été tourné pour le montrer</translation>
    </message>
    <message>
        <source>Die Bilder bilden einen Ring mit Blicken auf den Zenit oder den Nadir, was eine auf der Seite gehaltene Kamera ebenso gut erklärt, und wurden als aufrecht aufgenommen angenommen; war die Kamera auf der Seite, liegt das Panorama auf der Seite</source>
        <translation>les images forment un anneau avec des vues du zénith ou du nadir, ce qu&apos;un appareil tenu sur le côté explique aussi bien, et ont été supposées prises à la verticale ; si l&apos;appareil était sur le côté, le panorama est couché sur le côté</translation>
    </message>
    <message>
        <source>Warnung: Wo oben ist, ist geraten: %1: %2</source>
        <translation>Avertissement : le sens du haut est une supposition : %1 : %2</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder liegen eine Vierteldrehung gegen alle anderen gedreht, wie ein Bild, das ohne Ausrichtungs-Tag oder mit einem falschen gespeichert wurde; das Panorama wurde nach den anderen ausgerichtet: %1</source>
        <translation>Avertissement : ces images sont tournées d&apos;un quart de tour par rapport à toutes les autres, comme une image enregistrée sans indicateur d&apos;orientation ou avec un indicateur erroné ; le panorama a été mis de niveau d&apos;après les autres : %1</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte, sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Avertissement : ces images se chevauchent mais n&apos;ont aucun point de contrôle en commun, de sorte que seules les autres les placent et que leur raccord peut montrer un décalage : %1</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum: Sie wurden mit %1 ausgerichtet, der Brennweite, die ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit; geben Sie die Brennweite mit -pf an: %2</source>
        <translation>Avertissement : aucun fichier n&apos;indique la focale de ces images, et leurs recouvrements étroits, qui ne ferment aucune boucle, la révèlent à peine : elles ont été alignées à %1, la focale que suggèrent leurs recouvrements, et si elle est fausse, le panorama sera trop étroit ou trop large ; indiquez la focale avec -pf : %2</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt die Brennweite dieser Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum: Sie wurden mit den Brennweiten ausgerichtet, die ihre Überlappungen nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit; geben Sie die Brennweite mit -pf an: %1</source>
        <translation>Avertissement : aucun fichier n&apos;indique la focale de ces images, et leurs recouvrements étroits, qui ne ferment aucune boucle, la révèlent à peine : elles ont été alignées aux focales que suggèrent leurs recouvrements, et si elles sont fausses, le panorama sera trop étroit ou trop large ; indiquez la focale avec -pf : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%1 %; sie wurden mit %2 ausgerichtet, und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die Brennweite mit -pf an: %4</source>
        <translation>Avertissement : la focale de ces images n&apos;a pas pu être trouvée : aucun fichier ne la donne, et les recouvrements le long de leur rangée ouverte ne la révèlent qu&apos;à environ ±%1 % près ; elles ont été alignées à %2, et le panorama peut être trop étroit ou trop large d&apos;environ %3° ; indiquez la focale avec -pf : %4</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Die Ausrichtung kam nur bis %2, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein; geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Avertissement : les images ne correspondent pas à la focale indiquée, %1 : l&apos;alignement n&apos;est allé que jusqu&apos;à %2, au bord de la plage explorée autour d&apos;elle, et le panorama peut être déformé ou dédoublé ; indiquez la bonne focale avec -pf, ou omettez-la : %3</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Die Bilder passen nicht zur angegebenen Brennweite von %1: Die Ausrichtung kam nur bis %2, an den Rand des Bereichs darum, ohne die Brennweite ihrer Bildkreise zu finden; durch ein zirkulares Fischauge wäre das Panorama verbogen oder doppelt. Geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Erreur lors de l&apos;alignement des images : les images ne correspondent pas à la focale indiquée, %1 : l&apos;alignement n&apos;est allé que jusqu&apos;à %2, la limite de la plage explorée autour d&apos;elle, sans trouver la focale que montrent leurs cercles image ; à travers un fisheye circulaire, le panorama serait tordu ou dédoublé. Indiquez la bonne focale avec -pf, ou omettez-la : %3</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder passen nicht zur angegebenen Brennweite von %1: Ihre Passpunkte zeigen %2, womit sie ausgerichtet wurden: %3</source>
        <translation>Avertissement : les images ne correspondent pas à la focale indiquée, %1 : leurs points de contrôle montrent %2, focale avec laquelle elles ont été alignées : %3</translation>
    </message>
    <message>
        <source>Warnung: Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, platzieren diese Bilder neben den anderen, sodass sie um die Verschiebung des Gegenstands verdreht liegen können: %1</source>
        <translation>Attention : seuls des points de contrôle qui contredisent tous les autres, comme sur un objet proche de l’appareil ou qui a bougé entre les prises, placent ces images à côté des autres, de sorte qu’elles peuvent être tournées d’autant que cet objet s’est décalé : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, sodass nur die anderen sie platzieren und ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Avertissement : les points de contrôle de ces images qui se chevauchent contredisent tous les autres, comme sur un objet proche de l&apos;appareil ou qui a bougé entre les prises, de sorte que seules les autres les placent et que leur raccord peut montrer un décalage : %1</translation>
    </message>
    <message>
        <source>Warnung: Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen Passpunkte die Ausrichtung ausließ, sodass nur die ferne Szene daneben sie platziert und der Gegenstand an ihrer Naht eine Stufe zeigen kann: %1</source>
        <translation>Avertissement : ces images qui se chevauchent montrent un objet proche de l&apos;appareil dont l&apos;alignement a écarté les points de contrôle, de sorte que seule la scène lointaine à côté les place et que l&apos;objet peut montrer un décalage à leur raccord : %1</translation>
    </message>
    <message>
        <source>Warnung: Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind, sodass ihre Naht eine Stufe zeigen kann: %1</source>
        <translation>Avertissement : ces images qui se chevauchent ont en commun des points sur des choses à deux distances, et les autres n&apos;ont pas pu dire lesquelles sont la scène lointaine, de sorte que leur raccord peut montrer un décalage : %1</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss ein Ordner folgen</source>
        <translation>Erreur : %1 doit être suivi d&apos;un dossier</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss eine Interpolationsart folgen</source>
        <translation>Erreur : %1 doit être suivi d&apos;un type d&apos;interpolation</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss eine Zahl folgen</source>
        <translation>Erreur : %1 doit être suivi d&apos;un nombre</translation>
    </message>
    <message>
        <source>Fehler: Auf %1 muss ein Dateiname folgen</source>
        <translation>Erreur : %1 doit être suivi d&apos;un nom de fichier</translation>
    </message>
    <message>
        <source>Fehler: Die Option %1 gibt es nicht, und keine Datei heißt so; -h nennt die Optionen</source>
        <translation>Erreur : l&apos;option %1 n&apos;existe pas, et aucun fichier ne porte ce nom ; -h liste les options</translation>
    </message>
    <message>
        <source>Fehler: Auf -p%1 muss eine Zahl folgen, nicht „%2“</source>
        <translation>Erreur : -p%1 doit être suivi d&apos;un nombre, pas de « %2 »</translation>
    </message>
    <message>
        <source>Fehler: Die Parameterdatei %1 verweist auf sich selbst zurück</source>
        <translation>Erreur : le fichier de paramètres %1 renvoie à lui-même</translation>
    </message>
    <message>
        <source>Die Argumente nach -P %1 werden nicht gelesen, da die Datei an ihre Stelle tritt: %2</source>
        <translation>les arguments après -P %1 ne sont pas lus, car le fichier prend leur place : %2</translation>
    </message>
    <message>
        <source>sie ist länger als %1 Byte</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>kein Programm schreibt in diese Pipe</source>
        <translation>aucun programme n&apos;écrit dans ce tube</translation>
    </message>
    <message>
        <source>Fehler: Die Parameterdatei %1 kann nicht gelesen werden: %2</source>
        <translation>Erreur : impossible de lire le fichier de paramètres %1 : %2</translation>
    </message>
    <message>
        <source>es gibt sie nicht</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>sie ist ein Ordner</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>das Lesen ist nicht erlaubt</source>
        <translation>sa lecture n&apos;est pas autorisée</translation>
    </message>
    <message>
        <source>ihre symbolischen Links führen im Kreis</source>
        <translation>ses liens symboliques tournent en rond</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen eine flache Vorlage, die sich nicht um eine Kugel legen lässt; -pE wurde nicht angewandt; sind es Fotos, etwa die Belichtungen einer Ansicht, so geben Sie ihre Brennweite mit -pf an</source>
        <translation>Avertissement : les images montrent un original plat, qui ne se laisse pas poser autour d&apos;une sphère ; -pE n&apos;a pas été appliqué ; si ce sont des photos, comme les expositions d&apos;une même vue, indiquez leur focale avec -pf</translation>
    </message>
    <message>
        <source>Warnung: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; wird nicht beachtet, da es mehr Bytes sind, als das Programm zählen kann (höchstens 2^63 - 1); das Programm darf %2 belegen</source>
        <translation>Avertissement : VEXLORA_MEMORY_LIMIT=&quot;%1&quot; est ignorée, car c&apos;est plus d&apos;octets que le programme ne peut en compter (au plus 2^63 - 1) ; le programme peut occuper %2</translation>
    </message>
    <message>
        <source>Warnung: VEXLORA_MEMORY_LIMIT=&quot;%1&quot; wird nicht beachtet, da es weder eine ganze Zahl von Bytes über 0 ist noch eine, auf die K, M, G, KB, MB oder GB folgt; das Programm darf %2 belegen</source>
        <translation>Avertissement : VEXLORA_MEMORY_LIMIT=&quot;%1&quot; est ignorée, car ce n&apos;est ni un nombre entier d&apos;octets supérieur à 0 ni un nombre suivi de K, M, G, KB, MB ou GB ; le programme peut occuper %2</translation>
    </message>
    <message>
        <source>-pf %1 liegt nicht zwischen %2 und %3 mm; die Brennweite kommt aus den Dateien oder der Ausrichtung</source>
        <translation>-pf %1 n&apos;est pas compris entre %2 et %3 mm ; la focale provient des fichiers ou de l&apos;alignement</translation>
    </message>
    <message>
        <source>-pl %1 ist keine der Objektivarten 0, 1 und 2; die Bilder werden als mit einem gewöhnlichen Objektiv (0) aufgenommen ausgerichtet</source>
        <translation>-pl %1 n&apos;est aucun des types d&apos;objectif 0, 1 et 2 ; les images sont alignées comme prises avec un objectif ordinaire (0)</translation>
    </message>
    <message>
        <source>-pq %1 ist keine der Stufen 0 bis %2; es gilt die Stufe 1</source>
        <translation>-pq %1 n&apos;est aucun des niveaux 0 à %2 ; le niveau 1 s&apos;applique</translation>
    </message>
    <message>
        <source>-ps %1 liegt nicht zwischen %2 und 1; das Panorama wird im Maßstab %3 berechnet</source>
        <translation>-ps %1 n&apos;est pas compris entre %2 et 1 ; le panorama est calculé à l&apos;échelle %3</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung: %n von %1 Bildern konnten nicht platziert werden</source>
        <translation>
            <numerusform>Avertissement : %n des %1 images n&apos;a pas pu être placée</numerusform>
            <numerusform>Avertissement : %n des %1 images n&apos;ont pas pu être placées</numerusform>
        </translation>
    </message>
    <message>
        <source>-pi %1 ist keine der Interpolationsarten %2; die Interpolation bleibt, wie sie war</source>
        <translation>-pi %1 n&apos;est aucun des types d&apos;interpolation %2 ; l&apos;interpolation reste inchangée</translation>
    </message>
    <message numerus="yes">
        <source>Die %n Bilder brauchen für ihre Merkmale und Arbeitsbilder mindestens %1 Arbeitsspeicher</source>
        <translation>
            <numerusform>L&apos;image demande au moins %1 de mémoire pour ses points caractéristiques et ses images de travail</numerusform>
            <numerusform>Les %n images demandent au moins %1 de mémoire pour leurs points caractéristiques et leurs images de travail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>von den %1, die das Programm belegen darf</source>
        <translation>
            <numerusform>du %1 que le programme peut occuper</numerusform>
            <numerusform>des %1 que le programme peut occuper</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %2, bleiben dafür nur %3.</source>
        <translation>
            <numerusform>%1 ; %2, il n&apos;en reste que %3.</numerusform>
            <numerusform>%1 ; %2, il n&apos;en reste que %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite, die die Dateien nennen, %1, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Avertissement : la focale qu&apos;indiquent les fichiers, %1, ne correspond pas aux recouvrements des images ; elles ont été alignées à %2 : %3</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder wurden, wie ihre Überlappungen zeigen, für gleich beschnittene Ausschnitte größerer Aufnahmen gehalten; die Brennweite, die die Dateien nennen, %1, gilt für das ganze Bild und wurde beiseitegelassen; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Avertissement : comme le montrent leurs recouvrements, les images ont été prises pour des cadres tous recadrés de la même façon dans des photographies plus grandes ; la focale qu&apos;indiquent les fichiers, %1, est celle de l&apos;image entière et a été mise de côté ; elles ont été alignées à %2 : %3</translation>
    </message>
    <message>
        <source>Warnung: Die Dateien nennen ungleiche Brennweiten, aber die Ausrichtung fand für alle Bilder dieselbe: %1</source>
        <translation>Avertissement : les fichiers indiquent des focales différentes, mais l&apos;alignement a trouvé la même pour toutes les images : %1</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht, welches, zeigen die Scans nicht; ein Dokument verschiebt die Bilder nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus</source>
        <translation>
            <numerusform>Avertissement : soit %1, soit %2 est tournée d&apos;un quart de tour par rapport à la page, et les scans ne disent pas laquelle ; un document ne fait que décaler les images et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) les aligne</numerusform>
            <numerusform>Avertissement : soit %1, soit %2 sont tournées d&apos;un quart de tour par rapport à la page, et les scans ne disent pas lesquelles ; un document ne fait que décaler les images et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) les aligne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 für %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Warnung: Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das ihre Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes; wurden sie durch ein solches oder einen Fisheye-Vorsatz aufgenommen, geben Sie diesen Objektivtyp an (-pl 2): %1</source>
        <translation>Avertissement : le bord sombre des images a été pris pour la fin de la lumière de l&apos;objectif que nomment leurs fichiers, non pour le cercle image d&apos;un fisheye circulaire ; si elles ont été prises à travers un tel objectif ou un convertisseur fisheye, indiquez ce type d&apos;objectif (-pl 2) : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder im Panorama stimmen nur schlecht überein. Keine Datei nennt ihre Brennweite, und durch ein gewöhnliches Objektiv lassen sie sich nicht zur Deckung bringen; wurden sie durch ein Fisheye aufgenommen, geben Sie diesen Objektivtyp an (-pl 1, zirkular -pl 2), sonst die Brennweite (-pf): %1</source>
        <translation>Avertissement : les images du panorama ne concordent que mal. Aucun fichier ne nomme leur focale, et à travers un objectif ordinaire elles ne se superposent pas ; si elles ont été prises à travers un fisheye, indiquez ce type d&apos;objectif (-pl 1, circulaire -pl 2), sinon la focale (-pf) : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder im Panorama stimmen nur schlecht überein; mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung oder falsche Bildzuordnungen: %1</source>
        <translation>Avertissement : les images du panorama ne concordent que mal ; causes possibles : une focale mal déterminée, une très forte distorsion de l&apos;objectif ou de mauvaises associations d&apos;images : %1</translation>
    </message>
    <message>
        <source>Warnung: Keine Datei nennt eine Brennweite, und die Bilder wurden nach dem Bildkreis, den sie zeigen, für die eines zirkularen Fisheyes gehalten; auch ein gewöhnliches Objektiv, dessen Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv (-pl 0) lassen sich diese ausgelassenen Bilder vielleicht platzieren: %1</source>
        <translation>Avertissement : aucun fichier ne nomme de focale, et les images ont été prises pour celles d&apos;un fisheye circulaire d&apos;après le cercle image qu&apos;elles montrent ; un objectif ordinaire dont la lumière tombe au noir dans les coins en montre un aussi, et à travers un objectif ordinaire (-pl 0) ces images laissées de côté pourront peut-être être placées : %1</translation>
    </message>
    <message>
        <source>Warnung: Nichts nennt das Objektiv der Bilder, und ihre Passpunkte krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt; sie wurden als Vollformat-Fisheye ausgerichtet, -pl 0 richtet sie durch ein gewöhnliches Objektiv aus: %1</source>
        <translation>Avertissement : rien ne nomme l&apos;objectif des images, et leurs points de contrôle se courbent comme seul le fait un fisheye qui remplit les images ; elles ont été alignées comme fisheye plein format, -pl 0 les aligne à travers un objectif ordinaire : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch bei der Brennweite, die ihre Überlappungen zeigen, %1, umfasst er weniger als der jedes Fisheyes; sie wurden durch ein gewöhnliches Objektiv ausgerichtet, -pl 2 richtet sie als zirkulares Fisheye aus: %2</source>
        <translation>Avertissement : les images montrent un bord sombre comme le cercle image d&apos;un fisheye circulaire, mais à la focale que montrent leurs recouvrements, %1, il couvre moins que celui de tout fisheye ; elles ont été alignées à travers un objectif ordinaire, -pl 2 les aligne comme fisheye circulaire : %2</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten anderen auch, widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene wiederholt; das Panorama kann auf die Kopie gefaltet sein: %1</source>
        <translation>Avertissement : les points de contrôle de ces images concordent bien, comme ceux de la plupart des autres, mais contredisent l&apos;alignement, peut-être parce qu&apos;une partie de la scène se répète ; le panorama peut être replié sur la copie : %1</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, umfasst der Bildkreis dieser Bilder nur %2 Grad, weniger als der jedes Fischauges, sodass das Panorama jede ihrer Ansichten auf einen Bruchteil dessen drängen würde, was sie zeigt; geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %3</source>
        <translation>Erreur lors de l&apos;alignement des images : à la focale de %1 avec laquelle elles ont été alignées, le cercle image de ces images ne couvre que %2 degrés, moins que celui de tout fisheye, de sorte que le panorama serrerait chacune de leurs vues dans une fraction de ce qu&apos;elle montre ; indiquez la bonne focale avec -pf, ou omettez-la : %3</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Bei der Brennweite von %1, mit der sie ausgerichtet wurden, umfassen die Bildkreise dieser Bilder nur %2 Grad, zu wenig, um sich dort zu treffen, wo ihre Passpunkte sie hinlegen, %3 Grad auseinander; das Panorama wäre verbogen oder doppelt. Geben Sie die richtige Brennweite mit -pf an oder lassen Sie sie weg: %4</source>
        <translation>Erreur lors de l&apos;alignement des images : à la focale de %1 avec laquelle elles ont été alignées, les cercles image de ces images ne couvrent que %2 degrés, trop peu pour se rejoindre là où leurs points de contrôle les placent, à %3 degrés l&apos;un de l&apos;autre ; le panorama serait tordu ou dédoublé. Indiquez la bonne focale avec -pf, ou omettez-la : %4</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Die Überlappungen ergaben eine Brennweite von %1, die kein gewöhnliches Objektiv hat, sodass jedes Bild fast eine halbe Kugel deckte und das Panorama nur wenige Pixel groß würde; wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, passen die Bilder vielleicht zu den Kopien statt zueinander: %2</source>
        <translation>Erreur lors de l&apos;alignement des images : les chevauchements ont donné une focale de %1, qu&apos;aucun objectif ordinaire n&apos;a, de sorte que chaque image couvrirait presque une demi-sphère et que le panorama ne ferait que quelques pixels ; si une partie de la scène se répète, comme une clôture ou une façade, les images correspondent peut-être aux copies plutôt qu&apos;entre elles : %2</translation>
    </message>
    <message>
        <source>Warnung: Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen wurde, als wäre die Kamera hin und her geschwenkt worden; wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: %1</source>
        <translation>Avertissement : l&apos;alignement superpose des images entre lesquelles une autre a été prise, comme si l&apos;appareil avait pivoté d&apos;avant en arrière ; si une partie de la scène se répète, comme une clôture ou une façade, le panorama peut être replié sur les copies : %1</translation>
    </message>
    <message>
        <source>Warnung: Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines Zauns oder einer Fassade, und nichts zeigte, welche eine Stelle verbinden; das Panorama kann auf die Kopien gefaltet sein, und die Brennweite, mit der es ausgerichtet wurde, folgt dann den Kopien: %1</source>
        <translation>Avertissement : d&apos;après l&apos;ordre des prises de vue, les points de contrôle de ces images peuvent relier deux parties semblables de la scène à des endroits différents, comme le long d&apos;une clôture ou d&apos;une façade, et rien n&apos;a montré lesquels relient un même endroit ; le panorama peut être replié sur les copies, et la focale avec laquelle il a été aligné suit alors les copies : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen</source>
        <translation>Avertissement : les images font presque tout le tour mais laissent un vide de %1 qu&apos;aucune image ne montre ; si elles ont été prises sur tout le tour, l&apos;alignement n&apos;a pas pu fermer l&apos;anneau</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1; wurden sie ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring nicht schließen</source>
        <translation>Avertissement : les images font presque tout le tour mais laissent des vides qu&apos;aucune image ne montre : %1 ; si elles ont été prises sur tout le tour, des images y manquent ou l&apos;alignement n&apos;a pas pu fermer l&apos;anneau</translation>
    </message>
    <message>
        <source>%1° zwischen %2 und %3</source>
        <translation>%1° entre %2 et %3</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %1 ausgerichtet, und das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die Brennweite mit -pf an: %2</source>
        <translation>Avertissement : la focale de ces images n&apos;a pas pu être trouvée : aucun fichier ne la donne, et les recouvrements le long de leur rangée ouverte ne la révèlent pas du tout ; elles ont été alignées à %1, et le panorama peut être bien trop étroit ou trop large, de combien, ils ne le montrent pas ; indiquez la focale avec -pf : %2</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da keine Datei sie nennt, und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die Brennweite dann mit -pf an: %1</source>
        <translation>Avertissement : les recouvrements de ces images le long de leur rangée ouverte ne montrent aucune perspective d&apos;un appareil tourné entre elles, comme des numérisations d&apos;un original plat n&apos;en montrent aucune ; si ce sont des photographies, leur focale n&apos;a pas pu être trouvée, car aucun fichier ne la donne, et le panorama peut être bien trop étroit ou trop large ; indiquez alors la focale avec -pf : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt; wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie hielt die Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche Lücke; geben Sie die richtige mit -pf an oder nehmen Sie dort ein Bild mehr auf</source>
        <translation>Attention : les images font presque tout le tour mais laissent un vide de %1 qu’aucune image ne montre ; si elles ont été prises tout autour, l’alignement n’a pas pu fermer l’anneau : il a gardé la focale que donnent les fichiers, %2, et une focale trop longue de %3 % laisse un tel vide ; indiquez la bonne avec -pf ou prenez là une image de plus</translation>
    </message>
    <message>
        <source>Warnung: Die angegebene Brennweite, %1, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 ausgerichtet: %3</source>
        <translation>Avertissement : la focale indiquée, %1, ne correspond pas aux recouvrements des images ; elles ont été alignées à %2 : %3</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen; sind es Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien zwar %1 nennen, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und das Panorama kann weit zu schmal oder zu breit sein; geben Sie die Brennweite dann auf Kleinbild umgerechnet mit -pf an: %2</source>
        <translation>Avertissement : les recouvrements de ces images le long de leur rangée ouverte ne montrent aucune perspective d&apos;un appareil tourné entre elles, comme des numérisations d&apos;un original plat n&apos;en montrent aucune ; si ce sont des photographies, leur focale n&apos;a pas pu être trouvée, car les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et le panorama peut être bien trop étroit ou trop large ; indiquez alors la focale en équivalent 35 mm avec -pf : %2</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht; sie wurden mit %2 auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die Brennweite auf Kleinbild umgerechnet mit -pf an: %3</source>
        <translation>Avertissement : la focale de ces images n&apos;a pas pu être trouvée : les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et les recouvrements le long de leur rangée ouverte ne la révèlent pas du tout ; elles ont été alignées à %2 en équivalent 35 mm, et le panorama peut être bien trop étroit ou trop large, de combien, ils ne le montrent pas ; indiquez la focale en équivalent 35 mm avec -pf : %3</translation>
    </message>
    <message>
        <source>Warnung: Die Brennweite dieser Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur auf etwa ±%2 %; sie wurden mit %3 auf Kleinbild umgerechnet ausgerichtet, und das Panorama kann um etwa %4° zu schmal oder zu breit sein; geben Sie die Brennweite auf Kleinbild umgerechnet mit -pf an: %5</source>
        <translation>Avertissement : la focale de ces images n&apos;a pas pu être trouvée : les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et les recouvrements le long de leur rangée ouverte ne la révèlent qu&apos;à environ ±%2 % près ; elles ont été alignées à %3 en équivalent 35 mm, et le panorama peut être trop étroit ou trop large d&apos;environ %4° ; indiquez la focale en équivalent 35 mm avec -pf : %5</translation>
    </message>
    <message>
        <source>Warnung: Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen, wie entlang eines Zauns oder einer Fassade, nicht eine Stelle, und wurden ausgelassen, sodass nur die anderen sie platzieren: %1</source>
        <translation>Avertissement : d&apos;après l&apos;ordre des prises de vue, les points de contrôle de ces images relient deux parties semblables de la scène à des endroits différents, comme le long d&apos;une clôture ou d&apos;une façade, et non un même endroit ; ils ont été écartés, de sorte que seules les autres les placent : %1</translation>
    </message>
    <message>
        <source>Das Panorama von %1 × %2 Pixeln lässt sich mit dem Speicher, den das Programm belegen darf (%3), nicht rendern.
Bitte rendern Sie das Panorama kleiner, oder geben Sie dem Programm mehr Speicher.</source>
        <translation>Le panorama de %1 × %2 pixels ne peut pas être rendu dans la mémoire que le programme peut utiliser (%3).
Rendez le panorama à une taille plus petite, ou donnez plus de mémoire au programme.</translation>
    </message>
    <message>
        <source>Für das Ausrichten der Bilder reichte der Arbeitsspeicher nicht; das Programm darf höchstens %1 belegen.</source>
        <translation>La mémoire n&apos;a pas suffi pour aligner les images ; le programme peut occuper au plus %1.</translation>
    </message>
    <message>
        <source>Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im Dokumentmodus arbeiten Sie im Fenster.</source>
        <translation>La ligne de commande ne calcule qu&apos;en mode panorama (-mm) ; travaillez en mode document dans la fenêtre.</translation>
    </message>
    <message>
        <source>Die Befehlszeile berechnet nur im Panorama-Modus (-mm); im klassischen Modus arbeiten Sie im Fenster.</source>
        <translation>La ligne de commande ne calcule qu&apos;en mode panorama (-mm) ; travaillez en mode classique dans la fenêtre.</translation>
    </message>
    <message numerus="yes">
        <source>Die %n Dateien danach wurden nicht geladen: %1</source>
        <translation>
            <numerusform>Le fichier suivant n’a pas été chargé : %1</numerusform>
            <numerusform>Les %n fichiers suivants n’ont pas été chargés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder nebeneinander, wie eine 360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten in einer Datei speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie jede Datei in ihre zwei quadratischen Hälften, eine je Objektiv, und richten Sie diese als eigene Bilder aus (als kreisrunde Fischaugen, die sie zeigen, sonst mit -pl 2), oder setzen Sie das Panorama mit der Software der Kamera zusammen: %1</source>
        <translation>Erreur lors de l&apos;alignement des images : chacun de ces fichiers contient deux images fisheye circulaires côte à côte, comme une caméra 360 degrés à deux objectifs dos à dos enregistre ses deux vues dans un seul fichier ; aligné comme une seule photo, un tel fichier ne donne aucun panorama. Coupez chaque fichier en ses deux moitiés carrées, une par objectif, et alignez-les comme des images à part (comme les fisheyes circulaires qu&apos;elles montrent, sinon avec -pl 2), ou assemblez le panorama avec le logiciel de la caméra : %1</translation>
    </message>
    <message>
        <source>Warnung: Die Passpunkte dieser Bilder passen mit einer eigenen Brennweite für jede Reihe weit besser zusammen (sie verfehlen sich um %1 statt %2 Pixel), wie bei Reihen, zwischen denen ein Zoom verstellt wurde, doch nichts sonst unterschied die Brennweiten, und mit einem eigenen Objektiv für jede Reihe ausgerichtet, passten sie nicht besser; mit einer einzigen ausgerichtet, kann das Panorama dort verdoppelt sein, wo sich die Reihen treffen: %3</source>
        <translation>Avertissement : les points de contrôle de ces images s&apos;accordent bien mieux avec une focale propre à chaque rangée (ils s&apos;écartent de %1 au lieu de %2 pixels), comme pour des rangées entre lesquelles on a tourné un zoom, mais rien d&apos;autre n&apos;a distingué les focales, et alignées avec un objectif propre à chaque rangée, elles ne s&apos;accordaient pas mieux ; aligné sur une seule, le panorama peut être dédoublé là où les rangées se rejoignent : %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 und %n weitere</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, nicht für eine Reihe, die mit der Kamera auf der Seite aufgenommen wurde, und da sich ihre aufrechten Linien bis auf wenige Grad dort treffen, wo sie es bei einer ebenso weit nach oben wie nach unten geneigten Spalte tun, wurde sie auf dem Horizont zentriert; wurde sie nicht so aufgenommen, steht der Horizont um diese wenigen Grad schief</source>
        <translation>les images ont été prises pour une colonne inclinée de haut en bas, et non pour une rangée photographiée avec l&apos;appareil sur le côté, et comme leurs lignes verticales se rejoignent à quelques degrés près là où elles le font pour une colonne inclinée autant vers le haut que vers le bas, elle a été centrée sur l&apos;horizon ; si elle n&apos;a pas été prise ainsi, l&apos;horizon penche de ces quelques degrés</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit aufrechter Kamera aufgenommen wurde, nicht für eine Spalte, die mit der Kamera auf der Seite auf und ab geneigt wurde, was sie ebenso gut ausrichtet, obwohl sie unter dem Horizont eine deutlich hellere Seite zeigen als darüber, die der Himmel sein kann; war die Kamera auf der Seite, liegt das Panorama auf der Seite, war sie auf dem Kopf, steht es auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil droit, et non pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, qui les redresse aussi bien, bien qu&apos;elles montrent sous l&apos;horizon un côté nettement plus clair qu&apos;au-dessus, qui peut être le ciel ; si l&apos;appareil était sur le côté, le panorama est couché sur le côté, et s&apos;il était à l&apos;envers, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Reihe gehalten, die mit der Kamera auf der Seite aufgenommen wurde, und mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie blauer Himmel über sonnigem Sand oder Schnee ist, obwohl die andere Seite heller ist; ist diese Seite blaues Wasser oder Glas, steht das Panorama auf dem Kopf</source>
        <translation>les images ont été prises pour une rangée photographiée avec l&apos;appareil sur le côté et posées avec en haut le côté qu&apos;elles montrent bien plus bleu et plus uni, comme un ciel bleu au-dessus de sable ou de neige au soleil, bien que l&apos;autre côté soit plus clair ; si ce côté est de l&apos;eau bleue ou du verre, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie weit blauer und ruhiger zeigen, wie klaren Himmel, obwohl beide Enden etwa gleich hell sind; ist dieses Ende blaues Wasser oder Glas, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée droite mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut l&apos;extrémité qu&apos;elles montrent bien plus bleue et plus unie, comme un ciel clair, bien que les deux extrémités soient à peu près aussi claires ; si cette extrémité est de l&apos;eau bleue ou du verre, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>alle %1 Bilder</source>
        <translation>les %1 images</translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Paare</source>
        <translation>
            <numerusform>%1 ; et %n autre paire</numerusform>
            <numerusform>%1 ; et %n autres paires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (die Dateien nennen %2; ausgerichtet mit %3)</source>
        <translation>%1 (les fichiers indiquent %2 ; alignées à %3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Bilder</source>
        <translation>
            <numerusform>%1 ; et %n autre image</numerusform>
            <numerusform>%1 ; et %n autres images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sowie %n weitere Lücken</source>
        <translation>
            <numerusform>%1 ; et %n autre vide</numerusform>
            <numerusform>%1 ; et %n autres vides</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen keine)</source>
        <translation>%1 (ajustée ; les fichiers n&apos;indiquent aucune focale)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen keine für %2)</source>
        <translation>%1 (ajustée ; les fichiers n&apos;indiquent aucune focale pour %2)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2; keine für %3)</source>
        <translation>%1 (ajustée ; les fichiers indiquent %2 ; ils n&apos;en indiquent aucune pour %3)</translation>
    </message>
    <message>
        <source>%1 (ermittelt; die Dateien nennen %2 und keine für %3)</source>
        <translation>%1 (ajustée ; les fichiers indiquent %2, et n&apos;en indiquent aucune pour %3)</translation>
    </message>
    <message>
        <source>Diese haben Passpunkte gruppenweise miteinander gemeinsam (die Gruppen durch Semikolons getrennt), aber nicht mit dem Panorama: %1</source>
        <translation>Celles-ci ont des points de contrôle en commun par groupes (séparés par des points-virgules), mais pas avec le panorama : %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da sie mit keinem anderen Bild Passpunkte gemeinsam haben: %1</source>
        <translation>Laissées de côté, car elles n&apos;ont de points de contrôle en commun avec aucune autre image : %1</translation>
    </message>
    <message>
        <source>Ausgelassen, da sie die Ansicht %2-mal gröber zeigen als die feinsten Bilder und auch in deren Auflösung mit keinem anderen Bild Passpunkte gemeinsam haben: %1</source>
        <translation>Laissées de côté, car elles montrent la vue %2 fois plus grossièrement que les images les plus fines et n&apos;ont de points de contrôle en commun avec aucune autre image, même à leur finesse : %1</translation>
    </message>
    <message>
        <source>Fehler beim Ausrichten der Bilder: Keine zwei davon haben gemeinsame Passpunkte, obwohl Fischaugen, deren Bildkreise die üblichen %1 Grad umfassen, wie es für ihre ohne Angabe einer Brennweite angenommen wurde, sich überlappen müssen: Ihre Überlappungen zeigen vielleicht zu wenig Struktur oder sind zu schmal, um zueinander zu passen</source>
        <translation>Erreur lors de l&apos;alignement des images : aucune paire d&apos;entre elles n&apos;a de points de contrôle en commun, bien que des fisheyes circulaires dont les cercles d&apos;image couvrent les %1 degrés habituels, comme on l&apos;a supposé pour les leurs faute de focale donnée, doivent se chevaucher : leurs recouvrements montrent peut-être trop peu de texture, ou sont trop étroits, pour se correspondre</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1, und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite gar nicht; ist die genannte falsch, wird das Panorama zu schmal oder zu breit, ohne dass sie es zeigen; geben Sie die richtige Brennweite dann mit -pf an: %2</source>
        <translation>Avertissement : ces images ont été alignées à la focale indiquée pour elles, %1, et leurs recouvrements le long de leur rangée ouverte ne révèlent pas du tout la focale ; si celle indiquée est fausse, le panorama est trop étroit ou trop large sans qu&apos;ils le montrent ; indiquez alors la bonne focale avec -pf : %2</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1, und ihre Überlappungen entlang ihrer offenen Reihe verraten die Brennweite nur auf etwa ±%2 %, sodass sie die genannte weder bestätigen noch berichtigen; ist diese falsch, wird das Panorama zu schmal oder zu breit; geben Sie die richtige Brennweite dann mit -pf an: %3</source>
        <translation>Avertissement : ces images ont été alignées à la focale indiquée pour elles, %1, et leurs recouvrements le long de leur rangée ouverte ne révèlent la focale qu&apos;à environ ±%2 % près, de sorte qu&apos;ils ne confirment ni ne corrigent celle indiquée ; si elle est fausse, le panorama est trop étroit ou trop large ; indiquez alors la bonne focale avec -pf : %3</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, das sie deutlich ruhiger zeigen, wie grauen Himmel über Pflaster oder Schnee, welches Ende auch heller ist; ist dieses Ende stilles Wasser oder ein glatter Boden, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée droite mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut l&apos;extrémité qu&apos;elles montrent nettement plus unie, comme un ciel gris au-dessus d&apos;un pavage ou de la neige, quelle que soit l&apos;extrémité la plus claire ; si cette extrémité est de l&apos;eau calme ou un sol lisse, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, gar nicht; das Panorama kann weit zu schmal oder zu breit sein, um wie viel, zeigen sie nicht; geben Sie die richtige Brennweite mit -pf an: %2</source>
        <translation>Avertissement : les recouvrements de ces images le long de leur rangée ouverte ne révèlent pas du tout la focale à laquelle elles ont été alignées au lieu de celle indiquée, %1 ; le panorama peut être bien trop étroit ou trop large, et de combien, ils ne le montrent pas ; indiquez la bonne focale avec -pf : %2</translation>
    </message>
    <message>
        <source>Warnung: Die Überlappungen dieser Bilder entlang ihrer offenen Reihe verraten die Brennweite, mit der sie statt der genannten ausgerichtet wurden, %1, nur auf etwa ±%2 %, und das Panorama kann um etwa %3° zu schmal oder zu breit sein; geben Sie die richtige Brennweite mit -pf an: %4</source>
        <translation>Avertissement : les recouvrements de ces images le long de leur rangée ouverte ne révèlent la focale à laquelle elles ont été alignées au lieu de celle indiquée, %1, qu&apos;à environ ±%2 % près, et le panorama peut être trop étroit ou trop large d&apos;environ %3° ; indiquez la bonne focale avec -pf : %4</translation>
    </message>
    <message>
        <source>Die Bilder von Fischaugen, die rundum sehen, richten sich gleich gut aus, wie weit ihr Halter auch geneigt war, und wurden als gerade gehalten angenommen, da ihr Himmel sie geneigt nur wenig besser teilt und keine aufrechten Linien in ihnen eine Neigung zeigen; war der Halter geneigt, steht der Horizont schief</source>
        <translation>les images de fisheyes qui voient tout autour se redressent aussi bien quelle que soit l&apos;inclinaison de leur support, et le support a été supposé tenu droit, car leur ciel ne les partage qu&apos;un peu mieux incliné et aucune ligne verticale en elles ne montre d&apos;inclinaison ; si le support penchait, l&apos;horizon penche</translation>
    </message>
    <message>
        <source>Die Bilder wurden für eine Spalte gehalten, die auf und ab geneigt wurde, und da ihre aufrechten Linien nicht zeigen, wie weit sie sich neigt, so geneigt, dass der Horizont dort liegt, wo ein blauer, glatter Himmel an den Boden stößt; ist das kein Himmel oder stößt er an Hügel, steht der Horizont schief</source>
        <translation>les images ont été prises pour une colonne inclinée de haut en bas et, comme leurs lignes verticales ne montrent pas de combien elle penche, inclinées de sorte que l&apos;horizon se trouve là où un ciel bleu et uni rencontre le sol ; si ce n&apos;est pas un ciel ou s&apos;il rencontre des collines, l&apos;horizon penche</translation>
    </message>
    <message>
        <source>Warnung: Diese Bilder zeigen die Ansicht einer Belichtungsreihe, wurden aber nicht zu ihr gezählt und liegen als eigene Belichtungen darüber; zu einer anderen Zeit aufgenommen, können sie im Panorama als Geister erscheinen: %1</source>
        <translation>Avertissement : ces images montrent la vue d&apos;une série d&apos;expositions mais n&apos;y ont pas été comptées et s&apos;y superposent comme des expositions à part ; prises à un autre moment, elles peuvent apparaître en fantômes dans le panorama : %1</translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, an dem Fels, Bäume oder Gebäude dunkel vor hellerem Grund stehen, wie vor dem Himmel, obwohl das andere Ende heller ist, wie frischer Schnee; ist dieses Ende nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée droite mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut l&apos;extrémité où roche, arbres ou bâtiments se détachent en sombre sur un fond plus clair, comme sur le ciel, bien que l&apos;autre extrémité soit la plus claire, comme la neige fraîche ; si cette extrémité n&apos;est pas le ciel, le panorama est à l&apos;envers</translation>
    </message>
    <message numerus="yes">
        <source>Warnung: Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), aber ein Dokument verschiebt sie nur und zeigt Teile doppelt oder gar nicht; der Panorama-Modus (-mm) richtet sie aus, wo er zwischen ihnen eine Überlappung findet, sonst hilft nur, sie gerade aufgelegt neu zu scannen</source>
        <translation>
            <numerusform>Avertissement : une image est tournée de plus d&apos;un demi-degré par rapport aux autres (%1), mais un document ne fait que la décaler et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) l&apos;aligne s&apos;il lui trouve un recouvrement avec les autres, sinon seule une nouvelle numérisation posée droite y remédie</numerusform>
            <numerusform>Avertissement : certaines images sont tournées de plus d&apos;un demi-degré par rapport aux autres (%1), mais un document ne fait que les décaler et montre des parties deux fois ou pas du tout ; le mode panorama (-mm) les aligne s&apos;il trouve un recouvrement entre elles, sinon seule une nouvelle numérisation posée droite y remédie</numerusform>
        </translation>
    </message>
    <message>
        <source>Die Bilder lagen wie eine aufrecht aufgenommene Reihe, wurden aber für eine Spalte gehalten, die mit der Kamera auf der Seite auf und ab geneigt wurde, und mit dem Ende nach oben gelegt, über dem ihre aufrechten Linien stehen, wie Mauern, Stämme und Türme über die Kamera aufragen, obwohl das andere Ende eher wie grauer Himmel aussieht; stehen diese Linien nicht über der Kamera, steht das Panorama auf dem Kopf</source>
        <translation>les images se présentaient comme une rangée photographiée droite mais ont été prises pour une colonne inclinée de haut en bas avec l&apos;appareil sur le côté, et posées avec en haut l&apos;extrémité au-dessus de laquelle se dressent leurs lignes verticales, comme murs, troncs et tours s&apos;élèvent au-dessus de l&apos;appareil, bien que l&apos;autre extrémité ressemble davantage à un ciel gris ; si ces lignes ne se dressent pas au-dessus de l&apos;appareil, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus und wurden mit der Seite nach oben gelegt, die sie deutlich heller und kaum unruhiger zeigen, wie der Himmel über dem Boden ist; ist diese Seite nicht der Himmel, steht das Panorama auf dem Kopf</source>
        <translation>les images, tournées vers le zénith et le nadir, se redressent aussi bien dans un sens que dans l&apos;autre et ont été posées avec en haut le côté qu&apos;elles montrent nettement plus clair et à peine plus chargé, comme le ciel l&apos;est au-dessus du sol ; si ce côté n&apos;est pas le ciel, le panorama est à l&apos;envers</translation>
    </message>
    <message>
        <source>Die Bilder, zum Zenit und zum Nadir gerichtet, richten sich in beiden Lagen gleich gut aus und wurden mit der Seite nach oben gelegt, die sie weit blauer und ruhiger zeigen, wie klarer Himmel über sonnigem Sand ist, obwohl die andere Seite heller ist; ist diese Seite blaues Wasser, steht das Panorama auf dem Kopf</source>
        <translation>les images, tournées vers le zénith et le nadir, se redressent aussi bien dans un sens que dans l&apos;autre et ont été posées avec en haut le côté qu&apos;elles montrent bien plus bleu et plus calme, comme un ciel clair l&apos;est au-dessus du sable ensoleillé, bien que l&apos;autre côté soit le plus clair ; si ce côté est de l&apos;eau bleue, le panorama est à l&apos;envers</translation>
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
        <translation>Français</translation>
    </message>
    <message>
        <source>languageLocale</source>
        <translation>fr_FR</translation>
    </message>
</context>
<context>
    <name>RawSettingsDialog</name>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>Réglages d&apos;importation des images RAW</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur :</translation>
    </message>
    <message>
        <source>8 Bit/Kanal (integer)</source>
        <translation>8 bits/canal (entier)</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (integer)</source>
        <translation>16 bits/canal (entier)</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (float)</source>
        <translation>16 bits/canal (flottant)</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Espace colorimétrique :</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>kompatibel zu AdobeRGB (1998)</source>
        <translation>compatible AdobeRGB (1998)</translation>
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
        <translation>RVB à large gamut</translation>
    </message>
    <message>
        <source>RAW-Vorverarbeitung</source>
        <translation>Prétraitement RAW</translation>
    </message>
    <message>
        <source>Anwenden auf:</source>
        <translation>Appliquer à :</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Alle RAW-Bilder</source>
        <translation>Toutes les images RAW</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Balance des blancs de l&apos;appareil, si possible</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Belichtung:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Lichter rekonstruieren</source>
        <translation>Reconstruire les hautes lumières</translation>
    </message>
    <message>
        <source>Erhält bei der Raw-Entwicklung so weit wie möglich die hellsten Töne im Bild.</source>
        <translation>Préserve autant que possible les tons les plus clairs lors du développement.</translation>
    </message>
    <message>
        <source>(nur für native DNGs)</source>
        <translation>(DNG natifs uniquement)</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Actualiser l&apos;aperçu</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>Paramètres RAW</translation>
    </message>
    <message>
        <source>DNG-Parameter</source>
        <translation>Paramètres DNG</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Voulez-vous modifier les paramètres d&apos;importation RAW ?</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den DNG-Import verändern?</source>
        <translation>Voulez-vous modifier les paramètres d&apos;importation DNG ?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Nicht unterstütztes Format in Datei %ls !</source>
        <translation>Format non pris en charge dans le fichier %ls !</translation>
    </message>
    <message>
        <source>Einstellungen für das Importieren von DNG-Bildern</source>
        <translation>Réglages d&apos;importation des images DNG</translation>
    </message>
    <message>
        <source>DNG-Vorverarbeitung</source>
        <translation>Prétraitement DNG</translation>
    </message>
    <message>
        <source>wie Original</source>
        <translation>comme l&apos;original</translation>
    </message>
    <message>
        <source>Nur native DNG-Bilder</source>
        <translation>Images DNG natives uniquement</translation>
    </message>
    <message>
        <source>Alle DNG-Bilder</source>
        <translation>Toutes les images DNG</translation>
    </message>
    <message>
        <source> Ansicht: %.2f%%</source>
        <translation> Vue : %.2f%%</translation>
    </message>
</context>
<context>
    <name>RectilinearDialog</name>
    <message>
        <source>Projektion erstellen</source>
        <translation>Créer une projection</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Horizontale Ausrichtung:</source>
        <translation>Direction horizontale :</translation>
    </message>
    <message>
        <source>Vertikale Ausrichtung:</source>
        <translation>Direction verticale :</translation>
    </message>
    <message>
        <source>Horz. Sichtfeld (HFoV):</source>
        <translation>Champ horizontal (HFoV) :</translation>
    </message>
    <message>
        <source>Stürzende Linien vermeiden</source>
        <translation>Éviter les verticales fuyantes</translation>
    </message>
    <message>
        <source>Nur innerhalb gültigem Bereich</source>
        <translation>Seulement dans la zone valide</translation>
    </message>
    <message>
        <source>Distanz (Kompression):</source>
        <translation>Distance (compression) :</translation>
    </message>
    <message>
        <source>Kompression oben:</source>
        <translation>Compression en haut :</translation>
    </message>
    <message>
        <source>Kompression unten:</source>
        <translation>Compression en bas :</translation>
    </message>
    <message>
        <source>Sichtfeld (FoV):</source>
        <translation>Champ de vision :</translation>
    </message>
    <message>
        <source>Fischaugen-Effekt:</source>
        <translation>Effet fisheye :</translation>
    </message>
    <message>
        <source>Stärke des Fischaugen-Effekts. Bei 0 entspricht die Darstellung der rectilinearen Projektion. Der Bildwinkel reduziert sich dabei auf maximal 170°.</source>
        <translation>Intensité de l&apos;effet fisheye. À 0, l&apos;image correspond à la projection rectilinéaire et l&apos;angle de champ est réduit à 170° au plus.</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Fisheye plein cadre</translation>
    </message>
    <message>
        <source>Horizontale Mitte:</source>
        <translation>Centre horizontal :</translation>
    </message>
    <message>
        <source>Vertikale Mitte:</source>
        <translation>Centre vertical :</translation>
    </message>
    <message>
        <source>Nur gültigen Bereich</source>
        <translation>Zone valide seulement</translation>
    </message>
    <message>
        <source>Ausschnitt für Panorama auf gültigen Bereich beschränken</source>
        <translation>Limiter le cadrage à la zone valide du panorama</translation>
    </message>
    <message>
        <source>Maximales Sichtfeld</source>
        <translation>Champ de vision maximal</translation>
    </message>
    <message>
        <source>Komplettes 360x180°-Panorama berechnen</source>
        <translation>Calculer le panorama complet de 360x180°</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Yaw:</source>
        <translation>Lacet :</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tangage :</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roulis :</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Ausgabegröße:</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aktivieren um Ausgabegröße bei Änderungen der Projektion oder des Ausschnitts beizubehalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Activez pour conserver la taille de sortie quand la projection ou le cadrage change.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Max. Breite/Höhe:</source>
        <translation>Largeur/hauteur max. :</translation>
    </message>
    <message>
        <source>&lt;p&gt;Die tatsächliche Breite oder Höhe kann geringer ausfallen, wenn das maximale Sichtfeld für die Projektion erreicht ist. Zum Beispiel, wenn das Sichtfeld bereits 180° oder 360° erreicht hat.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La largeur ou la hauteur réelle peut être moindre lorsque le champ de vision maximal de la projection est atteint, par exemple à 180° ou 360°.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivieren um Seitenverhältnis bei Änderungen von Breite oder Höhe beizubehalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activez pour conserver les proportions quand la largeur ou la hauteur change.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>&lt;p&gt;Aktivieren um Pixelgröße bei Änderungen der Projektion oder des Ausschnitts beizubehalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Activez pour conserver la taille en pixels quand la projection ou le cadrage change.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>L&apos;interpolation bicubique donne des détails plus nets</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>actuelles</translation>
    </message>
    <message>
        <source>Hinweis: Wählen Sie per Maus den gewünschten Bildausschnitt. Mit dem Mausrad kann im Bild gezoomt werden.</source>
        <translation>Remarque : choisissez le cadrage à la souris. La molette permet de zoomer.</translation>
    </message>
    <message>
        <source>Beispiele:</source>
        <translation>Exemples :</translation>
    </message>
    <message>
        <source>Zuletzt verwendet:</source>
        <translation>Récemment utilisées :</translation>
    </message>
    <message>
        <source>Bild erstellen</source>
        <translation>Créer l&apos;image</translation>
    </message>
    <message>
        <source>Diese Ansicht in der eingestellten Ausgabegröße berechnen</source>
        <translation>Calculer cette vue à la taille de sortie choisie</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>&lt;p&gt;Einstellungen auf Vorgaben zurücksetzen. Klicken Sie mit der rechten Maustaste auf die individuellen Bezeichnungen, um einzelne Werte zurückzusetzen.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Rétablir les réglages par défaut. Faites un clic droit sur un libellé pour rétablir une seule valeur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zurück zur Übersicht&lt;/p&gt;</source>
        <translation>&lt;p&gt;Retour à la vue d&apos;ensemble&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vorherige Projektion&lt;/p&gt;</source>
        <translation>&lt;p&gt;Projection précédente&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nächste Projektion&lt;/p&gt;</source>
        <translation>&lt;p&gt;Projection suivante&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Projektion erstellen...</source>
        <translation>Création de la projection...</translation>
    </message>
    <message>
        <source>%.2f Megapixel</source>
        <translation>%.2f mégapixels</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Ergebnis: &amp;nbsp;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%d x %d Pixel&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot;font-size:%dpt;&quot;&gt;(Originalbild: %d x %d Pixel)&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;span style=&quot;font-weight:600;&quot;&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Résultat : &amp;nbsp;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%d x %d pixels&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot;font-size:%dpt;&quot;&gt;(Image d&apos;origine : %d x %d pixels)&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>rectilinear</source>
        <translation>rectilinéaire</translation>
    </message>
    <message>
        <source>max. Sichtfeld</source>
        <translation>champ maximal</translation>
    </message>
    <message>
        <source>mittenbetont</source>
        <translation>centre accentué</translation>
    </message>
    <message>
        <source>Vert. Sichtfeld (VFoV): %.2f°</source>
        <translation>Champ vertical (VFoV) : %.2f°</translation>
    </message>
    <message>
        <source>horizontalen Fluchtpunkt verschieben</source>
        <translation>déplacer le point de fuite horizontal</translation>
    </message>
    <message>
        <source>vertikalen Fluchtpunkt verschieben</source>
        <translation>déplacer le point de fuite vertical</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Remarque !</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf einen Datenträger ausgegeben werden! Fortfahren?</source>
        <translation>Au-delà de %d mégapixels, l&apos;image ne peut être écrite que directement sur disque ! Continuer ?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est-il plein ou protégé en écriture ?</translation>
    </message>
    <message>
        <source>Vert. Sichtfeld (VFoV):</source>
        <translation>Champ vertical (VFoV) :</translation>
    </message>
    <message>
        <source>Wählen Sie per Maus den gewünschten Bildausschnitt. Mit dem Mausrad kann im Bild gezoomt werden.</source>
        <translation>Choisissez le cadrage à la souris. La molette permet de zoomer.</translation>
    </message>
</context>
<context>
    <name>RotateDialog</name>
    <message>
        <source>Bild drehen</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Ränder automatisch beschneiden</source>
        <translation>Rogner les bords automatiquement</translation>
    </message>
    <message>
        <source>Raster einblenden</source>
        <translation>Afficher la grille</translation>
    </message>
</context>
<context>
    <name>SaveAsImgDlg</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Komprimierung...</source>
        <translation>Compression...</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur :</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 bits/canal</translation>
    </message>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 bits/canal</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Espace colorimétrique :</translation>
    </message>
    <message>
        <source>beibehalten, wenn möglich</source>
        <translation>conserver si possible</translation>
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
        <translation>compatible avec Adobe RGB (1998)</translation>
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
        <translation>RVB à large gamut</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>16 Bit/Kanal (float)</source>
        <translation>16 bits/canal (flottant)</translation>
    </message>
    <message>
        <source>32 Bit/Kanal (float)</source>
        <translation>32 bits/canal (flottant)</translation>
    </message>
    <message>
        <source>Linear sRGB</source>
        <translation>sRGB linéaire</translation>
    </message>
    <message>
        <source>Linear ACEScg</source>
        <translation>ACEScg linéaire</translation>
    </message>
    <message>
        <source>Linear ACES2065-1</source>
        <translation>ACES2065-1 linéaire</translation>
    </message>
    <message>
        <source>Linear Adobe RGB (1998)</source>
        <translation>Adobe RGB (1998) linéaire</translation>
    </message>
    <message>
        <source>Linear P3</source>
        <translation>P3 linéaire</translation>
    </message>
    <message>
        <source>Linear ProPhoto RGB</source>
        <translation>ProPhoto RGB linéaire</translation>
    </message>
    <message>
        <source>Linear Rec.2020</source>
        <translation>Rec.2020 linéaire</translation>
    </message>
    <message>
        <source>Linear Wide-gamut</source>
        <translation>Large gamut linéaire</translation>
    </message>
    <message>
        <source>Metadaten</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Exif-Daten übernehmen</source>
        <translation>Conserver les données Exif</translation>
    </message>
    <message>
        <source>Auflösung: </source>
        <translation>Résolution : </translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>ppp</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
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
        <translation>Qualité (1-100) :</translation>
    </message>
    <message>
        <source>Qualität (1-100, 100 ist verlustfrei):</source>
        <translation>Qualité (1-100, 100 est sans perte) :</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Komprimierung:</source>
        <translation>Compression :</translation>
    </message>
</context>
<context>
    <name>SavePostProcessingDialog</name>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone mapping</translation>
    </message>
    <message>
        <source>Belichtungsfusion (Exposure Fusion)</source>
        <translation>Fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>Nachbearbeitung</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe des tonalités</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Keine auswählen</source>
        <translation>Ne rien sélectionner</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Panorama skalieren</source>
        <translation>Redimensionner le panorama</translation>
    </message>
    <message>
        <source>Neue Größe</source>
        <translation>Nouvelle taille</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>x  Höhe</source>
        <translation>x  Hauteur</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Reale Abmessungen</source>
        <translation>Dimensions réelles</translation>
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
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Bei Auflösung von</source>
        <translation>À une résolution de</translation>
    </message>
    <message>
        <source>Dpi</source>
        <translation>ppp</translation>
    </message>
</context>
<context>
    <name>SymbolMenus</name>
    <message>
        <source>Statische Icons</source>
        <translation>Icônes statiques</translation>
    </message>
    <message>
        <source>Animierte Icons</source>
        <translation>Icônes animées</translation>
    </message>
    <message>
        <source>Grafik aus Datei...</source>
        <translation>Image depuis un fichier...</translation>
    </message>
    <message>
        <source>Grafik aus Datei als Hotspot einfügen</source>
        <translation>Insérer une image depuis un fichier comme zone active</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Dateien:</source>
        <translation>Fichiers récents :</translation>
    </message>
</context>
<context>
    <name>TonePage</name>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ToneSlider</name>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Rouge :</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Vert :</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Jaune - Bleu :</translation>
    </message>
    <message>
        <source>Belichtung:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Kompression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>Schwarzpunkt:</source>
        <translation>Point noir :</translation>
    </message>
    <message>
        <source>Weißpunkt:</source>
        <translation>Point blanc :</translation>
    </message>
    <message>
        <source>Divergenz:</source>
        <translation>Divergence :</translation>
    </message>
    <message>
        <source>Hohe Divergenz nutzt nur die besten Bereiche jeder Belichtung, geringe Divergenz mittelt die Bilder.</source>
        <translation>Une divergence élevée n&apos;utilise que les meilleures zones de chaque exposition ; une divergence faible fait la moyenne des images.</translation>
    </message>
    <message>
        <source>Gewichtung:</source>
        <translation>Pondération :</translation>
    </message>
    <message>
        <source>Dunkle oder helle Bereiche der Bilder bei der Fusionierung stärker gewichten</source>
        <translation>Donner plus de poids aux zones sombres ou claires des images lors de la fusion</translation>
    </message>
    <message>
        <source>Trennung Lichter:</source>
        <translation>Séparation des clairs :</translation>
    </message>
    <message>
        <source>Helle Bereiche trennen oder angleichen. Kleinere Werte mitteln die hellen Bereiche aus allen Bildern.</source>
        <translation>Séparer ou égaliser les zones claires. Les petites valeurs font la moyenne des zones claires de toutes les images.</translation>
    </message>
    <message>
        <source>Trennung Schatten:</source>
        <translation>Séparation des ombres :</translation>
    </message>
    <message>
        <source>Dunkle Bereiche trennen oder angleichen. Kleinere Werte mitteln die dunklen Bereiche aus allen Bildern.</source>
        <translation>Séparer ou égaliser les zones sombres. Les petites valeurs font la moyenne des zones sombres de toutes les images.</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Lichter:</source>
        <translation>Hautes lumières :</translation>
    </message>
    <message>
        <source>Mitteltöne:</source>
        <translation>Tons moyens :</translation>
    </message>
    <message>
        <source>Schatten:</source>
        <translation>Ombres :</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Vibrance :</translation>
    </message>
    <message>
        <source>Sättigung:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Farbtemperatur:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Tönung:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Klarheit:</source>
        <translation>Clarté :</translation>
    </message>
</context>
<context>
    <name>ToolboxAlign</name>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d et %d :</translation>
    </message>
</context>
<context>
    <name>ToolboxAlignMr</name>
    <message>
        <source>Bild %d:</source>
        <translation>Image %d :</translation>
    </message>
</context>
<context>
    <name>ToolboxBlend</name>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d et %d :</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</source>
        <translation>Modifier la méthode de fusion pour tous les chevauchements ?</translation>
    </message>
</context>
<context>
    <name>ToolboxDetails</name>
    <message>
        <source>Offset X: -  Y: - Pixel</source>
        <translation>Décalage X : -  Y : - pixels</translation>
    </message>
    <message>
        <source>Bild %d und %d</source>
        <translation>Images %d et %d</translation>
    </message>
    <message>
        <source>Offset X: %d  Y: %d Pixel</source>
        <translation>Décalage X : %d  Y : %d pixels</translation>
    </message>
    <message>
        <source>Bild %d und %d, Kachel %d</source>
        <translation>Images %d et %d, tuile %d</translation>
    </message>
</context>
<context>
    <name>ToolboxDialog</name>
    <message>
        <source>Werkzeuge</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Vorheriges Bild/Vorherige Überlappung</source>
        <translation>Image précédente/chevauchement précédent</translation>
    </message>
    <message>
        <source>Nächstes Bild/Nächste Überlappung</source>
        <translation>Image suivante/chevauchement suivant</translation>
    </message>
    <message>
        <source>Einstellung laden</source>
        <translation>Charger un préréglage</translation>
    </message>
    <message>
        <source>Diese Einstellung speichern</source>
        <translation>Enregistrer ces réglages comme préréglage</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Terminé !</translation>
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
        <translation>Image %d : %s IL</translation>
    </message>
    <message>
        <source>Bild %d: R/B %s %s</source>
        <translation>Image %d : R/B %s %s</translation>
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
        <translation>Utiliser désormais ce choix par défaut ?</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Kugelform projiziert</source>
        <translation>Le panorama est projeté sur une sphère</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert</source>
        <translation>Le panorama est projeté sur un cylindre</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focale (équivalent 35 mm)</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFoV : - )</translation>
    </message>
    <message>
        <source>( HFoV: %.2f° )</source>
        <translation>( HFoV : %.2f° )</translation>
    </message>
    <message>
        <source>Keine EXIF-Information</source>
        <translation>Aucune information EXIF</translation>
    </message>
    <message>
        <source>Kamera: %s %s</source>
        <translation>Appareil : %s %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</source>
        <translation>Focale : %.2fmm ( = %.2fmm au format 35 mm)</translation>
    </message>
    <message>
        <source>Unbekannte Kamera: %s; %s</source>
        <translation>Appareil inconnu : %s ; %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</source>
        <translation>Focale : %.2fmm ( = %.2fmm au format 35 mm)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = ?? im 35mm-Format)</source>
        <translation>Focale : %.2fmm ( = ?? au format 35 mm)</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</source>
        <translation>Les images fisheye nécessitent le mode à points de contrôle, qui va être activé !</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>ToolboxGraphics</name>
    <message>
        <source>zuletzt verwendet:</source>
        <translation>récemment utilisés :</translation>
    </message>
    <message>
        <source>Grafik %d:</source>
        <translation>Graphique %d :</translation>
    </message>
</context>
<context>
    <name>ToolboxGridAlign</name>
    <message>
        <source>1 Bild in</source>
        <translation>1 image sur</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Belichtungsreihen in</source>
        <translation>%d des %d séries d&apos;expositions sur</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Bildern in</source>
        <translation>%d des %d images sur</translation>
    </message>
</context>
<context>
    <name>ToolboxHDR</name>
    <message>
        <source>HDR/Tonemapping aktiv</source>
        <translation>HDR/tone mapping actif</translation>
    </message>
    <message>
        <source>Exposure Fusion aktiv</source>
        <translation>Fusion d&apos;expositions active</translation>
    </message>
    <message>
        <source>Exposure Fusion auf Einzelbildern aktiv</source>
        <translation>Fusion d&apos;expositions sur images seules active</translation>
    </message>
    <message>
        <source>HDR deaktiviert</source>
        <translation>HDR désactivé</translation>
    </message>
    <message>
        <source>Eine Belichtungsreihe aus %d Bildern</source>
        <translation>Une série d&apos;expositions de %d images</translation>
    </message>
    <message>
        <source>%d Belichtungsreihen aus bis zu %d Bildern</source>
        <translation>%d séries d&apos;expositions de %d images au plus</translation>
    </message>
    <message>
        <source>Keine Belichtungsreihen gefunden</source>
        <translation>Aucune série d&apos;expositions trouvée</translation>
    </message>
    <message>
        <source>Vereint die am besten belichteten Bereiche einer Belichtungsreihe, so dass ein Bild mit erweitertem Dynamikbereich und ausgewogener Farbwiedergabe entsteht.</source>
        <translation>Réunit les zones les mieux exposées d&apos;une série d&apos;expositions en une image à plage dynamique étendue et aux couleurs équilibrées.</translation>
    </message>
    <message>
        <source>Erstellt mehrere Belichtungen aus jedem Bild und vereint die am besten belichteten Bereiche daraus, so dass ein Bild mit erweitertem Dynamikbereich und ausgewogener Farbwiedergabe entsteht.</source>
        <translation>Crée plusieurs expositions à partir de chaque image et en réunit les zones les mieux exposées en une image à plage dynamique étendue et aux couleurs équilibrées.</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Status:&amp;nbsp;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;État&amp;nbsp;:&amp;nbsp;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;%ls&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Importiertes HDR-Panorama</source>
        <translation>Panorama HDR importé</translation>
    </message>
    <message>
        <source>Tonemapping verfügbar</source>
        <translation>Tone mapping disponible</translation>
    </message>
</context>
<context>
    <name>ToolboxHorizon</name>
    <message>
        <source>Projektion anwenden...</source>
        <translation>Application de la projection...</translation>
    </message>
</context>
<context>
    <name>ToolboxHotspots</name>
    <message>
        <source>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</source>
        <translation>Cliquez à l&apos;endroit voulu de l&apos;image pour insérer le reflet d&apos;objectif.
Remarque : les reflets ne sont visibles dans le panorama interactif que si le navigateur prend en charge WebGL et ne le bloque pas.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</source>
        <translation>Le projet contient des zones actives polygonales, que la sortie HTML5 actuelle ne prend pas en charge. Veuillez utiliser des zones actives bitmap (fichiers PNG, JPG ou GIF).</translation>
    </message>
    <message>
        <source>Zum Einfügen des Hotspots an die gewünschte Stelle im Bild klicken.</source>
        <translation>Cliquez à l&apos;endroit voulu de l&apos;image pour insérer la zone active.</translation>
    </message>
</context>
<context>
    <name>ToolboxPostProcessing</name>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
</context>
<context>
    <name>ToolboxRender</name>
    <message>
        <source>Fehler beim Senden des Projekts an Batch-Renderer.
Schreiben von %1 nicht möglich!</source>
        <translation>Le projet n&apos;a pas pu être envoyé au rendu par lots.
Impossible d&apos;écrire %1 !</translation>
    </message>
    <message>
        <source>Projekt für Batch-Renderer speichern...</source>
        <translation>Enregistrer le projet pour le rendu par lots...</translation>
    </message>
    <message>
        <source>Ausgabe - in Batch-Renderer</source>
        <translation>Sortie - vers le rendu par lots</translation>
    </message>
    <message>
        <source>Ausgabe - auf Datenträger</source>
        <translation>Sortie - sur disque</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Panorama für spätere Berechnung zur Warteschlange des Batch-Renderers hinzufügen</source>
        <translation>Ajouter le panorama à la file du rendu par lots pour le calculer plus tard</translation>
    </message>
    <message>
        <source>Panorama jetzt in voller Qualität berechnen</source>
        <translation>Calculer maintenant le panorama en pleine qualité</translation>
    </message>
    <message>
        <source>Ausgabegröße:</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source>%.2f Megapixel</source>
        <translation>%.2f mégapixels</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</source>
        <translation>Au-delà de %d mégapixels, l&apos;image ne peut être écrite que directement sur disque !</translation>
    </message>
    <message>
        <source>Sichtfeld: %.1f° x %.1f°</source>
        <translation>Champ de vision : %.1f° x %.1f°</translation>
    </message>
    <message>
        <source>Die Ausrichtung wurde seit der letzten Berechnung geändert. Der Ausschnitt wurde daher neu an die Bilder angepasst.</source>
        <translation>L&apos;alignement a changé depuis le dernier rendu ; le cadrage a donc été ajusté de nouveau aux images.</translation>
    </message>
</context>
<context>
    <name>VexloraQT</name>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>Le panorama dépasse la taille maximale de certains formats d&apos;image !
Les formats ne sont donc pas tous disponibles.</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Importer une image panoramique...</translation>
    </message>
    <message>
        <source>%d Bild ersetzen...</source>
        <translation>Remplacer %d image...</translation>
    </message>
    <message>
        <source>%d Bilder ersetzen...</source>
        <translation>Remplacer %d images...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Mindestens eine Datei konnte nicht als Bild geladen werden.</source>
        <translation>Au moins un fichier n&apos;a pas pu être chargé comme image.</translation>
    </message>
    <message>
        <source>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</source>
        <translation>Au moins une image à remplacer n&apos;a pas la même taille que la nouvelle image.</translation>
    </message>
    <message>
        <source>Hotspot-Bitmap öffnen</source>
        <translation>Ouvrir une image de zone active</translation>
    </message>
    <message>
        <source>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</source>
        <translation>Images de zone active (*.png *.gif *.jpg *.webp)</translation>
    </message>
    <message>
        <source>Bilddatei öffnen</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</source>
        <translation>Images (*.png *.gif *.jpg *.tif *.webp)</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est plein ou protégé en écriture !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt?</source>
        <translation>Erreur d&apos;enregistrement ! Le disque est-il plein ou protégé en écriture ?</translation>
    </message>
    <message>
        <source>Bilder in Ebenen speichern...</source>
        <translation>Enregistrer les images en calques...</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd)|*.psd</source>
        <translation>Adobe Photoshop (*.psd)|*.psd</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Le fichier risque de dépasser la taille maximale de 2 Go des fichiers PSD classiques !
Exportez plutôt ce panorama en série de fichiers TIFF.</translation>
    </message>
    <message>
        <source>Bilder in nummerierter Folge von TIFFs speichern...</source>
        <translation>Enregistrer les images en série numérotée de TIFF...</translation>
    </message>
    <message>
        <source>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Plusieurs TIFF (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder in einem Multipage-TIFF speichern...</source>
        <translation>Enregistrer les images dans un TIFF multipage...</translation>
    </message>
    <message>
        <source>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>TIFF multipage (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Le fichier risque de dépasser la taille maximale de 2 Go des fichiers TIFF classiques !
Exportez plutôt ce panorama en série de fichiers TIFF.</translation>
    </message>
    <message>
        <source>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</source>
        <translation>Aucun préréglage n&apos;est défini pour la focale et l&apos;horizon. Les définir maintenant ?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>Aucun préréglage n&apos;est défini pour la focale. Les définir maintenant ?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</source>
        <translation>Le retour aux images sources annule tous les calculs du panorama ! Continuer ?</translation>
    </message>
    <message>
        <source>Filter anwenden</source>
        <translation>Application du filtre</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Für einen Großteil der Gitterbilder konnte kein Zusammenhang hergestellt werden. Die Postion dieser Bilder wurde nur geschätzt.
Möglicherweise waren die Vorgaben im Gitter-Assistenten nicht passend oder zu streng.
Einstellungen ändern?</source>
        <translation>La plupart des images de la grille n&apos;ont pas pu être reliées. Leur position n&apos;est qu&apos;estimée.
Les réglages de l&apos;assistant de grille étaient peut-être inadaptés ou trop stricts.
Modifier les réglages ?</translation>
    </message>
    <message>
        <source>Für die Bilder im Gitter konnte kein Zusammenhang hergestellt werden.
Möglicherweise waren die Vorgaben im Gitter-Assistenten nicht passend oder zu streng.
Einstellungen ändern?</source>
        <translation>Les images de la grille n&apos;ont pas pu être reliées.
Les réglages de l&apos;assistant de grille étaient peut-être inadaptés ou trop stricts.
Modifier les réglages ?</translation>
    </message>
    <message>
        <source>Einstellungen ändern</source>
        <translation>Modifier les réglages</translation>
    </message>
    <message>
        <source>Die Ausrichtung mit aufwändigerer Erkennung wiederholen</source>
        <translation>Refaire l&apos;alignement avec une détection plus poussée</translation>
    </message>
    <message>
        <source>Die Zuordnung mit dem Kontrollpunkteditor bearbeiten</source>
        <translation>Modifier les associations dans l&apos;éditeur de points de contrôle</translation>
    </message>
    <message>
        <source>Die fehlenden Bilder anhand ihrer Metadaten platzieren</source>
        <translation>Placer les images manquantes d&apos;après leurs métadonnées</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %1 von %2 Bildern wurde keine Zuordnung gefunden!

Sie können</source>
        <translation>Les images sources n&apos;ont pas toutes pu être placées dans le panorama.
Aucune association n&apos;a été trouvée pour %1 images sur %2 !

Vous pouvez</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>Un panorama doit compter au moins deux images. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechnung verworfen!</source>
        <translation>Le panorama déjà calculé sera perdu en cas de modification ou de nouveau calcul !</translation>
    </message>
    <message>
        <source>Eingefügte Hotspots und Nachbearbeitungen gehen verloren.</source>
        <translation>Les zones actives et les post-traitements seront perdus.</translation>
    </message>
    <message>
        <source>Eingefügte Hotspots gehen verloren.</source>
        <translation>Les zones actives seront perdues.</translation>
    </message>
    <message>
        <source>Nachbearbeitungen gehen verloren.</source>
        <translation>Les post-traitements seront perdus.</translation>
    </message>
    <message>
        <source>Fortfahren?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Metadaten nutzen</source>
        <translation>Utiliser les métadonnées</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</source>
        <translation>Les images du panorama concordent mal.
Causes possibles : une focale erronée, une très forte distorsion de l&apos;objectif
ou de mauvaises associations d&apos;images.

Vérifiez d&apos;abord dans la vue d&apos;ensemble si seuls quelques liens sont concernés,
que vous pouvez corriger dans l&apos;éditeur de points de contrôle,
ou s&apos;il faut modifier la focale ou la correction de l&apos;objectif sous «&#xa0;Paramètres&#xa0;».</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen (%1). Eine einzelne Reihe richtet sie alle mit einem Objektiv aus und zeigt dabei Teile doppelt. Der Panoramamodus gibt jeder Brennweite ein eigenes Objektiv.</source>
        <translation>Les images ont été prises à des focales différentes (%1). Une rangée simple les aligne toutes avec un seul objectif et en montre des parties en double. Le mode panorama donne à chaque focale son propre objectif.</translation>
    </message>
    <message>
        <source>In den Panoramamodus wechseln</source>
        <translation>Passer en mode panorama</translation>
    </message>
    <message>
        <source>Als einzelne Reihe zusammenfügen</source>
        <translation>Assembler en une rangée simple</translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder liegen gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Une image est tournée par rapport aux autres (%1), mais le mode document ne fait que la décaler et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ?</numerusform>
            <numerusform>Certaines images sont tournées par rapport aux autres (%1), mais le mode document ne fait que les décaler et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder zeigen die Vorlage in anderer Größe als die anderen (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Zeilen an den Nähten versetzt oder doppelt. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Une image montre l&apos;original à une autre taille que les autres (%1), mais le mode document ne fait que la décaler et montrerait des lignes décalées ou en double le long des raccords. Passer en mode panorama et y aligner les images ?</numerusform>
            <numerusform>Certaines images montrent l&apos;original à une autre taille que les autres (%1), mais le mode document ne fait que les décaler et montrerait des lignes décalées ou en double le long des raccords. Passer en mode panorama et y aligner les images ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, jeweils zur Brennweite des ersten Bildes</source>
        <translation>%1, chacune par rapport à la focale de la première image</translation>
    </message>
    <message>
        <source>die Datei nennt %1 mm</source>
        <translation>le fichier indique %1 mm</translation>
    </message>
    <message>
        <source>Einige Bilder liegen übereinander oder in anderer Folge nebeneinander (%1), der Dokumentmodus setzt sie aber der Reihe nach in eine Reihe und zeigte Teile der Vorlage an falscher Stelle, doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>Certaines images se trouvent les unes au-dessus des autres ou côte à côte dans un autre ordre (%1), mais le mode document les place sur une seule rangée dans l&apos;ordre donné et en montrerait des parties au mauvais endroit, en double ou pas du tout. Passer en mode panorama et y aligner les images ?</translation>
    </message>
    <message>
        <source>„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa um sie umzuordnen oder zu drehen.</source>
        <translation>« Garder comme document » laisse la page telle que le mode document l&apos;a assemblée. « Annuler » revient aux images, par exemple pour les remettre dans un autre ordre ou les tourner.</translation>
    </message>
    <message>
        <source>Als Dokument behalten</source>
        <translation>Garder comme document</translation>
    </message>
    <message numerus="yes">
        <source>Entweder %1 oder %2 liegt eine Vierteldrehung gegen die Vorlage gedreht; welches, zeigen die Scans nicht. Der Dokumentmodus verschiebt die Bilder aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten?</source>
        <translation>
            <numerusform>Soit %1, soit %2 est tournée d&apos;un quart de tour par rapport à la page ; les scans ne disent pas laquelle. Le mode document ne fait que décaler les images et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ?</numerusform>
            <numerusform>Soit %1, soit %2 sont tournées d&apos;un quart de tour par rapport à la page ; les scans ne disent pas lesquelles. Le mode document ne fait que décaler les images et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Der dunkle Rand der Bilder wurde für das Ende des Lichts des Objektivs gehalten, das ihre Dateien nennen, nicht für den Bildkreis eines zirkularen Fisheyes (%1). Wurden sie durch ein solches oder einen Fisheye-Vorsatz aufgenommen? „Ja“ richtet sie als zirkulares Fisheye aus.</source>
        <translation>Le bord sombre des images a été pris pour la fin de la lumière de l&apos;objectif que nomment leurs fichiers, non pour le cercle image d&apos;un fisheye circulaire (%1). Ont-elles été prises à travers un tel objectif ou un convertisseur fisheye ? « Oui » les aligne comme fisheye circulaire.</translation>
    </message>
    <message>
        <source>Die Dateien nennen unterschiedliche Brennweiten (%1), die Ausrichtung fand aber für alle Bilder dieselbe: %2.</source>
        <translation>Les fichiers indiquent des focales différentes (%1), mais l&apos;alignement a trouvé la même pour toutes les images : %2.</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen; jede Brennweite erhielt bei der Ausrichtung ein eigenes Objektiv: %1.</source>
        <translation>Les images ont été prises à des focales différentes ; chaque focale a reçu son propre objectif lors de l&apos;alignement : %1.</translation>
    </message>
    <message>
        <source>Weder die Dateien noch die Vorgaben nennen das Objektiv der Bilder, und ihre Kontrollpunkte krümmen sich, wie es nur ein Fisheye tut, das die Bilder ausfüllt. Sie wurden daher als Vollformat-Fisheye ausgerichtet (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich ein anderes Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Ni les fichiers ni les paramètres ne nomment l&apos;objectif des images, et leurs points de contrôle se courbent comme seul le fait un fisheye qui remplit les images. Elles ont donc été alignées comme fisheye plein format (%1). Un autre objectif peut être choisi sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Die Bilder zeigen einen dunklen Rand wie den Bildkreis eines zirkularen Fisheyes, doch bei der Brennweite, die ihre Überlappungen zeigen, %1 mm, umfasst er weniger als der jedes Fisheyes. Sie wurden daher durch ein gewöhnliches Objektiv ausgerichtet (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das zirkulare Fisheye wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Les images montrent un bord sombre comme le cercle image d&apos;un fisheye circulaire, mais à la focale que montrent leurs recouvrements, %1 mm, il couvre moins que celui de tout fisheye. Elles ont donc été alignées à travers un objectif ordinaire (%2). Le fisheye circulaire peut être choisi sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Nur Passpunkte, die im Widerspruch zu allen anderen stehen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat, platzieren diese Bilder neben den anderen. Sie können daher um die Verschiebung des Gegenstands verdreht liegen: %1.</source>
        <translation>Seuls des points de contrôle qui contredisent tous les autres, comme sur un objet proche de l’appareil ou qui a bougé entre les prises, placent ces images à côté des autres. Elles peuvent donc être tournées d’autant que cet objet s’est décalé : %1.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser sich überlappenden Bilder stehen im Widerspruch zu allen anderen, wie auf einem Gegenstand nahe der Kamera oder einem, der sich zwischen den Aufnahmen bewegt hat. Nur die anderen platzieren sie daher, und ihre Naht kann eine Stufe zeigen: %1.</source>
        <translation>Les points de contrôle de ces images qui se chevauchent contredisent tous les autres, comme sur un objet proche de l’appareil ou qui a bougé entre les prises. Seuls les autres les placent donc, et leur raccord peut montrer un décalage : %1.</translation>
    </message>
    <message>
        <source>Diese sich überlappenden Bilder zeigen einen Gegenstand nahe der Kamera, dessen Passpunkte die Ausrichtung ausließ. Nur die ferne Szene daneben platziert sie daher, und der Gegenstand kann an ihrer Naht eine Stufe zeigen: %1.</source>
        <translation>Ces images qui se chevauchent montrent un objet proche de l’appareil dont l’alignement a écarté les points de contrôle. Seule la scène lointaine à côté les place donc, et l’objet peut montrer un décalage à leur raccord : %1.</translation>
    </message>
    <message>
        <source>Diese sich überlappenden Bilder haben Punkte auf Dingen in zwei Entfernungen gemeinsam, und die anderen konnten nicht zeigen, welche davon die ferne Szene sind. Ihre Naht kann daher eine Stufe zeigen: %1.</source>
        <translation>Ces images qui se chevauchent ont en commun des points sur des objets à deux distances, et les autres n’ont pas pu montrer lesquels sont la scène lointaine. Leur raccord peut donc montrer un décalage : %1.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser Bilder passen gut zueinander, wie die der meisten anderen auch, widersprechen aber der Ausrichtung, etwa weil sich ein Teil der Szene wiederholt. Das Panorama kann daher auf die Kopie gefaltet sein: %1.</source>
        <translation>Les points de contrôle de ces images concordent bien, comme ceux de la plupart des autres, mais contredisent l&apos;alignement, peut-être parce qu&apos;une partie de la scène se répète. Le panorama peut donc être replié sur la copie : %1.</translation>
    </message>
    <message>
        <source>Die Ausrichtung legt Bilder aufeinander, zwischen denen ein anderes aufgenommen wurde, als wäre die Kamera hin und her geschwenkt worden. Wiederholt sich ein Teil der Szene, etwa ein Zaun oder eine Fassade, kann das Panorama auf die Kopien gefaltet sein: %1.</source>
        <translation>L&apos;alignement superpose des images entre lesquelles une autre a été prise, comme si l&apos;appareil avait pivoté d&apos;avant en arrière. Si une partie de la scène se répète, comme une clôture ou une façade, le panorama peut être replié sur les copies : %1.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen.</source>
        <translation>Les images font presque tout le tour mais laissent un vide de %1 qu&apos;aucune image ne montre. Si elles ont été prises sur tout le tour, l&apos;alignement n&apos;a pas pu fermer l&apos;anneau.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber Lücken, die kein Bild zeigt: %1. Wurden sie ganz herum aufgenommen, fehlen dort Bilder, oder die Ausrichtung konnte den Ring nicht schließen.</source>
        <translation>Les images font presque tout le tour mais laissent des vides qu&apos;aucune image ne montre : %1. Si elles ont été prises sur tout le tour, des images y manquent ou l&apos;alignement n&apos;a pas pu fermer l&apos;anneau.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>La focale des images n&apos;a pas pu être trouvée : aucun fichier ne la donne, et les recouvrements le long de leur rangée ouverte ne la révèlent qu&apos;approximativement. Elles ont été alignées à la focale que ceux-ci montrent le mieux, de sorte que le panorama peut être trop étroit ou trop large d&apos;un degré ou plus (%1). La focale peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Keine Datei nennt sie, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal oder zu breit sein kann; um wie viel, zeigen sie nicht (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>La focale des images n&apos;a pas pu être trouvée : aucun fichier ne la donne, et les recouvrements le long de leur rangée ouverte ne la révèlent pas du tout, de sorte que le panorama peut être bien trop étroit ou trop large ; de combien, ils ne le montrent pas (%1). La focale peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es Fotos, ließ sich ihre Brennweite nicht finden, da keine Datei sie nennt, und das Panorama kann weit zu schmal oder zu breit sein (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite dann angeben; „OK“ richtet die Bilder damit neu aus.</source>
        <translation>Les recouvrements des images le long de leur rangée ouverte ne montrent aucune perspective d&apos;un appareil tourné entre elles, comme des numérisations d&apos;un original plat n&apos;en montrent aucune. Si ce sont des photographies, leur focale n&apos;a pas pu être trouvée, car aucun fichier ne la donne, et le panorama peut être bien trop étroit ou trop large (%1). La focale peut alors être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Die Passpunkte dieser Bilder widersprechen der Brennweite in ihren Dateien, und jedes wurde durch das Objektiv ausgerichtet, das die Punkte zeigen: %1.</source>
        <translation>Les points de contrôle de ces images contredisent la focale de leurs fichiers, et chacune a été alignée par l&apos;objectif que montrent les points : %1.</translation>
    </message>
    <message>
        <source>Keine Datei nennt die Brennweite der Bilder, und ihre schmalen Überlappungen, die keine Schleife schließen, verraten sie kaum. Sie wurden mit der Brennweite ausgerichtet, die diese nahelegen, und wo das falsch ist, wird das Panorama zu schmal oder zu breit (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Aucun fichier n&apos;indique la focale des images, et leurs recouvrements étroits, qui ne ferment aucune boucle, la révèlent à peine. Elles ont été alignées à la focale que ceux-ci suggèrent, et si elle est fausse, le panorama sera trop étroit ou trop large (%1). La focale peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Wo oben ist, ist geraten: %1 (%2). Unter „Panorama › Bearbeiten › Horizont begradigen...“ lässt sich das Panorama aufrichten.</source>
        <translation>Le sens du haut est une supposition : %1 (%2). Le panorama peut être redressé sous « Panorama › Édition › Redresser l&apos;horizon... ».</translation>
    </message>
    <message>
        <source>Diese Bilder überlappen sich, haben aber keine gemeinsamen Passpunkte. Nur die anderen platzieren sie daher, und ihre Naht kann eine Stufe zeigen: %1.</source>
        <translation>Ces images se chevauchent mais n&apos;ont aucun point de contrôle en commun. Seules les autres les placent donc, et leur raccord peut montrer un décalage : %1.</translation>
    </message>
    <message>
        <source>Die Bilder reichen fast ganz herum, lassen aber eine Lücke von %1, die kein Bild zeigt. Wurden sie ganz herum aufgenommen, konnte die Ausrichtung den Ring nicht schließen: Sie hielt die Brennweite von %2, die die Dateien nennen, und eine um %3 % zu lange lässt eine solche Lücke. Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige angeben; „OK“ richtet die Bilder dann damit neu aus. Ein Bild mehr an dieser Stelle schließt den Ring auch.</source>
        <translation>Les images font presque tout le tour mais laissent un vide de %1 qu’aucune image ne montre. Si elles ont été prises tout autour, l’alignement n’a pas pu fermer l’anneau : il a gardé la focale que donnent les fichiers, %2, et une focale trop longue de %3 % laisse un tel vide. La bonne peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » réaligne alors les images avec elle. Une image de plus à cet endroit ferme aussi l’anneau.</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Die Überlappungen der Bilder entlang ihrer offenen Reihe zeigen keine Perspektive einer zwischen ihnen gedrehten Kamera, wie Scans einer flachen Vorlage keine zeigen. Sind es Fotos, ließ sich ihre Brennweite nicht finden, da die Dateien zwar %1 nennen, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und das Panorama kann weit zu schmal oder zu breit sein (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich dann die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder damit neu aus.</source>
        <translation>Les recouvrements des images le long de leur rangée ouverte ne montrent aucune perspective d&apos;un appareil tourné entre elles, comme des numérisations d&apos;un original plat n&apos;en montrent aucune. Si ce sont des photographies, leur focale n&apos;a pas pu être trouvée, car les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et le panorama peut être bien trop étroit ou trop large (%2). L&apos;appareil, ou la focale en équivalent 35 mm, peut alors être indiqué sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie gar nicht, sodass das Panorama weit zu schmal oder zu breit sein kann; um wie viel, zeigen sie nicht (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>La focale des images n&apos;a pas pu être trouvée : les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et les recouvrements le long de leur rangée ouverte ne la révèlent pas du tout, de sorte que le panorama peut être bien trop étroit ou trop large ; de combien, ils ne le montrent pas (%2). L&apos;appareil, ou la focale en équivalent 35 mm, peut être indiqué sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Die Brennweite der Bilder ließ sich nicht finden: Die Dateien nennen %1, aber nicht die Größe des Sensors, ohne die sich daraus kein Blickfeld ergibt, und die Überlappungen entlang ihrer offenen Reihe verraten sie nur ungenau. Sie wurden mit der Brennweite ausgerichtet, die diese am ehesten zeigen, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die Kamera oder die Brennweite auf Kleinbild umgerechnet angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>La focale des images n&apos;a pas pu être trouvée : les fichiers donnent %1 mais pas la taille du capteur, sans laquelle aucun champ de vision n&apos;en découle, et les recouvrements le long de leur rangée ouverte ne la révèlent qu&apos;approximativement. Elles ont été alignées à la focale que ceux-ci montrent le mieux, de sorte que le panorama peut être trop étroit ou trop large d&apos;un degré ou plus (%2). L&apos;appareil, ou la focale en équivalent 35 mm, peut être indiqué sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Ihre Passpunkte zeigen %2 mm, womit sie ausgerichtet wurden (%3).</source>
        <translation>Les images ne correspondent pas à la focale indiquée, %1 mm : leurs points de contrôle montrent %2 mm, focale à laquelle elles ont été alignées (%3).</translation>
    </message>
    <message>
        <source>Die Bilder passen nicht zur angegebenen Brennweite von %1 mm: Die Ausrichtung kam nur bis %2 mm, an den Rand des Bereichs darum, und das Panorama kann verbogen oder verdoppelt sein (%3). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben oder die Vorgabe aufheben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Les images ne correspondent pas à la focale indiquée, %1 mm : l&apos;alignement n&apos;est allé que jusqu&apos;à %2 mm, au bord de la plage explorée autour d&apos;elle, et le panorama peut être déformé ou dédoublé (%3). La bonne focale peut être indiquée, ou le préréglage levé, sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Die angegebene Brennweite, %1 mm, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 mm ausgerichtet (%3).</source>
        <translation>La focale indiquée, %1 mm, ne correspond pas aux recouvrements des images ; elles ont été alignées à %2 mm (%3).</translation>
    </message>
    <message>
        <source>Die Brennweite, die die Dateien nennen, %1 mm, passt nicht zu den Überlappungen der Bilder; sie wurden mit %2 mm ausgerichtet (%3).</source>
        <translation>La focale qu&apos;indiquent les fichiers, %1 mm, ne correspond pas aux recouvrements des images ; elles ont été alignées à %2 mm (%3).</translation>
    </message>
    <message>
        <source>Weder die Dateien noch die Vorgaben nennen eine Brennweite, und die Bilder wurden nach dem Bildkreis, den sie zeigen, für die eines zirkularen Fisheyes gehalten. Auch ein gewöhnliches Objektiv, dessen Licht an den Ecken schwarz wird, zeigt einen solchen, und durch ein gewöhnliches Objektiv lassen sich diese ausgelassenen Bilder vielleicht platzieren (%1). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich das gewöhnliche Objektiv wählen; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Ni les fichiers ni les préréglages n&apos;indiquent de focale, et les images ont été prises pour celles d&apos;un fisheye circulaire d&apos;après le cercle d&apos;image qu&apos;elles montrent. Un objectif ordinaire dont la lumière tombe au noir dans les coins en montre un aussi, et avec un objectif ordinaire ces images laissées de côté pourraient être placées (%1). L&apos;objectif ordinaire peut être choisi sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Keine Datei nennt die Brennweite der Bilder, und durch ein gewöhnliches Objektiv lassen sie sich nicht zur Deckung bringen (%1). Wurden sie durch ein Fisheye aufgenommen, lässt sich unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ dieser Objektivtyp wählen, sonst die Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Aucun fichier n&apos;indique la focale des images, et avec un objectif ordinaire elles ne peuvent pas être mises en concordance (%1). Si elles ont été prises avec un fisheye, ce type d&apos;objectif peut être choisi sous « Panorama › Édition › Modifier les paramètres/la focale... », sinon la focale indiquée ; « OK » aligne alors de nouveau les images avec lui.</translation>
    </message>
    <message>
        <source>Nach der Reihenfolge der Aufnahmen können die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen verbinden, wie entlang eines Zauns oder einer Fassade, und nichts zeigte, welche eine Stelle verbinden. Das Panorama kann daher auf die Kopien gefaltet sein, und die Brennweite, mit der es ausgerichtet wurde, folgt dann den Kopien: %1.</source>
        <translation>D&apos;après l&apos;ordre des prises de vue, les points de contrôle de ces images peuvent relier deux parties semblables de la scène à des endroits différents, comme le long d&apos;une clôture ou d&apos;une façade, et rien n&apos;a montré lesquels relient un même endroit. Le panorama peut donc être replié sur les copies, et la focale avec laquelle il a été aligné suit alors les copies : %1.</translation>
    </message>
    <message>
        <source>Nach der Reihenfolge der Aufnahmen verbinden die Passpunkte dieser Bilder zwei gleiche Teile der Szene an verschiedenen Stellen, wie entlang eines Zauns oder einer Fassade, nicht eine Stelle. Sie wurden daher ausgelassen, und nur die anderen platzieren diese Bilder: %1.</source>
        <translation>D&apos;après l&apos;ordre des prises de vue, les points de contrôle de ces images relient deux parties semblables de la scène à des endroits différents, comme le long d&apos;une clôture ou d&apos;une façade, et non un même endroit. Ils ont donc été écartés, et seules les autres placent ces images : %1.</translation>
    </message>
    <message>
        <source>Jede dieser Dateien hält zwei kreisrunde Fischaugenbilder nebeneinander, wie eine 360-Grad-Kamera mit zwei Objektiven Rücken an Rücken beide Ansichten in einer Datei speichert; als ein Foto ausgerichtet, ergibt sie kein Panorama. Schneiden Sie jede Datei in ihre zwei quadratischen Hälften, eine je Objektiv, und fügen Sie diese als eigene Bilder hinzu, die als kreisrunde Fischaugen ausgerichtet werden, oder setzen Sie das Panorama mit der Software der Kamera zusammen: %1</source>
        <translation>Chacun de ces fichiers contient deux images fisheye circulaires côte à côte, comme une caméra 360 degrés à deux objectifs dos à dos enregistre ses deux vues dans un seul fichier ; aligné comme une seule photo, un tel fichier ne donne aucun panorama. Coupez chaque fichier en ses deux moitiés carrées, une par objectif, et ajoutez-les comme des images à part, qui sont alignées comme des fisheyes circulaires, ou assemblez le panorama avec le logiciel de la caméra : %1</translation>
    </message>
    <message>
        <source>Die Passpunkte der Bilder passen mit einer eigenen Brennweite für jede Reihe weit besser zusammen, wie bei Reihen, zwischen denen ein Zoom verstellt wurde, doch nichts sonst unterschied die Brennweiten, und mit einem eigenen Objektiv für jede Reihe ausgerichtet, passten sie nicht besser. Mit einer einzigen ausgerichtet, kann das Panorama dort verdoppelt sein, wo sich die Reihen treffen (%1).</source>
        <translation>Les points de contrôle des images s&apos;accordent bien mieux avec une focale propre à chaque rangée, comme pour des rangées entre lesquelles on a tourné un zoom, mais rien d&apos;autre n&apos;a distingué les focales, et alignées avec un objectif propre à chaque rangée, elles ne s&apos;accordaient pas mieux. Aligné sur une seule, le panorama peut être dédoublé là où les rangées se rejoignent (%1).</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit der Brennweite ausgerichtet, die für sie genannt ist, %1 mm, und ihre Überlappungen entlang ihrer offenen Reihe verraten kaum, ob sie stimmt: Ist sie falsch, wird das Panorama zu schmal oder zu breit (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Les images ont été alignées à la focale indiquée pour elles, %1 mm, et leurs recouvrements le long de leur rangée ouverte ne révèlent guère si elle est juste : si elle est fausse, le panorama est trop étroit ou trop large (%2). La bonne focale peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>Die Bilder wurden mit einer anderen Brennweite als der für sie genannten ausgerichtet, %1 mm, doch ihre Überlappungen entlang ihrer offenen Reihe verraten auch diese nur ungenau, sodass das Panorama um ein Grad oder mehr zu schmal oder zu breit sein kann (%2). Unter „Panorama › Bearbeiten › Vorgaben/Brennweite ändern...“ lässt sich die richtige Brennweite angeben; „OK“ richtet die Bilder dann damit neu aus.</source>
        <translation>Les images ont été alignées à une autre focale que celle indiquée pour elles, %1 mm, mais leurs recouvrements le long de leur rangée ouverte ne révèlent celle-ci, elle aussi, qu&apos;approximativement, de sorte que le panorama peut être trop étroit ou trop large d&apos;un degré ou plus (%2). La bonne focale peut être indiquée sous « Panorama › Édition › Modifier les paramètres/la focale... » ; « OK » aligne alors de nouveau les images avec elle.</translation>
    </message>
    <message>
        <source>„Als Dokument behalten“ lässt die Seite so, wie der Dokumentmodus sie zusammengesetzt hat. „Abbrechen“ führt zu den Bildern zurück, etwa um die gedrehten gerade aufgelegt neu zu scannen und zu ersetzen.</source>
        <translation>« Garder comme document » laisse la page telle que le mode document l&apos;a assemblée. « Annuler » revient aux images, par exemple pour numériser à nouveau celles qui sont tournées, posées droites, et les remplacer.</translation>
    </message>
    <message numerus="yes">
        <source>Einige Bilder liegen um mehr als ein halbes Grad gegen die anderen gedreht (%1), der Dokumentmodus verschiebt sie aber nur und zeigte Teile doppelt oder gar nicht. In den Panoramamodus wechseln und die Bilder dort ausrichten? Findet er zwischen ihnen keine Überlappung, wie oft auf Linien oder leeren Kästchen, hilft nur, sie gerade aufgelegt neu zu scannen.</source>
        <translation>
            <numerusform>Une image est tournée de plus d&apos;un demi-degré par rapport aux autres (%1), mais le mode document ne fait que la décaler et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ? S&apos;il ne lui trouve aucun recouvrement avec les autres, comme souvent sur des lignes ou des cases vides, seule une nouvelle numérisation posée droite y remédie.</numerusform>
            <numerusform>Certaines images sont tournées de plus d&apos;un demi-degré par rapport aux autres (%1), mais le mode document ne fait que les décaler et en montrerait des parties en double ou pas du tout. Passer en mode panorama et y aligner les images ? S&apos;il ne trouve aucun recouvrement entre elles, comme souvent sur des lignes ou des cases vides, seule une nouvelle numérisation posée droite y remédie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VexloraQTClass</name>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importer/Exporter</translation>
    </message>
    <message>
        <source>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</source>
        <translation>Importer des panoramas existants ou exporter les images séparées</translation>
    </message>
    <message>
        <source>Einzelbilder exportieren</source>
        <translation>Exporter les images séparées</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Enregistrer les images séparées du panorama pour la retouche</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images sources</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Modifier les images sources</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Étape 2 : classer, pivoter et préparer les images sources...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Corriger le panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Modifier le panorama manuellement</translation>
    </message>
    <message>
        <source>Nachbearbeiten</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Darstellung des fertigen Bildes verfeinern und verbessern</source>
        <translation>Affiner et améliorer l&apos;image finale</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Neues Panorama-Projekt erstellen</source>
        <translation>Créer un nouveau projet de panorama</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Gespeichertes Projekt öffnen</source>
        <translation>Ouvrir un projet enregistré</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Aktuelles Projekt speichern</source>
        <translation>Enregistrer le projet actuel</translation>
    </message>
    <message>
        <source>Aktuelles Vexlora-Projekt für spätere Bearbeitung speichern</source>
        <translation>Enregistrer le projet Vexlora actuel pour le modifier plus tard</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Aktuelles Vexlora-Projekt unter neuem Namen speichern</source>
        <translation>Enregistrer le projet Vexlora actuel sous un nouveau nom</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Aktuelles Projekt schließen</source>
        <translation>Fermer le projet actuel</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Importer des images...</translation>
    </message>
    <message>
        <source>Einzelbilder für das Panorama laden</source>
        <translation>Charger les images sources du panorama</translation>
    </message>
    <message>
        <source>1. Schritt: Einzelbilder in das Panoramaprojekt laden</source>
        <translation>Étape 1 : charger les images sources dans le projet</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Panorama als Bilddatei speichern</source>
        <translation>Enregistrer le panorama dans un fichier image</translation>
    </message>
    <message>
        <source>Als interaktives Panorama/Zoom Bild speichern unter...</source>
        <translation>Enregistrer comme panorama interactif/image zoomable...</translation>
    </message>
    <message>
        <source>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexlora Viewer&apos; speichern</source>
        <translation>Enregistrer l&apos;image pour l&apos;affichage interactif 2D ou 3D avec «&#xa0;Vexlora Viewer&#xa0;»</translation>
    </message>
    <message>
        <source>Als Bildschirmschoner/.EXE speichern unter...</source>
        <translation>Enregistrer comme économiseur d&apos;écran/.EXE...</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Importer une image panoramique...</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren</source>
        <translation>Importer une image panoramique existante</translation>
    </message>
    <message>
        <source>Panorama drucken...</source>
        <translation>Imprimer le panorama...</translation>
    </message>
    <message>
        <source>Panorama drucken</source>
        <translation>Imprimer le panorama</translation>
    </message>
    <message>
        <source>Panoramabild auf einer oder mehreren Seiten drucken</source>
        <translation>Imprimer le panorama sur une ou plusieurs pages</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Programmeinstellungen ändern</source>
        <translation>Modifier les réglages du programme</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>In Originalgröße anzeigen</source>
        <translation>Afficher en taille réelle</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Übersicht anzeigen</source>
        <translation>Afficher la vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Gitternetz anzeigen</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Alle Einzelbilder auswählen</source>
        <translation>Sélectionner toutes les images sources</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Auswahl der Einzelbilder aufheben</source>
        <translation>Désélectionner les images sources</translation>
    </message>
    <message>
        <source>Reihenfolge umkehren</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Reihenfolge der Einzelbilder umkehren</source>
        <translation>Inverser l&apos;ordre des images sources</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>180° drehen</source>
        <translation>Pivoter de 180°</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Aktuelles Bild frei drehen...</source>
        <translation>Pivoter librement l&apos;image actuelle...</translation>
    </message>
    <message>
        <source>Aktuelles Bild um einen beliebigen Winkel drehen</source>
        <translation>Pivoter l&apos;image actuelle d&apos;un angle quelconque</translation>
    </message>
    <message>
        <source>Aktuelles Bild beschneiden...</source>
        <translation>Recadrer l&apos;image actuelle...</translation>
    </message>
    <message>
        <source>Ränder des aktuellen Bildes abschneiden</source>
        <translation>Couper les bords de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild</source>
        <translation>Propriétés de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Informationen zum aktuellen Bild anzeigen</source>
        <translation>Afficher les informations sur l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Originale wiederherstellen</source>
        <translation>Rétablir les originaux</translation>
    </message>
    <message>
        <source>Alle Einzelbilder unverändert neu laden</source>
        <translation>Recharger toutes les images sources sans modification</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder entfernen</source>
        <translation>Retirer les images sélectionnées</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder aus dem Projekt entfernen</source>
        <translation>Retirer les images sélectionnées du projet</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Indiquer la focale et l&apos;horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil, la focale et l&apos;horizon des images</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Aligner un panorama (partiel)</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama (partiel) à une rangée</translation>
    </message>
    <message>
        <source>360°-Panorama ausrichten</source>
        <translation>Aligner un panorama à 360°</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen 360°-Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama à 360° à une rangée</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Rendu/Recadrage</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen</source>
        <translation>Calculer le panorama en haute qualité</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen und zuschneiden</source>
        <translation>Calculer le panorama en haute qualité et le recadrer</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>Größe des Panoramas ändern</source>
        <translation>Redimensionner le panorama</translation>
    </message>
    <message>
        <source>Pixelgröße des Panoramabildes verändern</source>
        <translation>Modifier la taille du panorama en pixels</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Zones actives</translation>
    </message>
    <message>
        <source>Verknüpfungen ins Panorama einfügen</source>
        <translation>Insérer des liens dans le panorama</translation>
    </message>
    <message>
        <source>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</source>
        <translation>Insérer des liens vers des pages web ou vers d&apos;autres panoramas</translation>
    </message>
    <message>
        <source>Weitere Projektionen erstellen...</source>
        <translation>Créer d&apos;autres projections...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Weitere Projektionen des Panoramas erstellen.&lt;/p&gt;&lt;p&gt;Z.B. planare/perspektivische oder &amp;quot;Little Planet&amp;quot;-Projektionen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Créer d&apos;autres projections du panorama.&lt;/p&gt;&lt;p&gt;Par exemple des projections planes/perspectives ou «&#xa0;petite planète&#xa0;».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Weitere Projektionen des Panoramas erstellen</source>
        <translation>Créer d&apos;autres projections du panorama</translation>
    </message>
    <message>
        <source>Projektionen</source>
        <translation>Projections</translation>
    </message>
    <message>
        <source>Komplett zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Alle Berechnungen verwerfen und zu den Einzelbildern zurückkehren</source>
        <translation>Abandonner tous les calculs et revenir aux images sources</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>Informationen zum Panorama anzeigen</source>
        <translation>Afficher les informations sur le panorama</translation>
    </message>
    <message>
        <source>Handbuch öffnen</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>PDF-Handbuch öffnen</source>
        <translation>Ouvrir le manuel PDF</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vorgaben/Brennweite ändern...</source>
        <translation>Modifier les paramètres/la focale...</translation>
    </message>
    <message>
        <source>Angaben zu Kamera und Brennweite ändern</source>
        <translation>Modifier les données de l&apos;appareil et de la focale</translation>
    </message>
    <message>
        <source>Im PSD-Format mit Ebenen...</source>
        <translation>Au format PSD avec calques...</translation>
    </message>
    <message>
        <source>Als Folge von TIFF-Dateien...</source>
        <translation>En série de fichiers TIFF...</translation>
    </message>
    <message>
        <source>Als Multipage-TIFF...</source>
        <translation>En TIFF multipage...</translation>
    </message>
    <message>
        <source>Kontrollpunkte bearbeiten...</source>
        <translation>Modifier les points de contrôle...</translation>
    </message>
    <message>
        <source>Kontrollpunkte zwischen den Bildern prüfen und setzen</source>
        <translation>Vérifier et placer les points de contrôle entre les images</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern...</source>
        <translation>Modifier l&apos;alignement des images...</translation>
    </message>
    <message>
        <source>Lage einzelner Bilder von Hand korrigieren</source>
        <translation>Corriger manuellement la position de certaines images</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Detailanpassungen ändern...</source>
        <translation>Modifier les ajustements de détail...</translation>
    </message>
    <message>
        <source>Details in den Überlappungen von Hand angleichen</source>
        <translation>Ajuster manuellement les détails dans les chevauchements</translation>
    </message>
    <message>
        <source>Überblendungen ändern...</source>
        <translation>Modifier les transitions...</translation>
    </message>
    <message>
        <source>Übergänge zwischen den Bildern verschieben</source>
        <translation>Déplacer les transitions entre les images</translation>
    </message>
    <message>
        <source>Belichtungskorrektur ändern...</source>
        <translation>Modifier la correction d&apos;exposition...</translation>
    </message>
    <message>
        <source>Helligkeit und Farbe der Bilder angleichen</source>
        <translation>Harmoniser la luminosité et la couleur des images</translation>
    </message>
    <message>
        <source>Horizont begradigen...</source>
        <translation>Redresser l&apos;horizon...</translation>
    </message>
    <message>
        <source>Horizont des Panoramas gerade richten</source>
        <translation>Redresser l&apos;horizon du panorama</translation>
    </message>
    <message>
        <source>Überlappend</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Projektfenster überlappend anordnen</source>
        <translation>Disposer les fenêtres de projet en cascade</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Projektfenster nebeneinander anordnen</source>
        <translation>Disposer les fenêtres de projet côte à côte</translation>
    </message>
    <message>
        <source>Alle minimieren</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Alle Projektfenster minimieren</source>
        <translation>Réduire toutes les fenêtres de projet</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild / Panorama</source>
        <translation>Propriétés de l&apos;image actuelle / du panorama</translation>
    </message>
    <message>
        <source>Dokumentation Vexlora Viewer öffnen</source>
        <translation>Ouvrir la documentation de Vexlora Viewer</translation>
    </message>
    <message>
        <source>Dokumentation zum Vexlora Viewer öffnen</source>
        <translation>Ouvrir la documentation de Vexlora Viewer</translation>
    </message>
    <message>
        <source>Aktuelles Bild maskieren...</source>
        <translation>Masquer l&apos;image actuelle...</translation>
    </message>
    <message>
        <source>Bereiche des aktuellen Bildes ausblenden</source>
        <translation>Masquer des zones de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Maskierung bearbeiten...</source>
        <translation>Modifier les masques...</translation>
    </message>
    <message>
        <source>Bereiche der Einzelbilder ausblenden</source>
        <translation>Masquer des zones des images sources</translation>
    </message>
    <message>
        <source>Auf Updates prüfen...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Grafik einfügen...</source>
        <translation>Insérer un graphique...</translation>
    </message>
    <message>
        <source>Ein Logo oder eine andere Grafik ins Panorama einfügen</source>
        <translation>Insérer un logo ou un autre graphique dans le panorama</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Einzelbilder-Verwaltung</source>
        <translation>Gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Liste der Einzelbilder ein- oder ausblenden</source>
        <translation>Afficher ou masquer la liste des images sources</translation>
    </message>
    <message>
        <source>Nach links/oben verschieben</source>
        <translation>Déplacer à gauche/en haut</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder nach vorn verschieben</source>
        <translation>Avancer les images sélectionnées</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Nach rechts/unten verschieben</source>
        <translation>Déplacer à droite/en bas</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder nach hinten verschieben</source>
        <translation>Reculer les images sélectionnées</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder ersetzen...</source>
        <translation>Remplacer les images sélectionnées...</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder durch andere Dateien ersetzen</source>
        <translation>Remplacer les images sélectionnées par d&apos;autres fichiers</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Weitere Einzelbilder laden</source>
        <translation>Charger d&apos;autres images sources</translation>
    </message>
    <message>
        <source>Im Ordner zeigen</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Ordner des aktuellen Bildes öffnen</source>
        <translation>Ouvrir le dossier de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Standort bearbeiten</source>
        <translation>Modifier le lieu</translation>
    </message>
    <message>
        <source>Aufnahmeort des Panoramas angeben</source>
        <translation>Indiquer le lieu de prise de vue du panorama</translation>
    </message>
    <message>
        <source>Bildnummern anzeigen</source>
        <translation>Afficher les numéros des images</translation>
    </message>
    <message>
        <source>Nummern der Einzelbilder anzeigen</source>
        <translation>Afficher les numéros des images sources</translation>
    </message>
    <message>
        <source>Panorama-Upload</source>
        <translation>Envoi du panorama</translation>
    </message>
    <message>
        <source>Hotspots anzeigen</source>
        <translation>Afficher les zones actives</translation>
    </message>
    <message>
        <source>Hotspots permanent anzeigen</source>
        <translation>Toujours afficher les zones actives</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR / Tonemapping oder Exposure Fusion aktivieren und konfigurieren</source>
        <translation>Activer et configurer le HDR / tone mapping ou la fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>Kein Überblenden</source>
        <translation>Sans fusion</translation>
    </message>
    <message>
        <source>Multiband-Überblenden</source>
        <translation>Fusion multibande</translation>
    </message>
    <message>
        <source>Lineares Überblenden</source>
        <translation>Fusion linéaire</translation>
    </message>
    <message>
        <source>Licht &amp;&amp; Farbe</source>
        <translation>Lumière &amp;&amp; couleur</translation>
    </message>
    <message>
        <source>Helligkeit, Kontrast und Sättigung einstellen</source>
        <translation>Régler la luminosité, le contraste et la saturation</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe des tonalités</translation>
    </message>
    <message>
        <source>Tonwerte mit einer Kurve verändern</source>
        <translation>Modifier les tonalités avec une courbe</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbstiche korrigieren</source>
        <translation>Corriger les dominantes de couleur</translation>
    </message>
    <message>
        <source>Tone Mapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Kontrastumfang des HDR-Bildes abbilden</source>
        <translation>Compresser la plage dynamique de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe auswählen</source>
        <translation>Sélectionner la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Alle Bilder dieser Belichtungsreihe auswählen</source>
        <translation>Sélectionner toutes les images de cette série d&apos;expositions</translation>
    </message>
    <message>
        <source>Batch-Renderer...</source>
        <translation>Rendu par lots...</translation>
    </message>
    <message>
        <source>Mehrere Projekte nacheinander berechnen</source>
        <translation>Calculer plusieurs projets à la suite</translation>
    </message>
    <message>
        <source>Upload to Google Street View...</source>
        <translation>Envoyer vers Google Street View...</translation>
    </message>
    <message>
        <source>Export Cube Faces...</source>
        <translation>Exporter les faces du cube...</translation>
    </message>
    <message>
        <source>Batch-Stitcher...</source>
        <translation>Assemblage par lots...</translation>
    </message>
    <message>
        <source>Ausrichtung vorgeben...</source>
        <translation>Indiquer la disposition...</translation>
    </message>
    <message>
        <source>Optional die Anordnung der Einzelbilder vorgeben.
Hilfreich insbesondere bei Gigapixel-Panoramen, die einer Gitter-Anordnung aufgenommen wurden oder einreihigen Panoramen aus vielen Einzelbildern.</source>
        <translation>Indiquer au besoin la disposition des images sources.
Utile surtout pour les panoramas gigapixels pris en grille et les panoramas à une rangée comptant beaucoup d&apos;images.</translation>
    </message>
    <message>
        <source>Optional die Anordnung der Einzelbilder als Gitter, Reihe oder Spalte vorgeben.</source>
        <translation>Indiquer au besoin la disposition des images sources en grille, rangée ou colonne.</translation>
    </message>
    <message>
        <source> Hell-/Dunkel-Modus umschalten</source>
        <translation> Basculer entre mode clair et sombre</translation>
    </message>
    <message>
        <source>Hell-/Dunkel-Modus umschalten</source>
        <translation>Basculer entre mode clair et sombre</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Ansicht: %d%%</source>
        <translation>Vue : %d%%</translation>
    </message>
</context>
<context>
    <name>alignMrWidget</name>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Aktuelles Bild</source>
        <translation>Image actuelle</translation>
    </message>
    <message>
        <source>Bild x:</source>
        <translation>Image x :</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Yaw:</source>
        <translation>Lacet :</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tangage :</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roulis :</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur:</source>
        <translation>Correction du point de vue :</translation>
    </message>
    <message>
        <source>VP-Yaw:</source>
        <translation>Lacet PdV :</translation>
    </message>
    <message>
        <source>VP-Pitch:</source>
        <translation>Tangage PdV :</translation>
    </message>
    <message>
        <source>VP-X:</source>
        <translation>X PdV :</translation>
    </message>
    <message>
        <source>VP-Y:</source>
        <translation>Y PdV :</translation>
    </message>
    <message>
        <source>VP-Z:</source>
        <translation>Z PdV :</translation>
    </message>
</context>
<context>
    <name>alignWidget</name>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Chevauchement actuel</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Images x et y :</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Vertikal:</source>
        <translation>Vertical :</translation>
    </message>
</context>
<context>
    <name>blendWidget</name>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Modifier les transitions</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Chevauchement actuel</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Images x et y :</translation>
    </message>
    <message>
        <source>Breite Überblendung (%):</source>
        <translation>Largeur de fusion (%) :</translation>
    </message>
    <message>
        <source>Position Überblendung:</source>
        <translation>Position de la fusion :</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Fusion :</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre une fusion de qualité très rapide ; la méthode adaptative analyse l&apos;image et évite les défauts dus aux objets mobiles (fantômes)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre une fusion de qualité rapide ; la méthode adaptative analyse l&apos;image et évite les défauts dus aux objets mobiles (fantômes)</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Multibande statique (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Multibande adaptative (anti-fantômes)</translation>
    </message>
</context>
<context>
    <name>detailsWidget</name>
    <message>
        <source>Details bearbeiten</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Kachel verschieben:</source>
        <translation>Déplacer la tuile :</translation>
    </message>
    <message>
        <source>Kachelpaar vertikal zueinander verschieben</source>
        <translation>Décaler la paire de tuiles verticalement</translation>
    </message>
    <message>
        <source>Kachelpaar horizontal zueinander verschieben</source>
        <translation>Décaler la paire de tuiles horizontalement</translation>
    </message>
    <message>
        <source>Position des aktuellen Kachelpaares zurücksetzen</source>
        <translation>Rétablir la position de la paire de tuiles actuelle</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Vorherige Kachel</source>
        <translation>Tuile précédente</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Nächste Kachel</source>
        <translation>Tuile suivante</translation>
    </message>
    <message>
        <source>Alle Kacheln auf 0/0</source>
        <translation>Toutes les tuiles à 0/0</translation>
    </message>
    <message>
        <source>Alle Kacheln auf Nullstellung setzen</source>
        <translation>Mettre toutes les tuiles à zéro</translation>
    </message>
    <message>
        <source>Kacheln zurücksetzen</source>
        <translation>Réinitialiser les tuiles</translation>
    </message>
    <message>
        <source>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</source>
        <translation>Remettre toutes les tuiles du chevauchement actuel en position initiale</translation>
    </message>
    <message>
        <source>Differenz-Ansicht zeigen</source>
        <translation>Afficher les différences</translation>
    </message>
</context>
<context>
    <name>exposureWidget</name>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Belichtungskorrektur Panorama</source>
        <translation>Correction d&apos;exposition du panorama</translation>
    </message>
    <message>
        <source>Automatische Korrektur</source>
        <translation>Correction automatique</translation>
    </message>
    <message>
        <source>Korrekturstärke</source>
        <translation>Intensité de la correction</translation>
    </message>
    <message>
        <source>Gesamthelligkeit</source>
        <translation>Luminosité globale</translation>
    </message>
    <message>
        <source>Belichtungsabgleich der Einzelbilder</source>
        <translation>Harmonisation de l&apos;exposition des images</translation>
    </message>
    <message>
        <source>Automatisches Abgleichen</source>
        <translation>Harmoniser automatiquement</translation>
    </message>
    <message>
        <source>Helligkeit des Einzelbildes</source>
        <translation>Luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Weißabgleich Panorama</source>
        <translation>Balance des blancs du panorama</translation>
    </message>
    <message>
        <source>Rot:</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>Blau:</source>
        <translation>Bleu :</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder</source>
        <translation>Balance des blancs des images</translation>
    </message>
    <message>
        <source>Bildrahmen ausblenden</source>
        <translation>Masquer les cadres des images</translation>
    </message>
</context>
<context>
    <name>focalWidget</name>
    <message>
        <source>Kamera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focale (équivalent 35 mm)</translation>
    </message>
    <message>
        <source>Brennweite unbekannt (Automatik)</source>
        <translation>Focale inconnue (automatique)</translation>
    </message>
    <message>
        <source>Brennweite geschätzt</source>
        <translation>Focale estimée</translation>
    </message>
    <message>
        <source>Genaue Brennweite bekannt</source>
        <translation>Focale exacte connue</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>Suchbereich um geschätzte Brennweite</source>
        <translation>Plage de recherche autour de la focale estimée</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFoV : - )</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Champ de vision horizontal</translation>
    </message>
    <message>
        <source>Exif-Brennweite verwenden</source>
        <translation>Utiliser la focale Exif</translation>
    </message>
    <message>
        <source>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</source>
        <translation>La focale est tirée des données EXIF de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kameratyp und Objektiv</source>
        <translation>Type d&apos;appareil et objectif</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Kameratyp bzw. das Filmformat einstellen</source>
        <translation>Régler le type d&apos;appareil ou le format du film</translation>
    </message>
    <message>
        <source>Digitalkamera</source>
        <translation>Appareil numérique</translation>
    </message>
    <message>
        <source>Analog 35mm-Film</source>
        <translation>Film argentique 35 mm</translation>
    </message>
    <message>
        <source>APS Panorama</source>
        <translation>APS panoramique</translation>
    </message>
    <message>
        <source>APS HD</source>
        <translation>APS HD</translation>
    </message>
    <message>
        <source>APS Classic</source>
        <translation>APS classique</translation>
    </message>
    <message>
        <source>Andere Filmgröße</source>
        <translation>Autre format de film</translation>
    </message>
    <message>
        <source>Neue Kamera...</source>
        <translation>Nouvel appareil...</translation>
    </message>
    <message>
        <source>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</source>
        <translation>Ajouter cet appareil à la base, afin de pouvoir utiliser sa focale EXIF.</translation>
    </message>
    <message>
        <source>Filmgröße:</source>
        <translation>Format du film :</translation>
    </message>
    <message>
        <source>Breite des Films</source>
        <translation>Largeur du film</translation>
    </message>
    <message>
        <source>Höhe des Films</source>
        <translation>Hauteur du film</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Objectif :</translation>
    </message>
    <message>
        <source>Regulär  (keine Verzeichnung)</source>
        <translation>Normal  (sans distorsion)</translation>
    </message>
    <message>
        <source>Regulär  (geringe Verzeichnung)</source>
        <translation>Normal  (faible distorsion)</translation>
    </message>
    <message>
        <source>Regulär  (starke Verzeichnung)</source>
        <translation>Normal  (forte distorsion)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge  (fullframe)</source>
        <translation>Fisheye plein cadre</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge  (circular)</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source>Vignettierungskorrektur</source>
        <translation>Correction du vignetage</translation>
    </message>
    <message>
        <source>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</source>
        <translation>Corrige l&apos;assombrissement des bords, très visible avec certains objectifs</translation>
    </message>
    <message>
        <source>Objektivvorsatz:</source>
        <translation>Complément optique :</translation>
    </message>
    <message>
        <source>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</source>
        <translation>Saisir le facteur d&apos;un complément optique. À cocher si la focale EXIF n&apos;en tient pas compte.</translation>
    </message>
    <message>
        <source>Brennweitenfaktor der Zusatzlinse</source>
        <translation>Facteur de focale du complément optique</translation>
    </message>
    <message>
        <source>Weitwinkel- oder Tele-Konverter</source>
        <translation>Convertisseur grand-angle ou télé</translation>
    </message>
    <message>
        <source>Kreisförmig zuschneiden...</source>
        <translation>Recadrage circulaire...</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder beschneiden</source>
        <translation>Recadrer les images fisheye circulaires</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Schéma de la projection à l&apos;assemblage et à l&apos;affichage</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Le panorama est projeté sur un cylindre.</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Lage des Horizonts</source>
        <translation>Position de l&apos;horizon</translation>
    </message>
    <message>
        <source>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</source>
        <translation>L&apos;horizon est la ligne où ciel et terre se rejoignent en plaine. Estimez sa position si le relief le cache.</translation>
    </message>
    <message>
        <source>% Bildhöhe</source>
        <translation>% de la hauteur</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualité de la détection :</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualité et durée de l&apos;alignement automatique des panoramas à plusieurs rangées.</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Basse (rapide)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Sehr Hoch (langsam)</source>
        <translation>Très haute (lente)</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimiser automatiquement les points de contrôle</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</source>
        <translation>Retirer automatiquement les mauvais points de contrôle et optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Placer les images non associées d&apos;après leurs métadonnées</translation>
    </message>
    <message>
        <source>Gitter-Assistent...</source>
        <translation>Assistant de grille...</translation>
    </message>
    <message>
        <source>Anordnung der Einzelbilder vorgeben.
Hilfreich insbesondere bei Gigapixel-Panoramen, die einer Gitter-Anordnung aufgenommen wurden oder einreihigen Panoramen aus vielen Einzelbildern.</source>
        <translation>Indiquer la disposition des images sources.
Utile surtout pour les panoramas gigapixels pris en grille et les panoramas à une rangée comptant beaucoup d&apos;images.</translation>
    </message>
    <message>
        <source>Anordnung der Einzelbilder als Gitter, Reihe oder Spalte vorgeben.</source>
        <translation>Indiquer la disposition des images sources en grille, rangée ou colonne.</translation>
    </message>
</context>
<context>
    <name>gridAlignWidget</name>
    <message>
        <source>Gitter-Assistent</source>
        <translation>Assistant de grille</translation>
    </message>
    <message>
        <source>Gitter-Ausrichtung aktivieren</source>
        <translation>Activer l&apos;alignement sur grille</translation>
    </message>
    <message>
        <source>Zeilen und</source>
        <translation>rangées et</translation>
    </message>
    <message>
        <source>Spalten </source>
        <translation>colonnes </translation>
    </message>
    <message>
        <source>Start-Bild:</source>
        <translation>Première image :</translation>
    </message>
    <message>
        <source>HDR-Belichtungsreihen</source>
        <translation>Séries d&apos;expositions HDR</translation>
    </message>
    <message>
        <source> Bilder/Stapel</source>
        <translation> images/série</translation>
    </message>
    <message>
        <source>Überlappungen strikt nach Vorgabe</source>
        <translation>Chevauchements strictement comme indiqué</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Konfiguriere, wie exakt die Vorgaben bezüglich der Bildüberlappungen sind.&lt;/p&gt;&lt;p&gt;Aktiviere die Option, wenn die horizontalen und vertikalen Bildüberlappungen ziemlich genau den Einstellungen in der Vorschau hier entsprechen (reduziert potenzielle Fehler).&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indique la précision des chevauchements saisis.&lt;/p&gt;&lt;p&gt;Activez cette option si les chevauchements horizontaux et verticaux correspondent de près à cet aperçu (cela limite les erreurs).&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  Layout</source>
        <translation>  Disposition</translation>
    </message>
    <message>
        <source>Anordnung:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Départ :</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sens :</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Alternierend</source>
        <translation>Alterné</translation>
    </message>
    <message>
        <source>  Überlappungen/Abstände</source>
        <translation>  Chevauchements/écarts</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Überlappung (%)</source>
        <translation>Chevauchement (%)</translation>
    </message>
    <message>
        <source>Abstand (°)</source>
        <translation>Écart (°)</translation>
    </message>
    <message>
        <source>Auf 360° strecken</source>
        <translation>Étendre à 360°</translation>
    </message>
    <message>
        <source>Zentrieren:</source>
        <translation>Centrer :</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Pivoter :</translation>
    </message>
    <message>
        <source>Vorgaben (Brennweite)...</source>
        <translation>Paramètres (focale)...</translation>
    </message>
    <message>
        <source>Einstellungen für Brennweite und Kamera ändern.</source>
        <translation>Modifier les réglages de la focale et de l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>hdrModeDialog</name>
    <message>
        <source>HDR-Panorama</source>
        <translation>Panorama HDR</translation>
    </message>
    <message>
        <source>&lt;b&gt;Belichtungsreihen für ein HDR-Panorama gefunden.&lt;br&gt;HDR-Modus auswählen.&lt;/b&gt;&lt;hr&gt;Modus und Einstellungen können anschließend unter &apos;HDR&apos; noch geändert werden.</source>
        <translation>&lt;b&gt;Des séries d&apos;expositions pour un panorama HDR ont été trouvées.&lt;br&gt;Choisissez le mode HDR.&lt;/b&gt;&lt;hr&gt;Le mode et les réglages restent modifiables sous «&#xa0;HDR&#xa0;».</translation>
    </message>
    <message>
        <source>HDR-Modus</source>
        <translation>Mode HDR</translation>
    </message>
    <message>
        <source>HDR/Tonemapping aktivieren</source>
        <translation>Activer le HDR/tone mapping</translation>
    </message>
    <message>
        <source>Exposure Fusion aktivieren</source>
        <translation>Activer la fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>kein HDR</source>
        <translation>Pas de HDR</translation>
    </message>
    <message>
        <source>Immer diese Einstellung verwenden</source>
        <translation>Toujours utiliser ce réglage</translation>
    </message>
</context>
<context>
    <name>hdrWidget</name>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone mapping</translation>
    </message>
    <message>
        <source>Komprimiere den Dynamikbereich eines HDR-Bildes für eine optimale Darstellung</source>
        <translation>Compresser la plage dynamique d&apos;une image HDR pour un affichage optimal</translation>
    </message>
    <message>
        <source>Exposure Fusion (Belichtungsfusion)</source>
        <translation>Fusion d&apos;expositions</translation>
    </message>
    <message>
        <source>Nachbearbeitung — Grundlagen</source>
        <translation>Post-traitement — Réglages de base</translation>
    </message>
    <message>
        <source>Verfeinere Lichter, Schatten, Kontrast, Weißabgleich, Sättigung und mehr</source>
        <translation>Affiner les hautes lumières, les ombres, le contraste, la balance des blancs, la saturation et plus encore</translation>
    </message>
</context>
<context>
    <name>horizonWidget</name>
    <message>
        <source>Horizont begradigen</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>90° nach Rechts Drehen</source>
        <translation>Pivoter de 90° à droite</translation>
    </message>
    <message>
        <source>180° Drehen</source>
        <translation>Pivoter de 180°</translation>
    </message>
    <message>
        <source>90° nach Links Drehen</source>
        <translation>Pivoter de 90° à gauche</translation>
    </message>
    <message>
        <source>Automatischer Horizont</source>
        <translation>Horizon automatique</translation>
    </message>
    <message>
        <source>An Metadaten ausrichten</source>
        <translation>Aligner d&apos;après les métadonnées</translation>
    </message>
    <message>
        <source>Beschränke auf horizontales Verschieben</source>
        <translation>Déplacer horizontalement seulement</translation>
    </message>
</context>
<context>
    <name>hotspotsWidget</name>
    <message>
        <source>Hotspots und Lens Flares bearbeiten</source>
        <translation>Modifier les zones actives et les reflets</translation>
    </message>
    <message>
        <source>Neuer Hotspot...</source>
        <translation>Nouvelle zone active...</translation>
    </message>
    <message>
        <source>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</source>
        <translation>Insérer un lien vers un autre panorama ou une page web</translation>
    </message>
    <message>
        <source>Hotspot-Form ändern</source>
        <translation>Changer la forme de la zone active</translation>
    </message>
    <message>
        <source>Hotspot konfigurieren...</source>
        <translation>Configurer la zone active...</translation>
    </message>
    <message>
        <source>Neues Lens Flare...</source>
        <translation>Nouveau reflet...</translation>
    </message>
    <message>
        <source>Eine künstliche Linsenreflektion einfügen (im Vexlora Viewer sichtbar)</source>
        <translation>Insérer un reflet d&apos;objectif artificiel (visible dans Vexlora Viewer)</translation>
    </message>
    <message>
        <source>Lens-Flare-Typ ändern</source>
        <translation>Changer le type de reflet</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Propriétés de la zone active</translation>
    </message>
    <message>
        <source>Link-Hotspot</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Info-Hotspot</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</source>
        <translation>URL cible : adresse de la page web à ouvrir ou fichier de paramètres JSON d&apos;un autre panorama</translation>
    </message>
    <message>
        <source>HTML-Target (Zielframe/neues Fenster):</source>
        <translation>Cible HTML (cadre/nouvelle fenêtre) :</translation>
    </message>
    <message>
        <source>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</source>
        <translation>Pour ouvrir une page web, saisissez la cible HTML, par exemple &apos;_blank&apos;. Si la cible est un autre panorama, saisissez &apos;myself&apos;.</translation>
    </message>
    <message>
        <source>Effekt beim Öffnen eines Panoramas:</source>
        <translation>Effet à l&apos;ouverture d&apos;un panorama :</translation>
    </message>
    <message>
        <source>Keiner</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Einzoomen</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Einzoomen und Überblenden</source>
        <translation>Zoom avant et fondu</translation>
    </message>
    <message>
        <source>Inhalt (&lt;/&gt; HTML):</source>
        <translation>Contenu (&lt;/&gt; HTML) :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Outre du texte brut, une boîte d&apos;information peut contenir tout contenu HTML, y compris des images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.</source>
        <translation>Outre du texte brut, une boîte d&apos;information peut contenir tout contenu HTML, y compris des images.</translation>
    </message>
    <message>
        <source>Tooltip:</source>
        <translation>Infobulle :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Outre du texte brut, les infobulles d&apos;une zone active peuvent contenir tout contenu HTML, y compris des images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.</source>
        <translation>Outre du texte brut, les infobulles d&apos;une zone active peuvent contenir tout contenu HTML, y compris des images.</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Schwebend</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Eingebettet</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>Füllfarbe:</source>
        <translation>Remplissage :</translation>
    </message>
    <message>
        <source>Rahmenfarbe:</source>
        <translation>Bordure :</translation>
    </message>
</context>
<context>
    <name>hsConfigPopup</name>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Propriétés de la zone active</translation>
    </message>
    <message>
        <source>Transparenz (regulär):</source>
        <translation>Transparence (normale) :</translation>
    </message>
    <message>
        <source>Transparenz bei Mouseover:</source>
        <translation>Transparence au survol :</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Répétitions :</translation>
    </message>
    <message>
        <source>Animation bei Mouseover</source>
        <translation>Animation au survol</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Animation neu starten</source>
        <translation>Relancer l&apos;animation</translation>
    </message>
</context>
<context>
    <name>imageManageWidget</name>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Gérer les images</translation>
    </message>
    <message>
        <source>Zeige: </source>
        <translation>Afficher : </translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Eigenschaften und Ausrichtung</source>
        <translation>Propriétés et alignement</translation>
    </message>
    <message>
        <source>Eigenschaften und Belichtung</source>
        <translation>Propriétés et exposition</translation>
    </message>
    <message>
        <source>Ausrichtung und Belichtung</source>
        <translation>Alignement et exposition</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder</source>
        <translation>Taille des vignettes</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Bild-Parameter</source>
        <translation>Paramètres des images</translation>
    </message>
    <message>
        <source>Schnelle Optimierung</source>
        <translation>Optimisation rapide</translation>
    </message>
    <message>
        <source>Standard-Optimierung</source>
        <translation>Optimisation standard</translation>
    </message>
    <message>
        <source>Erneut ausrichten</source>
        <translation>Réaligner</translation>
    </message>
</context>
<context>
    <name>insertGraphicsWidget</name>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insérer des graphiques</translation>
    </message>
    <message>
        <source>Grafikdatei laden...</source>
        <translation>Charger un graphique...</translation>
    </message>
    <message>
        <source>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</source>
        <translation>Charger un fichier graphique (PNG, GIF, TIF, JPEG) et l&apos;insérer dans le panorama...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Grafik im Zenit platzieren, senkrecht nach oben</source>
        <translation>Placer le graphique au zénith, tout en haut</translation>
    </message>
    <message>
        <source>Grafik im Nadir platzieren, senkrecht nach unten</source>
        <translation>Placer le graphique au nadir, tout en bas</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roulis :</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Art der Projektion:</source>
        <translation>Type de projection :</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Le panorama est projeté sur un cylindre.</translation>
    </message>
    <message>
        <source>Planar (2D)</source>
        <translation>Plane (2D)</translation>
    </message>
    <message>
        <source>Räumlich (3D)</source>
        <translation>Spatiale (3D)</translation>
    </message>
    <message>
        <source>Ziel-Projektion des Panoramas</source>
        <translation>Projection de sortie du panorama</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Schéma de la projection à l&apos;assemblage et à l&apos;affichage</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
</context>
<context>
    <name>ppWidget</name>
    <message>
        <source>HDR / Tone Mapping</source>
        <translation>HDR / Tone mapping</translation>
    </message>
    <message>
        <source>Komprimiere den Dynamikbereich eines HDR-Bildes für eine optimale Darstellung</source>
        <translation>Compresser la plage dynamique d&apos;une image HDR pour un affichage optimal</translation>
    </message>
    <message>
        <source>Licht &amp;&amp; Farbe</source>
        <translation>Lumière &amp;&amp; couleur</translation>
    </message>
    <message>
        <source>Verfeinere Lichter, Schatten, Kontrast, Weißabgleich, Sättigung und mehr</source>
        <translation>Affiner les hautes lumières, les ombres, le contraste, la balance des blancs, la saturation et plus encore</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe des tonalités</translation>
    </message>
    <message>
        <source>Justiere präzise Helligkeit, Kontrast und Farbe durch Bearbeiten der Tonwerte des Bildes mithilfe einer grafischen Kurve.</source>
        <translation>Ajuster précisément la luminosité, le contraste et la couleur en modifiant les tons de l&apos;image à l&apos;aide d&apos;une courbe.</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Passe Farben von Lichtern, Schatten und Mitteltönen an</source>
        <translation>Ajuster les couleurs des hautes lumières, des ombres et des tons moyens</translation>
    </message>
</context>
<context>
    <name>previewBoxFilter</name>
    <message>
        <source>Vorher</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Avant/Après</translation>
    </message>
</context>
<context>
    <name>quorfx::ExportDialog</name>
    <message>
        <source>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</source>
        <translation>Le fichier &apos;%1&apos; existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>HTML-Seite (*.html *.htm)</source>
        <translation>Page HTML (*.html *.htm)</translation>
    </message>
</context>
<context>
    <name>renderWidget</name>
    <message>
        <source>Ausgabegröße</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>x    Höhe</source>
        <translation>x    Hauteur</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Komplettes 360x180°-Panorama berechnen</source>
        <translation>Calculer le panorama complet de 360x180°</translation>
    </message>
    <message>
        <source>Automatisches Sichtfeld</source>
        <translation>Champ de vision automatique</translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>L&apos;interpolation bicubique donne des détails plus nets</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Fusion :</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre une fusion de qualité très rapide ; la méthode adaptative analyse l&apos;image et évite les défauts dus aux objets mobiles (fantômes)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre une fusion de qualité rapide ; la méthode adaptative analyse l&apos;image et évite les défauts dus aux objets mobiles (fantômes)</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Multibande statique (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Multibande adaptative (anti-fantômes)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Sphérique (équirectangulaire)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>actuelles</translation>
    </message>
    <message>
        <source>maximale Überdeckung</source>
        <translation>couverture maximale</translation>
    </message>
    <message>
        <source>Lücken füllen:</source>
        <translation>Combler les vides :</translation>
    </message>
    <message>
        <source>Farbe ergänzen</source>
        <translation>Avec une couleur</translation>
    </message>
    <message>
        <source>Umgebung interpolieren</source>
        <translation>Interpoler le voisinage</translation>
    </message>
    <message>
        <source>HDR / Tone Mapping aktivieren</source>
        <translation>Activer le HDR / tone mapping</translation>
    </message>
    <message>
        <source>Zurück zu...</source>
        <translation>Revenir à...</translation>
    </message>
    <message>
        <source>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</source>
        <translation>Passer à un mode d&apos;édition pour corriger le panorama manuellement</translation>
    </message>
    <message>
        <source>Batch-Renderer</source>
        <translation>Rendu par lots</translation>
    </message>
    <message>
        <source>Wenn aktiviert, kann das Panorama mit &apos;Hinzufügen&apos; für die spätere Berechnung an den Batch-Renderer übergeben werden.</source>
        <translation>Si cette option est activée, «&#xa0;Ajouter&#xa0;» confie le panorama au rendu par lots pour un calcul ultérieur.</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>HDR-Bild:</source>
        <translation>Image HDR :</translation>
    </message>
    <message>
        <source>Flash-Panorama:</source>
        <translation>Panorama interactif :</translation>
    </message>
    <message>
        <source>HDR...</source>
        <translation>HDR...</translation>
    </message>
    <message>
        <source>HDR / Tonemapping oder Exposure Fusion aktivieren und konfigurieren</source>
        <translation>Activer et configurer le HDR / tone mapping ou la fusion d&apos;expositions</translation>
    </message>
</context>
</TS>
