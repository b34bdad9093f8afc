// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SingleInstance.h"

#include "core/Files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>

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
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        }
    });
}

void SingleInstance::receive(QLocalSocket *socket)
{
    // The message, the links one a line, may arrive in pieces: wait until all of it is there.
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    QByteArray message;
    in >> message;
    if (in.commitTransaction()) {
        emit raiseRequested(QString::fromUtf8(message).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        // Closing is the answer the later start waits for.
        socket->disconnectFromServer();
    } else if (in.status() != QDataStream::ReadPastEnd) {
        socket->abort();
    }
}

QString SingleInstance::folder() const
{
    return QFileInfo(m_lock.fileName()).absolutePath();
}

SingleInstance::Claim SingleInstance::claim(const QStringList &links)
{
    m_writeError = createFolder(folder());
    if (!m_writeError.isEmpty())
        return Claim::unwritable;
    if (m_lock.tryLock(0)) {
        // The lock proves no other instance runs, so a socket file left behind is stale.
        QLocalServer::removeServer(m_socketName);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_socketName);
        return Claim::claimed;
    }
    // Only a lock held by a live process means another copy runs; a lock that could not be made at all
    // (QLockFile reports a full file system as an unknown error) means nothing can be saved here.
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_writeError = folderWriteError(folder());
        if (m_writeError.isEmpty())
            m_writeError = QString::fromLocal8Bit(
                std::strerror(m_lock.error() == QLockFile::PermissionError ? EACCES : EIO));
        return Claim::unwritable;
    }
    // The kernel accepts a connection even for a stopped process: only the running one's closing of
    // the connection proves that it is alive and has seen the request.
    const QDeadlineTimer deadline(2000);
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return Claim::unresponsive;
    QDataStream out(&socket);
    out.setVersion(QDataStream::Qt_6_4);
    out << links.join(QLatin1Char('\n')).toUtf8();
    return socket.state() == QLocalSocket::UnconnectedState ||
                   socket.waitForDisconnected(int(std::max<qint64>(0, deadline.remainingTime())))
               ? Claim::otherInstance
               : Claim::unresponsive;
}
