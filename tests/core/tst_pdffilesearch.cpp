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
    explicit StopAfter(int limit) : m_limit(limit)
    {
    }
    std::function<bool()> keepGoing()
    {
        return [this] { return ++m_calls <= m_limit; };
    }
    int calls() const
    {
        return m_calls;
    }

private:
    int m_limit;
    int m_calls = 0;
};

bool writeFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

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
    const QString prefix = folder + u'/';
    QStringList blockOrder;
    QString current;
    for (const QString& path : found) {
        if (!path.startsWith(prefix))
            continue;
        const QString name = path.mid(prefix.size()).section(u'/', 0, 0);
        if (name == current)
            continue;
        QVERIFY2(!blockOrder.contains(name), qPrintable(QStringLiteral("%1 is split").arg(prefix + name)));
        blockOrder << name;
        current = name;
    }
    const QStringList listed = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList expected;
    for (const QString& name : listed) {
        if (blockOrder.contains(name))
            expected << name;
    }
    QCOMPARE(blockOrder, expected);
    for (const QString& name : blockOrder) {
        if (QFileInfo(prefix + name).isDir() && !QFileInfo(prefix + name).isSymLink())
            verifyDepthFirst(found, prefix + name);
    }
}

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

    void masks_data();
    void masks();
    void names_data();
    void names();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
};

void TestPdfFileSearch::init()
{
    // a.pdf  .hidden.pdf  REPORT.PDF  notes.txt  x.pdf/inner.pdf  sub/b.pdf  sub/deeper/c.pdf
    // sub/deeper/readme Ärger 'q' "d"/d.Pdf  loop -> .   sub/up -> ..
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_root = m_tmp->path() + QStringLiteral("/tree");
    const QString odd = QStringLiteral("Ärger 'q' \"d\"");
    for (const QString& dir : {QStringLiteral("x.pdf"), QStringLiteral("sub/deeper"), odd})
        QVERIFY(QDir(m_root).mkpath(dir));
    for (const QString& file :
         {QStringLiteral("a.pdf"), QStringLiteral(".hidden.pdf"), QStringLiteral("REPORT.PDF"),
          QStringLiteral("notes.txt"), QStringLiteral("x.pdf/inner.pdf"), QStringLiteral("sub/b.pdf"),
          QStringLiteral("sub/deeper/c.pdf"), QStringLiteral("sub/deeper/readme"),
          odd + QStringLiteral("/d.Pdf")})
        QVERIFY(writeFile(m_root + u'/' + file));
    QVERIFY(QFile::link(m_root, m_root + QStringLiteral("/loop")));
    QVERIFY(QFile::link(QStringLiteral(".."), m_root + QStringLiteral("/sub/up")));
}

void TestPdfFileSearch::tree_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("subDirectory");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("expected");

    const QStringList top = {QStringLiteral("a.pdf"), QStringLiteral(".hidden.pdf"),
                             QStringLiteral("REPORT.PDF")};
    const QStringList deep =
        top + QStringList{QStringLiteral("x.pdf/inner.pdf"), QStringLiteral("sub/b.pdf"),
                          QStringLiteral("sub/deeper/c.pdf"), QStringLiteral("Ärger 'q' \"d\"/d.Pdf")};

    QTest::newRow("flat, folder named x.pdf taken") << "" << false << "*.pdf" << top + QStringList{"x.pdf"};
    QTest::newRow("flat, closing separator") << "/" << false << "*.pdf" << top + QStringList{"x.pdf"};
    QTest::newRow("whole tree") << "" << true << "*.pdf" << deep;
    QTest::newRow("whole tree, closing separator") << "/" << true << "*.pdf" << deep;
    QTest::newRow("two masks") << "" << true << "*.txt;*.PDF" << deep + QStringList{"notes.txt"};
    QTest::newRow("path mask") << "" << true << "*/sub/*"
                               << QStringList{"sub/b.pdf", "sub/deeper/c.pdf", "sub/deeper/readme"};
    QTest::newRow("nothing matches") << "" << true << "*.djvu" << QStringList();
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
        const QString dir = m_root + QStringLiteral("/sub/deeper/n%1").arg(i);
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFile(dir + QStringLiteral("/p.pdf")));
        QVERIFY(writeFile(m_root + QStringLiteral("/sub/f%1.pdf").arg(i)));
    }
    const QStringList found = search(m_root, true);
    QCOMPARE(found.size(), 7 + 24);
    verifyDepthFirst(found, m_root);
}

