// orvane-cli as a script sees it: exit codes, the N/M line, usage errors, passwords, existing images.

#include "CliRun.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace
{

using testsupport::Corpus;
using testsupport::HaveCorpus;
using testsupport::WriteFile;

using clitest::RunCli;
using clitest::TRun;

// Runs the CLI with arguments of any bytes (QProcess passes only UTF-8): a shell builds each one
// from octal escapes.
TRun RunCliRaw(const QList<QByteArray>& Args)
{
    // The script execs the program passed as $0, so the shell is replaced by orvane-cli and its
    // exit status or signal reaches QProcess unchanged. Each argument becomes its own
    // double-quoted printf substitution, so spaces and bytes that are not UTF-8 stay inside one
    // argument.
    QByteArray command = "exec \"$0\"";
    for (const QByteArray& arg : Args) {
        command += " \"$(printf '";
        // Each byte, read as unsigned so that 0xE9 gives 233 rather than a negative number,
        // becomes a backslash and exactly three octal digits: 233 gives "\351" and a newline (10)
        // gives "\012", the fixed-width escape that printf reads.
        for (const char c : arg)
            command += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
        command += "')\"";
    }
    QProcess sh;
    sh.setStandardInputFile(QProcess::nullDevice());
    // With -c the next argument becomes $0, which is the program the script execs. The command
    // holds only ASCII (quotes, backslashes, digits), so fromLatin1 passes it through QProcess
    // unaltered.
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(command),
                                         QStringLiteral(ORVANE_BIN_DIR "/orvane-cli")});
    TRun run;
    // On timeout the default TRun comes back: ExitCode -1 and empty texts.
    if (!sh.waitForFinished(120000))
        return run;
    // A run ended by a signal reports -1, so it never matches an expected 0, 1 or 2.
    run.ExitCode = sh.exitStatus() == QProcess::NormalExit ? sh.exitCode() : -1;
    // RawOut keeps the printed bytes so a test can compare non-UTF-8 names exactly. Out is the
    // same bytes decoded, where invalid sequences become replacement characters.
    run.RawOut = sh.readAllStandardOutput();
    run.Out = QString::fromUtf8(run.RawOut);
    run.Err = QString::fromUtf8(sh.readAllStandardError());
    return run;
}

// Checks a path given as raw bytes with stat, because a QString path cannot hold Latin-1 bytes
// that are not valid UTF-8. It is true for any kind of file, and it follows symbolic links.
bool RawExists(const QByteArray& Path)
{
    struct stat info
    {
    };
    return ::stat(Path.constData(), &info) == 0;
}

