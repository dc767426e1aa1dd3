/*
 * Tests the recursive PDF file search and the path helpers folderOf and baseNameOf against a real
 * temporary tree that init builds again for each test function and data row. The tree has plain,
 * hidden and upper-case PDFs, a folder named x.pdf, nested folders, a folder with quotes and
 * non-ASCII letters, and two symlinks that loop back to the root. The search helper wraps
 * findFiles with a fresh list. Most tests compare results sorted; depthFirstOrder instead checks
 * grouping with verifyDepthFirst against the file system's own listing order. Cancellation is
 * driven by StopAfter, whose keep-going function counts how often it is asked.
 */
#include "FileUtils.h"
#include "PdfFileSearch.h"

#include <QtTest>
#include <functional>
#include <unistd.h>

namespace
{

// Says "stop" once it has been asked more than `limit` times.
class StopAfter
{
public:
    // The limit is the number of calls answered true before the first false.
    explicit StopAfter(int limit) : m_limit(limit)
    {
    }
    std::function<bool()> keepGoing()
    {
        // The lambda captures this, so the StopAfter must outlive every use of the returned
        // function. With limit 2, calls one and two return true and the third returns false.
        // m_calls keeps counting past the limit, so calls() shows exactly how often the search
        // asked.
        return [this] { return ++m_calls <= m_limit; };
    }
    int calls() const
    {
        // The count includes the call that said stop.
        return m_calls;
    }

private:
    int m_limit;
    int m_calls = 0;
};

// The content is only a short PDF header. Returns false if the file cannot be opened or nothing
// was written, so every caller wraps it in QVERIFY.
bool writeFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
}

// Takes the list by value, so the caller's list keeps its order. It is used wherever traversal
// order is not what the test checks.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Turns root-relative names into full paths, e.g. root /t and "sub/b.pdf" give /t/sub/b.pdf.
QStringList prefixed(const QString& root, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << root + u'/' + name;
    return out;
}

// Depth-first in file-system order: below Folder, the found paths of each entry form one block, and the
// blocks follow the order in which the file system lists the entries.
void verifyDepthFirst(const QStringList& found, const QString& folder)
{
    // The closing slash keeps a sibling such as "sub2" from counting as lying under "sub".
    const QString prefix = folder + u'/';
    QStringList blockOrder;
    QString current;
    for (const QString& path : found) {
        // Paths outside this folder belong to other branches at the caller's level and are ignored
        // here.
        if (!path.startsWith(prefix))
            continue;
        // Takes the first path component below the folder: for folder /t and path
        // /t/sub/deeper/c.pdf the name is "sub".
        const QString name = path.mid(prefix.size()).section(u'/', 0, 0);
        // Consecutive paths under the same entry extend that entry's block.
        if (name == current)
            continue;
        // A name that shows up again after another entry's block means its results were
        // interleaved rather than searched depth-first.
        QVERIFY2(!blockOrder.contains(name), qPrintable(QStringLiteral("%1 is split").arg(prefix + name)));
        blockOrder << name;
        current = name;
    }
    // An unsorted listing gives the raw file-system order that the search is expected to follow.
    // Hidden and System are included so hidden entries and special files are listed too.
    const QStringList listed = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList expected;
    // Only entries that produced results are kept, so entries with no match, such as notes.txt, do
    // not disturb the comparison.
    for (const QString& name : listed) {
        if (blockOrder.contains(name))
            expected << name;
    }
    QCOMPARE(blockOrder, expected);
    // Symlinked folders are not descended, so the loop link back to the root cannot make this
    // check recurse forever.
    for (const QString& name : blockOrder) {
        if (QFileInfo(prefix + name).isDir() && !QFileInfo(prefix + name).isSymLink())
            verifyDepthFirst(found, prefix + name);
    }
}

// findFiles appends to the list it is given, so each call starts from an empty list. The default
// mask is "*.pdf".
QStringList search(const QString& folder, bool subDirectory, const QString& mask = QStringLiteral("*.pdf"))
{
    QStringList files;
    findFiles(folder, mask, files, subDirectory);
    return files;
}

} // namespace

class TestPdfFileSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void tree_data();
    void tree();
    void depthFirstOrder();
    void appendsToTheList();
    void symlinkLoopsEnd();
    void unreadableSubFolderIsAbsent();
    void cancelDuringDeepSearch_data();
    void cancelDuringDeepSearch();
    void backslashIsPartOfAName();

    void hiddenFoldersAndLinks_data();
    void hiddenFoldersAndLinks();
    void masks_data();
    void masks();
    void names_data();
    void names();

private:
    // Replacing this in init destroys the previous temporary directory, and the tree inside it,
    // before the next test builds its own.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
};

void TestPdfFileSearch::init()
{
    // a.pdf  .hidden.pdf  REPORT.PDF  notes.txt  x.pdf/inner.pdf  sub/b.pdf  sub/deeper/c.pdf
    // sub/deeper/readme Ärger 'q' "d"/d.Pdf  loop -> .   sub/up -> ..
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // The tree lives one level below the temporary path so that tests can build sibling trees
    // (deep, bs, links, masks) that never show up in searches of m_root.
    m_root = m_tmp->path() + QStringLiteral("/tree");
    // This folder name mixes a non-ASCII letter, spaces and both kinds of quote, to test names
    // that need escaping elsewhere.
    const QString odd = QStringLiteral("Ärger 'q' \"d\"");
    for (const QString& dir : {QStringLiteral("x.pdf"), QStringLiteral("sub/deeper"), odd})
        QVERIFY(QDir(m_root).mkpath(dir));
    for (const QString& file :
         {QStringLiteral("a.pdf"), QStringLiteral(".hidden.pdf"), QStringLiteral("REPORT.PDF"),
          QStringLiteral("notes.txt"), QStringLiteral("x.pdf/inner.pdf"), QStringLiteral("sub/b.pdf"),
          QStringLiteral("sub/deeper/c.pdf"), QStringLiteral("sub/deeper/readme"),
          odd + QStringLiteral("/d.Pdf")})
        QVERIFY(writeFile(m_root + u'/' + file));
    // loop points to the root by absolute path and sub/up points to ".." relative to sub; both
    // lead back into the tree.
    QVERIFY(QFile::link(m_root, m_root + QStringLiteral("/loop")));
    QVERIFY(QFile::link(QStringLiteral(".."), m_root + QStringLiteral("/sub/up")));
}

void TestPdfFileSearch::tree_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("subDirectory");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");

    // These are the root-level names that *.pdf matches regardless of letter case; notes.txt is
    // left out.
    const QStringList top = {QStringLiteral("a.pdf"), QStringLiteral(".hidden.pdf"),
                             QStringLiteral("REPORT.PDF")};
    // These are the results of a full recursive search. Nothing appears through loop or sub/up, so
    // a folder reached again through a link is not searched twice.
    const QStringList deep =
        top + QStringList{QStringLiteral("x.pdf/inner.pdf"), QStringLiteral("sub/b.pdf"),
                          QStringLiteral("sub/deeper/c.pdf"), QStringLiteral("Ärger 'q' \"d\"/d.Pdf")};

    // A flat search returns the folder x.pdf itself because its name matches the mask. The
    // recursive rows list only its contents.
    QTest::newRow("flat, folder named x.pdf taken") << "" << false << "*.pdf" << top + QStringList{"x.pdf"};
    // A closing slash on the folder must give the same paths, with no doubled separator.
    QTest::newRow("flat, closing separator") << "/" << false << "*.pdf" << top + QStringList{"x.pdf"};
    QTest::newRow("whole tree") << "" << true << "*.pdf" << deep;
    QTest::newRow("whole tree, closing separator") << "/" << true << "*.pdf" << deep;
    QTest::newRow("two masks") << "" << true << "*.txt;*.PDF" << deep + QStringList{"notes.txt"};
    // A mask without a dot must match the whole name "readme", and "?otes.*" matches notes.txt.
    QTest::newRow("name mask without extension")
        << "" << true << "readme;?otes.*" << QStringList{"sub/deeper/readme", "notes.txt"};
    QTest::newRow("nothing matches") << "" << true << "*.djvu" << QStringList();
    // A missing folder and a path that names a file both give an empty list rather than an error.
    QTest::newRow("missing folder") << "/absent" << true << "*.pdf" << QStringList();
    QTest::newRow("a file, not a folder") << "/a.pdf" << true << "*.pdf" << QStringList();
}

