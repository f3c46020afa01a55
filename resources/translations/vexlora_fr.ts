<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Remettre l&apos;état à « non traité »</translation>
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
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Licences tierces</translation>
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
        <translation>Le format d&apos;image « %1 » est manquant. Vérifiez le dossier « io » de l&apos;installation.</translation>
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
        <source>Das Projekt  %ls enthält keine Ausgabeinformation!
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
        <source>Projekt noch nicht berechnet.&lt;/b&gt;</source>
        <translation>Projet pas encore calculé.&lt;/b&gt;</translation>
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
        <translation>Chargez les images sources du panorama avec « Importer... ».

L&apos;ordre et l&apos;orientation des images sont libres.

Continuez ensuite avec « Paramètres » ou « Aligner ».</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Chargez les morceaux du document avec « Importer... ».

Mettez d&apos;abord les images dans le bon ordre et pivotez-les au besoin.

Continuez ensuite avec « Aligner ».</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Chargez les images sources du panorama avec « Importer... ».

Mettez d&apos;abord les images dans le bon ordre et pivotez-les au besoin.

Continuez ensuite avec « Paramètres » ou « Aligner ».</translation>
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

Vous pouvez le corriger avec les outils du menu « Édition » ou le finaliser avec « Rendu/Recadrage ».</translation>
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

Vous pouvez le corriger avec les outils du menu « Édition » ou le finaliser avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Vue d&apos;ensemble des images sources.

Vous pouvez corriger le panorama avec les outils du menu « Édition » ou le finaliser avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Les images alignées sont affichées en résolution réduite. Le panorama n&apos;atteint sa qualité finale qu&apos;avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>Ceci est maintenant un aperçu du document.

Vous pouvez le corriger avec les outils du menu « Édition » ou le finaliser avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Ceci est maintenant un aperçu du panorama.

Vous pouvez le corriger avec les outils du menu « Édition » ou le finaliser avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Ceci est un aperçu réduit. Le panorama n&apos;atteint sa qualité finale qu&apos;avec « Rendu/Recadrage ».</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>Vous pouvez maintenant exporter le panorama dans divers formats avec « Enregistrer », ou l&apos;imprimer.

Vous pouvez encore l&apos;affiner avec « Post-traitement » et « Redimensionner », ou l&apos;intégrer à une visite virtuelle avec « Zones actives ».

Vous pouvez aussi revenir en arrière avec « Édition » ou « Rendu/Recadrage » pour le corriger</translation>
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
        <source>Im Panorama enthaltene Bilder: %d -  </source>
        <translation>Images dans le panorama : %d -  </translation>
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
    <name>VexloraQT</name>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>Le panorama dépasse la taille maximale de certains formats d&apos;image !
Tous les formats ne sont donc pas disponibles.</translation>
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
        <translation>La focale et l&apos;horizon ne sont pas indiqués ! Les indiquer maintenant ?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>La focale n&apos;est pas indiquée ! L&apos;indiquer maintenant ?</translation>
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
        <translation>Toutes les images sources n&apos;ont pas pu être placées dans le panorama.
Aucune association n&apos;a été trouvée pour %1 images sur %2 !

Vous pouvez</translation>
    </message>
    <message>
        <source>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexlora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</source>
        <translation>Les images semblent avoir été prises avec des focales différentes.
Vexlora attend la même focale pour toutes les images,
sinon l&apos;assemblage peut échouer.
Continuer ?</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>Un panorama doit compter au moins deux images. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!</source>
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
ou s&apos;il faut modifier la focale ou la correction de l&apos;objectif sous « Paramètres ».</translation>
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
        <translation>Enregistrer l&apos;image pour l&apos;affichage interactif 2D ou 3D avec « Vexlora Viewer »</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Créer d&apos;autres projections du panorama.&lt;/p&gt;&lt;p&gt;Par exemple des projections planes/perspectives ou « petite planète ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Im Finder zeigen</source>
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
</TS>
