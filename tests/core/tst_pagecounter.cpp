/*
 * Tests PageCounter's page counts and password handling on three kinds of input: a real PDF corpus
 * listed in a manifest, PDFs written by the test itself, and copies encrypted with qpdf. It also
 * tests the free password helpers normalisedPassword, passwordBytes, passwordFromBytes,
 * pdfDocEncoded and utf8UpToNul. QueuePrompt stands in for the user: it records every question's
 * caption, prompt and after-wrong flag and replays scripted answers, and init() replaces it before
 * each test. countPages gives the count, -1 for a file it cannot open and -2 when the user
 * cancels; passwordFor then gives the password kept for that exact path. Checks that need the
 * corpus, qpdf, gs or root skip when these are missing.
 */
#include "FileUtils.h"
#include "PageCounter.h"
#include "PdfDocument.h"
#include "RenderClient.h"
#include "PasswordPrompt.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Answers the password questions from a queue; an empty queue or std::nullopt is Cancel.
class QueuePrompt : public PasswordPrompt
{
public:
    // Taken front to back, one per question. Leftover answers stay queued until init() replaces
    // the object.
    QList<std::optional<QString>> answers;
    QStringList captions;
    QStringList prompts;
    QList<bool> afterWrong;            // each question's "the last entry was wrong"
    std::function<void()> whileAsking; // runs while the question is up

    // Records only the after-wrong flag and leaves the question itself to the base class. The
    // answer is still drawn from the queue in ask.
    Answer askPassword(const Question& question, QString& entry) override
    {
        afterWrong.append(question.afterWrongPassword);
        return PasswordPrompt::askPassword(question, entry);
    }

    bool ask(const QString& caption, const QString& prompt, QString& entry) override
    {
        captions.append(caption);
        prompts.append(prompt);
        // Runs before any answer is taken, so a test can change the file between the failed open
        // and the retry.
        if (whileAsking)
            whileAsking();
        // With no scripted answers every question is a cancel, so a protected file yields -2 after
        // a single question.
        if (answers.isEmpty())
            return false;
        const std::optional<QString> answer = answers.takeFirst();
        if (!answer)
            return false;
        entry = *answer;
        return true;
    }
};

// One manifest line, with the page count already resolved from the notes column.
struct ManifestRow
{
    QString file;
    int pdfinfoPages = -1; // poppler's count; where poppler cannot open a file, the interpreter's
    QString userPassword;
};

