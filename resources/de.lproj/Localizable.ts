<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>Wartend</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>Download läuft</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>Fehler</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>Beim Beenden unterbrochen</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>Link wird analysiert…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>Zusammenführen, Tags und Cover…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>Cover wird hinzugefügt…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>Video und Metadaten gespeichert</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>Video, Tags und Cover gespeichert</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>Fehlgeschlagen: Details ansehen oder erneut versuchen</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>Video heruntergeladen, Cover nicht hinzugefügt</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>Video behalten; Cover nicht hinzugefügt</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>Download gestoppt</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>Bereits von einem anderen Auftrag heruntergeladen</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>Aus der Warteschlange entfernt</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>Verlauf konnte nicht gespeichert werden: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>Einstellungen konnten nicht gespeichert werden: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>Die alte Warteschlange ist in %@ geblieben: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>Die gespeicherte Warteschlange konnte nicht gelesen werden; eine Kopie wurde aufbewahrt.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>Der Download wurde durch das Signal %@ beendet, das nicht von Lumatrek kam.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek kann seine Warteschlange nicht im Ordner %@ speichern: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d Link(s) hinzugefügt</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>%d Link(s) ungültig</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>%d Duplikat(e) übersprungen</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>yt-dlp und FFmpeg müssen auf diesem Computer installiert sein.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>Die Suchfunktion wurde auf diesem Computer nicht gefunden.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%d Videos auf %@ gefunden.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>Die Suche auf %@ ist nicht verfügbar. Versuchen Sie es erneut oder verwenden Sie einen direkten Link.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>Keine Ergebnisse. Versuchen Sie einen anderen Künstler oder Titel.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>Die Suche dauert zu lange. Versuchen Sie es erneut oder fügen Sie direkt einen Link ein.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>Videos suchen</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>Künstlername oder Songtitel</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>Plattform</translation>
    </message>
    <message id="YouTube">
        <source></source>
        <translation>YouTube</translation>
    </message>
    <message id="Dailymotion">
        <source></source>
        <translation>Dailymotion</translation>
    </message>
    <message id="Vimeo · sur le site">
        <source></source>
        <translation>Vimeo · auf der Website</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>Suche öffnen</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>Suchen</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>Vimeo-Suche im Browser</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Suchen Sie auf Vimeo, kopieren Sie den Link des gewünschten Videos und fügen Sie ihn in Lumatrek ein. Die integrierte Vimeo-Suche ist noch nicht angebunden.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>Suche läuft…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>Suchen Sie nach einem Künstler oder Song und markieren Sie die Videos, die Sie herunterladen möchten.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>%d Video(s) zur Warteschlange hinzufügen</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>Auswählen</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>Video auf der Plattform ansehen</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>Suchergebnisse</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>IHRE MEDIATHEK</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>Alle</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>Aktiv</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>Fehler</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>Gespeicherte Videos</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube, Vimeo, Dailymotion und weitere von yt‑dlp unterstützte Websites.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>Videos anzeigen</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>Ihre Videos an einem Ort.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>Suchen Sie nach einem Titel oder fügen Sie Ihre Links ein. Starten Sie dann die Warteschlange.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>%d fertig</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>Videos hinzufügen</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>Künstler oder Titel suchen</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>Links einfügen</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>Ein oder mehrere Links, einer pro Zeile…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>Qualität</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Format</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>Parallel</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>Automatische Tags und Cover</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>Zur Warteschlange hinzufügen</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>Die auf der Plattform verfügbaren Informationen und das Vorschaubild werden in die Datei eingebettet. Fehlende Angaben bleiben leer.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>Download-Warteschlange</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>Liste filtern</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>Pausieren</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>Alle herunterladen</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>Ihr nächstes Video beginnt hier.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>Fügen Sie Ihre ersten Links zur Warteschlange hinzu.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>Download-Ordner wählen</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>Ordner für künftige Downloads ändern</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>Fertige entfernen</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>Beste</translation>
    </message>
    <message id="4K · 2160p">
        <source></source>
        <translation>4K · 2160p</translation>
    </message>
    <message id="2K · 1440p">
        <source></source>
        <translation>2K · 1440p</translation>
    </message>
    <message id="1080p">
        <source></source>
        <translation>1080p</translation>
    </message>
    <message id="720p">
        <source></source>
        <translation>720p</translation>
    </message>
    <message id="MP4">
        <source></source>
        <translation>MP4</translation>
    </message>
    <message id="MKV">
        <source></source>
        <translation>MKV</translation>
    </message>
    <message id="MP3 · audio">
        <source></source>
        <translation>MP3 · Audio</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>Details anzeigen</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>Noch keine Details.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>Problem melden…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>Lumatrek schließen?</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>Laufende Downloads werden unterbrochen. Die Warteschlange bleibt bis zum nächsten Start erhalten.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>Offen lassen</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>Problem melden</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>Datei</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Lumatrek beenden</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>Hilfe</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>Datei anzeigen</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>yt-dlp wurde nicht gefunden.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>Dieses yt-dlp ist zu alt für Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp ist älter als 90 Tage: Bitte aktualisieren.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>Keine JavaScript-Laufzeit: YouTube kann fehlschlagen.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ ist installiert.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>Installation abgebrochen.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp braucht Python 3.10 oder neuer: Installieren Sie das Paket python3.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>Download abgelehnt: Die Adresse ist nicht HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>yt-dlp konnte nicht heruntergeladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>Download abgelehnt: Die Datei ist größer als 64 MiB.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>Die Prüfsummenliste nennt yt-dlp nicht: Es wurde nichts installiert.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>Die Datei passt nicht zu ihrer Prüfsumme: Es wurde nichts installiert.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>Das heruntergeladene yt-dlp antwortet nicht: Es wurde nichts installiert.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>In den Werkzeugordner konnte nicht geschrieben werden: Es wurde nichts installiert.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>Nicht gefunden</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>Version %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>JavaScript-Laufzeit</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>Erneut prüfen</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>yt-dlp wird heruntergeladen…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>Werkzeuge werden geprüft…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>Vor %d Tagen erschienen</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>yt-dlp aktualisieren</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>Neueste Version von yt-dlp installieren</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>Werkzeuge prüfen</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>Text löschen</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d fertig, %d fehlgeschlagen</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>Prüfung nicht möglich. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek ist auf dem neuesten Stand (Version %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>Ein Update ist verfügbar. Warten Sie, bis die Downloads abgeschlossen sind, bevor Sie es installieren.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Lumatrek-Update %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>Warten Sie, bis Ihre Downloads abgeschlossen sind. Offizielle Seite öffnen? Dort starten Sie anschließend die Installation.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>Beschreiben Sie das Problem in 1 bis 1.800 Zeichen.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>Der Bericht konnte nicht gespeichert werden.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>Keine E-Mail-App verfügbar. Speichern Sie den Bericht und hängen Sie ihn an eine E-Mail an %@ an.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>Der Update-Dienst ist in dieser Version noch nicht eingerichtet.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>Download öffnen</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>Später</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>Beschreiben Sie das Problem und die Schritte, um es nachzustellen. Links, Protokolle, Konten oder Passwörter werden nicht automatisch angehängt. Lesen Sie den Text noch einmal, bevor Sie ihn teilen.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>E-Mail-Entwurf öffnen</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>Bericht speichern…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>Wird gestoppt…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>Suchantwort nicht erkannt.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>Die Suchantwort ist zu groß. Bitte die Suchbegriffe präzisieren.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek ist bereits geöffnet, reagiert aber nicht.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>Aufruf: %@ [Option] [Link…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>Fügt jeden Link der Warteschlange des bereits geöffneten Lumatrek-Fensters oder eines neuen Fensters hinzu, als wäre er eingefügt und mit der gewählten Qualität, dem gewählten Format und Ordner hinzugefügt worden.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>Unbekannte Option: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>Siehe „%@ --help“.</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>Die Website verlangt für dieses Video eine Anmeldung (Bot-Prüfung, Altersprüfung, privates Video oder nur für Mitglieder).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp ist für diese Website zu alt, oder ihm fehlt eine JavaScript-Laufzeit.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>Diese Qualität wird für dieses Video nicht angeboten.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>Dieses Video existiert nicht mehr, oder dieser Link kann nicht gespeichert werden.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>Dieses Video ist durch DRM geschützt und kann nicht gespeichert werden.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>FFmpeg wurde nicht gefunden: Installieren Sie das Debian-Paket „ffmpeg“ (sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>Der Datenträger des Download-Ordners ist voll.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek darf nicht in den Download-Ordner schreiben.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>Die Website ist nicht erreichbar: Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>yt-dlp konnte nicht gestartet werden.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>Cookies des Browsers verwenden</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>In Qualität „Beste“ erneut versuchen</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>Browser-Cookies</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>Keiner</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>Anmeldung</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>Für Videos, die eine Anmeldung verlangen. Die Cookies bleiben auf diesem Computer: Nur yt-dlp liest sie.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d Playlist(s) zum Durchsehen</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>Websites mit DRM werden nicht unterstützt. Ein Playlist- oder Kanal-Link öffnet die Liste seiner Videos zum Auswählen.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>Videos der Playlist</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>Playlist wird gelesen…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d Video(s) in der Playlist</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>Diese Playlist enthält keine Videos.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>Diese Playlist kann nicht gelesen werden.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>Die Playlist antwortet nicht mehr. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>Die Antwort der Playlist ist zu groß.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>Playlist %d von %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ ist installiert.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Deno konnte nicht heruntergeladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>Download abgelehnt: Das Deno-Archiv ist größer als 128 MiB.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>Die Prüfsumme des Deno-Archivs wurde nicht gefunden: Es wurde nichts installiert.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>Das Deno-Archiv enthält nicht nur das erwartete Programm deno (höchstens 256 MiB): Es wurde nichts installiert.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>Das heruntergeladene Deno meldet keine Version 2: Es wurde nichts installiert.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Deno installieren</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Deno aktualisieren</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Deno wird heruntergeladen…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>YouTube benötigt für dieses Video eine JavaScript-Laufzeit, und es ist keine installiert.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>Dieses Video wurde entfernt, oder das Konto, das es veröffentlicht hat, wurde geschlossen.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>An dieser Adresse wurde kein Video gefunden: Diese Website wird vielleicht nicht unterstützt.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>Dieses Video ist in Ihrem Land nicht verfügbar.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>Dieser Livestream hat noch nicht begonnen.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>Die Website begrenzt Downloads: Versuchen Sie es später erneut.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>Das Zertifikat der Website konnte nicht geprüft werden: Vielleicht läuft die Verbindung über ein gefiltertes Netz, oder die Uhr des Computers geht falsch.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>Die Cookies von %@ können nicht gelesen werden: Ist dieser Browser installiert und wurde er schon einmal geöffnet?</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>Anderen Browser wählen</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Keine Cookies mehr verwenden</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>Beendet die Optionen: Jedes folgende Argument ist ein Link, auch wenn es mit einem Bindestrich beginnt.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>Nur die ersten Videos der Playlist konnten gelesen werden.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>Links importieren…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>Links importieren</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>Linklisten</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>Die Links wurden nicht hinzugefügt: Versuchen Sie es erneut, sobald Lumatrek reagiert.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek benötigt eine grafische Anzeige.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>%@ konnte nicht gelesen werden: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ ist größer als 10 MiB: Es wurde kein Link hinzugefügt.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ ist keine UTF-8-Textdatei: Es wurde kein Link hinzugefügt.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d Video(s) gelesen, Liste unvollständig</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>Titel [Kennung]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>Titel</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>Kanal / Titel</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>Datum - Titel</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>Dateien</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>Dateinamen</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>Für Videos, die ab jetzt zur Warteschlange hinzugefügt werden; die bereits darin enthaltenen behalten ihren Namen.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d aktiv · %d wartend</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>Downloads laufen</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>Downloads im Hintergrund fortsetzen?</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek bleibt im Benachrichtigungsbereich und meldet sich, wenn die Warteschlange fertig ist.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>Im Hintergrund fortsetzen</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>Auswahl merken</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Lumatrek anzeigen</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>Pausieren</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>Allgemein</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>Wie das System</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>Hell</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>Dunkel</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>Ruhezustand während Downloads verhindern</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>Beim Schließen des Fensters während Downloads</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>Nachfragen</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp antwortet nicht.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp funktioniert nicht: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 antwortet nicht.</translation>
    </message>
    <message id="%d Mio/s">
        <source></source>
        <translation>%d MiB/s</translation>
    </message>
    <message id="%d Kio/s">
        <source></source>
        <translation>%d KiB/s</translation>
    </message>
    <message id="Aucune">
        <source></source>
        <translation>Keine</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>Proxy</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>Passwort (optional)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>Übernehmen</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>Gleichzeitige Fragmente</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>Für in Fragmente geteilte Streams: wie viele gleichzeitig geladen werden.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>Proxy abgelehnt: Geben Sie eine http-, https- oder socks5-Adresse mit Host an, zum Beispiel socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>Kein Proxy: Verbindungen sind direkt.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>Proxy gespeichert.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>Kein Schlüsselbund konnte das Proxy-Passwort speichern: Es gilt, bis Lumatrek geschlossen wird.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>In 10 Minuten erneut versuchen</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>Neuer Versuch geplant</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>Neuer Versuch um %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>Die Warteschlange bleibt bis zum nächsten Start erhalten.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>Eine neue Version von yt-dlp ist verfügbar (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>Zur vorherigen Version zurückkehren (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>Die vorherige Version konnte nicht wiederhergestellt werden: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>yt-dlp automatisch aktualisieren</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>yt-dlp-Kanal</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>Der Download-Verlauf konnte nicht gelesen werden; eine Kopie wurde aufbewahrt.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>Der Download-Verlauf kann nicht geöffnet werden: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>Der Download konnte nicht in den Verlauf eingetragen werden: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>Entfernen aus dem Verlauf nicht möglich: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>Bereits heruntergeladen</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d bereits heruntergeladen</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>Verlauf</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>Im Verlauf suchen</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>Öffnen</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>Aus dem Verlauf entfernen</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d Download(s)</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>Noch keine abgeschlossenen Downloads.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>Kein Download passt zur Suche.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>Verlauf wird gelesen …</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>Kompatibilität</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>Dateiinhalt: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>Umwandlung in H.264 fehlgeschlagen; Video unverändert behalten</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>Umwandlung in H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>Bitrate</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>MP3-Bitrate</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · verlustfreies Audio</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>Überall abspielbar (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · AAC-Audio</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>Beste Qualität (jeder Codec)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · Audio</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>Kleiner (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>VBR hohe Qualität</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>Video in H.264 + AAC umgewandelt und gespeichert</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbit/s</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>Die Abonnements konnten nicht gespeichert werden: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>Folgen</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>Die nächsten Videos dieser Liste herunterladen, sobald sie erscheinen</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>Abonnements</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>Abonnement</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>Neue Videos</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>Wird geprüft …</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>Nie</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>Keine Abonnements. Fügen Sie den Link eines Kanals oder einer Playlist ein und wählen Sie dann „Folgen“.</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>Bearbeiten …</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>Nicht mehr folgen</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>Die Prüfung von „%@“ ist fehlgeschlagen: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>„%@“ abonniert: die nächsten Videos werden heruntergeladen.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d neue(s) Video(s) von %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>Abonnement bearbeiten</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>Auswählen …</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>Ordner auswählen</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>Ordner</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>Ohne Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>Ohne Livestreams</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>Mindestdauer</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>Titel enthält</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>Alle Videos</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>Veröffentlicht nach dem</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>Speichern</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>Abonnements prüfen</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>Stündlich</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>Alle 24 Stunden</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>Neue Videos automatisch herunterladen</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: die Prüfung ist fehlgeschlagen: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d neue(s) Video(s)</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>Heruntergeladen: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>Herunterladen fehlgeschlagen: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek ist geöffnet: es prüft die Abonnements selbst.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>Prüft fällige Abonnements und lädt ihre neuen Videos herunter, ohne Fenster.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>Die Antwort von yt-dlp ist zu groß.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>Das Video antwortet nicht mehr. Versuchen Sie es später erneut.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>Die Formate dieses Videos konnten nicht gelesen werden.</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>Original</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>Ton</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>Diese Formate verwenden</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>Formate des Videos</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>Formate werden gelesen …</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>Auflösung</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>Codec</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>Container</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>Größe</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>Videoformate</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>Tonspuren</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>Dieses Video bietet kein Format an.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d Formate verfügbar</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>Auswahl: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>Größe unbekannt</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>Formate wählen …</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>Diese Formate werden nicht mehr angeboten.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>Mit den üblichen Einstellungen erneut versuchen</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>Sponsor</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>Eigenwerbung</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>Interaktionserinnerung</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>Intro</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>Outro</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>Vorschau</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>Nicht-Musik-Abschnitt</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>Füllmaterial</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>Video gespeichert; SponsorBlock nicht verfügbar</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>SponsorBlock ist nicht erreichbar: Das Video wird ohne SponsorBlock heruntergeladen.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>Ausschnitt %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>Ausschnitt…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>Ausschnitt</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>Lesen abbrechen</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>Kapitel</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>Schnell (Schnitt an Schlüsselbildern)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>Genau (neu kodiert)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>Anfang</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>Ende</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>Jedes angehakte Kapitel wird ein eigener Ausschnitt.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>Diesen Ausschnitt verwenden</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>Ganzes Video</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>Dauer: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>Dauer unbekannt</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>Geben Sie Anfang und Ende an.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>Schreiben Sie eine Zeit wie 1:02:10, 2:05 oder 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>Diese Zeit ist zu lang.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>Das Ende muss nach dem Anfang liegen.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>Das Ende liegt nach dem Ende des Videos (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>Einbetten (Standard)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>Eine Datei pro Kapitel</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>Ignorieren</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>Als Kapitel markieren (Standard)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>Abschnitte entfernen</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>Aus</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>Für YouTube-Videos: die von SponsorBlock-Nutzern gemeldeten Abschnitte der angehakten Kategorien.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>Untertitel gespeichert</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>Keiner der gewünschten Untertitel ist für dieses Video vorhanden</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>Untertitel: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>Im Video fehlende Untertitel: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>In das Video einbetten</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>Separate Datei (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>Nur Untertitel</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>Untertitel</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>Untertitelsprachen</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>Sprache suchen</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>Automatische Untertitel einbeziehen</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>Die von der Website selbst erzeugten (Spracherkennung, Übersetzung), wo niemand welche geschrieben hat.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>Form der Untertitel</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>Keine Sprache gewählt: Videos werden ohne Untertitel heruntergeladen.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>Gewählte Sprachen: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>automatisch</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>Untertitel: keine verfügbar</translation>
    </message>
</context>
</TS>
