<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
