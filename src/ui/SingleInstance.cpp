// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SingleInstance.h"

#include "core/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>

SingleInstance::SingleInstance(const QString &lockPath, QObject *parent)
    : QObject(parent)
    , m_socketName(
          QStringLiteral("lumatrek-") +
          QString::fromLatin1(QCryptographicHash::hash(QFileInfo(lockPath).absoluteFilePath().toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(24)))
    , m_lock(lockPath)
{
    // A lock left by a crashed process is stale at once; a live holder keeps it.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (auto *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            emit raiseRequested();
            socket->disconnectFromServer();
        }
    });
}

bool SingleInstance::claim()
{
    createFolder(QFileInfo(m_lock.fileName()).absolutePath());
    if (m_lock.tryLock(0)) {
        // The lock proves no other instance runs, so a socket file left behind is stale.
        QLocalServer::removeServer(m_socketName);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_socketName);
        return true;
    }
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (socket.waitForConnected(2000))
        socket.waitForDisconnected(2000);
    return false;
}