// The CLI on a pseudo-terminal, as a person at a terminal runs it.
class PtyCli
{
public:
    // Kills and reaps a program that is still running, so a test that fails midway leaves no
    // process or zombie behind. Wait() sets FPid to -1, so a program it has already reaped is not
    // killed again.
    ~PtyCli()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        if (FMaster >= 0)
            ::close(FMaster);
    }

    // Builds the whole argv before forking, so the child only has to call execv.
    bool Start(const QStringList& Args)
    {
        // The program's path is both argv[0] and the file that execv runs.
        QList<QByteArray> bytes{QByteArrayLiteral(ORVANE_BIN_DIR "/orvane-cli")};
        for (const QString& a : Args)
            bytes << a.toUtf8();
        // The pointers point into the QByteArrays held in `bytes`, which stay alive until execv
        // has copied them.
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        // forkpty gives the child a new session whose standard input, output and error are the
        // pseudo-terminal. The parent gets the master side in FMaster. It returns -1 on failure,
        // in which case Start returns false.
        FPid = ::forkpty(&FMaster, nullptr, nullptr, nullptr);
        // In the child, _exit(127) runs only when execv fails. It leaves without running the
        // destructors and exit handlers copied from the test process.
        if (FPid == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return FPid > 0;
    }

    // Reads until `Text` has appeared after the last text read for; false when the program ended or
    // went quiet for a minute first.
    bool ReadUntil(const QByteArray& Text)
    {
        // Searching starts at FFrom, so text already read but not yet asked for still counts.
        // Moving FFrom past a match means that asking for "Password for" a second time needs a
        // second prompt, which is how terminalSaysWrongPassword sees the prompt come back.
        for (;;) {
            const qsizetype found = FSeen.indexOf(Text, FFrom);
            if (found >= 0) {
                FFrom = found + Text.size();
                return true;
            }
            // Both a timeout (0) and an error (-1) from poll end the wait with false.
            pollfd p{FMaster, POLLIN, 0};
            if (::poll(&p, 1, 60000) <= 0)
                return false;
            char buf[512];
            // Once the program has ended and its side of the terminal is closed, read gives 0 or
            // an error (EIO on Linux); both count as the end.
            const ssize_t n = ::read(FMaster, buf, sizeof buf);
            if (n <= 0)
                return false;
            FSeen.append(buf, n);
        }
    }

    // On a short write, QCOMPARE records the failure and returns from Write only; the test goes on
    // with its next line.
    void Write(const QByteArray& Text)
    {
        QCOMPARE(::write(FMaster, Text.constData(), static_cast<size_t>(Text.size())), Text.size());
    }

    // The terminal's echo flag (the master reports the settings of its terminal).
    bool EchoOn() const
    {
        // If tcgetattr fails, this also reports echo as off.
        termios t{};
        return ::tcgetattr(FMaster, &t) == 0 && (t.c_lflag & ECHO) != 0;
    }

    // The wait status once the program has ended.
    int Wait()
    {
        int status = -1;
        // The marker never appears, so this reads until the program closes the terminal or stays
        // silent for a minute. Draining the master keeps a program that is blocked writing to a
        // full terminal from never ending.
        ReadUntil(QByteArrayLiteral("\x01never\x01")); // drain what is left
        ::waitpid(FPid, &status, 0);
        // Marks the program as reaped, so the destructor does not kill it or wait for it again.
        FPid = -1;
        return status;
    }

    pid_t Pid() const
    {
        return FPid;
    }
    QByteArray Seen() const
    {
        return FSeen;
    }

private:
    // The child's process id, or -1 before Start and after Wait.
    pid_t FPid = -1;
    // The master side of the pseudo-terminal, or -1 when none is open.
    int FMaster = -1;
    // Everything the program has printed so far.
    QByteArray FSeen;
    // The offset in FSeen where the next ReadUntil starts searching.
    qsizetype FFrom = 0;
};

// A copy of a corpus file encrypted with AES-256 and `UserPassword` by qpdf; empty without qpdf.
QString MakeProtected(const QString& UserPassword, const QString& Out)
{
    // qpdf is looked up on PATH. An empty result tells the caller to skip the test.
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return {};
    QProcess p;
    // The arguments are the user password, the owner password "owner" and a 256-bit key, which
    // qpdf makes AES-256.
    p.start(qpdf, {QStringLiteral("--encrypt"), UserPassword, QStringLiteral("owner"), QStringLiteral("256"),
                   QStringLiteral("--"), Corpus(QStringLiteral("minimal-document.pdf")), Out});
    // Not finishing within 30 s, a crash or a non-zero exit all give an empty string.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return Out;
}

} // namespace

// Each test runs orvane-cli as a separate process and checks what it printed, its exit code or its
// end by signal, and the files it left.
class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void usageErrors_data();
    void usageErrors();
    void wholeNumbersInRange_data();
    void wholeNumbersInRange();
    void sameNamedFilesKeepAllImages();
    void namesWithRawBytes_data();
    void namesWithRawBytes();
    void countWritesOneLinePerFile();
    void passwordFileInAnotherUnicodeForm();
    void passwordInPdfDocEncoding_data();
    void passwordInPdfDocEncoding();
    void terminalEchoComesBack_data();
    void terminalEchoComesBack();
    void terminalSaysWrongPassword();
    void terminalNamesThePageUnderWay();
    void convertsIntoOutputFolder();
    void someFilesNotConverted();
    void defaultOutputIsThePdfsFolder();
    void existingImages_data();
    void existingImages();
    void countsPagesWithPasswordFile();
    void convertsProtectedFileWithPasswordFile();
    void interruptIsAConfirmedStop_data();
    void interruptIsAConfirmedStop();
    void interruptAtTheExistingImageQuestion_data();
    void interruptAtTheExistingImageQuestion();

