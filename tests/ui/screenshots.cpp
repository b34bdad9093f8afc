// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the interface headless into PNG files, one set per language: `make screenshots`.
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadActivity.h"
#include "engine/DownloadStore.h"
#include "engine/ToolStatus.h"
#include "services/LumatrekServices.h"
#include "ui/AppShell.h"
#include "ui/BackgroundDownloads.h"
#include "ui/DesktopActions.h"
#include "ui/DesktopDialogs.h"
#include "ui/JobDetailsDialog.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesDialog.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"
#include "ui/VideoSearchSheet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Desktop actions with no effect: opening a link reports success, the callbacks that return text
// return an empty string, and the rest do nothing. The windows pictured therefore reach no real
// desktop service.
const DesktopActions noDesktop{
    [](const QUrl &) { return true; },
    [](QWidget *, const QString &) { return QString(); },
    [](const QString &) {},
    [](const QString &, const QString &, const std::function<void()> &) {},
    [](QWidget *) { return QString(); },
};

// The videos folder name per interface language. A language missing here falls back to "Videos" in
// main.
const QHash<QString, QString> videosFolderNames{
    {QStringLiteral("fr"), QStringLiteral("Vidéos")},     {QStringLiteral("es"), QStringLiteral("Vídeos")},
    {QStringLiteral("pt"), QStringLiteral("Vídeos")},     {QStringLiteral("it"), QStringLiteral("Video")},
    {QStringLiteral("zh-Hans"), QStringLiteral("视频")},  {QStringLiteral("ja"), QStringLiteral("ビデオ")},
    {QStringLiteral("ar"), QStringLiteral("الفيديوهات")},
};

// Set once in main from the first argument. Every PNG is written into it.
QString outputFolder;
// Appended to every file name: "-light" for the light look, then an "@Nx" marker when the device
// pixel ratio is above 1.
QString suffix;

// Five rounds of event processing, so pending layouts and repaints have run before a widget is
// grabbed.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void save(const QPixmap &picture, const QString &name, const QString &language)
{
    const auto path = QStringLiteral("%1/%2-%3%4.png").arg(outputFolder, name, language, suffix);
    // A failed write only warns, so the remaining pictures are still rendered.
    if (!picture.save(path))
        qWarning("could not write %s", qPrintable(path));
}

void save(QWidget &widget, const QString &name, const QString &language)
{
    // Settles first, so the grab shows the widget's latest state rather than the last painted one.
    settle();
    save(widget.grab(), name, language);
}

