// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Two windows on one queue file would overwrite each other's work, so Lumatrek runs once per user.
// The first start holds a lock beside the queue file and listens on a local socket; a later start finds
// the lock taken, asks the running one to come to the front and gives up. A running one that does not
// answer is told apart, so that the user is not left without a window and without a word.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `lockPath` lies beside the queue file; the socket name is derived from it, so one queue file
    // means one running application.
    explicit SingleInstance(const QString &lockPath, QObject *parent = nullptr);

    enum class Claim {
        // This process is now the one in charge.
        claimed,
        // Another one runs and was asked to come to the front.
        otherInstance,
        // Another one holds the lock but did not answer within two seconds (hung, or stopped).
        unresponsive,
        // The lock cannot be written at all (read-only or full file system, no permission);
        // writeError() says why.
        unwritable,
    };
    Claim claim();
    QString writeError() const { return m_writeError; }
    QString folder() const;

signals:
    void raiseRequested();

private:
    QString m_socketName;
    QString m_writeError;
    QLockFile m_lock;
    QLocalServer m_server;
};