private:
    // Replaced in init() before every test and every data row. Replacing it deletes the previous
    // folder with everything Qt can see in it.
    std::unique_ptr<QTemporaryDir> FDir;
    QString Out(const QString& Name) const
    {
        return FDir->filePath(Name);
    }
};

void tst_Cli::initTestCase()
{
    // Skipping in initTestCase skips every test function of the class.
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
    QVERIFY2(QFile::exists(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli")), "orvane-cli is not built");
}

// Runs before each test function and each data row, so every run starts in an empty folder.
void tst_Cli::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

// Each message only has to be contained in standard error. "99999999999" does not fit an int,
// "8e1" is 80 in float notation but not a whole number, "--dpi=-72" uses the = form, and /dev/zero
// never ends, so the password file runs past the 4096-byte limit.
void tst_Cli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString pdf = Corpus(QStringLiteral("minimal-document.pdf"));
    QTest::newRow("no PDF") << QStringList() << "no PDF file given";
    QTest::newRow("unknown option") << QStringList{"--colour", pdf} << "Unknown option";
    QTest::newRow("format gif") << QStringList{"--format", "gif", pdf} << "--format";
    QTest::newRow("dpi 0") << QStringList{"--dpi", "0", pdf}
                           << "--dpi \"0\": use a whole number from 1 to 2400";
    QTest::newRow("dpi text") << QStringList{"--dpi", "high", pdf}
                              << "--dpi \"high\": use a whole number from 1 to 2400";
    QTest::newRow("dpi 2401") << QStringList{"--dpi", "2401", pdf} << "from 1 to 2400";
    QTest::newRow("dpi fraction") << QStringList{"--dpi", "72.5", pdf} << "from 1 to 2400";
    QTest::newRow("dpi negative") << QStringList{"--dpi=-72", pdf} << "from 1 to 2400";
    QTest::newRow("dpi beyond int") << QStringList{"--dpi", "99999999999", pdf} << "from 1 to 2400";
    QTest::newRow("dpi empty") << QStringList{"--dpi", "", pdf} << "from 1 to 2400";
    QTest::newRow("quality 0") << QStringList{"--quality", "0", pdf}
                               << "--quality \"0\": use a whole number from 1 to 100";
    QTest::newRow("quality 101") << QStringList{"--quality", "101", pdf} << "from 1 to 100";
    QTest::newRow("quality fraction") << QStringList{"--quality", "8e1", pdf} << "from 1 to 100";
    QTest::newRow("pages 0") << QStringList{"--pages", "0", pdf} << "--pages";
    QTest::newRow("pages 2--") << QStringList{"--pages", "2--", pdf} << "--pages";
    QTest::newRow("first with pages") << QStringList{"-f", "2", "--pages", "3", pdf} << "--pages";
    QTest::newRow("last before first") << QStringList{"-f", "3", "-l", "2", pdf} << "--last 2";
    QTest::newRow("first 0") << QStringList{"--first", "0", pdf} << "--first \"0\"";
    // The expected "./-" means "-" is taken as a folder of that name, not as standard output.
    QTest::newRow("output to standard output") << QStringList{"-o", "-", pdf} << "./-";
    QTest::newRow("-0 alone") << QStringList{"-0", pdf} << "--list-written";
    QTest::newRow("standard input among files") << QStringList{"-", pdf} << "only PDF";
    QTest::newRow("jobs 0") << QStringList{"-j", "0", pdf} << "--jobs \"0\"";
    QTest::newRow("password file without end")
        << QStringList{"--password-file", "/dev/zero", pdf} << "longer than 4096 bytes";
    QTest::newRow("existing ask") << QStringList{"--existing", "ask", pdf} << "--existing";
    QTest::newRow("password on the command line")
        << QStringList{"--password", "foo", pdf} << "--password-file";
    QTest::newRow("password file missing")
        << QStringList{"--password-file", "/nonexistent/pw", pdf} << "--password-file";
    QTest::newRow("option twice") << QStringList{"--dpi", "72", "--dpi", "96", pdf} << "more than once";
}

// Usage errors end with exit code 2 and print nothing on standard output, so a script reading
// standard output gets nothing.
void tst_Cli::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const TRun run = RunCli(args);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QVERIFY(run.Out.isEmpty());
    // One shape: the program's name, then what happened.
    QVERIFY2(run.Err.startsWith(QStringLiteral("orvane-cli: ")), qPrintable(run.Err));
}

