// The one way files enter a list, on real corpus files: duplicates, counting, passwords, rejections.

#include "PageCounter.h"
#include "PasswordPrompt.h"
#include "PdfDocument.h"
#include "PdfIntake.h"
#include "PopplerHelper.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

namespace
{

// The corpus folder comes from the build through the ORVANE_CORPUS_DIR macro.
const QString kCorpus = QStringLiteral(ORVANE_CORPUS_DIR);

// The file name is read as UTF-8 and joined below the corpus folder.
QString corpus(const char* name)
{
    return kCorpus + QLatin1Char('/') + QString::fromUtf8(name);
}

// A list of paths with their page counts, as a window's model keeps them.
struct List
{
    // paths and counts stay parallel: each accepted file appends to both at the same index.
    QStringList paths;
    QList<int> counts;
    // The first lambda answers whether a path is already listed, and the second records an
    // accepted file with its page count. Both capture this, so the List must outlive the returned
    // intake.
    PdfIntake intakeWith(PageCounter& counter)
    {
        return PdfIntake(
            counter, [this](const QString& path) { return paths.contains(path); },
            [this](const QString& path, int pageCount) {
                paths << path;
                counts << pageCount;
            });
    }
};

// Answers every password question with "Skip all", counting them.
struct SkipAllPrompt : PasswordPrompt
{
    // Both question forms add to this one counter.
    int asked = 0;
    bool ask(const QString&, const QString&, QString&) override
    {
        ++asked;
        return false;
    }
    Answer askPassword(const Question&, QString&) override
    {
        ++asked;
        // Every password question gets "Skip all" as its answer.
        return Answer::SkipAll;
    }
};

// Processes whose parent is this one (the helpers it started and has not reaped).
int childProcesses()
{
    int children = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    // Entries without a readable stat file are skipped.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // Fields are read after the closing parenthesis, because the command name inside it may
        // contain spaces. After the split, field 0 is empty, field 1 is the state and field 2 is
        // the parent pid. Zombies (state Z) are not counted.
        const QList<QByteArray> fields = stat.readAll().split(')').value(1).split(' ');
        if (fields.value(2) == self.toUtf8() && fields.value(1) != "Z")
            ++children;
    }
    return children;
}

} // namespace

class TestPdfIntake : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void takesCountsAndRejects();
    void listedFileIsNotCountedAgain();
    void stopEndsBeforeTheNextFile();
    void fileThatKeepsPopplerBusyIsGivenUp();
    void stopWhileAFileIsOpened();
    void pagesThatExistAreCounted();
    void skipAllEndsTheQuestionsOfOneAdd();
    void fileWithoutPagesIsRejected_data();
    void fileWithoutPagesIsRejected();
    void pdfSuffixInAnyLetterCase_data();
    void pdfSuffixInAnyLetterCase();
    void folderSearchFindsAnyLetterCase();
};

void TestPdfIntake::init()
{
    // Every test here reads real corpus files, so all of them skip when the corpus is absent.
    if (!QFileInfo::exists(corpus("MANIFEST.tsv")))
        QSKIP("the PDF corpus (ORVANE_CORPUS_DIR) is not available");
}