void TestPdfFileSearch::tree()
{
    QFETCH(QString, suffix);
    QFETCH(bool, subDirectory);
    QFETCH(QString, mask);
    QFETCH(QStringList, expected);

    const QStringList found = search(m_root + suffix, subDirectory, mask);
    QCOMPARE(sorted(found), sorted(prefixed(m_root, expected)));
}

void TestPdfFileSearch::depthFirstOrder()
{
    // More entries per folder make an order that differs from name order likely.
    for (int i = 0; i < 12; ++i) {
        // Each n<i> folder gets one p.pdf, and sub gets a matching f<i>.pdf. Twelve siblings at
        // each level make a listing order that differs from name order more likely.
        const QString dir = m_root + QStringLiteral("/sub/deeper/n%1").arg(i);
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFile(dir + QStringLiteral("/p.pdf")));
        QVERIFY(writeFile(m_root + QStringLiteral("/sub/f%1.pdf").arg(i)));
    }
    const QStringList found = search(m_root, true);
    // The seven init results plus 12 p.pdf and 12 f.pdf files give 31.
    QCOMPARE(found.size(), 7 + 24);
    verifyDepthFirst(found, m_root);
}

void TestPdfFileSearch::appendsToTheList()
{
    // Dropping two folders collects both into one list; what was there stays.
    QStringList files{QStringLiteral("/earlier.pdf")};
    // Both calls append to the same list, and the earlier entry stays first. The second call also
    // passes a folder with a closing slash.
    findFiles(m_root + QStringLiteral("/sub/deeper"), QStringLiteral("*.pdf"), files, true);
    findFiles(m_root + QStringLiteral("/x.pdf/"), QStringLiteral("*.pdf"), files, true);
    // An exact, unsorted comparison: results follow the order of the calls.
    QCOMPARE(files, QStringList({QStringLiteral("/earlier.pdf"), m_root + QStringLiteral("/sub/deeper/c.pdf"),
                                 m_root + QStringLiteral("/x.pdf/inner.pdf")}));
}

void TestPdfFileSearch::symlinkLoopsEnd()
{
    // More loops, including one through a link to a folder outside the tree, which is followed.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(writeFile(outside.filePath(QStringLiteral("e.pdf"))));
    // back points from outside the tree to the root, so root/sub/deeper/out/back leads to the root
    // again.
    QVERIFY(QFile::link(m_root, outside.filePath(QStringLiteral("back"))));
    QVERIFY(QFile::link(outside.path(), m_root + QStringLiteral("/sub/deeper/out")));
    // self points to "." inside x.pdf, which is a loop of a single step.
    QVERIFY(QFile::link(QStringLiteral("."), m_root + QStringLiteral("/x.pdf/self")));

    const QStringList found = search(m_root, true);
    // Eight is the seven init results plus e.pdf, reached by following the out link.
    QCOMPARE(found.size(), 8);
    // e.pdf is reported exactly once, under the out link's path.
    QCOMPARE(sorted(found).count(m_root + QStringLiteral("/sub/deeper/out/e.pdf")), 1);
    // Every path is distinct; the loops yield no duplicates.
    QCOMPARE(QSet<QString>(found.cbegin(), found.cend()).size(), found.size());
}

