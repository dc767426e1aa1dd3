/*
 * Tests the path helpers: text functions that add or strip trailing slashes, take base names,
 * folders and the halves of name=value text, checkFolderWritable's verdicts together with the
 * promise that its probe leaves a folder exactly as it found it, createFolderPath with its edge
 * cases and the contents of FolderCreationError, fileSize including a file above 4 GiB, and
 * executableFolder. Every test works inside a QTemporaryDir, so it starts from an empty folder
 * that is removed afterwards. ReadOnlyFolder supplies a folder where creating entries fails, and
 * the tests that need one skip when it cannot be set up. The helpers entries, ReadAll and
 * WriteFile let a test compare folder listings and file bodies from before and after a call.
 */
#include "FileUtils.h"

#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// A folder in which nobody may create files, root included. Root gets a read-only tmpfs mounted over
// it (chmod does not stop root); anyone else gets a folder without write permission.
class ReadOnlyFolder
{
public:
    // Creates the folder and its parents first. On any failure it stores the reason in FWhyNot and
    // leaves FReady false, so the caller can skip with that message.
    explicit ReadOnlyFolder(const QString& path) : FPath(path)
    {
        if (!QDir().mkpath(path)) {
            FWhyNot = QStringLiteral("cannot create %1").arg(path);
            return;
        }
        // A non-root user keeps only owner read and execute, so the folder can be listed and
        // entered but nothing can be created in it.
        if (::geteuid() != 0) {
            FReady = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            if (!FReady)
                FWhyNot = QStringLiteral("cannot chmod %1").arg(path);
            return;
        }
        // As root, a read-only tmpfs of 64k is mounted over the path. A timeout after 30 s, a
        // crash or a non-zero exit each count as failure, and mount's trimmed stderr goes into the
        // reason.
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), path});
        if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit
            || mount.exitCode() != 0) {
            FWhyNot = QStringLiteral("a read-only tmpfs cannot be mounted here (%1)")
                          .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
            return;
        }
        // FMounted records which of the two ways was taken, so the destructor undoes the matching
        // one.
        FMounted = true;
        FReady = true;
    }
    // Unmounts the tmpfs, or gives owner write permission back, before the surrounding temporary
    // folder is removed.
    ~ReadOnlyFolder()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FPath});
        else
            QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner);
    }
    // Copying is deleted because each copy's destructor would unmount or chmod the same path
    // again.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ready() const { return FReady; }
    const QString& WhyNot() const { return FWhyNot; }

private:
    QString FPath;
    QString FWhyNot;
    bool FReady = false;
    bool FMounted = false;
};

// Lists every entry, hidden and system ones included, but without . and .., and sorts the names so
// two listings of the same folder compare equal whatever order the directory returns.
QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A file that cannot be opened yields the marker text instead of empty bytes, so a missing file
// fails the comparison with a readable value.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns true only when the file opens and every byte is written.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void textFunctions_data();
    void textFunctions();

    void checkFolderWritable_data();
    void checkFolderWritable();
    void checkFolderWritableKeepsExistingProbeNames();
    void checkFolderWritableReadOnly();

    void createFolderPathThreeLevels();
    void createFolderPathSeparatorsAndNames();
    void createFolderPathEdges();
    void createFolderPathRaises();

    void queryFileSize();
    void queryFileSizeAbove4GiB();

    void getExeFolder();
};

