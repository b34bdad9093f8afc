// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

// Two windows on one queue file would overwrite each other's work, so Lumatrek runs once per user.
// The first start holds a lock beside the queue file and listens on a local socket; a later start finds
// the lock taken, hands its links to the running one, which comes to the front, and gives up. A running
// one that does not answer is told apart, so that the user is not left without a window and without a
// word.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `lockPath` lies beside the queue file; the socket name is derived from it, so one queue file
    // means one running application.
    explicit SingleInstance(const QString &lockPath, QObject *parent = nullptr);

    enum class Claim {
        // This process is now the one in charge (it answers later starts once it listens).
        claimed,
        // Another one runs, was handed the links and asked to come to the front.
        otherInstance,
        // Another one holds the lock but did not answer within two seconds (hung, or stopped). It was
        // handed nothing: the links are not added when it wakes up.
        unresponsive,
        // The lock cannot be written at all (read-only or full file system, no permission);
        // writeError() says why.
        unwritable,
    };
    // Needs no application object, so that a start without a display can still hand its links over.
    // Each link reaches the running one whole, whatever it holds.
    Claim claim(const QStringList &links = {});
    // Answers later starts from now on; once claimed, and once the application object exists (the
    // socket is watched by its event loop).
    void listen();
    // Stops answering: this instance is closing. The lock stays until the object goes, so that a later
    // start waits for it (two seconds at most) and then opens the queue itself.
    void close();
    QString writeError() const { return m_writeError; }
    QString folder() const;

signals:
    // A later start asked to come to the front; `links` are those it was given, in order.
    void raiseRequested(const QStringList &links);

private:
    void receive(QLocalSocket *socket);

    QString m_socketName;
    QString m_writeError;
    QLockFile m_lock;
    QLocalServer m_server;
};