// Rows of the corpus manifest. The expected count is poppler's (pdfinfo's figure in the notes
// column), which is what the program reads; -1 where pdfinfo cannot open the file.
QList<ManifestRow> readManifest()
{
    // Column positions come from the header names, so the manifest's column order is free. A
    // missing manifest gives no rows, and corpus_data then adds no test rows.
    QList<ManifestRow> rows;
    QFile f(QStringLiteral(ORVANE_CORPUS_DIR "/MANIFEST.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    // SkipEmptyParts drops blank lines, including the one after a trailing newline.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(u'\t');
    const qsizetype cFile = header.indexOf(QStringLiteral("file"));
    const qsizetype cPages = header.indexOf(QStringLiteral("pages"));
    const qsizetype cPassword = header.indexOf(QStringLiteral("user_password"));
    const qsizetype cNotes = header.indexOf(QStringLiteral("notes"));
    static const QRegularExpression pdfinfo(QStringLiteral("\\bpdfinfo (\\d+|fail)\\b"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cols = lines.at(i).split(u'\t');
        ManifestRow row;
        row.file = cols.value(cFile);
        row.userPassword = cols.value(cPassword);
        // The pages column is the starting value; it becomes 0 if it is blank or not a number.
        row.pdfinfoPages = cols.value(cPages).toInt();
        // A "pdfinfo N" note overrides the pages column, and "pdfinfo fail" sets -1.
        const QRegularExpressionMatch m = pdfinfo.match(cols.value(cNotes));
        if (m.hasMatch())
            row.pdfinfoPages = m.captured(1) == QLatin1String("fail") ? -1 : m.captured(1).toInt();
        // A file poppler cannot open is counted by the interpreter, which may still draw it.
        static const QRegularExpression gs(QStringLiteral("\\bgs (\\d+)\\b"));
        const QRegularExpressionMatch g = gs.match(cols.value(cNotes));
        // A "gs N" note with N > 0 replaces -1 only. For example, "pdfinfo fail, gs 3" gives 3,
        // while "pdfinfo 4, gs 3" keeps 4.
        if (row.pdfinfoPages < 0 && g.hasMatch() && g.captured(1).toInt() > 0)
            row.pdfinfoPages = g.captured(1).toInt();
        rows.append(row);
    }
    return rows;
}

QString corpusFile(const QString& name)
{
    return QStringLiteral(ORVANE_CORPUS_DIR "/") + name;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Succeeds only if every byte is written. Empty data writes 0 of 0 bytes and so creates an
    // empty file.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

class TestPageCounter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void corpus_data();
    void corpus();
    void cancel_data();
    void cancel();
    void ownerPasswordOpensToo();

    void badInput_data();
    void badInput();
    void unreadableFile();
    void interpreterCountsWhatPopplerCannotOpen();
    void pagesThatExistNotTheStatedCount_data();
    void pagesThatExistNotTheStatedCount();
    void fileVanishesWhileAsking();
    void longNonAsciiPassword();
    void normalisedPassword_data();
    void normalisedPassword();
    void passwordForms_data();
    void passwordForms();
    void pdfDocEncodedPassword_data();
    void pdfDocEncodedPassword();
    void passwordBytesKeepEveryByte_data();
    void passwordBytesKeepEveryByte();
    void saysWhenThePasswordWasWrong();
    void promptNamesFileWhateverItsExtension();

    void passwordTable();

    void conversionToUtf8_data();
    void conversionToUtf8();

private:
    void requireCorpus();
    // A copy of a corpus file encrypted with `userPassword` (by default AES-256), made by qpdf.
    QString makeProtected(const QString& userPassword, const QString& name,
                          const QStringList& encryption = {QStringLiteral("256")});

    // Shared by all tests of one run, so each test gives its files distinct names.
    QTemporaryDir m_tmp;
    QueuePrompt m_prompt;
};

// The helper path is set once for the whole run. Counts of files poppler refuses depend on it.
void TestPageCounter::initTestCase()
{
    // Files poppler cannot open are counted by the render helper.
    RenderClient::setDefaultHelperPath(QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render"));
    QVERIFY(m_tmp.isValid());
}

void TestPageCounter::init()
{
    // A fresh prompt drops the queued answers, the records and any whileAsking lambda, which could
    // otherwise delete files in a later test.
    m_prompt = QueuePrompt();
}

void TestPageCounter::requireCorpus()
{
    if (!QFile::exists(QStringLiteral(ORVANE_CORPUS_DIR "/MANIFEST.tsv")))
        QSKIP("The real-PDF corpus (ORVANE_CORPUS_DIR) is not available");
}

void TestPageCounter::corpus_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("password");
    for (const ManifestRow& row : readManifest())
        QTest::newRow(row.file.toUtf8().constData()) << row.file << row.pdfinfoPages << row.userPassword;
}

void TestPageCounter::corpus()
{
    requireCorpus();
    QFETCH(QString, file);
    QFETCH(int, pages);
    QFETCH(QString, password);

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    const QString path = corpusFile(file);
    // Four questions are expected. A wrong entry, an empty one and an upper-cased one must each be
    // refused before the real password opens the file.
    if (!password.isEmpty()) // two wrong entries and an empty one before the right password
        m_prompt.answers = {QStringLiteral("wrongpw"), QString(), password.toUpper(), password};

    QCOMPARE(proc.countPages(path), pages);

    if (password.isEmpty()) {
        QVERIFY2(m_prompt.prompts.isEmpty(), "a file that opens without a password must not ask");
    } else {
        QCOMPARE(m_prompt.prompts.size(), 4);
        // The prompt names the file by its complete base name followed by ".pdf".
        const QString expected = QStringLiteral("Please enter the password of ") +
                                 QFileInfo(file).completeBaseName() + QStringLiteral(".pdf.");
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(m_prompt.captions.at(i), QStringLiteral("Password Required"));
            QCOMPARE(m_prompt.prompts.at(i), expected);
        }
    }
    // The password that opened the file is kept for that path. An unprotected file keeps the empty
    // string.
    QCOMPARE(proc.passwordFor(path), password);
}

// Two rows for each protected corpus file: cancel at the first question, or cancel after two wrong
// entries and an empty one.
void TestPageCounter::cancel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    for (const ManifestRow& row : readManifest()) {
        if (row.userPassword.isEmpty())
            continue;
        const QByteArray name = row.file.toUtf8();
        QTest::newRow((name + " at once").constData())
            << row.file << QList<std::optional<QString>>{std::nullopt};
        QTest::newRow((name + " after wrong ones").constData())
            << row.file
            << QList<std::optional<QString>>{QStringLiteral("abc"), QStringLiteral("FOO"), QString(),
                                             std::nullopt};
    }
}

void TestPageCounter::cancel()
{
    requireCorpus();
    QFETCH(QString, file);
    QFETCH(QList<std::optional<QString>>, answers);

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    m_prompt.answers = answers;
    // Each scripted answer matches one question, so no question follows the cancel and no password
    // is kept.
    QCOMPARE(proc.countPages(corpusFile(file)), -2);
    QCOMPARE(m_prompt.prompts.size(), answers.size());
    QCOMPARE(proc.passwordFor(corpusFile(file)), QString());
}

void TestPageCounter::ownerPasswordOpensToo()
{
    requireCorpus();
    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // The first file opens with its permission (owner) password and the second with "bar", one
    // question each.
    m_prompt.answers = {QStringLiteral("permissionpassword"), QStringLiteral("bar")};
    QCOMPARE(proc.countPages(corpusFile(QStringLiteral("libreoffice-writer-password.pdf"))), 1);
    QCOMPARE(proc.countPages(corpusFile(QStringLiteral("r6-both-passwords.pdf"))), 1);
    QCOMPARE(m_prompt.prompts.size(), 2);
    QCOMPARE(proc.passwordFor(corpusFile(QStringLiteral("r6-both-passwords.pdf"))), QStringLiteral("bar"));
}

// kind tells badInput what to create at the name: a file with the content, a folder, a FIFO, or
// nothing at all.
void TestPageCounter::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");
    // The explicit length is needed because the bytes contain NULs, at which the char-pointer
    // constructor would stop.
    QTest::newRow("not a PDF") << "png.pdf" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "file";
    QTest::newRow("empty file") << "empty.pdf" << QByteArray() << "file";
    QTest::newRow("header only") << "header.pdf" << QByteArray("%PDF-1.7\n") << "file";
    QTest::newRow("header and garbage")
        << "garbage.pdf" << QByteArray("%PDF-1.4\n").append(4096, '\x7f') << "file";
    QTest::newRow("folder named x.pdf") << "x.pdf" << QByteArray() << "folder";
    // Opening a FIFO for reading waits for a writer, so this row only finishes if countPages
    // returns -1 without that wait.
    QTest::newRow("pipe named p.pdf") << "p.pdf" << QByteArray() << "fifo";
    QTest::newRow("vanished file") << "gone.pdf" << QByteArray() << "none";
    // An empty name leaves path as a null QString.
    QTest::newRow("empty name") << "" << QByteArray() << "none";
}

