// orvane-cli among other Unix programs: short options, standard input, lists for pipelines, folders,
// quiet runs, signals a shell loop relies on, and reasons that name what is wrong with a path.

#include "CliRun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using clitest::RunCli;
using clitest::TRun;
using testsupport::Corpus;
using testsupport::HaveCorpus;

// Path to the built program, fixed at compile time from the build's bin folder; RunShell and the
// tests that start a QProcess themselves both use it.
const QString kCli = QStringLiteral(ORVANE_BIN_DIR "/orvane-cli");

// Runs the CLI through a shell command line (`$CLI` names the program); stdout and stderr kept apart.
TRun RunShell(const QString& Script, const QProcessEnvironment& Env = QProcessEnvironment::systemEnvironment())
{
    // Unlike RunCli, this runs a whole shell script, so pipes can feed the program; the script
    // reaches the program through $CLI.
    QProcess sh;
    QProcessEnvironment env = Env;
    env.insert(QStringLiteral("CLI"), kCli);
    sh.setProcessEnvironment(env);
    // With the null device as stdin, a script step that reads input without a pipe gets end of
    // file at once instead of waiting.
    sh.setStandardInputFile(QProcess::nullDevice());
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), Script});
    TRun run;
    // If the script is still running after 120 seconds, the TRun is returned as constructed, with
    // no output read.
    if (!sh.waitForFinished(120000))
        return run;
    // A shell ended by a signal reports -1, which no expected exit code matches.
    run.ExitCode = sh.exitStatus() == QProcess::NormalExit ? sh.exitCode() : -1;
    // The raw bytes are kept beside the decoded text for byte-exact checks.
    run.RawOut = sh.readAllStandardOutput();
    run.Out = QString::fromUtf8(run.RawOut);
    run.Err = QString::fromUtf8(sh.readAllStandardError());
    return run;
}
} // namespace