void TestPdfFileSearch::appendsToTheList()
{
    // Dropping two folders collects both into one list; what was there stays.
    QStringList files{QStringLiteral("/earlier.pdf")};
    findFiles(m_root + QStringLiteral("/sub/deeper"), QStringLiteral("*.pdf"), files, true);
    findFiles(m_root + QStringLiteral("/x.pdf/"), QStringLiteral("*.pdf"), files, true);
    QCOMPARE(files, QStringList({QStringLiteral("/earlier.pdf"), m_root + QStringLiteral("/sub/deeper/c.pdf"),
                                 m_root + QStringLiteral("/x.pdf/inner.pdf")}));
}

void TestPdfFileSearch::symlinkLoopsEnd()
{
    // More loops, including one through a link to a folder outside the tree, which is followed.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(writeFile(outside.filePath(QStringLiteral("e.pdf"))));
    QVERIFY(QFile::link(m_root, outside.filePath(QStringLiteral("back"))));
    QVERIFY(QFile::link(outside.path(), m_root + QStringLiteral("/sub/deeper/out")));
    QVERIFY(QFile::link(QStringLiteral("."), m_root + QStringLiteral("/x.pdf/self")));

    const QStringList found = search(m_root, true);
    QCOMPARE(found.size(), 8);
    QCOMPARE(sorted(found).count(m_root + QStringLiteral("/sub/deeper/out/e.pdf")), 1);
    QCOMPARE(QSet<QString>(found.cbegin(), found.cend()).size(), found.size());
}

void TestPdfFileSearch::unreadableSubFolderIsAbsent()
{
    if (::geteuid() == 0) {
        // Permissions do not stop root; run this same check again as an unprivileged user.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root and setpriv is not available to run the check unprivileged");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
        child.setProcessEnvironment(env);
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                              QStringLiteral("unreadableSubFolderIsAbsent")});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (child.exitCode() == 126 || child.exitCode() == 127)
            QSKIP(qPrintable(QStringLiteral("the test program cannot be run as an unprivileged user: %1")
                                 .arg(output.trimmed())));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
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
    const auto restore = qScopeGuard([&] {
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(locked, all);
        QFile::setPermissions(blind, all);
    });
    QVERIFY(QFile::setPermissions(locked, {}));
    QVERIFY(QFile::setPermissions(blind, QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    const QStringList found = search(m_root, true);
    QCOMPARE(sorted(found),
             sorted(prefixed(m_root, {"a.pdf", ".hidden.pdf", "REPORT.PDF", "x.pdf/inner.pdf", "sub/b.pdf",
                                      "sub/deeper/c.pdf", "Ärger 'q' \"d\"/d.Pdf"})));
}

void TestPdfFileSearch::cancelDuringDeepSearch_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("at the start") << 0;
    QTest::newRow("one level down") << 1;
    QTest::newRow("deep down") << 25;
    QTest::newRow("at the last folder") << 39;
}

void TestPdfFileSearch::cancelDuringDeepSearch()
{
    QFETCH(int, limit);

    QString dir = m_tmp->path() + QStringLiteral("/deep");
    for (int level = 0; level < 40; ++level) {
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFile(dir + QStringLiteral("/f.pdf")));
        dir += QStringLiteral("/d");
    }

    QStringList files{QStringLiteral("/already/there.pdf")};
    StopAfter stop(limit);
    QVERIFY(!findFiles(m_tmp->path() + QStringLiteral("/deep"), QStringLiteral("*.pdf"), files, true,
                       stop.keepGoing()));
    QVERIFY(files.isEmpty());
    // Asked once per folder, and nothing is entered after it said stop.
    QCOMPARE(stop.calls(), limit + 1);

    StopAfter never(1000);
    QVERIFY(findFiles(m_tmp->path() + QStringLiteral("/deep"), QStringLiteral("*.pdf"), files, true,
                      never.keepGoing()));
    QCOMPARE(files.size(), 40);
    QCOMPARE(never.calls(), 40);
}

void TestPdfFileSearch::backslashIsPartOfAName()
{
    const QString root = m_tmp->path() + QStringLiteral("/bs");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a\\b")));
    QVERIFY(writeFile(root + QStringLiteral("/a\\b/c.pdf")));
    QVERIFY(writeFile(root + QStringLiteral("/x\\y.pdf")));

    QCOMPARE(sorted(search(root, true)),
             sorted({root + QStringLiteral("/a\\b/c.pdf"), root + QStringLiteral("/x\\y.pdf")}));
    // The folder is found by its whole name only.
    QCOMPARE(search(root + QStringLiteral("/a\\b"), false),
             QStringList{root + QStringLiteral("/a\\b/c.pdf")});
    QVERIFY(search(root + QStringLiteral("/a\\"), true).isEmpty());
}

