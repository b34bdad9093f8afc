// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "engine/FailureCause.h"
#include "ui/PlaylistPicker.h"
#include "ui/SearchResultModel.h"
#include "ui/SearchResultView.h"
#include "ui/Style.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class PlaylistPickerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_log = nullptr;
    ToolFolder *m_tools = nullptr;
    QList<QList<FoundVideo>> m_added;
    QList<QUrl> m_opened;
    QStringList m_downloaded;

    static void setLanguage(const QString &code) { setCurrentLanguage(code); }

    static QString playlist(const QString &mode)
    {
        return QStringLiteral("https://www.youtube.com/playlist?list=") + mode;
    }

    std::unique_ptr<PlaylistPicker>
    makePicker(const ToolContext &tools,
               std::chrono::milliseconds timeLimit = PlaylistReader::defaultTimeLimit)
    {
        auto picker = std::make_unique<PlaylistPicker>(
            [this](const QList<FoundVideo> &videos) { m_added.append(videos); }, tools,
            [this](const QString &link) { return m_downloaded.contains(link); }, nullptr,
            [this](const QUrl &url) {
                m_opened.append(url);
                return true;
            },
            timeLimit);
        picker->show();
        return picker;
    }

    std::unique_ptr<PlaylistPicker> makePicker() { return makePicker(m_tools->context()); }

    template<typename T> static T *named(QWidget &root, const QString &name)
    {
        const auto all = root.findChildren<T *>();
        for (auto *widget : all) {
            if (widget->accessibleName() == name && widget->isVisibleTo(&root))
                return widget;
        }
        return nullptr;
    }

    static QStringList shownTexts(QWidget &root)
    {
        QStringList texts;
        const auto all = root.findChildren<QLabel *>();
        for (auto *label : all) {
            if (label->isVisibleTo(&root) && !label->text().isEmpty())
                texts << label->text();
        }
        return texts;
    }

    static bool reading(PlaylistPicker &picker)
    {
        return shownTexts(picker).contains(L("Lecture de la playlist…"));
    }

    static QStringList titles(const PlaylistPicker &picker)
    {
        QStringList list;
        for (int row = 0; row < picker.results().rowCount(); ++row)
            list << picker.results().index(row).data().toString();
        return list;
    }

    static QStringList lastCall(const QString &logFolder)
    {
        QFile file(QDir(logFolder).filePath(QStringLiteral("calls.jsonl")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto lines = file.readAll().trimmed().split('\n');
        QStringList arguments;
        for (const auto &value : QJsonDocument::fromJson(lines.last()).array())
            arguments << value.toString();
        return arguments;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        setLanguage(QStringLiteral("fr"));
        // As the application looks, so that the pictures show what a user sees.
        applyLumatrekStyle();
    }

    void init()
    {
        m_added.clear();
        m_opened.clear();
        m_log = new QTemporaryDir;
        m_tools = new ToolFolder;
        QVERIFY(
            m_tools->link(QStringLiteral("yt-dlp"), testsDir() + QStringLiteral("/ui/fake-yt-dlp-playlist")));
        qputenv("FAKE_YTDLP_LOG", m_log->path().toUtf8());
    }

    void cleanup()
    {
        m_downloaded.clear();
        setLanguage(QStringLiteral("fr"));
        delete m_tools;
        delete m_log;
    }

    // A video downloaded before says so on its row and is left out when all are ticked.
    void downloadedVideosSaySoAndStayUnticked()
    {
        m_downloaded = {QStringLiteral("https://www.youtube.com/watch?v=p000000002")};
        auto picker = makePicker();
        picker->read(playlist(QStringLiteral("three")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        QCOMPARE(picker->results().rowCount(), 3);
        const auto second = picker->results().index(1);
        QVERIFY(second.data(SearchResultModel::DownloadedRole).toBool());
        QCOMPARE(second.data(SearchResultModel::DetailsRole).toString(),
                 L("Déjà téléchargée") + QStringLiteral(" · ") + isolated(QStringLiteral("Channel")) +
                     QStringLiteral(" · ") + leftToRight(QStringLiteral("2:05")));
        QVERIFY(!picker->results().index(0).data(SearchResultModel::DownloadedRole).toBool());
        QTest::mouseClick(named<QPushButton>(*picker, L("Tout sélectionner")), Qt::LeftButton);
        QCOMPARE(picker->results().tickedCount(), 2);
        QCOMPARE(second.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    }

    // "Suivre" waits for the whole list, follows it with every listed video as seen, and queues what
    // is ticked at once.
    void followsTheListRead()
    {
        QList<FoundVideo> listed;
        QString followed;
        PlaylistPicker picker([this](const QList<FoundVideo> &videos) { m_added.append(videos); },
                              m_tools->context(), {}, nullptr, {}, PlaylistReader::defaultTimeLimit,
                              [&](const QString &link, const QString &, const QList<FoundVideo> &videos) {
                                  followed = link;
                                  listed = videos;
                              });
        picker.show();
        picker.read(playlist(QStringLiteral("three")));
        auto *follow = named<QPushButton>(picker, L("Suivre"));
        QVERIFY(follow);
        QVERIFY(!follow->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!reading(picker), 30000);
        QVERIFY(follow->isEnabled());
        picker.results().toggle(picker.results().index(1));
        if (const auto folder = qEnvironmentVariable("LUMATREK_PICTURES"); !folder.isEmpty())
            picker.grab().save(QDir(folder).filePath(QStringLiteral("playlist-picker-follow.png")));
        follow->click();
        QCOMPARE(followed, playlist(QStringLiteral("three")));
        QCOMPARE(listed.size(), 3);
        QCOMPARE(m_added.size(), 1);
        QCOMPARE(m_added.first().size(), 1);
        QCOMPARE(m_added.first().first().url, listed.at(1).url);
        QVERIFY(!picker.isVisible());
    }

    // The list fills as yt-dlp prints its entries: one row per video (one listed twice is one row),
    // with its title, author and duration; the count follows; an empty list says so.
    void fillsFromTheListAsItComes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::newRow("three") << QStringLiteral("three") << 3 << QStringLiteral("Entry 3");
        QTest::newRow("none") << QStringLiteral("none") << 0 << QString();
        QTest::newRow("5,000") << QStringLiteral("many") << 5000 << QStringLiteral("Entry 5000");
    }

    void fillsFromTheListAsItComes()
    {
        QFETCH(QString, mode);
        QFETCH(int, rows);
        QFETCH(QString, last);
        auto picker = makePicker();
        QSignalSpy inserted(&picker->results(), &SearchResultModel::rowsInserted);
        picker->read(playlist(mode));
        QVERIFY(reading(*picker));
        QVERIFY(named<QPushButton>(*picker, L("Annuler")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        QVERIFY(!named<QPushButton>(*picker, L("Annuler")));

        QCOMPARE(picker->results().rowCount(), rows);
        QVERIFY(shownTexts(*picker).contains(LF(QT_TRID_NOOP("%d vidéo(s) dans la playlist"), rows)));
        QCOMPARE(named<QPushButton>(*picker, L("Tout sélectionner"))->isEnabled(), rows > 0);
        if (rows == 0) {
            QVERIFY(shownTexts(*picker).contains(L("Cette playlist ne contient aucune vidéo.")));
            return;
        }
        QVERIFY(!shownTexts(*picker).contains(L("Cette playlist ne contient aucune vidéo.")));
        QCOMPARE(titles(*picker).last(), last);
        const auto first = picker->results().index(0);
        QCOMPARE(first.data(SearchResultModel::UrlRole).toString(),
                 QStringLiteral("https://www.youtube.com/watch?v=p000000001"));
        // The channel in its own direction, the duration left to right.
        QCOMPARE(first.data(SearchResultModel::DetailsRole).toString(),
                 QStringLiteral("\u2068Channel\u2069 · \u20661:05\u2069"));
        QVERIFY(first.data(SearchResultModel::ThumbnailRole)
                    .toUrl()
                    .toString()
                    .startsWith(QLatin1String("https://127.0.0.1:9/vi/p000000001/")));
        // A long list arrives in several batches, each one insertion.
        if (rows == 5000)
            QVERIFY2(inserted.count() > 1 && inserted.count() < 5000,
                     qPrintable(QString::number(inserted.count())));

        // What yt-dlp is asked: entries a line each, as they come, the link alone after "--".
        const auto arguments = lastCall(m_log->path());
        for (const auto *option : {"--flat-playlist", "--lazy-playlist", "--dump-json", "--ignore-config"})
            QVERIFY2(arguments.contains(QLatin1String(option)), option);
        QCOMPARE(arguments.mid(arguments.size() - 2), (QStringList{QStringLiteral("--"), playlist(mode)}));
    }

    // The ticked videos, in the order of the list, go to the queue as the picker closes; nothing is
    // handed over when it is closed.
    void addsTheTickedVideos()
    {
        auto picker = makePicker();
        picker->read(playlist(QStringLiteral("three")));
        QTRY_COMPARE(picker->results().rowCount(), 3);
        auto *add = named<QPushButton>(*picker, LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 0));
        QVERIFY(add && !add->isEnabled());
        picker->results().toggle(picker->results().index(2));
        picker->results().toggle(picker->results().index(0));
        add = named<QPushButton>(*picker, LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 2));
        QVERIFY(add && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(m_added.size(), 1);
        QCOMPARE(m_added.first().size(), 2);
        QCOMPARE(m_added.first().at(0).title, QStringLiteral("Première vidéo"));
        QCOMPARE(m_added.first().at(1).title, QStringLiteral("Entry 3"));
        QVERIFY(!picker->isVisible());

        auto other = makePicker();
        other->read(playlist(QStringLiteral("three")));
        QTRY_COMPARE(other->results().rowCount(), 3);
        QTest::mouseClick(named<QPushButton>(*other, L("Tout sélectionner")), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(*other, L("Fermer")), Qt::LeftButton);
        QCOMPARE(m_added.size(), 1);
    }

    // A list that cannot be read says why in plain words, with yt-dlp's own words when no cause is
    // known; a missing yt-dlp says so at once.
    void aListThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("words"); // what yt-dlp said, shown when no cause is known
        QTest::newRow("private") << QStringLiteral("private") << int(FailureCause::signIn) << QString();
        QTest::newRow("unknown cause")
            << QStringLiteral("broken") << int(FailureCause::unknown)
            << QStringLiteral("ERROR: [youtube:tab] PLbroken: something unforeseen happened\n");
    }

    void aListThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, mode);
        QFETCH(int, cause);
        QFETCH(QString, words);
        setLanguage(QStringLiteral("de"));
        auto picker = makePicker();
        picker->read(playlist(mode));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        const auto *sentence = failureSentence(FailureCause(cause));
        const auto said =
            L("Impossible de lire cette playlist.") + QLatin1Char('\n') + (sentence ? L(sentence) : words);
        QVERIFY2(shownTexts(*picker).contains(said), qPrintable(shownTexts(*picker).join(u'|')));
        QCOMPARE(picker->results().rowCount(), 0);
    }

    // A list whose reading fails halfway keeps the videos read so far, and says that they are only the
    // beginning of the list, and why the rest is missing; it does not pass for the whole list.
    void aListCutShortSaysSo()
    {
        setLanguage(QStringLiteral("de"));
        auto picker = makePicker();
        picker->read(playlist(QStringLiteral("halfway")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        QCOMPARE(picker->results().rowCount(), 5);
        const auto texts = shownTexts(*picker);
        QVERIFY2(texts.contains(LF(QT_TRID_NOOP("%d vidéo(s) lue(s), liste incomplète"), 5)),
                 qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(LF(QT_TRID_NOOP("%d vidéo(s) dans la playlist"), 5)));
        QVERIFY(texts.contains(L("Seules les premières vidéos de la playlist ont pu être lues.") +
                               QLatin1Char('\n') + L(failureSentence(FailureCause::outdated))));
        QVERIFY(named<QPushButton>(*picker, L("Tout sélectionner"))->isEnabled());

        // The next list read in the same picker is whole again.
        picker->read(playlist(QStringLiteral("three")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        QVERIFY(shownTexts(*picker).contains(LF(QT_TRID_NOOP("%d vidéo(s) dans la playlist"), 3)));
    }

    // An answer that never ends its line is refused once it passes the bound; the entry before it stays.
    void anEndlessLineIsRefused()
    {
        auto picker = makePicker();
        picker->read(playlist(QStringLiteral("endless")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 30000);
        QVERIFY(shownTexts(*picker).contains(L("La réponse de la playlist est trop volumineuse.")));
        QCOMPARE(picker->results().rowCount(), 1);
    }

    void aMissingEngineIsSaidAtOnce()
    {
        QTemporaryDir empty;
        ToolContext none({empty.path()});
        auto picker = makePicker(none);
        picker->read(playlist(QStringLiteral("three")));
        QVERIFY(!reading(*picker));
        QVERIFY(
            shownTexts(*picker).contains(L("Le moteur de recherche est introuvable sur cet ordinateur.")));
    }

    // "Annuler" stops the reading; what has arrived stays to be picked from.
    void cancelKeepsWhatArrived()
    {
        auto picker = makePicker();
        picker->read(playlist(QStringLiteral("slow")));
        QTRY_COMPARE(picker->results().rowCount(), 2);
        QVERIFY(reading(*picker));
        QTest::mouseClick(named<QPushButton>(*picker, L("Annuler")), Qt::LeftButton);
        QVERIFY(!reading(*picker));
        QCOMPARE(picker->results().rowCount(), 2);
        QVERIFY(named<QPushButton>(*picker, L("Tout sélectionner"))->isEnabled());
    }

    // The time limit counts from the last entry: a list that keeps coming is read to its end, however
    // long it takes; one that goes quiet is stopped, and what arrived stays.
    void aListThatGoesQuietIsStopped()
    {
        const std::chrono::milliseconds limit(1000);
        auto steady = makePicker(m_tools->context(), limit);
        steady->read(playlist(QStringLiteral("trickle")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*steady), 30000);
        QCOMPARE(steady->results().rowCount(), 8);
        QVERIFY(!shownTexts(*steady).contains(L("La playlist ne répond plus. Réessayez plus tard.")));

        auto quiet = makePicker(m_tools->context(), limit);
        quiet->read(playlist(QStringLiteral("slow")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*quiet), 30000);
        QVERIFY(shownTexts(*quiet).contains(L("La playlist ne répond plus. Réessayez plus tard.")));
        QCOMPARE(quiet->results().rowCount(), 2);
    }

    // Every control speaks with its name and role, and Tab walks them in the order they are shown;
    // the list ticks from the keyboard.
    void controlsSpeakAndTheKeyboardReachesThem()
    {
        auto picker = makePicker();
        QVERIFY(QTest::qWaitForWindowActive(picker.get()));
        picker->read(playlist(QStringLiteral("three")));
        QTRY_VERIFY(!reading(*picker));
        auto *list = picker->findChild<SearchResultView *>();
        auto *listInterface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(listInterface->role(), QAccessible::List);
        QCOMPARE(listInterface->text(QAccessible::Name), L("Vidéos de la playlist"));
        QCOMPARE(listInterface->childCount(), 3);
        QCOMPARE(listInterface->child(0)->text(QAccessible::Name),
                 QStringLiteral("Première vidéo, Channel · 1:05"));
        for (const auto &name : {L("Fermer"), L("Tout sélectionner"), L("Tout désélectionner"),
                                 LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 0)}) {
            auto *button = named<QPushButton>(*picker, name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
        }

        // From the list, Space ticks the current video; Tab then reaches the buttons below.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(listInterface->child(0)->state().checked);
        // Across the row, its button shows the video's page.
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=p000000001"))});
        QTest::keyClick(list, Qt::Key_Left);
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(order, (QStringList{L("Tout sélectionner"), L("Tout désélectionner"),
                                     LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 1), L("Fermer")}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_added.size(), 1);
        QCOMPARE(m_added.first().first().title, QStringLiteral("Première vidéo"));
    }

    // Pictures of the picker, left to right and right to left, for a person to look at:
    // LUMATREK_PICTURES=<folder> keeps them.
    void pictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("three");
        QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("three");
        QTest::newRow("de, private") << QStringLiteral("de") << QStringLiteral("private");
        QTest::newRow("fr, cut short") << QStringLiteral("fr") << QStringLiteral("halfway");
    }

    void pictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        setLanguage(language);
        QApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        auto picker = makePicker();
        picker->read(playlist(mode), 1, 2);
        QTRY_VERIFY(!reading(*picker));
        if (picker->results().rowCount() > 1)
            picker->results().toggle(picker->results().index(1));
        QCOMPARE(picker->isRightToLeft(), language == QLatin1String("ar"));
        // The link and the count start on the leading side.
        const auto labels = picker->findChildren<QLabel *>();
        for (auto *label : labels) {
            if (label->text() == playlist(mode))
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                         Qt::AlignAbsolute | (picker->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
        }
        if (const auto folder = qEnvironmentVariable("LUMATREK_PICTURES"); !folder.isEmpty())
            picker->grab().save(
                QDir(folder).filePath(QStringLiteral("playlist-picker-%1-%2.png").arg(language, mode)));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The real yt-dlp reads a page on 127.0.0.1 that shows three local clips (its generic extractor
    // makes a playlist of them); each row is one clip, and its link is the clip itself.
    void realYtDlpReadsALocalPage()
    {
        const auto program = executable(QStringLiteral("yt-dlp"));
        if (!program || !executable(QStringLiteral("ffmpeg")))
            QSKIP("yt-dlp or ffmpeg is not installed");
        QTemporaryDir site;
        for (int i = 1; i <= 3; ++i)
            QVERIFY(makeClip(site.filePath(QStringLiteral("clip%1.mp4").arg(i)), 1));
        QFile page(site.filePath(QStringLiteral("index.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Ma liste</title></head><body>\n"
                   "<video src=\"clip1.mp4\"></video>\n<video src=\"clip2.mp4\"></video>\n"
                   "<video src=\"clip3.mp4\"></video>\n</body></html>\n");
        page.close();
        LocalServer server(site.path());
        QVERIFY(server.isRunning());

        ToolContext system;
        auto picker = makePicker(system);
        picker->read(server.url(QStringLiteral("index.html")));
        QTRY_VERIFY_WITH_TIMEOUT(!reading(*picker), 60000);
        QVERIFY2(picker->results().rowCount() == 3, qPrintable(shownTexts(*picker).join(u'|')));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(picker->results().index(row).data(SearchResultModel::UrlRole).toString(),
                     server.url(QStringLiteral("clip%1.mp4").arg(row + 1)));
        QCOMPARE(titles(*picker).first(), QStringLiteral("Ma liste (1)"));
    }
};

QTEST_MAIN(PlaylistPickerTest)
#include "tst_playlistpicker.moc"
