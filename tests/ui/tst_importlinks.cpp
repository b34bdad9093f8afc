// SPDX-License-Identifier: GPL-3.0-or-later
// File ▸ "Importer des liens…": a text file of links goes the way of a paste, and a file that is no such
// list adds nothing and says why.
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/LinkFile.h"
#include "core/Preferences.h"
#include "core/QueueFile.h"
#include "engine/DownloadStore.h"
#include "ui/Controls.h"
#include "ui/MainWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each row of import_data runs through import(): it writes liens.txt, opens a window whose file
// chooser returns that path, and calls importLinks once. It then checks the notice, the queued
// jobs, the queue file on disk, the input's text and whether the playlist picker opened.
class ImportLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's own folders, and French is set
        // before any data function builds its expected notices with LF.
        QStandardPaths::setTestModeEnabled(true);
        setCurrentLanguage(u"fr"_s);
    }

    void import_data()
    {
        // Each row gives the file's bytes, the links expected after the typed job, the notice, the
        // input text afterwards and a playlist count of which only zero or more than zero is
        // checked.
        QTest::addColumn<QByteArray>("content"); // null: no file where the chooser points
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("input"); // what the input holds afterwards
        QTest::addColumn<int>("playlists");

        // Every expected notice is built with LF from the same French source text, so the count
        // notice of each row is added(n) with its own n.
        const auto added = [](int n) { return LF(QT_TRID_NOOP("%d lien(s) ajouté(s)"), n); };
        const auto typed = u"https://youtu.be/typed"_s;
        const QStringList two{u"https://youtu.be/a"_s, u"https://vimeo.com/1"_s};
        // The comment lines, the indented one included, and the blank or space-only lines add
        // nothing, so exactly two links are expected.
        QTest::newRow("links, comments and blank lines")
            << "# mes vidéos\n\nhttps://youtu.be/a\n   \n  # https://youtu.be/commented\nhttps://vimeo.com/1\n"_ba
            << two << added(2) << typed << 0;
        // The byte-order mark and the CRLF line ends must not stick to the links, so this row
        // expects the same two links and notice as the plain one.
        QTest::newRow("CRLF and a BOM") << "\xEF\xBB\xBFhttps://youtu.be/a\r\n\r\nhttps://vimeo.com/1\r\n"_ba
                                        << two << added(2) << typed << 0;
        // Split, checked and counted as the input's text is: a link that is already waiting, one given
        // twice, what is no link (which joins the input), a playlist (whose picker opens).
        const auto separator = u" · "_s;
        // Traced: youtu.be/a is added once; youtu.be/typed is already waiting and the second
        // youtu.be/a is a repeat, which makes two duplicates; not-a-link is one invalid entry that
        // joins the input after the typed text; the playlist URL opens the picker, so one URL is
        // queued.
        QTest::newRow("the way of a paste")
            << "https://youtu.be/a https://youtu.be/typed\nnot-a-link\nhttps://youtu.be/a\n"
               "https://www.youtube.com/playlist?list=PLx\n"_ba
            << QStringList{u"https://youtu.be/a"_s}
            << added(1) + separator + LF(QT_TRID_NOOP("%d lien(s) invalide(s)"), 1) + separator +
                   LF(QT_TRID_NOOP("%d doublon(s) ignoré(s)"), 2) + separator +
                   LF(QT_TRID_NOOP("%d playlist(s) à parcourir"), 1)
            << typed + u"\nnot-a-link"_s << 1;
        // A file of comments alone reads without error and reports zero added rather than a
        // failure notice.
        QTest::newRow("only comments") << "# rien\n"_ba << QStringList{} << added(0) << typed << 0;

        // The bytes hold zeros, so the length is given explicitly; the char-pointer constructor
        // alone would stop at the first zero byte.
        QTest::newRow("a binary file")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QStringList{}
            << LF(QT_TRID_NOOP("%@ n’est pas un fichier texte en UTF-8 : aucun lien "
                               "ajouté."),
                  leftToRight(u"liens.txt"_s))
            << typed << 0;
        // The leading # makes the padding a single comment line, so the content would parse to one
        // link; the row shows the file is refused on its size alone, which is largestLinkFile plus
        // the first line's bytes.
        auto large = "https://youtu.be/a\n#"_ba;
        large += QByteArray(LinkFile::largestLinkFile, 'x');
        QTest::newRow("an oversize file")
            << large << QStringList{}
            << LF(QT_TRID_NOOP("%@ dépasse 10 Mio : aucun lien ajouté."), leftToRight(u"liens.txt"_s))
            << typed << 0;
        // A null content leaves no file at the chosen path, so the notice carries the system's
        // error text after the file name.
        QTest::newRow("a file that cannot be read")
            << QByteArray() << QStringList{}
            << LF(QT_TRID_NOOP("Impossible de lire %@ : %@"), leftToRight(u"liens.txt"_s),
                  u"No such file or directory"_s)
            << typed << 0;
    }

    void import()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, queued);
        QFETCH(QString, notice);
        QFETCH(QString, input);
        QFETCH(int, playlists);
        QTemporaryDir dir;
        const auto file = dir.filePath(u"liens.txt"_s);
        // isNull, not isEmpty: only the unreadable row skips writing, while an empty array would
        // still create an empty file.
        if (!content.isNull()) {
            QFile write(file);
            QVERIFY(write.open(QIODevice::WriteOnly));
            QCOMPARE(write.write(content), content.size());
        }
        // Fresh preferences with their own folder and naming, so the loop below can check that
        // imported jobs take these and not the typed job's choices.
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        preferences.setFolder(dir.filePath(u"out"_s));
        preferences.setFileNaming(FileNaming::channelFolder);
        int asked = 0;
        // Only the last action, the file chooser, matters here: it counts its calls and always
        // answers with the path of liens.txt, whether or not that file was written.
        DesktopActions desktop{[](const QUrl &) { return true; },
                               [](QWidget *, const QString &) { return QString(); },
                               [](const QString &) {},
                               {},
                               [&](QWidget *) {
                                   ++asked;
                                   return file;
                               }};
        MainWindow window(QueueLoad(dir.filePath(u"queue.json"_s)), {}, preferences, desktop);
        auto &store = window.store();
        // The typed link is queued first, so it is the already-waiting duplicate and the job at
        // index 0 that mid(1) skips below.
        store.add(u"https://youtu.be/typed"_s, {u"best"_s, u"MP4"_s, dir.path(), {}, {}});
        auto *field = window.findChild<QPlainTextEdit *>();
        field->setPlainText(u"https://youtu.be/typed"_s);
        const auto before = store.queue().notice();

        // The chooser is expected to be asked exactly once per import.
        window.importLinks();
        QCOMPARE(asked, 1);
        // The notice is found by accessible name among the elided labels; QTRY_VERIFY2 keeps
        // processing events until it appears or times out, and prints the expected text on
        // failure.
        const auto shown = [&] {
            const auto labels = window.findChildren<ElidedLabel *>();
            for (const auto *label : labels) {
                if (label->accessibleName() == notice)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2(shown(), qPrintable(notice));

        QStringList urls;
        for (const auto &job : store.queue().jobs().mid(1)) {
            urls << job.url;
            QCOMPARE(job.naming, FileNaming::channelFolder);
            QCOMPARE(job.folder, preferences.folder());
        }
        QCOMPARE(urls, queued);
        // The queue file must hold the typed job plus each imported one, so the import is saved
        // and not only shown.
        QCOMPARE(readQueueFile(store.persistence().path()).size(), 1 + queued.size());
        QCOMPARE(field->toPlainText(), input);
        // Only whether a picker exists is checked, not how many playlists it lists.
        QCOMPARE(bool(window.playlistPicker()), playlists > 0);
    }
};

QTEST_MAIN(ImportLinksTest)
#include "tst_importlinks.moc"