// A queue that shows every state of a job at once.
void fillQueue(DownloadStore &store, const QString &folder)
{
    // Six newline-separated links are added in one call, all as 1080 MP4 into folder. The edits
    // below are by position, and the sixth job keeps the state it was added with.
    store.add(QStringLiteral("https://www.youtube.com/watch?v=aqu4r3lle01\n"
                             "https://www.youtube.com/watch?v=n0cturne2024\n"
                             "https://www.dailymotion.com/video/x8fonds\n"
                             "https://vimeo.com/912345678\n"
                             "https://www.youtube.com/watch?v=c0nf3rence\n"
                             "https://www.youtube.com/watch?v=b4ll4d3"),
              {QStringLiteral("1080"), QStringLiteral("MP4"), folder, {}, {}});
    // The job list is read once. Its ids are what each edit uses.
    const auto jobs = store.queue().jobs();
    // Job 0: finished and saved with a cover, with media details and three requested subtitle
    // languages.
    store.queue().edit(jobs.at(0).id, [&](VideoJob &job) {
        job.title = QStringLiteral("Nuit étoilée — Live à l’Olympia");
        job.tags = {QStringLiteral("Camille Laurent"), QStringLiteral("2024"), QStringLiteral("Pop"),
                    QStringLiteral("Live à l’Olympia")};
        job.state = JobState::finished;
        job.progress = 1;
        job.status = JobDetail::savedWithCover;
        job.file = folder + QStringLiteral("/Nuit étoilée — Live à l’Olympia.mp4");
        job.media = {QStringLiteral("h264"),
                     QStringLiteral("aac"),
                     1080,
                     412'000'000,
                     {QStringLiteral("fra"), QStringLiteral("eng")}};
        // German was asked for too, which the video lacks.
        job.subtitles = {{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")}};
    });
    // Job 1: downloading. Its progress of 0.46 matches the "46.0%" of its status and of its last
    // CLIP_PROGRESS log line.
    store.queue().edit(jobs.at(1).id, [&](VideoJob &job) {
        job.title = QStringLiteral("Tutoriel aquarelle : un ciel d’orage en 20 minutes");
        job.tags = {QStringLiteral("Atelier Sorel"), QStringLiteral("2023"), {}, {}};
        job.quality = QStringLiteral("best");
        job.state = JobState::downloading;
        job.progress = 0.46;
        job.status = JobStatus::progress(
            {QStringLiteral("46.0%"), QStringLiteral("3.20MiB/s"), QStringLiteral("00:41")});
        job.log = QStringLiteral("[youtube] Extracting URL: https://www.youtube.com/watch?v=n0cturne2024\n"
                                 "[youtube] n0cturne2024: Downloading webpage\n"
                                 "[youtube] n0cturne2024: Downloading tv client config\n"
                                 "[youtube] n0cturne2024: Downloading m3u8 information\n"
                                 "[info] n0cturne2024: Downloading 1 format(s): 299+140\n"
                                 "CLIP_TITLE:Tutoriel aquarelle : un ciel d’orage en 20 minutes\n"
                                 "[download] Destination: Tutoriel aquarelle.f299.mp4\n"
                                 "CLIP_PROGRESS:  12.5%|2.87MiB/s|01:58\n"
                                 "CLIP_PROGRESS:  31.0%|3.05MiB/s|01:02\n"
                                 "CLIP_PROGRESS:  46.0%|3.20MiB/s|00:41");
    });
    // Job 2 is only retitled and switched to MKV, so it keeps its initial state.
    store.queue().edit(jobs.at(2).id, [&](VideoJob &job) {
        job.title = QStringLiteral("Les fonds marins de Méditerranée");
        job.format = QStringLiteral("MKV");
    });
    // Job 3 fails with a one-line error. main later replaces this log for the cookies picture.
    store.queue().edit(jobs.at(3).id, [&](VideoJob &job) {
        job.state = JobState::failed;
        job.status = JobDetail::failedSeeDetails;
        job.log =
            QStringLiteral("ERROR: [vimeo] 912345678: This video is only available for registered users");
    });
    // Job 4: cancelled, as an MP3 download.
    store.queue().edit(jobs.at(4).id, [&](VideoJob &job) {
        job.title = QStringLiteral("Conférence : le design des interfaces calmes");
        job.format = QStringLiteral("MP3");
        job.quality = QStringLiteral("best");
        job.state = JobState::cancelled;
        job.status = JobDetail::stopped;
    });
}

QList<FoundVideo> searchResults()
{
    // Builds one result from an id: its key is "YouTube" plus the id, and its link is the watch
    // URL plus the id. The fifth field stays empty.
    const auto result = [](const QString &id, const QString &title, const QString &author,
                           const QString &duration) {
        return FoundVideo{QStringLiteral("YouTube") + id,
                          title,
                          author,
                          QStringLiteral("https://www.youtube.com/watch?v=") + id,
                          {},
                          duration};
    };
    // Five results. The last one has no author, so the list also shows a row without one.
    return {
        result(QStringLiteral("m1"), QStringLiteral("Camille Laurent — Nuit étoilée (live à l’Olympia)"),
               QStringLiteral("Camille Laurent"), QStringLiteral("4:12")),
        result(QStringLiteral("m2"), QStringLiteral("Camille Laurent — Les jours clairs (clip officiel)"),
               QStringLiteral("Camille Laurent"), QStringLiteral("3:48")),
        result(QStringLiteral("m3"), QStringLiteral("Nuit étoilée — version piano, cover au coin du feu"),
               QStringLiteral("Atelier Sorel"), QStringLiteral("5:03")),
        result(QStringLiteral("m4"), QStringLiteral("Camille Laurent en interview : vingt ans de chansons"),
               QStringLiteral("Radio Lumière"), QStringLiteral("18:27")),
        result(QStringLiteral("m5"), QStringLiteral("Nuit étoilée (paroles)"), {}, QStringLiteral("4:10")),
    };
}

// A sheet as it appears over the dimmed window.
QPixmap withSheet(QWidget &window, QWidget &sheet)
{
    // The window is settled before both grabs, so they are taken in the same state.
    settle();
    auto picture = window.grab();
    const auto front = sheet.grab();
    QPainter painter(&picture);
    // Black at alpha 110 of 255 dims the whole window under the sheet.
    painter.fillRect(QRect(QPoint(), window.size()), QColor(0, 0, 0, 110));
    // Centred horizontally, 60 pixels from the top. For example, a 1180-wide window and a 700-wide
    // sheet give x = 240.
    const QPoint at((window.width() - sheet.width()) / 2, 60);
    painter.drawPixmap(at, front);
    painter.setPen(QColor(255, 255, 255, 40));
    // A one-pixel pen draws one pixel past a QRect's width and height. Shrinking by one keeps the
    // faint outline on the sheet's own pixels.
    painter.drawRect(QRect(at, sheet.size()).adjusted(0, 0, -1, -1));
    return picture;
}

// A modal dialog as it appears over the window: `ask` opens it, and it is dismissed once pictured.
void saveDialog(QWidget &window, const QString &name, const QString &language,
                const std::function<void()> &ask)
{
    // A modal dialog runs its own event loop inside ask(), so the picture must be taken from a
    // timer firing within that loop. The timer starts before ask() for that reason.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first, so each dialog is pictured once.
        poll.stop();
        save(withSheet(window, *dialog), name, language);
        // Rejecting closes the dialog, which lets ask() return.
        dialog->reject();
    });
    poll.start();
    ask();
}

