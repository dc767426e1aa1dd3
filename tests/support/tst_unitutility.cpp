/*
 * Tests the path, text, folder and file-size helpers from UnitUtility.h with Qt Test, each slot
 * working inside its own QTemporaryDir. The text helpers run table-driven: textFunctions_data
 * lists a function name, input, count and expected result, and textFunctions dispatches on the
 * name through a lookup table. The folder tests compare sorted listings taken before and after a
 * call to show that probes leave no trace. They use ReadOnlyFolder, a guard that makes a folder
 * unwritable for its lifetime, undoes that on destruction and supplies a skip reason when it
 * cannot be set up. Slots that change the current folder or the environment put them back with
 * scope guards.
 */
#include "support/UnitUtility.h"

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
    // Leaves Ready false and WhyNot filled on any failure, so a caller must check Ready before
    // relying on the folder. Only a successful mount sets FMounted, which chooses how the
    // destructor undoes the setup.
    explicit ReadOnlyFolder(const QString& path) : FPath(path)
    {
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(path)) {
            FWhyNot = QStringLiteral("cannot create %1").arg(path);
            return;
        }
        // Permission bits are enough for non-root users. The owner keeps read and search but loses
        // write, so the folder can still be listed while creating entries in it fails.
        if (::geteuid() != 0) {
            FReady = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            if (!FReady)
                FWhyNot = QStringLiteral("cannot chmod %1").arg(path);
            return;
        }
        // Root path: mount an empty read-only tmpfs over the folder. The 64k size stays small
        // because nothing is ever written into it.
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), path});
        // A timeout after 30 s, a crash or a non-zero exit each count as failure, and mount's
        // error output is carried into the skip reason.
        if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit
            || mount.exitCode() != 0) {
            FWhyNot = QStringLiteral("a read-only tmpfs cannot be mounted here (%1)")
                          .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
            return;
        }
        FMounted = true;
        FReady = true;
    }
    // Unmounts if mounted, otherwise gives the owner write permission back, so QTemporaryDir can
    // delete the folder and its parent afterwards. The results of both calls are ignored.
    ~ReadOnlyFolder()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FPath});
        else
            QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner);
    }
    // Copies are forbidden so the undo in the destructor runs only once per folder.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ready() const { return FReady; }
    const QString& WhyNot() const { return FWhyNot; }

private:
    // Kept for the destructor, which needs the path to unmount or chmod.
    QString FPath;
    // Reason passed to QSKIP when Ready is false.
    QString FWhyNot;
    bool FReady = false;
    bool FMounted = false;
};

// Lists every entry, hidden and system ones included but without . and .., then sorts the names.
// Two listings therefore compare equal exactly when the folder holds the same set of names.
QStringList Entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Returns a marker instead of empty data when the file cannot be opened. A vanished file then
// fails a comparison with its expected contents.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened, truncating any existing one, and every byte was written.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

class tst_unitutility : public QObject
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

    void getSpecialFolder();
    void getExeFolder();
};

