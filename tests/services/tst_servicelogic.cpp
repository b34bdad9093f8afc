// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDialogs.h"
#include "core/Languages.h"
#include "services/LumatrekServices.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace LumatrekServices;
using Choice = ServiceDialogs::ReportChoice;

namespace {

const QString refused = QStringLiteral("Décris le problème en 1 à 1 800 caractères.");

void setLanguage(const QVariant &code)
{
    setCurrentLanguage(code.toString());
}

QString repeated(const QString &piece, int count)
{
    return piece.repeated(count);
}

// A description that a percent-encoding mistake would cut or change.
const QString trickyDescription = QStringLiteral("Le bouton « Tout télécharger » ne répond pas & rien "
                                                 "+ 1 = 2 #3 😀\nDeuxième ligne ?x=1&body=y");

QString readUtf8(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class ServiceLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The texts below are the French keys; one test reads them in another language.
    void init() { setLanguage(QStringLiteral("fr")); }
    void cleanup() { setLanguage({}); }

    // The services speak the interface's language like the rest of the application.
    void textsFollowTheLanguage()
    {
        setLanguage(QStringLiteral("en"));
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::mailDraft, QString()};
        report(dialogs);
        QCOMPARE(dialogs.notices,
                 QStringList{QStringLiteral("Describe the problem in 1 to 1,800 characters.")});
        present({UpdateOutcome::Kind::upToDate, {}, {}, {}}, dialogs);
        QCOMPARE(dialogs.notices.value(1),
                 QStringLiteral("Lumatrek is up to date (version %1).").arg(version()));
    }

    void configuration()
    {
        QCOMPARE(version(), QStringLiteral("0.9.2"));
        QVERIFY(support().contains(QLatin1Char('@')));
    }

    void versionParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("parts"); // empty: nothing

