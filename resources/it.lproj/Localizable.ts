<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>In attesa</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>Download in corso</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>Completato</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>Errore</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>Annullato</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>Interrotto alla chiusura</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>Analisi del link…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>Unione, tag e copertina…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>Aggiunta della copertina…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>Video e metadati salvati</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>Video, tag e copertina salvati</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>Non riuscito: consulta i dettagli o riprova</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>Video scaricato, copertina non aggiunta</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>Video conservato; copertina non aggiunta</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>Download interrotto</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>Già scaricato da un’altra attività</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>Rimosso dalla coda</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>Impossibile salvare la cronologia: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>Impossibile salvare le preferenze: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>La coda precedente è rimasta in %@: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>Impossibile leggere la coda salvata; ne è stata conservata una copia.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>Il download è stato interrotto dal segnale %@, che non proveniva da Lumatrek.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek non può salvare la sua coda nella cartella %@: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>Link aggiunti: %d</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>Link non validi: %d</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>Duplicati ignorati: %d</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>yt-dlp e FFmpeg devono essere installati su questo computer.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>Il motore di ricerca non è stato trovato su questo computer.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%d video trovati su %@.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>Ricerca non disponibile su %@. Riprova o usa un link diretto.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>Nessun risultato. Prova con un altro artista o titolo.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>La ricerca sta impiegando troppo tempo. Riprova o incolla direttamente un link.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>Cerca video</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>Chiudi</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>Nome dell’artista o titolo della canzone</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>Piattaforma</translation>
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
        <translation>Vimeo · sul sito</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>Apri la ricerca</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>Cerca</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>Ricerca Vimeo nel browser</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Cerca su Vimeo, copia il link del video scelto e incollalo in Lumatrek. La ricerca Vimeo integrata non è ancora collegata.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>Cerca un artista o una canzone, poi seleziona i video da scaricare.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Aggiungi %d video alla coda</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>Seleziona</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>Guarda il video sulla piattaforma</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>LA TUA VIDEOTECA</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>Tutti</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>In corso</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>Completati</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>Errori</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>Video salvati</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube, Vimeo, Dailymotion e altri siti supportati da yt‑dlp.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>Mostra i video scaricati</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>I tuoi video, in un unico posto.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>Cerca un titolo o incolla i tuoi link. Avvia la coda.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>Completati: %d</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>Aggiungi video</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>Cerca artista o titolo</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>Incolla i link</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>Uno o più link, uno per riga…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>Qualità</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>Simultanei</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>Tag e copertina automatici</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>Aggiungi alla coda</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>Le informazioni disponibili sulla piattaforma e la relativa miniatura vengono integrate nel file. Le informazioni mancanti restano vuote.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>Coda di download</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>Filtra l’elenco</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>Sospendi la coda</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>Scarica tutto</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>Il tuo prossimo video inizia qui.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>Aggiungi i tuoi primi link alla coda.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>Scegli la cartella di download</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>Cambia la cartella per i prossimi download</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>Rimuovi completati</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>Massima</translation>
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
        <translation>Riprova</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>Mostra dettagli</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>Ancora nessun dettaglio.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>Segnala un problema…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>Chiudere Lumatrek?</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>I download in corso verranno interrotti. La coda verrà conservata per la prossima apertura.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>Lascia aperto</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>Segnala un problema</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Esci da Lumatrek</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>Aiuto</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>Mostra file</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>yt-dlp non è stato trovato.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>Questo yt-dlp è troppo vecchio per Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp ha più di 90 giorni: aggiornalo.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>Nessun ambiente JavaScript: YouTube potrebbe non funzionare.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ è installato.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>Installazione annullata.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp richiede Python 3.10 o successivo: installa il pacchetto python3.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>Download rifiutato: l’indirizzo non è HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Impossibile scaricare yt-dlp. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>Download rifiutato: il file supera 64 MiB.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>L’elenco dei checksum non contiene yt-dlp: non è stato installato nulla.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>Il file non corrisponde al suo checksum: non è stato installato nulla.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>Lo yt-dlp scaricato non risponde: non è stato installato nulla.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>Impossibile scrivere nella cartella degli strumenti: non è stato installato nulla.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>Non trovato</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>Versione %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>Preferenze</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>Preferenze…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>Strumenti</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>Ambiente JavaScript</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>Download di yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>Verifica degli strumenti…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>Pubblicata %d giorni fa</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>Aggiorna yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>Installa l’ultima versione di yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>Verifica gli strumenti</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>Cancella il testo</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d completati, %d con errore</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>Verifica impossibile. Riprova più tardi.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek è aggiornato (versione %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>È disponibile un aggiornamento. Attendi la fine dei download prima di installarlo.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Aggiornamento di Lumatrek %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>Attendi la fine dei tuoi download. Aprire la pagina ufficiale? Poi avvierai l’installazione.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>Descrivi il problema in 1–1.800 caratteri.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>Impossibile salvare la segnalazione.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>Nessuna app di posta disponibile. Salva la segnalazione e allegala a un’e-mail per %@.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>Il servizio di aggiornamento non è ancora configurato in questa versione.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>Apri il download</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>Più tardi</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>Descrivi il problema e i passaggi per riprodurlo. Nessun link, registro, account o password viene allegato automaticamente. Rileggi il testo prima di condividerlo.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>Apri una bozza di e-mail</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>Salva la segnalazione…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>Arresto in corso…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>Risposta della ricerca non riconosciuta.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>La risposta della ricerca è troppo grande. Precisa i termini.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek è già aperto ma non risponde.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>Uso: %@ [opzione] [link…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>Aggiunge ogni link alla coda della finestra di Lumatrek già aperta, o di una nuova finestra, come se fosse stato incollato e aggiunto con la qualità, il formato e la cartella scelti.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>Mostra la versione.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>Opzione sconosciuta: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>Vedi «%@ --help».</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>Il sito richiede l’accesso per questo video (controllo anti-bot, età, video privato o riservato ai membri).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp è troppo vecchio per questo sito, oppure gli manca un ambiente JavaScript.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>Questa qualità non è disponibile per questo video.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>Questo video non esiste più oppure questo link non può essere salvato.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>Questo video è protetto da DRM e non può essere salvato.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>FFmpeg non trovato: installa il pacchetto Debian «ffmpeg» (sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>Il disco della cartella di download è pieno.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek non ha il permesso di scrivere nella cartella di download.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>Il sito non è raggiungibile: controlla la connessione a Internet.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>Impossibile avviare yt-dlp.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>Usa i cookie del browser</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>Riprova in qualità Massima</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>Cookie del browser</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>Nessuno</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>Accesso</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>Per i video che richiedono l’accesso. I cookie restano su questo computer: solo yt-dlp li legge.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d playlist da sfogliare</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>I siti con DRM non sono supportati. Un link a una playlist o a un canale apre l’elenco dei suoi video da spuntare.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>Video della playlist</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>Lettura della playlist…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d video nella playlist</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>Questa playlist non contiene alcun video.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>Impossibile leggere questa playlist.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>La playlist non risponde più. Riprova più tardi.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>La risposta della playlist è troppo grande.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>Playlist %d di %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ è installato.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Impossibile scaricare Deno. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>Download rifiutato: l’archivio di Deno supera 128 MiB.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>Impossibile trovare il checksum dell’archivio di Deno: non è stato installato nulla.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>L’archivio di Deno non contiene soltanto il programma deno previsto (256 MiB al massimo): non è stato installato nulla.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>Il Deno scaricato non risponde con una versione 2: non è stato installato nulla.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Installa Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Aggiorna Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Download di Deno in corso…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>YouTube richiede un ambiente JavaScript per questo video, e non ne è installato nessuno.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>Questo video è stato rimosso, oppure l’account che lo pubblicava è stato chiuso.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>Nessun video trovato a questo indirizzo: forse questo sito non è supportato.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>Questo video non è disponibile nel tuo paese.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>Questa diretta non è ancora iniziata.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>Il sito sta limitando i download: riprova più tardi.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>Impossibile verificare il certificato del sito: forse la connessione passa da una rete filtrata, oppure l’orologio del computer non è corretto.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>I cookie di %@ non possono essere letti: questo browser è installato ed è già stato aperto?</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>Scegli un altro browser</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Non usare più i cookie</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>Termina le opzioni: ogni argomento successivo è un link, anche se inizia con un trattino.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>È stato possibile leggere solo i primi video della playlist.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>Importa link…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>Importa link</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>Elenchi di link</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>Tutti i file</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>I link non sono stati aggiunti: riprova quando risponde.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek ha bisogno di uno schermo grafico.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>Impossibile leggere %@: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ supera 10 MiB: nessun link aggiunto.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ non è un file di testo UTF-8: nessun link aggiunto.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d video letti, elenco incompleto</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>Titolo [identificativo]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>Titolo</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>Canale / Titolo</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>Data - Titolo</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>Nome dei file</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>Per i video aggiunti alla coda da ora in poi; quelli già presenti mantengono il loro nome.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d in corso · %d in attesa</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>Download in corso</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>Continuare i download in background?</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek resta nell’area di notifica e ti avvisa quando la coda è finita.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>Continua in background</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>Ricorda questa scelta</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Mostra Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>Metti in pausa</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>Generale</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>Aspetto</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>Come il sistema</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>Chiaro</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>Scuro</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>Impedisci la sospensione durante i download</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>Alla chiusura della finestra durante i download</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>Chiedi</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp non risponde.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp non funziona: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 non risponde.</translation>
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
        <translation>Nessuno</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>Limite di velocità</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>Proxy</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>Password (facoltativa)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>Password del proxy</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>Applica</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>Frammenti simultanei</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>Per i flussi divisi in frammenti: quanti scaricarne alla volta.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>Proxy rifiutato: indica un indirizzo http, https o socks5 con un host, per esempio socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>Nessun proxy: le connessioni sono dirette.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>Proxy salvato.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>Nessun portachiavi ha potuto conservare la password del proxy: vale fino alla chiusura di Lumatrek.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>Riprova tra 10 minuti</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>Nuovo tentativo previsto</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>Nuovo tentativo alle %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>La coda verrà conservata per la prossima apertura.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>È disponibile una nuova versione di yt-dlp (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>Torna alla versione precedente (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>Impossibile tornare alla versione precedente: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>Aggiorna yt-dlp automaticamente</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>Canale di yt-dlp</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>Impossibile leggere la cronologia dei download; è stata conservata una copia.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>Impossibile aprire la cronologia dei download: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>Impossibile registrare il download nella cronologia: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>Impossibile rimuovere dalla cronologia: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>Già scaricato</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d già scaricato/i</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>Cronologia</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>Cerca nella cronologia</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>File non trovato</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>Apri</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>Rimuovi dalla cronologia</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d download</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>Nessun download completato per ora.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>Nessun download corrisponde alla ricerca.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>Lettura della cronologia…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>Compatibilità</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>Contenuto del file: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>Conversione in H.264 non riuscita; video conservato così com’è</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>Conversione in H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>Bitrate</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>Bitrate MP3</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · audio senza perdita</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>Riproducibile ovunque (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · audio AAC</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>Qualità migliore (qualsiasi codec)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · audio</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>Più leggero (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>VBR alta qualità</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>Video convertito in H.264 + AAC e salvato</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbit/s</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>Impossibile salvare le iscrizioni: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>Segui</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>Scarica i prossimi video di questo elenco appena escono</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>Iscrizioni</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>Iscrizione</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>Ultimo controllo</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>Nuovi video</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>Controllo in corso…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>Mai</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>Nessuna iscrizione. Incolla il link di un canale o di una playlist, poi scegli «Segui».</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>Controlla ora</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>Modifica…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>Non seguire più</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>Il controllo di «%@» non è riuscito: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>Iscrizione a «%@»: i prossimi video saranno scaricati.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d nuovo/i video di %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>Modifica iscrizione</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>Scegli…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>Scegli la cartella</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>Cartella</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>Senza Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>Senza dirette</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>Durata minima</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>Titolo che contiene</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>Tutti i video</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>Pubblicati dopo il</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>Salva</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>Controlla le iscrizioni</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>Ogni ora</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>Ogni 24 ore</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>Scarica automaticamente i nuovi video</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: il controllo non è riuscito: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d nuovo/i video</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>Scaricato: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>Download non riuscito: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek è aperto: il controllo delle iscrizioni è affidato a lui.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>Controlla le iscrizioni in scadenza e scarica i nuovi video, senza finestra.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>La risposta di yt-dlp è troppo grande.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>Il video non risponde. Riprova più tardi.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>Impossibile leggere i formati di questo video.</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>originale</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>Video</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>Usa questi formati</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>Formati del video</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>Lettura dei formati…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>Risoluzione</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>Codec</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>Contenitore</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>Dimensione</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>Formati video</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>Tracce audio</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>Questo video non offre alcun formato.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d formati disponibili</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>Selezione: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>dimensione sconosciuta</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>Scegli i formati…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>Questi formati non sono più disponibili.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>Riprova con le scelte abituali</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>Sponsor</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>Autopromozione</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>Promemoria di interazione</translation>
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
        <translation>Anteprima</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>Sezione non musicale</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>Riempitivo</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>Video salvato; SponsorBlock non disponibile</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>SponsorBlock non è raggiungibile: il video viene scaricato senza SponsorBlock.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>Estratto %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>Estratto…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>Estratto</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>Interrompi la lettura</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>Capitoli</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>Veloce (taglio sui fotogrammi chiave)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>Preciso (ricodificato)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>Inizio</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>Fine</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>Ogni capitolo spuntato diventa un estratto.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>Usa questo estratto</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>Video intero</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>Durata: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>Durata sconosciuta</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>Indica l’inizio e la fine.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>Scrivi un tempo come 1:02:10, 2:05 o 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>Questo tempo è troppo lungo.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>La fine deve venire dopo l’inizio.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>La fine supera la durata del video (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>Incorpora (predefinito)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>Un file per capitolo</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>Ignora</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>Segna come capitoli (predefinito)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>Rimuovi i segmenti</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>Disattivato</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>Per i video di YouTube: i passaggi segnalati dagli utenti di SponsorBlock, nelle categorie spuntate.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>Sottotitoli salvati</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>Nessuno dei sottotitoli richiesti esiste per questo video</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>Sottotitoli: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>Sottotitoli assenti nel video: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>Incorpora nel video</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>File separato (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>Solo sottotitoli</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>Lingue dei sottotitoli</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>Cerca una lingua</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>Includi i sottotitoli automatici</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>Quelli che il sito genera da sé (riconoscimento vocale, traduzione) dove nessuno li ha scritti.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>Forma dei sottotitoli</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>Nessuna lingua scelta: i video vengono scaricati senza sottotitoli.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>Lingue scelte: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>automatici</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>Sottotitoli: nessuno disponibile</translation>
    </message>
</context>
</TS>
