// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "engine/FailureCause.h"
#include "engine/ToolStatus.h"
#include "services/DenoInstaller.h"
#include "ui/AppShell.h"
#include "ui/ClipDialog.h"
#include "ui/Controls.h"
#include "ui/JobDelegate.h"
#include "ui/JobDetailsDialog.h"
#include "ui/JobFilterProxy.h"
#include "ui/JobListModel.h"
#include "ui/JobListView.h"
#include "ui/MainWindow.h"
#include "ui/PlaylistPicker.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"
#include "ui/ThumbnailLoader.h"
#include "ui/VideoSearchSheet.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cerrno>
#include <cstring>

namespace {

// The preferences file of this test process; every window reads it afresh.
QString preferencesFile;

// The preferences as stored in the file.
std::unique_ptr<Preferences> preferences()
{
    // Builds a new Preferences object over the shared file on each call, so the test reads what
    // has been stored rather than what any live object holds in memory. The caller owns the
    // result.
    return std::make_unique<Preferences>(preferencesFile);
}

// A window over a queue in a temporary folder, with a downloader that runs until it is interrupted and a
// desktop that only records what it is asked.
struct Harness
{
    // Holds the queue file and the output folder, and is removed with the harness. Each test
    // therefore starts with an empty queue and with no output folder on disk.
    QTemporaryDir dir;
    // Receives the yt-dlp and ffmpeg links made in the constructor. Its folders are handed to the
    // window, and a Deno maker can install into them.
    ToolFolder tools;
    // Built from dir, which works only because dir is declared above. Members are initialised in
    // declaration order, whatever order the constructor lists them in.
    QString queue = dir.filePath(QStringLiteral("queue.json"));
    QString out = dir.filePath(QStringLiteral("out"));
    // URLs the window asked the desktop to open, in order. The open callback always answers true.
    QList<QUrl> opened;
    // Paths passed to the desktop's show callback, in order. A test compares these with the folder
    // or the file a row button should reveal.
    QStringList shown;
    // What the folder question returns. It stays empty until a test sets it, and with an empty
    // answer the stored folder is left as it was.
    QString folderAnswer;
    // One entry per desktop notification, written as the summary, a colon and a space, then the
    // body.
    QStringList notified;
    // The click handler of the latest notification. Calling it acts as the user's click. It is
    // empty until a notification arrives, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> clickNotification;
    // Uses the process-wide preferences file, so choices saved by an earlier harness in the same
    // test come back here. It is declared before window, so it is built first and destroyed after
    // the window that is given it.
    Preferences preferences{preferencesFile};
    // Made in the constructor body, only after the tool links and the folder preference are in
    // place.
    std::unique_ptr<MainWindow> window;

    // `deno` makes the window's Deno installer for the tools folder; by default it installs from the
    // configured release.
    explicit Harness(bool withFolder = true,
                     const QString &downloader = testsDir() +
                                                 QStringLiteral("/ui/fake-yt-dlp-until-interrupted"),
                     const MainWindow::DenoMaker &deno = {})
    {
        // yt-dlp points at the script the test chose. ffmpeg points at /bin/true, a program that
        // only exits with success.
        tools.link(QStringLiteral("yt-dlp"), downloader);
        tools.link(QStringLiteral("ffmpeg"), QStringLiteral("/bin/true"));
        // Left unset when withFolder is false, so the window shows its own default folder, or the
        // one a test stored beforehand, instead of out.
        if (withFolder)
            preferences.setFolder(out);
        // Every desktop callback records instead of acting. Opening a URL appends to opened and
        // reports success. The folder question returns folderAnswer. Showing a path appends to
        // shown. A notification stores its text and its click handler. The last callback always
        // answers an empty string.
        window = std::make_unique<MainWindow>(
            QueueLoad(queue), tools.folders(), preferences,
            DesktopActions{
                [this](const QUrl &url) {
                    opened << url;
                    return true;
                },
                [this](QWidget *, const QString &) { return folderAnswer; },
                [this](const QString &path) { shown << path; },
                [this](const QString &summary, const QString &body, std::function<void()> clicked) {
                    notified << summary + QStringLiteral(": ") + body;
                    clickNotification = std::move(clicked);
                },
                [](QWidget *) { return QString(); }},
            deno);
        // Shown before any check, since isVisible on a child holds only while its window is shown.
        window->show();
        // The usual size, whatever the size of the test's screen.
        window->resize(Fonts::scaled(QSize(1180, 900)));
    }

    // Stops every download and waits up to twenty seconds until the scheduler reports no run. This
    // way no run is still going when the temporary folders holding the queue and the output are
    // removed.
    ~Harness()
    {
        store().stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(store().scheduler().runCount() == 0, 20000);
    }

    // The store the window owns. Every helper below that reads or edits jobs goes through it.
    DownloadStore &store() const { return window->store(); }

    // Matches the accessible name, not the object name, and returns the first match in
    // findChildren order. The result is null when no widget of type T has that name.
    template<typename T = QWidget> T *named(const QString &name) const
    {
        const auto widgets = window->findChildren<T *>();
        for (auto *widget : widgets) {
            if (widget->accessibleName() == name)
                return widget;
        }
        return nullptr;
    }

    // Needs the whole text to match exactly, whether or not the label is visible. Callers check
    // visibility themselves where it matters.
    QLabel *labelSaying(const QString &text) const
    {
        const auto labels = window->findChildren<QLabel *>();
        for (auto *label : labels) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }

    // The link entry, looked up through L by its accessible name like the window's other controls.
    QPlainTextEdit *input() const
    {
        return named<QPlainTextEdit>(L("Un ou plusieurs liens, séparés par des lignes…"));
    }

    // Fails with the control's name when it is missing, hidden or disabled, rather than clicking
    // something that could not take a click. QVERIFY2 returns from this helper only, so the
    // calling test goes on, already marked as failed.
    void click(const QString &name) const
    {
        auto *button = named<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Row buttons are painted by the delegate and are not widgets. The click therefore goes to the
    // viewport, at the centre of the rectangle the delegate gives for that action. The row is
    // scrolled into view first, so that visualRect, and the buttons laid out in it, are on screen.
    void clickRowButton(int row, JobDelegate::Action action) const
    {
        auto *view = window->findChild<JobListView *>();
        const auto index = view->model()->index(row, 0);
        view->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        const auto buttons = view->jobDelegate()->buttons(option, index);
        const auto found =
            std::find_if(buttons.cbegin(), buttons.cend(),
                         [&](const JobDelegate::Button &button) { return button.first == action; });
        // Fails when the row, in its current state, does not offer the action.
        QVERIFY(found != buttons.cend());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, found->second.center());
    }

    // Reads the model the view shows, so the filter and the search are taken into account. The
    // filter tests compare this list with what they expect.
    QStringList visibleTitles() const
    {
        const auto *model = window->findChild<JobListView *>()->model();
        QStringList titles;
        for (int row = 0; row < model->rowCount(); ++row)
            titles << model->index(row, 0).data().toString();
        return titles;
    }

    // The empty state is recognised by its heading being visible, not merely present.
    bool emptyStateShown() const
    {
        const auto *heading = labelSaying(L("Votre prochaine vidéo commence ici."));
        return heading && heading->isVisible();
    }

    // Adds directly through the store, bypassing the input and the window's pickers. It always
    // uses quality 1080, format MP4 and the out folder, and leaves the last two fields empty.
    void add(const QString &links) const
    {
        store().add(links, {QStringLiteral("1080"), QStringLiteral("MP4"), out, {}, {}});
    }

    // Row is a position in the queue, not in the filtered view. The edit goes through the queue's
    // own edit by job id, whose effects the tally, sheet and notification tests then observe.
    void setJob(qsizetype row, const std::function<void(VideoJob &)> &edit) const
    {
        store().queue().edit(store().queue().jobs().at(row).id, edit);
    }

    // The arguments of the last run of the engine tests' downloader, recorded by its "record" step.
    QStringList recordedArguments() const
    {
        // Missing or unreadable, the record gives an empty list. So a check that an option is
        // absent is only meaningful once the list is known to be non-empty.
        QFile record(QDir(out).filePath(QStringLiteral("run.json")));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(record.readAll())
            .object()
            .value(QStringLiteral("arguments"))
            .toVariant()
            .toStringList();
    }
};

// The texts of the plain-text views in `widget`, in order.
QStringList shownTexts(QWidget *widget)
{
    // Listed in findChildren order. The details tests rely on this order to get the title first
    // and the link second.
    QStringList texts;
    for (const auto *text : widget->findChildren<PlainText *>())
        texts << text->toPlainText();
    return texts;
}

// A link for the engine tests' downloader: it records its arguments, prints `error` and fails.
QString failingLink(const QString &error)
{
    // Percent-encoding keeps the spaces, quotes, newlines and ampersands of the error inside one
    // say parameter. exit=1 makes every run of this link fail.
    return QStringLiteral("https://v.example/clip?record=run.json&say=") +
           QString::fromLatin1(QUrl::toPercentEncoding(error)) + QStringLiteral("&exit=1");
}

} // namespace

// Each test builds its own Harness. The shared preferences file is deleted before and after every
// test, so a choice carries over only between windows of the same test.
class MainWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_preferences;
    // The application font at start. It is put back after each test because some tests scale it.
    QFont m_font = QApplication::font();