// The top of the window with each of its menus open under its title, one strip per menu.
QPixmap withMenus(QMainWindow &window, const QList<QMenu *> &menus)
{
    settle();
    // Each strip is the top 150 logical pixels of the window.
    const int stripHeight = 150;
    const auto whole = window.grab();
    const auto ratio = whole.devicePixelRatio();
    // copy() counts in device pixels, drawing in logical ones.
    auto top = whole.copy(0, 0, whole.width(), qRound(stripHeight * ratio));
    top.setDevicePixelRatio(ratio);
    // One strip per menu, stacked top to bottom. The height is counted in device pixels, like top.
    QPixmap picture(top.width(), top.height() * int(menus.size()));
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        auto *menu = menus.at(i);
        // The menu has never been shown, so it is sized to its hint before it is grabbed.
        menu->resize(menu->sizeHint());
        const auto title = window.menuBar()->actionGeometry(menu->menuAction());
        // In right-to-left layouts the menu's right edge meets the title's right edge. right() is
        // inclusive, hence the +1. For example, a title spanning 900–959 and a 200-wide menu give
        // x = 760.
        const int x = window.isRightToLeft() ? title.right() + 1 - menu->width() : title.left();
        const int y = stripHeight * int(i);
        painter.drawPixmap(0, y, top);
        // The menu is drawn just below its title in this strip. bottom() is inclusive, hence the
        // +1.
        painter.drawPixmap(x, y + title.bottom() + 1, menu->grab());
    }
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // These names set where QStandardPaths and QSettings look.
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    // Test mode keeps the run's standard paths apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Preferences of this run alone, never the user's.
    QTemporaryDir preferencesFolder;
    // The arguments are: 1 the output folder, 2 a comma-separated list of languages, 3 a font
    // scale, and 4 "light".
    const auto arguments = QCoreApplication::arguments();
    // A third argument stands for a desktop font that many times the usual size.
    if (const auto fontScale = arguments.value(3).toDouble(); fontScale > 0)
        QApplication::setFont([&] {
            auto font = QApplication::font();
            font.setPointSizeF(10 * fontScale);
            return font;
        }());
    applyLumatrekStyle();
    // A fourth argument "light" pictures the light look.
    const bool light = arguments.value(4) == QLatin1String("light");
    if (light)
        applyLook(Theme::Look::light);

    outputFolder = arguments.value(1, QStringLiteral("build/screenshots"));
    // SkipEmptyParts drops the empty entries a trailing or doubled comma would leave.
    const auto languages = arguments.value(2, QStringLiteral("fr,en,es,pt,de,it,zh-Hans,ja,ar"))
                               .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A ratio of 2 adds "@2x". A ratio of 1 adds nothing.
    suffix = (light ? QStringLiteral("-light") : QString()) +
             (app.devicePixelRatio() > 1 ? QStringLiteral("@%1x").arg(app.devicePixelRatio()) : QString());
    // mkpath makes missing parent folders too. A failure surfaces later as save's warnings.
    QDir().mkpath(outputFolder);

    // Holds each language's queue files and the folder chooser's start folder. It is removed when
    // main returns.
    QTemporaryDir work;
    // The folder chooser opens in a folder of the run's own, never in the user's files.
    const auto chooserStart = work.filePath(QStringLiteral("Vidéos"));
    // Three subfolders, so the chooser has entries to show.
    for (const auto *name : {"Vidéos/Concerts", "Vidéos/Lumatrek", "Vidéos/Tutoriels"})
        QDir(work.path()).mkpath(QString::fromUtf8(name));
    // Every picture for one language is made before moving on to the next.
    for (const auto &language : languages) {
        // The videos folder under the name a desktop in that language gives it.
        const auto folder = QDir::homePath() + QLatin1Char('/') +
                            videosFolderNames.value(language, QStringLiteral("Videos")) +
                            QStringLiteral("/Lumatrek");
        // One preferences file per language, for example fr.conf.
        Preferences preferences(preferencesFolder.filePath(language + QStringLiteral(".conf")));
        preferences.setLanguage(language);
        preferences.setFolder(folder);
        // Applied before any window is built, so each widget is created in the language.
        applyInterfaceLanguage(language);

        {
            // The empty-queue window lives only inside this block, so it is gone before the window
            // with jobs opens.
            MainWindow window(QueueLoad(work.filePath(language + QStringLiteral("-empty.json"))), {},
                              preferences, noDesktop);
            window.show();
            save(window, QStringLiteral("main-empty"), language);
        }
        // A separate queue file per language, so jobs from one language do not carry over into the
        // next.
        MainWindow window(QueueLoad(work.filePath(language + QStringLiteral("-jobs.json"))), {}, preferences,
                          noDesktop);
        // The shell adds the menu bar that withMenus pictures later.
        AppShell shell(&window, &window.store(), {});
        fillQueue(window.store(), folder);
        // Tall enough for a row of every state.
        window.resize(1180, 1090);
        window.show();
        save(window, QStringLiteral("main-jobs"), language);

        // Two followed channels, one checked this morning.
        for (const auto *title : {"Arte Découverte", "Cuisine de saison"}) {
            // The link is built from the first four characters of the title.
            Subscription subscription;
            subscription.link = QStringLiteral("https://www.youtube.com/@") +
                                QString::fromUtf8(title).left(4) + QStringLiteral("/videos");
            subscription.title = QString::fromUtf8(title);
            window.library().subscribe(subscription, {});
        }
        QElapsedTimer waited;
        waited.start();
        // Waits up to 5 seconds, in 50 ms steps, for both subscriptions to appear. After that the
        // picture is taken either way.
        while (window.library().subscriptions().size() < 2 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The button list is read once. It is used to open the subscriptions view and then to
        // switch back to "Tous".
        const auto sidebar = window.findChildren<QAbstractButton *>();
        for (auto *entry : sidebar) {
            if (entry->text() == L("Abonnements"))
                entry->click();
        }
        save(window, QStringLiteral("subscriptions"), language);
        for (auto *entry : sidebar) {
            if (entry->text() == L("Tous"))
                entry->click();
        }

        // Details of the downloading job first, then of the finished one.
        window.showDetails(window.store().queue().jobs().at(1).id);
        auto *sheet = window.findChild<JobDetailsDialog *>();
        save(withSheet(window, *sheet), QStringLiteral("details"), language);
        sheet->close();
        // Processes the deferred deletion of the closed sheet, so the next findChild cannot return
        // it instead of the new sheet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.showDetails(window.store().queue().jobs().at(0).id);
        sheet = window.findChild<JobDetailsDialog *>();
        save(withSheet(window, *sheet), QStringLiteral("details-finished"), language);
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A title and a link longer than the sheet is wide.
        window.store().queue().edit(window.store().queue().jobs().at(2).id, [](VideoJob &job) {
            job.title =
                QStringLiteral("<b>Les fonds marins</b> de Méditerranée — l’intégrale des douze épisodes "
                               "restaurés, avec les commentaires du réalisateur et les bonus");
            // Padded with 120 'z' characters, so the link overruns the sheet's width.
            job.url = QStringLiteral("https://www.dailymotion.com/video/x8fonds?playlist=x6hynp&start=0&"
                                     "utm_source=newsletter&utm_medium=email&utm_campaign=") +
                      QString(120, QLatin1Char('z'));
            job.clip = Clip{3730000, 3750000, true};
        });
        window.showDetails(window.store().queue().jobs().at(2).id);
        sheet = window.findChild<JobDetailsDialog *>();
        save(withSheet(window, *sheet), QStringLiteral("details-long"), language);
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A cause with two ways out: cookies of a browser that was never opened.
        window.store().queue().edit(window.store().queue().jobs().at(3).id, [](VideoJob &job) {
            job.log =
                QStringLiteral("Extracting cookies from firefox\n"
                               "ERROR: could not find firefox cookies database in '/home/camille/.mozilla/"
                               "firefox', '/home/camille/snap/firefox/common/.mozilla/firefox'");
        });
        // The failed job, now with the cookies error in its log.
        window.showDetails(window.store().queue().jobs().at(3).id);
        sheet = window.findChild<JobDetailsDialog *>();
        save(withSheet(window, *sheet), QStringLiteral("details-cookies"), language);
        sheet->close();

        // The search sheet is opened through the button with this accessible name.
        const auto searchButtons = window.findChildren<QPushButton *>();
        for (auto *button : searchButtons) {
            if (button->accessibleName() == L("Rechercher un artiste ou un titre"))
                button->click();
        }
        auto *search = window.findChild<VideoSearchSheet *>();
        search->showResults(searchResults());
        settle();
        // Two results ticked, as a user would before adding them.
        auto *results = QAccessible::queryAccessibleInterface(search->findChild<SearchResultView *>());
        for (int row = 0; row < qMin(2, results->childCount()); ++row)
            results->child(row)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        save(withSheet(window, *search), QStringLiteral("search"), language);
        auto *platform = search->findChild<QComboBox *>();
        // Selects the last platform, which the picture names vimeo.
        platform->setCurrentIndex(platform->count() - 1);
        save(withSheet(window, *search), QStringLiteral("search-vimeo"), language);
        // No search engine among the (empty) tool folders: the status row says so.
        platform->setCurrentIndex(0);
        search->findChild<QLineEdit *>()->setText(QStringLiteral("Camille Laurent"));
        for (auto *button : search->findChildren<QPushButton *>()) {
            if (button->accessibleName() == L("Rechercher"))
                button->click();
        }
        save(withSheet(window, *search), QStringLiteral("search-message"), language);
        search->close();

        // Running, with the longest notice the footer gets: the tools are missing.
        window.store().start();
        window.store().scheduler().setRunning(true);
        save(window, QStringLiteral("main-running"), language);

        // The tools checked: no yt-dlp among the (empty) tool folders, so the sidebar warns.
        {
            // The loop ends when statusChanged fires. It is connected before refresh() so the
            // signal cannot be missed.
            QEventLoop checked;
            QObject::connect(&window.toolChecker(), &ToolStatusChecker::statusChanged, &checked,
                             &QEventLoop::quit);
            window.toolChecker().refresh();
            checked.exec();
        }
        save(window, QStringLiteral("main-tools-warning"), language);
        // The same preferences dialog is pictured once per section.
        auto *preferencesDialog = window.openPreferences();
        save(withSheet(window, *preferencesDialog), QStringLiteral("preferences"), language);
        preferencesDialog->showSection(PreferencesDialog::Section::signIn);
        save(withSheet(window, *preferencesDialog), QStringLiteral("preferences-connection"), language);
        preferencesDialog->showSection(PreferencesDialog::Section::files);
        save(withSheet(window, *preferencesDialog), QStringLiteral("preferences-files"), language);
        preferencesDialog->showSection(PreferencesDialog::Section::general);
        save(withSheet(window, *preferencesDialog), QStringLiteral("preferences-general"), language);
        // Set before the subtitles section is shown, so that section lists two languages.
        preferences.setSubtitleLanguages({QStringLiteral("en"), QStringLiteral("ar")});
        preferencesDialog->showSection(PreferencesDialog::Section::subtitles);
        save(withSheet(window, *preferencesDialog), QStringLiteral("preferences-subtitles"), language);
        preferencesDialog->close();

        // The tray's menu as it opens over the running queue.
        DownloadActivity activity(window.store().queue());
        BackgroundDownloads background(shell, &window, window.store(), activity, preferences,
                                       [] { return false; });
        // aboutToShow is emitted by hand, since the menu is never opened. Entries filled on that
        // signal are then in place, and the menu is sized to its hint before the grab.
        emit background.trayMenu()->aboutToShow();
        background.trayMenu()->resize(background.trayMenu()->sizeHint());
        save(*background.trayMenu(), QStringLiteral("tray-menu"), language);

        // One strip for the file menu, one for the help menu.
        save(withMenus(window, {shell.fileMenu(), shell.helpMenu()}), QStringLiteral("menus"), language);
        // The quit question as asked while something downloads.
        saveDialog(window, QStringLiteral("quit"), language,
                   [&] { AppShell::defaultQuitQuestion(&window, true); });
        saveDialog(window, QStringLiteral("background"), language,
                   [&] { BackgroundDownloads::defaultQuestion(&window); });
        DesktopDialogs dialogs(&window);
        saveDialog(window, QStringLiteral("report"), language, [&] { dialogs.askReport(); });
        saveDialog(window, QStringLiteral("update"), language, [&] {
            QStringList notes;
            // 1600 numbered lines, joined and cut to 10,000 characters, picture the dialog with
            // notes far longer than it can show.
            for (int i = 1; i <= 1600; ++i)
                notes << QStringLiteral("Correctif %1 : téléchargements plus fiables.").arg(i);
            dialogs.askUpdate(
                QStringLiteral("Mise à jour Lumatrek 0.9.3"), notes.join(QLatin1Char('\n')).left(10000),
                QStringLiteral("Attends la fin de tes téléchargements. Ouvrir la page officielle ? "
                               "Tu lanceras ensuite l’installation."));
        });
        // Qt's own dialogs: their standard texts follow the interface language.
        saveDialog(window, QStringLiteral("notice"), language, [&] {
            dialogs.notice(LumatrekServices::noticeTitle,
                           QStringLiteral("Impossible d’enregistrer le signalement."));
        });
        // The real desktop chooser, opened in the run's own Vidéos folder.
        saveDialog(window, QStringLiteral("folder-chooser"), language,
                   [&] { DesktopActions::system().chooseFolder(&window, chooserStart); });
    }
    // Returns 0 even if some pictures could not be written. Those cases only warn.
    return 0;
}