// Each row names the helper to call. n matters only to LastChars and is 0 elsewhere.
void tst_unitutility::textFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // Converts the function name to QString so it matches the keys of the dispatch table in
    // textFunctions.
    const auto row = [](const char* name, const char* fn, const QString& in, int n, const QString& out) {
        QTest::newRow(name) << QString::fromLatin1(fn) << in << n << out;
    };
    row("add empty", "AddTrailingSeparator", "", 0, "");
    row("add slash counts", "AddTrailingSeparator", "C:/x/", 0, "C:/x/");
    // AddTrailingSeparator appends '/' even to a backslash path. An existing trailing '/' or '\'
    // each count as a separator already.
    row("add to backslash path", "AddTrailingSeparator", "C:\\x", 0, "C:\\x/");
    row("add linux", "AddTrailingSeparator", "/home/u", 0, "/home/u/");
    row("add backslash counts", "AddTrailingSeparator", "/home/u\\", 0, "/home/u\\");
    // A lone blank is not treated as empty: ' ' becomes ' /'.
    row("add blank", "AddTrailingSeparator", " ", 0, " /");
    row("remove mixed run", "RemoveTrailingSeparators", "C:\\x\\/", 0, "C:\\x");
    row("remove drive root", "RemoveTrailingSeparators", "C:\\", 0, "C:");
    // Removing every separator can leave nothing: '/' gives ''.
    row("remove lone slash", "RemoveTrailingSeparators", "/", 0, "");
    row("remove only separators", "RemoveTrailingSeparators", "\\/\\//", 0, "");
    row("remove empty", "RemoveTrailingSeparators", "", 0, "");
    row("remove keeps blanks", "RemoveTrailingSeparators", "/a b /", 0, "/a b ");
    // Both calls composed: 'C:\x\\' loses both backslashes and then gets '/', giving 'C:\x/'. An
    // all-separator input stays empty because adding to an empty string adds nothing.
    row("remove then add", "RemoveThenAdd", "C:\\x\\\\", 0, "C:\\x/");
    row("remove then add separators", "RemoveThenAdd", "//\\", 0, "");
    row("base two dots", "ExtractBaseName", "C:\\docs\\report.final.pdf", 0, "report.final");
    row("base no dot", "ExtractBaseName", "C:\\docs\\readme", 0, "");
    // The expected value shows the base name ending at the first dot even when that dot is in a
    // folder part: 'C:\a.b\readme' gives 'a'.
    row("base dotted folder", "ExtractBaseName", "C:\\a.b\\readme", 0, "a");
    row("base slashes", "ExtractBaseName", "C:/docs/a.pdf", 0, "a");
    row("base leading dot", "ExtractBaseName", "/home/u/.pdf", 0, "");
    row("base no folder", "ExtractBaseName", "a.pdf", 0, "a");
    row("base empty", "ExtractBaseName", "", 0, "");
    row("base non-ascii", "ExtractBaseName", QStringLiteral("/tmp/докум/отчёт «1».PDF"), 0,
        QStringLiteral("отчёт «1»"));
    row("base case kept", "ExtractBaseName", "/x/REPORT.PDF", 0, "REPORT");
    row("name no equals", "PairName", "abc", 0, "abc");
    row("value no equals", "PairValue", "abc", 0, "");
    // Only the first '=' splits: 'a==b' gives the name 'a' and the value '=b'.
    row("name double equals", "PairName", "a==b", 0, "a");
    row("value double equals", "PairValue", "a==b", 0, "=b");
    row("name leading equals", "PairName", "=x", 0, "");
    row("value leading equals", "PairValue", "=x", 0, "x");
    row("name keeps blank", "PairName", "key = v", 0, "key ");
    row("value keeps blank", "PairValue", "key = v", 0, " v");
    row("name empty", "PairName", "", 0, "");
    row("value empty", "PairValue", "", 0, "");
    row("value non-ascii", "PairValue", QStringLiteral("名前=値"), 0, QStringLiteral("値"));
    row("last more than length", "LastChars", "abc", 5, "abc");
    // A negative count, or one beyond the length, yields the whole text.
    row("last negative", "LastChars", "abc", -1, "abc");
    row("last one", "LastChars", "abc", 1, "c");
    row("last empty text", "LastChars", "", 1, "");
    row("last zero", "LastChars", "abc", 0, "");
    row("last whole", "LastChars", "abc", 3, "abc");
    // A million-character prefix checks that only the tail, 'yz' for n = 2, comes back.
    row("last huge", "LastChars", QString(1'000'000, u'x') + QStringLiteral("yz"), 2, "yz");
}

// Looks the function name up and compares the call's result with the expected text.
void tst_unitutility::textFunctions()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(int, n);
    QFETCH(QString, expected);

    // The lambdas capture input and n by reference and run only inside this scope.
    const QHash<QString, std::function<QString()>> call = {
        {"AddTrailingSeparator", [&] { return AddTrailingSeparator(input); }},
        {"RemoveTrailingSeparators", [&] { return RemoveTrailingSeparators(input); }},
        {"RemoveThenAdd", [&] { return AddTrailingSeparator(RemoveTrailingSeparators(input)); }},
        {"ExtractBaseName", [&] { return ExtractBaseName(input); }},
        {"PairName", [&] { return PairName(input); }},
        {"PairValue", [&] { return PairValue(input); }},
        {"LastChars", [&] { return LastChars(input, n); }},
    };
    // An unknown name fails here rather than invoking an empty std::function, which would throw.
    QVERIFY(call.contains(function));
    QCOMPARE(call.value(function)(), expected);
}