void TestPdfFileSearch::unreadableSubFolderIsAbsent()
{
    // Running as root, permission bits would not hide anything, so the test runs itself again as
    // an unprivileged user.
    if (::geteuid() == 0) {
        // Permissions do not stop root; run this same check again as an unprivileged user.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root and setpriv is not available to run the check unprivileged");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR and HOME point the child at /tmp, so it creates its temporary folders where the
        // unprivileged user can write.
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
        child.setProcessEnvironment(env);
        // setpriv switches to user and group 65534 and drops extra groups, then runs this same
        // test binary with only this test function selected.
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                              QStringLiteral("unreadableSubFolderIsAbsent")});
        // The wait is capped at 120 seconds.
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        // Exit codes 126 and 127 are taken to mean the child program could not be started, so the
        // test skips rather than fails.
        if (child.exitCode() == 126 || child.exitCode() == 127)
            QSKIP(qPrintable(QStringLiteral("the test program cannot be run as an unprivileged user: %1")
                                 .arg(output.trimmed())));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        // Looking for the PASS line makes sure the child actually ran the check, since a skipped
        // test also exits with code 0.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestPdfFileSearch::unreadableSubFolderIsAbsent()")),
                 qPrintable(output));
        return;
    }

    const QString locked = m_root + QStringLiteral("/sub/locked");
    const QString blind = m_root + QStringLiteral("/sub/blind");
    QVERIFY(QDir().mkpath(locked));
    QVERIFY(QDir().mkpath(blind));
    QVERIFY(writeFile(locked + QStringLiteral("/hidden away.pdf")));
    QVERIFY(writeFile(blind + QStringLiteral("/unlisted.pdf")));
    // The guard restores owner permissions even when a QVERIFY returns early, so the temporary
    // directory can later be deleted.
    const auto restore = qScopeGuard([&] {
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(locked, all);
        QFile::setPermissions(blind, all);
    });
    // locked gets no permissions at all. blind gets write and execute but no read, so it can be
    // entered but not listed.
    QVERIFY(QFile::setPermissions(locked, {}));
    QVERIFY(QFile::setPermissions(blind, QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    const QStringList found = search(m_root, true);
    // The result is exactly the seven init files: neither folder's PDF appears, and the search
    // still completes.
    QCOMPARE(sorted(found),
             sorted(prefixed(m_root, {"a.pdf", ".hidden.pdf", "REPORT.PDF", "x.pdf/inner.pdf", "sub/b.pdf",
                                      "sub/deeper/c.pdf", "Ärger 'q' \"d\"/d.Pdf"})));
}

void TestPdfFileSearch::cancelDuringDeepSearch_data()
{
    // limit is how many keep-going calls answer true before the stop.
    QTest::addColumn<int>("limit");
    QTest::newRow("at the start") << 0;
    QTest::newRow("one level down") << 1;
    QTest::newRow("deep down") << 25;
    QTest::newRow("at the last folder") << 39;
}

void TestPdfFileSearch::cancelDuringDeepSearch()
{
    QFETCH(int, limit);

    // This builds a chain of 40 folders, deep/d/d/…, each holding one f.pdf. It sits beside
    // m_root, not inside it.
    QString dir = m_tmp->path() + QStringLiteral("/deep");
    for (int level = 0; level < 40; ++level) {
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFile(dir + QStringLiteral("/f.pdf")));
        dir += QStringLiteral("/d");
    }

    // The list already holds an entry before the search starts.
    QStringList files{QStringLiteral("/already/there.pdf")};
    StopAfter stop(limit);
    // findFiles returns false when it was told to stop.
    QVERIFY(!findFiles(m_tmp->path() + QStringLiteral("/deep"), QStringLiteral("*.pdf"), files, true,
                       stop.keepGoing()));
    // A stop clears the whole list, including the entry that was there before the call.
    QVERIFY(files.isEmpty());
    // Asked once per folder, and nothing is entered after it said stop.
    QCOMPARE(stop.calls(), limit + 1);

    // A limit of 1000 exceeds the 40 folders, so this search never stops.
    StopAfter never(1000);
    QVERIFY(findFiles(m_tmp->path() + QStringLiteral("/deep"), QStringLiteral("*.pdf"), files, true,
                      never.keepGoing()));
    QCOMPARE(files.size(), 40);
    // Exactly one call per folder: 40 folders give 40 calls.
    QCOMPARE(never.calls(), 40);
}

void TestPdfFileSearch::backslashIsPartOfAName()
{
    const QString root = m_tmp->path() + QStringLiteral("/bs");
    // On this platform a backslash is an ordinary name character, so "a\b" is a single folder.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a\\b")));
    QVERIFY(writeFile(root + QStringLiteral("/a\\b/c.pdf")));
    QVERIFY(writeFile(root + QStringLiteral("/x\\y.pdf")));

    QCOMPARE(sorted(search(root, true)),
             sorted({root + QStringLiteral("/a\\b/c.pdf"), root + QStringLiteral("/x\\y.pdf")}));
    // The folder is found by its whole name only.
    QCOMPARE(search(root + QStringLiteral("/a\\b"), false),
             QStringList{root + QStringLiteral("/a\\b/c.pdf")});
    // "a\" names no folder, so the result is empty; the backslash is not read as a separator.
    QVERIFY(search(root + QStringLiteral("/a\\"), true).isEmpty());
}

