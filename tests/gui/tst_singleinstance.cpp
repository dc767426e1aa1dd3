/*
 * Tests the single-instance channel: how start arguments become absolute paths, where the per-user
 * default socket lives, and how a later start hands its paths to the first one that listens. Each
 * test gets its own socket path inside one temporary folder, set in init. A second start runs on
 * its own thread through SecondStart, because the primary only answers from the main thread's
 * event loop, which the QTRY macros spin while they wait. The remaining tests cover a stale
 * socket, a server that never answers, foreign data, another user's socket and folders that are
 * not private. In each of those unsafe cases the expected result is Alone, with nothing listening
 * and nothing removed.
 */
#include "AppInfo.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QScopeGuard>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Runs a second start's hand-off on its own thread: the primary answers from this thread's event loop.
class SecondStart
{
public:
    // The thread starts inside the initializer list. Members are built in declaration order, so
    // m_done and m_role exist before the lambda can touch them; moving m_thread above them would
    // break this.
    SecondStart(const QString& serverName, const QStringList& paths, int timeoutMs = 10000)
        : m_thread([this, serverName, paths, timeoutMs] {
            SingleInstance second(serverName);
            // The role is kept as an int so it fits in an atomic; -1 means the hand-off has not
            // returned yet.
            m_role = static_cast<int>(second.handOffOrListen(paths, timeoutMs));
            m_done = true;
        })
    {
    }
    // Joining blocks the main thread, and with it the event loop the primary answers from. Tests
    // therefore wait for done() before leaving the scope; otherwise the hand-off could only end by
    // its timeout.
    ~SecondStart() { m_thread.join(); }

    bool done() const { return m_done; }
    // Meaningful only once done() is true.
    SingleInstance::Role role() const { return static_cast<SingleInstance::Role>(m_role.load()); }

private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_role{-1};
    std::thread m_thread;
};

} // namespace

