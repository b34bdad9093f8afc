// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Two windows on one queue file would overwrite each other's work, so Lumatrek runs once per user.
// The first start holds a lock beside the queue file and listens on a local socket; a later start finds
// the lock taken, asks the running one to come to the front and gives up.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `lockPath` lies beside the queue file; the socket name is derived from it, so one queue file
    // means one running application.
    explicit SingleInstance(const QString &lockPath, QObject *parent = nullptr);

    // True when this process is now the one in charge; false when another one was asked to raise.
    bool claim();

signals:
    void raiseRequested();

private:
    QString m_socketName;
    QLockFile m_lock;
    QLocalServer m_server;
};