void TestPdfFileSearch::hiddenFoldersAndLinks_data()
{
    QTest::addColumn<bool>("subDirectory");
    QTest::addColumn<QStringList>("expected");

    // Hidden folders are searched; a link to a PDF and a link to nothing named *.pdf are taken as
    // names (the intake then says what they are); a link to a folder is followed into once.
    QTest::newRow("whole tree") << true
                                << QStringList{".dot/h.pdf", ".dot/.deep/i.PDF", "to-file.pdf", "gone.pdf",
                                               "folder-link/f.pdf", "folder/f.pdf"};
    // In a flat search, folder.pdf-link matches the *.pdf-link mask and is returned as a name.
    // folder-link matches neither mask, and .dot is not entered.
    QTest::newRow("flat") << false << QStringList{"to-file.pdf", "gone.pdf", "folder.pdf-link"};
}

void TestPdfFileSearch::hiddenFoldersAndLinks()
{
    QFETCH(bool, subDirectory);
    QFETCH(QStringList, expected);

    const QString root = m_tmp->path() + QStringLiteral("/links");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/.dot/.deep")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/folder")));
    QVERIFY(writeFile(root + QStringLiteral("/.dot/h.pdf")));
    QVERIFY(writeFile(root + QStringLiteral("/.dot/.deep/i.PDF")));
    QVERIFY(writeFile(root + QStringLiteral("/folder/f.pdf")));
    // to-file.pdf points to a real file, gone.pdf points to nothing, and folder-link points to a
    // folder.
    QVERIFY(QFile::link(root + QStringLiteral("/folder/f.pdf"), root + QStringLiteral("/to-file.pdf")));
    QVERIFY(QFile::link(root + QStringLiteral("/absent.pdf"), root + QStringLiteral("/gone.pdf")));
    QVERIFY(QFile::link(root + QStringLiteral("/folder"), root + QStringLiteral("/folder-link")));
    // A folder link whose own name matches is taken in a flat search, as a folder named x.pdf is.
    QVERIFY(QFile::link(root + QStringLiteral("/folder"), root + QStringLiteral("/folder.pdf-link")));

    const QStringList found = search(root, subDirectory, QStringLiteral("*.pdf;*.pdf-link"));
    if (subDirectory) {
        // The folder is entered once, through whichever of its names the listing gives first.
        QStringList once = found;
        // folder can be reached through folder-link, through folder.pdf-link, or directly.
        const bool throughLink = once.contains(root + QStringLiteral("/folder-link/f.pdf")) ||
                                 once.contains(root + QStringLiteral("/folder.pdf-link/f.pdf"));
        const bool direct = once.contains(root + QStringLiteral("/folder/f.pdf"));
        // Exactly one route to f.pdf appears in the results.
        QCOMPARE(int(throughLink) + int(direct), 1);
        // The route varies with listing order, so every f.pdf path is dropped from both lists
        // before the rest are compared.
        once.removeIf([](const QString& path) { return path.endsWith(QStringLiteral("/f.pdf")); });
        expected.removeIf([](const QString& path) { return path.endsWith(QStringLiteral("/f.pdf")); });
        QCOMPARE(sorted(once), sorted(prefixed(root, expected)));
    } else {
        QCOMPARE(sorted(found), sorted(prefixed(root, expected)));
    }
}