void TestPageCounter::badInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);

    const QString path = name.isEmpty() ? QString() : m_tmp.filePath(name);
    if (kind == QLatin1String("file"))
        QVERIFY(writeFile(path, content));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // Every bad input is reported as unopenable (-1), never as a cancel.
    QCOMPARE(proc.countPages(path), -1);
    // None of these inputs may raise a password question.
    QVERIFY(m_prompt.prompts.isEmpty());
    QCOMPARE(proc.passwordFor(path), QString());
}

namespace
{
// A PDF of `pages` one-line pages whose page tree states `count`; with `trailer` false the file ends
// after its objects with a broken cross-reference table and no trailer, which poppler cannot open.
QByteArray writtenPdf(int pages, int count, bool trailer = true)
{
    // Object 1 is the catalog and object 2 the page tree, which is filled in once the kids are
    // known. Page k, counted from 0, is object 3 + 2k and its content stream is 4 + 2k. For two
    // pages the kids are "3 0 R 5 0 R ".
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", QByteArray()};
    QByteArray kids;
    for (int i = 0; i < pages; ++i) {
        // Object numbers are 1-based positions in the list, so the number is taken before this
        // page's two objects are appended.
        const int number = static_cast<int>(objects.size()) + 1;
        kids += QByteArray::number(number) + " 0 R ";
        const QByteArray content = "BT /F1 24 Tf 72 700 Td (Page " + QByteArray::number(i + 1) + ") Tj ET";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " +
                       QByteArray::number(number + 1) + " 0 R >>"
                << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                       "\nendstream";
    }
    // /Count is written independently of the kids, which lets a test state more pages than the
    // file holds.
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>";
    return testsupport::PdfOfObjects(objects, QByteArray(), trailer ? testsupport::Xref::Correct : testsupport::Xref::Broken);
}
} // namespace