void tst_unitutility::checkFolderWritable_data()
{
    // %T stands for a fresh temporary folder, %F for a file inside it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("expected");

    // Expected results are the enum cast to int so they fit one data column. Blanks and control
    // characters alone count as empty.
    QTest::newRow("empty") << "" << int(FolderEmpty);
    QTest::newRow("blanks and controls") << " \t\r\n\x01 " << int(FolderEmpty);
    QTest::newRow("folder") << "%T" << int(FolderWritable);
    QTest::newRow("folder with separator") << "%T/" << int(FolderWritable);
    // Surrounding blanks and a trailing separator are trimmed away, so the real folder is still
    // found.
    QTest::newRow("folder in blanks") << " \t%T/ \n" << int(FolderWritable);
    QTest::newRow("non-ascii, quotes, spaces") << QStringLiteral("%T/Ärger 'q' \"d\" 文件") << int(FolderWritable);
    // A regular file at the path is reported as missing, not as a folder that cannot be written.
    QTest::newRow("file counts as missing") << "%F" << int(FolderMissing);
    QTest::newRow("missing") << "%T/nothing here" << int(FolderMissing);
    // A relative name resolves against the current folder, which is expected not to contain it.
    QTest::newRow("relative missing") << "no-such-folder-for-orvane" << int(FolderMissing);
}

// Every row gets the same layout: a fresh temporary folder holding the oddly named subfolder and a
// file, so the %T, %F and non-ASCII rows all point at something real.
void tst_unitutility::checkFolderWritable()
{
    QFETCH(QString, folder);
    QFETCH(int, expected);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("Ärger 'q' \"d\" 文件"))));
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("some file.pdf")), "x"));
    folder.replace(QStringLiteral("%T"), tmp.path());
    folder.replace(QStringLiteral("%F"), tmp.filePath(QStringLiteral("some file.pdf")));
    // Trimmed only for the test's own bookkeeping. CheckFolderWritable receives the untrimmed
    // text, so its own trimming is exercised.
    const QString target = folder.trimmed();
    // The snapshot is taken only when the target is an existing folder, so the missing and file
    // rows skip the after-check.
    const QStringList before = QFileInfo(target).isDir() ? Entries(target) : QStringList();

    QCOMPARE(int(CheckFolderWritable(folder)), expected);

    // The probe leaves nothing behind.
    if (QFileInfo(target).isDir())
        QCOMPARE(Entries(target), before);
}

// Files and a dangling link occupy these names before the probe. The check must still report
// writable and leave each one as it was.
void tst_unitutility::checkFolderWritableKeepsExistingProbeNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("0.a@m0")), "user data"));
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("0.a@m00")), "more user data"));
    // A link whose target is gone must not be followed, replaced or removed.
    QVERIFY(QFile::link(tmp.filePath(QStringLiteral("gone")), tmp.filePath(QStringLiteral("0.a@m000"))));
    const QStringList before = Entries(tmp.path());

    QCOMPARE(CheckFolderWritable(tmp.path()), FolderWritable);

    QCOMPARE(Entries(tmp.path()), before);
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("0.a@m0"))), QByteArray("user data"));
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("0.a@m00"))), QByteArray("more user data"));
    // isSymLink inspects the link itself. Because 'gone' must still not exist, nothing was written
    // through the link.
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("0.a@m000"))).isSymLink());
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("gone"))));
}

// The folder must be reported not writable with and without a trailing separator, and it must stay
// empty, so a failed probe leaves nothing behind either.
void tst_unitutility::checkFolderWritableReadOnly()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString ro = tmp.filePath(QStringLiteral("read only"));
    // The guard lives until the slot ends. QSKIP returns early, so the destructor undoes the setup
    // on every path.
    ReadOnlyFolder guard(ro);
    if (!guard.Ready())
        QSKIP(qPrintable(guard.WhyNot()));

    QCOMPARE(CheckFolderWritable(ro), FolderNotWritable);
    QCOMPARE(CheckFolderWritable(ro + QStringLiteral("/")), FolderNotWritable);
    QVERIFY(Entries(ro).isEmpty());
}

