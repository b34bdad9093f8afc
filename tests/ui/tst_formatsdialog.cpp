// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/Languages.h"
#include "ui/AppShell.h"
#include "ui/FormatsDialog.h"
#include "ui/LanguageNames.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

// Tests the formats dialog against a fake yt-dlp. Each test reads its widgets through their
// accessible names, so those names are checked as a screen reader would hear them.
class FormatsDialogTest : public QObject
{
    Q_OBJECT

    ToolFolder *m_tools = nullptr;

    // Builds a job for a YouTube watch link ending in `video`. Each test passes its own id
    // (youtube-like, one-progressive, gone, slow) and expects a different dialog for it. The
    // compatibility is set after create.
    static VideoJob job(const QString &video, const QString &quality, const QString &format,
                        Compatibility compatibility)
    {
        auto j = VideoJob::create(u"https://www.youtube.com/watch?v="_s + video, u"Une vidéo"_s, quality,
                                  format, QDir::tempPath());
        j.compatibility = compatibility;
        return j;
    }

    // Returns the first tree view whose accessible name is `name`, or nullptr when none matches.
    static QTreeView *list(FormatsDialog &dialog, const QString &name)
    {
        for (auto *view : dialog.findChildren<QTreeView *>()) {
            if (view->accessibleName() == name)
                return view;
        }
        return nullptr;
    }

    // Same lookup for buttons. Callers that get nullptr and use it without a check will crash the
    // test.
    static QPushButton *button(FormatsDialog &dialog, const QString &name)
    {
        for (auto *button : dialog.findChildren<QPushButton *>()) {
            if (button->accessibleName() == name)
                return button;
        }
        return nullptr;
    }

    // Counts only labels that are visible inside the dialog, and matches `text` as a substring of
    // a label's text.
    static bool showsText(FormatsDialog &dialog, const QString &text)
    {
        const auto labels = dialog.findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel *label) {
            return label->isVisibleTo(&dialog) && label->text().contains(text);
        });
    }