void TestPdfIntake::takesCountsAndRejects()
{
    // There is one queued answer. The second question, asked for the other list below, finds none
    // left and is cancelled.
    testsupport::QueuedPasswordPrompt prompt;
    prompt.answers << QStringLiteral("openpassword");
    PageCounter counter(&prompt);
    List list;
    PdfIntake intake = list.intakeWith(counter);

    const QString plain = corpus("minimal-document.pdf");
    const QString locked = corpus("libreoffice-writer-password.pdf");
    // This file exists but is not a PDF, so it ends up under unreadable. The missing file shares
    // the Unreadable outcome but is recorded under missing.
    const QString notPdf = corpus("smile-png-renamed.pdf");
    const QString gone = corpus("no-such-file.pdf");
    QCOMPARE(intake.addFile(plain), PdfIntake::Outcome::Taken);
    QCOMPARE(intake.addFile(locked), PdfIntake::Outcome::Taken);
    QCOMPARE(intake.addFile(notPdf), PdfIntake::Outcome::Unreadable);
    QCOMPARE(intake.addFile(gone), PdfIntake::Outcome::Unreadable);
    // The duplicate is caught by the list's contains check.
    QCOMPARE(intake.addFile(plain), PdfIntake::Outcome::AlreadyListed);

    QCOMPARE(list.paths, (QStringList{plain, locked}));
    QCOMPARE(list.counts, (QList<int>{1, 1}));
    // The counter keeps the accepted password for each path.
    QCOMPARE(counter.passwordFor(locked), QStringLiteral("openpassword"));
    QCOMPARE(intake.rejects().alreadyListed, QStringList{plain});
    QCOMPARE(intake.rejects().unreadable, QStringList{notPdf});
    QCOMPARE(intake.rejects().missing, QStringList{gone});
    QVERIFY(intake.rejects().passwordCancelled.isEmpty());

    // Another list: the password box is cancelled this time, and the file is not taken.
    List other;
    PdfIntake second = other.intakeWith(counter);
    QCOMPARE(second.addFile(locked), PdfIntake::Outcome::PasswordCancelled);
    QVERIFY(other.paths.isEmpty());
    QCOMPARE(second.rejects().passwordCancelled, QStringList{locked});
    // One question per list: two in all.
    QCOMPARE(prompt.asked, 2);
}

void TestPdfIntake::listedFileIsNotCountedAgain()
{
    testsupport::QueuedPasswordPrompt prompt;
    PageCounter counter(&prompt);
    List list;
    const QString locked = corpus("libreoffice-writer-password.pdf");
    list.paths << locked;
    PdfIntake intake = list.intakeWith(counter);
    QCOMPARE(intake.addFile(locked), PdfIntake::Outcome::AlreadyListed);
    QCOMPARE(prompt.asked, 0); // no password question for a file that cannot enter anyway
}

void TestPdfIntake::fileThatKeepsPopplerBusyIsGivenUp()
{
    QTemporaryDir dir;
    const QString busy = dir.filePath(QStringLiteral("busy.pdf"));
    testsupport::WriteFile(busy, testsupport::BusyPdf());
    // The current limit is saved and restored by the guard, so tests that run later keep their
    // usual limit.
    const int limit = PopplerHelper::openTimeLimitMs();
    const auto restore = qScopeGuard([limit] { PopplerHelper::setOpenTimeLimitMs(limit); });
    PopplerHelper::setOpenTimeLimitMs(1000);

    PageCounter counter;
    List list;
    PdfIntake intake = list.intakeWith(counter);
    QCOMPARE(intake.addFile(busy), PdfIntake::Outcome::Unreadable);
    QCOMPARE(intake.rejects().unreadable, QStringList{busy});
    QCOMPARE(childProcesses(), 0); // the helper that was stuck is gone
    // The next file is counted as ever.
    QCOMPARE(intake.addFile(corpus("minimal-document.pdf")), PdfIntake::Outcome::Taken);
    QCOMPARE(list.counts, QList<int>{1});
}