        QTest::newRow("two groups") << QStringLiteral("1.2") << QList<int>{1, 2, 0, 0};
        QTest::newRow("own version") << QStringLiteral("0.9.2") << QList<int>{0, 9, 2, 0};
        QTest::newRow("four groups") << QStringLiteral("1.2.3.4") << QList<int>{1, 2, 3, 4};
        QTest::newRow("leading zeros") << QStringLiteral("007.1") << QList<int>{7, 1, 0, 0};
        QTest::newRow("six digits") << QStringLiteral("999999.0") << QList<int>{999999, 0, 0, 0};
        QTest::newRow("one group") << QStringLiteral("1") << QList<int>{};
        QTest::newRow("five groups") << QStringLiteral("1.2.3.4.5") << QList<int>{};
        QTest::newRow("v prefix") << QStringLiteral("v1.0") << QList<int>{};
        QTest::newRow("pre-release suffix") << QStringLiteral("1.0-beta") << QList<int>{};
        QTest::newRow("seven digits") << QStringLiteral("1234567.0") << QList<int>{};
        QTest::newRow("empty") << QString() << QList<int>{};
        QTest::newRow("empty group") << QStringLiteral("1..2") << QList<int>{};
        QTest::newRow("trailing dot") << QStringLiteral("1.2.") << QList<int>{};
        QTest::newRow("leading space") << QStringLiteral(" 1.2") << QList<int>{};
        QTest::newRow("trailing line break") << QStringLiteral("1.2\n") << QList<int>{};
        QTest::newRow("sign") << QStringLiteral("+1.2") << QList<int>{};
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١.٢") << QList<int>{};
    }

    void versionParts()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, parts);
        const auto result = LumatrekServices::versionParts(text);
        QCOMPARE(result.has_value(), !parts.isEmpty());
        if (result)
            QCOMPARE(QList<int>(result->cbegin(), result->cend()), parts);
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("newer");

        QTest::newRow("same version") << QStringLiteral("0.9.2") << QStringLiteral("0.9.2") << false;
        QTest::newRow("padded with a zero") << QStringLiteral("0.9.2") << QStringLiteral("0.9.2.0") << false;
        QTest::newRow("1.0 equals 1.0.0.0") << QStringLiteral("1.0") << QStringLiteral("1.0.0.0") << false;
        QTest::newRow("older") << QStringLiteral("0.9.2") << QStringLiteral("0.9.1") << false;
        QTest::newRow("next patch") << QStringLiteral("0.9.2") << QStringLiteral("0.9.3") << true;
        QTest::newRow("0.10 is numeric, not text")
            << QStringLiteral("0.9.2") << QStringLiteral("0.10") << true;
        QTest::newRow("leading zeros") << QStringLiteral("0.9.2") << QStringLiteral("007.1") << true;
        QTest::newRow("fourth group") << QStringLiteral("1.2.3.4") << QStringLiteral("1.2.3.5") << true;
        QTest::newRow("first group decides") << QStringLiteral("2.0") << QStringLiteral("1.99.99") << false;
    }

    void versionOrder()
    {
        QFETCH(QString, own);
        QFETCH(QString, announced);
        QFETCH(bool, newer);
        const auto ownParts = LumatrekServices::versionParts(own);
        const auto announcedParts = LumatrekServices::versionParts(announced);
        QVERIFY(ownParts && announcedParts);
        QCOMPARE(isNewer(*ownParts, *announcedParts), newer);
    }

    void secure_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("https") << QStringLiteral("https://lumatrek.app/update.json") << true;
        QTest::newRow("any port, query") << QStringLiteral("https://lumatrek.app:8443/u?channel=1") << true;
        QTest::newRow("IPv6 host") << QStringLiteral("https://[::1]:8443/u.json") << true;
        QTest::newRow("http") << QStringLiteral("http://lumatrek.app/update.json") << false;
        QTest::newRow("other scheme") << QStringLiteral("ftp://lumatrek.app/update.json") << false;
        QTest::newRow("no host") << QStringLiteral("https:///update.json") << false;
        QTest::newRow("relative") << QStringLiteral("lumatrek.app/update.json") << false;
        QTest::newRow("user name") << QStringLiteral("https://user@lumatrek.app/") << false;
        QTest::newRow("password only") << QStringLiteral("https://:secret@lumatrek.app/") << false;
        QTest::newRow("user and password") << QStringLiteral("https://user:secret@lumatrek.app/") << false;
        QTest::newRow("fragment") << QStringLiteral("https://lumatrek.app/#download") << false;
        QTest::newRow("empty fragment") << QStringLiteral("https://lumatrek.app/#") << false;
    }

    void secure()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(LumatrekServices::secure(QUrl(url, QUrl::StrictMode)), accepted);
    }

    void reportText_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("kept");

        QTest::newRow("plain") << QStringLiteral("ab") << QStringLiteral("ab");
        QTest::newRow("blank lines around are dropped")
            << QStringLiteral("\n \n\tab\n\n  ") << QStringLiteral("ab");
        QTest::newRow("blank lines inside are kept")
            << QStringLiteral("\nfirst\n\n\nsecond\n") << QStringLiteral("first\n\n\nsecond");
    }

    void reportText()
    {
        QFETCH(QString, description);
        QFETCH(QString, kept);
        QCOMPARE(LumatrekServices::reportText(description, QStringLiteral("fr"),
                                              QStringLiteral("Debian GNU/Linux 12 (bookworm)")),
                 QStringLiteral("Lumatrek 0.9.2 — Linux\n"
                                "Système : Debian GNU/Linux 12 (bookworm)\n"
                                "Langue : fr\n"
                                "\n"
                                "Description fournie par l’utilisateur :\n") +
                     kept + QStringLiteral("\n"));
    }

    void validDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("valid");

        QTest::newRow("one letter") << QStringLiteral("a") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("only spaces and line breaks") << QStringLiteral("  \n\t\r\n \u00a0") << false;
        QTest::newRow("1,800 letters") << repeated(QStringLiteral("x"), 1800) << true;
        QTest::newRow("1,801 letters") << repeated(QStringLiteral("x"), 1801) << false;
        QTest::newRow("1,800 letters inside blanks")
            << QStringLiteral("\n  ") + repeated(QStringLiteral("x"), 1800) + QStringLiteral("  \n\n")
            << true;
        // Emoji take two UTF-16 units, a decomposed é two code points: each is still one character.
        QTest::newRow("1,800 emoji") << repeated(QStringLiteral("😀"), 1800) << true;
        QTest::newRow("1,801 emoji") << repeated(QStringLiteral("😀"), 1801) << false;
        QTest::newRow("1,800 decomposed accents") << repeated(QStringLiteral("e\u0301"), 1800) << true;
        QTest::newRow("1,800 family emoji") << repeated(QStringLiteral("👨‍👩‍👧"), 1800) << true;
    }

    void validDescription()
    {
        QFETCH(QString, description);
        QFETCH(bool, valid);
        QCOMPARE(LumatrekServices::validDescription(description), valid);
    }

    // The draft must carry exactly the report: "&", "+", "=" and "#" must not split or end the query.
    void mailDraftCarriesTheReport()
    {
        setLanguage(QStringLiteral("fr"));
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::mailDraft,
                                QStringLiteral("\n ") + trickyDescription + QStringLiteral(" \n")};
        report(dialogs);

        QCOMPARE(dialogs.notices, QStringList());
        QCOMPARE(dialogs.mailHandlerQueries, 1);
        QCOMPARE(dialogs.opened.size(), 1);
        const auto encoded = dialogs.opened.first().toEncoded();
        const auto query = encoded.indexOf('?');
        QCOMPARE(encoded.left(query), QByteArrayLiteral("mailto:") + support().toUtf8());
        const auto items = encoded.mid(query + 1).split('&');
        QCOMPARE(items.size(), 2);
        QVERIFY(items.at(0).startsWith("subject="));
        QVERIFY(items.at(1).startsWith("body="));
        for (const auto &item : items) {
            QCOMPARE(item.count('='), 1);
            QVERIFY(!item.contains('+'));
            QVERIFY(!item.contains('#'));
        }
        QCOMPARE(QUrl::fromPercentEncoding(items.at(0).mid(8)),
                 QStringLiteral("Lumatrek 0.9.2 — signalement"));
        QCOMPARE(QUrl::fromPercentEncoding(items.at(1).mid(5)),
                 LumatrekServices::reportText(trickyDescription, QStringLiteral("fr"),
                                              QSysInfo::prettyProductName()));
    }

    void savedReportFile()
    {
        setLanguage(QStringLiteral("fr"));
        QTemporaryDir dir;
        const auto path = dir.filePath(QStringLiteral("report.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older report that is longer than the new one will be, by a good margin\n"
                      "and has a second line\n");
        }
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::save,
                                QStringLiteral("\n\n") + trickyDescription + QStringLiteral("\n ")};
        dialogs.savePath = path;
        report(dialogs);

        QCOMPARE(dialogs.notices, QStringList());
        QCOMPARE(dialogs.proposedNames, QStringList{QStringLiteral("Lumatrek-signalement.txt")});
        QCOMPARE(dialogs.opened, QList<QUrl>());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto bytes = file.readAll();
        QVERIFY(bytes.startsWith("Lumatrek 0.9.2")); // no byte-order mark
        QCOMPARE(
            QString::fromUtf8(bytes).split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("Lumatrek 0.9.2 — Linux"),
                         QStringLiteral("Système : ") + QSysInfo::prettyProductName(),
                         QStringLiteral("Langue : fr"), QString(),
                         QStringLiteral("Description fournie par l’utilisateur :"),
                         QStringLiteral("Le bouton « Tout télécharger » ne répond pas & rien + 1 = 2 #3 😀"),
                         QStringLiteral("Deuxième ligne ?x=1&body=y"), QString()}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.txt")});
    }

    void languageWithoutPreference()
    {
        setLanguage({});
        QTemporaryDir dir;
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::save, QStringLiteral("ab")};
        dialogs.savePath = dir.filePath(QStringLiteral("report.txt"));
        report(dialogs);
        const auto lines = readUtf8(dialogs.savePath).split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 2);
        const auto code = systemPreferredLanguage();
        QCOMPARE(lines.at(2), QStringLiteral("Langue : ") + code);
        // A code of the language table, never a language's name.
        QVERIFY(code == QLatin1String("en") ||
                std::any_of(lumatrekLanguages().cbegin(), lumatrekLanguages().cend(),
                            [&](const LumatrekLanguage &language) { return language.id == code; }));
    }

    void refusedDescription_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("description");

        QTest::newRow("blank, for a draft") << int(Choice::mailDraft) << QStringLiteral(" \n\n\t ");
        QTest::newRow("blank, to save") << int(Choice::save) << QStringLiteral(" \n\n\t ");
        QTest::newRow("1,801 characters, for a draft")
            << int(Choice::mailDraft) << repeated(QStringLiteral("é"), 1801);
        QTest::newRow("1,801 characters, to save")
            << int(Choice::save) << repeated(QStringLiteral("é"), 1801);
    }

    void refusedDescription()
    {
        QFETCH(int, choice);
        QFETCH(QString, description);
        QTemporaryDir dir;
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice(choice), description};
        dialogs.savePath = dir.filePath(QStringLiteral("report.txt"));
        report(dialogs);
        QCOMPARE(dialogs.notices, QStringList{refused});
        QCOMPARE(dialogs.noticeTitles, QStringList{QStringLiteral("Lumatrek")});
        QCOMPARE(dialogs.reportsAsked, 1);
        QCOMPARE(dialogs.proposedNames, QStringList());
        QCOMPARE(dialogs.opened, QList<QUrl>());
        QVERIFY(!QFile::exists(dialogs.savePath));
    }

    void cancelShowsNothing_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << repeated(QStringLiteral("x"), 1801);
        QTest::newRow("valid") << QStringLiteral("ab");
    }

    void cancelShowsNothing()
    {
        QFETCH(QString, description);
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::cancel, description};
        report(dialogs);
        QCOMPARE(dialogs.shown(), 0);
        QCOMPARE(dialogs.proposedNames, QStringList());
        QCOMPARE(dialogs.opened, QList<QUrl>());
    }

    void cancelledSavePanelWritesNothing()
    {
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::save, QStringLiteral("ab")};
        report(dialogs);
        QCOMPARE(dialogs.proposedNames.size(), 1);
        QCOMPARE(dialogs.shown(), 0);
    }

    void saveFailure()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::save, QStringLiteral("ab")};
        dialogs.savePath = dir.filePath(QStringLiteral("missing folder/report.txt"));
        report(dialogs);
        QCOMPARE(dialogs.notices, QStringList{QStringLiteral("Impossible d’enregistrer le signalement.")});
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void noMailApplication_data()
    {
        QTest::addColumn<bool>("handlerKnown");
        QTest::addColumn<bool>("urlAccepted");
        QTest::addColumn<int>("urlsOpened");

        QTest::newRow("no mailto handler registered") << false << true << 0;
        QTest::newRow("desktop refuses the URL") << true << false << 1;
    }

    void noMailApplication()
    {
        QFETCH(bool, handlerKnown);
        QFETCH(bool, urlAccepted);
        QFETCH(int, urlsOpened);
        FakeDialogs dialogs;
        dialogs.reportAnswer = {Choice::mailDraft, QStringLiteral("ab")};
        dialogs.mailHandler = handlerKnown;
        dialogs.urlAccepted = urlAccepted;
        report(dialogs);
        QCOMPARE(dialogs.opened.size(), urlsOpened);
        QCOMPARE(dialogs.notices,
                 QStringList{QStringLiteral("Aucune application e-mail disponible. Enregistre le signalement "
                                            "puis joins-le à un e-mail pour ") +
                             support() + QStringLiteral(".")});
    }
};

QTEST_GUILESS_MAIN(ServiceLogicTest)
#include "tst_servicelogic.moc"