class tst_singleinstance : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The socket is named after the test function, e.g. secondStartHandsPathsToFirst.socket,
        // so a socket left behind by one test never meets another. Data rows of the same function
        // share that name.
        m_server = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".socket"));
    }

    void pathsFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("relative name against the start folder")
            << QStringList{"a.pdf"} << "/home/u/docs" << QStringList{"/home/u/docs/a.pdf"};
        QTest::newRow("dots resolved")
            << QStringList{"../x/./b.pdf"} << "/home/u/docs" << QStringList{"/home/u/x/b.pdf"};
        QTest::newRow("absolute path kept")
            << QStringList{"/data/c.pdf"} << "/home/u" << QStringList{"/data/c.pdf"};
        QTest::newRow("file URL with escapes")
            << QStringList{"file:///tmp/my%20report.pdf"} << "/home/u" << QStringList{"/tmp/my report.pdf"};
        QTest::newRow("file URL with non-ASCII name")
            << QStringList{"file:///tmp/%E6%8A%A5%E5%91%8A.pdf"} << "/home/u" << QStringList{"/tmp/报告.pdf"};
        QTest::newRow("folder with trailing slash")
            << QStringList{"scans/"} << "/home/u" << QStringList{"/home/u/scans"};
        QTest::newRow("order kept, empty argument dropped")
            << QStringList{"z.pdf", "", "file:///a/y.pdf", "/x.pdf"} << "/w"
            << QStringList{"/w/z.pdf", "/a/y.pdf", "/x.pdf"};
    }

    void pathsFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, workingFolder);
        QFETCH(QStringList, expected);
        // The expected results show the rules: each argument is made absolute against the folder,
        // dots and trailing slashes are cleaned, file URLs are percent-decoded, empty arguments
        // are dropped and order is kept.
        QCOMPARE(SingleInstance::pathsFromArguments(arguments, workingFolder), expected);
    }

    void fileNamedLikeURLIsAFile()
    {
        QFile file(m_dir.filePath(QStringLiteral("file:odd.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Because a file named "file:odd.pdf" really exists, the argument is taken as that file
        // rather than read as a URL.
        QCOMPARE(SingleInstance::pathsFromArguments({QStringLiteral("file:odd.pdf")}, m_dir.path()),
                 QStringList{file.fileName()});
    }

    void defaultServerIsPrivateToTheUser()
    {
        const QString name = SingleInstance::defaultServerName();
        QVERIFY2(name.endsWith(AppInfo::desktopId() + QStringLiteral(".socket")), qPrintable(name));
        const QFileInfo folder(QFileInfo(name).path());
        QVERIFY(folder.isDir());
        // The folder must belong to the current user, with no group or other permission bits.
        QCOMPARE(folder.ownerId(), ::getuid());
        QCOMPARE(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther
                                         | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
                 QFile::Permissions());
    }

    void secondStartHandsPathsToFirst_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("files and a folder") << QStringList{"/tmp/a b.pdf", "/tmp/报告.pdf", "/tmp/folder"};
        QTest::newRow("no files: only bring the window up") << QStringList{};
    }

    void secondStartHandsPathsToFirst()
    {
        QFETCH(QStringList, paths);
        SingleInstance first(m_server);
        // Nothing listens on the fresh name yet, so the first start becomes the primary.
        QCOMPARE(first.handOffOrListen({}), SingleInstance::Role::Primary);
        QVERIFY(first.isListening());
        QSignalSpy received(&first, &SingleInstance::pathsReceived);

        {
            SecondStart second(m_server, paths);
            // The wait of 15000 ms exceeds SecondStart's default timeout of 10000 ms, so the
            // thread finishes either way while QTRY keeps the primary's event loop running.
            QTRY_VERIFY_WITH_TIMEOUT(second.done(), 15000);
            QCOMPARE(second.role(), SingleInstance::Role::HandedOff);
        }
        // The signal can arrive after the second start has returned. An empty list, as in the
        // second row, still yields one emission.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), paths);
        QVERIFY(first.isListening());
    }

    void nextStartLeadsOnceTheFirstStoppedListening()
    {
        SingleInstance first(m_server);
        QCOMPARE(first.handOffOrListen({}), SingleInstance::Role::Primary);
        // Stopping frees the name, so the next start connects to nothing and takes the lead.
        first.stopListening(); // the window closed, the process is on its way out

        SingleInstance next(m_server);
        QCOMPARE(next.handOffOrListen({QStringLiteral("/tmp/x.pdf")}), SingleInstance::Role::Primary);
        QVERIFY(next.isListening());
    }

    void socketLeftByCrashedInstanceIsTakenOver()
    {
        // A bound socket file nobody listens on: what a killed instance leaves behind.
        const QByteArray path = QFile::encodeName(m_server);
        // A raw socket is bound but never listened on, then closed, leaving the socket file
        // behind.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy includes the terminating zero, so the path must be shorter than sun_path.
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(m_server));

        SingleInstance start(m_server);
        // The connection is refused, so the file counts as stale and is taken over.
        QCOMPARE(start.handOffOrListen({QStringLiteral("/tmp/x.pdf")}), SingleInstance::Role::Primary);
        QVERIFY(start.isListening());

        QSignalSpy received(&start, &SingleInstance::pathsReceived);
        {
            SecondStart second(m_server, {QStringLiteral("/tmp/y.pdf")});
            QTRY_VERIFY_WITH_TIMEOUT(second.done(), 15000);
            QCOMPARE(second.role(), SingleInstance::Role::HandedOff);
        }
        QTRY_COMPARE(received.count(), 1);
    }

    void instanceThatDoesNotAnswerKeepsItsSocket()
    {
        // Nothing calls nextPendingConnection or runs an event loop while the other start waits.
        QLocalServer silent; // listens, but this thread never reads what arrives
        QVERIFY(silent.listen(m_server));

        SingleInstance start(m_server);
        // After 300 ms without an answer the start ends up Alone rather than Primary, and it never
        // removes a socket that has a live listener.
        QCOMPARE(start.handOffOrListen({QStringLiteral("/tmp/x.pdf")}, 300), SingleInstance::Role::Alone);
        QVERIFY(!start.isListening());
        QVERIFY(silent.isListening());
        QVERIFY(QFileInfo::exists(m_server));
    }

    void foreignDataIsRefused()
    {
        SingleInstance first(m_server);
        QCOMPARE(first.handOffOrListen({}), SingleInstance::Role::Primary);
        QSignalSpy received(&first, &SingleInstance::pathsReceived);

        QLocalSocket stranger;
        stranger.connectToServer(m_server);
        QVERIFY(stranger.waitForConnected(5000));
        // Data that is not a hand-off makes the primary drop the connection without emitting
        // pathsReceived.
        stranger.write("GET / HTTP/1.0\r\n\r\n");
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);

        // Still serving real hand-offs afterwards.
        {
            SecondStart second(m_server, {QStringLiteral("/tmp/z.pdf")});
            QTRY_VERIFY_WITH_TIMEOUT(second.done(), 15000);
            QCOMPARE(second.role(), SingleInstance::Role::HandedOff);
        }
        QTRY_COMPARE(received.count(), 1);
    }

    void socketOfAnotherUserIsNeverUsed()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give the socket to another user");
        QLocalServer stranger;
        QVERIFY(stranger.listen(m_server));
        // The listening socket is handed to uid 65534, which needs root.
        QCOMPARE(::chown(QFile::encodeName(m_server).constData(), NobodyId, NobodyId), 0);

        SingleInstance start(m_server);
        QCOMPARE(start.handOffOrListen({QStringLiteral("/tmp/secret.pdf")}, 300), SingleInstance::Role::Alone);
        QVERIFY(!start.isListening());
        // The other user's server must not even see a connection attempt.
        QVERIFY(!stranger.waitForNewConnection(300));
        QVERIFY(QFileInfo::exists(m_server)); // not removed either
    }

    void folderNotPrivateIsNeverUsed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("open to everyone") << 0777 << false;
        QTest::newRow("readable by the group") << 0750 << false;
        QTest::newRow("another user's") << 0700 << true;
    }

    void folderNotPrivateIsNeverUsed()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        const QString folder = m_dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray name = QFile::encodeName(folder);
        // The mode is set before any chown, because after the chown the folder may no longer be
        // the test's own.
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        if (otherOwner) {
            if (::geteuid() != 0)
                QSKIP("needs root to give the folder to another user");
            QCOMPARE(::chown(name.constData(), NobodyId, NobodyId), 0);
        }
        const QString server = folder + QStringLiteral("/orvane.socket");
        SingleInstance start(server);
        QCOMPARE(start.handOffOrListen({QStringLiteral("/tmp/x.pdf")}, 300), SingleInstance::Role::Alone);
        QVERIFY(!start.isListening());
        // No socket file may be created in a folder that is not private.
        QVERIFY(!QFileInfo::exists(server));
        QVERIFY(QDir(folder).removeRecursively());
    }

    void withoutRuntimeFolderAPrivateFolderOfItsOwn()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmp = qgetenv("TMPDIR");
        // The guard restores both variables even when a failing QCOMPARE returns early.
        const auto restore = qScopeGuard([&] {
            runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
            tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
        });
        const QString shared = m_dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(shared));
        // Sticky and writable by everyone, like /tmp.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        qputenv("TMPDIR", QFile::encodeName(shared));
        // The fallback folder is TMPDIR/orvane-<euid>.
        const QString own = shared + QStringLiteral("/orvane-") + QString::number(::geteuid());
        const QString expected = own + QLatin1Char('/') + AppInfo::desktopId() + QStringLiteral(".socket");

        // Unset, or a runtime folder others can enter: a private folder made in the temporary folder.
        for (const char* open : {"", "/tmp"}) {
            qputenv("XDG_RUNTIME_DIR", open);
            QCOMPARE(SingleInstance::defaultServerName(), expected);
            QVERIFY(QFileInfo(own).isDir());
            struct stat st {};
            // lstat does not follow symlinks, so a symlink placed there would fail S_ISDIR.
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_mode & 0777, mode_t(0700));
            QCOMPARE(st.st_uid, ::geteuid());
        }
        // A name without a folder is resolved into the private folder.
        SingleInstance first(QStringLiteral("orvane.socket"));
        QCOMPARE(first.serverName(), own + QStringLiteral("/orvane.socket"));
        QCOMPARE(first.handOffOrListen({}), SingleInstance::Role::Primary);
        first.stopListening();

        // Someone else made that folder first: no channel, never a shared name.
        if (::geteuid() != 0)
            return;
        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QDir().mkpath(own));
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(own).constData(), NobodyId, NobodyId), 0);
        // When the folder belongs to someone else, the result is an empty name, not a path inside
        // it.
        QCOMPARE(SingleInstance::defaultServerName(), QString());
        SingleInstance start(QStringLiteral("orvane.socket"));
        QCOMPARE(start.serverName(), QString());
        QCOMPARE(start.handOffOrListen({QStringLiteral("/tmp/x.pdf")}, 300), SingleInstance::Role::Alone);
        QVERIFY(!start.isListening());
        // Nothing at all may have been created inside the foreign folder.
        QVERIFY(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
        QVERIFY(QDir(own).removeRecursively());
    }

private:
    // The "nobody" user and group of Debian.
    static constexpr uid_t NobodyId = 65534;
    // One temporary folder serves every test of this object and is removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_server;
};

// A GUI-less main is enough here, since local sockets need only a core event loop.
QTEST_GUILESS_MAIN(tst_singleinstance)
#include "tst_singleinstance.moc"