// The bounds themselves are accepted: 1 and 2400 for --dpi, 1 and 100 for --quality.
void tst_Cli::wholeNumbersInRange_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("dpi 1") << QStringList{"--dpi", "1"};
    QTest::newRow("dpi 2400") << QStringList{"--dpi", "2400"};
    QTest::newRow("quality 1") << QStringList{"--quality", "1"};
    QTest::newRow("quality 100") << QStringList{"--quality", "100"};
}

void tst_Cli::wholeNumbersInRange()
{
    QFETCH(QStringList, args);
    // --count writes no images, so this checks only that the option values are accepted.
    const TRun run = RunCli(args + QStringList{"--count", Corpus(QStringLiteral("minimal-document.pdf"))});
    QCOMPARE(run.ExitCode, 0);
}

void tst_Cli::sameNamedFilesKeepAllImages()
{
    // Two report.pdf from two folders into one destination: the second's images get "report (2)".
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("a")) && QDir(FDir->path()).mkpath(QStringLiteral("b")));
    const QString first = Out(QStringLiteral("a/report.pdf"));
    const QString second = Out(QStringLiteral("b/report.pdf"));
    QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), first));
    QVERIFY(QFile::copy(Corpus(QStringLiteral("imagemagick-images.pdf")), second));
    const QString outDir = Out(QStringLiteral("out"));
    const TRun run =
        RunCli({"--format", "png", "--dpi", "36", "--pages", "1", "--output", outDir, first, second});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("2/2"));
    const QImage firstImage(outDir + QStringLiteral("/report_1.png"));
    const QImage secondImage(outDir + QStringLiteral("/report (2)_1.png"));
    // At 36 dpi one point is half a pixel: A4's 595.28 by 841.89 points gives 297.6 by 420.9,
    // which becomes 298 by 421.
    QCOMPARE(firstImage.size(), QSize(298, 421)); // the A4 page at 36 dpi
    QCOMPARE(secondImage.size(), QSize(2, 2));    // the tiny page
    // Exactly two files: one image per PDF and nothing else, because --pages 1 limits each PDF to
    // one page.
    QCOMPARE(QDir(outDir).entryList(QDir::Files).size(), 2);
}

void tst_Cli::namesWithRawBytes_data()
{
    // Names in Latin-1, as old archives have them: "caf\xe9.pdf" is no UTF-8.
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<bool>("intoOutputFolder");
    QTest::newRow("into an output folder") << QByteArray("plain") << true;
    QTest::newRow("beside it, folder name raw too") << QByteArray("d\xe9p\xf4t") << false;
}

// The PDF is created and removed through POSIX calls because QString file names cannot carry the
// raw byte 0xE9.
void tst_Cli::namesWithRawBytes()
{
    QFETCH(QByteArray, folder);
    QFETCH(bool, intoOutputFolder);
    // encodeName gives the temporary folder's path as local 8-bit bytes; the folder name of the
    // row is appended raw.
    const QByteArray dir = QFile::encodeName(FDir->path()) + '/' + folder;
    QVERIFY(::mkdir(dir.constData(), 0777) == 0);
    const QByteArray pdf = dir + "/caf\xe9.pdf";
    QFile source(Corpus(QStringLiteral("minimal-document.pdf")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    // O_EXCL makes the create fail if the name already exists.
    const int fd = ::open(pdf.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), static_cast<size_t>(content.size())), content.size());
    ::close(fd);

    QList<QByteArray> args{"--format", "png", "--dpi", "36"};
    const QByteArray outDir = QFile::encodeName(Out(QStringLiteral("out")));
    // Without --output the image lands beside the PDF, inside the raw-named folder of the second
    // row.
    if (intoOutputFolder)
        args << "--output" << outDir;
    TRun run = RunCliRaw(args << pdf);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    // The raw byte shows as its Latin-1 letter in the image's name.
    const QByteArray image = (intoOutputFolder ? outDir : dir) + QByteArrayLiteral("/caf\xc3\xa9_1.png");
    QVERIFY2(RawExists(image), image.constData());

    // Counting names the file by its own bytes.
    run = RunCliRaw({"--count", pdf});
    QCOMPARE(run.ExitCode, 0);
    // The count line repeats the PDF's path byte for byte, not its decoded form.
    QCOMPARE(run.RawOut, "1\t" + pdf + '\n');

    // Qt cannot see these names, so the temporary folder's own clean-up would leave them.
    QVERIFY(::unlink(image.constData()) == 0 && ::unlink(pdf.constData()) == 0 &&
            ::rmdir(dir.constData()) == 0);
}