// Creates three nested levels from a path with a trailing separator, then repeats the call to show
// that existing levels are left alone.
void tst_unitutility::createFolderPathThreeLevels()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString path = tmp.path() + QStringLiteral("/one/two/three/");

    QVERIFY(CreateFolderPath(path));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/one/two/three")).isDir());

    // A second call finds everything in place and creates nothing.
    const QDateTime stamp = QFileInfo(tmp.path() + QStringLiteral("/one/two")).lastModified();
    QVERIFY(CreateFolderPath(path));
    QCOMPARE(QFileInfo(tmp.path() + QStringLiteral("/one/two")).lastModified(), stamp);
    QCOMPARE(Entries(tmp.path() + QStringLiteral("/one/two")), QStringList{QStringLiteral("three")});
}

void tst_unitutility::createFolderPathSeparatorsAndNames()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());

    // Backslashes separate levels as slashes do; doubled separators are harmless.
    QVERIFY(CreateFolderPath(tmp.path() + QStringLiteral("\\a\\b//c\\/")));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/a/b/c")).isDir());

    // Blanks inside and around names are kept: the last level is ' x ', spaces included.
    const QString odd = tmp.path() + QStringLiteral("/Ärger 'q' \"d\"/文件 夹/ x ");
    QVERIFY(CreateFolderPath(odd));
    QVERIFY(QFileInfo(odd).isDir());
}

// The current folder is switched to a temporary folder so relative paths land there. The scope
// guard restores the previous one even when a check fails and the slot returns early.
void tst_unitutility::createFolderPathEdges()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    // An empty path fails, while root given as '/' or '//' already exists and succeeds.
    QVERIFY(!CreateFolderPath(QString()));
    QVERIFY(CreateFolderPath(QStringLiteral("/")));
    QVERIFY(CreateFolderPath(QStringLiteral("//")));

    // A bare name is only tested, never created.
    QVERIFY(!CreateFolderPath(QStringLiteral("bare")));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("bare"))));
    QVERIFY(QDir().mkdir(QStringLiteral("bare")));
    // Once the folder exists, the same bare name succeeds.
    QVERIFY(CreateFolderPath(QStringLiteral("bare")));

    // In a relative path the first level stands for the root: used when present, never created.
    QVERIFY(CreateFolderPath(QStringLiteral("bare/inner/")));
    QVERIFY(QFileInfo(tmp.filePath(QStringLiteral("bare/inner"))).isDir());
    // An absent first relative level throws EInOutError instead of returning false, and nothing is
    // created.
    QVERIFY_THROWS_EXCEPTION(EInOutError, CreateFolderPath(QStringLiteral("absent/inner")));
    QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("absent"))));
}

// Checks the EInOutError contents for two causes: a file blocking a level, and a level inside a
// read-only folder.
void tst_unitutility::createFolderPathRaises()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());

    // A file where a folder level should be.
    QVERIFY(WriteFile(tmp.filePath(QStringLiteral("plain")), "x"));
    // QFAIL is reached only when no exception is thrown.
    try {
        CreateFolderPath(tmp.path() + QStringLiteral("/plain/sub/"));
        QFAIL("no I/O error for a level blocked by a file");
    } catch (const EInOutError& e) {
        // The path reported is the level blocked by the file, not the full requested path.
        QCOMPARE(e.ErrorCode(), EEXIST);
        QCOMPARE(e.Path(), tmp.path() + QStringLiteral("/plain"));
        QVERIFY(!e.SystemText().isEmpty());
        // The what() text must contain the system message.
        QVERIFY(QString::fromUtf8(e.what()).contains(e.SystemText()));
    }
    // The blocking file keeps its contents.
    QCOMPARE(ReadAll(tmp.filePath(QStringLiteral("plain"))), QByteArray("x"));

    // A level the system refuses to create; the message carries its own words for it.
    const QString ro = tmp.filePath(QStringLiteral("ro"));
    ReadOnlyFolder guard(ro);
    if (!guard.Ready())
        QSKIP(qPrintable(guard.WhyNot()));
    try {
        CreateFolderPath(ro + QStringLiteral("/new/deeper"));
        QFAIL("no I/O error for a read-only folder");
    } catch (const EInOutError& e) {
        // EROFS comes from the read-only tmpfs used under root, EACCES from permission bits
        // otherwise. The failing level is the first one below the read-only folder, ro/new.
        QVERIFY2(e.ErrorCode() == EROFS || e.ErrorCode() == EACCES, e.what());
        QCOMPARE(e.Path(), ro + QStringLiteral("/new"));
        // SystemText must equal the standard library's message for the same errno value.
        QCOMPARE(e.SystemText(),
                 QString::fromStdString(std::generic_category().message(e.ErrorCode())));
    }
    QVERIFY(Entries(ro).isEmpty());
}

