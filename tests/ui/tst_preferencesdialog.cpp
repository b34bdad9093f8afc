// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TestSupport.h"
#include "core/DisplayText.h"
#include "core/Languages.h"
#include "core/Preferences.h"
#include "engine/DownloadStore.h"
#include "engine/ToolContext.h"
#include "engine/ToolStatus.h"
#include "services/DenoInstaller.h"
#include "services/YtDlpInstaller.h"
#include "ui/AppShell.h"
#include "ui/LanguageNames.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

bool script(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A tools folder with FFmpeg and Deno 2, and with a current yt-dlp only when `withYtDlp`.
bool fillTools(const QString &folder, bool withYtDlp)
{
    // The fake yt-dlp reports today's date as its version, so the tools section can later be
    // expected to say it was published 0 days ago.
    const auto today = QDate::currentDate().toString(u"yyyy.MM.dd"_s).toUtf8();
    // The && chain stops at the first script that cannot be written. The fake yt-dlp answers only
    // --version (today's date) and --help (a line naming --progress-delta); any other argument
    // prints nothing.
    return script(folder + u"/ffmpeg"_s, "echo 'ffmpeg version 5.1.6 Copyright'\n") &&
           script(folder + u"/deno"_s, "echo 'deno 2.1.4 (stable)'\n") &&
           (!withYtDlp ||
            script(folder + u"/yt-dlp"_s, "case \"$1\" in --version) echo " + today +
                                              " ;; --help) echo '  --progress-delta SECONDS' ;; esac\n"));
}

// Returns the first descendant of type T whose accessible name equals `name`, in findChildren
// order, or nullptr when none matches. The tests find controls by what a screen reader would hear,
// not by objectName.
template<typename T> T *named(QWidget *root, const QString &name)
{
    const auto widgets = root->findChildren<T *>();
    for (auto *widget : widgets) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

// Every test that changes the language sets it back to "fr" at its end, because later tests
// compare against French strings through L(...).
void setLanguage(const QString &code)
{
    applyInterfaceLanguage(code);
}

} // namespace

// Each test builds its own temporary folders, Preferences file and dialog or main window, so no
// state carries from one test to the next except the interface language.
class PreferencesDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, keeping the user's real configuration
        // and data out of reach.
        QStandardPaths::setTestModeEnabled(true);
        // French is the language every L(...) comparison below assumes unless a test switches it.
        setLanguage(u"fr"_s);
    }

    // The sidebar says what is wrong once the check has answered, and its button opens the one dialog.
    void sidebarWarning_data()
    {
        // A single boolean row decides whether the fake yt-dlp is written, giving a broken and a
        // healthy tools folder.
        QTest::addColumn<bool>("withYtDlp");
        QTest::newRow("yt-dlp missing") << false;
        QTest::newRow("all tools well") << true;
    }

    // Checks that the sidebar warning and its button appear only once the check reports a missing
    // yt-dlp, and that the button opens the tools section of a single dialog.
    void sidebarWarning()
    {
        QFETCH(bool, withYtDlp);
        // `dir` holds the configuration and queue files; `tools` holds the fake executables the
        // checker runs.
        QTemporaryDir dir, tools;
        QVERIFY(fillTools(tools.path(), withYtDlp));
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        MainWindow window(QueueLoad(dir.filePath(u"queue.json"_s)), {tools.path()}, preferences);
        window.show();
        auto *button = named<QPushButton>(&window, L("Vérifier les outils"));
        QVERIFY(button);
        // Before any check has answered, the button is hidden even when yt-dlp is missing.
        QVERIFY(!button->isVisible());

        // The spy is attached before refresh() so the one statusChanged emission cannot be missed.
        QSignalSpy checked(&window.toolChecker(), &ToolStatusChecker::statusChanged);
        window.toolChecker().refresh();
        // Running the fake scripts is asynchronous, hence the 30 second wait for exactly one
        // answer.
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
        // The window's tool status must carry the same yt-dlp path as the checker's, showing both
        // read the same result.
        QCOMPARE(window.tools().status().ytdlpPath, window.toolChecker().status().ytdlpPath);
        QCOMPARE(button->isVisible(), !withYtDlp);
        auto *warning = named<QLabel>(&window, L("yt-dlp est introuvable."));
        // `warning` is nullptr when no such label exists, so the && keeps the healthy case from
        // dereferencing it.
        QCOMPARE(warning && warning->isVisible(), !withYtDlp);
        if (withYtDlp)
            return;

        // Only the missing case reaches here; clicking the sidebar button must open the dialog on
        // the tools section.
        QTest::mouseClick(button, Qt::LeftButton);
        auto *dialog = window.findChild<PreferencesDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->currentSection(), PreferencesDialog::Section::tools);
        // The yt-dlp status line is named "yt-dlp: " followed by the translated state.
        QVERIFY(named<QLabel>(dialog, u"yt-dlp: "_s + L("Introuvable")));
        QVERIFY(named<QLabel>(dialog, L("yt-dlp est introuvable."))->isVisible());
        // The Deno line combines the runtime label, the fake script's path and the version 2.1.4
        // it prints.
        QVERIFY(named<QLabel>(dialog, L("Environnement JavaScript") + u": "_s + tools.filePath(u"deno"_s) +
                                          u", Deno 2.1.4"_s));
        // A second click must reuse the open dialog: openPreferences() returns it and the window
        // still has one PreferencesDialog child.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.openPreferences(), dialog);
        QCOMPARE(window.findChildren<PreferencesDialog *>().size(), 1);
    }

    // The picker shows the browser chosen before, even one whose profile has gone since, and says what
    // is picked from the keyboard.
    void cookiesBrowserPicker()
    {
        // Checks the cookies browser picker: it keeps a stored choice whose profile is gone, and
        // reports keyboard choices through cookiesBrowserChosen.
        QTemporaryDir tools;
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        // The installers only fill the constructor here; no download is started in this test.
        YtDlpInstaller installer(tools.path(), context, u"http://127.0.0.1:9/release"_s);
        DenoInstaller deno(tools.path(), context, u"http://127.0.0.1:9/release"_s);
        Preferences preferences(tools.filePath(u"Lumatrek.conf"_s));
        // One detected browser (shown as "Chromium", value "chromium") plus the stored choice
        // "firefox:/gone", which is not among them.
        PreferencesDialog dialog(checker, installer, deno, preferences, {{u"Chromium"_s, u"chromium"_s}},
                                 u"firefox:/gone"_s);
        dialog.showSection(PreferencesDialog::Section::signIn);
        auto *picker = named<QComboBox>(&dialog, L("Cookies du navigateur"));
        QVERIFY(picker);
        // Three entries: a first one whose value is empty, Chromium, and the stored choice kept
        // even though it was not detected.
        QCOMPARE(picker->count(), 3);
        // The stored value that matches no detected browser is shown as its raw text.
        QCOMPARE(picker->currentText(), u"firefox:/gone"_s);

        QSignalSpy chosen(&dialog, &PreferencesDialog::cookiesBrowserChosen);
        // Home selects the first entry, emitting an empty string; Down then selects Chromium,
        // emitting "chromium": two emissions in that order.
        QTest::keyClick(picker, Qt::Key_Home);
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).at(0).toString(), QString());
        QCOMPARE(chosen.at(1).at(0).toString(), u"chromium"_s);
        QCOMPARE(picker->currentText(), u"Chromium"_s);
    }

    // "Nom des fichiers" shows the stored naming, is chosen from the keyboard, and applies to the jobs
    // added from then on; those already queued keep theirs.
    void fileNamingPicker()
    {
        // Checks the file naming picker and that a change affects only jobs added afterwards.
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        // The stored naming is set before the window exists, so the first job and the picker both
        // start from `title`.
        preferences.setFileNaming(FileNaming::title);
        MainWindow window(QueueLoad(dir.filePath(u"queue.json"_s)), {}, preferences);
        auto &store = window.store();
        // This job is queued under the old naming and must keep it.
        window.addLinks({u"https://youtu.be/before"_s});
        // Opening straight on the files section returns the dialog, which must take focus on the
        // naming picker.
        auto *dialog = window.openPreferences(PreferencesDialog::Section::files);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *picker = named<QComboBox>(dialog, L("Nom des fichiers"));
        QVERIFY(picker);
        QCOMPARE(QApplication::focusWidget(), picker);
        QCOMPARE(QAccessible::queryAccessibleInterface(picker)->role(), QAccessible::ComboBox);
        // The tab index equals the enum value, so Section values follow the tab order.
        QCOMPARE(dialog->findChild<QTabWidget *>()->tabText(int(PreferencesDialog::Section::files)),
                 L("Fichiers"));
        QStringList choices;
        for (int i = 0; i < picker->count(); ++i)
            choices << picker->itemText(i);
        // The four choices in order; `title` is the second, "Titre".
        QCOMPARE(choices,
                 (QStringList{L("Titre [identifiant]"), L("Titre"), L("Chaîne / Titre"), L("Date - Titre")}));
        QCOMPARE(picker->currentText(), L("Titre"));

        // Down moves from index 1 to index 2, "Chaîne / Titre", which maps to channelFolder.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->currentText(), L("Chaîne / Titre"));
        // A fresh Preferences read from the same path shows the choice was written to disk at
        // once, not on closing.
        QCOMPARE(Preferences(preferences.path()).fileNaming(), FileNaming::channelFolder);
        window.addLinks({u"https://youtu.be/after"_s});
        // Two jobs: the first keeps `title`, the one added after the change gets channelFolder.
        QCOMPARE(store.queue().jobs().size(), 2);
        QCOMPARE(store.queue().jobs().at(0).naming, FileNaming::title);
        QCOMPARE(store.queue().jobs().at(1).naming, FileNaming::channelFolder);
    }

    // The install is started from the keyboard; its outcome is one sentence, said again in another language.
    void installFromTheKeyboard()
    {
        // Checks a keyboard-started yt-dlp install, its one-sentence outcome, and its translation
        // when the language changes.
        QTemporaryDir tools;
        QVERIFY(fillTools(tools.path(), true));
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        // The release address is plain HTTP, so the installer refuses before any download, giving
        // a known failure sentence.
        YtDlpInstaller installer(tools.path(), context, u"http://127.0.0.1:9/release"_s);
        DenoInstaller deno(tools.path(), context, u"http://127.0.0.1:9/release"_s);
        Preferences preferences(tools.filePath(u"Lumatrek.conf"_s));
        PreferencesDialog dialog(checker, installer, deno, preferences);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // The application's own copy exists here, so the button offers an update.
        auto *install = named<QPushButton>(&dialog, L("Mettre à jour yt-dlp"));
        QVERIFY(install);
        auto *cancel = named<QPushButton>(&dialog, L("Annuler"));
        // While idle, the Cancel button and the progress bar stay hidden.
        QVERIFY(cancel && !cancel->isVisible());
        QVERIFY(!dialog.findChild<QProgressBar *>()->isVisible());
        // Starting from "Vérifier de nouveau", Tab is pressed at most 10 times until the install
        // button has focus, so a broken tab order fails rather than loops.
        named<QPushButton>(&dialog, L("Vérifier de nouveau"))->setFocus();
        for (int i = 0; i < 10 && QApplication::focusWidget() != install; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), install);
        QSignalSpy finished(&installer, &YtDlpInstaller::finished);
        // Space on the focused button starts the update; the refusal arrives through one
        // `finished` emission.
        QTest::keyClick(install, Qt::Key_Space);
        QTRY_COMPARE(finished.size(), 1);
        const auto refused = L("Téléchargement refusé : l’adresse n’est pas en HTTPS.");
        QVERIFY(named<QLabel>(&dialog, refused) && named<QLabel>(&dialog, refused)->isVisible());

        // Switching to English must rewrite the outcome, title and button text already on screen.
        setLanguage(u"en"_s);
        // Qt posts the change of language to top-level windows.
        QTRY_VERIFY(named<QLabel>(&dialog, u"Download refused: the address is not HTTPS."_s));
        QCOMPARE(dialog.windowTitle(), u"Preferences"_s);
        QCOMPARE(install->text(), u"Update yt-dlp"_s);
        // Back to French; QTRY waits for the posted language change to reach the button.
        setLanguage(u"fr"_s);
        QTRY_COMPARE(install->text(), L("Mettre à jour yt-dlp"));

        // Removing the application's own copy of yt-dlp turns the next attempt into a fresh
        // install.
        QFile::remove(installer.target());
        // Called directly rather than from the keyboard; it fails the same way, giving a second
        // `finished`.
        dialog.startUpdate();
        QTRY_COMPARE(finished.size(), 2);
        // With no own copy left, the button now offers to install the latest version.
        QCOMPARE(install->text(), L("Installer la dernière version de yt-dlp"));
    }

    // Where no runtime was found, the section says so beside the button that installs Deno; once the
    // application has its own Deno, the button updates it. A runtime found elsewhere needs neither.
    void denoOffered_data()
    {
        // Each row sets what the fake node prints, whether the application has its own Deno,
        // whether the check should find no runtime, and which Deno button to expect.
        QTest::addColumn<QByteArray>("node"); // what a node in the tools folder prints
        QTest::addColumn<bool>("ownDeno");
        QTest::addColumn<bool>("noRuntime");
        QTest::addColumn<QString>("button"); // "" for none
        // Debian 12's own Node and an old Deno, as a clean desktop may have them.
        QTest::newRow("no runtime") << QByteArray("v18.19.0") << false << true << L("Installer Deno");
        QTest::newRow("Node 22") << QByteArray("v22.1.0") << false << false << QString();
        QTest::newRow("own Deno, no runtime")
            << QByteArray("v18.19.0") << true << true << L("Mettre à jour Deno");
        QTest::newRow("own Deno, Node 22")
            << QByteArray("v22.1.0") << true << false << L("Mettre à jour Deno");
    }

    // Checks when the tools section offers a Deno install or update, and that the missing-runtime
    // sentence and the outcome sit beside that button.
    void denoOffered()
    {
        QFETCH(QByteArray, node);
        QFETCH(bool, ownDeno);
        QFETCH(bool, noRuntime);
        QFETCH(QString, button);
        QTemporaryDir tools, own;
        QVERIFY(fillTools(tools.path(), true));
        // The Deno in the tools folder is replaced by a 1.x one, which the expected results treat
        // as no usable runtime.
        QVERIFY(script(tools.filePath(u"deno"_s), "echo 'deno 1.46.3 (stable)'\n"));
        // With v18.19.0 the rows expect no runtime; with v22.1.0 the rows expect one.
        QVERIFY(script(tools.filePath(u"node"_s), "echo '" + node + "'\n"));
        // The application's own Deno lives in a separate folder that the ToolContext below does
        // not search.
        if (ownDeno)
            QVERIFY(script(own.filePath(u"deno"_s), "echo 'deno 2.1.4 (stable)'\n"));
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        QSignalSpy checked(&checker, &ToolStatusChecker::statusChanged);
        checker.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
        // The checker only sees the tools folder, so the runtime kind depends on the fake node and
        // the old Deno alone.
        QCOMPARE(checker.status().runtime.kind == JavaScriptRuntime::Kind::none, noRuntime);
        YtDlpInstaller installer(tools.path(), context, u"http://127.0.0.1:9/release"_s);
        // The Deno installer targets `own`, so a Deno there is what turns "Installer Deno" into
        // "Mettre à jour Deno".
        DenoInstaller deno(own.path(), context, u"http://127.0.0.1:9/release"_s);
        Preferences preferences(own.filePath(u"Lumatrek.conf"_s));
        PreferencesDialog dialog(checker, installer, deno, preferences);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const auto sentence = L("Aucun environnement JavaScript : YouTube peut échouer.");
        // Said once, beside its button.
        QList<QLabel *> saying;
        for (auto *label : dialog.findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == sentence)
                saying << label;
        }
        QCOMPARE(saying.size(), noRuntime ? 1 : 0);
        auto *install = named<QPushButton>(&dialog, button);
        // A row with an empty button string expects no such button; `install` is nullptr then,
        // hence the &&.
        QCOMPARE(install && install->isVisible(), !button.isEmpty());
        if (button.isEmpty())
            return;
        if (noRuntime)
            QCOMPARE(saying.first()->parentWidget(), install->parentWidget());
        QSignalSpy finished(&deno, &DenoInstaller::finished);
        install->setFocus();
        // Space starts the Deno install; the HTTP address makes it end in the refusal sentence,
        // shown beside the button.
        QTest::keyClick(install, Qt::Key_Space);
        QTRY_COMPARE(finished.size(), 1);
        const auto refused =
            named<QLabel>(&dialog, L("Téléchargement refusé : l’adresse n’est pas en HTTPS."));
        QVERIFY(refused && refused->isVisible());
        QCOMPARE(refused->parentWidget(), install->parentWidget());
    }

    // The general section writes its three choices as they are made from the keyboard, shows what is
    // stored, and follows a choice kept from elsewhere (the question asked when the window closes).
    void generalSection()
    {
        // Checks the three general choices: their stored values, keyboard changes written at once,
        // and a change made elsewhere shown immediately.
        QTemporaryDir tools;
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        // These installers use their default address; nothing here starts them.
        YtDlpInstaller installer(tools.path(), context);
        DenoInstaller deno(tools.path(), context);
        Preferences preferences(tools.filePath(u"Lumatrek.conf"_s));
        // Dark is stored before the dialog is built, so the picker must open on "Sombre".
        preferences.setAppearance(Preferences::Appearance::dark);
        PreferencesDialog dialog(checker, installer, deno, preferences);
        dialog.showSection(PreferencesDialog::Section::general);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *appearance = named<QComboBox>(&dialog, L("Apparence"));
        auto *awake = named<QCheckBox>(&dialog, L("Empêcher la mise en veille pendant les téléchargements"));
        auto *close = named<QComboBox>(&dialog, L("En fermant la fenêtre pendant des téléchargements"));
        QVERIFY(appearance && awake && close);
        QCOMPARE(QApplication::focusWidget(), appearance);
        QCOMPARE(appearance->currentText(), L("Sombre"));
        QCOMPARE(appearance->itemText(0), L("Selon le système"));
        // preventSleep was never set, yet the box is checked and the close question shows
        // "Demander".
        QVERIFY(awake->isChecked());
        QCOMPARE(close->currentText(), L("Demander"));

        // Home picks index 0, "Selon le système" (system); Down picks index 1, light. Each is read
        // back from `preferences` straight away.
        QTest::keyClick(appearance, Qt::Key_Home);
        QCOMPARE(preferences.appearance(), Preferences::Appearance::system);
        QTest::keyClick(appearance, Qt::Key_Down);
        QCOMPARE(preferences.appearance(), Preferences::Appearance::light);
        // Tab order runs appearance, then the sleep checkbox, then the close picker.
        QTest::keyClick(appearance, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), awake);
        QTest::keyClick(awake, Qt::Key_Space);
        QVERIFY(!preferences.preventSleep());
        QTest::keyClick(awake, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
        // End picks the last entry, "Quitter", which is stored as quit.
        QTest::keyClick(close, Qt::Key_End);
        QCOMPARE(preferences.closeWithDownloads(), Preferences::CloseWithDownloads::quit);
        QCOMPARE(close->currentText(), L("Quitter"));
        // A value set on Preferences directly must update the open picker with no event loop turn.
        preferences.setCloseWithDownloads(Preferences::CloseWithDownloads::background);
        QCOMPARE(close->currentText(), L("Continuer en arrière-plan"));

        // Reading the file again confirms all three values reached disk.
        const Preferences stored(preferences.path());
        QCOMPARE(stored.appearance(), Preferences::Appearance::light);
        QVERIFY(!stored.preventSleep());
        QCOMPARE(stored.closeWithDownloads(), Preferences::CloseWithDownloads::background);
    }

    void subtitlesSection_data()
    {
        // French is left to right, Arabic right to left; both are run.
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << u"fr"_s;
        QTest::newRow("ar") << u"ar"_s;
    }

    // The languages are listed by their names in the interface language and found by name; from the
    // keyboard a language is searched, reached with Enter and checked with Space, then the automatic
    // ones and the form are chosen, each control named and in its role for a screen reader.
    void subtitlesSection()
    {
        // Checks the subtitles section: language search by localized name, keyboard checking, the
        // automatic and form choices, and accessible roles and names.
        QFETCH(QString, language);
        setLanguage(language);
        QTemporaryDir tools;
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        YtDlpInstaller installer(tools.path(), context);
        DenoInstaller deno(tools.path(), context);
        Preferences preferences(tools.filePath(u"Lumatrek.conf"_s));
        PreferencesDialog dialog(checker, installer, deno, preferences);
        dialog.showSection(PreferencesDialog::Section::subtitles);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The dialog's direction follows the interface language.
        QCOMPARE(dialog.layoutDirection(), language == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
        auto *search = named<QLineEdit>(&dialog, L("Rechercher une langue"));
        auto *list = named<QListWidget>(&dialog, L("Langues des sous-titres"));
        auto *automatic = named<QCheckBox>(&dialog, L("Inclure les sous-titres automatiques"));
        auto *form = named<QComboBox>(&dialog, L("Forme des sous-titres"));
        QVERIFY(search && list && automatic && form);
        QCOMPARE(QApplication::focusWidget(), search);
        // The list holds one row per subtitle language code, all shown while the search is empty.
        QCOMPARE(list->count(), subtitleLanguageCodes().size());
        // With nothing chosen, the section says videos download without subtitles.
        QVERIFY(named<QLabel>(&dialog,
                              L("Aucune langue choisie : les vidéos sont téléchargées sans sous-titres.")));
        const QList<std::pair<QWidget *, QAccessible::Role>> roles{{search, QAccessible::EditableText},
                                                                   {list, QAccessible::List},
                                                                   {automatic, QAccessible::CheckBox},
                                                                   {form, QAccessible::ComboBox}};
        for (const auto &[widget, role] : roles)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), role);
        // The form picker's label is reached through its Label relation, whose name is the
        // picker's title.
        QCOMPARE(QAccessible::queryAccessibleInterface(form)
                     ->relations(QAccessible::Label)
                     .first()
                     .first->text(QAccessible::Name),
                 L("Forme des sous-titres"));

        // German by its name in this language, which is not its name in the other.
        const auto german = languageName(u"de"_s, language);
        // German's name must differ between the two interface languages, proving the list uses
        // localized names.
        QVERIFY(german != languageName(u"de"_s, language == u"ar"_s ? u"fr"_s : u"ar"_s));
        // Typed as one key that gives the whole name: keyClicks takes Latin-1 letters only.
        QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, german, Qt::NoModifier);
        // Each row stores its language code under Qt::UserRole; the visible rows are collected to
        // check the filter.
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->isHidden())
                shown << list->item(row)->data(Qt::UserRole).toString();
        }
        QCOMPARE(shown, QStringList{u"de"_s});
        // Return in the search field moves focus to the list with the single match current.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->currentItem()->text(), german);
        // Space checks the current row and updates the stored languages at once.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(preferences.subtitleLanguages(), QStringList{u"de"_s});
        // The accessible child at the current row must read German's name and report checkable and
        // checked.
        auto *listed = QAccessible::queryAccessibleInterface(list);
        auto *item = listed->child(list->currentRow());
        QCOMPARE(item->text(QAccessible::Name), german);
        QVERIFY(item->state().checkable && item->state().checked);
        QVERIFY(named<QLabel>(&dialog, LF(QT_TRID_NOOP("Langues choisies : %@"), german)));

        // Tab goes list, automatic checkbox, form picker; Space turns automatic subtitles on, and
        // End picks the last form, "Sous-titres seulement".
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), automatic);
        QTest::keyClick(automatic, Qt::Key_Space);
        QTest::keyClick(automatic, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form);
        QTest::keyClick(form, Qt::Key_End);
        QCOMPARE(form->currentText(), L("Sous-titres seulement"));
        // The stored choice read from disk combines all three: German, automatic on, subtitles
        // only.
        QCOMPARE(Preferences(preferences.path()).subtitles(),
                 (SubtitleChoice{{u"de"_s}, true, SubtitleMode::only}));

        // Unchecked from the list, and a choice made elsewhere shows at once.
        list->setFocus();
        // Space on the still-current German row unchecks it, leaving no language.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(preferences.subtitleLanguages(), QStringList());
        // A choice stored elsewhere must be reflected in the list's check marks.
        preferences.setSubtitleLanguages({u"en"_s});
        // Clearing the search shows every row again; exactly the "en" row must be checked.
        search->clear();
        for (int row = 0; row < list->count(); ++row) {
            const auto *entry = list->item(row);
            QVERIFY(!entry->isHidden());
            QCOMPARE(entry->checkState() == Qt::Checked, entry->data(Qt::UserRole).toString() == u"en"_s);
        }
        setLanguage(u"fr"_s);
    }

    // Every control is named for assistive technology, with the role it has.
    void accessibility()
    {
        // Checks that controls carry accessible names and roles, and that push buttons all have a
        // name.
        QTemporaryDir tools;
        ToolContext context({tools.path()});
        ToolStatusChecker checker(context);
        YtDlpInstaller installer(tools.path(), context);
        DenoInstaller deno(tools.path(), context);
        Preferences preferences(tools.filePath(u"Lumatrek.conf"_s));
        PreferencesDialog dialog(checker, installer, deno, preferences);
        dialog.show();
        // No refresh() is called here, so the yt-dlp line still reads as checking.
        const QList<std::pair<QString, QAccessible::Role>> expected{
            {L("Installer la dernière version de yt-dlp"), QAccessible::Button},
            {L("Vérifier de nouveau"), QAccessible::Button},
            {L("Fermer"), QAccessible::Button},
            {u"yt-dlp: "_s + L("Vérification des outils…"), QAccessible::StaticText},
            {L("Empêcher la mise en veille pendant les téléchargements"), QAccessible::CheckBox},
        };
        // Each expected name must find a widget whose accessible interface reports that same name
        // and the given role.
        for (const auto &[name, role] : expected) {
            auto *widget = named<QWidget>(&dialog, name);
            QVERIFY2(widget, qPrintable(name));
            auto *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            QCOMPARE(accessible->role(), role);
        }
        // A picker says its choice as its name; its label is told through the relation to it.
        for (const auto &name : {L("Apparence"), L("En fermant la fenêtre pendant des téléchargements")}) {
            auto *picker = QAccessible::queryAccessibleInterface(named<QComboBox>(&dialog, name));
            QVERIFY2(picker, qPrintable(name));
            QCOMPARE(picker->role(), QAccessible::ComboBox);
            const auto labels = picker->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), name);
        }
        auto *tabs = dialog.findChild<QTabWidget *>();
        // Tab 0 is the tools section; the general tab sits at its enum value.
        QCOMPARE(tabs->tabText(0), L("Outils"));
        QCOMPARE(tabs->tabText(int(PreferencesDialog::Section::general)), L("Général"));
        // Push buttons without an accessible name fail, reported by their visible text.
        const auto buttons = dialog.findChildren<QPushButton *>();
        for (auto *button : buttons)
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->text()));
    }

    void toolsSectionShowsEveryLine_data()
    {
        // French, German and Arabic give different text lengths and, for Arabic, right-to-left
        // layout.
        QTest::addColumn<QString>("language");
        for (const auto *code : {"fr", "de", "ar"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    // At the dialog's own size, with the application's tools folder whose path wraps, every line of the
    // tools is shown whole; paths and versions read left to right in Arabic too.
    void toolsSectionShowsEveryLine()
    {
        // Checks that, after the check answers, no tools label is cut short or falls outside its
        // page, and that paths read left to right.
        QFETCH(QString, language);
        setLanguage(language);
        QTemporaryDir home;
        // A nested folder like the application's own tools path, long enough to wrap.
        const auto folder = home.filePath(u".local/share/Lumatrek/tools"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(fillTools(folder, true));
        ToolContext context({folder});
        ToolStatusChecker checker(context);
        YtDlpInstaller installer(folder, context, u"http://127.0.0.1:9/release"_s);
        DenoInstaller deno(folder, context, u"http://127.0.0.1:9/release"_s);
        Preferences preferences(home.filePath(u"Lumatrek.conf"_s));
        // The dialog is shown before refresh(), so it first lays out the short waiting lines and
        // must grow for the answer.
        PreferencesDialog dialog(checker, installer, deno, preferences);
        // Opened while the tools are checked, as from the sidebar: one line each until the answer comes.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy checked(&checker, &ToolStatusChecker::statusChanged);
        checker.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);

        // Path, today's version and "0 days" together match the fake yt-dlp written by fillTools.
        auto *ytdlp = named<QLabel>(
            &dialog, u"yt-dlp: "_s + folder + u"/yt-dlp, "_s +
                         LF(QT_TRID_NOOP("Version %@"), QDate::currentDate().toString(u"yyyy.MM.dd"_s)) +
                         u", "_s + LF(QT_TRID_NOOP("Publiée il y a %d jours"), 0));
        QVERIFY(ytdlp);
        // The line begins with the path as leftToRight() gives it, so the path reads left to right
        // in Arabic too.
        QVERIFY(ytdlp->text().startsWith(leftToRight(folder + u"/yt-dlp"_s)));
        const auto *page = dialog.findChild<QTabWidget *>()->currentWidget();
        // The first label cut, or shown out of the section; the dialog grows once the answer is laid out.
        const auto clipped = [page] {
            for (const auto *label : page->findChildren<QLabel *>()) {
                // Wrapping labels need heightForWidth at their current width; other labels need
                // their size hint's height.
                const auto needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                               : label->sizeHint().height();
                const QRect shown(label->mapTo(page, QPoint()), label->size());
                if (label->isVisible() && (label->height() < needed || !page->rect().contains(shown)))
                    return label->text();
            }
            return QString();
        };
        // QTRY retries because the dialog resizes only after the new text has been laid out.
        QTRY_COMPARE(clipped(), QString());
        setLanguage(u"fr"_s);
    }

    void keyboardPath_data()
    {
        // One row per section the dialog can open on.
        QTest::addColumn<PreferencesDialog::Section>("section");
        QTest::newRow("tools") << PreferencesDialog::Section::tools;
        QTest::newRow("general") << PreferencesDialog::Section::general;
        QTest::newRow("subtitles") << PreferencesDialog::Section::subtitles;
    }

    // Opened, the focus is on a named control; Tab then goes through every control of the section, the
    // sections' tabs and "Fermer", each named, and comes back to the first.
    void keyboardPath()
    {
        // Checks that the dialog opens with focus on a named control and that Tab cycles through
        // every focusable control exactly once.
        QFETCH(PreferencesDialog::Section, section);
        QTemporaryDir dir;
        Preferences preferences(dir.filePath(u"Lumatrek.conf"_s));
        MainWindow window(QueueLoad(dir.filePath(u"queue.json"_s)), {}, preferences);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *dialog = window.openPreferences(section);
        // Returns an empty name when the widget has no accessible interface, which counts as
        // unnamed.
        const auto nameOf = [](QWidget *widget) {
            auto *accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible ? accessible->text(QAccessible::Name) : QString();
        };
        // Chosen by the dialog itself: what a platform focuses in a window without one differs.
        auto *first = dialog->focusWidget();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QVERIFY2(!nameOf(first).isEmpty(), first->metaObject()->className());
        // Not a bare container, which the desktop reads as an unnamed "filler".
        QVERIFY(QAccessible::queryAccessibleInterface(first)->role() != QAccessible::Client);

        // At most 40 Tab presses; the walk ends on returning to `first`, and any unnamed or
        // repeated widget before then fails.
        QList<QWidget *> reached{first};
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto *focused = QApplication::focusWidget();
            if (focused == first)
                break;
            QVERIFY2(!nameOf(focused).isEmpty(), focused->metaObject()->className());
            QVERIFY2(!reached.contains(focused), qPrintable(nameOf(focused)));
            reached << focused;
        }
        // Reaching `first` again proves the loop closed rather than stopping at the 40 press
        // limit.
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(reached.contains(named<QPushButton>(dialog, L("Fermer"))));
        QVERIFY(reached.contains(dialog->findChild<QTabBar *>()));
        // Every visible, enabled, tab-focusable widget that is not a label and has no focus proxy
        // must have been reached.
        for (auto *control : dialog->findChildren<QWidget *>()) {
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
                !control->focusProxy() && !qobject_cast<QLabel *>(control))
                QVERIFY2(reached.contains(control),
                         qPrintable(nameOf(control) + u' ' +
                                    QString::fromLatin1(control->metaObject()->className())));
        }
    }
};

// QTEST_MAIN creates the application object and runs each private slot, once per data row where a
// _data slot exists.
QTEST_MAIN(PreferencesDialogTest)
#include "tst_preferencesdialog.moc"