// Names holding a newline, a tab and a backslash are written escaped, so each file stays on one
// line. The newline becomes the two characters "\n", the tab "\t" and the backslash "\\". The
// counts are 1 page and 6 pages.
void tst_Cli::countWritesOneLinePerFile()
{
    const QString newline = Out(QStringLiteral("two\nlines.pdf"));
    const QString backslash = Out(QStringLiteral("back\\n slash\t.pdf"));
    QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), newline));
    QVERIFY(QFile::copy(Corpus(QStringLiteral("imagemagick-images.pdf")), backslash));
    const TRun run = RunCli({"--count", newline, backslash});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Out,
             QStringLiteral("1\t%1/two\\nlines.pdf\n6\t%1/back\\\\n slash\\t.pdf\n").arg(FDir->path()));
}

void tst_Cli::passwordFileInAnotherUnicodeForm()
{
    // The file is encrypted with the composed "ü"; the password file spells it "u" and a combining mark.
    const QString pdf = MakeProtected(QStringLiteral("grün"), Out(QStringLiteral("locked.pdf")));
    if (pdf.isEmpty())
        QSKIP("qpdf could not make the protected file");
    const QString pw = Out(QStringLiteral("pw"));
    // "u" followed by U+0308 (combining diaeresis) decomposes the ü that qpdf used. The run
    // succeeds only if the CLI matches this spelling with the composed password.
    WriteFile(pw, QStringLiteral("gru\u0308n\n").toUtf8());
    const TRun run = RunCli({"--dpi", "36", "--password-file", pw, "--output", FDir->path(), pdf});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY(!QImage(Out(QStringLiteral("locked_1.jpg"))).isNull());
}

void tst_Cli::passwordInPdfDocEncoding_data()
{
    QTest::addColumn<QString>("cipher");
    QTest::newRow("RC4") << QStringLiteral("--use-aes=n");
    QTest::newRow("AES-128") << QStringLiteral("--use-aes=y");
}

void tst_Cli::passwordInPdfDocEncoding()
{
    // qpdf stores a 128-bit file's password in PDFDocEncoding (here Latin-1 bytes); the password file
    // holds its UTF-8. The interpreter gets the bytes that opened the file.
    QFETCH(QString, cipher);
    const QString pdf = Out(QStringLiteral("latin1.pdf"));
    QProcess qpdf;
    // qpdf is started by name from PATH. If it is missing, waitForFinished fails and the test
    // skips. --allow-weak-crypto lets qpdf write the 128-bit encryptions of both rows.
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"), QStringLiteral("Grüße"),
                QStringLiteral("owner"), QStringLiteral("128"), cipher, QStringLiteral("--"),
                Corpus(QStringLiteral("minimal-document.pdf")), pdf});
    if (!qpdf.waitForFinished(30000) || qpdf.exitStatus() != QProcess::NormalExit || qpdf.exitCode() != 0)
        QSKIP("qpdf could not make the protected file");
    const QString pw = Out(QStringLiteral("pw"));
    WriteFile(pw, QStringLiteral("Grüße\n").toUtf8());
    const TRun run = RunCli({"--dpi", "36", "--password-file", pw, "--output", FDir->path(), pdf});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY(!QImage(Out(QStringLiteral("latin1_1.jpg"))).isNull());
}

