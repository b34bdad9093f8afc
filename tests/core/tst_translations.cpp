// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Languages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Languages whose tables must be complete; French is not among them because the keys are the
// French texts themselves.
const QStringList translatedLanguages{
    QStringLiteral("en"), QStringLiteral("es"),      QStringLiteral("pt"), QStringLiteral("de"),
    QStringLiteral("it"), QStringLiteral("zh-Hans"), QStringLiteral("ja"), QStringLiteral("ar"),
};

// Resolves a path against the parent of the tests folder macro, with the "/../" cleaned away.
QString sourceFolder(const QString &name)
{
    return QDir::cleanPath(QStringLiteral(LUMATREK_TESTS_DIR "/../") + name);
}

// One message of a table: its translated text and whether Linguist counts it as done.
struct Entry
{
    QString translation;
    // Set only when the translation element carries no type attribute.
    bool finished = false;
};

// An id-based Linguist table: message id (the French key) to its translation.
QHash<QString, Entry> readTable(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        // A file that cannot be opened gives an empty table and sets the error.
        return {};
    }
    QHash<QString, Entry> entries;
    QXmlStreamReader xml(&file);
    // Holds the id of the latest message start, so the translation that follows is filed under it.
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            // "unfinished", "vanished" and "obsolete" entries are not shown by the lookup.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A second message with the same id replaces the first.
            entries.insert(id, {xml.readElementText(), finished});
        }
    }
    // On a parse error the entries read so far are still returned, along with the error.
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

QString tablePath(const QString &language)
{
    return sourceFolder(QStringLiteral("resources/%1.lproj/Localizable.ts").arg(language));
}

// The arguments a format takes, as "<position><kind>", positions counted as the formatter counts them:
// %N$d and %N$@ name theirs, %d and %@ take the next one in turn; %% is a plain percent sign.
QStringList formatArguments(const QString &format)
{
    // The "%%" branch comes first, so in "%%d" the pair is consumed and the "d" stays plain text.
    static const QRegularExpression specifier(QStringLiteral("%%|%(?:([0-9]{1,3})\\$)?([d@])"));
    QStringList arguments;
    int next = 0;
    auto matches = specifier.globalMatch(format);
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Only "%%" leaves the kind group empty.
        if (match.captured(2).isEmpty())
            continue;
        // Unnumbered specifiers count up on their own: in "%d of %d" they give "1d" and "2d",
        // while "%2$@ … %1$d" gives "2@" and "1d".
        const int position = match.hasCaptured(1) ? match.captured(1).toInt() : ++next;
        arguments << QString::number(position) + match.captured(2);
    }
    // Sorting lets "%2$@ … %1$d" equal "%d … %@" (both "1d", "2@"), while "%@: %d" gives "1@",
    // "2d" and differs.
    arguments.sort();
    return arguments;
}

// Puts each key on its own indented line under the failure message.
QString listed(const QStringList &keys)
{
    return QStringLiteral("\n  ") + keys.join(QStringLiteral("\n  "));
}

} // namespace

// The keys extracted once in initTestCase are shared by the table checks and the stale-entry
// check.
class TranslationsTest : public QObject
{
    Q_OBJECT

    QStringList m_keys;

