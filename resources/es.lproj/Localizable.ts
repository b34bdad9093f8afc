<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>En espera</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>Descargando</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>Completado</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>Interrumpido al cerrar</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>Analizando el enlace…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>Uniendo, añadiendo etiquetas y portada…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>Añadiendo portada…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>Vídeo y metadatos guardados</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>Vídeo, etiquetas y portada guardados</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>Fallo: consulta los detalles o vuelve a intentarlo</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>Vídeo descargado, portada no añadida</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>Vídeo conservado; portada no añadida</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>Descarga detenida</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>Ya descargado por otra tarea</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>Retirado de la cola</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>No se pudo guardar el historial: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>No se pudieron guardar las preferencias: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>La cola anterior se ha quedado en %@: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>No se pudo leer la cola guardada; se ha conservado una copia.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>La descarga se detuvo por la señal %@, que no procedía de Lumatrek.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek no puede guardar su cola en la carpeta %@: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d enlace(s) añadido(s)</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>%d enlace(s) no válido(s)</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>%d duplicado(s) omitido(s)</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>yt-dlp y FFmpeg deben estar instalados en este ordenador.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>No se encuentra el motor de búsqueda en este ordenador.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%d vídeos encontrados en %@.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>La búsqueda no está disponible en %@. Vuelve a intentarlo o usa un enlace directo.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>No hay resultados. Prueba con otro artista o título.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>La búsqueda está tardando demasiado. Vuelve a intentarlo o pega un enlace directamente.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>Buscar vídeos</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>Cerrar</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>Nombre del artista o título de la canción</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>Plataforma</translation>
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
        <translation>Vimeo · en la web</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>Abrir búsqueda</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>Búsqueda de Vimeo en tu navegador</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Busca en Vimeo, copia el enlace del vídeo que quieras y pégalo en Lumatrek. La búsqueda integrada de Vimeo aún no está conectada.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>Buscando…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>Busca un artista o una canción y marca los vídeos que quieras descargar.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Añadir %d vídeo(s) a la cola</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>Seleccionar</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>Ver el vídeo en la plataforma</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>TU VIDEOTECA</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>Todos</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>En curso</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>Completados</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>Errores</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>Vídeos guardados</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube, Vimeo, Dailymotion y otros sitios compatibles con yt‑dlp.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>Ver vídeos descargados</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>Tus vídeos, en un solo lugar.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>Busca un título o pega tus enlaces. Inicia la cola.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>Completados: %d</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>Añadir vídeos</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>Buscar artista o título</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>Pegar enlaces</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>Uno o varios enlaces, uno por línea…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>Calidad</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>Simultáneas</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>Etiquetas y portada automáticas</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>Añadir a la cola</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>La información disponible en la plataforma y su miniatura se integran en el archivo. La información que falte se deja vacía.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>Cola de descargas</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>Filtrar la lista</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>Pausar la cola</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>Descargar todo</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>Tu próximo vídeo empieza aquí.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>Añade tus primeros enlaces a la cola.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>Elegir carpeta de descarga</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>Cambiar la carpeta de las próximas descargas</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>Borrar completados</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>Máxima</translation>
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
        <translation>Reintentar</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>Ver detalles</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>Aún no hay detalles.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>Informar de un problema…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>¿Cerrar Lumatrek?</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>Las descargas en curso se interrumpirán. La cola se conservará para la próxima vez que abras Lumatrek.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>Mantener abierto</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>Informar de un problema</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>Archivo</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Salir de Lumatrek</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>Ayuda</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>Mostrar archivo</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>No se encuentra yt-dlp.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>Este yt-dlp es demasiado antiguo para Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp tiene más de 90 días: actualícelo.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>No hay entorno de JavaScript: YouTube puede fallar.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ está instalado.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>Instalación cancelada.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp necesita Python 3.10 o posterior: instale el paquete python3.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>Descarga rechazada: la dirección no es HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>No se pudo descargar yt-dlp. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>Descarga rechazada: el archivo supera los 64 MiB.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>La lista de sumas de verificación no incluye yt-dlp: no se instaló nada.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>El archivo no coincide con su suma de verificación: no se instaló nada.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>El yt-dlp descargado no responde: no se instaló nada.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>No se pudo escribir en la carpeta de herramientas: no se instaló nada.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>No encontrado</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>Versión %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>Preferencias</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>Preferencias…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>Herramientas</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>Entorno de JavaScript</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>Volver a comprobar</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>Descargando yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>Comprobando las herramientas…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>Publicada hace %d días</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>Actualizar yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>Instalar la última versión de yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>Comprobar las herramientas</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>Borrar el texto</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d completadas, %d con error</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>No se pudo comprobar. Inténtalo más tarde.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek está actualizado (versión %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>Hay una actualización disponible. Espera a que terminen las descargas antes de instalarla.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Actualización de Lumatrek %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>Espera a que terminen tus descargas. ¿Abrir la página oficial? Después iniciarás la instalación.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>Describe el problema en 1 a 1800 caracteres.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>No se pudo guardar el informe.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>No hay ninguna aplicación de correo. Guarda el informe y adjúntalo a un correo para %@.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>El servicio de actualizaciones aún no está configurado en esta versión.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>Abrir la descarga</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>Más tarde</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>Describe el problema y los pasos para reproducirlo. No se adjunta automáticamente ningún enlace, registro, cuenta ni contraseña. Revisa el texto antes de compartirlo.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>Abrir un borrador de correo</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>Guardar el informe…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>Deteniendo…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>Respuesta de búsqueda no reconocida.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>La respuesta de la búsqueda es demasiado grande. Precise los términos.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek ya está abierto pero no responde.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>Uso: %@ [opción] [enlace…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>Añade cada enlace a la cola de la ventana de Lumatrek ya abierta, o de una ventana nueva, como si se hubiera pegado y añadido con la calidad, el formato y la carpeta elegidos.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>Muestra la versión.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>Opción desconocida: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>Consulte «%@ --help».</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>El sitio pide iniciar sesión para este vídeo (control antibots, edad, vídeo privado o solo para miembros).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp es demasiado antiguo para este sitio o le falta un entorno JavaScript.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>Esta calidad no está disponible para este vídeo.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>Este vídeo ya no existe o este enlace no se puede guardar.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>Este vídeo está protegido con DRM y no se puede guardar.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>No se encuentra FFmpeg: instale el paquete de Debian «ffmpeg» (sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>El disco de la carpeta de descarga está lleno.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek no tiene permiso para escribir en la carpeta de descarga.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>No se puede acceder al sitio: compruebe la conexión a Internet.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>yt-dlp no se pudo iniciar.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>Usar las cookies del navegador</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>Reintentar en calidad Máxima</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>Cookies del navegador</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>Ninguno</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>Inicio de sesión</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>Para los vídeos que piden iniciar sesión. Las cookies se quedan en este ordenador: solo yt-dlp las lee.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d lista(s) de reproducción por revisar</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>Los sitios con DRM no son compatibles. Un enlace de lista de reproducción o de canal abre la lista de sus vídeos para marcarlos.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>Vídeos de la lista de reproducción</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>Leyendo la lista de reproducción…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d vídeo(s) en la lista de reproducción</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>Esta lista de reproducción no contiene ningún vídeo.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>No se puede leer esta lista de reproducción.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>La lista de reproducción ya no responde. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>La respuesta de la lista de reproducción es demasiado grande.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>Lista %d de %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ está instalado.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>No se pudo descargar Deno. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>Descarga rechazada: el archivo de Deno supera los 128 MiB.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>No se encontró la suma de comprobación del archivo de Deno: no se instaló nada.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>El archivo de Deno no contiene solo el programa deno esperado (256 MiB como máximo): no se instaló nada.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>El Deno descargado no responde con una versión 2: no se instaló nada.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Instalar Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Actualizar Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Descargando Deno…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>YouTube necesita un entorno de JavaScript para este vídeo y no hay ninguno instalado.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>Este vídeo se ha eliminado o la cuenta que lo publicaba se ha cerrado.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>No se encontró ningún vídeo en esta dirección: puede que este sitio no sea compatible.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>Este vídeo no está disponible en su país.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>Esta emisión en directo aún no ha empezado.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>El sitio limita las descargas: vuelva a intentarlo más tarde.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>No se pudo verificar el certificado del sitio: puede que la conexión pase por una red filtrada o que el reloj del ordenador no esté en hora.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>No se pueden leer las cookies de %@: ¿está instalado este navegador y se ha abierto alguna vez?</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>Elegir otro navegador</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Dejar de usar cookies</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>Termina las opciones: cada argumento que sigue es un enlace, aunque empiece por un guion.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>Solo se pudieron leer los primeros vídeos de la lista de reproducción.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>Importar enlaces…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>Importar enlaces</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>Listas de enlaces</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>No se añadieron los enlaces: inténtelo de nuevo cuando responda.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek necesita una pantalla gráfica.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>No se pudo leer %@: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ supera los 10 MiB: no se añadió ningún enlace.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ no es un archivo de texto UTF-8: no se añadió ningún enlace.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d vídeo(s) leído(s), lista incompleta</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>Título [identificador]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>Título</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>Canal / Título</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>Fecha - Título</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>Archivos</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>Nombre de los archivos</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>Para los vídeos que se añadan a la cola a partir de ahora; los que ya están en ella conservan su nombre.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d en curso · %d en espera</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>Descargas en curso</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>¿Continuar las descargas en segundo plano?</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek permanece en el área de notificación y te avisa cuando la cola termina.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>Continuar en segundo plano</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>Salir</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>Recordar esta elección</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Mostrar Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>Pausar</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>General</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>Apariencia</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>Según el sistema</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>Claro</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>Oscuro</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>Evitar la suspensión durante las descargas</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>Al cerrar la ventana durante las descargas</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>Preguntar</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp no responde.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp no funciona: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 no responde.</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>Límite de velocidad</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>Proxy</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>Contraseña (opcional)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>Aplicar</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>Fragmentos simultáneos</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>Para las emisiones divididas en fragmentos: cuántos descargar a la vez.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>Proxy rechazado: indique una dirección http, https o socks5 con un host, por ejemplo socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>Sin proxy: las conexiones son directas.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>Proxy guardado.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>Ningún llavero pudo guardar la contraseña del proxy: se usará hasta que se cierre Lumatrek.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>Reintentar en 10 minutos</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>Nuevo intento previsto</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>Nuevo intento a las %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>La cola se conservará para la próxima vez que abras Lumatrek.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>Hay una nueva versión de yt-dlp disponible (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>Volver a la versión anterior (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>No se pudo volver a la versión anterior: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>Actualizar yt-dlp automáticamente</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>Canal de yt-dlp</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>No se pudo leer el historial de descargas; se ha conservado una copia.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>No se puede abrir el historial de descargas: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>No se pudo anotar la descarga en el historial: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>No se puede quitar del historial: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>Ya descargado</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d ya descargado(s)</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>Historial</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>Buscar en el historial</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>Quitar del historial</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d descarga(s)</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>Aún no hay descargas terminadas.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>Ninguna descarga coincide con la búsqueda.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>Leyendo el historial…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>Compatibilidad</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>Contenido del archivo: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>No se pudo convertir a H.264; vídeo conservado tal cual</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>Convirtiendo a H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>Tasa de bits</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>Tasa de bits MP3</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · audio sin pérdida</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>Se reproduce en todas partes (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · audio AAC</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>Mejor calidad (cualquier códec)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · audio</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>Más ligero (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>VBR de alta calidad</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>Vídeo convertido a H.264 + AAC y guardado</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbit/s</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>No se pudieron guardar las suscripciones: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>Seguir</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>Descargar los próximos vídeos de esta lista en cuanto se publiquen</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>Suscripciones</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>Suscripción</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>Última comprobación</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>Vídeos nuevos</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>Comprobando…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>No hay suscripciones. Pegue el enlace de un canal o de una lista y elija «Seguir».</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>Comprobar ahora</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>Modificar…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>Dejar de seguir</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>La comprobación de «%@» ha fallado: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>Siguiendo «%@»: se descargarán sus próximos vídeos.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d vídeo(s) nuevo(s) de %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>Modificar la suscripción</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>Elegir…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>Carpeta</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>Sin Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>Sin directos</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>Duración mínima</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>Título que contiene</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>Todos los vídeos</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>Publicados después del</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>Comprobar las suscripciones</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>Cada hora</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>Cada 6 horas</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>Cada 24 horas</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>Descargar automáticamente los vídeos nuevos</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: la comprobación ha fallado: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d vídeo(s) nuevo(s)</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>Descargado: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>Error en la descarga: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek está abierto: se le ha pedido que compruebe las suscripciones.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>Comprueba las suscripciones pendientes y descarga sus vídeos nuevos, sin ventana.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>La respuesta de yt-dlp es demasiado grande.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>El vídeo no responde. Inténtelo más tarde.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>No se pudieron leer los formatos de este vídeo.</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>original</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>Vídeo</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>Sonido</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>Usar estos formatos</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>Formatos del vídeo</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>Leyendo los formatos…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>Resolución</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>Códec</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>Contenedor</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>Tamaño</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>Pistas de audio</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>Este vídeo no ofrece ningún formato.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d formatos disponibles</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>Selección: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>tamaño desconocido</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>Elegir los formatos…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>Estos formatos ya no se ofrecen.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>Reintentar con las opciones habituales</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>Patrocinio</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>Autopromoción</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>Recordatorio de interacción</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>Introducción</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>Cierre</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>Avance</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>Sección sin música</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>Relleno</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>Vídeo guardado; SponsorBlock no disponible</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>No se puede contactar con SponsorBlock: el vídeo se descarga sin SponsorBlock.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>Fragmento %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>Fragmento…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>Fragmento</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>Detener la lectura</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>Capítulos</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>Rápido (corte en fotogramas clave)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>Preciso (recodificado)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>Inicio</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>Fin</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>Cada capítulo marcado se convierte en un fragmento.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>Usar este fragmento</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>Vídeo completo</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>Duración: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>Duración desconocida</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>Indique el inicio y el fin.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>Escriba un tiempo como 1:02:10, 2:05 o 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>Este tiempo es demasiado largo.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>El fin debe ir después del inicio.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>El fin supera la duración del vídeo (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>Integrar (predeterminado)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>Un archivo por capítulo</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>Ignorar</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>Marcar como capítulos (predeterminado)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>Eliminar los segmentos</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>Desactivado</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>Para vídeos de YouTube: los tramos que los usuarios de SponsorBlock han señalado, en las categorías marcadas.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>Subtítulos guardados</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>Ninguno de los subtítulos solicitados existe para este vídeo</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>Subtítulos: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>Subtítulos que el vídeo no tiene: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>Integrar en el vídeo</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>Archivo aparte (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>Solo subtítulos</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>Subtítulos</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>Idiomas de los subtítulos</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>Buscar un idioma</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>Incluir subtítulos automáticos</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>Los que el propio sitio genera (reconocimiento de voz, traducción) donde nadie los ha escrito.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>Forma de los subtítulos</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>Ningún idioma elegido: los vídeos se descargan sin subtítulos.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>Idiomas elegidos: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>automáticos</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>Subtítulos: no se ofrece ninguno</translation>
    </message>
</context>
</TS>
