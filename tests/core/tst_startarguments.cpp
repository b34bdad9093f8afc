// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"
#include "core/StartArguments.h"

#include <QStandardPaths>
#include <QTest>

// Lets the action enum be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(StartRequest::Action)

class StartArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row gives the command line, the action it must lead to, the links it must yield and the
    // pieces of printed text.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartRequest::Action>("action");
        QTest::addColumn<QStringList>("links");
        // Pieces the printed text must hold, in order.
        QTest::addColumn<QStringList>("text");
        using A = StartRequest::Action;
        const auto s = [](const char *text) { return QString::fromUtf8(text); };
        // Built with the same translation calls as the parser, so the expected text matches
        // whatever language is current.
        const auto usage = LF(QT_TRID_NOOP("Utilisation : %@ [option] [lien…]"), s("lumatrek"));
        const auto seeHelp = LF(QT_TRID_NOOP("Voir « %@ --help »."), s("lumatrek"));

        // Only the program path: open the window, with no links and nothing printed.
        QTest::newRow("nothing: open the window")
            << QStringList{s("/usr/bin/lumatrek")} << A::open << QStringList{} << QStringList{};
        // Anything that is not an option is passed on as a link exactly as given, in order,
        // without checking its form.
        QTest::newRow("links, in order, whatever they look like")
            << QStringList{s("lumatrek"), s("https://youtu.be/b"), s("not a link"), s("https://vimeo.com/1")}
            << A::open << QStringList{s("https://youtu.be/b"), s("not a link"), s("https://vimeo.com/1")}
            << QStringList{};
        // After "--" even arguments that look like options are links.
        QTest::newRow("after --, a dash is a link")
            << QStringList{s("lumatrek"), s("--"), s("--version"), s("-x")} << A::open
            << QStringList{s("--version"), s("-x")} << QStringList{};
        // Both spellings must print the full help; the usage line shows only the program's file
        // name although the full path was given.
        for (const auto *help : {"--help", "-h"})
            QTest::newRow(help) << QStringList{s("/usr/bin/lumatrek"), s(help)} << A::print << QStringList{}
                                << QStringList{usage,
                                               s("-h, --help"),
                                               L("Affiche cette aide."),
                                               s("-v, --version"),
                                               L("Affiche la version."),
                                               s("  --  "),
                                               L("Termine les options : chaque argument qui suit est un "
                                                 "lien, même s’il commence par un tiret.")};
        // Help is printed and the links are dropped, whichever comes first on the line.
        QTest::newRow("help wins over links")
            << QStringList{s("lumatrek"), s("https://youtu.be/b"), s("--help")} << A::print << QStringList{}
            << QStringList{usage};
        // The version line is built from the version string handed to the parser.
        for (const auto *version : {"--version", "-v"})
            QTest::newRow(version) << QStringList{s("lumatrek"), s(version)} << A::print << QStringList{}
                                   << QStringList{s("Lumatrek 1.2.3\n")};
        // The message names the option without its "=value" part and starts with the program name;
        // the links given are dropped.
        QTest::newRow("unknown long option")
            << QStringList{s("lumatrek"), s("https://youtu.be/b"), s("--quality=720")} << A::fail
            << QStringList{}
            << QStringList{s("lumatrek: ") + LF(QT_TRID_NOOP("Option inconnue : %@"), s("--quality")),
                           seeHelp};
        QTest::newRow("unknown short option")
            << QStringList{s("lumatrek"), s("-x")} << A::fail << QStringList{}
            << QStringList{LF(QT_TRID_NOOP("Option inconnue : %@"), s("-x")), seeHelp};
        // Only the pointer to the help is checked here, not the wording of the error.
        QTest::newRow("a value given to a plain option") << QStringList{s("lumatrek"), s("--version=2")}
                                                         << A::fail << QStringList{} << QStringList{seeHelp};
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartRequest::Action, action);
        QFETCH(QStringList, links);
        QFETCH(QStringList, text);
        const auto request = parseStartArguments(arguments, QStringLiteral("1.2.3"));
        QCOMPARE(request.action, action);
        QCOMPARE(request.links, links);
        // Each piece is searched from the end of the previous one, so pieces found out of order
        // fail.
        qsizetype from = 0;
        for (const auto &piece : text) {
            const auto at = request.text.indexOf(piece, from);
            QVERIFY2(at >= 0, qPrintable(piece + QStringLiteral(" not in:\n") + request.text));
            from = at + piece.size();
        }
        // A row with no pieces also demands that nothing at all was printed.
        QCOMPARE(request.text.isEmpty(), text.isEmpty());
    }

    // Help and errors are written in the interface's language, as the window would be.
    void translated()
    {
        // The language is reset before any check, since a failed check returns at once and would
        // leave German set for later tests.
        setCurrentLanguage(QStringLiteral("de"));
        const auto help = parseStartArguments({QStringLiteral("lumatrek"), QStringLiteral("-h")}, {});
        const auto error = parseStartArguments({QStringLiteral("lumatrek"), QStringLiteral("--x")}, {});
        setCurrentLanguage({});
        QVERIFY2(!help.text.contains(QStringLiteral("Affiche")), qPrintable(help.text));
        QVERIFY2(!error.text.contains(QStringLiteral("Option inconnue")), qPrintable(error.text));
    }
};

QTEST_GUILESS_MAIN(StartArgumentsTest)
#include "tst_startarguments.moc"
