#pragma once

// One window per user: a later start of the program hands its files to the window already open.
//
// A local socket in the user's runtime folder (XDG_RUNTIME_DIR, private to the user; else a private
// folder of the user's own in the temporary folder) carries the paths. A folder or socket that is not
// the user's alone is never used: the start then opens a window of its own.
// Chosen over the freedesktop D-Bus activation because it needs no session bus (headless and remote
// sessions, CI) and no D-Bus service file with an absolute path, so it works the same from the build
// folder and from any install prefix.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // serverName: a full socket path, or a bare name placed in the runtime folder (none when that
    // folder is not private).
    explicit SingleInstance(const QString& serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // <runtime folder>/io.github.orvane.Orvane.socket (one per user); empty when no private folder
    // can be had.
    static QString defaultServerName();

    // Command-line arguments as absolute, cleaned local paths: file:// URLs become paths, relative paths
    // are taken against workingFolder (the folder the program was started in). Order is kept.
    static QStringList pathsFromArguments(const QStringList& arguments, const QString& workingFolder);

    enum class Role {
        HandedOff, // a running instance took the paths: this process has nothing more to do
        Primary,   // this instance now receives the paths of later starts (pathsReceived)
        Alone,     // an instance runs but did not answer in time: go on as a window of its own
    };

    // Gives paths to a running instance if there is one, otherwise starts listening for later starts.
    // Alone when the channel is not private to the user (see isChannelSafe).
    // Also with no paths: a second start then only brings the running window to the front.
    // Blocks for at most timeoutMs while waiting for the running instance's answer.
    Role handOffOrListen(const QStringList& paths, int timeoutMs = 10000);

    bool isListening() const;
    // Later starts no longer find this instance.
    void stopListening();
    QString serverName() const { return m_serverName; }

signals:
    // Paths handed over by a later start (possibly none: that start only asks for the window).
    void pathsReceived(const QStringList& paths);

private:
    enum class SendResult { Taken, NoServer, NoAnswer };
    // The socket's folder is the user's alone, and the socket, if there, is the user's.
    bool isChannelSafe() const;
    SendResult send(const QStringList& paths, int timeoutMs) const;
    bool listen();
    void acceptConnections();
    void readMessage(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};
