<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>Em espera</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>Baixando</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>Concluído</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>Erro</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>Cancelado</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>Interrompido ao fechar</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>Analisando link…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>Mesclando, adicionando tags e capa…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>Adicionando capa…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>Vídeo e metadados salvos</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>Vídeo, tags e capa salvos</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>Falha: veja os detalhes ou tente novamente</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>Vídeo baixado, capa não adicionada</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>Vídeo mantido; capa não adicionada</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>Download interrompido</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>Já descarregado por outra tarefa</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>Removido da fila</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>Não foi possível salvar o histórico: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>Não foi possível salvar as preferências: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>A fila anterior ficou em %@: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>Não foi possível ler a fila salva; uma cópia foi mantida.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>O download foi interrompido pelo sinal %@, que não veio do Lumatrek.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>O Lumatrek não consegue salvar a fila na pasta %@: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d link(s) adicionado(s)</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>%d link(s) inválido(s)</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>%d duplicado(s) ignorado(s)</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>O yt-dlp e o FFmpeg precisam estar instalados neste computador.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>O mecanismo de busca não foi encontrado neste computador.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%d vídeos encontrados no %@.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>A busca não está disponível no %@. Tente novamente ou use um link direto.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>Nenhum resultado. Tente outro artista ou título.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>A busca está demorando demais. Tente novamente ou cole um link diretamente.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>Buscar vídeos</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>Fechar</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>Nome do artista ou título da música</translation>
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
        <translation>Vimeo · no site</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>Abrir busca</translation>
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
        <translation>Busca do Vimeo no seu navegador</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Busque no Vimeo, copie o link do vídeo escolhido e cole no Lumatrek. A busca integrada do Vimeo ainda não está conectada.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>Buscando…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>Busque um artista ou uma música e marque os vídeos que deseja baixar.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Adicionar %d vídeo(s) à fila</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>Selecionar</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>Ver o vídeo na plataforma</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>SUA VIDEOTECA</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>Todos</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>Em andamento</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>Concluídos</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>Erros</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>Vídeos salvos</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube, Vimeo, Dailymotion e outros sites compatíveis com o yt‑dlp.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>Ver vídeos baixados</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>Seus vídeos, em um só lugar.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>Busque um título ou cole seus links. Inicie a fila.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>Concluídos: %d</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>Adicionar vídeos</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>Buscar artista ou título</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>Colar links</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>Um ou mais links, um por linha…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>Qualidade</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>Formato</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>Simultâneos</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>Tags e capa automáticas</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>Adicionar à fila</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>As informações disponíveis na plataforma e a miniatura são incorporadas ao arquivo. As informações ausentes ficam em branco.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>Fila de downloads</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>Filtrar a lista</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>Pausar fila</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>Baixar tudo</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>Seu próximo vídeo começa aqui.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>Adicione seus primeiros links à fila.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>Escolher pasta de download</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>Alterar a pasta dos próximos downloads</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>Limpar concluídos</translation>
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
        <translation>MP3 · áudio</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>Ver detalhes</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>Nenhum detalhe por enquanto.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>Relatar um problema…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>Fechar o Lumatrek?</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>Os downloads em andamento serão interrompidos. A fila será mantida para a próxima vez que você abrir o Lumatrek.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>Manter aberto</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>Relatar um problema</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>Arquivo</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Sair do Lumatrek</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>Ajuda</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>Mostrar arquivo</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>O yt-dlp não foi encontrado.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>Este yt-dlp é antigo demais para o Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>O yt-dlp tem mais de 90 dias: atualize-o.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>Nenhum ambiente JavaScript: o YouTube pode falhar.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>O yt-dlp %@ foi instalado.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>Instalação cancelada.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>O yt-dlp precisa do Python 3.10 ou mais recente: instale o pacote python3.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>Download recusado: o endereço não é HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Não foi possível baixar o yt-dlp. Verifique a conexão e tente de novo.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>Download recusado: o arquivo passa de 64 MiB.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>A lista de somas de verificação não inclui o yt-dlp: nada foi instalado.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>O arquivo não corresponde à sua soma de verificação: nada foi instalado.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>O yt-dlp baixado não responde: nada foi instalado.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>Não foi possível gravar na pasta de ferramentas: nada foi instalado.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>Não encontrado</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>Versão %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>Preferências</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>Preferências…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>Ferramentas</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>Ambiente JavaScript</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>Verificar de novo</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>Baixando o yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>Verificando as ferramentas…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>Lançada há %d dias</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>Atualizar o yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>Instalar a versão mais recente do yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>Verificar as ferramentas</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>Limpar o texto</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d concluídos, %d com erro</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>Não foi possível verificar. Tente novamente mais tarde.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>O Lumatrek está atualizado (versão %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>Há uma atualização disponível. Aguarde o fim dos downloads antes de instalá-la.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Atualização do Lumatrek %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>Aguarde o fim dos seus downloads. Abrir a página oficial? Depois você iniciará a instalação.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>Descreva o problema em 1 a 1.800 caracteres.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>Não foi possível salvar o relatório.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>Nenhum app de e-mail disponível. Salve o relatório e anexe-o a um e-mail para %@.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>O serviço de atualizações ainda não está configurado nesta versão.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>Abrir o download</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>Mais tarde</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>Descreva o problema e as etapas para reproduzi-lo. Nenhum link, registro, conta ou senha é anexado automaticamente. Releia o texto antes de compartilhá-lo.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>Abrir um rascunho de e-mail</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>Salvar o relatório…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>Parando…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>Resposta da pesquisa não reconhecida.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>A resposta da pesquisa é grande demais. Especifique os termos.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>O Lumatrek já está aberto, mas não responde.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>Uso: %@ [opção] [link…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>Adiciona cada link à fila da janela do Lumatrek já aberta, ou de uma nova janela, como se tivesse sido colado e adicionado com a qualidade, o formato e a pasta escolhidos.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>Mostra a versão.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>Opção desconhecida: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>Veja “%@ --help”.</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>O site pede que você esteja conectado para este vídeo (verificação antirrobô, idade, vídeo privado ou exclusivo para membros).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>O yt-dlp está desatualizado para este site ou falta um ambiente JavaScript.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>Esta qualidade não está disponível para este vídeo.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>Este vídeo não existe mais ou este link não pode ser salvo.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>Este vídeo está protegido por DRM e não pode ser salvo.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>O FFmpeg não foi encontrado: instale o pacote Debian “ffmpeg” (sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>O disco da pasta de download está cheio.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>O Lumatrek não tem permissão para gravar na pasta de download.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>Não é possível acessar o site: verifique a conexão com a Internet.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>Não foi possível iniciar o yt-dlp.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>Usar os cookies do navegador</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>Tentar novamente na qualidade Máxima</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>Cookies do navegador</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>Nenhum</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>Login</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>Para vídeos que pedem para estar conectado. Os cookies ficam neste computador: só o yt-dlp os lê.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d playlist(s) para percorrer</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>Sites com DRM não são suportados. Um link de playlist ou de canal abre a lista dos seus vídeos para marcar.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>Vídeos da playlist</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>A ler a playlist…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d vídeo(s) na playlist</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>Esta playlist não contém nenhum vídeo.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>Não é possível ler esta playlist.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>A playlist deixou de responder. Tente novamente mais tarde.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>A resposta da playlist é demasiado grande.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>Playlist %d de %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>O Deno %@ foi instalado.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Não foi possível baixar o Deno. Verifique a conexão e tente de novo.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>Download recusado: o arquivo do Deno passa de 128 MiB.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>A soma de verificação do arquivo do Deno não foi encontrada: nada foi instalado.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>O arquivo do Deno não contém apenas o programa deno esperado (256 MiB no máximo): nada foi instalado.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>O Deno baixado não responde com uma versão 2: nada foi instalado.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Instalar o Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Atualizar o Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Baixando o Deno…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>O YouTube precisa de um ambiente JavaScript para este vídeo, e nenhum está instalado.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>Este vídeo foi removido, ou a conta que o publicava foi encerrada.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>Nenhum vídeo foi encontrado neste endereço: talvez este site não seja compatível.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>Este vídeo não está disponível no seu país.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>Esta transmissão ao vivo ainda não começou.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>O site está limitando os downloads: tente novamente mais tarde.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>Não foi possível verificar o certificado do site: talvez a conexão passe por uma rede filtrada, ou o relógio do computador esteja errado.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>Os cookies do %@ não podem ser lidos: este navegador está instalado e já foi aberto alguma vez?</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>Escolher outro navegador</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Não usar mais cookies</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>Encerra as opções: cada argumento seguinte é um link, mesmo que comece com um hífen.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>Só foi possível ler os primeiros vídeos da playlist.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>Importar links…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>Importar links</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>Listas de links</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>Todos os arquivos</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>Os links não foram adicionados: tente de novo quando ele responder.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>O Lumatrek precisa de uma tela gráfica.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>Não foi possível ler %@: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ passa de 10 MiB: nenhum link adicionado.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ não é um arquivo de texto UTF-8: nenhum link adicionado.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d vídeo(s) lido(s), lista incompleta</translation>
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
        <translation>Data - Título</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>Arquivos</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>Nome dos arquivos</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>Para os vídeos adicionados à fila a partir de agora; os que já estão nela mantêm o nome.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d em andamento · %d em espera</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>Downloads em andamento</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>Continuar os downloads em segundo plano?</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>O Lumatrek fica na área de notificação e avisa quando a fila terminar.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>Continuar em segundo plano</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>Lembrar esta escolha</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Mostrar o Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>Pausar</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>Geral</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>Aparência</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>Conforme o sistema</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>Claro</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>Escuro</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>Impedir a suspensão durante os downloads</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>Ao fechar a janela durante downloads</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>Perguntar</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>O yt-dlp não responde.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>O yt-dlp não funciona: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>O python3 não responde.</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>Limite de velocidade</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>Proxy</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>Senha (opcional)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>Senha do proxy</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>Aplicar</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>Fragmentos simultâneos</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>Para transmissões divididas em fragmentos: quantos baixar ao mesmo tempo.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>Proxy recusado: indique um endereço http, https ou socks5 com um host, por exemplo socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>Sem proxy: as conexões são diretas.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>Proxy salvo.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>Nenhum chaveiro pôde guardar a senha do proxy: ela vale até o Lumatrek ser fechado.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>Tentar de novo em 10 minutos</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>Nova tentativa prevista</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>Nova tentativa às %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>A fila será mantida para a próxima vez que você abrir o Lumatrek.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>Há uma nova versão do yt-dlp disponível (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>Voltar à versão anterior (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>Não foi possível voltar à versão anterior: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>Atualizar o yt-dlp automaticamente</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>Canal do yt-dlp</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>Não foi possível ler o histórico de downloads; uma cópia foi mantida.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>Não é possível abrir o histórico de downloads: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>Não foi possível registrar o download no histórico: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>Não é possível remover do histórico: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>Já baixado</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d já baixado(s)</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>Histórico</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>Pesquisar no histórico</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>Baixar novamente</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>Remover do histórico</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d download(s)</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>Nenhum download concluído ainda.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>Nenhum download corresponde à pesquisa.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>Lendo o histórico…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>Compatibilidade</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>Conteúdo do arquivo: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>Não foi possível converter para H.264; vídeo mantido como está</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>Convertendo para H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>Taxa de bits</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>Taxa de bits do MP3</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · áudio sem perdas</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>Reproduz em qualquer lugar (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · áudio AAC</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>Melhor qualidade (qualquer codec)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · áudio</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>Mais leve (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>VBR de alta qualidade</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>Vídeo convertido para H.264 + AAC e salvo</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbit/s</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>Não foi possível guardar as subscrições: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>Seguir</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>Transferir os próximos vídeos desta lista assim que forem publicados</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>Subscrições</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>Subscrição</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>Última verificação</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>Vídeos novos</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>A verificar…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>Sem subscrições. Cole a ligação de um canal ou de uma lista e escolha «Seguir».</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>Verificar agora</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>Editar…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>Deixar de seguir</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>A verificação de «%@» falhou: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>A seguir «%@»: os próximos vídeos serão transferidos.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d vídeo(s) novo(s) de %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>Editar subscrição</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>Escolher…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>Escolher a pasta</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>Pasta</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>Sem Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>Sem diretos</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>Duração mínima</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>Título que contém</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>Todos os vídeos</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>Publicados depois de</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>Verificar as subscrições</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>A cada hora</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>A cada 6 horas</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>A cada 24 horas</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>Transferir automaticamente os vídeos novos</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: a verificação falhou: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d vídeo(s) novo(s)</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>Transferido: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>A transferência falhou: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>O Lumatrek está aberto: a verificação das subscrições foi-lhe entregue.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>Verifica as subscrições em falta e transfere os vídeos novos, sem janela.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>A resposta do yt-dlp é grande demais.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>O vídeo não responde. Tente novamente mais tarde.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>Não foi possível ler os formatos deste vídeo.</translation>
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
        <translation>Som</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>Usar estes formatos</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>Formatos do vídeo</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>Lendo os formatos…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>Resolução</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>Codec</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>Contêiner</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>Tamanho</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>Faixas de áudio</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>Este vídeo não oferece nenhum formato.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d formatos disponíveis</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>Seleção: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>tamanho desconhecido</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>Escolher os formatos…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>Estes formatos não são mais oferecidos.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>Tentar novamente com as escolhas habituais</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>Patrocínio</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>Autopromoção</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>Lembrete de interação</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>Introdução</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>Encerramento</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>Prévia</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>Trecho sem música</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>Enchimento</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>Vídeo salvo; SponsorBlock indisponível</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>Não foi possível contatar o SponsorBlock: o vídeo é baixado sem SponsorBlock.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>Trecho %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>Trecho…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>Trecho</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>Parar a leitura</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>Capítulos</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>Rápido (corte nos quadros-chave)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>Preciso (recodificado)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>Início</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>Fim</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>Cada capítulo marcado se torna um trecho.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>Usar este trecho</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>Vídeo inteiro</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>Duração: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>Duração desconhecida</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>Informe o início e o fim.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>Escreva um tempo como 1:02:10, 2:05 ou 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>Este tempo é longo demais.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>O fim deve vir depois do início.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>O fim ultrapassa a duração do vídeo (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>Incorporar (padrão)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>Um arquivo por capítulo</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>Ignorar</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>Marcar como capítulos (padrão)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>Remover os trechos</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>Desativado</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>Para vídeos do YouTube: os trechos que os usuários do SponsorBlock marcaram, nas categorias selecionadas.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>Legendas salvas</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>Nenhuma das legendas pedidas existe para este vídeo</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>Legendas: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>Legendas que o vídeo não tem: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>Incorporar no vídeo</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>Arquivo separado (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>Somente legendas</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>Legendas</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>Idiomas das legendas</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>Pesquisar um idioma</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>Incluir legendas automáticas</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>As que o próprio site gera (reconhecimento de voz, tradução) onde ninguém escreveu nenhuma.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>Forma das legendas</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>Nenhum idioma escolhido: os vídeos são baixados sem legendas.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>Idiomas escolhidos: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>automáticas</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>Legendas: nenhuma disponível</translation>
    </message>
</context>
</TS>
