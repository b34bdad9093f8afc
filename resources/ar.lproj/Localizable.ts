<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="En attente">
        <source></source>
        <translation>في الانتظار</translation>
    </message>
    <message id="Téléchargement">
        <source></source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message id="Terminé">
        <source></source>
        <translation>مكتمل</translation>
    </message>
    <message id="Erreur">
        <source></source>
        <translation>خطأ</translation>
    </message>
    <message id="Annulé">
        <source></source>
        <translation>ملغى</translation>
    </message>
    <message id="Interrompu à la fermeture">
        <source></source>
        <translation>توقّف عند إغلاق التطبيق</translation>
    </message>
    <message id="Analyse du lien…">
        <source></source>
        <translation>جارٍ تحليل الرابط…</translation>
    </message>
    <message id="Assemblage, tags et pochette…">
        <source></source>
        <translation>جارٍ الدمج وإضافة الوسوم والغلاف…</translation>
    </message>
    <message id="Ajout de la pochette…">
        <source></source>
        <translation>جارٍ إضافة الغلاف…</translation>
    </message>
    <message id="Vidéo et métadonnées enregistrées">
        <source></source>
        <translation>تم حفظ الفيديو والبيانات الوصفية</translation>
    </message>
    <message id="Vidéo, tags et pochette enregistrés">
        <source></source>
        <translation>تم حفظ الفيديو والوسوم والغلاف</translation>
    </message>
    <message id="Échec : consulter les détails ou réessayer">
        <source></source>
        <translation>فشل: اطّلع على التفاصيل أو أعد المحاولة</translation>
    </message>
    <message id="Vidéo téléchargée, pochette non ajoutée">
        <source></source>
        <translation>تم تنزيل الفيديو دون إضافة الغلاف</translation>
    </message>
    <message id="Vidéo conservée ; pochette non ajoutée">
        <source></source>
        <translation>تم الاحتفاظ بالفيديو؛ لم تتم إضافة الغلاف</translation>
    </message>
    <message id="Téléchargement arrêté">
        <source></source>
        <translation>توقّف التنزيل</translation>
    </message>
    <message id="Déjà téléchargée par une autre tâche">
        <source></source>
        <translation>نزّلتها مهمة أخرى بالفعل</translation>
    </message>
    <message id="Retiré de la file">
        <source></source>
        <translation>أُزيل من قائمة الانتظار</translation>
    </message>
    <message id="Impossible de sauvegarder l’historique : %@">
        <source></source>
        <translation>تعذّر حفظ السجل: %@</translation>
    </message>
    <message id="Impossible d’enregistrer les préférences : %@">
        <source></source>
        <translation>تعذّر حفظ التفضيلات: %@</translation>
    </message>
    <message id="L’ancienne file est restée dans %@ : %@">
        <source></source>
        <translation>بقيت قائمة الانتظار القديمة في %@: %@</translation>
    </message>
    <message id="La file enregistrée n’a pas pu être lue ; une copie a été conservée.">
        <source></source>
        <translation>تعذّرت قراءة قائمة الانتظار المحفوظة؛ تم الاحتفاظ بنسخة منها.</translation>
    </message>
    <message id="Le téléchargement a été arrêté par le signal %@, qui ne venait pas de Lumatrek.">
        <source></source>
        <translation>أُوقف التنزيل بالإشارة %@، ولم تكن صادرة عن Lumatrek.</translation>
    </message>
    <message id="Lumatrek ne peut pas enregistrer sa file dans le dossier %@ : %@">
        <source></source>
        <translation>لا يستطيع Lumatrek حفظ قائمة الانتظار في المجلد %@: %@</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>روابط تمت إضافتها: %d</translation>
    </message>
    <message id="%d lien(s) invalide(s)">
        <source></source>
        <translation>روابط غير صالحة: %d</translation>
    </message>
    <message id="%d doublon(s) ignoré(s)">
        <source></source>
        <translation>روابط مكررة تم تجاهلها: %d</translation>
    </message>
    <message id="yt-dlp et FFmpeg doivent être installés sur cet ordinateur.">
        <source></source>
        <translation>يجب تثبيت yt-dlp و FFmpeg على هذا الكمبيوتر.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur cet ordinateur.">
        <source></source>
        <translation>تعذّر العثور على محرك البحث على هذا الكمبيوتر.</translation>
    </message>
    <message id="%d vidéos trouvées sur %@.">
        <source></source>
        <translation>تم العثور على %d من مقاطع الفيديو على %@.</translation>
    </message>
    <message id="Recherche indisponible sur %@. Réessayez ou utilisez un lien direct.">
        <source></source>
        <translation>البحث غير متاح على %@. أعد المحاولة أو استخدم رابطًا مباشرًا.</translation>
    </message>
    <message id="Aucun résultat. Essayez un autre artiste ou titre.">
        <source></source>
        <translation>لا توجد نتائج. جرّب فنانًا أو عنوانًا آخر.</translation>
    </message>
    <message id="La recherche prend trop de temps. Réessayez ou collez directement un lien.">
        <source></source>
        <translation>يستغرق البحث وقتًا طويلًا. أعد المحاولة أو الصق رابطًا مباشرةً.</translation>
    </message>
    <message id="Rechercher des vidéos">
        <source></source>
        <translation>البحث عن مقاطع فيديو</translation>
    </message>
    <message id="Fermer">
        <source></source>
        <translation>إغلاق</translation>
    </message>
    <message id="Nom de l’artiste ou titre de la chanson">
        <source></source>
        <translation>اسم الفنان أو عنوان الأغنية</translation>
    </message>
    <message id="Plateforme">
        <source></source>
        <translation>المنصة</translation>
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
        <translation>Vimeo · على الموقع</translation>
    </message>
    <message id="Ouvrir la recherche">
        <source></source>
        <translation>فتح البحث</translation>
    </message>
    <message id="Rechercher">
        <source></source>
        <translation>بحث</translation>
    </message>
    <message id="Annuler">
        <source></source>
        <translation>إلغاء</translation>
    </message>
    <message id="Recherche Vimeo dans votre navigateur">
        <source></source>
        <translation>البحث في Vimeo عبر المتصفح</translation>
    </message>
    <message id="Cherchez sur Vimeo, copiez le lien de la vidéo choisie, puis collez-le dans Lumatrek. La recherche Vimeo intégrée n’est pas encore connectée.">
        <source></source>
        <translation>ابحث في Vimeo، وانسخ رابط الفيديو الذي تختاره، ثم الصقه في Lumatrek. البحث المدمج في Vimeo غير متصل بعد.</translation>
    </message>
    <message id="Recherche en cours…">
        <source></source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message id="Recherchez un artiste ou une chanson, puis cochez les vidéos à télécharger.">
        <source></source>
        <translation>ابحث عن فنان أو أغنية، ثم حدّد مقاطع الفيديو التي تريد تنزيلها.</translation>
    </message>
    <message id="Tout sélectionner">
        <source></source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="Tout désélectionner">
        <source></source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>إضافة %d من مقاطع الفيديو إلى قائمة الانتظار</translation>
    </message>
    <message id="Sélectionner">
        <source></source>
        <translation>تحديد</translation>
    </message>
    <message id="Voir la vidéo sur la plateforme">
        <source></source>
        <translation>مشاهدة الفيديو على المنصة</translation>
    </message>
    <message id="Résultats de la recherche">
        <source></source>
        <translation>نتائج البحث</translation>
    </message>
    <message id="Lumatrek">
        <source></source>
        <translation>Lumatrek</translation>
    </message>
    <message id="VOTRE VIDÉOTHÈQUE">
        <source></source>
        <translation>مكتبة الفيديو لديك</translation>
    </message>
    <message id="Tous">
        <source></source>
        <translation>الكل</translation>
    </message>
    <message id="En cours">
        <source></source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message id="Terminés">
        <source></source>
        <translation>المكتملة</translation>
    </message>
    <message id="Erreurs">
        <source></source>
        <translation>الأخطاء</translation>
    </message>
    <message id="Langue">
        <source></source>
        <translation>اللغة</translation>
    </message>
    <message id="Vidéos enregistrées">
        <source></source>
        <translation>مقاطع الفيديو المحفوظة</translation>
    </message>
    <message id="YouTube, Vimeo, Dailymotion et autres sites pris en charge par yt-dlp.">
        <source></source>
        <translation>YouTube و Vimeo و Dailymotion ومواقع أخرى يدعمها yt‑dlp.</translation>
    </message>
    <message id="Voir les vidéos téléchargées">
        <source></source>
        <translation>عرض مقاطع الفيديو المنزّلة</translation>
    </message>
    <message id="Vos vidéos, au même endroit.">
        <source></source>
        <translation>مقاطع الفيديو الخاصة بك في مكان واحد.</translation>
    </message>
    <message id="Recherchez un titre ou collez vos liens. Lancez la file.">
        <source></source>
        <translation>ابحث عن عنوان أو الصق روابطك، ثم شغّل قائمة الانتظار.</translation>
    </message>
    <message id="%d terminées">
        <source></source>
        <translation>المكتملة: %d</translation>
    </message>
    <message id="Ajouter des vidéos">
        <source></source>
        <translation>إضافة مقاطع فيديو</translation>
    </message>
    <message id="Rechercher un artiste ou un titre">
        <source></source>
        <translation>البحث عن فنان أو عنوان</translation>
    </message>
    <message id="Coller les liens">
        <source></source>
        <translation>لصق الروابط</translation>
    </message>
    <message id="Un ou plusieurs liens, séparés par des lignes…">
        <source></source>
        <translation>رابط واحد أو أكثر، كل رابط في سطر…</translation>
    </message>
    <message id="Qualité">
        <source></source>
        <translation>الجودة</translation>
    </message>
    <message id="Format">
        <source></source>
        <translation>الصيغة</translation>
    </message>
    <message id="Simultanés">
        <source></source>
        <translation>بالتوازي</translation>
    </message>
    <message id="Tags et pochette automatiques">
        <source></source>
        <translation>وسوم وغلاف تلقائيًا</translation>
    </message>
    <message id="Ajouter à la file">
        <source></source>
        <translation>إضافة إلى قائمة الانتظار</translation>
    </message>
    <message id="Les informations disponibles sur la plateforme et sa miniature sont intégrées au fichier. Les informations absentes restent vides.">
        <source></source>
        <translation>تُضمَّن في الملف المعلومات المتاحة على المنصة وصورتها المصغّرة، وتبقى المعلومات غير المتوفرة فارغة.</translation>
    </message>
    <message id="File de téléchargements">
        <source></source>
        <translation>قائمة انتظار التنزيلات</translation>
    </message>
    <message id="Filtrer la liste">
        <source></source>
        <translation>تصفية القائمة</translation>
    </message>
    <message id="Suspendre la file">
        <source></source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="Tout télécharger">
        <source></source>
        <translation>تنزيل الكل</translation>
    </message>
    <message id="Votre prochaine vidéo commence ici.">
        <source></source>
        <translation>الفيديو التالي يبدأ من هنا.</translation>
    </message>
    <message id="Ajoutez vos premiers liens à la file.">
        <source></source>
        <translation>أضف روابطك الأولى إلى قائمة الانتظار.</translation>
    </message>
    <message id="Choisir le dossier de téléchargement">
        <source></source>
        <translation>اختيار مجلد التنزيل</translation>
    </message>
    <message id="Changer le dossier pour les prochains téléchargements">
        <source></source>
        <translation>تغيير المجلد للتنزيلات القادمة</translation>
    </message>
    <message id="Effacer les terminés">
        <source></source>
        <translation>مسح المكتملة</translation>
    </message>
    <message id="Meilleure">
        <source></source>
        <translation>الأفضل</translation>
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
        <translation>MP3 · صوت</translation>
    </message>
    <message id="Réessayer">
        <source></source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="Voir les détails">
        <source></source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message id="Aucun détail pour le moment.">
        <source></source>
        <translation>لا توجد تفاصيل حتى الآن.</translation>
    </message>
    <message id="Signaler un problème…">
        <source></source>
        <translation>الإبلاغ عن مشكلة…</translation>
    </message>
    <message id="Rechercher des mises à jour…">
        <source></source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message id="Fermer Lumatrek ?">
        <source></source>
        <translation>هل تريد إغلاق Lumatrek؟</translation>
    </message>
    <message id="Les téléchargements en cours seront interrompus. La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>سيتم إيقاف التنزيلات الجارية، وستُحفظ قائمة الانتظار إلى حين فتح التطبيق مرة أخرى.</translation>
    </message>
    <message id="Continuer">
        <source></source>
        <translation>إبقاؤه مفتوحًا</translation>
    </message>
    <message id="Signaler un problème">
        <source></source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message id="Fichier">
        <source></source>
        <translation>ملف</translation>
    </message>
    <message id="Quitter Lumatrek">
        <source></source>
        <translation>إنهاء Lumatrek</translation>
    </message>
    <message id="Aide">
        <source></source>
        <translation>مساعدة</translation>
    </message>
    <message id="Afficher le fichier">
        <source></source>
        <translation>إظهار الملف</translation>
    </message>
    <message id="yt-dlp est introuvable.">
        <source></source>
        <translation>تعذّر العثور على yt-dlp.</translation>
    </message>
    <message id="Ce yt-dlp est trop ancien pour Lumatrek.">
        <source></source>
        <translation>إصدار yt-dlp هذا أقدم من أن يعمل مع Lumatrek.</translation>
    </message>
    <message id="yt-dlp a plus de 90 jours : mettez-le à jour.">
        <source></source>
        <translation>مضى على yt-dlp أكثر من 90 يومًا: حدّثه.</translation>
    </message>
    <message id="Aucun environnement JavaScript : YouTube peut échouer.">
        <source></source>
        <translation>لا توجد بيئة JavaScript: قد يفشل YouTube.</translation>
    </message>
    <message id="yt-dlp %@ est installé.">
        <source></source>
        <translation>تم تثبيت yt-dlp %@.</translation>
    </message>
    <message id="Installation annulée.">
        <source></source>
        <translation>أُلغي التثبيت.</translation>
    </message>
    <message id="yt-dlp a besoin de Python 3.10 ou plus récent : installez le paquet python3.">
        <source></source>
        <translation>يحتاج yt-dlp إلى Python 3.10 أو أحدث: ثبّت الحزمة python3.</translation>
    </message>
    <message id="Téléchargement refusé : l’adresse n’est pas en HTTPS.">
        <source></source>
        <translation>رُفض التنزيل: العنوان ليس HTTPS.</translation>
    </message>
    <message id="Impossible de télécharger yt-dlp. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>تعذّر تنزيل yt-dlp. تحقّق من الاتصال وأعد المحاولة.</translation>
    </message>
    <message id="Téléchargement refusé : le fichier dépasse 64 Mio.">
        <source></source>
        <translation>رُفض التنزيل: حجم الملف يتجاوز 64 ميبيبايت.</translation>
    </message>
    <message id="La liste des sommes de contrôle ne nomme pas yt-dlp : rien n’a été installé.">
        <source></source>
        <translation>قائمة المجاميع الاختبارية لا تذكر yt-dlp: لم يُثبَّت شيء.</translation>
    </message>
    <message id="Le fichier ne correspond pas à sa somme de contrôle : rien n’a été installé.">
        <source></source>
        <translation>الملف لا يطابق مجموعه الاختباري: لم يُثبَّت شيء.</translation>
    </message>
    <message id="Le yt-dlp téléchargé ne répond pas : rien n’a été installé.">
        <source></source>
        <translation>لا يستجيب yt-dlp الذي نُزِّل: لم يُثبَّت شيء.</translation>
    </message>
    <message id="Impossible d’écrire dans le dossier des outils : rien n’a été installé.">
        <source></source>
        <translation>تعذّرت الكتابة في مجلد الأدوات: لم يُثبَّت شيء.</translation>
    </message>
    <message id="Introuvable">
        <source></source>
        <translation>غير موجود</translation>
    </message>
    <message id="Version %@">
        <source></source>
        <translation>الإصدار %@</translation>
    </message>
    <message id="Préférences">
        <source></source>
        <translation>التفضيلات</translation>
    </message>
    <message id="Préférences…">
        <source></source>
        <translation>التفضيلات…</translation>
    </message>
    <message id="Outils">
        <source></source>
        <translation>الأدوات</translation>
    </message>
    <message id="Environnement JavaScript">
        <source></source>
        <translation>بيئة JavaScript</translation>
    </message>
    <message id="Vérifier de nouveau">
        <source></source>
        <translation>تحقّق مجددًا</translation>
    </message>
    <message id="Téléchargement de yt-dlp…">
        <source></source>
        <translation>جارٍ تنزيل yt-dlp…</translation>
    </message>
    <message id="Vérification des outils…">
        <source></source>
        <translation>جارٍ التحقّق من الأدوات…</translation>
    </message>
    <message id="Publiée il y a %d jours">
        <source></source>
        <translation>صدر قبل %d يومًا</translation>
    </message>
    <message id="Mettre à jour yt-dlp">
        <source></source>
        <translation>تحديث yt-dlp</translation>
    </message>
    <message id="Installer la dernière version de yt-dlp">
        <source></source>
        <translation>تثبيت أحدث إصدار من yt-dlp</translation>
    </message>
    <message id="Vérifier les outils">
        <source></source>
        <translation>التحقّق من الأدوات</translation>
    </message>
    <message id="Effacer le texte">
        <source></source>
        <translation>مسح النص</translation>
    </message>
    <message id="%d terminées, %d en erreur">
        <source></source>
        <translation>المكتملة: %d، بها أخطاء: %d</translation>
    </message>
    <message id="Vérification impossible. Réessaie plus tard.">
        <source></source>
        <translation>تعذّر التحقق. أعد المحاولة لاحقًا.</translation>
    </message>
    <message id="Lumatrek est à jour (version %@).">
        <source></source>
        <translation>Lumatrek محدَّث (الإصدار %@).</translation>
    </message>
    <message id="Une mise à jour est disponible. Attends la fin des téléchargements avant de l’installer.">
        <source></source>
        <translation>يتوفر تحديث. انتظر انتهاء التنزيلات قبل تثبيته.</translation>
    </message>
    <message id="Mise à jour Lumatrek %@">
        <source></source>
        <translation>تحديث Lumatrek ‏%@</translation>
    </message>
    <message id="Attends la fin de tes téléchargements. Ouvrir la page officielle ? Tu lanceras ensuite l’installation.">
        <source></source>
        <translation>انتظر انتهاء تنزيلاتك. هل تريد فتح الصفحة الرسمية؟ ستبدأ التثبيت بعد ذلك.</translation>
    </message>
    <message id="Décris le problème en 1 à 1 800 caractères.">
        <source></source>
        <translation>صِف المشكلة في 1 إلى 1800 حرف.</translation>
    </message>
    <message id="Impossible d’enregistrer le signalement.">
        <source></source>
        <translation>تعذّر حفظ البلاغ.</translation>
    </message>
    <message id="Aucune application e-mail disponible. Enregistre le signalement puis joins-le à un e-mail pour %@.">
        <source></source>
        <translation>لا يتوفر تطبيق بريد إلكتروني. احفظ البلاغ ثم أرفقه برسالة إلى %@.</translation>
    </message>
    <message id="Le service de mises à jour n’est pas encore configuré dans cette version.">
        <source></source>
        <translation>لم تُهيَّأ خدمة التحديثات في هذا الإصدار بعد.</translation>
    </message>
    <message id="Ouvrir le téléchargement">
        <source></source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message id="Plus tard">
        <source></source>
        <translation>لاحقًا</translation>
    </message>
    <message id="Décris le problème et les étapes pour le reproduire. Aucun lien, journal, compte ou mot de passe n’est joint automatiquement. Relis le texte avant de le partager.">
        <source></source>
        <translation>صِف المشكلة وخطوات إعادة حدوثها. لا يُرفق أي رابط أو سجل أو حساب أو كلمة مرور تلقائيًا. راجع النص قبل مشاركته.</translation>
    </message>
    <message id="Ouvrir un brouillon d’e-mail">
        <source></source>
        <translation>فتح مسودة بريد إلكتروني</translation>
    </message>
    <message id="Enregistrer le signalement…">
        <source></source>
        <translation>حفظ البلاغ…</translation>
    </message>
    <message id="Arrêt…">
        <source></source>
        <translation>جارٍ الإيقاف…</translation>
    </message>
    <message id="Réponse de recherche non reconnue.">
        <source></source>
        <translation>لم يتم التعرف على رد البحث.</translation>
    </message>
    <message id="La réponse de la recherche est trop volumineuse. Précisez les termes.">
        <source></source>
        <translation>رد البحث كبير جدًا. حدّد كلمات البحث بدقة أكبر.</translation>
    </message>
    <message id="Lumatrek est déjà ouvert mais ne répond pas.">
        <source></source>
        <translation>Lumatrek مفتوح بالفعل لكنه لا يستجيب.</translation>
    </message>
    <message id="Utilisation : %@ [option] [lien…]">
        <source></source>
        <translation>الاستخدام: %@ [خيار] [رابط…]</translation>
    </message>
    <message id="Ajoute chaque lien à la file de la fenêtre Lumatrek déjà ouverte, ou d’une nouvelle fenêtre, comme s’il avait été collé puis ajouté avec la qualité, le format et le dossier choisis.">
        <source></source>
        <translation>يضيف كل رابط إلى قائمة انتظار نافذة Lumatrek المفتوحة، أو إلى نافذة جديدة، كما لو أنه أُلصق ثم أُضيف بالجودة والصيغة والمجلد المختارة.</translation>
    </message>
    <message id="Affiche cette aide.">
        <source></source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message id="Affiche la version.">
        <source></source>
        <translation>يعرض الإصدار.</translation>
    </message>
    <message id="Option inconnue : %@">
        <source></source>
        <translation>خيار غير معروف: %@</translation>
    </message>
    <message id="Voir « %@ --help ».">
        <source></source>
        <translation>راجع «%@ --help».</translation>
    </message>
    <message id="Le site demande d’être connecté pour cette vidéo (contrôle anti-robot, âge, vidéo privée ou réservée aux membres).">
        <source></source>
        <translation>يطلب الموقع تسجيل الدخول لهذا الفيديو (تحقّق من أنك لست روبوتًا، أو من العمر، أو فيديو خاص أو للأعضاء فقط).</translation>
    </message>
    <message id="yt-dlp est trop ancien pour ce site, ou il lui manque un moteur JavaScript.">
        <source></source>
        <translation>إصدار yt-dlp قديم جدًا لهذا الموقع، أو تنقصه بيئة JavaScript.</translation>
    </message>
    <message id="Cette qualité n’est pas proposée pour cette vidéo.">
        <source></source>
        <translation>هذه الجودة غير متاحة لهذا الفيديو.</translation>
    </message>
    <message id="Cette vidéo n’existe plus ou ce lien ne peut pas être enregistré.">
        <source></source>
        <translation>هذا الفيديو لم يعد موجودًا، أو لا يمكن حفظ هذا الرابط.</translation>
    </message>
    <message id="Cette vidéo est protégée par DRM et ne peut pas être enregistrée.">
        <source></source>
        <translation>هذا الفيديو محمي بنظام DRM ولا يمكن حفظه.</translation>
    </message>
    <message id="FFmpeg est introuvable : installez le paquet Debian « ffmpeg » (sudo apt install ffmpeg).">
        <source></source>
        <translation>تعذّر العثور على FFmpeg: ثبّت حزمة Debian ‏«ffmpeg» ‏(sudo apt install ffmpeg).</translation>
    </message>
    <message id="Le disque du dossier de téléchargement est plein.">
        <source></source>
        <translation>القرص الذي يضم مجلد التنزيل ممتلئ.</translation>
    </message>
    <message id="Lumatrek n’a pas le droit d’écrire dans le dossier de téléchargement.">
        <source></source>
        <translation>لا يملك Lumatrek إذنًا بالكتابة في مجلد التنزيل.</translation>
    </message>
    <message id="Le site est injoignable : vérifiez la connexion à Internet.">
        <source></source>
        <translation>يتعذّر الوصول إلى الموقع: تحقّق من الاتصال بالإنترنت.</translation>
    </message>
    <message id="yt-dlp n’a pas pu démarrer.">
        <source></source>
        <translation>تعذّر تشغيل yt-dlp.</translation>
    </message>
    <message id="Utiliser les cookies du navigateur">
        <source></source>
        <translation>استخدام ملفات تعريف الارتباط من المتصفح</translation>
    </message>
    <message id="Réessayer en qualité Meilleure">
        <source></source>
        <translation>إعادة المحاولة بجودة «الأفضل»</translation>
    </message>
    <message id="Cookies du navigateur">
        <source></source>
        <translation>ملفات تعريف الارتباط من المتصفح</translation>
    </message>
    <message id="Aucun">
        <source></source>
        <translation>لا شيء</translation>
    </message>
    <message id="Connexion">
        <source></source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="Pour les vidéos qui demandent d’être connecté. Les cookies restent sur cet ordinateur : seul yt-dlp les lit.">
        <source></source>
        <translation>للفيديوهات التي تتطلب تسجيل الدخول. تبقى ملفات تعريف الارتباط على هذا الحاسوب: لا يقرؤها إلا yt-dlp.</translation>
    </message>
    <message id="%d playlist(s) à parcourir">
        <source></source>
        <translation>%d قائمة تشغيل للتصفح</translation>
    </message>
    <message id="Les sites avec DRM ne sont pas pris en charge. Un lien de playlist ou de chaîne ouvre la liste de ses vidéos, à cocher.">
        <source></source>
        <translation>المواقع التي تستخدم DRM غير مدعومة. رابط قائمة تشغيل أو قناة يفتح قائمة مقاطعها لتحديد ما تريد منها.</translation>
    </message>
    <message id="Vidéos de la playlist">
        <source></source>
        <translation>مقاطع قائمة التشغيل</translation>
    </message>
    <message id="Lecture de la playlist…">
        <source></source>
        <translation>جارٍ قراءة قائمة التشغيل…</translation>
    </message>
    <message id="%d vidéo(s) dans la playlist">
        <source></source>
        <translation>%d مقطع في قائمة التشغيل</translation>
    </message>
    <message id="Cette playlist ne contient aucune vidéo.">
        <source></source>
        <translation>لا تحتوي قائمة التشغيل هذه على أي مقطع.</translation>
    </message>
    <message id="Impossible de lire cette playlist.">
        <source></source>
        <translation>تعذّرت قراءة قائمة التشغيل هذه.</translation>
    </message>
    <message id="La playlist ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>توقفت قائمة التشغيل عن الاستجابة. أعد المحاولة لاحقًا.</translation>
    </message>
    <message id="La réponse de la playlist est trop volumineuse.">
        <source></source>
        <translation>استجابة قائمة التشغيل كبيرة جدًا.</translation>
    </message>
    <message id="Playlist %d sur %d">
        <source></source>
        <translation>قائمة التشغيل %d من %d</translation>
    </message>
    <message id="Deno %@ est installé.">
        <source></source>
        <translation>تم تثبيت Deno %@.</translation>
    </message>
    <message id="Impossible de télécharger Deno. Vérifiez la connexion et réessayez.">
        <source></source>
        <translation>تعذّر تنزيل Deno. تحقّق من الاتصال وأعد المحاولة.</translation>
    </message>
    <message id="Téléchargement refusé : l’archive de Deno dépasse 128 Mio.">
        <source></source>
        <translation>رُفض التنزيل: حجم أرشيف Deno يتجاوز 128 ميبيبايت.</translation>
    </message>
    <message id="La somme de contrôle de l’archive de Deno est introuvable : rien n’a été installé.">
        <source></source>
        <translation>تعذّر العثور على المجموع الاختباري لأرشيف Deno: لم يُثبَّت شيء.</translation>
    </message>
    <message id="L’archive de Deno ne contient pas le seul programme deno attendu (256 Mio au plus) : rien n’a été installé.">
        <source></source>
        <translation>لا يحتوي أرشيف Deno على برنامج deno المتوقَّع وحده (256 ميبيبايت على الأكثر): لم يُثبَّت شيء.</translation>
    </message>
    <message id="Le Deno téléchargé ne répond pas avec une version 2 : rien n’a été installé.">
        <source></source>
        <translation>لا يستجيب Deno الذي نُزِّل بإصدار 2: لم يُثبَّت شيء.</translation>
    </message>
    <message id="Installer Deno">
        <source></source>
        <translation>تثبيت Deno</translation>
    </message>
    <message id="Mettre à jour Deno">
        <source></source>
        <translation>تحديث Deno</translation>
    </message>
    <message id="Téléchargement de Deno…">
        <source></source>
        <translation>جارٍ تنزيل Deno…</translation>
    </message>
    <message id="YouTube demande un environnement JavaScript pour cette vidéo, et aucun n’est installé.">
        <source></source>
        <translation>يتطلّب YouTube بيئة JavaScript لهذا الفيديو، ولا توجد أي بيئة مثبّتة.</translation>
    </message>
    <message id="Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.">
        <source></source>
        <translation>حُذف هذا الفيديو، أو أُغلق الحساب الذي نشره.</translation>
    </message>
    <message id="Aucune vidéo n’a été trouvée à cette adresse : ce site n’est peut-être pas pris en charge.">
        <source></source>
        <translation>لم يُعثر على أي فيديو في هذا العنوان: ربما لا يكون هذا الموقع مدعومًا.</translation>
    </message>
    <message id="Cette vidéo n’est pas disponible dans votre pays.">
        <source></source>
        <translation>هذا الفيديو غير متاح في بلدك.</translation>
    </message>
    <message id="Ce direct n’a pas encore commencé.">
        <source></source>
        <translation>لم يبدأ هذا البث المباشر بعد.</translation>
    </message>
    <message id="Le site limite les téléchargements : réessayez plus tard.">
        <source></source>
        <translation>يقيّد الموقع التنزيلات: أعد المحاولة لاحقًا.</translation>
    </message>
    <message id="Le certificat du site n’a pas pu être vérifié : la connexion passe peut-être par un réseau filtré, ou l’horloge de l’ordinateur n’est pas à l’heure.">
        <source></source>
        <translation>تعذّر التحقّق من شهادة الموقع: ربما يمرّ الاتصال عبر شبكة مُرشَّحة، أو أن ساعة الحاسوب غير مضبوطة.</translation>
    </message>
    <message id="Les cookies de %@ ne peuvent pas être lus : ce navigateur est-il installé et a-t-il déjà été ouvert ?">
        <source></source>
        <translation>لا يمكن قراءة ملفات تعريف الارتباط الخاصة بـ %@: هل هذا المتصفح مثبّت، وهل فُتح من قبل؟</translation>
    </message>
    <message id="Choisir un autre navigateur">
        <source></source>
        <translation>اختيار متصفح آخر</translation>
    </message>
    <message id="Ne plus utiliser de cookies">
        <source></source>
        <translation>التوقّف عن استخدام ملفات تعريف الارتباط</translation>
    </message>
    <message id="Termine les options : chaque argument qui suit est un lien, même s’il commence par un tiret.">
        <source></source>
        <translation>ينهي الخيارات: كل وسيط بعده رابط، حتى لو بدأ بشرطة.</translation>
    </message>
    <message id="Seules les premières vidéos de la playlist ont pu être lues.">
        <source></source>
        <translation>لم تُقرأ سوى المقاطع الأولى من قائمة التشغيل.</translation>
    </message>
    <message id="Importer des liens…">
        <source></source>
        <translation>استيراد روابط…</translation>
    </message>
    <message id="Importer des liens">
        <source></source>
        <translation>استيراد روابط</translation>
    </message>
    <message id="Listes de liens">
        <source></source>
        <translation>قوائم الروابط</translation>
    </message>
    <message id="Tous les fichiers">
        <source></source>
        <translation>كل الملفات</translation>
    </message>
    <message id="Les liens n’ont pas été ajoutés : réessayez quand il répondra.">
        <source></source>
        <translation>لم تُضف الروابط: أعد المحاولة عندما يستجيب.</translation>
    </message>
    <message id="Lumatrek a besoin d’un affichage.">
        <source></source>
        <translation>يحتاج Lumatrek إلى شاشة عرض رسومية.</translation>
    </message>
    <message id="Impossible de lire %@ : %@">
        <source></source>
        <translation>تعذّرت قراءة %@: %@</translation>
    </message>
    <message id="%@ dépasse 10 Mio : aucun lien ajouté.">
        <source></source>
        <translation>يتجاوز %@ حجم 10 ميبيبايت: لم يُضف أي رابط.</translation>
    </message>
    <message id="%@ n’est pas un fichier texte en UTF-8 : aucun lien ajouté.">
        <source></source>
        <translation>ليس %@ ملفًا نصيًا بترميز UTF-8: لم يُضف أي رابط.</translation>
    </message>
    <message id="%d vidéo(s) lue(s), liste incomplète">
        <source></source>
        <translation>%d مقطع مقروء، والقائمة غير مكتملة</translation>
    </message>
    <message id="Titre [identifiant]">
        <source></source>
        <translation>العنوان [المعرّف]</translation>
    </message>
    <message id="Titre">
        <source></source>
        <translation>العنوان</translation>
    </message>
    <message id="Chaîne / Titre">
        <source></source>
        <translation>القناة / العنوان</translation>
    </message>
    <message id="Date - Titre">
        <source></source>
        <translation>التاريخ - العنوان</translation>
    </message>
    <message id="Fichiers">
        <source></source>
        <translation>الملفات</translation>
    </message>
    <message id="Nom des fichiers">
        <source></source>
        <translation>أسماء الملفات</translation>
    </message>
    <message id="Pour les vidéos ajoutées à la file à partir de maintenant ; celles qui y sont déjà gardent leur nom.">
        <source></source>
        <translation>للمقاطع المضافة إلى قائمة الانتظار من الآن فصاعدًا؛ أما الموجودة فيها فتحتفظ بأسمائها.</translation>
    </message>
    <message id="%d en cours · %d en attente">
        <source></source>
        <translation>%d قيد التنزيل · %d في الانتظار</translation>
    </message>
    <message id="Téléchargements en cours">
        <source></source>
        <translation>تنزيلات جارية</translation>
    </message>
    <message id="Continuer les téléchargements en arrière-plan ?">
        <source></source>
        <translation>هل تريد متابعة التنزيلات في الخلفية؟</translation>
    </message>
    <message id="Lumatrek reste dans la zone de notification et vous prévient quand la file est terminée.">
        <source></source>
        <translation>يبقى Lumatrek في منطقة الإشعارات ويُعلمك عند انتهاء قائمة الانتظار.</translation>
    </message>
    <message id="Continuer en arrière-plan">
        <source></source>
        <translation>المتابعة في الخلفية</translation>
    </message>
    <message id="Quitter">
        <source></source>
        <translation>إنهاء</translation>
    </message>
    <message id="Retenir ce choix">
        <source></source>
        <translation>تذكّر هذا الاختيار</translation>
    </message>
    <message id="Afficher Lumatrek">
        <source></source>
        <translation>إظهار Lumatrek</translation>
    </message>
    <message id="Mettre en pause">
        <source></source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="Général">
        <source></source>
        <translation>عام</translation>
    </message>
    <message id="Apparence">
        <source></source>
        <translation>المظهر</translation>
    </message>
    <message id="Selon le système">
        <source></source>
        <translation>حسب النظام</translation>
    </message>
    <message id="Clair">
        <source></source>
        <translation>فاتح</translation>
    </message>
    <message id="Sombre">
        <source></source>
        <translation>داكن</translation>
    </message>
    <message id="Empêcher la mise en veille pendant les téléchargements">
        <source></source>
        <translation>منع السكون أثناء التنزيلات</translation>
    </message>
    <message id="En fermant la fenêtre pendant des téléchargements">
        <source></source>
        <translation>عند إغلاق النافذة أثناء التنزيلات</translation>
    </message>
    <message id="Demander">
        <source></source>
        <translation>السؤال</translation>
    </message>
    <message id="yt-dlp ne répond pas.">
        <source></source>
        <translation>لا يستجيب yt-dlp.</translation>
    </message>
    <message id="yt-dlp ne fonctionne pas : %@">
        <source></source>
        <translation>لا يعمل yt-dlp: %@</translation>
    </message>
    <message id="python3 ne répond pas.">
        <source></source>
        <translation>لا يستجيب python3.</translation>
    </message>
    <message id="%d Mio/s">
        <source></source>
        <translation>%d ميبيبايت/ث</translation>
    </message>
    <message id="%d Kio/s">
        <source></source>
        <translation>%d كيبيبايت/ث</translation>
    </message>
    <message id="Aucune">
        <source></source>
        <translation>بلا</translation>
    </message>
    <message id="Limite de débit">
        <source></source>
        <translation>حدّ السرعة</translation>
    </message>
    <message id="Proxy">
        <source></source>
        <translation>الوكيل</translation>
    </message>
    <message id="Mot de passe (facultatif)">
        <source></source>
        <translation>كلمة المرور (اختيارية)</translation>
    </message>
    <message id="Mot de passe du proxy">
        <source></source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message id="Appliquer">
        <source></source>
        <translation>تطبيق</translation>
    </message>
    <message id="Fragments simultanés">
        <source></source>
        <translation>الأجزاء المتزامنة</translation>
    </message>
    <message id="Pour les flux découpés en fragments : combien en télécharger à la fois.">
        <source></source>
        <translation>للبثّ المقسّم إلى أجزاء: عدد الأجزاء التي تُنزَّل معًا.</translation>
    </message>
    <message id="Proxy refusé : indiquez une adresse http, https ou socks5 avec un hôte, par exemple socks5://127.0.0.1:1080.">
        <source></source>
        <translation>رُفض الوكيل: أدخل عنوان http أو https أو socks5 مع مضيف، مثل socks5://127.0.0.1:1080.</translation>
    </message>
    <message id="Aucun proxy : les connexions sont directes.">
        <source></source>
        <translation>لا وكيل: الاتصالات مباشرة.</translation>
    </message>
    <message id="Proxy enregistré.">
        <source></source>
        <translation>حُفظ الوكيل.</translation>
    </message>
    <message id="Aucun trousseau n’a pu garder le mot de passe du proxy : il sert jusqu’à la fermeture de Lumatrek.">
        <source></source>
        <translation>لم تتمكّن أي سلسلة مفاتيح من حفظ كلمة مرور الوكيل: ستُستخدم حتى إغلاق Lumatrek.</translation>
    </message>
    <message id="Réessayer dans 10 minutes">
        <source></source>
        <translation>إعادة المحاولة بعد 10 دقائق</translation>
    </message>
    <message id="Nouvel essai prévu">
        <source></source>
        <translation>محاولة جديدة مقرّرة</translation>
    </message>
    <message id="Nouvel essai à %@">
        <source></source>
        <translation>محاولة جديدة عند %@</translation>
    </message>
    <message id="La file sera conservée pour la prochaine ouverture.">
        <source></source>
        <translation>ستُحفظ قائمة الانتظار إلى حين فتح التطبيق مرة أخرى.</translation>
    </message>
    <message id="Une nouvelle version de yt-dlp est disponible (%@).">
        <source></source>
        <translation>يتوفّر إصدار جديد من yt-dlp (%@).</translation>
    </message>
    <message id="Revenir à la version précédente (%@)">
        <source></source>
        <translation>العودة إلى الإصدار السابق (%@)</translation>
    </message>
    <message id="Impossible de revenir à la version précédente : %@">
        <source></source>
        <translation>تعذّرت العودة إلى الإصدار السابق: %@</translation>
    </message>
    <message id="Mettre à jour yt-dlp automatiquement">
        <source></source>
        <translation>تحديث yt-dlp تلقائيًا</translation>
    </message>
    <message id="Canal de yt-dlp">
        <source></source>
        <translation>قناة yt-dlp</translation>
    </message>
    <message id="L’historique des téléchargements n’a pas pu être lu ; une copie a été conservée.">
        <source></source>
        <translation>تعذّرت قراءة سجل التنزيلات؛ تم الاحتفاظ بنسخة.</translation>
    </message>
    <message id="Impossible d’ouvrir l’historique des téléchargements : %@">
        <source></source>
        <translation>تعذّر فتح سجل التنزيلات: %@</translation>
    </message>
    <message id="Le téléchargement n’a pas pu être inscrit à l’historique : %@">
        <source></source>
        <translation>تعذّر تسجيل التنزيل في السجل: %@</translation>
    </message>
    <message id="Impossible de retirer de l’historique : %@">
        <source></source>
        <translation>تعذّرت الإزالة من السجل: %@</translation>
    </message>
    <message id="Déjà téléchargée">
        <source></source>
        <translation>نُزّل من قبل</translation>
    </message>
    <message id="%d déjà téléchargée(s)">
        <source></source>
        <translation>%d نُزّل من قبل</translation>
    </message>
    <message id="Historique">
        <source></source>
        <translation>السجل</translation>
    </message>
    <message id="Rechercher dans l’historique">
        <source></source>
        <translation>البحث في السجل</translation>
    </message>
    <message id="Fichier introuvable">
        <source></source>
        <translation>الملف غير موجود</translation>
    </message>
    <message id="Ouvrir">
        <source></source>
        <translation>فتح</translation>
    </message>
    <message id="Afficher dans le dossier">
        <source></source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="Télécharger de nouveau">
        <source></source>
        <translation>تنزيل مرة أخرى</translation>
    </message>
    <message id="Retirer de l’historique">
        <source></source>
        <translation>إزالة من السجل</translation>
    </message>
    <message id="%d téléchargement(s)">
        <source></source>
        <translation>%d تنزيل</translation>
    </message>
    <message id="Aucun téléchargement terminé pour l’instant.">
        <source></source>
        <translation>لا توجد تنزيلات مكتملة بعد.</translation>
    </message>
    <message id="Aucun téléchargement ne correspond à la recherche.">
        <source></source>
        <translation>لا يوجد تنزيل يطابق البحث.</translation>
    </message>
    <message id="Lecture de l’historique…">
        <source></source>
        <translation>جارٍ قراءة السجل…</translation>
    </message>
    <message id="Compatibilité">
        <source></source>
        <translation>التوافق</translation>
    </message>
    <message id="Contenu du fichier : %@">
        <source></source>
        <translation>محتوى الملف: %@</translation>
    </message>
    <message id="Conversion en H.264 impossible ; vidéo conservée telle quelle">
        <source></source>
        <translation>تعذّر التحويل إلى H.264؛ احتُفظ بالفيديو كما هو</translation>
    </message>
    <message id="Conversion en H.264…">
        <source></source>
        <translation>جارٍ التحويل إلى H.264…</translation>
    </message>
    <message id="Débit">
        <source></source>
        <translation>معدّل البت</translation>
    </message>
    <message id="Débit MP3">
        <source></source>
        <translation>معدّل بت MP3</translation>
    </message>
    <message id="FLAC · audio sans perte">
        <source></source>
        <translation>FLAC · صوت بلا فقدان</translation>
    </message>
    <message id="Lisible partout (H.264 + AAC)">
        <source></source>
        <translation>يعمل في كل مكان (H.264 + AAC)</translation>
    </message>
    <message id="M4A · audio AAC">
        <source></source>
        <translation>M4A · صوت AAC</translation>
    </message>
    <message id="Meilleure qualité (tout codec)">
        <source></source>
        <translation>أفضل جودة (أي ترميز)</translation>
    </message>
    <message id="Opus · audio">
        <source></source>
        <translation>Opus · صوت</translation>
    </message>
    <message id="Plus léger (AV1/VP9 + Opus)">
        <source></source>
        <translation>أخف (AV1/VP9 + Opus)</translation>
    </message>
    <message id="VBR haute qualité">
        <source></source>
        <translation>VBR عالي الجودة</translation>
    </message>
    <message id="Vidéo convertie en H.264 + AAC et enregistrée">
        <source></source>
        <translation>حُوّل الفيديو إلى H.264 + AAC وحُفظ</translation>
    </message>
    <message id="%d kbit/s">
        <source></source>
        <translation>%d كيلوبت/ث</translation>
    </message>
    <message id="Impossible d’enregistrer les abonnements : %@">
        <source></source>
        <translation>تعذّر حفظ الاشتراكات: %@</translation>
    </message>
    <message id="Suivre">
        <source></source>
        <translation>متابعة</translation>
    </message>
    <message id="Télécharger les prochaines vidéos de cette liste dès leur parution">
        <source></source>
        <translation>تنزيل الفيديوهات القادمة من هذه القائمة فور نشرها</translation>
    </message>
    <message id="Abonnements">
        <source></source>
        <translation>الاشتراكات</translation>
    </message>
    <message id="Abonnement">
        <source></source>
        <translation>الاشتراك</translation>
    </message>
    <message id="Dernière vérification">
        <source></source>
        <translation>آخر تحقق</translation>
    </message>
    <message id="Nouvelles vidéos">
        <source></source>
        <translation>فيديوهات جديدة</translation>
    </message>
    <message id="Vérification…">
        <source></source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message id="Jamais">
        <source></source>
        <translation>أبدًا</translation>
    </message>
    <message id="Aucun abonnement. Collez le lien d’une chaîne ou d’une playlist, puis choisissez « Suivre ».">
        <source></source>
        <translation>لا توجد اشتراكات. الصق رابط قناة أو قائمة تشغيل ثم اختر «متابعة».</translation>
    </message>
    <message id="Vérifier maintenant">
        <source></source>
        <translation>التحقق الآن</translation>
    </message>
    <message id="Modifier…">
        <source></source>
        <translation>تعديل…</translation>
    </message>
    <message id="Ne plus suivre">
        <source></source>
        <translation>إلغاء المتابعة</translation>
    </message>
    <message id="La vérification de « %@ » a échoué : %@">
        <source></source>
        <translation>فشل التحقق من «%@»: %@</translation>
    </message>
    <message id="Abonnement à « %@ » : ses prochaines vidéos seront téléchargées.">
        <source></source>
        <translation>تمت متابعة «%@»: سيتم تنزيل فيديوهاتها القادمة.</translation>
    </message>
    <message id="%d nouvelle(s) vidéo(s) de %@">
        <source></source>
        <translation>%d فيديو جديد من %@</translation>
    </message>
    <message id="Modifier l’abonnement">
        <source></source>
        <translation>تعديل الاشتراك</translation>
    </message>
    <message id="Nom">
        <source></source>
        <translation>الاسم</translation>
    </message>
    <message id="Choisir…">
        <source></source>
        <translation>اختيار…</translation>
    </message>
    <message id="Choisir le dossier">
        <source></source>
        <translation>اختيار المجلد</translation>
    </message>
    <message id="Dossier">
        <source></source>
        <translation>المجلد</translation>
    </message>
    <message id="Sans les Shorts">
        <source></source>
        <translation>بدون Shorts</translation>
    </message>
    <message id="Sans les directs">
        <source></source>
        <translation>بدون البث المباشر</translation>
    </message>
    <message id="Durée minimale">
        <source></source>
        <translation>المدة الدنيا</translation>
    </message>
    <message id="Titre contenant">
        <source></source>
        <translation>عنوان يحتوي على</translation>
    </message>
    <message id="Toutes les vidéos">
        <source></source>
        <translation>كل الفيديوهات</translation>
    </message>
    <message id="Publiées après le">
        <source></source>
        <translation>المنشورة بعد</translation>
    </message>
    <message id="Enregistrer">
        <source></source>
        <translation>حفظ</translation>
    </message>
    <message id="Vérifier les abonnements">
        <source></source>
        <translation>التحقق من الاشتراكات</translation>
    </message>
    <message id="Toutes les heures">
        <source></source>
        <translation>كل ساعة</translation>
    </message>
    <message id="Toutes les 6 heures">
        <source></source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message id="Toutes les 24 heures">
        <source></source>
        <translation>كل 24 ساعة</translation>
    </message>
    <message id="Télécharger automatiquement les nouvelles vidéos">
        <source></source>
        <translation>تنزيل الفيديوهات الجديدة تلقائيًا</translation>
    </message>
    <message id="%@ : la vérification a échoué : %@">
        <source></source>
        <translation>%@: فشل التحقق: %@</translation>
    </message>
    <message id="%@ : %d nouvelle(s) vidéo(s)">
        <source></source>
        <translation>%@: %d فيديو جديد</translation>
    </message>
    <message id="Téléchargée : %@">
        <source></source>
        <translation>تم التنزيل: %@</translation>
    </message>
    <message id="Échec du téléchargement : %@">
        <source></source>
        <translation>فشل التنزيل: %@</translation>
    </message>
    <message id="Lumatrek est ouvert : la vérification des abonnements lui est confiée.">
        <source></source>
        <translation>Lumatrek مفتوح: أُسند إليه التحقق من الاشتراكات.</translation>
    </message>
    <message id="Vérifie les abonnements dus et télécharge leurs nouvelles vidéos, sans fenêtre.">
        <source></source>
        <translation>يتحقق من الاشتراكات المستحقة وينزّل فيديوهاتها الجديدة، دون نافذة.</translation>
    </message>
    <message id="La réponse de yt-dlp est trop volumineuse.">
        <source></source>
        <translation>استجابة yt-dlp كبيرة جدًا.</translation>
    </message>
    <message id="La vidéo ne répond plus. Réessayez plus tard.">
        <source></source>
        <translation>الفيديو لا يستجيب. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message id="Impossible de lire les formats de cette vidéo.">
        <source></source>
        <translation>تعذّرت قراءة صيغ هذا الفيديو.</translation>
    </message>
    <message id="originale">
        <source></source>
        <translation>الأصلية</translation>
    </message>
    <message id="Vidéo">
        <source></source>
        <translation>الفيديو</translation>
    </message>
    <message id="Son">
        <source></source>
        <translation>الصوت</translation>
    </message>
    <message id="Utiliser ces formats">
        <source></source>
        <translation>استخدام هذه الصيغ</translation>
    </message>
    <message id="Formats de la vidéo">
        <source></source>
        <translation>صيغ الفيديو</translation>
    </message>
    <message id="Lecture des formats…">
        <source></source>
        <translation>جارٍ قراءة الصيغ…</translation>
    </message>
    <message id="Définition">
        <source></source>
        <translation>الدقة</translation>
    </message>
    <message id="Codec">
        <source></source>
        <translation>الترميز</translation>
    </message>
    <message id="Conteneur">
        <source></source>
        <translation>الحاوية</translation>
    </message>
    <message id="Taille">
        <source></source>
        <translation>الحجم</translation>
    </message>
    <message id="Formats vidéo">
        <source></source>
        <translation>صيغ الصورة</translation>
    </message>
    <message id="Pistes audio">
        <source></source>
        <translation>المسارات الصوتية</translation>
    </message>
    <message id="Cette vidéo ne propose aucun format.">
        <source></source>
        <translation>لا يوفّر هذا الفيديو أي صيغة.</translation>
    </message>
    <message id="%d formats proposés">
        <source></source>
        <translation>%d صيغة متاحة</translation>
    </message>
    <message id="Sélection : %@">
        <source></source>
        <translation>التحديد: %@</translation>
    </message>
    <message id="taille inconnue">
        <source></source>
        <translation>الحجم غير معروف</translation>
    </message>
    <message id="Choisir les formats…">
        <source></source>
        <translation>اختيار الصيغ…</translation>
    </message>
    <message id="Ces formats ne sont plus proposés.">
        <source></source>
        <translation>لم تعد هذه الصيغ متاحة.</translation>
    </message>
    <message id="Réessayer avec les choix habituels">
        <source></source>
        <translation>إعادة المحاولة بالخيارات المعتادة</translation>
    </message>
    <message id="Sponsor">
        <source></source>
        <translation>رعاية</translation>
    </message>
    <message id="Auto-promotion">
        <source></source>
        <translation>ترويج ذاتي</translation>
    </message>
    <message id="Rappel d’interaction">
        <source></source>
        <translation>تذكير بالتفاعل</translation>
    </message>
    <message id="Intro">
        <source></source>
        <translation>مقدمة</translation>
    </message>
    <message id="Outro">
        <source></source>
        <translation>خاتمة</translation>
    </message>
    <message id="Aperçu">
        <source></source>
        <translation>معاينة</translation>
    </message>
    <message id="Musique hors sujet">
        <source></source>
        <translation>مقطع غير موسيقي</translation>
    </message>
    <message id="Remplissage">
        <source></source>
        <translation>حشو</translation>
    </message>
    <message id="Vidéo enregistrée ; SponsorBlock indisponible">
        <source></source>
        <translation>حُفظ الفيديو؛ SponsorBlock غير متاح</translation>
    </message>
    <message id="SponsorBlock est injoignable : la vidéo est téléchargée sans SponsorBlock.">
        <source></source>
        <translation>تعذّر الوصول إلى SponsorBlock: يُنزَّل الفيديو دون SponsorBlock.</translation>
    </message>
    <message id="Extrait %@">
        <source></source>
        <translation>مقطع %@</translation>
    </message>
    <message id="Extrait…">
        <source></source>
        <translation>مقطع…</translation>
    </message>
    <message id="Extrait">
        <source></source>
        <translation>مقطع</translation>
    </message>
    <message id="Arrêter la lecture">
        <source></source>
        <translation>إيقاف القراءة</translation>
    </message>
    <message id="Chapitres">
        <source></source>
        <translation>الفصول</translation>
    </message>
    <message id="Rapide (coupe aux images clés)">
        <source></source>
        <translation>سريع (قص عند الإطارات الرئيسية)</translation>
    </message>
    <message id="Précis (ré-encodé)">
        <source></source>
        <translation>دقيق (مع إعادة الترميز)</translation>
    </message>
    <message id="Début">
        <source></source>
        <translation>البداية</translation>
    </message>
    <message id="Fin">
        <source></source>
        <translation>النهاية</translation>
    </message>
    <message id="Chaque chapitre coché devient un extrait.">
        <source></source>
        <translation>يصبح كل فصل محدَّد مقطعًا مستقلًا.</translation>
    </message>
    <message id="Utiliser cet extrait">
        <source></source>
        <translation>استخدام هذا المقطع</translation>
    </message>
    <message id="Sans extrait">
        <source></source>
        <translation>الفيديو كاملًا</translation>
    </message>
    <message id="Durée : %@">
        <source></source>
        <translation>المدة: %@</translation>
    </message>
    <message id="Durée inconnue">
        <source></source>
        <translation>المدة غير معروفة</translation>
    </message>
    <message id="Indiquez le début et la fin.">
        <source></source>
        <translation>أدخل البداية والنهاية.</translation>
    </message>
    <message id="Écrivez un temps comme 1:02:10, 2:05 ou 130.">
        <source></source>
        <translation>اكتب وقتًا مثل 1:02:10 أو 2:05 أو 130.</translation>
    </message>
    <message id="Ce temps est trop long.">
        <source></source>
        <translation>هذا الوقت طويل جدًا.</translation>
    </message>
    <message id="La fin doit venir après le début.">
        <source></source>
        <translation>يجب أن تأتي النهاية بعد البداية.</translation>
    </message>
    <message id="La fin dépasse la durée de la vidéo (%@).">
        <source></source>
        <translation>النهاية تتجاوز مدة الفيديو (%@).</translation>
    </message>
    <message id="Intégrer (par défaut)">
        <source></source>
        <translation>تضمين (افتراضي)</translation>
    </message>
    <message id="Un fichier par chapitre">
        <source></source>
        <translation>ملف لكل فصل</translation>
    </message>
    <message id="Ignorer">
        <source></source>
        <translation>تجاهل</translation>
    </message>
    <message id="Marquer comme chapitres (par défaut)">
        <source></source>
        <translation>تمييزها كفصول (افتراضي)</translation>
    </message>
    <message id="Supprimer les segments">
        <source></source>
        <translation>حذف المقاطع</translation>
    </message>
    <message id="Désactivé">
        <source></source>
        <translation>معطَّل</translation>
    </message>
    <message id="Pour les vidéos YouTube : les passages que les utilisateurs de SponsorBlock ont signalés, dans les catégories cochées.">
        <source></source>
        <translation>لمقاطع YouTube: الأجزاء التي أبلغ عنها مستخدمو SponsorBlock، ضمن الفئات المحددة.</translation>
    </message>
    <message id="Sous-titres enregistrés">
        <source></source>
        <translation>تم حفظ الترجمات</translation>
    </message>
    <message id="Aucun des sous-titres demandés n’existe pour cette vidéo">
        <source></source>
        <translation>لا توجد أي من الترجمات المطلوبة لهذا الفيديو</translation>
    </message>
    <message id="Sous-titres : %@">
        <source></source>
        <translation>الترجمات: %@</translation>
    </message>
    <message id="Sous-titres absents de la vidéo : %@">
        <source></source>
        <translation>ترجمات غير موجودة في الفيديو: %@</translation>
    </message>
    <message id="Intégrer à la vidéo">
        <source></source>
        <translation>دمج في الفيديو</translation>
    </message>
    <message id="Fichier à côté (SRT)">
        <source></source>
        <translation>ملف منفصل (SRT)</translation>
    </message>
    <message id="Sous-titres seulement">
        <source></source>
        <translation>الترجمات فقط</translation>
    </message>
    <message id="Sous-titres">
        <source></source>
        <translation>الترجمات</translation>
    </message>
    <message id="Langues des sous-titres">
        <source></source>
        <translation>لغات الترجمة</translation>
    </message>
    <message id="Rechercher une langue">
        <source></source>
        <translation>ابحث عن لغة</translation>
    </message>
    <message id="Inclure les sous-titres automatiques">
        <source></source>
        <translation>تضمين الترجمات التلقائية</translation>
    </message>
    <message id="Ceux que le site produit lui-même (reconnaissance vocale, traduction) là où personne n’en a écrit.">
        <source></source>
        <translation>التي ينشئها الموقع بنفسه (التعرف على الكلام، الترجمة الآلية) حيث لم يكتب أحد ترجمة.</translation>
    </message>
    <message id="Forme des sous-titres">
        <source></source>
        <translation>شكل الترجمات</translation>
    </message>
    <message id="Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.">
        <source></source>
        <translation>لم تُختر أي لغة: تُنزَّل مقاطع الفيديو بدون ترجمات.</translation>
    </message>
    <message id="Langues choisies : %@">
        <source></source>
        <translation>اللغات المختارة: %@</translation>
    </message>
    <message id="automatiques">
        <source></source>
        <translation>تلقائية</translation>
    </message>
    <message id="Sous-titres : aucun proposé">
        <source></source>
        <translation>الترجمات: لا شيء متاح</translation>
    </message>
</context>
</TS>