void tst_Cli::terminalEchoComesBack_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("signal");  // sent with kill() when no keys
    QTest::addColumn<int>("endedBy"); // the signal that ends it, 0: a normal exit
    // On a terminal, byte 0x03 (Ctrl+C) makes the terminal send SIGINT, and 0x04 (Ctrl+D) at an
    // empty line is end of input. The SIGTERM row sends its signal with kill().
    QTest::newRow("Ctrl+C") << QByteArray("\x03") << 0 << SIGINT;
    QTest::newRow("SIGTERM") << QByteArray() << SIGTERM << SIGTERM;
    QTest::newRow("end of input (Ctrl+D)") << QByteArray("\x04") << 0 << 0;
}

void tst_Cli::terminalEchoComesBack()
{
    QFETCH(QByteArray, keys);
    QFETCH(int, signal);
    QFETCH(int, endedBy);
    PtyCli cli;
    QVERIFY(cli.Start({"--dpi", "36", "--output", FDir->path(),
                       Corpus(QStringLiteral("libreoffice-writer-password.pdf"))}));
    QVERIFY2(cli.ReadUntil("Password for libreoffice-writer-password.pdf"), cli.Seen().constData());
    // Echo is off while the password prompt waits.
    QVERIFY(!cli.EchoOn());
    if (keys.isEmpty())
        QVERIFY(::kill(cli.Pid(), signal) == 0);
    else
        cli.Write(keys);
    const int status = cli.Wait();
    if (endedBy) {
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == endedBy, cli.Seen().constData());
    } else {
        // End of input at the prompt is a normal exit with code 1, and the run still reports 0 of
        // 1 files.
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 1, cli.Seen().constData());
        QVERIFY(cli.Seen().contains("0/1"));
    }
    // Whether the program was ended by a signal or exited, echo must be on again afterwards.
    QVERIFY(cli.EchoOn());
}

void tst_Cli::terminalSaysWrongPassword()
{
    PtyCli cli;
    QVERIFY(cli.Start({"--dpi", "36", "--output", FDir->path(),
                       Corpus(QStringLiteral("libreoffice-writer-password.pdf"))}));
    QVERIFY2(cli.ReadUntil("Password for"), cli.Seen().constData());
    cli.Write("wrong\n");
    QVERIFY2(cli.ReadUntil("Wrong password. Try again."), cli.Seen().constData());
    QVERIFY2(cli.ReadUntil("Password for libreoffice-writer-password.pdf"), cli.Seen().constData());
    cli.Write("openpassword\n");
    const int status = cli.Wait();
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, cli.Seen().constData());
    // The password typed in must never appear in anything the terminal showed.
    QVERIFY(!cli.Seen().contains("openpassword")); // never echoed
    QVERIFY(QFile::exists(Out(QStringLiteral("libreoffice-writer-password_1.jpg"))));
}

void tst_Cli::terminalNamesThePageUnderWay()
{
    // A page that never ends: the progress line names it while other pages go on.
    const QString endless = Out(QStringLiteral("endless.pdf"));
    // The default depth of 30 gives 2^30 nested drawings, so the single page is never finished.
    WriteFile(endless, testsupport::EndlessPdf());
    PtyCli cli;
    // With two jobs, the endless page occupies one helper while the other converts the 6 pages of
    // the second file. "(6/7)" means 6 of the 7 pages in total are done, while the progress line
    // names the page still under way.
    QVERIFY(cli.Start({"--jobs", "2", "--dpi", "36", "--output", FDir->path(), endless,
                       Corpus(QStringLiteral("imagemagick-images.pdf"))}));
    QVERIFY2(cli.ReadUntil("endless.pdf, page 1 of 1 (6/7)"), cli.Seen().constData());
    // The page never finishes, so only the signal ends the run.
    QVERIFY(::kill(cli.Pid(), SIGINT) == 0);
    const int status = cli.Wait();
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT, cli.Seen().constData());
}