private slots:
    void initTestCase()
    {
        m_tools = new ToolFolder;
        // Makes the yt-dlp the dialog runs be the fake script from the tests folder.
        QVERIFY(m_tools->link(u"yt-dlp"_s, testsDir() + u"/ui/fake-yt-dlp-info"_s));
        // Every French literal and every L() string in the tests relies on the French interface
        // set here.
        applyInterfaceLanguage(u"fr"_s);
    }

    void cleanupTestCase() { delete m_tools; }

    // What the job's choices would take is already selected; taken as it is, it pins nothing: the job
    // keeps following its quality and codecs.
    void preselectsTheJobsPick_data()
    {
        // Each row gives a job, the format ids the dialog should preselect, the start of its
        // label, whether the video list is shown, and the compatibility it should report.
        QTest::addColumn<VideoJob>("job");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("videosShown");
        QTest::addColumn<Compatibility>("compatibility");
        const auto everywhere = Compatibility::playsEverywhere;
        const auto any = Compatibility::bestQuality;
        QTest::newRow("plays everywhere at 1080")
            << job(u"youtube-like"_s, u"1080"_s, u"MP4"_s, everywhere) << u"137+140"_s
            << u"1080p · H.264 + AAC · "_s << true << everywhere;
        // With any codec allowed and the best quality asked for, the pick is 337+251, an HDR VP9
        // video with Opus sound.
        QTest::newRow("any codec, best") << job(u"youtube-like"_s, u"best"_s, u"MKV"_s, any) << u"337+251"_s
                                         << u"2160p60 HDR · VP9 + Opus"_s << true << any;
        // An audio-only format: only the sound list is used, and only the audio id 140 is picked.
        QTest::newRow("M4A: the sound list alone")
            << job(u"youtube-like"_s, u"best"_s, u"M4A"_s, any) << u"140"_s << u"AAC · "_s << false << any;
        // Only one progressive format exists, so it is picked whole (id 0). The compatibility the
        // dialog reports for it is bestQuality, even though the job asked to play everywhere.
        QTest::newRow("one progressive format, taken whole")
            << job(u"one-progressive"_s, u"720"_s, u"MP4"_s, everywhere) << u"0"_s << u"480p · VP8 + Vorbis"_s
            << true << any;
    }

    void preselectsTheJobsPick()
    {
        QFETCH(VideoJob, job);
        QFETCH(QString, ids);
        QFETCH(QString, label);
        QFETCH(bool, videosShown);
        QFETCH(Compatibility, compatibility);
        FormatsDialog dialog(&m_tools->context(), job);
        dialog.show();
        // The spy is created before the click so the absence of any emission can be checked.
        QSignalSpy chosen(&dialog, &FormatsDialog::formatsChosen);
        auto *use = button(dialog, u"Utiliser ces formats"_s);
        QVERIFY(use);
        // The formats are read asynchronously. The button only becomes enabled once they are read,
        // so the checks that follow wait for it.
        QTRY_VERIFY(use->isEnabled());
        QCOMPARE(list(dialog, u"Formats vidéo"_s)->isVisible(), videosShown);
        QCOMPARE(dialog.selectedIds(), ids);
        // The label carries more after the expected prefix. On failure, the actual label is
        // printed.
        QVERIFY2(dialog.selectedLabel().startsWith(label), qPrintable(dialog.selectedLabel()));
        QCOMPARE(dialog.selectedCompatibility(), compatibility);
        // Taking the preselected pick as it is closes the dialog without emitting formatsChosen,
        // so the job keeps its own quality and codecs.
        use->click();
        QCOMPARE(chosen.size(), 0);
        QVERIFY(!dialog.isVisible());
    }

    // By keyboard alone: down the picture list, onto a format with its own sound (the sound list then
    // has nothing to add), and Return takes it.
    void keyboardAndScreenReader()
    {
        FormatsDialog dialog(&m_tools->context(),
                             job(u"youtube-like"_s, u"1080"_s, u"MP4"_s, Compatibility::playsEverywhere));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *videos = list(dialog, u"Formats vidéo"_s);
        auto *audios = list(dialog, u"Pistes audio"_s);
        // On opening, the focus is expected to start in the picture list.
        QTRY_VERIFY(videos->hasFocus());
        QSignalSpy chosen(&dialog, &FormatsDialog::formatsChosen);
        // Down to the progressive 360p, the one format with a sound of its own.
        QTest::keyClick(videos, Qt::Key_Home);
        // The loop is bounded by the row count, so it ends even if format 18 is never reached; the
        // comparison after it then fails.
        for (int row = 0; row < videos->model()->rowCount() && dialog.selectedIds() != u"18"_s; ++row)
            QTest::keyClick(videos, Qt::Key_Down);
        QCOMPARE(dialog.selectedIds(), u"18"_s);
        // Format 18 carries its own sound, so the sound list is disabled. Moving off it and back
        // checks that the list is turned on and off in both directions.
        QVERIFY(!audios->isEnabled());
        QTest::keyClick(videos, Qt::Key_Up);
        QVERIFY(audios->isEnabled());
        QTest::keyClick(videos, Qt::Key_Down);
        // Return takes the selection. Argument 1 of formatsChosen holds the chosen ids.
        QTest::keyClick(videos, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(1).toString(), u"18"_s);
        QVERIFY(!dialog.isVisible());

        // For each of the two lists and the button, checks the role and the name a screen reader
        // gets.
        for (const auto &[widget, role, name] :
             {std::tuple<QWidget *, QAccessible::Role, QString>{videos, QAccessible::Tree,
                                                                u"Formats vidéo"_s},
              {audios, QAccessible::Tree, u"Pistes audio"_s},
              {button(dialog, u"Utiliser ces formats"_s), QAccessible::Button, u"Utiliser ces formats"_s}}) {
            auto *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), role);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
        // A row reads out its cells: the size of each format is there for the screen reader.
        auto *table = QAccessible::queryAccessibleInterface(videos)->tableInterface();
        QVERIFY(table);
        // The fake's listing is expected to give at least 14 video rows.
        QVERIFY(table->rowCount() >= 14);
        // Only the size is set, so formatSizeText gives the text expected in column 3 of the first
        // row, here for 400000000 bytes.
        VideoFormat largest;
        largest.size = 400000000;
        QCOMPARE(table->cellAt(0, 3)->text(QAccessible::Name), formatSizeText(largest));
    }

    // The video's own tracks, the job's languages ticked; by keyboard, another language, another form
    // and another handling of chapters are handed over, and the formats, left as the job takes them,
    // are not pinned.
    void subtitlesAndChaptersOfTheJob()
    {
        auto j = job(u"youtube-like"_s, u"1080"_s, u"MP4"_s, Compatibility::playsEverywhere);
        // The job starts with English only, no automatic captions, and embedded subtitles.
        j.subtitles = {{u"en"_s}, false, SubtitleMode::embed};
        FormatsDialog dialog(&m_tools->context(), j);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *subtitles = list(dialog, u"Sous-titres"_s);
        QTRY_VERIFY(subtitles && subtitles->isEnabled());
        const auto *model = subtitles->model();
        // The video offers three subtitle rows. Row 2 is the automatic one, as its text checked
        // below shows.
        QCOMPARE(model->rowCount(), 3);
        QStringList checked;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked)
                checked << model->index(row, 0).data().toString();
        }
        QCOMPARE(checked, QStringList{languageName(u"en"_s, u"fr"_s)});
        QVERIFY(model->index(2, 0).data().toString().contains(L("automatiques")));

        QSignalSpy formats(&dialog, &FormatsDialog::formatsChosen);
        QSignalSpy chosenSubtitles(&dialog, &FormatsDialog::subtitlesChosen);
        QSignalSpy chapters(&dialog, &FormatsDialog::chaptersChosen);
        subtitles->setFocus();
        // Starting on row 0, Down moves to row 1 and Space ticks it. The result becomes en plus
        // fr, so row 1 is French.
        subtitles->setCurrentIndex(model->index(0, 0));
        QTest::keyClick(subtitles, Qt::Key_Down);
        QTest::keyClick(subtitles, Qt::Key_Space);
        // The first combo is a fallback in case no combo carries the subtitle-form name.
        auto *mode = dialog.findChild<QComboBox *>();
        for (auto *combo : dialog.findChildren<QComboBox *>()) {
            if (combo->accessibleName() == L("Forme des sous-titres"))
                mode = combo;
            if (combo->accessibleName() == L("Chapitres")) {
                QVERIFY(combo->isEnabled());
                combo->setFocus();
                // One step down from the job's chapter handling is expected to give split.
                QTest::keyClick(combo, Qt::Key_Down);
            }
        }
        mode->setFocus();
        // One step down from embed is expected to give beside.
        QTest::keyClick(mode, Qt::Key_Down);
        button(dialog, u"Utiliser ces formats"_s)->click();

        // Only the subtitle and chapter changes are handed over. The untouched formats are not
        // pinned.
        QCOMPARE(formats.size(), 0);
        QCOMPARE(chosenSubtitles.size(), 1);
        const auto choice = chosenSubtitles.first().at(1).value<SubtitleChoice>();
        QCOMPARE(choice.languages, (QStringList{u"en"_s, u"fr"_s}));
        QVERIFY(!choice.automatic);
        QCOMPARE(choice.mode, SubtitleMode::beside);
        QCOMPARE(chapters.size(), 1);
        QCOMPARE(chapters.first().at(1).value<ChapterHandling>(), ChapterHandling::split);
    }

    void failureIsShown()
    {
        FormatsDialog dialog(&m_tools->context(),
                             job(u"gone"_s, u"1080"_s, u"MP4"_s, Compatibility::bestQuality));
        dialog.show();
        // The dialog shows both a general failure line and the reason given for this video.
        QTRY_VERIFY(showsText(dialog, L("Impossible de lire les formats de cette vidéo.")));
        QVERIFY(
            showsText(dialog, L("Cette vidéo a été supprimée, ou le compte qui la publiait a été fermé.")));
        // After a failure, neither the button nor the video list can be used.
        QVERIFY(!button(dialog, u"Utiliser ces formats"_s)->isEnabled());
        QVERIFY(!list(dialog, u"Formats vidéo"_s)->isEnabled());
    }

    // Closing the dialog while yt-dlp still reads ends the reading: no child is left behind.
    void cancelEndsTheReading()
    {
        // childProcesses() comes from the test support code. Comparing with this snapshot shows
        // whether the dialog's yt-dlp is still running.
        const auto before = childProcesses();
        {
            FormatsDialog dialog(&m_tools->context(),
                                 job(u"slow"_s, u"1080"_s, u"MP4"_s, Compatibility::bestQuality));
            dialog.show();
            // The reading message must be there right after show, before any output arrives.
            QVERIFY(showsText(dialog, L("Lecture des formats…")));
            // Waits until the yt-dlp started by the dialog appears among the children.
            QTRY_VERIFY(childProcesses().size() > before.size());
            auto *cancel = button(dialog, L("Annuler"));
            QVERIFY(cancel);
            cancel->click();
            QVERIFY(!dialog.isVisible());
            // After cancel, the child list must come back to exactly what it was.
            QTRY_COMPARE(childProcesses(), before);
        }
    }

    void inArabic()
    {
        applyInterfaceLanguage(u"ar"_s);
        FormatsDialog dialog(&m_tools->context(),
                             job(u"youtube-like"_s, u"720"_s, u"MKV"_s, Compatibility::lighter));
        dialog.show();
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        // L() translates into the current language. In Arabic, the title is no longer the French
        // text but equals its translation.
        QVERIFY(dialog.windowTitle() != u"Formats de la vidéo"_s);
        QCOMPARE(dialog.windowTitle(), L("Formats de la vidéo"));
        auto *use = button(dialog, L("Utiliser ces formats"));
        QVERIFY(use && use->text() != u"Utiliser ces formats"_s);
        QTRY_VERIFY(use->isEnabled());
        // In Arabic, a 720 MKV job with lighter compatibility preselects 398+251.
        QCOMPARE(dialog.selectedIds(), u"398+251"_s);
        // A screenshot is saved only when LUMATREK_PICTURES names a folder.
        if (!qEnvironmentVariableIsEmpty("LUMATREK_PICTURES"))
            dialog.grab().save(qEnvironmentVariable("LUMATREK_PICTURES") + u"/formats-ar.png"_s);
        // Restores French for any test run after this one.
        applyInterfaceLanguage(u"fr"_s);
    }
};

// A full application is needed, because these tests build widgets.
QTEST_MAIN(FormatsDialogTest)
#include "tst_formatsdialog.moc"
