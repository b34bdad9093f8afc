<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>等待中</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>下载中</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>已完成</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>出错</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>已取消</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>关闭应用时中断</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>正在分析链接…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>正在合并并写入标签和封面…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>正在添加封面…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>视频和元数据已保存</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>视频、标签和封面已保存</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>失败：请查看详情或重试</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>视频已下载，未添加封面</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>视频已保留；未添加封面</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>下载已停止</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>已由另一个任务下载</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>已从队列中移除</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>无法保存历史记录：%@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>无法保存偏好设置：%@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>旧队列仍留在 %@：%@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>无法读取已保存的队列；已保留一份副本。</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>下载被信号 %@ 停止，该信号并非来自 Lumatrek。</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek 无法将队列保存到文件夹 %@：%@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>已添加 %d 个链接</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>%d 个链接无效</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>已忽略 %d 个重复项</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>需要在此电脑上安装 yt-dlp 和 FFmpeg。</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>在此电脑上找不到搜索引擎。</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>在 %2$@ 上找到 %1$d 个视频。</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>%@ 搜索暂不可用。请重试或使用直接链接。</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>没有结果。请尝试其他艺人或标题。</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>搜索耗时过长。请重试或直接粘贴链接。</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>搜索视频</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>艺人名称或歌曲标题</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>平台</translation>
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
        <translation>Vimeo · 前往网站</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>打开搜索</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>搜索</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>在浏览器中搜索 Vimeo</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>请在 Vimeo 上搜索，复制所选视频的链接，然后粘贴到 Lumatrek 中。内置的 Vimeo 搜索尚未接通。</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>正在搜索…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>搜索艺人或歌曲，然后勾选要下载的视频。</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>全选</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>取消全选</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>将 %d 个视频添加到队列</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>选择</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>在平台上观看视频</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>搜索结果</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>我的视频库</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>进行中</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>已完成</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>出错</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>已保存的视频</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube、Vimeo、Dailymotion 以及 yt‑dlp 支持的其他网站。</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>打开下载文件夹</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>你的视频，尽在一处。</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>搜索标题或粘贴链接，然后启动队列。</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>已完成 %d 个</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>添加视频</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>搜索艺人或标题</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>粘贴链接</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>一个或多个链接，每行一个…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>画质</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>格式</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>同时下载</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>自动添加标签和封面</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>添加到队列</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>平台提供的信息及其缩略图会嵌入文件中。缺失的信息将留空。</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>下载队列</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>筛选列表</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>暂停队列</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>全部下载</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>你的下一个视频从这里开始。</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>将你的第一批链接添加到队列。</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>选择下载文件夹</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>更改之后下载所用的文件夹</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>清除已完成</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>最佳</translation>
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
        <translation>MP3 · 音频</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>重试</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>查看详情</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>暂无详情。</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>报告问题(&amp;R)…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>检查更新(&amp;C)…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>要关闭 Lumatrek 吗？</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>正在进行的下载将被中断。队列会保留到下次打开时。</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>继续使用</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>报告问题</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>退出 Lumatrek(&amp;Q)</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>显示文件</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>找不到 yt-dlp。</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>此 yt-dlp 版本过旧，Lumatrek 无法使用。</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp 已超过 90 天：请更新。</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>没有 JavaScript 运行环境：YouTube 可能失败。</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ 已安装。</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>安装已取消。</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp 需要 Python 3.10 或更高版本：请安装 python3 软件包。</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>已拒绝下载：该地址不是 HTTPS。</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>无法下载 yt-dlp。请检查网络连接后重试。</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>已拒绝下载：文件超过 64 MiB。</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>校验和列表中没有 yt-dlp：未安装任何内容。</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>文件与其校验和不符：未安装任何内容。</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>下载的 yt-dlp 没有响应：未安装任何内容。</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>无法写入工具文件夹：未安装任何内容。</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>未找到</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>版本 %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>偏好设置</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>偏好设置(&amp;P)…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>工具</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>JavaScript 运行环境</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>重新检查</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>正在下载 yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>正在检查工具…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>发布于 %d 天前</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>安装最新版 yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>检查工具</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>清除文本</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>%d 个已完成，%d 个出错</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>无法检查更新。请稍后再试。</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek 已是最新版本（%@）。</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>有可用更新。请等下载完成后再安装。</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Lumatrek 更新 %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>请等待下载完成。要打开官方页面吗？之后由你开始安装。</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>请用 1 到 1800 个字符描述问题。</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>无法保存报告。</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>没有可用的电子邮件应用。请保存报告，然后将其附加到发往 %@ 的电子邮件中。</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>此版本尚未配置更新服务。</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>打开下载页面</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>稍后</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>请描述问题及重现步骤。不会自动附加任何链接、日志、帐户或密码。分享前请重读文本。</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>打开电子邮件草稿</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>保存报告…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>正在停止…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>无法识别搜索响应。</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>搜索响应过大。请使用更具体的搜索词。</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek 已经打开，但没有响应。</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>用法：%@ [选项] [链接…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>将每个链接添加到已打开的 Lumatrek 窗口（或新窗口）的队列中，如同将其粘贴后按所选的画质、格式和文件夹添加一样。</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>显示此帮助。</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>显示版本。</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>未知选项：%@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>请参阅“%@ --help”。</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>该网站要求登录后才能获取此视频（人机验证、年龄验证、私享视频或仅限会员）。</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp 版本过旧，无法处理此网站，或缺少 JavaScript 运行环境。</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>此视频不提供该画质。</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>此视频已不存在，或无法保存此链接。</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>此视频受 DRM 保护，无法保存。</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>找不到 FFmpeg：请安装 Debian 软件包“ffmpeg”（sudo apt install ffmpeg）。</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>下载文件夹所在的磁盘已满。</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek 无权写入下载文件夹。</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>无法访问该网站：请检查互联网连接。</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>yt-dlp 无法启动。</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>使用浏览器的 Cookie</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>以“最佳”画质重试</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>浏览器 Cookie</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>无</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>用于需要登录的视频。Cookie 保留在这台电脑上：只有 yt-dlp 会读取。</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d 个播放列表待浏览</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>不支持带 DRM 的网站。播放列表或频道链接会打开其视频列表，供您勾选。</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>播放列表中的视频</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>正在读取播放列表…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>播放列表中有 %d 个视频</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>此播放列表不含任何视频。</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>无法读取此播放列表。</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>播放列表没有响应。请稍后重试。</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>播放列表的响应过大。</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>第 %d 个播放列表，共 %d 个</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ 已安装。</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>无法下载 Deno。请检查网络连接后重试。</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>已拒绝下载：Deno 压缩包超过 128 MiB。</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>找不到 Deno 压缩包的校验和：未安装任何内容。</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>Deno 压缩包中不是仅有预期的 deno 程序（最多 256 MiB）：未安装任何内容。</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>下载的 Deno 没有报告 2.x 版本：未安装任何内容。</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>安装 Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>更新 Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>正在下载 Deno…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>YouTube 需要 JavaScript 运行环境才能获取此视频，但没有安装任何运行环境。</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>此视频已被删除，或发布它的账号已被关闭。</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>在此地址未找到视频：可能不支持该网站。</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>此视频在你所在的国家/地区不可用。</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>此直播尚未开始。</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>该网站限制了下载：请稍后重试。</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>无法验证该网站的证书：连接可能经过受过滤的网络，或电脑的时钟不准确。</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>无法读取 %@ 的 Cookie：该浏览器是否已安装并至少打开过一次？</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>选择其他浏览器</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>不再使用 Cookie</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>结束选项：其后的每个参数都是链接，即使以短横线开头。</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>只能读取播放列表中最前面的视频。</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>导入链接(&amp;I)…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>导入链接</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>链接列表</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>所有文件</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>链接未被添加：请在它恢复响应后重试。</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek 需要图形显示环境。</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>无法读取 %@：%@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ 超过 10 MiB：未添加任何链接。</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ 不是 UTF-8 文本文件：未添加任何链接。</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>已读取 %d 个视频，列表不完整</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>标题 [ID]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>标题</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>频道 / 标题</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>日期 - 标题</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>文件</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>文件名</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>适用于从现在起添加到队列的视频；已在队列中的视频保留原来的名称。</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d 个进行中 · %d 个等待中</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>正在下载</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>在后台继续下载？</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek 会留在通知区域，并在队列完成时通知你。</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>在后台继续</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>退出</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>记住此选择</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>显示 Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>暂停</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>通用</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>外观</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>跟随系统</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>浅色</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>深色</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>下载时阻止休眠</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>下载期间关闭窗口时</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>询问</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp 没有响应。</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp 无法运行：%@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 没有响应。</translation>
    </message>
    <message id="%d Mio/s">
        <source></source>
        <translation>%d MiB/秒</translation>
    </message>
    <message id="%d Kio/s">
        <source></source>
        <translation>%d KiB/秒</translation>
    </message>
    <message id="Aucune">
        <source></source>
        <translation>无</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>速度限制</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>代理</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>密码（可选）</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>代理密码</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>应用</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>同时下载的分片</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>对于分片的流：同时下载多少个分片。</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>代理被拒绝：请输入带主机的 http、https 或 socks5 地址，例如 socks5://127.0.0.1:1080。</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>无代理：直接连接。</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>代理已保存。</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>没有密钥环能保存代理密码：它在 Lumatrek 关闭前有效。</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>10 分钟后重试</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>已计划重试</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>将于 %@ 重试</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>队列会保留到下次打开时。</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>yt-dlp 有新版本可用（%@）。</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>恢复到上一个版本（%@）</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>无法恢复到上一个版本：%@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>自动更新 yt-dlp</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>yt-dlp 通道</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>无法读取下载历史；已保留一份副本。</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>无法打开下载历史：%@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>无法将此下载记入历史：%@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>无法从历史中移除：%@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>已下载过</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d 个已下载过</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>历史</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>搜索历史</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>找不到文件</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>打开</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>重新下载</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>从历史中移除</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d 个下载</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>还没有完成的下载。</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>没有与搜索匹配的下载。</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>正在读取历史…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>兼容性</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>文件内容：%@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>无法转换为 H.264；视频按原样保留</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>正在转换为 H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>码率</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>MP3 码率</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · 无损音频</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>随处可播 (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · AAC 音频</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>最佳质量 (任意编码)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · 音频</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>更小 (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>高质量 VBR</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>视频已转换为 H.264 + AAC 并保存</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbps</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>无法保存订阅：%@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>关注</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>此列表的新视频一发布就下载</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>订阅</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>订阅</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>上次检查</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>新视频</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>正在检查…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>从不</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>没有订阅。粘贴频道或播放列表的链接，然后选择“关注”。</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>立即检查</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>编辑…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>取消关注</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>检查“%@”失败：%@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>已关注“%@”：其后续视频将被下载。</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d 个新视频，来自 %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>编辑订阅</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>名称</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>选择…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>选择文件夹</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>文件夹</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>不含 Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>不含直播</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>最短时长</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>标题包含</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>所有视频</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>发布于此日期之后</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>检查订阅</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>每小时</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>每 6 小时</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>每 24 小时</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>自动下载新视频</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@：检查失败：%@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@：%d 个新视频</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>已下载：%@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>下载失败：%@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek 已打开：已交由它检查订阅。</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>检查到期的订阅并下载其新视频，无需窗口。</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>yt-dlp 的响应过大。</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>视频没有响应。请稍后重试。</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>无法读取此视频的格式。</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>原声</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>视频</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>音频</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>使用这些格式</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>视频格式</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>正在读取格式…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>分辨率</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>编解码器</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>容器</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>大小</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>视频格式列表</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>音轨</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>此视频没有提供任何格式。</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>提供 %d 种格式</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>已选：%@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>大小未知</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>选择格式…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>这些格式已不再提供。</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>按常用选项重试</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>赞助</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>自我推广</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>互动提醒</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>片头</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>片尾</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>预览</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>非音乐部分</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>填充内容</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>视频已保存；SponsorBlock 不可用</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>无法连接 SponsorBlock：视频将在不使用 SponsorBlock 的情况下下载。</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>片段 %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>片段…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>片段</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>停止读取</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>章节</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>快速（在关键帧处剪切）</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>精确（重新编码）</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>结束</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>每个勾选的章节都会成为一个片段。</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>使用此片段</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>完整视频</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>时长：%@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>时长未知</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>请输入开始和结束时间。</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>请输入类似 1:02:10、2:05 或 130 的时间。</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>这个时间太长了。</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>结束时间必须晚于开始时间。</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>结束时间超出了视频时长（%@）。</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>嵌入（默认）</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>每个章节一个文件</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>忽略</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>标记为章节（默认）</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>删除片段</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>仅限 YouTube 视频：SponsorBlock 用户标记的、属于所勾选类别的片段。</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>字幕已保存</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>此视频没有所请求的任何字幕</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>字幕：%@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>视频缺少的字幕：%@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>嵌入视频</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>单独文件 (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>仅字幕</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>字幕</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>字幕语言</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>搜索语言</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>包括自动生成的字幕</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>在无人编写字幕时由网站自动生成的字幕（语音识别、翻译）。</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>字幕形式</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>未选择语言：视频将不带字幕下载。</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>已选语言：%@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>自动</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>字幕：未提供</translation>
    </message>
</context>
</TS>