void tst_Cli::convertsIntoOutputFolder()
{
    const QString outDir = Out(QStringLiteral("new/images"));
    // "3-2" is taken as pages 2 to 3, and page 9 lies past the 6-page file, so exactly two pages
    // are converted ("page 2/2"). The output folder "new/images" does not exist beforehand and is
    // created, parents included.
    const TRun run = RunCli({"--progress", "--format", "png", "--dpi", "36", "--pages", "3-2, 9", "--output",
                             outDir, Corpus(QStringLiteral("imagemagick-images.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY2(run.Err.contains(QStringLiteral("page 2/2")), qPrintable(run.Err));
    QVERIFY(!QImage(outDir + QStringLiteral("/imagemagick-images_2.png")).isNull());
    QVERIFY(!QImage(outDir + QStringLiteral("/imagemagick-images_3.png")).isNull());
    QVERIFY(!QFile::exists(outDir + QStringLiteral("/imagemagick-images_1.png")));
}

void tst_Cli::someFilesNotConverted()
{
    // Of four inputs only the first converts: the second does not exist, the third is not read as
    // a PDF, and the fourth needs a password with no terminal to ask on. The result is exit code 1
    // and "1/4".
    const TRun run =
        RunCli({"--dpi", "36", "--output", FDir->path(), Corpus(QStringLiteral("minimal-document.pdf")),
                Out(QStringLiteral("missing.pdf")), Corpus(QStringLiteral("smile-png-renamed.pdf")),
                Corpus(QStringLiteral("r6-both-passwords.pdf"))});
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.LastLine(), QStringLiteral("1/4"));
    QVERIFY(QFile::exists(Out(QStringLiteral("minimal-document_1.jpg"))));
    QVERIFY2(run.Err.contains(QStringLiteral("does not exist")), qPrintable(run.Err));
    QVERIFY2(run.Err.contains(QStringLiteral("needs a password")), qPrintable(run.Err));
}

void tst_Cli::defaultOutputIsThePdfsFolder()
{
    const QString pdf = Out(QStringLiteral("Bericht ä.pdf"));
    QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), pdf));
    // Without --output the image goes beside the PDF and keeps the PDF's non-ASCII name.
    const TRun run = RunCli({"--format", "bmp", "--dpi", "36", pdf});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(!QImage(Out(QStringLiteral("Bericht ä_1.bmp"))).isNull());
}

void tst_Cli::existingImages_data()
{
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<bool>("renamed");
    // With no terminal and no --existing, existing images are skipped, and a message says so.
    QTest::newRow("no terminal: skip") << QStringList() << 0 << "1/1" << true << false;
    QTest::newRow("skip") << QStringList{"--existing", "skip"} << 0 << "1/1" << true << false;
    QTest::newRow("overwrite") << QStringList{"--existing", "overwrite"} << 0 << "1/1" << false << false;
    QTest::newRow("rename") << QStringList{"--existing", "rename"} << 0 << "1/1" << true << true;
    QTest::newRow("stop") << QStringList{"--existing", "stop"} << 1 << "0/1" << true << false;
}

void tst_Cli::existingImages()
{
    QFETCH(QStringList, option);
    QFETCH(int, exitCode);
    QFETCH(QString, lastLine);
    QFETCH(bool, oldKept);
    QFETCH(bool, renamed);
    const QString old = Out(QStringLiteral("minimal-document_1.jpg"));
    // The old file holds 3 bytes, so a size of 3 later means it was left untouched.
    WriteFile(old, "old");
    const TRun run = RunCli(option + QStringList{"--dpi", "36", "--output", FDir->path(),
                                                 Corpus(QStringLiteral("minimal-document.pdf"))});
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.LastLine(), lastLine);
    QCOMPARE(QFileInfo(old).size() == 3, oldKept);
    // Renaming adds a second "_1", giving minimal-document_1_1.jpg.
    QCOMPARE(QFile::exists(Out(QStringLiteral("minimal-document_1_1.jpg"))), renamed);
    // Kept without being asked: the run says so and how to overwrite.
    QCOMPARE(run.Err.contains(QStringLiteral("1/1 files converted; existing images kept, not written again: 1 "
                                             "(--existing overwrite replaces them)")),
             option.isEmpty());
}