// A real file with a non-ASCII name gives 3 bytes. A missing file, an empty or blank name, a
// folder and a wildcard name each give 0.
void tst_unitutility::queryFileSize()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("Größe «x» 'q'.pdf"));
    QVERIFY(WriteFile(file, "abc"));

    QCOMPARE(QueryFileSize(file), std::int64_t(3));
    QCOMPARE(QueryFileSize(tmp.filePath(QStringLiteral("missing.pdf"))), std::int64_t(0));
    QCOMPARE(QueryFileSize(QString()), std::int64_t(0));
    QCOMPARE(QueryFileSize(QStringLiteral("   ")), std::int64_t(0));
    QCOMPARE(QueryFileSize(tmp.path()), std::int64_t(0));
    // No wildcard expansion: the name is taken as it is.
    QCOMPARE(QueryFileSize(tmp.filePath(QStringLiteral("*.pdf"))), std::int64_t(0));
}

void tst_unitutility::queryFileSizeAbove4GiB()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("big.pdf"));
    // 5 GiB plus 17 bytes is past both 2^31 and 2^32, so a result truncated to 32 bits would
    // differ.
    const qint64 size = (qint64(5) << 30) + 17;
    {
        // QFile closes when the block ends, before the size is queried.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sparse: takes no disk space.
        if (!f.resize(size))
            QSKIP(qPrintable(QStringLiteral("the file system refuses a sparse file of 5 GiB: %1")
                                 .arg(f.errorString())));
    }
    QCOMPARE(QueryFileSize(file), std::int64_t(size));
}

// HOME is pointed at a fresh temporary folder and XDG_CONFIG_HOME is removed, so the expected
// folders derive only from the fake home. The scope guard restores HOME and puts XDG_CONFIG_HOME
// back only if it was set before.
void tst_unitutility::getSpecialFolder()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (hadConfig)
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });

    // Each id maps to a folder that does not exist yet. The first call must create it and return
    // it with a trailing '/', and the second call must return the same path now that it exists.
    const struct {
        int id;
        QString expected;
    } known[] = {
        {5, home.path() + QStringLiteral("/Documents/")},
        {26, home.path() + QStringLiteral("/.config/")},
        {39, home.path() + QStringLiteral("/Pictures/")},
    };
    for (const auto& k : known) {
        QVERIFY(!QFileInfo::exists(k.expected));
        QCOMPARE(GetSpecialFolder(k.id), k.expected);
        QVERIFY2(QFileInfo(k.expected).isDir(), qPrintable(k.expected));
        QCOMPARE(GetSpecialFolder(k.id), k.expected);
    }
    // Ids without a mapping return an empty string.
    for (int unknown : {0, -1, 6, 1000})
        QCOMPARE(GetSpecialFolder(unknown), QString());
}

// The result must end in exactly one '/', and joining it with the test binary's file name must
// give an existing file.
void tst_unitutility::getExeFolder()
{
    const QString folder = GetExeFolder();
    QVERIFY(folder.endsWith(u'/'));
    QVERIFY(!folder.endsWith(QStringLiteral("//")));
    QVERIFY(QFileInfo::exists(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

QTEST_GUILESS_MAIN(tst_unitutility)
#include "tst_unitutility.moc"
