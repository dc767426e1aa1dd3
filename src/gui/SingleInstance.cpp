#include "SingleInstance.h"

#include "AppInfo.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr quint32 MessageMagic = 0x4f52564e; // "ORVN"
constexpr quint32 MessageVersion = 1;
constexpr char Ack = 'A';
// A hand-off is a list of paths; anything this large is not one of ours.
constexpr qint64 MaxMessageBytes = 16 * 1024 * 1024;

QString runtimeFolder()
{
    // Qt checks that XDG_RUNTIME_DIR is private to the user and falls back to /tmp/runtime-<user> (0700).
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(QDir::isAbsolutePath(serverName) ? serverName : runtimeFolder() + QLatin1Char('/') + serverName)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    return runtimeFolder() + QLatin1Char('/') + AppInfo::desktopId() + QStringLiteral(".socket");
}

QStringList SingleInstance::pathsFromArguments(const QStringList& arguments, const QString& workingFolder)
{
    const QDir base(workingFolder);
    QStringList paths;
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        QString path = argument;
        // File managers pass file:// URLs; a real file whose name starts with "file:" still wins.
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
            && !QFileInfo::exists(base.absoluteFilePath(argument))) {
            const QUrl url(argument);
            if (url.isLocalFile())
                path = url.toLocalFile();
        }
        paths.append(QDir::cleanPath(base.absoluteFilePath(path)));
    }
    return paths;
}

SingleInstance::Role SingleInstance::handOffOrListen(const QStringList& paths, int timeoutMs)
{
    // Two starts at the same moment must not both become the primary: the step from "nobody answers"
    // to "listening" is taken under a lock.
    QLockFile lock(m_serverName + QStringLiteral(".lock"));
    lock.tryLock(timeoutMs);

    switch (send(paths, timeoutMs)) {
    case SendResult::Taken:
        return Role::HandedOff;
    case SendResult::NoAnswer:
        // Someone holds the socket but does not answer; never take the socket away from a live instance.
        return Role::Alone;
    case SendResult::NoServer:
        break;
    }
    return listen() ? Role::Primary : Role::Alone;
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::stopListening()
{
    if (m_server)
        m_server->close();
}

SingleInstance::SendResult SingleInstance::send(const QStringList& paths, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError
                   ? SendResult::NoServer
                   : SendResult::NoAnswer;
    }

    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        // The Wayland activation token of this start lets the running window come to the front.
        out << MessageMagic << MessageVersion << qEnvironmentVariable("XDG_ACTIVATION_TOKEN") << paths;
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return SendResult::NoAnswer;
    }
    if (!socket.waitForReadyRead(timeoutMs))
        return SendResult::NoAnswer;
    char answer = 0;
    return socket.getChar(&answer) && answer == Ack ? SendResult::Taken : SendResult::NoAnswer;
}

bool SingleInstance::listen()
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    }
    if (m_server->listen(m_serverName))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Left behind by an instance that ended without closing it: nobody accepted our connection.
    QLocalServer::removeServer(m_serverName);
    return m_server->listen(m_serverName);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleInstance::readMessage(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    quint32 magic = 0;
    quint32 version = 0;
    QString activationToken;
    QStringList paths;
    in >> magic >> version;
    if (in.status() == QDataStream::Ok && (magic != MessageMagic || version != MessageVersion)) {
        socket->abort();
        return;
    }
    in >> activationToken >> paths;
    if (!in.commitTransaction()) {
        // Incomplete: wait for the rest, unless the sender is not one of ours.
        if (in.status() == QDataStream::ReadCorruptData || socket->bytesAvailable() > MaxMessageBytes)
            socket->abort();
        return;
    }

    socket->putChar(Ack);
    socket->flush();
    socket->disconnectFromServer();

    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    // Delivered from the event loop, not from inside the socket's signal: the receiver may open dialogs.
    QMetaObject::invokeMethod(this, [this, paths] { emit pathsReceived(paths); }, Qt::QueuedConnection);
}
