// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopActions.h"

#include "core/Languages.h"
#include "ui/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

// Opens the folder itself when `path` names one, else the folder holding the file;
// showInFileManager falls back to it whenever the item cannot be selected.
void openContainingFolder(const QString &path)
{
    const QFileInfo info(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? path : info.absolutePath()));
}

// The freedesktop file-manager service selects the item; without it the folder opens unselected.
void showInFileManager(const QString &path)
{
    auto message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id; the empty string sends no startup id.
    message << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    auto bus = QDBusConnection::sessionBus();
    // Without a session bus there is no service to ask, so the folder opens straight away.
    if (!bus.isConnected()) {
        openContainingFolder(path);
        return;
    }
    // The call runs asynchronously with a five-second timeout, so the window never waits on the
    // file manager; the watcher has no parent and deletes itself in its own handler.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [path](QDBusPendingCallWatcher *call) {
        // An error reply, including an absent service or the timeout, falls back to the folder
        // opened without a selection.
        if (call->isError())
            openContainingFolder(path);
        call->deleteLater();
    });
}

} // namespace

DesktopActions DesktopActions::system()
{
    // Shared by the copies of these actions, and gone with the last.
    auto notifications = std::make_shared<DesktopNotifications>(QDBusConnection::sessionBus());
    // The members follow the struct's order: openUrl, chooseFolder, showFile, notify,
    // chooseLinkFile.
    return {
        &QDesktopServices::openUrl,
        [](QWidget *parent, const QString &start) {
            return QFileDialog::getExistingDirectory(parent, L("Choisir le dossier de téléchargement"), start,
                                                     QFileDialog::ShowDirsOnly);
        },
        showInFileManager,
        [notifications](const QString &summary, const QString &body, std::function<void()> clicked) {
            notifications->notify(summary, body, std::move(clicked));
        },
        [](QWidget *parent) {
            // The filter reads "name (*.txt *.list);;name (*)", so link lists are offered first
            // and any file second.
            return QFileDialog::getOpenFileName(parent, L("Importer des liens"), QDir::homePath(),
                                                L("Listes de liens") + QStringLiteral(" (*.txt *.list);;") +
                                                    L("Tous les fichiers") + QStringLiteral(" (*)"));
        },
    };
}