void TestPageCounter::interpreterCountsWhatPopplerCannotOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-trailer.pdf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(writtenPdf(2, 2, false));
    f.close();
    PdfDocument doc;
    // -1 from openMinimal shows that poppler cannot open this file. The count below must therefore
    // come from the render helper.
    QCOMPARE(doc.openMinimal(path), -1); // poppler refuses it
    PageCounter proc;
    QCOMPARE(proc.countPages(path), 2);
    // A count taken from the helper for a file poppler cannot open is not flagged as a corrected
    // count.
    QVERIFY(!proc.pageCountCorrected(path));
    QVERIFY(m_prompt.prompts.isEmpty());
}

void TestPageCounter::pagesThatExistNotTheStatedCount_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("corrected");

    // The flag is expected whenever the stated /Count differs from the pages that exist, and only
    // then.
    QTest::newRow("as stated") << 3 << 3 << false;
    QTest::newRow("one page, three stated") << 1 << 3 << true;
    QTest::newRow("two pages, five stated") << 2 << 5 << true;
    // Poppler takes no page from a count beyond the file's objects: the interpreter counts them.
    QTest::newRow("five pages, a million stated") << 5 << 1000000 << true;
}

void TestPageCounter::pagesThatExistNotTheStatedCount()
{
    QFETCH(int, pages);
    QFETCH(int, count);
    QFETCH(bool, corrected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("count.pdf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(writtenPdf(pages, count));
    f.close();
    PageCounter proc;
    QCOMPARE(proc.countPages(path), pages);
    QCOMPARE(proc.pageCountCorrected(path), corrected);
}

// The folder lets others enter it, but the file is readable by its owner only. A forked child
// counts the file under another identity and reports through its exit code: 0 means it passed, 100
// means it could not switch user, 101 means the file was still readable, and 102 means a wrong
// result.
void TestPageCounter::unreadableFile()
{
    requireCorpus();
    // Root reads every file; the count runs in a child process that has become an unprivileged user.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString path = dir.filePath(QStringLiteral("secret.pdf"));
    QVERIFY(QFile::copy(corpusFile(QStringLiteral("minimal-document.pdf")), path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray encoded = QFile::encodeName(path);

    const uid_t nobody = 65534;
    // A non-root owner can always read its own file, so without root there is no way to make it
    // unreadable.
    if (::geteuid() != 0 && ::geteuid() == QFileInfo(path).ownerId())
        QSKIP("Needs root to run the count as another user");

    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // setgid comes before setuid, because once the user id is dropped the group can no longer
        // be changed.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(100);
        if (::access(encoded.constData(), R_OK) == 0)
            ::_exit(101); // still readable: nothing to prove
        PageCounter proc;
        QueuePrompt prompt;
        proc.setPasswordPrompt(&prompt);
        // _exit ends the child without running the test framework's or atexit cleanup, which
        // belongs to the parent. A pass needs both -1 and no password question.
        const int n = proc.countPages(path);
        ::_exit(n == -1 && prompt.prompts.isEmpty() ? 0 : 102);
    }
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY2(WIFEXITED(status), "the count crashed in the child");
    // Codes 100 and 101 mean the setup failed rather than the count, so the test skips instead of
    // failing.
    if (WEXITSTATUS(status) == 100 || WEXITSTATUS(status) == 101)
        QSKIP("Could not make the file unreadable for the counting process");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestPageCounter::fileVanishesWhileAsking()
{
    requireCorpus();
    const QString path = m_tmp.filePath(QStringLiteral("vanishing.pdf"));
    QVERIFY(QFile::copy(corpusFile(QStringLiteral("libreoffice-writer-password.pdf")), path));
    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // The file is deleted while the first question is up. The correct answer then finds nothing to
    // open.
    m_prompt.whileAsking = [path] { QFile::remove(path); };
    m_prompt.answers = {QStringLiteral("openpassword"), QStringLiteral("openpassword")};
    // Asking again could never succeed: the count ends as for a file that cannot be opened.
    QCOMPARE(proc.countPages(path), -1);
    // The second scripted answer is never used. A vanished file ends the count after one question.
    QCOMPARE(m_prompt.prompts.size(), 1);
    QCOMPARE(proc.passwordFor(path), QString());
}

// Encrypts one fixed two-page corpus file into m_tmp with the owner password "owner".
// --allow-weak-crypto lets the 128-bit RC4 and AES variants through. Returns an empty string when
// qpdf is missing, runs past 30 s, or exits with an error.
QString TestPageCounter::makeProtected(const QString& userPassword, const QString& name,
                                       const QStringList& encryption)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return {};
    const QString out = m_tmp.filePath(name);
    QProcess p;
    p.start(qpdf, QStringList{QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"), userPassword,
                              QStringLiteral("owner")} +
                      encryption +
                      QStringList{QStringLiteral("--"),
                                  corpusFile(QStringLiteral("Lorem Ipsum - Andrew Jackson.pdf")), out});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return out;
}

void TestPageCounter::longNonAsciiPassword()
{
    requireCorpus();
    // 255 characters, as many as the box takes: non-ASCII letters, blanks and braces.
    QString password = QStringLiteral("{Grüße aus Köln} ñandú 日本語 ");
    // Repeats the filler past 255 characters, then cuts back to exactly 255.
    while (password.size() < 255)
        password += QStringLiteral("é {x} ");
    password.truncate(255);
    QString wrong = password;
    // The wrong entry has the same length and differs only at index 1.
    wrong[1] = u'!';
    QCOMPARE(password.size(), 255);

    // AES-256 keeps the first 127 bytes of a password's UTF-8; the file is made with just those,
    // since qpdf 11.3 cannot open what it encrypts with a longer one.
    const QByteArray kept = password.toUtf8().left(127);
    // If the 127-byte cut split a multi-byte character, the round trip would change the bytes.
    QCOMPARE(QString::fromUtf8(kept).toUtf8(), kept); // ends on a character boundary
    const QString path = makeProtected(QString::fromUtf8(kept), QStringLiteral("long password.pdf"));
    if (path.isEmpty())
        QSKIP("qpdf could not make the protected file");

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // Long wrong entries are refused without harm (on the corpus AES-256 file as well).
    m_prompt.answers = {wrong, QStringLiteral("{ }"), password};
    QCOMPARE(proc.countPages(path), 2);
    QCOMPARE(m_prompt.prompts.size(), 3);
    QCOMPARE(proc.passwordFor(path), password);

    // On this file the long entry is wrong as well and "foo" opens it. The prompt count runs on
    // from 3, making 6.
    m_prompt.answers = {wrong, password, QStringLiteral("foo")};
    QCOMPARE(proc.countPages(corpusFile(QStringLiteral("r6-both-passwords.pdf"))), 1);
    QCOMPARE(m_prompt.prompts.size(), 6);
}

// Expected SASLprep forms: non-ASCII spaces become a space, characters mapped to nothing are
// dropped, and NFKC is applied.
void TestPageCounter::passwordForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("form");
    QTest::newRow("plain") << QStringLiteral("pass word") << QStringLiteral("pass word");
    QTest::newRow("decomposed to composed") << QStringLiteral("gru\u0308n") << QStringLiteral("gr\u00FCn");
    QTest::newRow("no-break and ideographic spaces")
        << QStringLiteral("a\u00A0b\u3000c\u2007d\u1680e") << QStringLiteral("a b c d e");
    QTest::newRow("mapped to nothing")
        << QStringLiteral("p\u00ADa\u034Fs\u1806s\u180Bwo\u200Dr\u2060d\uFE0F!\uFEFF")
        << QStringLiteral("password!");
    // Listed as a space and as mapped to nothing; ICU's profile makes it a space.
    QTest::newRow("zero width space") << QStringLiteral("a\u200Bb") << QStringLiteral("a b");
    // NFKC turns the ligature into "fi", the full-width letter into "p" and the Roman numeral into
    // "IX".
    QTest::newRow("compatibility forms") << QStringLiteral("\uFB01\uFF50\u2168") << QStringLiteral("fipIX");
    // Refused by SASLprep's checks: the mapping and NFKC still apply, the refused characters stay.
    QTest::newRow("control character") << QStringLiteral("a\u0007\u00A0\uFB01") << QStringLiteral("a\u0007 fi");
    QTest::newRow("mixed directions") << QStringLiteral("\u05E9\u05DC1\u00AD") << QStringLiteral("\u05E9\u05DC1");
    QTest::newRow("private use") << QStringLiteral("x\uE000\u2000") << QStringLiteral("x\uE000 ");
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001D400\u00A0") << QStringLiteral("A ");
    // An empty entry stays empty.
    QTest::newRow("empty") << QString() << QString();
}

void TestPageCounter::passwordForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, form);
    // The qualifier picks the free function, which a member of this class shares its name with.
    QCOMPARE(::normalisedPassword(typed), form);
}