void TestFileUtils::textFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each row names, in its function column, a key of the table in textFunctions, which chooses
    // the helper to call.
    const auto row = [](const char* name, const char* fn, const QString& in, int, const QString& out) {
        QTest::newRow(name) << QString::fromLatin1(fn) << in << out;
    };
    row("add empty", "withTrailingSlash", "", 0, "");
    row("add slash counts", "withTrailingSlash", "C:/x/", 0, "C:/x/");
    // A backslash is not a separator: "/x/a\\b" still gets a slash, and a lone blank " " is not
    // empty, so it becomes " /".
    row("add after backslash name", "withTrailingSlash", "/x/a\\b", 0, "/x/a\\b/");
    row("add linux", "withTrailingSlash", "/home/u", 0, "/home/u/");
    row("add after trailing backslash", "withTrailingSlash", "/home/u\\", 0, "/home/u\\/");
    row("add blank", "withTrailingSlash", " ", 0, " /");
    // A whole run of slashes is stripped, "/x///" giving "/x". Text made only of slashes becomes
    // empty, while a lone backslash is a name and stays.
    row("remove run", "withoutTrailingSlashes", "/x///", 0, "/x");
    row("remove keeps trailing backslash", "withoutTrailingSlashes", "/x/a\\/", 0, "/x/a\\");
    row("remove lone slash", "withoutTrailingSlashes", "/", 0, "");
    row("remove only separators", "withoutTrailingSlashes", "///", 0, "");
    row("remove backslash is a name", "withoutTrailingSlashes", "\\", 0, "\\");
    row("remove empty", "withoutTrailingSlashes", "", 0, "");
    row("remove keeps blanks", "withoutTrailingSlashes", "/a b /", 0, "/a b ");
    // "/x//" is stripped to "/x" and then becomes "/x/". "///" is stripped to empty, and
    // withTrailingSlash leaves empty text empty, so the result is "".
    row("remove then add", "RemoveThenAdd", "/x//", 0, "/x/");
    row("remove then add separators", "RemoveThenAdd", "///", 0, "");
    // The extension is cut at the last dot only, so "report.final.pdf" gives "report.final". A
    // name without a dot gives "", and a dot in a folder name yields the part of that folder
    // before the dot, as with "/a.b/readme" giving "a".
    row("base two dots", "baseNameOf", "/docs/report.final.pdf", 0, "report.final");
    row("base no dot", "baseNameOf", "/docs/readme", 0, "");
    row("base dotted folder", "baseNameOf", "/a.b/readme", 0, "a");
    row("base backslash in name", "baseNameOf", "/docs/a\\b.pdf", 0, "a\\b");
    row("base backslash folder", "baseNameOf", "/a\\b.c/readme", 0, "a\\b");
    row("folder of backslash name", "folderOf", "/docs/a\\b.pdf", 0, "/docs");
    row("folder of name in backslash folder", "folderOf", "/x/a\\b/c.pdf", 0, "/x/a\\b");
    row("folder without slash", "folderOf", "a\\b.pdf", 0, "");
    row("base slashes", "baseNameOf", "C:/docs/a.pdf", 0, "a");
    row("base leading dot", "baseNameOf", "/home/u/.pdf", 0, "");
    row("base no folder", "baseNameOf", "a.pdf", 0, "a");
    row("base empty", "baseNameOf", "", 0, "");
    row("base non-ascii", "baseNameOf", QStringLiteral("/tmp/докум/отчёт «1».PDF"), 0,
        QStringLiteral("отчёт «1»"));
    row("base case kept", "baseNameOf", "/x/REPORT.PDF", 0, "REPORT");
    // The text is split at the first '=': "a==b" gives name "a" and value "=b". Without any '='
    // the whole text is the name and the value is empty, and blanks around '=' are kept.
    row("name no equals", "pairName", "abc", 0, "abc");
    row("value no equals", "pairValue", "abc", 0, "");
    row("name double equals", "pairName", "a==b", 0, "a");
    row("value double equals", "pairValue", "a==b", 0, "=b");
    row("name leading equals", "pairName", "=x", 0, "");
    row("value leading equals", "pairValue", "=x", 0, "x");
    row("name keeps blank", "pairName", "key = v", 0, "key ");
    row("value keeps blank", "pairValue", "key = v", 0, " v");
    row("name empty", "pairName", "", 0, "");
    row("value empty", "pairValue", "", 0, "");
    row("value non-ascii", "pairValue", QStringLiteral("名前=値"), 0, QStringLiteral("値"));
}

void TestFileUtils::textFunctions()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    // The lambdas capture input by reference and run only when looked up. The contains check
    // catches a function column that names no entry.
    const QHash<QString, std::function<QString()>> call = {
        {"withTrailingSlash", [&] { return withTrailingSlash(input); }},
        {"withoutTrailingSlashes", [&] { return withoutTrailingSlashes(input); }},
        {"RemoveThenAdd", [&] { return withTrailingSlash(withoutTrailingSlashes(input)); }},
        {"baseNameOf", [&] { return baseNameOf(input); }},
        {"folderOf", [&] { return folderOf(input); }},
        {"pairName", [&] { return pairName(input); }},
        {"pairValue", [&] { return pairValue(input); }},
    };
    QVERIFY(call.contains(function));
    QCOMPARE(call.value(function)(), expected);
}

void TestFileUtils::checkFolderWritable_data()
{
    // %T stands for a fresh temporary folder, %F for a file inside it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("expected");

    // Text that is empty after trimming blanks and control characters counts as FolderEmpty, not
    // as a missing folder.
    QTest::newRow("empty") << "" << int(FolderEmpty);
    QTest::newRow("blanks and controls") << " \t\r\n\x01 " << int(FolderEmpty);
    QTest::newRow("folder") << "%T" << int(FolderWritable);
    QTest::newRow("folder with separator") << "%T/" << int(FolderWritable);
    QTest::newRow("folder in blanks") << " \t%T/ \n" << int(FolderWritable);
    QTest::newRow("non-ascii, quotes, spaces") << QStringLiteral("%T/Ärger 'q' \"d\" 文件") << int(FolderWritable);
    // An existing regular file is reported as missing, not as unwritable.
    QTest::newRow("file counts as missing") << "%F" << int(FolderMissing);
    QTest::newRow("missing") << "%T/nothing here" << int(FolderMissing);
    // A relative name is resolved against the current folder, where no entry of that name is
    // expected.
    QTest::newRow("relative missing") << "no-such-folder-for-orvane" << int(FolderMissing);
}