// Each slot runs the program the way a script or terminal would: as a plain process, through
// /bin/sh or bash, fed by pipes or standard input, or hit by SIGINT. The slots then check exit
// codes, what the program printed and the files it left.
class tst_CliPipes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Most slots convert corpus PDFs, so the class is skipped without the corpus.
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
    }
    void init()
    {
        // A fresh folder for every test function and data row, so file listings only see what this
        // run wrote.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void shortOptionsAndQuiet()
    {
        // -q, -r, -f and -o are the short forms of --quiet, --dpi, --first and --output, as listed
        // in the help that helpNamesTheOptions checks.
        const TRun run = RunCli({"-q", "-r", "36", "-f", "5", "-o", FDir->path(), "--format", "png",
                                 Corpus(QStringLiteral("imagemagick-images.pdf"))});
        QCOMPARE(run.ExitCode, 0);
        // -q must leave both streams empty, including the count line that the other tests read.
        QVERIFY2(run.Out.isEmpty() && run.Err.isEmpty(), qPrintable(run.Out + run.Err));
        // -f 5 alone runs to the last page (6).
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files),
                 QStringList({"imagemagick-images_5.png", "imagemagick-images_6.png"}));
        // Page 5 comes out as 2 by 2 pixels at 36 dpi, which shows that -r set the resolution.
        QCOMPARE(QImage(FDir->filePath(QStringLiteral("imagemagick-images_5.png"))).size(), QSize(2, 2));
    }

    void version()
    {
        const TRun run = RunCli({"-V"});
        QCOMPARE(run.ExitCode, 0);
        // Exactly one line: the program name, a blank, three dot-separated numbers and a newline.
        QVERIFY2(QRegularExpression(QStringLiteral("^orvane-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")).match(run.Out).hasMatch(),
                 qPrintable(run.Out));
        // --version must print the same bytes as -V.
        QCOMPARE(RunCli({"--version"}).Out, run.Out);
        // The program data beside it states the same version: both come from the build's one.
        QSettings data(QStringLiteral(ORVANE_BIN_DIR "/data/const.dat"), QSettings::IniFormat);
        // The value under Settings/VersionInfo in const.dat must give that same line.
        QCOMPARE(run.Out, QStringLiteral("orvane-cli %1\n").arg(data.value(QStringLiteral("Settings/VersionInfo")).toString()));
    }

    void helpNamesTheOptions()
    {
        const TRun run = RunCli({"--help"});
        QCOMPARE(run.ExitCode, 0);
        // Each entry must appear in the help just as written, short and long form together where
        // both exist; "last" is the page word that pageTextsToTheLastPage uses.
        for (const char* option : {"-o, --output", "-r, --dpi", "-f, --first", "-l, --last", "-q, --quiet",
                                   "-j, --jobs", "-V, --version", "-p, --password-file", "--list-written",
                                   "-0, --null", "-R, --recursive", "--progress", "\"last\""})
            QVERIFY2(run.Out.contains(QLatin1String(option)), option);
        // No option the program does not honour.
        QVERIFY(!run.Out.contains(QLatin1String("--help-all")));
        // An option that is not listed must also be refused, with the usage exit code 2.
        QCOMPARE(RunCli({"--help-all"}).ExitCode, 2);
    }

    // Every long option either program lists in its help is in its manual page and its completions.
    void everyOptionIsDocumented_data()
    {
        // Each row names a program and the manual page and completion files to search for its long
        // options.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("files");
        const QString dist = QStringLiteral(ORVANE_SOURCE_DIR "/dist/linux/");
        QTest::newRow("orvane-cli") << "orvane-cli"
                                    << QStringList{dist + "man/orvane-cli.1.scd", dist + "completions/orvane-cli.bash",
                                                   dist + "completions/_orvane-cli",
                                                   dist + "completions/orvane-cli.fish"};
        QTest::newRow("orvane") << "orvane"
                                << QStringList{dist + "man/orvane.1.scd", dist + "completions/orvane.bash",
                                               dist + "completions/_orvane-cli", dist + "completions/orvane.fish"};
    }

    void everyOptionIsDocumented()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, files);
        QProcess run;
        // The program is started directly with --help; only its standard output is read.
        run.start(QStringLiteral(ORVANE_BIN_DIR "/") + program, {QStringLiteral("--help")});
        QVERIFY(run.waitForFinished(60000));
        const QString help = QString::fromUtf8(run.readAllStandardOutput());
        // The option column: lines that start with blanks and a dash.
        static const QRegularExpression optionLine(QStringLiteral("^  +(-[^ ].*?)(  |$)"),
                                                   QRegularExpression::MultilineOption);
        static const QRegularExpression longName(QStringLiteral("--[a-z0-9-]+"));
        QStringList options;
        // Only the captured option column is searched, so a dashed word in a description is not
        // counted: a line such as "  -o, --output <DIR>  text" yields just --output.
        for (auto line = optionLine.globalMatch(help); line.hasNext();) {
            for (auto name = longName.globalMatch(line.next().captured(1)); name.hasNext();)
                options << name.next().captured();
        }
        // More than two names guards against a help layout the pattern no longer matches, which
        // would otherwise pass with nothing checked.
        QVERIFY2(options.size() > 2, qPrintable(help));
        for (const QString& path : std::as_const(files)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QString& option : std::as_const(options)) {
                // fish names long options without their dashes.
                const QString form = path.endsWith(QLatin1String(".fish"))
                                         ? QStringLiteral("-l %1").arg(option.mid(2))
                                         : option;
                // The lookahead means the name may not continue with a letter, digit or dash, so
                // --page is not found inside --pages.
                const QRegularExpression whole(QRegularExpression::escape(form) + QStringLiteral("(?![a-z0-9-])"));
                QVERIFY2(text.contains(whole), qPrintable(QStringLiteral("%1 lacks %2").arg(path, option)));
            }
        }
    }

    void pageTextsToTheLastPage_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("exitCode");
        // The file has six pages, so 5- gives pages 5 and 6.
        QTest::newRow("open range") << "5-" << QStringList{"imagemagick-images_5.png", "imagemagick-images_6.png"}
                                    << 0;
        QTest::newRow("last") << "last" << QStringList{"imagemagick-images_6.png"} << 0;
        // last-5 runs from page 6 down to page 5.
        QTest::newRow("last backwards") << "last-5"
                                        << QStringList{"imagemagick-images_5.png", "imagemagick-images_6.png"} << 0;
        // No page of the file: the file is not converted, as with "7-9".
        QTest::newRow("open range past the end") << "7-" << QStringList() << 1;
    }

    void pageTextsToTheLastPage()
    {
        QFETCH(QString, pages);
        QFETCH(QStringList, images);
        QFETCH(int, exitCode);
        const TRun run = RunCli({"--pages", pages, "-r", "36", "-o", FDir->path(), "--format", "png",
                                 Corpus(QStringLiteral("imagemagick-images.pdf"))});
        // Exit code 1 marks a file that was not converted; the empty folder shows that nothing was
        // written for it.
        QCOMPARE(run.ExitCode, exitCode);
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), images);
    }

    void pdfFromStandardInput()
    {
        QProcess cli;
        // The PDF arrives on standard input, which the argument - selects.
        cli.setStandardInputFile(Corpus(QStringLiteral("imagemagick-images.pdf")));
        cli.start(kCli, {"-r", "36", "-f", "2", "-l", "3", "--format", "png", "-o", FDir->path(), "-"});
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        // Standard output holds only the count of finished inputs: one of one.
        QCOMPARE(cli.readAllStandardOutput(), QByteArray("1/1\n"));
        // Standard input takes the base name stdin in the default scheme, and -f 2 -l 3 gives
        // pages 2 and 3.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList({"stdin_2.png", "stdin_3.png"}));
        QVERIFY(!QImage(FDir->filePath(QStringLiteral("stdin_3.png"))).isNull());
    }

    void listWrittenForPipelines_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<char>("end");
        // By default each path ends with a newline; -0 ends each path with NUL instead.
        QTest::newRow("lines") << QString() << '\n';
        QTest::newRow("NUL") << QStringLiteral("-0") << '\0';
    }

    void listWrittenForPipelines()
    {
        QFETCH(QString, separator);
        QFETCH(char, end);
        // A newline in a name is what NUL ends are for.
        const QString outDir = FDir->filePath(end == '\0' ? QStringLiteral("a\nb") : QStringLiteral("out"));
        // No --format is given, so the expected names carry the default .jpg.
        QStringList args{"--list-written", "-r", "36", "--pages", "2-3", "-o", outDir,
                         Corpus(QStringLiteral("imagemagick-images.pdf"))};
        if (!separator.isEmpty())
            args.prepend(separator);
        const TRun run = RunCli(args);
        QCOMPARE(run.ExitCode, 0);
        // Each path as soon as its image is whole: in the order the pages finish.
        const QByteArray out = run.Out.toUtf8();
        // The output must end with a terminator; chopped(1) removes it before splitting, so no
        // empty entry follows.
        QVERIFY2(out.endsWith(end), out.constData());
        QList<QByteArray> paths = out.chopped(1).split(end);
        // Pages may finish in either order, so the paths are sorted before the comparison.
        std::sort(paths.begin(), paths.end());
        // The folder name is compared as bytes in the file system's encoding, so a newline inside
        // it stays as it is.
        const QByteArray folder = QFile::encodeName(outDir);
        QCOMPARE(paths, (QList<QByteArray>{folder + "/imagemagick-images_2.jpg", folder + "/imagemagick-images_3.jpg"}));
        QVERIFY2(run.Err.endsWith(QLatin1String("1/1\n")), qPrintable(run.Err)); // the count moves aside
    }

    void folderArguments_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("folder") << false << "1/1";
        QTest::newRow("folder tree") << true << "2/2";
    }

    void folderArguments()
    {
        QFETCH(bool, recursive);
        QFETCH(QString, lastLine);
        const QString tree = FDir->filePath(QStringLiteral("tree"));
        // The tree holds a.pdf at the top and sub/b.PDF one level down; the uppercase extension
        // must still count as a PDF.
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub")));
        QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), tree + QStringLiteral("/a.pdf")));
        QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), tree + QStringLiteral("/sub/b.PDF")));
        // A text file must be passed over without being counted, so the last line stays at 1/1 or
        // 2/2.
        testsupport::WriteFile(tree + QStringLiteral("/notes.txt"), "not a PDF");
        const QString outDir = FDir->filePath(QStringLiteral("out"));
        QStringList args{"-r", "36", "-o", outDir, tree};
        if (recursive)
            args.prepend(QStringLiteral("--recursive"));
        const TRun run = RunCli(args);
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.LastLine(), lastLine);
        // b_1.jpg exists only when --recursive is given; a_1.jpg exists in both rows.
        QCOMPARE(QFile::exists(outDir + QStringLiteral("/b_1.jpg")), recursive);
        QVERIFY(QFile::exists(outDir + QStringLiteral("/a_1.jpg")));
    }

    void reasonsNameWhatHappened_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray("missing.pdf") << "missing.pdf: does not exist";
        QTest::newRow("FIFO") << QByteArray("fifo.pdf") << "fifo.pdf: not a regular file";
        QTest::newRow("device") << QByteArray("/dev/zero") << "/dev/zero: not a regular file";
        QTest::newRow("dangling link") << QByteArray("dangling.pdf") << "dangling.pdf: is a symbolic link to nothing";
        // The name is 5004 bytes long, beyond PATH_MAX, which is 4096 bytes on Linux.
        QTest::newRow("name beyond PATH_MAX") << QByteArray(5000, 'x') + ".pdf" << "name too long";
    }

    void reasonsNameWhatHappened()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, reason);
        // init gives every row a new folder, so both the FIFO and the link to the absent
        // nowhere.pdf can be made afresh for each row, even though each row uses only one of them.
        QVERIFY(::mkfifo(QFile::encodeName(FDir->filePath(QStringLiteral("fifo.pdf"))).constData(), 0600) == 0);
        QVERIFY(::symlink("nowhere.pdf", QFile::encodeName(FDir->filePath(QStringLiteral("dangling.pdf"))).constData()) == 0);
        QProcess cli;
        // Relative names in the rows resolve inside the temporary folder; /dev/zero is absolute.
        cli.setWorkingDirectory(FDir->path());
        cli.setStandardInputFile(QProcess::nullDevice());
        cli.start(kCli, {"-r", "36", QString::fromUtf8(path)});
        QVERIFY(cli.waitForFinished(60000));
        // Each row must fail as a bad input, with exit code 1, not as a usage error with 2.
        QCOMPARE(cli.exitCode(), 1);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        // At most 300 characters go into the failure message, because the long-name row repeats a
        // 5000-byte path.
        QVERIFY2(err.startsWith(QStringLiteral("orvane-cli: ")) && err.contains(reason), qPrintable(err.left(300)));
        // The count still closes the run: none of one input was converted.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), QStringLiteral("0/1\n"));
    }

    void passwordFileReadsOneLine()
    {
        // A process substitution is a pipe: one line is read from it, and a line without end is refused.
        TRun run = RunShell(QStringLiteral("printf 'openpassword\\nrest' | \"$CLI\" --count -p /dev/stdin '%1'")
                                .arg(Corpus(QStringLiteral("libreoffice-writer-password.pdf"))));
        // The first line opens the protected file; the unterminated "rest" after it does not count
        // as part of the password.
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(!run.Out.startsWith(QLatin1Char('-')), qPrintable(run.Out + run.Err));
        // 5000 bytes of x with no newline exceed the 4096-byte limit named in the error, so the
        // file is refused as a usage error.
        run = RunShell(QStringLiteral("head -c 5000 /dev/zero | tr '\\0' x | \"$CLI\" --count -p /dev/stdin '%1'")
                           .arg(Corpus(QStringLiteral("libreoffice-writer-password.pdf"))));
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.contains(QLatin1String("longer than 4096 bytes")), qPrintable(run.Err));
    }

    void shellLoopEndsOnTheFirstInterrupt()
    {
        // bash ends a loop when a command it waits for dies of SIGINT; the CLI must die of it.
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty())
            QSKIP("bash is missing");
        QProcess loop;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CLI"), kCli);
        // The progress line shows 117 pages, so the first run is still busy when the signal
        // arrives.
        env.insert(QStringLiteral("PDF"), Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")));
        env.insert(QStringLiteral("OUT"), FDir->path());
        loop.setProcessEnvironment(env);
        loop.setStandardInputFile(QProcess::nullDevice());
        // Progress lines arrive on stderr, so that is the channel waitForReadyRead watches.
        loop.setReadChannel(QProcess::StandardError);
        // A process group of its own, as a terminal's foreground job has: Ctrl+C reaches bash and the CLI.
        loop.setChildProcessModifier([] { ::setsid(); });
        loop.start(bash, {QStringLiteral("-c"),
                          QStringLiteral("for n in 1 2 3; do \"$CLI\" --progress -r 10 --format png -o \"$OUT/$n\" "
                                         "\"$PDF\"; echo \"after $n\"; done")});
        QVERIFY(loop.waitForStarted());
        QByteArray err;
        // Waiting for "page 2/117" makes sure the program is in the middle of converting when
        // SIGINT is sent.
        while (!err.contains("page 2/117")) {
            QVERIFY2(loop.waitForReadyRead(60000), err.constData());
            err += loop.readAllStandardError();
        }
        // As the terminal does on Ctrl+C: to the whole foreground group.
        QVERIFY(::kill(-static_cast<pid_t>(loop.processId()), SIGINT) == 0);
        QVERIFY(loop.waitForFinished(120000));
        // Not even the rest of the first turn runs: bash ends by the same signal.
        QVERIFY2(!loop.readAllStandardOutput().contains("after"), "the loop went on");
        // CrashExit means bash itself ended by the signal rather than with an exit code.
        QCOMPARE(loop.exitStatus(), QProcess::CrashExit);
        // Folder 2 would hold the second turn's output, so its absence shows that the loop
        // stopped.
        QVERIFY(!QDir(FDir->filePath(QStringLiteral("2"))).exists());
    }

    void inheritedIgnoredInterruptStaysIgnored()
    {
        // nohup and "trap '' INT" hand the signal on ignored: the run goes on to its end.
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CLI"), kCli);
        sh.setProcessEnvironment(env);
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.setReadChannel(QProcess::StandardError);
        // exec replaces the shell with the program in the same process, which inherits the SIGINT
        // that trap '' set to ignored; the signal sent below to that process id reaches the
        // program.
        sh.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("trap '' INT; exec \"$CLI\" --progress -r 10 --format png --pages 1-12 -o '%1' '%2'")
                      .arg(FDir->path(), Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")))});
        QVERIFY(sh.waitForStarted());
        QByteArray err;
        // Waiting for "page 2/12" means the signal arrives mid-run.
        while (!err.contains("page 2/12")) {
            QVERIFY2(sh.waitForReadyRead(60000), err.constData());
            err += sh.readAllStandardError();
        }
        // The signal goes only to this one process, not to a group.
        QVERIFY(::kill(static_cast<pid_t>(sh.processId()), SIGINT) == 0);
        QVERIFY(sh.waitForFinished(120000));
        QCOMPARE(sh.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sh.exitCode(), 0);
        // 1/1 on stdout and twelve files for pages 1 to 12 show that the run finished in full.
        QCOMPARE(sh.readAllStandardOutput(), QByteArray("1/1\n"));
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files).size(), 12);
    }

private:
    // Replaced by init() for every test and data row, so each gets an empty folder that is deleted
    // with it.
    std::unique_ptr<QTemporaryDir> FDir;
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_CliPipes)
#include "tst_clipipes.moc"