void TestPdfIntake::stopWhileAFileIsOpened()
{
    QTemporaryDir dir;
    const QString busy = dir.filePath(QStringLiteral("busy.pdf"));
    testsupport::WriteFile(busy, testsupport::BusyPdf());
    PageCounter counter;
    List list;
    PdfIntake intake = list.intakeWith(counter);
    // The window paints and reads its Cancel in the keep-going function: it is asked again and again
    // while the helper works on the one file, and a stop there ends the add at once.
    int asked = 0;
    QList<PdfIntake::Outcome> outcomes;
    // The keep-going function is asked repeatedly while the busy file is open, and the fifth true
    // answer is followed by a stop. addFiles returns false when it stops.
    QVERIFY(!intake.addFiles(
        {busy, corpus("minimal-document.pdf")}, [&asked] { return ++asked <= 5; },
        [&outcomes](PdfIntake::Outcome o) { outcomes << o; }));
    // Six calls: five true answers plus the one that said stop.
    QCOMPARE(asked, 6);
    // A stop while the first file is open reports no outcome, rejects nothing and lists nothing.
    QVERIFY(outcomes.isEmpty());
    QVERIFY(intake.rejects().isEmpty());
    QVERIFY(list.paths.isEmpty());
    QCOMPARE(childProcesses(), 0);

    // One file at a time, as a window that counts between its events does.
    intake.setKeepGoing([] { return false; });
    // With a keep-going function that always says stop, addFile returns Stopped and records no
    // reject.
    QCOMPARE(intake.addFile(busy), PdfIntake::Outcome::Stopped);
    QVERIFY(intake.rejects().isEmpty());
    QCOMPARE(childProcesses(), 0);
    // An empty function removes the stop check, and counting works again.
    intake.setKeepGoing({});
    QCOMPARE(intake.addFile(corpus("minimal-document.pdf")), PdfIntake::Outcome::Taken);
}

void TestPdfIntake::pagesThatExistAreCounted()
{
    // A page tree that states 5 pages (/Count) but holds 2: the 2 are what can be converted.
    const QByteArray pdf = testsupport::PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                                                      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 5 >>",
                                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("overstated.pdf"));
    testsupport::WriteFile(path, pdf);

    PdfDocument doc;
    // openMinimal returns 0 on success. statedPageCount reports the tree's /Count, while pageCount
    // reports the pages actually held.
    QCOMPARE(doc.openMinimal(path), 0);
    QCOMPARE(doc.statedPageCount(), 5);
    QCOMPARE(doc.pageCount(), 2);
    PageCounter counter;
    QCOMPARE(counter.countPages(path), 2);
}

void TestPdfIntake::stopEndsBeforeTheNextFile()
{
    PageCounter counter;
    List list;
    PdfIntake intake = list.intakeWith(counter);
    const QStringList files{corpus("minimal-document.pdf"), corpus("smile-png-renamed.pdf"),
                            corpus("Lorem Ipsum - Andrew Jackson.pdf")};
    int asked = 0;
    QList<PdfIntake::Outcome> outcomes;
    QVERIFY(!intake.addFiles(
        files, [&asked] { return ++asked <= 2; }, [&outcomes](PdfIntake::Outcome o) { outcomes << o; }));
    // The function is asked before each file. The third call says stop, so only two outcomes
    // arrive and the Lorem Ipsum file is never opened.
    QCOMPARE(asked, 3);
    QCOMPARE(outcomes,
             (QList<PdfIntake::Outcome>{PdfIntake::Outcome::Taken, PdfIntake::Outcome::Unreadable}));
    QCOMPARE(list.paths, QStringList{files.first()});

    List all;
    PdfIntake whole = all.intakeWith(counter);
    // When the search always keeps going, the renamed PNG is still left out and the other two
    // files are taken.
    QVERIFY(whole.addFiles(files, [] { return true; }));
    QCOMPARE(all.paths, (QStringList{files.at(0), files.at(2)}));
}

void TestPdfIntake::skipAllEndsTheQuestionsOfOneAdd()
{
    SkipAllPrompt prompt;
    PageCounter counter(&prompt);
    List list;
    PdfIntake intake = list.intakeWith(counter);
    const QString rc4 = corpus("libreoffice-writer-password.pdf");
    const QString aes = corpus("r6-both-passwords.pdf");
    const QString plain = corpus("minimal-document.pdf");
    // {} means no stop. The RC4 file asks once and gets "Skip all", so the AES file is then
    // skipped without a question.
    QVERIFY(intake.addFiles({rc4, plain, aes}, {}));
    QCOMPARE(prompt.asked, 1);
    QCOMPARE(list.paths, QStringList{plain});
    // Left out by "Skip all", not refused a password.
    QCOMPARE(intake.rejects().passwordSkipped, (QStringList{rc4, aes}));
    QVERIFY(intake.rejects().passwordCancelled.isEmpty());

    // The next add asks again.
    List other;
    PdfIntake next = other.intakeWith(counter);
    // A new intake asks again. In a single addFile, "Skip all" comes out as PasswordCancelled.
    QCOMPARE(next.addFile(aes), PdfIntake::Outcome::PasswordCancelled);
    QCOMPARE(prompt.asked, 2);
}