void TestFileUtils::checkFolderWritable()
{
    QFETCH(QString, folder);
    QFETCH(int, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The odd-named subfolder and the file are created here so the "%T/..." row and the "%F" row
    // point at things that exist.
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("Ärger 'q' \"d\" 文件"))));
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("some file.pdf")), "x"));
    folder.replace(QStringLiteral("%T"), tmp.path());
    folder.replace(QStringLiteral("%F"), tmp.filePath(QStringLiteral("some file.pdf")));
    // The trimmed form is used only by the test, to list the folder before and after. The function
    // itself gets the untrimmed text and must trim it on its own.
    const QString target = folder.trimmed();
    // Rows whose target is not a folder take no snapshot and skip the comparison after the call.
    const QStringList before = QFileInfo(target).isDir() ? entries(target) : QStringList();

    QCOMPARE(int(::checkFolderWritable(folder)), expected);

    // The probe leaves nothing behind.
    if (QFileInfo(target).isDir())
        QCOMPARE(entries(target), before);
}

void TestFileUtils::checkFolderWritableKeepsExistingProbeNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // These names are taken by user files and a dangling link before the call. The probe must work
    // around them and leave their contents untouched.
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("0.a@m0")), "user data"));
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("0.a@m00")), "more user data"));
    // A link whose target is gone must not be followed, replaced or removed.
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("gone")), tmp.filePath(QStringLiteral("0.a@m000"))));
    // This snapshot must match the listing after the call exactly, so nothing may be added,
    // renamed or removed.
    const QStringList before = entries(tmp.path());

    QCOMPARE(::checkFolderWritable(tmp.path()), FolderWritable);

    QCOMPARE(entries(tmp.path()), before);
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("0.a@m0"))), QByteArray("user data"));
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("0.a@m00"))), QByteArray("more user data"));
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("0.a@m000"))).isSymLink());
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gone"))));
}

void TestFileUtils::checkFolderWritableReadOnly()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString ro = tmp.filePath(QStringLiteral("read only"));
    // The guard lives to the end of the function, so its destructor unmounts or restores
    // permissions even when a check returns early.
    ReadOnlyFolder guard(ro);
    if (!guard.Ready())
        QSKIP(qPrintable(guard.WhyNot()));

    QCOMPARE(::checkFolderWritable(ro), FolderNotWritable);
    // A trailing separator must not change the verdict.
    QCOMPARE(::checkFolderWritable(ro + QStringLiteral("/")), FolderNotWritable);
    // A probe that failed to write must leave no partial entry behind either.
    QVERIFY(entries(ro).isEmpty());
}

void TestFileUtils::createFolderPathThreeLevels()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The requested path ends in a slash, and the three levels below the temporary folder do not
    // exist yet.
    const QString path = tmp.path() + QStringLiteral("/one/two/three/");

    QVERIFY(createFolderPath(path));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/one/two/three")).isDir());

    // A second call finds everything in place and creates nothing.
    const QDateTime stamp = QFileInfo(tmp.path() + QStringLiteral("/one/two")).lastModified();
    QVERIFY(createFolderPath(path));
    QCOMPARE(QFileInfo(tmp.path() + QStringLiteral("/one/two")).lastModified(), stamp);
    QCOMPARE(entries(tmp.path() + QStringLiteral("/one/two")), QStringList{QStringLiteral("three")});
}

void TestFileUtils::createFolderPathSeparatorsAndNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());

    // Doubled separators are harmless.
    QVERIFY(createFolderPath(tmp.path() + QStringLiteral("/a//b///c/")));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/a/b/c")).isDir());
    // A backslash is part of a folder's name: "a\\b" is one level.
    QVERIFY(createFolderPath(tmp.path() + QStringLiteral("/a\\b/c")));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/a\\b/c")).isDir());
    QCOMPARE(entries(tmp.path() + QStringLiteral("/a")), QStringList{QStringLiteral("b")});
    QCOMPARE(entries(tmp.path() + QStringLiteral("/a\\b")), QStringList{QStringLiteral("c")});

    // The names carry quotes, non-ASCII text and inner spaces, and the last level " x " begins and
    // ends with a blank that must be kept as part of its name.
    const QString odd = tmp.path() + QStringLiteral("/Ärger 'q' \"d\"/文件 夹/ x ");
    QVERIFY(createFolderPath(odd));
    QVERIFY(QFileInfo(odd).isDir());
}