private slots:
    void initTestCase()
    {
        // Switched on before any window asks QStandardPaths for a location.
        QStandardPaths::setTestModeEnabled(true);
        // The file lives in a temporary folder kept for the whole run. init and cleanup delete
        // only the file.
        preferencesFile = m_preferences.filePath(QStringLiteral("Lumatrek.conf"));
    }

    // With no stored file, every test starts from the window's defaults.
    void init() { QFile::remove(preferencesFile); }

    // Restores what a test may change globally: the font scale, the application font, the
    // preferences file and the interface language. Without this, a test run in Arabic or at 1.5
    // times would carry its layout into the next test.
    void cleanup()
    {
        Fonts::setScale(1);
        QApplication::setFont(m_font);
        QFile::remove(preferencesFile);
        applyInterfaceLanguage(systemPreferredLanguage());
        setCurrentLanguage({});
    }

    // Uses Harness(false) so no folder is stored. The window must show 1440p, MP4, three downloads
    // at once, the All filter, the default movies folder with the home part written as ~, and the
    // empty state.
    void firstRunShowsTheDefaultsWithoutWritingThem()
    {
        Harness harness(false);
        QCOMPARE(harness.named<QComboBox>(L("Qualité"))->currentText(), L("2K · 1440p"));
        QCOMPARE(harness.named<QComboBox>(L("Format"))->currentText(), L("MP4"));
        QCOMPARE(harness.named<QComboBox>(L("Simultanés"))->currentText(),
                 QLocale(currentLanguage()).toString(3));
        QVERIFY(harness.named<QAbstractButton>(L("Tous"))->isChecked());
        auto folder =
            QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/Lumatrek");
        // The ~ form only applies under the home folder, which is checked here before the expected
        // name is built.
        QVERIFY(folder.startsWith(QDir::homePath()));
        folder.replace(QDir::homePath(), QStringLiteral("~"));
        QVERIFY2(harness.named(folder), qPrintable(folder));
        QVERIFY(harness.emptyStateShown());
        // The defaults are shown but not saved. Merely opening the window must not create the
        // preferences file.
        QVERIFY(!QFileInfo::exists(preferencesFile));
    }

    // The number of simultaneous downloads chosen comes back at the next start.
    void simultaneousDownloadsAreKept()
    {
        {
            // Kept in its own block, so this window is destroyed and its downloads stopped before
            // the next one reads the file.
            Harness harness;
            auto *parallel = harness.named<QComboBox>(L("Simultanés"));
            parallel->setFocus();
            // Two steps down from the default of 3 reach 5, so the entries go up by one.
            QTest::keyClick(parallel, Qt::Key_Down);
            QTest::keyClick(parallel, Qt::Key_Down);
            QCOMPARE(harness.store().scheduler().parallel(), 5);
        }
        Harness next;
        QCOMPARE(next.store().scheduler().parallel(), 5);
        // The count is formatted with the current language's locale, because numerals are written
        // differently between languages.
        QCOMPARE(next.named<QComboBox>(L("Simultanés"))->currentText(),
                 QLocale(currentLanguage()).toString(5));
    }

    // "Compatibilité" follows the format until it is chosen, serves video formats only, and, like the MP3
    // bitrate that shows for MP3 alone, reaches every job added afterwards. All by keyboard.
    void formatChoicesReachNewJobs()
    {
        Harness harness;
        // Goes through the input and the add button, so the job takes the window's current choices
        // and not the fixed ones of Harness::add.
        const auto addThroughTheWindow = [&](const QString &link) {
            QTest::keyClicks(harness.input(), link);
            harness.click(L("Ajouter à la file"));
        };
        auto *format = harness.named<QComboBox>(L("Format"));
        auto *compatibility = harness.named<QComboBox>(L("Compatibilité"));
        auto *bitrate = harness.named<QComboBox>(L("Débit MP3"));
        // The picker must be tied to its label for assistive technology: exactly one Label
        // relation, and that relation carries the label's name.
        auto *accessible = QAccessible::queryAccessibleInterface(compatibility);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), L("Compatibilité"));
        // With MP4, compatibility starts on the widely playable H.264 + AAC entry. The MP3 bitrate
        // picker is hidden, since it serves MP3 only.
        QCOMPARE(compatibility->currentText(), L("Lisible partout (H.264 + AAC)"));
        QVERIFY(compatibility->isVisibleTo(harness.window.get()));
        QVERIFY(!bitrate->isVisibleTo(harness.window.get()));
        addThroughTheWindow(QStringLiteral("https://v.example/1"));
        QCOMPARE(harness.store().queue().jobs().last().compatibility, Compatibility::playsEverywhere);

        // One step down from MP4 gives MKV. A fresh Preferences object shows the choice was
        // written at once.
        format->setFocus();
        QTest::keyClick(format, Qt::Key_Down);
        QCOMPARE(preferences()->format(), QStringLiteral("MKV"));
        // Compatibility has not been chosen yet, so it follows the format and switches to the
        // best-quality entry for MKV.
        QCOMPARE(compatibility->currentText(), L("Meilleure qualité (tout codec)"));
        compatibility->setFocus();
        // One step down from best quality gives lighter. That is now an explicit choice, and the
        // next job carries it together with MKV.
        QTest::keyClick(compatibility, Qt::Key_Down);
        QCOMPARE(preferences()->compatibility(), Compatibility::lighter);
        addThroughTheWindow(QStringLiteral("https://v.example/2"));
        QCOMPARE(harness.store().queue().jobs().last().compatibility, Compatibility::lighter);
        QCOMPARE(harness.store().queue().jobs().last().format, QStringLiteral("MKV"));

        // One more step gives MP3. Compatibility hides and the bitrate picker shows on
        // high-quality VBR. One step up from there gives 320 kbit/s, which the next job carries.
        format->setFocus();
        QTest::keyClick(format, Qt::Key_Down);
        QVERIFY(!compatibility->isVisibleTo(harness.window.get()));
        QVERIFY(bitrate->isVisibleTo(harness.window.get()));
        QCOMPARE(bitrate->currentText(), L("VBR haute qualité"));
        bitrate->setFocus();
        QTest::keyClick(bitrate, Qt::Key_Up);
        addThroughTheWindow(QStringLiteral("https://v.example/3"));
        QCOMPARE(harness.store().queue().jobs().last().format, QStringLiteral("MP3"));
        QCOMPARE(harness.store().queue().jobs().last().mp3Bitrate, 320);

        // Chosen once, kept: MP4 no longer brings its own default back.
        Harness next;
        // A second window over the same preferences file, opened while the first still exists.
        // From the stored MP3, two steps up go through MKV back to MP4.
        next.named<QComboBox>(L("Format"))->setFocus();
        QTest::keyClick(next.named<QComboBox>(L("Format")), Qt::Key_Up);
        QTest::keyClick(next.named<QComboBox>(L("Format")), Qt::Key_Up);
        QCOMPARE(preferences()->format(), QStringLiteral("MP4"));
        // Back on MP4, compatibility stays on lighter and the bitrate stays at 320, because both
        // were chosen explicitly.
        QCOMPARE(next.named<QComboBox>(L("Compatibilité"))->currentText(), L("Plus léger (AV1/VP9 + Opus)"));
        QCOMPARE(next.named<QComboBox>(L("Débit MP3"))->currentText(), LF("%d kbit/s", 320));
    }

    // End picks the last language, Arabic, and Home picks the first, French. The window changes
    // its direction, locale and texts in place, without being rebuilt by the test.
    void languagePickerSwitchesTheWindowAtOnce()
    {
        Harness harness;
        auto *picker = harness.named<QComboBox>(L("Langue"));
        QCOMPARE(picker->currentData().toString(), currentLanguage());
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_End);
        QCOMPARE(preferences()->language(), QStringLiteral("ar"));
        // Polled, since the switch may land only after the key press has returned.
        QTRY_COMPARE(harness.window->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(harness.window->locale().language(), QLocale::Arabic);
        // Makes the next check meaningful: in Arabic the translated text differs from the French
        // literal, so finding the button under it proves the texts were replaced.
        QVERIFY(L("Tout télécharger") != QStringLiteral("Tout télécharger"));
        QTRY_VERIFY(harness.named<QPushButton>(L("Tout télécharger")));
        // The link input stays left to right inside the right-to-left window.
        QCOMPARE(harness.input()->layoutDirection(), Qt::LeftToRight);

        QTest::keyClick(picker, Qt::Key_Home);
        QCOMPARE(preferences()->language(), QStringLiteral("fr"));
        QTRY_COMPARE(harness.window->layoutDirection(), Qt::LeftToRight);
        QTRY_VERIFY(harness.named<QPushButton>(QStringLiteral("Tout télécharger")));
    }

    // Whitespace alone never enables Add. A link with spaces around it is queued without them,
    // with the window's choices, and the input is emptied.
    void addPassesTheLinkWithItsBlanks()
    {
        Harness harness;
        auto *input = harness.input();
        auto *add = harness.named<QPushButton>(L("Ajouter à la file"));
        // Spaces, a new line and a tab together still leave the add button disabled.
        QVERIFY(!add->isEnabled());
        QTest::keyClicks(input, QStringLiteral("   "));
        QTest::keyClick(input, Qt::Key_Return);
        QTest::keyClicks(input, QStringLiteral("\t "));
        QVERIFY(!add->isEnabled());

        input->clear();
        // Surrounding spaces do not stop the button from enabling, and they are gone from the
        // stored link.
        QTest::keyClicks(input, QStringLiteral("  https://example.org/v/1  "));
        QVERIFY(add->isEnabled());
        harness.click(L("Ajouter à la file"));
        QCOMPARE(harness.store().queue().jobs().size(), 1);
        const auto &job = harness.store().queue().jobs().first();
        QCOMPARE(job.url, QStringLiteral("https://example.org/v/1"));
        // The job takes the window's defaults, 1440 and MP4, and the out folder. The input is
        // emptied and Add is disabled again.
        QCOMPARE(job.quality, QStringLiteral("1440"));
        QCOMPARE(job.format, QStringLiteral("MP4"));
        QCOMPARE(job.folder, harness.out);
        QCOMPARE(input->toPlainText(), QString());
        QVERIFY(!add->isEnabled());
    }

    // Added and duplicate links leave the input; what is no link stays there to be mended, and the
    // notice that counts them reads in the language of the moment.
    void refusedLinesStayAndTheNoticeFollowsTheLanguage()
    {
        // One link is queued beforehand, so that typing it again counts as a duplicate.
        Harness harness;
        harness.add(QStringLiteral("https://example.org/v/1"));
        QTest::keyClicks(harness.input(),
                         QStringLiteral("not-a-link ftp://example.org/x https://example.org/v/1"));
        QTest::keyClick(harness.input(), Qt::Key_Return);
        QTest::keyClicks(harness.input(), QStringLiteral("https://example.org/v/2"));
        harness.click(L("Ajouter à la file"));
        QCOMPARE(harness.store().queue().jobs().size(), 2);
        // The three words typed on one line come back split into one line each: the plain word and
        // the ftp link stay, and the duplicate leaves.
        QCOMPARE(harness.input()->toPlainText(), QStringLiteral("not-a-link\nftp://example.org/x"));
        // Built by a lambda so the expected text can be rebuilt after the language changes. The
        // counts are 1 added (the second link), 2 invalid (the plain word and the ftp link) and 1
        // duplicate.
        const auto notice = [] {
            const auto separator = QStringLiteral(" · ");
            return LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), 1) + separator +
                   LF(QT_TRID_NOOP("%d lien(s) invalide(s)"), 2) + separator +
                   LF(QT_TRID_NOOP("%d doublon(s) ignoré(s)"), 1);
        };
        QVERIFY2(harness.named(notice()), qPrintable(notice()));

        // Both the stored language and the interface language change. The startsWith check makes
        // sure the German text really differs before the notice is looked for under it.
        harness.preferences.setLanguage(QStringLiteral("de"));
        applyInterfaceLanguage(QStringLiteral("de"));
        QVERIFY(notice().startsWith(QStringLiteral("1 Link")));
        QTRY_VERIFY2(harness.named(notice()), qPrintable(notice()));
    }

    // With text on the clipboard, the input becomes exactly that text. With only a picture, it
    // becomes empty. Either way, what was typed before is gone.
    void pasteReplacesTheInput_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("links") << true << QStringLiteral("https://a.example/1\nhttps://b.example/2");
        QTest::newRow("only a picture") << false << QString();
    }

    void pasteReplacesTheInput()
    {
        QFETCH(bool, withText);
        QFETCH(QString, expected);
        Harness harness;
        QTest::keyClicks(harness.input(), QStringLiteral("typed before"));
        if (withText) {
            QGuiApplication::clipboard()->setText(expected);
        } else {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QGuiApplication::clipboard()->setImage(picture);
        }
        harness.click(L("Coller les liens"));
        QCOMPARE(harness.input()->toPlainText(), expected);
    }

    // Five jobs, one per state: waiting, downloading, finished, failed and cancelled. In progress
    // takes the first two, errors takes failed but not cancelled, and cancelled shows only under
    // All.
    void filterAndSearch_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("titles");
        const auto river = QStringLiteral("Blue River");
        const auto drive = QStringLiteral("Night Drive");
        const auto sunrise = QStringLiteral("Sunrise");
        const auto broken = QStringLiteral("Broken");
        const auto stopped = QStringLiteral("Stopped");
        const auto all = QStringLiteral("Tous");
        QTest::newRow("all") << all << QString() << QStringList{river, drive, sunrise, broken, stopped};
        QTest::newRow("in progress: waiting and downloading")
            << QStringLiteral("En cours") << QString() << QStringList{river, drive};
        QTest::newRow("finished") << QStringLiteral("Terminés") << QString() << QStringList{sunrise};
        QTest::newRow("errors: failed, not cancelled")
            << QStringLiteral("Erreurs") << QString() << QStringList{broken};
        // The search runs from the end of the title Blue River into the start of its link, so
        // title and link are searched as one string, in any case. Other titles followed by https
        // do not match.
        QTest::newRow("from the title into the url")
            << all << QStringLiteral("riverhttps") << QStringList{river};
        // The first tag field is matched regardless of case. Sunrise's other two tags both contain
        // jazz, yet nothing is found.
        QTest::newRow("artist, any case") << all << QStringLiteral("PARKER") << QStringList{drive};
        QTest::newRow("genre or album only: hidden") << all << QStringLiteral("jazz") << QStringList{};
        // A single space is searched as it is, not trimmed. Only the two titles that contain a
        // space match.
        QTest::newRow("a blank searches for a blank")
            << all << QStringLiteral(" ") << QStringList{river, drive};
        // Filter and search combine. Both in-progress titles contain an e, while the three others
        // are already filtered out.
        QTest::newRow("search within a filter")
            << QStringLiteral("En cours") << QStringLiteral("e") << QStringList{river, drive};
        QTest::newRow("finished, none matching")
            << QStringLiteral("Terminés") << QStringLiteral("river") << QStringList{};
    }

    void filterAndSearch()
    {
        QFETCH(QString, filter);
        QFETCH(QString, search);
        QFETCH(QStringList, titles);
        Harness harness;
        harness.add(
            QStringLiteral("https://videos.example/1 https://videos.example/2 https://videos.example/3 "
                           "https://videos.example/4 https://videos.example/5"));
        // Titles, states and tags are set row by row after the add, because add only takes links.
        const QList<std::tuple<QString, JobState, Tags>> jobs{
            {QStringLiteral("Blue River"), JobState::waiting, {}},
            {QStringLiteral("Night Drive"),
             JobState::downloading,
             {QStringLiteral("Miles Parker"), {}, {}, {}}},
            {QStringLiteral("Sunrise"),
             JobState::finished,
             {{}, {}, QStringLiteral("Jazz"), QStringLiteral("Jazz Morning")}},
            {QStringLiteral("Broken"), JobState::failed, {}},
            {QStringLiteral("Stopped"), JobState::cancelled, {}},
        };
        for (qsizetype row = 0; row < jobs.size(); ++row) {
            harness.setJob(row,
                           [&](VideoJob &job) { std::tie(job.title, job.state, job.tags) = jobs.at(row); });
        }

        // The filter's accessible name is its French text looked up through L, so the data rows
        // can give plain French names.
        QTest::mouseClick(harness.named<QAbstractButton>(L(filter.toUtf8().constData())), Qt::LeftButton);
        QTest::keyClicks(harness.named<QLineEdit>(L("Filtrer la liste")), search);
        QCOMPARE(harness.visibleTitles(), titles);
        // An empty result shows the empty-state heading, and any row hides it.
        QCOMPARE(harness.emptyStateShown(), titles.isEmpty());
    }

    // The finished tally counts the whole queue, not the view. Rows 0 and 2 finished give 2, and
    // it stays 2 after the Errors filter and a search that matches nothing have emptied the list.
    void tallyCountsTheWholeQueue()
    {
        Harness harness;
        auto *tally = harness.labelSaying(LF(QT_TRID_NOOP("%d terminées"), 0));
        QVERIFY(tally);
        harness.add(
            QStringLiteral("https://videos.example/1 https://videos.example/2 https://videos.example/3"));
        for (const qsizetype row : {0, 2})
            harness.setJob(row, [](VideoJob &job) { job.state = JobState::finished; });
        QCOMPARE(tally->text(), LF(QT_TRID_NOOP("%d terminées"), 2));
        QTest::mouseClick(harness.named<QAbstractButton>(L("Erreurs")), Qt::LeftButton);
        QTest::keyClicks(harness.named<QLineEdit>(L("Filtrer la liste")), QStringLiteral("nothing like it"));
        QVERIFY(harness.visibleTitles().isEmpty());
        QCOMPARE(tally->text(), LF(QT_TRID_NOOP("%d terminées"), 2));
    }

    // Start stays disabled while nothing waits, and Pause stays hidden until the queue runs.
    void startAndPauseFollowTheQueue()
    {
        Harness harness;
        auto *start = harness.named<QPushButton>(L("Tout télécharger"));
        auto *pause = harness.named<QPushButton>(L("Suspendre la file"));
        QVERIFY(!start->isEnabled());
        QVERIFY(!pause->isVisible());

        QTest::keyClicks(harness.input(), QStringLiteral("https://example.org/v/1"));
        harness.click(L("Ajouter à la file"));
        QVERIFY(start->isEnabled());
        QVERIFY(!pause->isVisible());

        // While running, Start reads En cours, both as text and as accessible name, and is
        // disabled. Pause appears.
        harness.click(L("Tout télécharger"));
        QVERIFY(harness.store().scheduler().running());
        QVERIFY(pause->isVisible());
        QCOMPARE(start->text(), L("En cours"));
        QCOMPARE(start->accessibleName(), L("En cours"));
        QVERIFY(!start->isEnabled());
        // This downloader reports the title Long clip once it has started. Waiting for the title
        // makes sure a run is under way before pausing.
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().title, QStringLiteral("Long clip"),
                                  20000);

        // Pausing stops the scheduler but leaves the current download running: runCount stays 1,
        // and Start returns to its label.
        harness.click(L("Suspendre la file"));
        QVERIFY(!harness.store().scheduler().running());
        QVERIFY(!pause->isVisible());
        QCOMPARE(start->text(), L("Tout télécharger"));
        // The one job is downloading, so nothing waits.
        QVERIFY(!start->isEnabled());
        QCOMPARE(harness.store().scheduler().runCount(), 1);
    }

    // Six jobs with the default of three: starting runs three. Raising to five starts two more at
    // once. Lowering to one stops none, so five keep running.
    void raisingSimultanesStartsMoreDownloads()
    {
        Harness harness;
        harness.add(
            QStringLiteral("https://v.example/1 https://v.example/2 https://v.example/3 https://v.example/4 "
                           "https://v.example/5 https://v.example/6"));
        harness.click(L("Tout télécharger"));
        QCOMPARE(harness.store().scheduler().runCount(), 3);

        auto *parallel = harness.named<QComboBox>(L("Simultanés"));
        parallel->setFocus();
        QTest::keyClick(parallel, Qt::Key_Down);
        QTest::keyClick(parallel, Qt::Key_Down);
        QCOMPARE(harness.store().scheduler().parallel(), 5);
        QCOMPARE(harness.store().scheduler().runCount(), 5);

        QTest::keyClick(parallel, Qt::Key_Home);
        QCOMPARE(harness.store().scheduler().parallel(), 1);
        QCOMPARE(harness.store().scheduler().runCount(), 5);
    }

    // The clear button shows only once some job is finished. Here rows 0 and 1 are set finished,
    // and row 2 stays waiting.
    void clearFinishedRemovesThemAndClosesTheirSheet()
    {
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2 https://v.example/3"));
        auto *clear = harness.named<QPushButton>(L("Effacer les terminés"));
        QVERIFY(!clear->isVisible());
        for (const qsizetype row : {0, 1})
            harness.setJob(row, [](VideoJob &job) { job.state = JobState::finished; });
        QVERIFY(clear->isVisible());

        // A details sheet opened on a finished job has to close when that job is cleared. The
        // QPointer becomes null once the dialog is deleted.
        harness.clickRowButton(0, JobDelegate::Action::Details);
        QPointer<JobDetailsDialog> sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->jobId(), harness.store().queue().jobs().first().id);
        QVERIFY(sheet->findChild<QPlainTextEdit *>()->toPlainText() == L("Aucun détail pour le moment."));

        // Row 2 is the only job kept, both in memory and in the saved queue file.
        const auto kept = harness.store().queue().jobs().at(2).id;
        harness.click(L("Effacer les terminés"));
        QTRY_VERIFY(sheet.isNull());
        QCOMPARE(harness.store().queue().jobs().size(), 1);
        QCOMPARE(harness.store().queue().jobs().first().id, kept);
        QVERIFY(!clear->isVisible());
        const auto saved = readQueueFile(harness.queue);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().id, kept);

        // The sheet of a job that stays is left open.
        harness.clickRowButton(0, JobDelegate::Action::Details);
        sheet = harness.window->findChild<JobDetailsDialog *>();
        // A cancelled job is not cleared with the finished ones, so removeFinished leaves both the
        // job and its sheet.
        harness.setJob(0, [](VideoJob &job) { job.state = JobState::cancelled; });
        harness.store().removeFinished();
        QVERIFY(sheet && sheet->isVisible());
    }

    // The sheet's log grows while the job runs. Once a progress line appears, the test waits for
    // more lines, then requires the log to equal the job's stored log exactly.
    void detailsSheetFollowsTheRunningJob()
    {
        Harness harness;
        harness.add(QStringLiteral("https://example.org/v/1"));
        harness.click(L("Tout télécharger"));
        harness.clickRowButton(0, JobDelegate::Action::Details);
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet);
        auto *log = sheet->findChild<QPlainTextEdit *>();
        QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(QStringLiteral("CLIP_PROGRESS")), 20000);
        const auto lines = log->toPlainText().count(QLatin1Char('\n'));
        QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().count(QLatin1Char('\n')) > lines, 20000);
        QCOMPARE(log->toPlainText(), harness.store().queue().jobs().first().log);
        // The sheet's plain texts are the title the downloader reported and the link, in that
        // order.
        QCOMPARE(shownTexts(sheet),
                 (QStringList{QStringLiteral("Long clip"), QStringLiteral("https://example.org/v/1")}));
    }

    // Each case runs in French and in Arabic: a title of markup that must show literally, a
    // 200-character title with a 300-character link to test wrapping, and an Arabic title with the
    // long link.
    void detailsSheetShowsTheTitleAsWrittenWithinItsEdges_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");

        const auto longLink =
            QStringLiteral("https://v.example/watch?list=") + QString(300, QLatin1Char('x'));
        const auto longTitle =
            QStringLiteral("Concert ") + QString(200, QChar(0x6F)) + QStringLiteral(" live");
        for (const auto *language : {"fr", "ar"}) {
            const auto id = QString::fromLatin1(language);
            QTest::addRow("%s: markup", language)
                << id << QStringLiteral("<b>x</b> &amp; <i>y</i>") << QStringLiteral("https://v.example/1");
            QTest::addRow("%s: long title and link", language) << id << longTitle << longLink;
            QTest::addRow("%s: Arabic title", language)
                << id << QStringLiteral("حفل موسيقي مباشر") << longLink;
        }
    }

    // Titles come from the network: never markup, never past the sheet's edge; in a right-to-left
    // window everything keeps to the right, where the close button is.
    void detailsSheetShowsTheTitleAsWrittenWithinItsEdges()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, link);
        // Stored and applied before the harness, so the window opens in this language.
        preferences()->setLanguage(language);
        applyInterfaceLanguage(language);
        Harness harness;
        harness.add(link);
        harness.setJob(0, [&](VideoJob &job) { job.title = title; });
        // showDetails is called with the job's id. Waiting for the sheet to be exposed makes its
        // layout and geometry final before anything is measured.
        harness.window->showDetails(harness.store().queue().jobs().first().id);
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // The markup comes back exactly as set, so the title is shown as plain text and never
        // rendered as rich text.
        QCOMPARE(shownTexts(sheet), (QStringList{title, link}));

        const bool rightToLeft = language == QStringLiteral("ar");
        const auto sheetRect = sheet->rect();
        auto *close = sheet->findChild<QPushButton *>();
        const auto closeRect = QRect(close->mapTo(sheet, QPoint()), close->size());
        // For every text view, the document's ideal width must fit its viewport, so nothing runs
        // off sideways, and the view must lie wholly inside the sheet.
        for (auto *text : sheet->findChildren<PlainText *>()) {
            auto *document = text->document();
            QVERIFY2(document->idealWidth() <= text->viewport()->width(), qPrintable(title));
            QVERIFY(sheetRect.contains(QRect(text->mapTo(sheet, QPoint()), text->size())));
            // Where the first line's text begins and ends on screen, wherever it reads from.
            const auto line = document->firstBlock().layout()->lineAt(0);
            const auto trimmed =
                document->firstBlock().text().mid(line.textStart(), line.textLength()).trimmed();
            // cursorToX gives the x of the first line's first and last visible characters. In a
            // right-to-left line the start lies on the right, hence min and max.
            const auto edges = {line.cursorToX(line.textStart()),
                                line.cursorToX(line.textStart() + trimmed.size())};
            const auto left = text->viewport()->mapTo(sheet, QPoint(qRound(std::min(edges)), 0)).x();
            const auto right = text->viewport()->mapTo(sheet, QPoint(qRound(std::max(edges)), 0)).x();
            // The text's edge must meet the close button's edge within 2 pixels: its right edge in
            // Arabic, its left edge otherwise.
            if (rightToLeft)
                QVERIFY2(qAbs(right - closeRect.right()) <= 2,
                         qPrintable(QStringLiteral("%1 %2").arg(right).arg(closeRect.right())));
            else
                QVERIFY2(qAbs(left - closeRect.left()) <= 2,
                         qPrintable(QStringLiteral("%1 %2").arg(left).arg(closeRect.left())));
        }
        // A link stays selectable, and copies as it was given.
        auto *url = sheet->findChildren<PlainText *>().at(1);
        // The link can be selected by mouse, and selecting all gives the link back character for
        // character, however long it is.
        QVERIFY(url->textInteractionFlags() & Qt::TextSelectableByMouse);
        url->selectAll();
        QCOMPARE(url->textCursor().selectedText(), link);
    }

    // A long folder path gives way; the notice keeps its two lines whole.
    void footerElidesThePathNotTheNotice()
    {
        // Twelve repeats of one long folder name make a path far wider than the window.
        preferences()->setFolder(
            QStringLiteral("/srv/") +
            QStringList(QList<QString>(12, QStringLiteral("a-long-folder-name"))).join(QLatin1Char('/')));
        // Harness(false), so the stored long folder stays in place instead of being replaced by
        // out.
        Harness harness(false);
        // This paste gives a notice with 2 added, 1 duplicate and 1 invalid, long enough to need
        // wrapping at this width.
        harness.add(
            QStringLiteral("https://v.example/1\nhttps://v.example/1\nnot-a-link\nhttps://v.example/2"));
        harness.window->resize(1050, 800);
        QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
        QCoreApplication::processEvents();
        const auto notice = L(harness.store().queue().notice());
        auto *shown = harness.named<ElidedLabel>(notice);
        QVERIFY(shown);
        // Lays the notice out at the label's width, with the same wrap mode, and counts the lines.
        // More than two fails, printing the width.
        QTextLayout layout(notice, shown->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(shown->width());
            ++lines;
        }
        layout.endLayout();
        QVERIFY2(lines <= 2, qPrintable(QString::number(shown->width())));
        // The path label is found by the full path as its accessible name. Its width falls below
        // its size hint, so the path is the one that gives way.
        auto *path = harness.named<ElidedLabel>(preferences()->folder());
        QVERIFY(path);
        QVERIFY(path->width() < path->sizeHint().width());
    }

    // A failure whose cause is known is told in plain words in the row's tooltip and above the log, the
    // stored detail staying the usual one; the sheet's button opens the browser picker, and the browser
    // picked there reaches the next run, just before "--".
    void signInFailureLeadsToTheBrowserCookies()
    {
        // HOME points at a temporary folder holding only a chromium config folder, so the browser
        // picker has exactly two entries. The scope guard restores HOME however the test ends.
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".config/chromium")));
        const auto realHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
        // Uses the engine tests' downloader, which records its arguments and fails with the
        // sign-in message.
        Harness harness(true, testsDir() + QStringLiteral("/engine/fake-yt-dlp"));
        harness.add(
            failingLink(QStringLiteral("ERROR: [youtube] abc: Sign in to confirm you’re not a bot. "
                                       "Use --cookies-from-browser or --cookies for the authentication.")));
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        // The stored status stays the usual failure detail. The plain sentence for the cause shows
        // in the tooltip and in the sheet.
        QCOMPARE(harness.store().queue().jobs().first().status, JobDetail::failedSeeDetails);
        // No browser has been chosen yet, so the first run has no cookies option.
        QVERIFY(!harness.recordedArguments().contains(QStringLiteral("--cookies-from-browser")));
        const auto sentence = L(failureSentence(FailureCause::signIn));
        const auto *view = harness.window->findChild<JobListView *>();
        QCOMPARE(view->model()->index(0, 0).data(Qt::ToolTipRole).toString(), sentence);

        harness.clickRowButton(0, JobDelegate::Action::Details);
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet);
        auto *cause = harness.labelSaying(sentence);
        QVERIFY(cause && cause->isVisible() && cause->window() == sheet);
        harness.click(L("Utiliser les cookies du navigateur"));
        auto *dialog = harness.window->findChild<PreferencesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->currentSection(), PreferencesDialog::Section::signIn);
        auto *picker = harness.named<QComboBox>(L("Cookies du navigateur"));
        QVERIFY(picker && picker->window() == dialog);
        // The preferences open on the sign-in section, with the focus on the browser picker.
        QCOMPARE(dialog->focusWidget(), picker);
        auto *accessible = QAccessible::queryAccessibleInterface(picker);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        // On Linux a combo box's name is its current entry; what it is for comes from its label.
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), L("Cookies du navigateur"));
        QCOMPARE(picker->accessibleName(), L("Cookies du navigateur"));
        QCOMPARE(picker->count(), 2);
        QCOMPARE(picker->itemText(0), L("Aucun"));
        QCOMPARE(picker->itemText(1), QStringLiteral("Chromium"));
        QVERIFY(
            harness.labelSaying(L("Pour les vidéos qui demandent d’être connecté. Les cookies restent sur "
                                  "cet ordinateur : seul yt-dlp les lit.")));

        // One step down from Aucun selects Chromium, which is stored in lower case.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(preferences()->cookiesBrowser(), QStringLiteral("chromium"));
        // The record is removed so that the next arguments read come from the new run only.
        QVERIFY(QFile::remove(QDir(harness.out).filePath(QStringLiteral("run.json"))));
        // Retry puts the job back to waiting and Start runs it. It fails again because the link
        // always fails, but its arguments are recorded.
        harness.clickRowButton(0, JobDelegate::Action::Retry);
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        const auto arguments = harness.recordedArguments();
        // The browser option and its value must be the two arguments just before the -- separator.
        const auto end = arguments.indexOf(QStringLiteral("--"));
        QCOMPARE(arguments.mid(end - 2, 2),
                 (QStringList{QStringLiteral("--cookies-from-browser"), QStringLiteral("chromium")}));

        // Chosen once, it is there for the next window as well.
        Preferences nextPreferences(preferencesFile);
        // Another window over a different queue file but the same preferences file: its sign-in
        // picker opens on Chromium.
        MainWindow next(QueueLoad(harness.dir.filePath(QStringLiteral("next.json"))), harness.tools.folders(),
                        nextPreferences);
        QCOMPARE(next.openPreferences(PreferencesDialog::Section::signIn)
                     ->findChild<QTabWidget *>()
                     ->currentWidget()
                     ->findChild<QComboBox *>()
                     ->currentText(),
                 QStringLiteral("Chromium"));
    }

    // Cookies of a browser that cannot be read: the sentence names it, one button opens the browser
    // picker, the other stops using cookies and runs the job again without them.
    void unreadableCookiesOfferAnotherBrowserOrNone()
    {
        // Firefox is stored before the window opens, so the first run already carries the cookies
        // option.
        preferences()->setCookiesBrowser(QStringLiteral("firefox"));
        Harness harness(true, testsDir() + QStringLiteral("/engine/fake-yt-dlp"));
        harness.add(failingLink(QStringLiteral(
            "Extracting cookies from firefox\nERROR: could not find firefox cookies database in "
            "'/home/u/.mozilla/firefox', '/home/u/snap/firefox/common/.mozilla/firefox', "
            "'/home/u/.var/app/org.mozilla.firefox/.mozilla/firefox'")));
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        QVERIFY(harness.recordedArguments().contains(QStringLiteral("--cookies-from-browser")));
        // The sentence is formatted with the display name Firefox. Checking that it contains the
        // name makes sure the browser was placed into it.
        const auto sentence = LF(failureSentence(FailureCause::cookiesUnreadable), QStringLiteral("Firefox"));
        QVERIFY(sentence.contains(QStringLiteral("Firefox")));
        const auto *view = harness.window->findChild<JobListView *>();
        QCOMPARE(view->model()->index(0, 0).data(Qt::ToolTipRole).toString(), sentence);

        harness.clickRowButton(0, JobDelegate::Action::Details);
        auto *cause = harness.labelSaying(sentence);
        QVERIFY(cause && cause->isVisible());
        harness.click(L("Choisir un autre navigateur"));
        auto *dialog = harness.window->findChild<PreferencesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->currentSection(), PreferencesDialog::Section::signIn);
        auto *picker = dialog->findChild<QTabWidget *>()->currentWidget()->findChild<QComboBox *>();
        // The picker shows the stored value exactly as written.
        QCOMPARE(picker->currentText(), QStringLiteral("firefox"));

        QVERIFY(QFile::remove(QDir(harness.out).filePath(QStringLiteral("run.json"))));
        // One click clears the preference, resets the picker to Aucun and puts the failed job back
        // to waiting, without starting it.
        harness.click(L("Ne plus utiliser de cookies"));
        QCOMPARE(preferences()->cookiesBrowser(), QString());
        QCOMPARE(picker->currentText(), L("Aucun"));
        QCOMPARE(harness.store().queue().jobs().first().state, JobState::waiting);
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        const auto arguments = harness.recordedArguments();
        // Requiring a non-empty list rules out a run that recorded nothing passing the absence
        // check below.
        QVERIFY(!arguments.isEmpty());
        QVERIFY(!arguments.contains(QStringLiteral("--cookies-from-browser")));
    }

    // A YouTube failure for want of a JavaScript runtime: the sheet's button installs Deno (from a local
    // release), and once the check has found it the job is queued again, to run with it.
    void missingRuntimeInstallsDenoThenRetries()
    {
        // A local HTTPS release server. makeCertificate's single result is the trust list handed
        // to the installer, and cert.pem and cert.key from the same folder serve the server. A
        // Python script lays out a good release under root first.
        QTemporaryDir release;
        const auto trusted = makeCertificate(release.path());
        QCOMPARE(trusted.size(), 1);
        const auto root = release.filePath(QStringLiteral("root"));
        // Starts at -1, so a program that never ran cannot pass for exit code 0.
        int exitCode = -1;
        runProgram(QStringLiteral("/usr/bin/python3"),
                   {testsDir() + QStringLiteral("/services/deno_releases.py"), root, QStringLiteral("good")},
                   &exitCode);
        QCOMPARE(exitCode, 0);
        ReleaseServer server(root, release.filePath(QStringLiteral("cert.pem")),
                             release.filePath(QStringLiteral("cert.key")));
        QVERIFY(server.port() > 0);
        // The Deno maker installs into the first tools folder, from the server's good release,
        // trusting only the certificate made above.
        Harness harness(
            true, testsDir() + QStringLiteral("/engine/fake-yt-dlp"), [&](const ToolContext &tools) {
                return std::make_unique<DenoInstaller>(tools.folders().constFirst(), tools,
                                                       server.url(QStringLiteral("good")), trusted);
            });
        // What yt-dlp prints without a runtime (netblue30/firejail#6999, yt-dlp/yt-dlp#16680).
        harness.add(failingLink(QStringLiteral(
            "WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by "
            "default; "
            "to use another runtime add  --js-runtimes RUNTIME[:PATH]  to your command/config. YouTube "
            "extraction without a JS runtime has been deprecated, and some formats may be missing. See  "
            "https://github.com/yt-dlp/yt-dlp/wiki/EJS  for details on installing one\n"
            "WARNING: Only images are available for download. use --list-formats to see them\n"
            "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list of "
            "available formats")));
        // The printed warnings and error must lead to the no-runtime cause, shown in the row's
        // tooltip and in the sheet.
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        const auto sentence = L(failureSentence(FailureCause::noJavaScriptRuntime));
        const auto *view = harness.window->findChild<JobListView *>();
        QCOMPARE(view->model()->index(0, 0).data(Qt::ToolTipRole).toString(), sentence);
        harness.clickRowButton(0, JobDelegate::Action::Details);
        QVERIFY(harness.labelSaying(sentence));

        // The install target is the tools folder, as the Deno maker chose it.
        const auto deno = harness.tools.path() + QStringLiteral("/deno");
        // The job goes back to the queue only with the check that found the new Deno.
        JavaScriptRuntime runtimeAtRetry;
        // Records the runtime status the moment a job's change leaves it waiting. The connection
        // goes away with the queue, which is destroyed with the harness, so the captured reference
        // never outlives it.
        connect(&harness.store().queue(), &JobQueue::jobChanged, this, [&](qsizetype row) {
            if (harness.store().queue().jobs().at(row).state == JobState::waiting)
                runtimeAtRetry = harness.window->tools().status().runtime;
        });
        // The install button also opens the preferences at the tools section. The job may take up
        // to a minute to get back to waiting.
        harness.click(L("Installer Deno"));
        auto *dialog = harness.window->findChild<PreferencesDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->currentSection(), PreferencesDialog::Section::tools);
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::waiting, 60000);
        QVERIFY(QFileInfo(deno).isExecutable());
        QCOMPARE(int(runtimeAtRetry.kind), int(JavaScriptRuntime::Kind::deno));
        QCOMPARE(runtimeAtRetry.path, deno);
        // The installed file, the status captured at retry and the success label all agree on
        // version 2.1.4.
        QCOMPARE(runtimeAtRetry.version, QStringLiteral("2.1.4"));
        const auto installed = harness.labelSaying(LF("Deno %@ est installé.", QStringLiteral("2.1.4")));
        QVERIFY(installed && installed->isVisible());
    }

    // A quality the video does not offer: the sheet's button sets this job to the best one and runs it
    // again with the matching format choice.
    void formatFailureRetriesInBestQuality()
    {
        // The first run uses Harness::add's 1080, which shows up in the recorded format selector
        // as a height limit.
        Harness harness(true, testsDir() + QStringLiteral("/engine/fake-yt-dlp"));
        harness.add(failingLink(QStringLiteral("ERROR: [youtube] abc: Requested format is not available. Use "
                                               "--list-formats for a list of available formats")));
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        QVERIFY(
            harness.recordedArguments().contains(QStringLiteral("bv*[height<=?1080]+ba/b[height<=?1080]")));
        harness.clickRowButton(0, JobDelegate::Action::Details);
        QVERIFY(harness.labelSaying(L(failureSentence(FailureCause::formatUnavailable))));

        // Removed so that the arguments read next come from the retried run.
        QVERIFY(QFile::remove(QDir(harness.out).filePath(QStringLiteral("run.json"))));
        // Queued again like the row's retry: it runs with the queue.
        harness.click(L("Réessayer en qualité Meilleure"));
        QCOMPARE(harness.store().queue().jobs().first().quality, QStringLiteral("best"));
        QCOMPARE(harness.store().queue().jobs().first().state, JobState::waiting);
        harness.click(L("Tout télécharger"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.store().queue().jobs().first().state, JobState::failed, 20000);
        const auto arguments = harness.recordedArguments();
        QCOMPARE(arguments.value(arguments.indexOf(QStringLiteral("-f")) + 1), QStringLiteral("bv*+ba/b"));
    }

    // Cancel marks the waiting job cancelled with the removed detail. Retry then puts it back to
    // waiting.
    void rowButtonsActOnTheStore()
    {
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2"));
        harness.setJob(1, [](VideoJob &job) { job.state = JobState::finished; });

        harness.clickRowButton(0, JobDelegate::Action::Cancel);
        QCOMPARE(harness.store().queue().jobs().first().state, JobState::cancelled);
        QCOMPARE(harness.store().queue().jobs().first().status, JobDetail::removed);
        harness.clickRowButton(0, JobDelegate::Action::Retry);
        QCOMPARE(harness.store().queue().jobs().first().state, JobState::waiting);

        // A finished job without a file shows its folder.
        harness.clickRowButton(1, JobDelegate::Action::ShowFile);
        QCOMPARE(harness.shown, QStringList{harness.out});
        // Once the job has a file, the same button shows that path instead of the folder. The file
        // need not exist for this.
        const auto file = harness.out + QStringLiteral("/clip.mp4");
        harness.setJob(1, [&](VideoJob &job) { job.file = file; });
        harness.clickRowButton(1, JobDelegate::Action::ShowFile);
        QCOMPARE(harness.shown.last(), file);
    }

    // "Extrait…" by the keyboard shortcut on the current row, then from the details sheet: the clip
    // reaches the job and its row, "Sans extrait" takes it back; a job that no longer waits offers none.
    void clipOfAWaitingJob()
    {
        // The window must be active for the keyboard shortcut to reach the list.
        Harness harness;
        QVERIFY(QTest::qWaitForWindowActive(harness.window.get()));
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2"));
        auto *list = harness.window->findChild<JobListView *>();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Ctrl+E opens the clip dialog for the current row with the focus inside it. 0:10, Tab,
        // 0:30 and Return give the start and the end.
        QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
        auto *dialog = harness.window->findChild<ClipDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0:10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0:30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The times are stored in milliseconds: 0:10 is 10000 and 0:30 is 30000.
        QCOMPARE(harness.store().queue().jobs().first().clip, std::optional(Clip{10000, 30000, true}));
        // The row's accessible text carries the range as leftToRight formats it inside the
        // translated clip text.
        const auto clipText = LF("Extrait %@", leftToRight(QStringLiteral("0:10 – 0:30")));
        QVERIFY(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().contains(clipText));

        harness.clickRowButton(0, JobDelegate::Action::Details);
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet);
        const auto labels = sheet->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
            return label->isVisible() && label->text() == clipText;
        }));
        // Searches one parent by accessible name, so the sheet's buttons and the dialog's buttons
        // are kept apart.
        const auto buttonNamed = [](QWidget *parent, const QString &name) -> QPushButton * {
            for (auto *button : parent->findChildren<QPushButton *>()) {
                if (button->accessibleName() == name)
                    return button;
            }
            return nullptr;
        };
        auto *clipButton = buttonNamed(sheet, L("Extrait…"));
        QVERIFY(clipButton && clipButton->isVisible());
        clipButton->click();
        // Looked up again and polled, since this dialog comes from the sheet's button.
        QTRY_VERIFY((dialog = harness.window->findChild<ClipDialog *>()) && dialog->isVisible());
        buttonNamed(dialog, L("Sans extrait"))->click();
        QVERIFY(!harness.store().queue().jobs().first().clip);

        // Once the job is finished, the sheet's clip button hides.
        harness.setJob(0, [](VideoJob &job) { job.state = JobState::finished; });
        QTRY_VERIFY(!clipButton->isVisible());
    }

    // A choice that cannot be written is said in the notice line, where the queue's failed saves are, in
    // the language of the moment, until the queue has something new to say; the file keeps what it held.
    void unsavedPreferenceIsSaidInTheNoticeLine()
    {
        // A small private tmpfs is mounted over the preferences folder and then filled, so the
        // next save fails for lack of space. Where that cannot be set up, the test is skipped with
        // the reason.
        const auto folder = QFileInfo(preferencesFile).path();
        const PrivateTmpfs tmpfs(folder, 64);
        if (!tmpfs.error().isEmpty())
            QSKIP(qPrintable(tmpfs.error()));
        Harness harness;
        QFile stored(preferencesFile);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The file as saved before the disk filled. A failed save must leave these bytes
        // untouched.
        const auto good = stored.readAll();
        stored.close();
        QVERIFY(fillFileSystem(folder));

        auto *quality = harness.named<QComboBox>(L("Qualité"));
        quality->setFocus();
        QTest::keyClick(quality, Qt::Key_Down);
        // The choice still changes in memory to 1080, even though it could not be saved.
        QCOMPARE(harness.preferences.quality(), QStringLiteral("1080"));
        // Carries the system's text for ENOSPC and is rebuilt after the language changes, hence a
        // lambda.
        const auto notice = [] {
            return LF(QT_TRID_NOOP("Impossible d’enregistrer les préférences : %@"),
                      QString::fromLocal8Bit(std::strerror(ENOSPC)));
        };
        QVERIFY2(harness.named(notice()), qPrintable(notice()));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), good);

        applyInterfaceLanguage(QStringLiteral("de"));
        QVERIFY(notice().startsWith(QStringLiteral("Einstellungen")));
        QTRY_VERIFY2(harness.named(notice()), qPrintable(notice()));

        // Adding a job gives the queue a new notice, which takes the place of the preferences
        // notice in the same line.
        harness.add(QStringLiteral("https://v.example/1"));
        QVERIFY2(harness.named(harness.store().queue().notice()),
                 qPrintable(harness.store().queue().notice()));
        QVERIFY(!harness.named(notice()));
    }

    void chosenFolderServesNewJobsOnly()
    {
        // With folderAnswer still empty, choosing a folder keeps the current one.
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1"));
        harness.click(L("Choisir le dossier de téléchargement"));
        QCOMPARE(preferences()->folder(), harness.out);

        // Every occurrence of the home folder is abbreviated, not only a leading one.
        harness.folderAnswer = QDir::homePath() + QStringLiteral("/films") + QDir::homePath();
        harness.click(L("Choisir le dossier de téléchargement"));
        QCOMPARE(preferences()->folder(), harness.folderAnswer);
        QVERIFY(harness.named(QStringLiteral("~/films~")));
        // The job added before the change keeps its folder. Only the job added after it gets the
        // new one.
        QCOMPARE(harness.store().queue().jobs().first().folder, harness.out);
        QTest::keyClicks(harness.input(), QStringLiteral("https://v.example/2"));
        harness.click(L("Ajouter à la file"));
        QCOMPARE(harness.store().queue().jobs().last().folder, harness.folderAnswer);

        // Opening the downloaded videos asks the desktop for the chosen folder as a local file
        // URL.
        harness.click(L("Voir les vidéos téléchargées"));
        QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.folderAnswer)});
    }

    // Results are queued at once. A result whose link already has a waiting job gives that job its
    // title. The finished job with the same link as Gamma is no duplicate and keeps its own title.
    void searchResultsTitleTheirWaitingJobs()
    {
        Harness harness;
        harness.add(QStringLiteral("https://v.example/a https://v.example/c"));
        harness.setJob(1, [](VideoJob &job) {
            job.state = JobState::finished;
            job.title = QStringLiteral("Finished before");
        });
        const auto found = [](const QString &title, const QString &url) {
            return FoundVideo{QStringLiteral("YouTube") + title, title, {}, url, {}, {}};
        };
        harness.window->addSearchResults(
            {found(QStringLiteral("Alpha"), QStringLiteral("https://v.example/a")),
             found(QStringLiteral("Beta"), QStringLiteral("https://v.example/b")),
             found(QStringLiteral("Gamma"), QStringLiteral("https://v.example/c"))});

        // One add for all three: a is already waiting, b and c are new.
        const auto notice = LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), 2) + QStringLiteral(" · ") +
                            LF(QT_TRID_NOOP("%d doublon(s) ignoré(s)"), 1);
        QCOMPARE(harness.store().queue().notice(), notice);
        QStringList titles;
        for (const auto &job : harness.store().queue().jobs())
            titles << job.title;
        QCOMPARE(titles, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Finished before"),
                                      QStringLiteral("Beta"), QStringLiteral("Gamma")}));
        // The titles reach the saved queue file as well. The input stays empty, since nothing was
        // typed into it.
        QStringList saved;
        for (const auto &job : readQueueFile(harness.queue))
            saved << job.title;
        QCOMPARE(saved, titles);
        QCOMPARE(harness.input()->toPlainText(), QString());
    }

    void searchSheetHandsItsTickedResultsToTheQueue()
    {
        // The search button opens a modal sheet, and clicking it again leaves exactly one sheet.
        Harness harness;
        harness.click(L("Rechercher un artiste ou un titre"));
        auto *sheet = harness.window->findChild<VideoSearchSheet *>();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QVERIFY(sheet->isModal());
        harness.click(L("Rechercher un artiste ou un titre"));
        QCOMPARE(harness.window->findChildren<VideoSearchSheet *>().size(), 1);

        QPointer<VideoSearchSheet> shown(sheet);
        // Two results are shown directly. Select all, then the add button labelled with the count
        // 2, hands both to the queue and closes the sheet.
        sheet->showResults({{QStringLiteral("YouTubeone"),
                             QStringLiteral("First result"),
                             {},
                             QStringLiteral("https://www.youtube.com/watch?v=one"),
                             {},
                             {}},
                            {QStringLiteral("YouTubetwo"),
                             QStringLiteral("Second result"),
                             {},
                             QStringLiteral("https://www.youtube.com/watch?v=two"),
                             {},
                             {}}});
        const auto buttonOf = [&](const QString &name) {
            const auto buttons = sheet->findChildren<QPushButton *>();
            const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](const QPushButton *button) {
                return button->accessibleName() == name;
            });
            return found == buttons.cend() ? nullptr : *found;
        };
        QTest::mouseClick(buttonOf(L("Tout sélectionner")), Qt::LeftButton);
        QTest::mouseClick(buttonOf(LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 2)), Qt::LeftButton);
        QTRY_VERIFY(shown.isNull());

        QCOMPARE(harness.store().queue().jobs().size(), 2);
        QCOMPARE(harness.store().queue().jobs().at(0).title, QStringLiteral("First result"));
        QCOMPARE(harness.store().queue().jobs().at(1).title, QStringLiteral("Second result"));
        // Queued results take the window's current quality, 1440, along with their titles.
        QCOMPARE(harness.store().queue().jobs().at(1).quality, QStringLiteral("1440"));
    }

    // A playlist in a paste opens its picker instead of becoming a job, the other links are queued as
    // usual; the ticked videos then go through the rules of any pasted link: duplicates by the video,
    // the notice, the current choices, each with its title. Two playlists open one after the other.
    void playlistLinksOpenAPickerOfTheirVideos()
    {
        // This downloader answers the playlist called three with three entries and the one called
        // none with no entry, as the checks below show.
        Harness harness(true, testsDir() + QStringLiteral("/ui/fake-yt-dlp-playlist"));
        // The first entry of the list, spelt otherwise, is waiting already.
        harness.add(QStringLiteral("https://youtu.be/p000000001"));
        // Of the four lines, one link is queued, the plain word is refused and left in the input,
        // and both playlists count as to be browsed rather than as jobs.
        harness.input()->setPlainText(QStringLiteral("https://v.example/1\n"
                                                     "https://www.youtube.com/playlist?list=three\n"
                                                     "nothing\n"
                                                     "https://www.youtube.com/playlist?list=none"));
        harness.click(L("Ajouter à la file"));
        QCOMPARE(harness.input()->toPlainText(), QStringLiteral("nothing"));
        // Two jobs: the one added beforehand and the single plain link.
        QCOMPARE(harness.store().queue().jobs().size(), 2);
        const auto dot = QStringLiteral(" · ");
        QCOMPARE(harness.store().queue().notice(), LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), 1) + dot +
                                                       LF(QT_TRID_NOOP("%d lien(s) invalide(s)"), 1) + dot +
                                                       LF(QT_TRID_NOOP("%d playlist(s) à parcourir"), 2));

        // The first playlist's picker is modal and its rows arrive after it opens, hence the
        // polled count.
        QPointer<PlaylistPicker> picker = harness.window->playlistPicker();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(picker->isModal());
        QTRY_COMPARE(picker->results().rowCount(), 3);
        const auto buttonOf = [](QWidget *root, const QString &name) {
            const auto buttons = root->findChildren<QPushButton *>();
            const auto found = std::find_if(buttons.cbegin(), buttons.cend(), [&](const QPushButton *button) {
                return button->accessibleName() == name;
            });
            return found == buttons.cend() ? nullptr : *found;
        };
        // All three entries are ticked. The first matches the waiting job under another spelling
        // of the link, so two are added and one is ignored.
        QTest::mouseClick(buttonOf(picker, L("Tout sélectionner")), Qt::LeftButton);
        QTest::mouseClick(buttonOf(picker, LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 3)),
                          Qt::LeftButton);
        QTRY_VERIFY(picker.isNull());

        QCOMPARE(harness.store().queue().notice(), LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), 2) + dot +
                                                       LF(QT_TRID_NOOP("%d doublon(s) ignoré(s)"), 1));
        const auto &jobs = harness.store().queue().jobs();
        QCOMPARE(jobs.size(), 4);
        // The waiting job of the first video takes its title, as a search result's would.
        QCOMPARE(jobs.at(0).title, QStringLiteral("Première vidéo"));
        // New entries are queued with the watch form of their link, with their titles, the
        // window's quality 1440 and the out folder.
        QCOMPARE(jobs.at(2).url, QStringLiteral("https://www.youtube.com/watch?v=p000000002"));
        QCOMPARE(jobs.at(2).title, QStringLiteral("Entry 2"));
        QCOMPARE(jobs.at(3).title, QStringLiteral("Entry 3"));
        QCOMPARE(jobs.at(3).quality, QStringLiteral("1440"));
        QCOMPARE(jobs.at(3).folder, harness.out);

        // Then the second playlist, which is empty and says so.
        QTRY_VERIFY(harness.window->playlistPicker() && harness.window->playlistPicker()->isVisible());
        picker = harness.window->playlistPicker();
        // The empty playlist's picker says it holds nothing and shows that it is the second of
        // two.
        const auto labels = picker->findChildren<QLabel *>();
        QTRY_VERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->isVisible() && label->text() == L("Cette playlist ne contient aucune vidéo.");
        }));
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->isVisible() && label->text() == LF(QT_TRID_NOOP("Playlist %d sur %d"), 2, 2);
        }));
        // Closing it adds nothing.
        QTest::mouseClick(buttonOf(picker, L("Fermer")), Qt::LeftButton);
        QTRY_VERIFY(picker.isNull());
        QCOMPARE(harness.store().queue().jobs().size(), 4);
        // A short wait gives any further picker time to open before checking that none did.
        QTest::qWait(50);
        QVERIFY(!harness.window->playlistPicker());
    }

    // Every language the application lists, at the usual font, plus German and Japanese at 1.5
    // times.
    void noTextIsCutInAnyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("fontScale");
        for (const auto &language : lumatrekLanguages())
            QTest::newRow(language.id.toUtf8().constData()) << language.id << 1.0;
        // A desktop font half as large again as the usual one.
        QTest::newRow("de, 1.5× font") << QStringLiteral("de") << 1.5;
        QTest::newRow("ja, 1.5× font") << QStringLiteral("ja") << 1.5;
    }

    // At the smallest size of the window, with jobs and the footer's button shown.
    void noTextIsCutInAnyLanguage()
    {
        QFETCH(QString, language);
        QFETCH(qreal, fontScale);
        // Chosen before the window opens: its texts are looked up in that language from the start.
        preferences()->setLanguage(language);
        setCurrentLanguage(language);
        Fonts::setScale(fontScale);
        // As the application sets it at start.
        QApplication::setFont(Fonts::body());
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1"));
        harness.setJob(0, [](VideoJob &job) { job.state = JobState::finished; });
        // The smallest window size, scaled with the fonts, with the exposure and the pending
        // events handled before anything is measured.
        harness.window->resize(Fonts::scaled(QSize(1050, 800)));
        QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
        QCoreApplication::processEvents();

        // Every visible label, button and combo box is checked. Any that does not fit is collected
        // by its text, so one failure lists all of them together.
        QStringList cut;
        const auto widgets = harness.window->findChildren<QWidget *>();
        for (auto *widget : widgets) {
            if (!widget->isVisible())
                continue;
            const auto *label = qobject_cast<QLabel *>(widget);
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            const auto *combo = qobject_cast<QComboBox *>(widget);
            if (!label && !button && !combo)
                continue;
            // By default a widget fits when its preferred width is at most its actual width.
            bool fits = widget->sizeHint().width() <= widget->width();
            if (combo) {
                // A picker needs room for the entry it shows, not for its longest one.
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.currentText = combo->currentText();
                const auto field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                  QStyle::SC_ComboBoxEditField, combo);
                fits = combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width();
            } else if ((label && label->wordWrap()) || (!label && widget->hasHeightForWidth())) {
                fits = widget->heightForWidth(widget->width()) <= widget->height();
            }
            if (!fits)
                cut << (label ? label->text() : button ? button->text() : combo->currentText());
        }
        // A queue row and a search result grow with the font as a whole, margins, badge, picture and
        // buttons with the text, so that its lines keep their room in it; the buttons stay inside it.
        auto *list = harness.window->findChild<JobListView *>();
        const auto index = list->model()->index(0, 0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(index);
        // Each call changes the global scale and the font. That is why the usual sizes are taken
        // at scale 1 first and the test's scale comes second, and why cleanup restores both.
        const auto rowHeightAt = [&](qreal scale) {
            Fonts::setScale(scale);
            QApplication::setFont(Fonts::body());
            return list->jobDelegate()->sizeHint(option, index).height();
        };
        // A search result's row, likewise.
        SearchResultModel results;
        results.setResults({FoundVideo{QStringLiteral("1"),
                                       QStringLiteral("Nuit étoilée"),
                                       QStringLiteral("Camille"),
                                       QStringLiteral("https://v.example/1"),
                                       {},
                                       QStringLiteral("4:12")}},
                           QStringLiteral("YouTube"));
        ThumbnailLoader thumbnails;
        SearchResultView resultView(&thumbnails);
        resultView.setModel(&results);
        const auto resultHeightAt = [&](qreal scale) {
            Fonts::setScale(scale);
            QApplication::setFont(Fonts::body());
            return resultView.sizeHintForRow(0);
        };
        // Worked example: at 1.5 with a usual row of 60 pixels, the row must be at least 90 less
        // 4, so 86 pixels high.
        const int usual = rowHeightAt(1);
        const int usualResult = resultHeightAt(1);
        // A pixel lost to rounding in each of the row's lengths.
        if (rowHeightAt(fontScale) < usual * fontScale - 4)
            cut << QStringLiteral("queue row");
        if (resultHeightAt(fontScale) < usualResult * fontScale - 4)
            cut << QStringLiteral("search result row");
        // Every button the delegate lays out for the row must lie inside the row's rectangle. One
        // outside is reported by its menu text.
        for (const auto &[action, button] : list->jobDelegate()->buttons(option, index)) {
            if (!option.rect.contains(button))
                cut << JobDelegate::menuText(action);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    // What a screen reader reads of a row and what it can do with it: the very buttons the row paints.
    void queueRowsSpeakAndAct()
    {
        // Row 0 is downloading at 46 percent with a three-part progress status, and row 1 has
        // failed.
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2"));
        harness.setJob(0, [](VideoJob &job) {
            job.title = QStringLiteral("Nuit étoilée");
            job.state = JobState::downloading;
            job.progress = 0.46;
            job.status = JobStatus::progress(
                {QStringLiteral("46.0%"), QStringLiteral("3.20MiB/s"), QStringLiteral("00:41")});
        });
        harness.setJob(1, [](VideoJob &job) { job.state = JobState::failed; });
        auto *view = harness.window->findChild<JobListView *>();
        auto *list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 2);
        auto *row = list->child(0);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(list->indexOfChild(row), 0);
        // The name joins the title, the state text, the rounded percentage and the status parts
        // separated by a middle dot.
        QCOMPARE(row->text(QAccessible::Name),
                 QStringLiteral("Nuit étoilée, ") + JobListModel::stateText(JobState::downloading) +
                     QStringLiteral(", 46%, ") + QStringLiteral("46.0% · 3.20MiB/s · 00:41"));
        // The row reports a screen rectangle that overlaps the viewport, so a screen reader can
        // locate it.
        QVERIFY(
            row->rect().intersects(QRect(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size())));
        // The accessible actions match the row's painted buttons. A downloading row offers cancel
        // and details. A failed row offers retry, details and the choice of formats.
        QCOMPARE(row->actionInterface()->actionNames(), (QStringList{L("Annuler"), L("Voir les détails")}));
        QCOMPARE(list->child(1)->actionInterface()->actionNames(),
                 (QStringList{L("Réessayer"), L("Voir les détails"), L("Choisir les formats…")}));

        row->actionInterface()->doAction(L("Voir les détails"));
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->jobId(), harness.store().queue().jobs().at(0).id);
        // Cancelling through the accessible action changes the stored state, which is polled.
        row->actionInterface()->doAction(L("Annuler"));
        QTRY_COMPARE(harness.store().queue().jobs().at(0).state, JobState::cancelled);
        // The same row, its new state and actions.
        QCOMPARE(list->child(0), row);
        QCOMPARE(row->actionInterface()->actionNames(), (QStringList{L("Réessayer"), L("Voir les détails")}));
    }

    // Return and a double click open the details; the arrows across the row reach its buttons.
    void keyboardDrivesTheQueue()
    {
        // Return opens the details of the current row. Closing the sheet and flushing the deferred
        // deletions ensures the next findChild meets the new sheet, not the closed one.
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2"));
        auto *view = harness.window->findChild<JobListView *>();
        QVERIFY(QTest::qWaitForWindowActive(harness.window.get()));
        view->setFocus();
        view->setCurrentIndex(view->model()->index(1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        auto *sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->jobId(), harness.store().queue().jobs().at(1).id);
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const auto first = view->model()->index(0, 0);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        sheet = harness.window->findChild<JobDetailsDialog *>();
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->jobId(), harness.store().queue().jobs().at(0).id);
        sheet->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Right reaches "Annuler", Space presses it; the row itself stays current.
        view->setFocus();
        view->setCurrentIndex(first);
        // On a waiting row, Right moves to cancel and then to details, Left goes back to cancel,
        // and Space presses it, while the row stays current.
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->jobDelegate()->focusedButton(first), JobDelegate::Action::Cancel);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->jobDelegate()->focusedButton(first), JobDelegate::Action::Details);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(harness.store().queue().jobs().at(0).state, JobState::cancelled);
        QCOMPARE(view->currentIndex(), first);
        // Moving to another row leaves the buttons of the last one.
        QTest::keyClick(view, Qt::Key_Down);
        QVERIFY(!view->jobDelegate()->focusedButton(view->currentIndex()));
    }

    void filtersAreOneChoice()
    {
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2"));
        harness.setJob(1, [](VideoJob &job) { job.state = JobState::finished; });
        // The filters are radio buttons to assistive technology. The first action on Finished
        // checks it, shows only the finished job and leaves All unchecked.
        auto *finished = harness.named<QAbstractButton>(L(QueueFilter::finished));
        QVERIFY(finished);
        auto *entry = QAccessible::queryAccessibleInterface(finished);
        QCOMPARE(entry->role(), QAccessible::RadioButton);
        QCOMPARE(entry->text(QAccessible::Name), L(QueueFilter::finished));
        const auto actions = entry->actionInterface()->actionNames();
        QVERIFY(!actions.isEmpty());
        entry->actionInterface()->doAction(actions.constFirst());
        QVERIFY(entry->state().checked);
        QCOMPARE(harness.visibleTitles(), QStringList{harness.store().queue().jobs().at(1).title});
        QVERIFY(!QAccessible::queryAccessibleInterface(harness.named<QAbstractButton>(L(QueueFilter::all)))
                     ->state()
                     .checked);
    }

    // Every control a screen reader meets has a name, hidden ones (a field's clear button) included.
    void noControlWithoutAName()
    {
        // A filter text is set so that the field's clear button exists. The walk covers the whole
        // accessible tree from the window, so rows count as well as widgets.
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1"));
        harness.named<QLineEdit>(L("Filtrer la liste"))->setText(QStringLiteral("v"));
        const QSet<QAccessible::Role> controls{
            QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,
            QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::List,
            QAccessible::ListItem,   QAccessible::ButtonMenu,   QAccessible::MenuItem,
        };
        QStringList unnamed;
        int checked = 0;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            if (controls.contains(node->role())) {
                ++checked;
                // A node with no backing object is reported as row, since it has no class name to
                // print.
                if (node->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << QString::fromLatin1(node->object() ? node->object()->metaObject()->className()
                                                                  : "row");
            }
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(harness.window.get()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // At least 20 controls must have been met, so a walk that found little cannot pass.
        QVERIFY(checked >= 20);
    }

    void shortcutsReachTheMainControls()
    {
        // Ctrl+F focuses the filter field and Ctrl+L the link input. Ctrl+Return in the input adds
        // what it holds.
        Harness harness;
        QVERIFY(QTest::qWaitForWindowActive(harness.window.get()));
        QTest::keyClick(harness.window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), harness.named<QLineEdit>(L("Filtrer la liste")));
        QTest::keyClick(harness.window.get(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), harness.input());
        QTest::keyClicks(harness.input(), QStringLiteral("https://v.example/1"));
        QTest::keyClick(harness.input(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(harness.store().queue().jobs().size(), 1);
    }

    // Links dropped on the window join the input, which takes the focus; nothing is queued yet.
    void droppedLinksJoinTheInput_data()
    {
        QTest::addColumn<bool>("asUris");
        QTest::newRow("text/uri-list") << true;
        QTest::newRow("plain text") << false;
    }

    void droppedLinksJoinTheInput()
    {
        QFETCH(bool, asUris);
        Harness harness;
        QTest::keyClicks(harness.input(), QStringLiteral("https://v.example/typed"));
        // The focus is moved away first, so the test can see the drop bring it back to the input.
        harness.named<QLineEdit>(L("Filtrer la liste"))->setFocus();
        QMimeData data;
        if (asUris)
            data.setUrls(
                {QUrl(QStringLiteral("https://v.example/1")), QUrl(QStringLiteral("https://v.example/2"))});
        else
            data.setText(QStringLiteral("https://v.example/1\nhttps://v.example/2"));
        // The drop point is the centre of the queue area, mapped to window coordinates. Both
        // events are sent to the window itself, and both must be accepted.
        auto *target = harness.named<QWidget>(L("File de téléchargements"));
        const QPoint at = target->mapTo(harness.window.get(), target->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(harness.window.get(), &drop);
        QVERIFY(drop.isAccepted());
        // Dropped links are appended after the typed one, one per line, whether they came as URLs
        // or as plain text.
        QCOMPARE(harness.input()->toPlainText(),
                 QStringLiteral("https://v.example/typed\nhttps://v.example/1\nhttps://v.example/2"));
        QTRY_VERIFY(harness.input()->hasFocus());
        QVERIFY(harness.store().queue().jobs().isEmpty());
    }

    // While the user looks elsewhere, the desktop tells of a failure and of a queue that has run empty;
    // a click brings the window back.
    void notificationsWhileAway()
    {
        // Another window is shown and activated, so the main window is no longer active.
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1 https://v.example/2 https://v.example/3"));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(!harness.window->isActiveWindow());
        // A finished job alone sends nothing. The failed job sends its title with the failure
        // status text.
        harness.setJob(0, [](VideoJob &job) { job.state = JobState::finished; });
        harness.setJob(1, [](VideoJob &job) {
            job.title = QStringLiteral("Nuit étoilée");
            job.state = JobState::failed;
            job.status = JobDetail::failedSeeDetails;
        });
        QCOMPARE(harness.notified, QStringList{QStringLiteral("Nuit étoilée: ") +
                                               JobListModel::statusText(JobDetail::failedSeeDetails)});
        // Once the last job finishes, nothing is left waiting, and one summary tells of 2 finished
        // and 1 failed.
        harness.setJob(2, [](VideoJob &job) { job.state = JobState::finished; });
        QCOMPARE(harness.notified.size(), 2);
        QCOMPARE(harness.notified.at(1), L("File de téléchargements") + QStringLiteral(": ") +
                                             LF(QT_TRID_NOOP("%d terminées, %d en erreur"), 2, 1));
        // Calling the recorded click handler must make the window active again.
        harness.clickNotification();
        QTRY_VERIFY(harness.window->isActiveWindow());

        // In front of the user, the window says it itself.
        harness.setJob(1, [](VideoJob &job) { job.state = JobState::waiting; });
        // Failing again while the window is active adds no notification, so the count stays 2.
        harness.setJob(1, [](VideoJob &job) { job.state = JobState::failed; });
        QCOMPARE(harness.notified.size(), 2);
    }

    // What the last look at the release location found is offered once the check of the tools knows the
    // yt-dlp in use, and only while it is newer; the window itself asks no release location here.
    void newerYtDlpIsOffered()
    {
        {
            // Stored as a look made today, whose found version is newer than the one in use. The
            // block closes the object before the window reads the file.
            auto stored = preferences();
            stored->setYtDlpLook(QDate::currentDate(), QStringLiteral("2099.01.02"));
        }
        // Recent, so that nothing worse than an update is to be said.
        const auto inUse = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy.MM.dd"));
        QTemporaryDir bin;
        // A small yt-dlp script that prints the in-use date for --version and two options for
        // --help, and exits 0 for anything else.
        QFile ytdlp(bin.filePath(QStringLiteral("yt-dlp")));
        QVERIFY(ytdlp.open(QIODevice::WriteOnly));
        ytdlp.write("#!/bin/sh\n[ \"$1\" = --version ] && echo " + inUse.toUtf8() +
                    "\n"
                    "[ \"$1\" = --help ] && echo '  --progress-delta  --js-runtimes'\nexit 0\n");
        ytdlp.close();
        QVERIFY(ytdlp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Harness harness(true, ytdlp.fileName());
        const auto offer = LF(QT_TRID_NOOP("Une nouvelle version de yt-dlp est disponible (%@)."),
                              leftToRight(QStringLiteral("2099.01.02")));
        // Before the tool check has run, no offer shows, even though the look is stored.
        QVERIFY(!harness.labelSaying(offer));
        harness.window->toolChecker().refresh();
        QTRY_VERIFY_WITH_TIMEOUT(harness.labelSaying(offer) && harness.labelSaying(offer)->isVisible(),
                                 20000);
        auto *update = harness.named<QPushButton>(L("Mettre à jour yt-dlp"));
        QVERIFY(update && update->isVisible());

        // The same version as the one in use is no offer.
        harness.preferences.setYtDlpLook(QDate::currentDate(), inUse);
        // With the found version equal to the one in use, the next check hides the button and the
        // offer. The look is cleared at the end so it is not left behind.
        harness.window->toolChecker().refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!update->isVisible(), 20000);
        QVERIFY(!harness.labelSaying(offer) || !harness.labelSaying(offer)->isVisible());
        harness.preferences.setYtDlpLook({}, {});
    }

    // The out folder does not exist beforehand. The button creates it, then asks the desktop to
    // open it as a local file URL.
    void openingTheFolderMakesIt()
    {
        Harness harness;
        QVERIFY(!QFileInfo::exists(harness.out));
        harness.click(L("Voir les vidéos téléchargées"));
        QVERIFY(QFileInfo(harness.out).isDir());
        QCOMPARE(harness.opened, QList<QUrl>{QUrl::fromLocalFile(harness.out)});
    }

    // Checks widgets rather than the accessible tree: every button, picker, line edit, text edit
    // or item view visible to the window must have a non-empty accessible name, and at least 15
    // must be found.
    void everyControlHasAnAccessibleName()
    {
        Harness harness;
        harness.add(QStringLiteral("https://v.example/1"));
        const auto widgets = harness.window->findChildren<QWidget *>();
        int checked = 0;
        for (auto *widget : widgets) {
            const bool control = qobject_cast<QAbstractButton *>(widget) ||
                                 qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                                 qobject_cast<QPlainTextEdit *>(widget) ||
                                 qobject_cast<QAbstractItemView *>(widget);
            if (!control || !widget->isVisibleTo(harness.window.get()))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), widget->metaObject()->className());
            ++checked;
        }
        QVERIFY(checked >= 15);
    }
};

// Creates the application for these widget tests and runs each private slot in order, with init
// before and cleanup after every test.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
