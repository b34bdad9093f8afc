// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SingleInstance.h"

#include "core/Files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace {

// What the running one says first, proof that it is alive and reads what comes next.
constexpr char greeting = 'L';

} // namespace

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
            // The later start sends nothing before this: a connection that waited while this process
            // was stopped finds its start gone, and brings nothing.
            socket->write(&greeting, 1);
        }
    });
}

void SingleInstance::receive(QLocalSocket *socket)
{
    // The message, the list of links, may arrive in pieces: wait until all of it is there.
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    QStringList links;
    in >> links;
    if (in.commitTransaction()) {
        emit raiseRequested(links);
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
    if (m_lock.tryLock(0))
        return Claim::claimed;
    // Only a lock held by a live process means another copy runs; a lock that could not be made at all
    // (QLockFile reports a full file system as an unknown error) means nothing can be saved here.
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_writeError = folderWriteError(folder());
        if (m_writeError.isEmpty())
            m_writeError = QString::fromLocal8Bit(
                std::strerror(m_lock.error() == QLockFile::PermissionError ? EACCES : EIO));
        return Claim::unwritable;
    }
    // The one in charge listens only once its window system is up: until then it is tried again. The
    // kernel accepts a connection even for a stopped process, so only its greeting proves that it is
    // alive; the links go after it, and never to a process that this start reports as not answering.
    const QDeadlineTimer deadline(2000);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_socketName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        // One that is closing has stopped listening and lets the lock go once it has written all.
        if (m_lock.tryLock(0))
            return Claim::claimed;
        if (deadline.hasExpired())
            return Claim::unresponsive;
        QThread::msleep(50);
    }
    if (!socket.waitForReadyRead(int(deadline.remainingTime())) || socket.read(1) != QByteArray(1, greeting))
        return Claim::unresponsive;
    QDataStream out(&socket);
    out.setVersion(QDataStream::Qt_6_4);
    out << links;
    // It has the links once they are written: a stop from now on only delays them. Its closing of the
    // connection says they are in, so that they are queued by the time this start ends.
    socket.waitForBytesWritten(2000);
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(2000);
    return Claim::otherInstance;
}

void SingleInstance::close()
{
    m_server.close();
}

void SingleInstance::listen()
{
    // The lock proves no other instance runs, so a socket file left behind is stale.
    QLocalServer::removeServer(m_socketName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_socketName);
}