// Columns: the password the file is made with, the entry typed, and the form passwordFor must
// keep. When the typed form opens the file it is kept; when only its normalised form opens it,
// that form is kept.
void TestPageCounter::normalisedPassword_data()
{
    QTest::addColumn<QString>("filePassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString composed = QStringLiteral("grün");
    const QString decomposed = QStringLiteral("gru\u0308n");
    QTest::newRow("composed as typed") << composed << composed << composed;
    QTest::newRow("decomposed typed opens the composed") << composed << decomposed << composed;
    // The file holds the decomposed form, so the entry opens it as typed and is kept unchanged.
    QTest::newRow("decomposed file, typed alike") << decomposed << decomposed << decomposed;
    QTest::newRow("no-break space typed as a space")
        << QStringLiteral("a b") << QStringLiteral("a\u00A0b") << QStringLiteral("a b");
    QTest::newRow("soft hyphen dropped")
        << QStringLiteral("pass") << QStringLiteral("pa\u00ADss") << QStringLiteral("pass");
    QTest::newRow("full-width letters")
        << QStringLiteral("pass") << QStringLiteral("\uFF50\uFF41\uFF53\uFF53") << QStringLiteral("pass");
}

void TestPageCounter::normalisedPassword()
{
    // AES-256 passwords are compared in SASLprep form: an equivalent spelling of the password opens
    // the file, and the form that opened it is the one kept for rendering.
    requireCorpus();
    QFETCH(QString, filePassword);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Naming the file by the password's hash gives each row its own file in the shared m_tmp.
    const QString path =
        makeProtected(filePassword, QString::number(qHash(filePassword)) + QStringLiteral(".pdf"));
    if (path.isEmpty())
        QSKIP("qpdf could not make the protected file");

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    m_prompt.answers = {typed};
    QCOMPARE(proc.countPages(path), 2);
    QCOMPARE(m_prompt.prompts.size(), 1);
    QCOMPARE(proc.passwordFor(path), stored);
}

// Columns: qpdf's encryption switches, the entry typed, and the bytes the file's password actually
// holds.
void TestPageCounter::pdfDocEncodedPassword_data()
{
    QTest::addColumn<QStringList>("encryption");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("fileBytes");
    // qpdf stores these revisions' passwords in PDFDocEncoding, as PDF readers expect them.
    const QByteArray latin1("Gr\xfc\xdf" "e-\xe9t\xe9");
    QTest::newRow("RC4, Latin-1") << QStringList{QStringLiteral("128"), QStringLiteral("--use-aes=n")}
                                  << QStringLiteral("Grüße-été") << latin1;
    QTest::newRow("AES-128, Latin-1") << QStringList{QStringLiteral("128"), QStringLiteral("--use-aes=y")}
                                      << QStringLiteral("Grüße-été") << latin1;
    // makeProtected receives the NFC form, so the file holds the composed spelling while the user
    // types a decomposed one.
    QTest::newRow("AES-128, decomposed as typed")
        << QStringList{QStringLiteral("128"), QStringLiteral("--use-aes=y")} << QStringLiteral("e\u0301t\u00e9")
        << QByteArray("\xe9t\xe9");
    QTest::newRow("RC4, euro and bullet beyond Latin-1")
        << QStringList{QStringLiteral("128"), QStringLiteral("--use-aes=n")} << QStringLiteral("5€•")
        << QByteArray("5\xa0\x80");
}

void TestPageCounter::pdfDocEncodedPassword()
{
    requireCorpus();
    QFETCH(QStringList, encryption);
    QFETCH(QString, password);
    QFETCH(QByteArray, fileBytes);
    // Normalised to NFC before encryption, so the bytes qpdf stores match the fileBytes column.
    const QString path = makeProtected(password.normalized(QString::NormalizationForm_C),
                                       QString::number(qHash(password + encryption.join(u' '))) +
                                           QStringLiteral(".pdf"),
                                       encryption);
    if (path.isEmpty())
        QSKIP("qpdf could not make the protected file");
    // The UTF-8 bytes do not open it: the file really holds the PDFDocEncoding form.
    PdfDocument doc;
    // PdfDocument::open gives -1 when the bytes do not open the file and 0 when they do.
    QCOMPARE(doc.open(path, password.toUtf8()), -1);
    QCOMPARE(doc.open(path, fileBytes), 0);

    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // One wrong entry, then the right one, makes two questions.
    m_prompt.answers = {QStringLiteral("wrong"), password};
    QCOMPARE(proc.countPages(path), 2);
    QCOMPARE(m_prompt.prompts.size(), 2);
    // The form that opened it is remembered, byte for byte, for rendering.
    QCOMPARE(passwordBytes(proc.passwordFor(path)), fileBytes);
}

// Valid UTF-8 becomes text. Each byte that is not part of valid UTF-8 becomes the lone surrogate
// 0xDC00 + byte, so passwordBytes can restore it, for example 0xFC becomes 0xDCFC. Overlong forms
// and encoded surrogates count as invalid, and each of their bytes is escaped.
void TestPageCounter::passwordBytesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8 stays text") << QByteArray("gr\xc3\xbcn \xe6\x97\xa5 \xf0\x9f\x94\x91")
                                      << QStringLiteral("grün 日 🔑");
    // Code units, since a lone surrogate cannot be written in a literal.
    const auto units = [](std::initializer_list<char16_t> list) {
        return QString::fromUtf16(list.begin(), static_cast<qsizetype>(list.size()));
    };
    QTest::newRow("Latin-1 bytes kept") << QByteArray("gr\xfcn") << units({u'g', u'r', 0xDCFC, u'n'});
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << units({u'a', 0xDCC3});
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << units({0xDCC0, 0xDCAF});
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << units({0xDCED, 0xDCA0, 0xDC80});
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestPageCounter::passwordBytesKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The mapping must work both ways, so the bytes survive the trip through a QString exactly.
    QCOMPARE(passwordFromBytes(bytes), text);
    QCOMPARE(passwordBytes(text), bytes);
    QCOMPARE(pdfDocEncoded(QStringLiteral("Aé€•ﬁ\t")), QByteArray("A\xe9\xa0\x80\x93\t"));
    // A character with no PDFDocEncoding byte makes the whole result empty.
    QVERIFY(pdfDocEncoded(QStringLiteral("日")).isEmpty());
    // A string with a soft hyphen is refused the same way, with an empty result.
    QVERIFY(pdfDocEncoded(QStringLiteral("soft\u00adhyphen")).isEmpty());
}

