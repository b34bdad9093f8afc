// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clip.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Declared so these optionals can be test data columns read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<TimeError>)
Q_DECLARE_METATYPE(std::optional<ClipError>)

class ClipTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text with the milliseconds and error parseTime must return; rows with an
    // error expect 0 milliseconds.
    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<std::optional<TimeError>>("error");
        const std::optional<TimeError> fine;
        const auto malformed = std::optional(TimeError::malformed);
        const auto tooLong = std::optional(TimeError::tooLong);
        // 1 h + 2 min + 10 s = 3600 + 120 + 10 = 3730 s, that is 3730000 ms.
        QTest::newRow("hours") << u"1:02:10"_s << 3730000ll << fine;
        QTest::newRow("minutes") << u"2:05"_s << 125000ll << fine;
        // With no hours field the minutes may pass 59: 90 minutes are 5400 s.
        QTest::newRow("minutes past the hour") << u"90:00"_s << 5400000ll << fine;
        QTest::newRow("seconds") << u"3730"_s << 3730000ll << fine;
        QTest::newRow("blanks around") << u"  0:10 "_s << 10000ll << fine;
        QTest::newRow("fraction") << u"0:10.5"_s << 10500ll << fine;
        // A comma is read as a decimal separator too: 10.25 s.
        QTest::newRow("comma fraction") << u"10,25"_s << 10250ll << fine;
        QTest::newRow("milliseconds") << u"1:00:00.001"_s << 3600001ll << fine;
        // Digits of other scripts count by their decimal value, giving the same 3730000 as the
        // "hours" row.
        QTest::newRow("Arabic-Indic digits") << u"\u0661:\u0660\u0662:\u0661\u0660"_s << 3730000ll << fine;
        QTest::newRow("Arabic decimal separator") << u"\u0661\u0660\u066B\u0665"_s << 10500ll << fine;
        QTest::newRow("Devanagari digits") << u"\u0967\u0966"_s << 10000ll << fine;
        QTest::newRow("digits outside the BMP") << u"\U0001D7CF\U0001D7CE"_s << 10000ll << fine;
        // A text of blanks only is empty rather than malformed.
        QTest::newRow("empty") << u" "_s << 0ll << std::optional(TimeError::empty);
        // Numeric characters that are not decimal digits are refused.
        QTest::newRow("superscript digit") << u"1\u00B2"_s << 0ll << malformed;
        QTest::newRow("roman numeral") << u"\u2167"_s << 0ll << malformed;
        QTest::newRow("sign") << u"-5"_s << 0ll << malformed;
        // After a colon, seconds stay below 60; minutes do too once hours are given, unlike the
        // "minutes past the hour" row.
        QTest::newRow("seconds past 59") << u"1:60"_s << 0ll << malformed;
        QTest::newRow("minutes past 59") << u"1:60:00"_s << 0ll << malformed;
        QTest::newRow("one digit after a colon") << u"1:2:03"_s << 0ll << malformed;
        QTest::newRow("four fields") << u"1:00:00:00"_s << 0ll << malformed;
        QTest::newRow("fraction of minutes") << u"1.5:00"_s << 0ll << malformed;
        // At most three fraction digits, that is milliseconds.
        QTest::newRow("four fraction digits") << u"1.2345"_s << 0ll << malformed;
        QTest::newRow("empty field") << u"1::00"_s << 0ll << malformed;
        QTest::newRow("lone dot") << u"."_s << 0ll << malformed;
        QTest::newRow("letters") << u"1m30"_s << 0ll << malformed;
        // The limit is 8784 hours: 8784 × 3600000 = 31622400000 ms, which is longestTime; one hour
        // more is too long.
        QTest::newRow("a year of hours") << u"8785:00:00"_s << 0ll << tooLong;
        QTest::newRow("longest") << u"8784:00:00"_s << longestTime << fine;
        // A number too big to hold is too long rather than malformed.
        QTest::newRow("huge seconds") << u"99999999999999999999999"_s << 0ll << tooLong;
        QTest::newRow("huge hours") << u"999999999999:00:00"_s << 0ll << tooLong;
    }

    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(qint64, milliseconds);
        QFETCH(std::optional<TimeError>, error);
        // Qualified so that the free function is called and not this slot of the same name.
        const auto parsed = ::parseTime(text);
        QCOMPARE(parsed.error, error);
        QCOMPARE(parsed.milliseconds, milliseconds);
    }

    void clipError_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<std::optional<ClipError>>("error");
        // An end equal to the duration is allowed; a duration of 0 stands for unknown, so any end
        // passes.
        QTest::newRow("inside") << 10000ll << 30000ll << 60000ll << std::optional<ClipError>();
        QTest::newRow("to the very end") << 10000ll << 60000ll << 60000ll << std::optional<ClipError>();
        QTest::newRow("duration unknown") << 10000ll << 99999000ll << 0ll << std::optional<ClipError>();
        QTest::newRow("end before start")
            << 30000ll << 10000ll << 60000ll << std::optional(ClipError::endBeforeStart);
        // Equal start and end count as an end before the start.
        QTest::newRow("empty range") << 10000ll << 10000ll << 0ll << std::optional(ClipError::endBeforeStart);
        // One millisecond past the duration is refused.
        QTest::newRow("past the end")
            << 10000ll << 60001ll << 60000ll << std::optional(ClipError::pastDuration);
    }

    void clipError()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(qint64, duration);
        QFETCH(std::optional<ClipError>, error);
        // False here is the fast mode, as the "fast" rows of storedForm show.
        QCOMPARE(::clipError({start, end, false}, duration), error);
    }

    // How the row, the file name and yt-dlp say one range.
    void texts_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        // 3730000 ms shows as 1:02:10, is written 1h02m10 in file names, and passes to yt-dlp in
        // whole seconds after a star.
        QTest::newRow("past the hour")
            << 3730000ll << 3750000ll << u"1:02:10 1:02:30"_s << u"1h02m10 1h02m30"_s << u"*3730-3750"_s;
        QTest::newRow("seconds") << 10000ll << 30000ll << u"0:10 0:30"_s << u"0m10 0m30"_s << u"*10-30"_s;
        // Fractions keep only the digits they need: 500 ms gives 0:00.5 and 61250 ms gives
        // 1:01.25.
        QTest::newRow("fractions") << 500ll << 61250ll << u"0:00.5 1:01.25"_s << u"0m00.5 1m01.25"_s
                                   << u"*0.5-61.25"_s;
    }

    void texts()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QString, display);
        QFETCH(QString, file);
        QFETCH(QString, section);
        QCOMPARE(displayTime(start) + u' ' + displayTime(end), display);
        QCOMPARE(fileTime(start) + u' ' + fileTime(end), file);
        QCOMPARE(sectionText({start, end, true}), section);
        // What the dialog shows reads back as the very time.
        QCOMPARE(::parseTime(displayTime(end)).milliseconds, end);
    }

    // The stored form is start-end in milliseconds, then the mode after a slash.
    void storedForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Clip>>("clip");
        QTest::newRow("fast") << u"10000-30000/fast"_s << std::optional(Clip{10000, 30000, false});
        QTest::newRow("precise") << u"0-1/precise"_s << std::optional(Clip{0, 1, true});
        // The mode is required and only "fast" and "precise" are read.
        QTest::newRow("no mode") << u"10000-30000"_s << std::optional<Clip>();
        QTest::newRow("other mode") << u"10000-30000/exact"_s << std::optional<Clip>();
        QTest::newRow("end before start") << u"30000-10000/fast"_s << std::optional<Clip>();
        QTest::newRow("negative") << u"-10-30/fast"_s << std::optional<Clip>();
        QTest::newRow("huge") << u"0-99999999999999999999/fast"_s << std::optional<Clip>();
        // One millisecond past longestTime, so refused like the "a year of hours" time.
        QTest::newRow("past the longest") << u"0-31622400001/fast"_s << std::optional<Clip>();
    }

    void storedForm()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Clip>, clip);
        // Only a text that reads as a clip must be written back identically.
        QCOMPARE(clipOfText(text), clip);
        if (clip)
            QCOMPARE(textOfClip(*clip), text);
    }
};

// The tests need no display: QTEST_GUILESS_MAIN makes a QCoreApplication only.
QTEST_GUILESS_MAIN(ClipTest)
#include "tst_clip.moc"