void TestPdfFileSearch::masks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("masks");
    QTest::addColumn<bool>("matches");

    // Letter case is ignored in both the name and the mask.
    QTest::newRow("upper case") << "REPORT.PDF" << "*.pdf" << true;
    QTest::newRow("mixed case") << "a.PdF" << "*.pdf" << true;
    QTest::newRow("longer extension") << "a.pdfx" << "*.pdf" << false;
    QTest::newRow("extension only in the middle") << "a.pdf.txt" << "*.pdf" << false;
    QTest::newRow("question mark one char") << "a.pdf" << "?.pdf" << true;
    QTest::newRow("question mark not two") << "ab.pdf" << "?.pdf" << false;
    QTest::newRow("whole name") << "xa.pdf" << "a.pdf" << false;
    QTest::newRow("second mask") << "a.pdf" << "*.txt;*.PDF" << true;
    // Regular-expression characters in the mask match only themselves; the star covers "a+b".
    QTest::newRow("regex characters literal") << "a+b(1){3}^$.pdf" << "*(1){3}^$.pdf" << true;
    QTest::newRow("backslash literal") << "x\\a.pdf" << "*\\a.pdf" << true;
    // Case folding also applies to letters outside ASCII: Ä matches ä.
    QTest::newRow("non-ascii case") << QStringLiteral("ÄRGER ß.pdf") << QStringLiteral("*ärger ß.PDF") << true;
    // An empty mask matches nothing.
    QTest::newRow("empty mask") << "a.pdf" << "" << false;
    // Each ? needs one character: "abc" has three for the three marks, while "ab" in the next row
    // falls one short.
    QTest::newRow("stars and marks") << "abc" << "*?*?*?*" << true;
    QTest::newRow("too few chars") << "ab" << "*?*?*?*" << false;
    // The first ".pdf" is not at the end of the name, so the star has to extend past it to the
    // final one.
    QTest::newRow("backtracking") << "a.pdf.b.pdf" << "*.pdf" << true;
    // 200 letters against five stars checks that matching still completes on a long name.
    QTest::newRow("long name") << QString(200, u'a') + QStringLiteral(".pdf") << "*a*a*a*a*a*.pdf" << true;
}

void TestPdfFileSearch::masks()
{
    QFETCH(QString, name);
    QFETCH(QString, masks);
    QFETCH(bool, matches);
    const QString root = m_tmp->path() + QStringLiteral("/masks");
    QVERIFY(QDir().mkpath(root));
    // Each row writes one file into its own masks folder, which is fresh because init recreates
    // the temporary directory. The name is written as given, backslash included.
    QVERIFY(writeFile(root + u'/' + name));
    QCOMPARE(search(root, false, masks), matches ? QStringList{root + u'/' + name} : QStringList());
}

void TestPdfFileSearch::names_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");

    // Row names combine the operation and the argument, so each row's name is unique.
    const auto row = [](const char* op, const QString& arg, const QString& res) {
        QTest::addRow("%s %s", op, qPrintable(arg)) << QString::fromLatin1(op) << arg << res;
    };
    row("folderOf", "/docs/a.pdf", "/docs");
    // A folder directly under the root gives an empty string, not "/"; "/a.pdf" and "/" behave the
    // same way.
    row("folderOf", "/docs/", "");
    row("folderOf", "a.pdf", "");
    row("folderOf", "/home/u/a.pdf", "/home/u");
    // With a closing slash the last component is "docs", so the result is its parent, /home/u.
    row("folderOf", "/home/u/docs/", "/home/u");
    row("folderOf", "/a.pdf", "");
    row("folderOf", "/", "");
    row("folderOf", "", "");
    // Backslashes stay inside the file name, so only the slash before it counts.
    row("folderOf", "/x/a\\b\\c.pdf", "/x");
    row("folderOf", "a\\b.pdf", "");
    row("folderOf", QStringLiteral("/tmp/Ärger 'q' \"d\"/文件.pdf"), QStringLiteral("/tmp/Ärger 'q' \"d\""));
    // Only the last dot is cut off: "report.final.pdf" keeps "report.final".
    row("baseNameOf", "/docs/report.final.pdf", "report.final");
    row("baseNameOf", "/docs/REPORT.PDF", "REPORT");
    // With no dot in the file name, the dot in the folder name "my.docs" decides, giving "my".
    row("baseNameOf", "/my.docs/report", "my");
    row("baseNameOf", "/docs/a\\b.pdf", "a\\b");
    // No slash and no dot give an empty result.
    row("baseNameOf", "report", "");
    row("baseNameOf", "/home/u/a b.pdf", "a b");
    row("baseNameOf", QStringLiteral("/tmp/文件 «1».pdf"), QStringLiteral("文件 «1»"));
    row("baseNameOf", "", "");
}

void TestPdfFileSearch::names()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    QFETCH(QString, result);
    // Any operation other than folderOf runs baseNameOf.
    const QString got = operation == QLatin1String("folderOf") ? folderOf(argument) : baseNameOf(argument);
    QCOMPARE(got, result);
}

QTEST_GUILESS_MAIN(TestPdfFileSearch)
#include "tst_pdffilesearch.moc"
