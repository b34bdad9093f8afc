// SPDX-License-Identifier: GPL-3.0-or-later
// Browsers found by their profile folders in a home of the test's own.
#include "engine/BrowserCookies.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each row lays out a home folder of its own and checks which browsers cookieBrowsers reports for
// it and what cookieArguments makes of a chosen value.
class BrowserCookiesTest : public QObject
{
    Q_OBJECT

private slots:
    void detection_data()
    {
        QTest::addColumn<QStringList>("folders");
        // The expected picker entries: the name shown, then after '=' the value handed to
        // --cookies-from-browser.
        QTest::addColumn<QStringList>("found"); // "name=value" each, in the picker's order
        // An empty home finds nothing at all.
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("Firefox") << QStringList{u".mozilla/firefox/abcd.default-release"_s}
                                 << QStringList{u"Firefox=firefox"_s};
        // Sandboxed profiles add their folder after "firefox:"; HOME stands for the temporary
        // home, whose path is only known once the row runs.
        QTest::newRow("Firefox from Flatpak and Snap, with the folder")
            << QStringList{u".var/app/org.mozilla.firefox/.mozilla/firefox"_s,
                           u"snap/firefox/common/.mozilla/firefox"_s}
            << QStringList{u"Firefox (Flatpak)=firefox:HOME/.var/app/org.mozilla.firefox/.mozilla/firefox"_s,
                           u"Firefox (Snap)=firefox:HOME/snap/firefox/common/.mozilla/firefox"_s};
        // The folders are made in reverse of the expected list, so the order checked comes from
        // cookieBrowsers and not from the order on disk.
        QTest::newRow("every Chromium-based one")
            << QStringList{u".config/vivaldi"_s,        u".config/opera"_s,
                           u".config/microsoft-edge"_s, u".config/BraveSoftware/Brave-Browser"_s,
                           u".config/google-chrome"_s,  u".config/chromium"_s}
            << QStringList{u"Chromium=chromium"_s,   u"Google Chrome=chrome"_s, u"Brave=brave"_s,
                           u"Microsoft Edge=edge"_s, u"Opera=opera"_s,          u"Vivaldi=vivaldi"_s};
        // "FILE:" asks for a plain file at that path; expecting nothing shows a file is not taken
        // for a profile folder.
        QTest::newRow("a file where the folder should be")
            << QStringList{u"FILE:.config/chromium"_s} << QStringList();
        // Folders near the known ones but not matching any profile path.
        QTest::newRow("other folders")
            << QStringList{u".config/epiphany"_s, u".mozilla/extensions"_s} << QStringList();
    }

    void detection()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, found);
        QTemporaryDir home;
        for (const auto &folder : folders) {
            // "FILE:" is five characters, so sliced(5) leaves the path; its parent folder is made
            // first so the file can be opened for writing.
            if (folder.startsWith(u"FILE:"_s)) {
                const auto path = home.filePath(folder.sliced(5));
                QVERIFY(QDir().mkpath(QFileInfo(path).path()));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else {
                QVERIFY(QDir().mkpath(home.filePath(folder)));
            }
        }
        QStringList seen;
        for (const auto &browser : cookieBrowsers(home.path()))
            seen << browser.name + u'=' + browser.value;
        // The placeholder is replaced only now, once the temporary home exists.
        found.replaceInStrings(u"HOME"_s, home.path());
        QCOMPARE(seen, found);
    }

    void arguments()
    {
        // No chosen browser adds no arguments.
        QCOMPARE(cookieArguments({}), QStringList());
        // A value with a folder is passed on whole after the flag.
        QCOMPARE(cookieArguments(u"firefox:/home/u/snap/firefox/common/.mozilla/firefox"_s),
                 (QStringList{u"--cookies-from-browser"_s,
                              u"firefox:/home/u/snap/firefox/common/.mozilla/firefox"_s}));
    }
};

QTEST_GUILESS_MAIN(BrowserCookiesTest)
#include "tst_browsercookies.moc"
