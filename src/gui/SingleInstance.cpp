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

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 MessageMagic = 0x4f52564e; // "ORVN"
constexpr quint32 MessageVersion = 1;
constexpr char Ack = 'A';
// A hand-off is a list of paths; anything this large is not one of ours.
constexpr qint64 MaxMessageBytes = 16 * 1024 * 1024;

// A folder only this user can enter: a real folder (no link to one), owned by the user, with no access
// for group or others. Nobody else can then place, replace or read a socket in it.
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Nothing, or a socket of this user's. Anything else at the name (a socket someone else made, a file)
// is neither connected to nor removed.
bool isOwnSocketOrNothing(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

// The user's runtime folder when it is private; otherwise a folder of the user's own in the temporary
// folder, made private here. Empty when neither is private: then there is no channel at all.
QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString own = QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(::geteuid());
    // Made with no access for others; an existing one counts only if it is private and ours.
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
}

} // namespace

SingleInstance::SingleInstance(const QString& serverName, QObject* parent)
    : QObject(parent)
{
    if (QDir::isAbsolutePath(serverName)) {
        m_serverName = serverName;
    } else if (!serverName.isEmpty()) {
        const QString folder = runtimeFolder();
        if (!folder.isEmpty())
            m_serverName = folder + QLatin1Char('/') + serverName;
    }
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + AppInfo::desktopId() + QStringLiteral(".socket");
}

bool SingleInstance::isChannelSafe() const
{
    return !m_serverName.isEmpty() && isPrivateFolder(QFileInfo(m_serverName).path())
           && isOwnSocketOrNothing(m_serverName);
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
    // Paths go only to, and are only taken from, a socket of this user's in a folder of this user's.
    if (!isChannelSafe())
        return Role::Alone;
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