    static void setLanguage(const QString &code) { setCurrentLanguage(code); }

private slots:
    // The keys are whatever the extraction finds in the code today, as `--target translations` finds them.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const auto extracted = work.filePath(QStringLiteral("keys.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The alias makes lupdate count calls to L like qtTrId ones, so keys passed through L are
        // extracted too; source locations are left out of the output.
        lupdate.start(QStringLiteral(LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-tr-function-alias"), QStringLiteral("qtTrId+=L"),
                       sourceFolder(QStringLiteral("src")), QStringLiteral("-ts"), extracted});
        // Gives lupdate up to a minute before the test fails.
        QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
        // On failure the merged output of lupdate becomes the message.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        QString error;
        // Only the ids matter here; the extracted file has no translations.
        m_keys = readTable(extracted, &error).keys();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_keys.sort();
        // Each way a key reaches the code: L("…"), LF(QT_TRID_NOOP("…")), a stored state, a picker entry.
        for (const auto *key : {"Annuler", "%d terminées", "En attente", "Meilleure", "Quitter Lumatrek"})
            QVERIFY2(m_keys.contains(QString::fromUtf8(key)), key);
    }

    // Rows pair a French key with a translation and tell whether their arguments must count as the
    // same.
    void formatArguments_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("same");
        QTest::newRow("same order") << QStringLiteral("%d vidéos trouvées sur %@.")
                                    << QStringLiteral("%d videos found on %@.") << true;
        QTest::newRow("reordered by position") << QStringLiteral("%d vidéos trouvées sur %@.")
                                               << QStringLiteral("在 %2$@ 上找到 %1$d 个视频。") << true;
        QTest::newRow("reordered without positions")
            << QStringLiteral("%d vidéos trouvées sur %@.") << QStringLiteral("%@: %d videos") << false;
        QTest::newRow("argument dropped")
            << QStringLiteral("%d lien(s) ajouté(s)") << QStringLiteral("Links added") << false;
        QTest::newRow("argument repeated")
            << QStringLiteral("%d terminées") << QStringLiteral("%d of %d completed") << false;
        QTest::newRow("text for a number")
            << QStringLiteral("%d terminées") << QStringLiteral("%@ completed") << false;
        QTest::newRow("escaped percent is no argument")
            << QStringLiteral("%d terminées") << QStringLiteral("%d completed (%%d)") << true;
    }

    void formatArguments()
    {
        QFETCH(QString, key);
        QFETCH(QString, translation);
        QFETCH(bool, same);
        // The leading "::" calls the free function, not this slot of the same name.
        QCOMPARE(::formatArguments(translation) == ::formatArguments(key), same);
    }

    // One row per translated language, named by its code.
    void tables_data()
    {
        QTest::addColumn<QString>("language");
        for (const auto &language : translatedLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every key has a finished, non-empty translation.
    void tables()
    {
        QFETCH(QString, language);
        QString error;
        const auto table = readTable(tablePath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList missing;
        QStringList unfinished;
        QStringList wrongArguments;
        // Each key lands in the first list it fits: absent, then unfinished or blank, then
        // arguments unlike the key's.
        for (const auto &key : std::as_const(m_keys)) {
            const auto found = table.constFind(key);
            if (found == table.constEnd())
                missing << key;
            else if (!found->finished || found->translation.trimmed().isEmpty())
                unfinished << key;
            else if (::formatArguments(found->translation) != ::formatArguments(key))
                wrongArguments << key + QStringLiteral(" → ") + found->translation;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the table:") + listed(missing)));
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("unfinished:") + listed(unfinished)));
        QVERIFY2(wrongArguments.isEmpty(),
                 qPrintable(QStringLiteral("other arguments than the key's:") + listed(wrongArguments)));
    }

    // The French table is added here; it does not have to cover every key, but it must not hold
    // keys the code no longer uses.
    void noStaleEntries_data()
    {
        tables_data();
        QTest::newRow("fr") << QStringLiteral("fr");
    }

    // Texts the code no longer shows leave the tables too, so that the tables say what is translated.
    void noStaleEntries()
    {
        QFETCH(QString, language);
        QString error;
        auto stale = readTable(tablePath(language), &error).keys();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Whatever remains is in the table but was not extracted from the code.
        stale.removeIf([this](const QString &key) { return m_keys.contains(key); });
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("not used by the code:") + listed(stale)));
    }

    // Keys are kept as bytes because L and LF are called with a plain character pointer.
    void lookup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QVariantList>("arguments"); // none for L, else those given to LF
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *language, const char *key,
                            const QVariantList &arguments, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(language) << QByteArray(key) << arguments << expected;
        };
        const QVariantList none;
        const QString youTube = QStringLiteral("YouTube");
        // French gives back the key itself, with no translation table in between.
        row("fr: Linux wording", "fr", "yt-dlp et FFmpeg doivent être installés sur cet ordinateur.", none,
            QStringLiteral("yt-dlp et FFmpeg doivent être installés sur cet ordinateur."));
        row("fr: key itself", "fr", "Tout télécharger", none, QStringLiteral("Tout télécharger"));
        row("en: state", "en", "Erreur", none, QStringLiteral("Failed"));
        row("en: menu", "en", "Quitter Lumatrek", none, QStringLiteral("Quit Lumatrek"));
        row("en: count and platform", "en", "%d vidéos trouvées sur %@.", {12, youTube},
            QStringLiteral("12 videos found on YouTube."));
        row("es: button", "es", "Tout télécharger", none, QStringLiteral("Descargar todo"));
        row("es: count", "es", "%d lien(s) ajouté(s)", {3}, QStringLiteral("3 enlace(s) añadido(s)"));
        row("pt: detail", "pt", "Téléchargement arrêté", none, QStringLiteral("Download interrompido"));
        row("pt: count", "pt", "Ajouter %d vidéo(s) à la file", {2},
            QStringLiteral("Adicionar 2 vídeo(s) à fila"));
        row("de: menu", "de", "Aide", none, QStringLiteral("Hilfe"));
        row("de: error text", "de", "Impossible de sauvegarder l’historique : %@",
            {QStringLiteral("Disk full")},
            QStringLiteral("Verlauf konnte nicht gespeichert werden: Disk full"));
        row("it: tip", "it", "Réessayer", none, QStringLiteral("Riprova"));
        row("it: count first in the key, last in the text", "it", "%d doublon(s) ignoré(s)", {4},
            QStringLiteral("Duplicati ignorati: 4"));
        row("zh-Hans: state", "zh-Hans", "En attente", none, QStringLiteral("等待中"));
        row("zh-Hans: arguments reordered", "zh-Hans", "%d vidéos trouvées sur %@.", {7, youTube},
            QStringLiteral("在 YouTube 上找到 7 个视频。"));
        row("ja: button", "ja", "Coller les liens", none, QStringLiteral("リンクを貼り付け"));
        row("ja: arguments reordered", "ja", "%d vidéos trouvées sur %@.", {7, youTube},
            QStringLiteral("YouTube で 7 件の動画が見つかりました。"));
        row("ar: title", "ar", "Fermer Lumatrek ?", none, QStringLiteral("هل تريد إغلاق Lumatrek؟"));
        // The number is written with the digits of the current language, not with Western digits.
        row("ar: Arabic-Indic digits", "ar", "%d terminées", {3}, QStringLiteral("المكتملة: ٣"));
    }

    void lookup()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, key);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, expected);
        // The language stays set after the row; every row sets its own first.
        setLanguage(language);
        // The number of arguments picks the call: none for L, one or two for LF; arguments beyond
        // two are not passed.
        switch (arguments.size()) {
        case 0:
            QCOMPARE(L(key.constData()), expected);
            break;
        case 1:
            QCOMPARE(LF(key.constData(), arguments.at(0)), expected);
            break;
        default:
            QCOMPARE(LF(key.constData(), arguments.at(0), arguments.at(1)), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
