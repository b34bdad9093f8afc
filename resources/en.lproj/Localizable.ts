<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>Waiting</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>Downloading</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>Completed</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>Failed</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>Canceled</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>Interrupted when Lumatrek quit</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>Analyzing link…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>Merging, adding tags and cover…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>Adding cover art…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>Video and metadata saved</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>Video, tags and cover saved</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>Failed: see details or try again</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>Video downloaded, cover not added</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>Video kept; cover not added</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>Download stopped</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>Already downloaded by another job</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>Removed from queue</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>Couldn’t save the history: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>Couldn’t save the preferences: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>The old queue was left in %@: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>The saved queue could not be read; a copy has been kept.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>The download was stopped by the signal %@, which did not come from Lumatrek.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek cannot save its queue in the folder %@: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d link(s) added</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>%d invalid link(s)</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>%d duplicate(s) skipped</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>yt-dlp and FFmpeg must be installed on this computer.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>The search engine can’t be found on this computer.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%d videos found on %@.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>Search is unavailable on %@. Try again or use a direct link.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>No results. Try another artist or title.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>The search is taking too long. Try again or paste a link directly.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>Search Videos</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>Artist name or song title</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>Platform</translation>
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
        <translation>Vimeo · on the website</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>Open Search</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>Search</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>Vimeo Search in Your Browser</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Search on Vimeo, copy the link of the video you want, then paste it into Lumatrek. Built-in Vimeo search isn’t connected yet.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>Searching…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>Search for an artist or a song, then check the videos you want to download.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>Select All</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>Deselect All</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Add %d video(s) to the queue</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>Select</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>View the video on the platform</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>Search results</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>YOUR VIDEO LIBRARY</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>All</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>In Progress</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>Completed</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>Failed</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>Saved Videos</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube, Vimeo, Dailymotion and other sites supported by yt‑dlp.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>Show Downloads</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>All your videos, in one place.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>Search for a title or paste your links. Then start the queue.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>%d completed</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>Add Videos</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>Search Artist or Title</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>Paste Links</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>One or more links, one per line…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>Quality</translation>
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
        <translation>Automatic tags and cover art</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>Add to Queue</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>The platform’s available information and its thumbnail are embedded in the file. Missing fields stay empty.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>Download Queue</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>Filter list</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>Pause Queue</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>Download All</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>Your next video starts here.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>Add your first links to the queue.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>Choose Download Folder</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>Change the folder for future downloads</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>Clear Completed</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>Best</translation>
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
        <translation>MP3 · audio</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>Retry</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>Show Details</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>No details yet.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>Report a Problem…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>Check for Updates…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>Close Lumatrek?</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>Downloads in progress will be interrupted. The queue will be kept for the next time you open Lumatrek.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>Keep Open</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>Report a Problem</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Quit Lumatrek</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>Show File</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>yt-dlp was not found.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>This yt-dlp is too old for Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp is more than 90 days old: update it.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>No JavaScript runtime: YouTube may fail.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ is installed.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>Installation cancelled.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp needs Python 3.10 or later: install the python3 package.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>Download refused: the address is not HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Could not download yt-dlp. Check the connection and try again.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>Download refused: the file is larger than 64 MiB.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>The checksum list does not name yt-dlp: nothing was installed.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>The file did not match its checksum: nothing was installed.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>The downloaded yt-dlp does not respond: nothing was installed.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>Could not write to the tools folder: nothing was installed.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>Not found</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>Version %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>Preferences</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>Preferences…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>Tools</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>JavaScript runtime</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>Check again</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>Downloading yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>Checking the tools…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>Released %d days ago</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>Update yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>Install the latest yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>Check the tools</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>Clear text</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d completed, %d failed</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>Couldn’t check for updates. Try again later.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek is up to date (version %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>An update is available. Wait for your downloads to finish before installing it.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Lumatrek update %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>Wait for your downloads to finish. Open the official page? You’ll start the installation from there.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>Describe the problem in 1 to 1,800 characters.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>Couldn’t save the report.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>No email app is available. Save the report, then attach it to an email to %@.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>The update service isn’t set up in this version yet.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>Open Download</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>Later</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>Describe the problem and the steps to reproduce it. No links, logs, accounts or passwords are attached automatically. Read the text again before sharing it.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>Open Email Draft</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>Save Report…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>Stopping…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>Search response not recognised.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>The search response is too large. Try more specific terms.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek is already open but is not responding.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>Usage: %@ [option] [link…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>Adds each link to the queue of the Lumatrek window already open, or of a new window, as if it had been pasted and added with the chosen quality, format and folder.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>Shows this help.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>Shows the version.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>Unknown option: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>See “%@ --help”.</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>The site wants you signed in for this video (bot check, age check, private or members-only video).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp is too old for this site, or it lacks a JavaScript runtime.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>This quality is not offered for this video.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>This video no longer exists, or this link cannot be saved.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>This video is protected by DRM and cannot be saved.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>FFmpeg cannot be found: install the Debian package “ffmpeg” (sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>The disk of the download folder is full.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek is not allowed to write in the download folder.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>The site cannot be reached: check the Internet connection.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>yt-dlp could not start.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>Use the Browser’s Cookies</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>Retry in Best Quality</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>Browser cookies</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>None</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>Sign-in</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>For videos that require you to be signed in. The cookies stay on this computer: only yt-dlp reads them.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d playlist(s) to browse</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>Sites with DRM are not supported. A playlist or channel link opens the list of its videos to tick.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>Playlist videos</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>Reading the playlist…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d video(s) in the playlist</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>This playlist holds no videos.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>This playlist cannot be read.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>The playlist stopped answering. Try again later.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>The playlist's answer is too large.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>Playlist %d of %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ is installed.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Could not download Deno. Check the connection and try again.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>Download refused: the Deno archive is larger than 128 MiB.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>The checksum of the Deno archive could not be found: nothing was installed.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>The Deno archive does not hold just the expected deno program (256 MiB at most): nothing was installed.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>The downloaded Deno does not answer with a version 2: nothing was installed.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Install Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Update Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Downloading Deno…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>YouTube needs a JavaScript runtime for this video, and none is installed.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>This video has been removed, or the account that published it has been closed.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>No video was found at this address: this site may not be supported.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>This video is not available in your country.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>This live stream has not started yet.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>The site is limiting downloads: try again later.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>The site’s certificate could not be verified: the connection may go through a filtered network, or the computer’s clock may be wrong.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>The cookies of %@ cannot be read: is this browser installed, and has it been opened before?</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>Choose Another Browser</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Stop Using Cookies</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>Ends the options: every argument after it is a link, even one that starts with a dash.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>Only the first videos of the playlist could be read.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>Import Links…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>Import Links</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>Link lists</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>All files</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>The links were not added: try again once it responds.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek needs a display.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>Could not read %@: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ is larger than 10 MiB: no link added.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ is not a UTF-8 text file: no link added.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d video(s) read, incomplete list</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>Title [ID]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>Title</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>Channel / Title</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>Date - Title</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>Files</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>File names</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>For videos added to the queue from now on; those already in it keep their names.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d downloading · %d waiting</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>Downloads in progress</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>Keep downloading in the background?</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek stays in the notification area and lets you know when the queue is done.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>Continue in Background</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>Quit</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>Remember this choice</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Show Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>Appearance</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>Match System</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>Light</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>Dark</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>Prevent sleep while downloading</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>When the window is closed during downloads</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>Ask</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp does not respond.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp does not work: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 does not respond.</translation>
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
        <translation>None</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>Speed limit</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>Proxy</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>Password (optional)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>Proxy password</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>Apply</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>Simultaneous fragments</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>For streams cut into fragments: how many to download at once.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>Proxy refused: give an http, https or socks5 address with a host, for example socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>No proxy: connections are direct.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>Proxy saved.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>No keyring could keep the proxy password: it is used until Lumatrek closes.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>Retry in 10 minutes</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>Retry planned</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>Retry at %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>The queue will be kept for the next time you open Lumatrek.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>A new version of yt-dlp is available (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>Go back to the previous version (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>Could not go back to the previous version: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>Update yt-dlp automatically</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>yt-dlp channel</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>The download history could not be read; a copy was kept.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>Could not open the download history: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>The download could not be added to the history: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>Could not remove from the history: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>Already downloaded</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d already downloaded</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>History</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>Search the history</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>File not found</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>Open</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>Show in Folder</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>Download Again</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>Remove from History</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d download(s)</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>No finished downloads yet.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>No download matches the search.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>Reading the history…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>Compatibility</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>File contents: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>Could not convert to H.264; video kept as it is</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>Converting to H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>Bitrate</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>MP3 bitrate</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · lossless audio</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>Plays everywhere (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · AAC audio</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>Best quality (any codec)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · audio</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>Lighter (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>High-quality VBR</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>Video converted to H.264 + AAC and saved</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbit/s</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>Could not save the subscriptions: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>Follow</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>Download this list’s next videos as soon as they come out</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>Subscriptions</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>Subscription</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>Last check</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>New videos</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>Checking…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>Never</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>No subscriptions. Paste the link of a channel or playlist, then choose “Follow”.</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>Check now</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>Edit…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>Unfollow</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>Checking “%@” failed: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>Following “%@”: its next videos will be downloaded.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d new video(s) from %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>Edit subscription</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>Choose…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>Choose the folder</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>Folder</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>Without Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>Without live streams</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>Minimum length</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>Title containing</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>All videos</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>Published after</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>Check subscriptions</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>Every hour</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>Every 6 hours</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>Every 24 hours</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>Download new videos automatically</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: the check failed: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d new video(s)</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>Downloaded: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>Download failed: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek is open: it has been asked to check the subscriptions.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>Checks the subscriptions that are due and downloads their new videos, without a window.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>yt-dlp's answer is too large.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>The video is not responding. Try again later.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>Could not read this video's formats.</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>original</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>Sound</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>Use These Formats</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>Video Formats</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>Reading formats…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>Resolution</translation>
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
        <translation>Size</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>Video formats</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>Audio tracks</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>This video offers no format.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d formats offered</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>Selection: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>size unknown</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>Choose Formats…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>These formats are no longer offered.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>Retry with the Usual Choices</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>Sponsor</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>Self-promotion</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>Interaction reminder</translation>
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
        <translation>Preview</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>Non-music section</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>Filler</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>Video saved; SponsorBlock unavailable</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>SponsorBlock cannot be reached: the video is downloaded without SponsorBlock.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>Clip %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>Clip…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>Clip</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>Stop reading</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>Chapters</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>Fast (cut at keyframes)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>Precise (re-encoded)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>Start</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>End</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>Each ticked chapter becomes a clip.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>Use this clip</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>Whole video</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>Duration: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>Duration unknown</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>Enter the start and the end.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>Write a time such as 1:02:10, 2:05 or 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>This time is too long.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>The end must come after the start.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>The end is past the video’s duration (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>Embed (default)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>One file per chapter</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>Ignore</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>Mark as chapters (default)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>Remove the segments</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>Off</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>For YouTube videos: the parts that SponsorBlock users have reported, in the ticked categories.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>Subtitles saved</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>None of the requested subtitles exist for this video</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>Subtitles: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>Subtitles the video does not have: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>Embed in the video</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>Separate file (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>Subtitles only</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>Subtitles</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>Subtitle languages</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>Search for a language</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>Include automatic subtitles</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>Those the site makes itself (speech recognition, translation) where nobody wrote any.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>Subtitle form</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>No language chosen: videos are downloaded without subtitles.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>Chosen languages: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>automatic</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>Subtitles: none offered</translation>
    </message>
</context>
</TS>
