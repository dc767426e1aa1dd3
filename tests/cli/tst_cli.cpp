// orvane-cli as a script sees it: exit codes, the N/M line, usage errors, passwords, existing images.

#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace
{

using testsupport::Corpus;
using testsupport::HaveCorpus;
using testsupport::WriteFile;

struct TRun
{
    int ExitCode = -1;
    QString Out;
    QString Err;

    QString LastLine() const
    {
        const QStringList lines = Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.constLast();
    }
};

// Runs the CLI with no terminal on stdin (as in a script).
TRun RunCli(const QStringList& Args)
{
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli"), Args);
    TRun run;
    if (!cli.waitForFinished(120000)) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.ExitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.Out = QString::fromUtf8(cli.readAllStandardOutput());
    run.Err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

} // namespace

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void usageErrors_data();
    void usageErrors();
    void convertsIntoOutputFolder();
    void someFilesNotConverted();
    void defaultOutputIsThePdfsFolder();
    void existingImages_data();
    void existingImages();
    void countsPagesWithPasswordFile();
    void convertsProtectedFileWithPasswordFile();
    void interruptIsAConfirmedStop();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString Out(const QString& Name) const
    {
        return FDir->filePath(Name);
    }
};

void tst_Cli::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
    QVERIFY2(QFile::exists(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli")), "orvane-cli is not built");
}

void tst_Cli::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void tst_Cli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString pdf = Corpus(QStringLiteral("minimal-document.pdf"));
    QTest::newRow("no PDF") << QStringList() << "no PDF file given";
    QTest::newRow("unknown option") << QStringList{"--colour", pdf} << "Unknown option";
    QTest::newRow("format gif") << QStringList{"--format", "gif", pdf} << "--format";
    QTest::newRow("dpi 0") << QStringList{"--dpi", "0", pdf} << "--dpi";
    QTest::newRow("dpi text") << QStringList{"--dpi", "high", pdf} << "--dpi";
    QTest::newRow("dpi 1000") << QStringList{"--dpi", "1000", pdf} << "--dpi";
    QTest::newRow("quality 101") << QStringList{"--quality", "101", pdf} << "--quality";
    QTest::newRow("pages 0") << QStringList{"--pages", "0", pdf} << "--pages";
    QTest::newRow("pages 2-") << QStringList{"--pages", "2-", pdf} << "--pages";
    QTest::newRow("existing ask") << QStringList{"--existing", "ask", pdf} << "--existing";
    QTest::newRow("password on the command line")
        << QStringList{"--password", "foo", pdf} << "--password-file";
    QTest::newRow("password file missing")
        << QStringList{"--password-file", "/nonexistent/pw", pdf} << "--password-file";
    QTest::newRow("option twice") << QStringList{"--dpi", "72", "--dpi", "96", pdf} << "more than once";
}

void tst_Cli::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const TRun run = RunCli(args);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QVERIFY(run.Out.isEmpty());
}

void tst_Cli::convertsIntoOutputFolder()
{
    const QString outDir = Out(QStringLiteral("new/images"));
    const TRun run = RunCli({"--format", "png", "--dpi", "36", "--pages", "3-2, 9", "--output", outDir,
                             Corpus(QStringLiteral("imagemagick-images.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY2(run.Err.contains(QStringLiteral("page 2/2")), qPrintable(run.Err));
    QVERIFY(!QImage(outDir + QStringLiteral("/imagemagick-images_2.png")).isNull());
    QVERIFY(!QImage(outDir + QStringLiteral("/imagemagick-images_3.png")).isNull());
    QVERIFY(!QFile::exists(outDir + QStringLiteral("/imagemagick-images_1.png")));
}

void tst_Cli::someFilesNotConverted()
{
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
    WriteFile(old, "old");
    const TRun run = RunCli(option + QStringList{"--dpi", "36", "--output", FDir->path(),
                                                 Corpus(QStringLiteral("minimal-document.pdf"))});
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.LastLine(), lastLine);
    QCOMPARE(QFileInfo(old).size() == 3, oldKept);
    QCOMPARE(QFile::exists(Out(QStringLiteral("minimal-document_1_1.jpg"))), renamed);
}

void tst_Cli::countsPagesWithPasswordFile()
{
    const QStringList pdfs{Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")),
                           Corpus(QStringLiteral("r6-both-passwords.pdf")),
                           Corpus(QStringLiteral("smile-png-renamed.pdf"))};
    TRun run = RunCli(QStringList{"--count"} + pdfs);
    QCOMPARE(run.ExitCode, 1);
    QCOMPARE(run.Out, QStringLiteral("117\t%1\n-2\t%2\n-1\t%3\n").arg(pdfs[0], pdfs[1], pdfs[2]));

    const QString pw = Out(QStringLiteral("pw"));
    WriteFile(pw, "foo\nsecond line\n");
    run = RunCli({"--count", "--password-file", pw, Corpus(QStringLiteral("r6-both-passwords.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY(run.Out.startsWith(QStringLiteral("1\t")));
    QVERIFY(!QFile::exists(Out(QStringLiteral("r6-both-passwords_1.jpg"))));
}

void tst_Cli::convertsProtectedFileWithPasswordFile()
{
    const QString pw = Out(QStringLiteral("pw"));
    WriteFile(pw, "openpassword\r\n");
    const TRun run = RunCli({"--dpi", "36", "--password-file", pw, "--output", FDir->path(),
                             Corpus(QStringLiteral("libreoffice-writer-password.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    QVERIFY(!QImage(Out(QStringLiteral("libreoffice-writer-password_1.jpg"))).isNull());
}

void tst_Cli::interruptIsAConfirmedStop()
{
    // Ctrl+C lets the page under way finish, starts no further one and still reports the count.
    QProcess cli;
    cli.setStandardInputFile(QProcess::nullDevice());
    cli.setReadChannel(QProcess::StandardError);
    cli.start(QStringLiteral(ORVANE_BIN_DIR "/orvane-cli"),
              {"--format", "png", "--dpi", "10", "--output", FDir->path(),
               Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"))});
    QVERIFY(cli.waitForStarted());
    QByteArray err;
    while (!err.contains("page 2/117")) {
        QVERIFY2(cli.waitForReadyRead(60000), err.constData());
        err += cli.readAllStandardError();
    }
    QVERIFY(::kill(static_cast<pid_t>(cli.processId()), SIGINT) == 0);
    QVERIFY(cli.waitForFinished(120000));
    err += cli.readAllStandardError();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), QStringLiteral("0/1\n"));
    QVERIFY2(err.endsWith("Conversion stopped.\n"), err.constData());
    const int images = QDir(FDir->path()).entryList(QDir::Files).size();
    QVERIFY(images >= 2 && images < 117);
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
