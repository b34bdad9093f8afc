// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"

#include <QStandardPaths>
#include <QTest>

// Every test here changes the process-wide current language, so cleanup resets it and each test
// sets its own language before it looks anything up.
class LanguagesTest : public QObject
{
    Q_OBJECT

    static void setLanguage(const QVariant &code) { setCurrentLanguage(code.toString()); }

private slots:
    // Test mode points QStandardPaths at test locations, so no lookup made here reads or writes
    // the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // After every test an empty code is passed, so the language one test chose does not carry into
    // the next; what an empty code selects is up to setCurrentLanguage.
    void cleanup() { setLanguage({}); }

    // The whole table is compared in order, so adding, removing or moving a language means
    // changing this list as well.
    void tableOrder()
    {
        QStringList ids;
        for (const auto &language : lumatrekLanguages())
            ids << language.id;
        QCOMPARE(ids, (QStringList{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"),
                                   QStringLiteral("pt"), QStringLiteral("de"), QStringLiteral("it"),
                                   QStringLiteral("zh-Hans"), QStringLiteral("ja"), QStringLiteral("ar")}));
    }

    // Each row gives the system's languages in order of preference. The first entry that matches a
    // table id wins, and English is used when no entry matches, an empty list included.
    void preferred_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Swiss German before French")
            << QStringList{QStringLiteral("de-CH"), QStringLiteral("fr-FR")} << QStringLiteral("de");
        QTest::newRow("unknown first, Japanese second")
            << QStringList{QStringLiteral("ko-KR"), QStringLiteral("ja-JP")} << QStringLiteral("ja");
        QTest::newRow("only unknown") << QStringList{QStringLiteral("ko-KR")} << QStringLiteral("en");
        QTest::newRow("empty list") << QStringList{} << QStringLiteral("en");
        // Any Chinese tag gives zh-Hans, whether it names Traditional script or the Hong Kong
        // region, because zh-Hans is the only Chinese entry in the table.
        QTest::newRow("Traditional Chinese")
            << QStringList{QStringLiteral("zh-Hant-TW")} << QStringLiteral("zh-Hans");
        QTest::newRow("Hong Kong") << QStringList{QStringLiteral("zh-HK")} << QStringLiteral("zh-Hans");
        QTest::newRow("first match wins")
            << QStringList{QStringLiteral("en-GB"), QStringLiteral("zh-Hans-CN")} << QStringLiteral("en");
        QTest::newRow("Latin American Spanish")
            << QStringList{QStringLiteral("es-419")} << QStringLiteral("es");
        // "arn" gives "ar" because the match is a plain prefix test on the tag, not a comparison
        // of whole subtags.
        QTest::newRow("plain prefix test") << QStringList{QStringLiteral("arn")} << QStringLiteral("ar");
    }

    void preferred()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(preferredLanguage(system), expected);
    }

    // The keys are French. A language with no table, an unknown code, a code shaped like a path,
    // and a key the table lacks all give the key back unchanged.
    void lookup_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << QVariant(QStringLiteral("en")) << QStringLiteral("Annuler")
                                 << QStringLiteral("Cancel");
        QTest::newRow("German") << QVariant(QStringLiteral("de")) << QStringLiteral("Annuler")
                                << QStringLiteral("Abbrechen");
        QTest::newRow("French has no table")
            << QVariant(QStringLiteral("fr")) << QStringLiteral("Annuler") << QStringLiteral("Annuler");
        QTest::newRow("code without a folder")
            << QVariant(QStringLiteral("xx")) << QStringLiteral("Annuler") << QStringLiteral("Annuler");
        // "../en" gives the key and not the English text, so the code is not resolved as a
        // relative path that reaches the en table.
        QTest::newRow("path-like code")
            << QVariant(QStringLiteral("../en")) << QStringLiteral("Annuler") << QStringLiteral("Annuler");
        QTest::newRow("key missing from the table")
            << QVariant(QStringLiteral("en")) << QStringLiteral("Pas une clé connue")
            << QStringLiteral("Pas une clé connue");
    }

    void lookup()
    {
        QFETCH(QVariant, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        setLanguage(language);
        QCOMPARE(L(key), expected);
    }

    // L reads the current language on every call, so a change applies to the very next lookup.
    void preferenceChangeIsHonouredAtOnce()
    {
        setLanguage(QStringLiteral("en"));
        QCOMPARE(L("Annuler"), QStringLiteral("Cancel"));
        setLanguage(QStringLiteral("pt"));
        QCOMPARE(L("Annuler"), QStringLiteral("Cancelar"));
        setLanguage(QStringLiteral("fr"));
        QCOMPARE(L("Annuler"), QStringLiteral("Annuler"));
    }

    // LF looks up the format key in the current language and then fills in %d. French has no
    // table, so it keeps the key's own wording.
    void formatted_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("untranslated")
            << QVariant(QStringLiteral("fr")) << QStringLiteral("Ajouter 3 vidéo(s) à la file");
        QTest::newRow("English") << QVariant(QStringLiteral("en"))
                                 << QStringLiteral("Add 3 video(s) to the queue");
        QTest::newRow("German") << QVariant(QStringLiteral("de"))
                                << QStringLiteral("3 Video(s) zur Warteschlange hinzufügen");
    }

    void formatted()
    {
        QFETCH(QVariant, language);
        QFETCH(QString, expected);
        setLanguage(language);
        // QT_TRID_NOOP only marks the literal for extraction and returns it unchanged, so LF
        // receives the French key itself.
        QCOMPARE(LF(QT_TRID_NOOP("Ajouter %d vidéo(s) à la file"), 3), expected);
    }

    void numbersFollowTheLanguage()
    {
        // A key without a translation is still formatted under the chosen language's locale.
        setLanguage(QStringLiteral("ar"));
        // Under Arabic, 3 is written with an Arabic-Indic digit even though the text stays French,
        // because only the locale follows the language.
        QCOMPARE(LF("Clé sans traduction : %d", 3), QStringLiteral("Clé sans traduction : ٣"));
        setLanguage(QStringLiteral("fr"));
        // Under French, 1234 appears with no group separator, so %d is filled without digit
        // grouping.
        QCOMPARE(LF("Clé sans traduction : %d", 1234), QStringLiteral("Clé sans traduction : 1234"));
    }

    // In these rows %d and %@ take the arguments in order, %n$ takes the n-th argument counting
    // from 1, and %% gives a single percent sign.
    void formatText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << QStringLiteral("%d vidéos trouvées sur %@.")
                                  << QStringLiteral("1200 vidéos trouvées sur YouTube.");
        QTest::newRow("positional") << QStringLiteral("%2$@ : %1$d") << QStringLiteral("YouTube : 1200");
        QTest::newRow("percent sign") << QStringLiteral("100%% %d") << QStringLiteral("100% 1200");
        // There are only two arguments, so the third and fourth specifiers become empty and only
        // their separating spaces remain: "1200 YouTube  ".
        QTest::newRow("more specifiers than arguments")
            << QStringLiteral("%d %@ %d %@") << QStringLiteral("1200 YouTube  ");
        QTest::newRow("unknown specifier kept") << QStringLiteral("%s %x") << QStringLiteral("%s %x");
        QTest::newRow("trailing percent") << QStringLiteral("fin %") << QStringLiteral("fin %");
        // With two arguments, %9$ is past the end and %0$ is before the first, so both disappear
        // and only the bar is left.
        QTest::newRow("position out of range") << QStringLiteral("%9$d|%0$@") << QStringLiteral("|");
    }

    void formatText()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // Every row uses the French locale and the two arguments 1200 and "YouTube"; 1200 also
        // shows without grouping here.
        QCOMPARE(::formatText(format, QLocale(QStringLiteral("fr")), {1200, QStringLiteral("YouTube")}),
                 expected);
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