void TestPdfFileSearch::masks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<bool>("matches");

    QTest::newRow("upper case") << "/docs/REPORT.PDF" << QStringList{"*.pdf"} << true;
    QTest::newRow("mixed case") << "/docs/a.PdF" << QStringList{"*.pdf"} << true;
    QTest::newRow("longer extension") << "/docs/a.pdfx" << QStringList{"*.pdf"} << false;
    QTest::newRow("trailing separator") << "/docs/a.pdf/" << QStringList{"*.pdf"} << false;
    QTest::newRow("star crosses separators") << "/x/y/z.pdf" << QStringList{"/x*z.pdf"} << true;
    QTest::newRow("question mark one char") << "/x/a.pdf" << QStringList{"/x/?.pdf"} << true;
    QTest::newRow("question mark not two") << "/x/ab.pdf" << QStringList{"/x/?.pdf"} << false;
    QTest::newRow("question mark a separator") << "/x/a.pdf" << QStringList{"/x?a.pdf"} << true;
    QTest::newRow("whole path") << "/x/a.pdf" << QStringList{"a.pdf"} << false;
    QTest::newRow("no masks") << "/x/a.pdf" << QStringList() << false;
    QTest::newRow("second mask") << "/x/a.pdf" << QStringList{"*.txt", "*.PDF"} << true;
    QTest::newRow("regex characters literal")
        << "/x/a+b(1)[2]{3}^$.pdf" << QStringList{"*(1)[2]{3}^$.pdf"} << true;
    QTest::newRow("no character classes") << "/x/a.pdf" << QStringList{"*[a].pdf"} << false;
    QTest::newRow("backslash literal") << "/x\\a.pdf" << QStringList{"*\\a.pdf"} << true;
    QTest::newRow("non-ascii case") << QStringLiteral("/x/ÄRGER ß.pdf")
                                    << QStringList{QStringLiteral("*ärger ß.PDF")} << true;
    QTest::newRow("empty path, star") << "" << QStringList{"*"} << true;
    QTest::newRow("empty path, question mark") << "" << QStringList{"?"} << false;
    QTest::newRow("empty mask") << "/x/a.pdf" << QStringList{""} << false;
    QTest::newRow("stars and marks") << "abc" << QStringList{"*?*?*?*"} << true;
    QTest::newRow("too few chars") << "ab" << QStringList{"*?*?*?*"} << false;
    QTest::newRow("backtracking") << "/a.pdf.b.pdf" << QStringList{"*.pdf"} << true;
    QTest::newRow("long path") << QString(5000, u'a') + QStringLiteral(".pdf")
                               << QStringList{"*a*a*a*a*a*.pdf"} << true;
}

void TestPdfFileSearch::masks()
{
    QFETCH(QString, path);
    QFETCH(QStringList, masks);
    QFETCH(bool, matches);
    QCOMPARE(matchesAnyMask(path, masks), matches);
}

void TestPdfFileSearch::names_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");

    const auto row = [](const char* op, const QString& arg, const QString& res) {
        QTest::addRow("%s %s", op, qPrintable(arg)) << QString::fromLatin1(op) << arg << res;
    };
    row("folderOf", "/docs/a.pdf", "/docs");
    row("folderOf", "/docs/", "");
    row("folderOf", "a.pdf", "");
    row("folderOf", "/home/u/a.pdf", "/home/u");
    row("folderOf", "/home/u/docs/", "/home/u");
    row("folderOf", "/a.pdf", "");
    row("folderOf", "/", "");
    row("folderOf", "", "");
    row("folderOf", "/x/a\\b\\c.pdf", "/x");
    row("folderOf", "a\\b.pdf", "");
    row("folderOf", QStringLiteral("/tmp/Ärger 'q' \"d\"/文件.pdf"), QStringLiteral("/tmp/Ärger 'q' \"d\""));
    row("baseNameOf", "/docs/report.final.pdf", "report.final");
    row("baseNameOf", "/docs/REPORT.PDF", "REPORT");
    row("baseNameOf", "/my.docs/report", "my");
    row("baseNameOf", "/docs/a\\b.pdf", "a\\b");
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
    const QString got = operation == QLatin1String("folderOf") ? folderOf(argument) : baseNameOf(argument);
    QCOMPARE(got, result);
}

QTEST_GUILESS_MAIN(TestPdfFileSearch)
#include "tst_pdffilesearch.moc"