void TestPdfIntake::fileWithoutPagesIsRejected_data()
{
    QTest::addColumn<QByteArray>("pageTree");
    QTest::newRow("count 0") << QByteArray("<< /Type /Pages /Kids [] /Count 0 >>");
    // A page tree stating two billion pages and holding none.
    QTest::newRow("count 2g, no kids") << QByteArray("<< /Type /Pages /Kids [] /Count 2147483647 >>");
}

void TestPdfIntake::fileWithoutPagesIsRejected()
{
    // Opens, but nothing to render: not listed, reported as such.
    QFETCH(QByteArray, pageTree);
    const QByteArray pdf = testsupport::PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", pageTree});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no pages.pdf"));
    testsupport::WriteFile(path, pdf);

    PageCounter counter;
    List list;
    PdfIntake intake = list.intakeWith(counter);
    // The outcome is Unreadable, but the file is recorded under noPages rather than unreadable.
    QCOMPARE(intake.addFile(path), PdfIntake::Outcome::Unreadable);
    QVERIFY(list.paths.isEmpty());
    QCOMPARE(intake.rejects().noPages, QStringList{path});
    QVERIFY(intake.rejects().unreadable.isEmpty());
}

void TestPdfIntake::pdfSuffixInAnyLetterCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("lower") << "/x/a.pdf" << true;
    QTest::newRow("upper") << "/x/A.PDF" << true;
    QTest::newRow("mixed") << "/x/a.Pdf" << true;
    QTest::newRow("longer extension") << "/x/a.pdfx" << false;
    QTest::newRow("no dot") << "/x/apdf" << false;
    QTest::newRow("other") << "/x/a.txt" << false;
}

void TestPdfIntake::pdfSuffixInAnyLetterCase()
{
    QFETCH(QString, name);
    QFETCH(bool, pdf);
    QCOMPARE(PdfIntake::hasPdfSuffix(name), pdf);
}

void TestPdfIntake::folderSearchFindsAnyLetterCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("one/sub"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("two"))));
    // Each name gets a copy of a real PDF, so only the suffix case differs; d.txt tests that other
    // suffixes are left out.
    for (const char* name : {"one/a.pdf", "one/B.PDF", "one/sub/c.Pdf", "one/d.txt", "two/e.pdf"})
        QVERIFY(QFile::copy(corpus("minimal-document.pdf"), dir.filePath(QString::fromUtf8(name))));

    QStringList files;
    QVERIFY(PdfIntake::findPdfFiles(
        {dir.filePath(QStringLiteral("one")), dir.filePath(QStringLiteral("two"))}, true, files, {}));
    // A plain sort puts "B.PDF" before "a.pdf", because upper-case letters come before lower case.
    files.sort();
    QCOMPARE(files, (QStringList{dir.filePath(QStringLiteral("one/B.PDF")),
                                 dir.filePath(QStringLiteral("one/a.pdf")),
                                 dir.filePath(QStringLiteral("one/sub/c.Pdf")),
                                 dir.filePath(QStringLiteral("two/e.pdf"))}));

    // A stop in the second folder empties what the first one found.
    files.clear();
    int folders = 0;
    // The folders one and one/sub use up the two true answers. The call for two says stop, and the
    // files already found in one are cleared.
    QVERIFY(
        !PdfIntake::findPdfFiles({dir.filePath(QStringLiteral("one")), dir.filePath(QStringLiteral("two"))},
                                 true, files, [&folders] { return ++folders <= 2; }));
    QVERIFY(files.isEmpty());
}

QTEST_GUILESS_MAIN(TestPdfIntake)
#include "tst_pdfintake.moc"