// The first question reports no wrong entry. After a wrong entry and after an empty one, the flag
// is set.
void TestPageCounter::saysWhenThePasswordWasWrong()
{
    requireCorpus();
    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    m_prompt.answers = {QStringLiteral("wrong"), QString(), QStringLiteral("openpassword")};
    QCOMPARE(proc.countPages(corpusFile(QStringLiteral("libreoffice-writer-password.pdf"))), 1);
    // An empty entry is no password: the question after it still says the last one was wrong.
    QCOMPARE(m_prompt.afterWrong, (QList<bool>{false, true, true}));
    // Each file starts afresh.
    m_prompt.answers = {QStringLiteral("foo")};
    QCOMPARE(proc.countPages(corpusFile(QStringLiteral("r6-both-passwords.pdf"))), 1);
    // Counting a new file resets the flag, so its first question reports no wrong entry.
    QCOMPARE(m_prompt.afterWrong.constLast(), false);
}

void TestPageCounter::promptNamesFileWhateverItsExtension()
{
    requireCorpus();
    const QString path = m_tmp.filePath(QStringLiteral("Annual Report.v2.PDF"));
    QVERIFY(QFile::copy(corpusFile(QStringLiteral("libreoffice-writer-password.pdf")), path));
    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);
    // No scripted answers means a cancel. The prompt keeps the inner ".v2" from the complete base
    // name and shows the extension as ".pdf".
    QCOMPARE(proc.countPages(path), -2);
    QCOMPARE(m_prompt.prompts, QStringList{QStringLiteral("Please enter the password of ") +
                                           QStringLiteral("Annual Report.v2.pdf.")});
}