void tst_Cli::countsPagesWithPasswordFile()
{
    const QStringList pdfs{Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")),
                           Corpus(QStringLiteral("r6-both-passwords.pdf")),
                           Corpus(QStringLiteral("smile-png-renamed.pdf"))};
    TRun run = RunCli(QStringList{"--count"} + pdfs);
    QCOMPARE(run.ExitCode, 1);
    // Counting prints -2 for a file that needs a password and -1 for one that cannot be read. Any
    // such file makes the exit code 1.
    QCOMPARE(run.Out, QStringLiteral("117\t%1\n-2\t%2\n-1\t%3\n").arg(pdfs[0], pdfs[1], pdfs[2]));

    const QString pw = Out(QStringLiteral("pw"));
    // Only the first line of the password file is the password; the second line is ignored.
    WriteFile(pw, "foo\nsecond line\n");
    run = RunCli({"--count", "--password-file", pw, Corpus(QStringLiteral("r6-both-passwords.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Out.startsWith(QStringLiteral("1\t")));
    // Counting writes no images.
    QVERIFY(!QFile::exists(Out(QStringLiteral("r6-both-passwords_1.jpg"))));
}

void tst_Cli::convertsProtectedFileWithPasswordFile()
{
    const QString pw = Out(QStringLiteral("pw"));
    // The CRLF ending is not part of the password.
    WriteFile(pw, "openpassword\r\n");
    const TRun run = RunCli({"--dpi", "36", "--password-file", pw, "--output", FDir->path(),
                             Corpus(QStringLiteral("libreoffice-writer-password.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY(!QImage(Out(QStringLiteral("libreoffice-writer-password_1.jpg"))).isNull());
}

void tst_Cli::interruptIsAConfirmedStop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void tst_Cli::interruptIsAConfirmedStop()
{
    // The signal lets the page under way finish, starts no further one, still reports the count and
    // then ends the program by that signal, so that a shell loop or xargs stops too.
    QFETCH(int, signal);
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    // Reading standard error lets waitForReadyRead wake on each progress line.
    cli.setReadChannel(QProcess::StandardError);
    cli.start(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli"),
              {"--progress", "--format", "png", "--dpi", "10", "--output", FDir->path(),
               Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"))});
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    // Waiting for "page 2/117" means at least one page is written before the signal is sent.
    while (!err.contains("page 2/117")) {
        QVERIFY2(cli.waitForReadyRead(60000), err.constData());
        err += cli.readAllStandardError();
    }
    QVERIFY(::kill(static_cast<pid_t>(cli.processId()), signal) == 0);
    QVERIFY(cli.waitForFinished(120000));
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    // Ended by the signal itself: QProcess reports CrashExit.
    QCOMPARE(cli.exitCode(), signal); // QProcess gives the signal's number here
    // Standard output still carries the count line, "0/1", because the file was not finished.
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), QStringLiteral("0/1\n"));
    QVERIFY2(err.endsWith("orvane-cli: conversion stopped\n"), err.constData());
    const int images = QDir(FDir->path()).entryList(QDir::Files).size();
    // The pages finished before the signal stay, but the run stopped well before all 117.
    QVERIFY(images >= 2 && images < 117);
}

void tst_Cli::interruptAtTheExistingImageQuestion_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("signal"); // sent with kill() when no keys; the one that ends the program
    QTest::newRow("Ctrl+C") << QByteArray("\x03") << SIGINT;
    QTest::newRow("SIGTERM") << QByteArray() << SIGTERM;
}

void tst_Cli::interruptAtTheExistingImageQuestion()
{
    QFETCH(QByteArray, keys);
    QFETCH(int, signal);
    const QString old = Out(QStringLiteral("minimal-document_1.jpg"));
    WriteFile(old, "old");
    PtyCli cli;
    QVERIFY(cli.Start({"--dpi", "36", "--output", FDir->path(), Corpus(QStringLiteral("minimal-document.pdf"))}));
    // The existing image makes the program ask on the terminal; the signal arrives while that
    // question waits.
    QVERIFY2(cli.ReadUntil("already exists"), cli.Seen().constData());
    if (keys.isEmpty())
        QVERIFY(::kill(cli.Pid(), signal) == 0);
    else
        cli.Write(keys);
    const int status = cli.Wait();
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, cli.Seen().constData());
    // After a signal at that question, the old file still holds its 3 bytes.
    QCOMPARE(QFileInfo(old).size(), 3); // the old image is left as it was
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