void TestFileUtils::createFolderPathEdges()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Relative paths are resolved against the temporary folder. qScopeGuard restores the old
    // current folder even when a check returns early.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    // An empty path returns false without throwing. "/" and "//" return true because the root
    // always exists.
    QVERIFY(!createFolderPath(QString()));
    QVERIFY(createFolderPath(QStringLiteral("/")));
    QVERIFY(createFolderPath(QStringLiteral("//")));

    // A bare name is only tested, never created.
    QVERIFY(!createFolderPath(QStringLiteral("bare")));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("bare"))));
    // Once the folder exists, the same bare name is accepted.
    QVERIFY(QDir().mkdir(QStringLiteral("bare")));
    QVERIFY(createFolderPath(QStringLiteral("bare")));

    // In a relative path the first level stands for the root: used when present, never created.
    QVERIFY(createFolderPath(QStringLiteral("bare/inner/")));
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("bare/inner"))).isDir());
    // A missing first level of a relative path throws instead of returning false, and it is not
    // created.
    QVERIFY_THROWS_EXCEPTION(FolderCreationError, createFolderPath(QStringLiteral("absent/inner")));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("absent"))));
}

void TestFileUtils::createFolderPathRaises()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());

    // A file where a folder level should be.
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("plain")), "x"));
    // QFAIL is reached only when no exception comes. The error names the level blocked by the
    // file, not the full requested path, with EEXIST, and what() includes the system text.
    try {
        createFolderPath(tmp.path() + QStringLiteral("/plain/sub/"));
        QFAIL("no I/O error for a level blocked by a file");
    } catch (const FolderCreationError& e) {
        QCOMPARE(e.errorCode(), EEXIST);
        QCOMPARE(e.path(), tmp.path() + QStringLiteral("/plain"));
        QVERIFY(!e.systemText().isEmpty());
        QVERIFY(QString::fromUtf8(e.what()).contains(e.systemText()));
    }
    // The file that stands in the way keeps its contents.
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("plain"))), QByteArray("x"));

    // A level the system refuses to create; the message carries its own words for it.
    const QString ro = tmp.filePath(QStringLiteral("ro"));
    ReadOnlyFolder guard(ro);
    if (!guard.Ready())
        QSKIP(qPrintable(guard.WhyNot()));
    // EROFS is the expected code for the mounted tmpfs and EACCES for the chmod variant. The
    // reported path is the first level that could not be made, and the system text equals the
    // standard message for that code.
    try {
        createFolderPath(ro + QStringLiteral("/new/deeper"));
        QFAIL("no I/O error for a read-only folder");
    } catch (const FolderCreationError& e) {
        QVERIFY2(e.errorCode() == EROFS || e.errorCode() == EACCES, e.what());
        QCOMPARE(e.path(), ro + QStringLiteral("/new"));
        QCOMPARE(e.systemText(),
                 QString::fromStdString(std::generic_category().message(e.errorCode())));
    }
    // The refused attempt creates nothing inside the read-only folder.
    QVERIFY(entries(ro).isEmpty());
}

void TestFileUtils::queryFileSize()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("Größe «x» 'q'.pdf"));
    QVERIFY(WriteFile(file, "abc"));

    // Three bytes written give 3. A missing file, an empty or blank name, and a folder all give 0
    // rather than an error.
    QCOMPARE(fileSize(file), std::int64_t(3));
    QCOMPARE(fileSize(tmp.filePath(QStringLiteral("missing.pdf"))), std::int64_t(0));
    QCOMPARE(fileSize(QString()), std::int64_t(0));
    QCOMPARE(fileSize(QStringLiteral("   ")), std::int64_t(0));
    QCOMPARE(fileSize(tmp.path()), std::int64_t(0));
    // No wildcard expansion: the name is taken as it is.
    QCOMPARE(fileSize(tmp.filePath(QStringLiteral("*.pdf"))), std::int64_t(0));
}

void TestFileUtils::queryFileSizeAbove4GiB()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("big.pdf"));
    // (5 << 30) + 17 = 5368709137 bytes, which exceeds 4294967296, so a size kept in 32 bits would
    // wrap and the comparison would catch it.
    const qint64 size = (qint64(5) << 30) + 17;
    {
        // The inner block closes the file, so the resized length is on disk before fileSize reads
        // it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sparse: takes no disk space.
        if (!f.resize(size))
            QSKIP(qPrintable(QStringLiteral("the file system refuses a sparse file of 5 GiB: %1")
                                 .arg(f.errorString())));
    }
    QCOMPARE(fileSize(file), std::int64_t(size));
}

void TestFileUtils::getExeFolder()
{
    // The folder must end in exactly one slash, and joining it with the running test's file name
    // must name an existing file.
    const QString folder = executableFolder();
    QVERIFY(folder.endsWith(u'/'));
    QVERIFY(!folder.endsWith(QStringLiteral("//")));
    QVERIFY(QFileInfo::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