// Passwords are kept per exact path. Counting a file again asks again, the first password kept
// stays, and forgetPasswords clears the table.
void TestPageCounter::passwordTable()
{
    requireCorpus();
    const QString plain = corpusFile(QStringLiteral("minimal-document.pdf"));
    const QString locked = corpusFile(QStringLiteral("libreoffice-writer-password.pdf"));
    PageCounter proc;
    proc.setPasswordPrompt(&m_prompt);

    QCOMPARE(proc.countPages(plain), 1);
    QCOMPARE(proc.passwordFor(plain), QString());

    // The same file added twice asks twice; its lookup keeps the first password (the owner
    // password opens the file as well).
    m_prompt.answers = {QStringLiteral("openpassword"), QStringLiteral("permissionpassword")};
    QCOMPARE(proc.countPages(locked), 1);
    QCOMPARE(proc.countPages(locked), 1);
    QCOMPARE(m_prompt.prompts.size(), 2);
    QCOMPARE(proc.passwordFor(locked), QStringLiteral("openpassword"));

    // Names compare exactly.
    QCOMPARE(proc.passwordFor(locked.toUpper()), QString());
    // Backslashes are not treated as slashes, so this path finds nothing.
    QCOMPARE(proc.passwordFor(QString(locked).replace(u'/', u'\\')), QString());
    QCOMPARE(proc.passwordFor(locked + u' '), QString());

    proc.forgetPasswords();
    QCOMPARE(proc.passwordFor(locked), QString());

    // After forgetPasswords the next successful password is the one kept.
    m_prompt.answers = {QStringLiteral("permissionpassword")};
    QCOMPARE(proc.countPages(locked), 1);
    QCOMPARE(proc.passwordFor(locked), QStringLiteral("permissionpassword"));
}

// utf8UpToNul encodes text as UTF-8 and stops at the first NUL.
void TestPageCounter::conversionToUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("non-ASCII") << QStringLiteral("ünïcödé-日本語")
                               << QByteArray("\xc3\xbc"
                                             "n"
                                             "\xc3\xaf"
                                             "c"
                                             "\xc3\xb6"
                                             "d"
                                             "\xc3\xa9"
                                             "-"
                                             "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");
    // The explicit length of 5 keeps the embedded NUL, which the pointer-only overload would stop
    // at.
    QTest::newRow("ends at NUL") << QString::fromUtf16(u"ab\0cd", 5) << QByteArray("ab");
}

void TestPageCounter::conversionToUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const QByteArray utf8 = utf8UpToNul(text);
    QCOMPARE(utf8, bytes);
    // The array must carry a terminating NUL just past its last byte.
    QCOMPARE(utf8.constData()[utf8.size()], '\0');
    // A second call must give the same bytes, showing that the conversion keeps no state between
    // calls.
    QCOMPARE(utf8UpToNul(text), bytes);
}

QTEST_GUILESS_MAIN(TestPageCounter)
#include "tst_pagecounter.moc"
