<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>待機中</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>ダウンロード中</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>エラー</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>終了時に中断されました</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>リンクを解析中…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>結合中、タグとカバーを追加中…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>カバーを追加中…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>動画とメタデータを保存しました</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>動画、タグ、カバーを保存しました</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>失敗：詳細を確認するか再試行してください</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>動画はダウンロード済み、カバーは未追加</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>動画は保持、カバーは未追加</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>ダウンロードを停止しました</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>別のジョブでダウンロード済み</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>キューから削除しました</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>履歴を保存できません：%@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>環境設定を保存できません：%@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>以前のキューは %@ に残っています：%@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>保存されたキューを読み込めませんでした。コピーを保存してあります。</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>ダウンロードはシグナル %@ によって停止されました。このシグナルは Lumatrek から送られたものではありません。</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>Lumatrek はフォルダー %@ にキューを保存できません: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d 件のリンクを追加しました</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>無効なリンク %d 件</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>重複 %d 件をスキップしました</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>このコンピュータに yt-dlp と FFmpeg をインストールする必要があります。</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>このコンピュータで検索エンジンが見つかりません。</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>%2$@ で %1$d 件の動画が見つかりました。</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>%@ の検索を利用できません。再試行するか、直接リンクを使用してください。</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>結果がありません。別のアーティストやタイトルをお試しください。</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>検索に時間がかかりすぎています。再試行するか、リンクを直接貼り付けてください。</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>動画を検索</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>閉じる</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>アーティスト名または曲名</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>プラットフォーム</translation>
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
        <translation>Vimeo · サイトで検索</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>検索を開く</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>検索</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>ブラウザで Vimeo を検索</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>Vimeo で検索し、選んだ動画のリンクをコピーして Lumatrek に貼り付けてください。Vimeo の内蔵検索はまだ接続されていません。</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>検索中…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>アーティストや曲を検索して、ダウンロードする動画にチェックを入れてください。</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>すべて選択</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>すべて選択解除</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>%d 件の動画をキューに追加</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>選択</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>プラットフォームで動画を見る</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>検索結果</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>マイライブラリ</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>すべて</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>進行中</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>エラー</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>保存した動画</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube、Vimeo、Dailymotion など yt‑dlp 対応サイト。</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>保存先を開く</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>動画をひとつの場所に。</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>タイトルを検索するか、リンクを貼り付けて、キューを開始しましょう。</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>完了 %d 件</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>動画を追加</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>アーティストやタイトルを検索</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>リンクを貼り付け</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>1 行に 1 つずつリンクを入力…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>画質</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>形式</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>同時実行</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>タグとカバーを自動追加</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>キューに追加</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>プラットフォームで取得できる情報とサムネイルはファイルに埋め込まれます。取得できない情報は空欄のままです。</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>ダウンロードキュー</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>リストを絞り込み</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>キューを一時停止</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>すべてダウンロード</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>次の動画はここから始まります。</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>最初のリンクをキューに追加しましょう。</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>ダウンロードフォルダを選択</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>今後のダウンロード先フォルダを変更</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>完了した項目を消去</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>最高</translation>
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
        <translation>MP3 · 音声</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>再試行</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>詳細を表示</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>まだ詳細はありません。</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>問題を報告(&amp;R)…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>アップデートを確認(&amp;C)…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>Lumatrek を閉じますか？</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>進行中のダウンロードは中断されます。キューは次回起動時まで保持されます。</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>使い続ける</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>問題を報告</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>Lumatrek を終了(&amp;Q)</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>ファイルを表示</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>yt-dlp が見つかりません。</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>この yt-dlp は古すぎて Lumatrek で使えません。</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>yt-dlp が 90 日以上古くなっています。更新してください。</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>JavaScript ランタイムがありません。YouTube が失敗する可能性があります。</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>yt-dlp %@ をインストールしました。</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>インストールを中止しました。</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>yt-dlp には Python 3.10 以降が必要です。python3 パッケージをインストールしてください。</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>ダウンロードを拒否しました：アドレスが HTTPS ではありません。</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>yt-dlp をダウンロードできませんでした。接続を確認してもう一度お試しください。</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>ダウンロードを拒否しました：ファイルが 64 MiB を超えています。</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>チェックサム一覧に yt-dlp がありません。何もインストールしていません。</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>ファイルがチェックサムと一致しません。何もインストールしていません。</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>ダウンロードした yt-dlp が応答しません。何もインストールしていません。</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>ツールフォルダーに書き込めません。何もインストールしていません。</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>見つかりません</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>バージョン %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>環境設定</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>環境設定(&amp;P)…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>ツール</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>JavaScript ランタイム</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>再確認</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>yt-dlp をダウンロード中…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>ツールを確認中…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>%d 日前に公開</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>yt-dlp を更新</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>最新の yt-dlp をインストール</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>ツールを確認</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>テキストを消去</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>完了 %d 件、エラー %d 件</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>確認できませんでした。後でもう一度お試しください。</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek は最新です（バージョン %@）。</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>アップデートがあります。ダウンロードが終わってからインストールしてください。</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>Lumatrek アップデート %@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>ダウンロードが終わるまでお待ちください。公式ページを開きますか？その後インストールを開始してください。</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>問題を 1〜1,800 文字で説明してください。</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>レポートを保存できませんでした。</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>メールアプリがありません。レポートを保存して、%@ 宛てのメールに添付してください。</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>このバージョンではアップデートサービスがまだ設定されていません。</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>ダウンロードを開く</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>後で</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>問題と再現手順を説明してください。リンク、ログ、アカウント、パスワードが自動で添付されることはありません。共有する前に文章を読み返してください。</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>メールの下書きを開く</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>レポートを保存…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>停止中…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>検索の応答を認識できません。</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>検索の応答が大きすぎます。検索語を絞り込んでください。</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek はすでに開いていますが、応答しません。</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>使い方: %@ [オプション] [リンク…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>各リンクを、すでに開いている Lumatrek ウィンドウ（または新しいウィンドウ）のキューに、貼り付けて選択中の画質・形式・フォルダーで追加したのと同じように追加します。</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>不明なオプション: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>「%@ --help」を参照してください。</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>この動画にはサイトへのログインが必要です（ボット確認、年齢確認、非公開またはメンバー限定の動画）。</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>yt-dlp がこのサイトには古すぎるか、JavaScript ランタイムがありません。</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>この動画ではこの画質を選べません。</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>この動画はもう存在しないか、このリンクは保存できません。</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>この動画は DRM で保護されているため保存できません。</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>FFmpeg が見つかりません。Debian パッケージ「ffmpeg」をインストールしてください（sudo apt install ffmpeg）。</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>ダウンロードフォルダのディスクがいっぱいです。</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>Lumatrek にはダウンロードフォルダへの書き込み権限がありません。</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>サイトに接続できません。インターネット接続を確認してください。</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>yt-dlp を起動できませんでした。</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>ブラウザの Cookie を使う</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>画質「最高」で再試行</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>ブラウザの Cookie</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>ログイン</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>ログインが必要な動画のための設定です。Cookie はこのコンピュータから出ず、yt-dlp だけが読み取ります。</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>確認するプレイリスト %d 件</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>DRM のあるサイトには対応していません。プレイリストやチャンネルのリンクを追加すると、動画の一覧が開き、選んで追加できます。</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>プレイリストの動画</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>プレイリストを読み込み中…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>プレイリスト内の動画 %d 件</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>このプレイリストには動画がありません。</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>このプレイリストを読み込めません。</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>プレイリストの応答がありません。後でもう一度お試しください。</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>プレイリストの応答が大きすぎます。</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>プレイリスト %d / %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>Deno %@ をインストールしました。</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>Deno をダウンロードできませんでした。接続を確認してもう一度お試しください。</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>ダウンロードを拒否しました：Deno のアーカイブが 128 MiB を超えています。</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>Deno のアーカイブのチェックサムが見つかりません。何もインストールしていません。</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>Deno のアーカイブに、想定した deno プログラム（最大 256 MiB）だけが入っていません。何もインストールしていません。</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>ダウンロードした Deno がバージョン 2 を返しません。何もインストールしていません。</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>Deno をインストール</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>Deno を更新</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>Deno をダウンロード中…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>この動画には YouTube が JavaScript ランタイムを必要としますが、何もインストールされていません。</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>この動画は削除されたか、公開していたアカウントが閉鎖されています。</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>このアドレスには動画が見つかりませんでした。このサイトには対応していない可能性があります。</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>この動画はお住まいの国では視聴できません。</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>このライブ配信はまだ始まっていません。</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>サイトがダウンロードを制限しています。後でもう一度お試しください。</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>サイトの証明書を確認できませんでした。接続がフィルタリングされたネットワークを経由しているか、コンピューターの時計がずれている可能性があります。</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>%@ の Cookie を読み取れません。このブラウザはインストールされていて、一度でも起動したことがありますか？</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>別のブラウザを選ぶ</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>Cookie を使わない</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>オプションの終わりを示します。これ以降の引数は、ハイフンで始まっていてもすべてリンクです。</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>プレイリストの最初の動画しか読み込めませんでした。</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>リンクをインポート(&amp;I)…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>リンクをインポート</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>リンクの一覧</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>リンクは追加されていません。応答するようになってから、もう一度お試しください。</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>Lumatrek にはグラフィカルな画面が必要です。</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>%@ を読み込めません: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>%@ は 10 MiB を超えています。リンクは追加されていません。</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>%@ は UTF-8 のテキストファイルではありません。リンクは追加されていません。</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d 件の動画を読み込みました（リストは不完全です）</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>タイトル [ID]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>タイトル</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>チャンネル / タイトル</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>日付 - タイトル</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>ファイル</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>ファイル名</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>これからキューに追加する動画に適用されます。すでにキューにある動画の名前は変わりません。</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>進行中 %d 件 · 待機中 %d 件</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>ダウンロード中</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>バックグラウンドでダウンロードを続けますか？</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>Lumatrek は通知領域に残り、キューが終わるとお知らせします。</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>バックグラウンドで続ける</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>終了</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>この選択を記憶する</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>Lumatrek を表示</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>一時停止</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>一般</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>外観</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>システムに合わせる</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>ライト</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>ダーク</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>ダウンロード中はスリープしない</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>ダウンロード中にウインドウを閉じたとき</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>確認する</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>yt-dlp が応答しません。</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>yt-dlp が動作しません：%@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>python3 が応答しません。</translation>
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
        <translation>なし</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>速度制限</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>プロキシ</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>パスワード（任意）</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>プロキシのパスワード</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>適用</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>同時フラグメント数</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>フラグメントに分割されたストリームで、同時にダウンロードする数。</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>プロキシを受け付けられません：ホストを含む http、https、socks5 のアドレスを入力してください（例：socks5://127.0.0.1:1080）。</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>プロキシなし：直接接続します。</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>プロキシを保存しました。</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>キーリングにプロキシのパスワードを保存できませんでした。Lumatrek を閉じるまで使用します。</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>10 分後に再試行</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>再試行を予定</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>%@ に再試行</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>キューは次回起動時まで保持されます。</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>yt-dlp の新しいバージョンがあります（%@）。</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>以前のバージョンに戻す（%@）</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>以前のバージョンに戻せませんでした：%@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>yt-dlp を自動的に更新</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>yt-dlp のチャンネル</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>ダウンロード履歴を読み込めませんでした。コピーを保存しました。</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>ダウンロード履歴を開けません: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>ダウンロードを履歴に記録できませんでした: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>履歴から削除できません: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>ダウンロード済み</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d 件はダウンロード済み</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>履歴</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>履歴を検索</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>開く</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>フォルダに表示</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>履歴から削除</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d 件のダウンロード</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>完了したダウンロードはまだありません。</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>検索に一致するダウンロードはありません。</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>履歴を読み込んでいます…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>互換性</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>ファイルの内容: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>H.264 に変換できませんでした。動画はそのまま保持されています</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>H.264 に変換中…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>ビットレート</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>MP3 のビットレート</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · ロスレス音声</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>どこでも再生 (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · AAC 音声</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>最高画質 (コーデック問わず)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · 音声</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>軽量 (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>高音質 VBR</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>動画を H.264 + AAC に変換して保存しました</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d kbps</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>登録を保存できませんでした: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>フォロー</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>このリストの新しい動画を公開され次第ダウンロード</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>登録チャンネル</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>登録</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>最終確認</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>新しい動画</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>確認中…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>登録はありません。チャンネルまたはプレイリストのリンクを貼り付けて「フォロー」を選んでください。</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>今すぐ確認</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>編集…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>フォロー解除</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>「%@」の確認に失敗しました: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>「%@」をフォローしました: 今後の動画がダウンロードされます。</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>新しい動画 %d 本（%@）</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>登録を編集</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>名前</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>選択…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>フォルダを選択</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>フォルダ</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>ショートを除く</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>ライブ配信を除く</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>最短の長さ</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>タイトルに含む語</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>すべての動画</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>この日以降に公開</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>登録チャンネルの確認</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>1時間ごと</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>6時間ごと</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>24時間ごと</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>新しい動画を自動でダウンロード</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: 確認に失敗しました: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: 新しい動画 %d 本</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>ダウンロード完了: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>ダウンロード失敗: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek は起動中です: 登録の確認を任せました。</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>期限の来た登録を確認し、新しい動画をウィンドウなしでダウンロードします。</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>yt-dlp の応答が大きすぎます。</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>動画が応答しません。後でもう一度お試しください。</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>この動画の形式を読み取れませんでした。</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>オリジナル</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>映像</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>音声</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>これらの形式を使用</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>動画の形式</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>形式を読み取り中…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>解像度</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>コーデック</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>コンテナ</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>サイズ</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>映像の形式</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>音声トラック</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>この動画には利用できる形式がありません。</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d 個の形式があります</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>選択: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>サイズ不明</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>形式を選択…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>これらの形式は提供されなくなりました。</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>通常の設定で再試行</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>スポンサー</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>自己宣伝</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>高評価・登録の呼びかけ</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>イントロ</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>アウトロ</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>プレビュー</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>音楽以外の部分</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>余談</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>動画を保存しました（SponsorBlock は利用できません）</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>SponsorBlock に接続できません。SponsorBlock なしで動画をダウンロードします。</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>クリップ %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>クリップ…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>クリップ</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>読み込みを中止</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>チャプター</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>高速（キーフレームでカット）</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>正確（再エンコード）</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>開始</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>終了</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>チェックした各チャプターが 1 つのクリップになります。</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>このクリップを使用</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>動画全体</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>長さ: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>長さ不明</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>開始と終了を入力してください。</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>1:02:10、2:05、130 のように時間を入力してください。</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>この時間は長すぎます。</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>終了は開始より後にしてください。</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>終了が動画の長さ（%@）を超えています。</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>埋め込む（既定）</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>チャプターごとに 1 ファイル</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>無視する</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>チャプターとして示す（既定）</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>区間を削除</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>YouTube 動画のみ：SponsorBlock のユーザーが報告した区間のうち、チェックしたカテゴリのもの。</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>字幕を保存しました</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>指定した字幕はこの動画にはありません</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>字幕：%@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>動画にない字幕：%@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>動画に埋め込む</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>別ファイル (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>字幕のみ</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>字幕</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>字幕の言語</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>言語を検索</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>自動生成字幕を含める</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>誰も字幕を書いていない場合に、サイト自身が作成するもの（音声認識、翻訳）。</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>字幕の形式</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>言語が選択されていません：動画は字幕なしでダウンロードされます。</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>選択した言語：%@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>自動</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>字幕: 提供なし</translation>
    </message>
</context>
</TS>
