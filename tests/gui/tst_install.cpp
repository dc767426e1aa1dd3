// Installs the build into a temporary prefix and runs the installed program the way a desktop does:
// through the link in bin/, with files on its command line, and a second start handing its files over.

#include "AppInfo.h"
#include "SingleInstance.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <filesystem>

namespace {

// The build's program folder; initTestCase hands its parent folder to cmake as the build tree, and
// its Langs, data and skin sub-folders are the reference the installed copies are compared
// against.
const QString BuildBin = QStringLiteral(ORVANE_BIN_DIR);
const QString Corpus = QStringLiteral(ORVANE_CORPUS_DIR);
// Base name shared by the desktop entry, the metainfo file and every icon file the install tests
// look for.
const QString Id = AppInfo::desktopId();

// Corpus files without a user password, as the manifest counts their pages.
struct CorpusPdf
{
    // File name relative to Corpus, in UTF-8; corpusFile decodes it with fromUtf8, so non-ASCII
    // names such as Unicode's keep their characters.
    const char* name;
    // The count the program must print in front of this file's path with --print-list; row() puts
    // it there.
    int pages;
};
constexpr CorpusPdf Plain{"minimal-document.pdf", 1};
constexpr CorpusPdf Blanks{"Lorem Ipsum - Andrew Jackson.pdf", 2};
constexpr CorpusPdf Unicode{"ünïcödé-日本語-habibi.pdf", 1};
// Copied into a sub-folder of a temporary tree by the command-line test, so its expected row
// carries the copy's path, not the corpus path.
constexpr CorpusPdf InFolder{"imagemagick-images.pdf", 6};

// Joins Corpus and the file name without checking that the file exists; callers test with
// QFileInfo::exists and skip when it is absent.
QString corpusFile(const CorpusPdf& pdf)
{
    return Corpus + QLatin1Char('/') + QString::fromUtf8(pdf.name);
}

// Every file below root, including hidden and system files and those in sub-folders, as paths
// relative to root; the list is sorted so two trees compare equal whatever order the iterator
// walked them in.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Reads the blocks the program prints with --print-list: "<pages>\t<path>" lines, ended by an empty line.
class ListReader
{
public:
    // Keeps a reference, so the process must outlive the reader.
    explicit ListReader(QProcess& process)
        : m_process(process)
    {
    }

    // The most recent complete block, after reading what the process printed so far.
    QStringList latest()
    {
        // Output can arrive split mid-line; the unfinished tail stays in m_buffer until its
        // newline comes in a later read.
        m_buffer += m_process.readAllStandardOutput();
        // Each pass cuts one complete line off the front. With a buffer of "1\tA\n\n2\t", the
        // first pass adds "1\tA" to m_current, the second pass sees an empty line and closes the
        // block, and "2\t" waits in the buffer.
        for (int nl = m_buffer.indexOf('\n'); nl >= 0; nl = m_buffer.indexOf('\n')) {
            const QByteArray line = m_buffer.left(nl);
            m_buffer.remove(0, nl + 1);
            // An empty line closes a block: it becomes the latest one and the next block starts
            // empty.
            if (line.isEmpty()) {
                m_latest = m_current;
                m_current.clear();
                ++m_blocks;
            } else {
                m_current << QString::fromUtf8(line);
            }
        }
        // An unfinished block is never returned; before the first empty line this is an empty
        // list.
        return m_latest;
    }
    // Reads pending output first, so the count includes everything printed up to now; the QTRY
    // loops poll this.
    int blocks()
    {
        latest();
        return m_blocks;
    }

private:
    QProcess& m_process;
    // Bytes read but not yet ended by a newline.
    QByteArray m_buffer;
    // Lines of the block still being printed.
    QStringList m_current;
    // The last block closed by an empty line.
    QStringList m_latest;
    int m_blocks = 0;
};

// The line the program prints for one file, e.g. "2\t<path>" for Blanks.
QString row(const CorpusPdf& pdf, const QString& path)
{
    return QString::number(pdf.pages) + QLatin1Char('\t') + path;
}

} // namespace

// initTestCase installs the build once into m_prefix, and every later test reads that installed
// tree rather than the build folder.
class tst_install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase skips the whole test case, since nothing can be checked without
        // an install.
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty())
            QSKIP("cmake is not on PATH: cannot install the build");
        // Both temporary folders are created with the object and removed with it.
        QVERIFY(m_prefix.isValid());
        QVERIFY(m_home.isValid());

        QProcess install;
        // Merged channels, so a failure message shows stdout and stderr together.
        install.setProcessChannelMode(QProcess::MergedChannels);
        // QFileInfo::path() drops the last part of BuildBin, giving the folder above it as the
        // build tree.
        install.start(cmake, {QStringLiteral("--install"), QFileInfo(BuildBin).path(), QStringLiteral("--prefix"),
                              m_prefix.path()});
        // Five minutes at most for the install.
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());
        // Programs are installed here; the links in bin/ must resolve to files in this folder.
        m_appDir = m_prefix.filePath(QStringLiteral("lib/orvane"));
    }

    void programsAndTheirFoldersSitTogether()
    {
        // The programs, each reached from bin/ through a link where it is a command.
        for (const QString& program : {QStringLiteral("orvane"), QStringLiteral("orvane-cli"),
                                       QStringLiteral("orvane-gs-render")}) {
            // A program absent from the build folder is skipped, so a build without one of them
            // still passes.
            if (!QFileInfo::exists(BuildBin + QLatin1Char('/') + program))
                continue; // not part of this build
            const QFileInfo installed(m_appDir + QLatin1Char('/') + program);
            QVERIFY2(installed.isFile() && installed.isExecutable(), qPrintable(installed.filePath()));
            if (program == QLatin1String("orvane-gs-render"))
                continue; // started by the window, not by the user
            const QFileInfo command(m_prefix.filePath(QStringLiteral("bin/") + program));
            // Only user-started programs get a command link in bin/.
            QVERIFY2(command.isSymLink(), qPrintable(command.filePath()));
            // Relative, so the prefix can move (DESTDIR staging, packaging).
            QVERIFY(std::filesystem::read_symlink(QFile::encodeName(command.filePath()).toStdString()).is_relative());
            // canonicalFilePath follows the link, so both sides name the same file only if the
            // link points at the installed program.
            QCOMPARE(command.canonicalFilePath(), installed.canonicalFilePath());
        }
        // What the programs read, as the build lays it out beside them, in the shared data folder.
        const QString data = m_prefix.filePath(QStringLiteral("share/orvane"));
        for (const QString& folder : {QStringLiteral("Langs"), QStringLiteral("data"), QStringLiteral("skin")}) {
            QStringList expected = filesUnder(BuildBin + QLatin1Char('/') + folder);
            // Only the compiled .qm files of Langs are expected; anything else in the build's copy
            // is not installed.
            if (folder == QLatin1String("Langs"))
                expected = expected.filter(QRegularExpression(QStringLiteral("\\.qm$")));
            QCOMPARE(filesUnder(data + QLatin1Char('/') + folder), expected);
            // The data folders must live only under share/orvane, not beside the programs.
            QVERIFY(!QFileInfo::exists(m_appDir + QLatin1Char('/') + folder));
        }
        // Guards against both lists being empty, which would make the comparison above pass with
        // nothing installed.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/Langs/en.qm")));
        // Manual pages and completions.
        for (const char* file : {"share/man/man1/orvane.1.gz", "share/man/man1/orvane-cli.1.gz",
                                 "share/bash-completion/completions/orvane-cli", "share/zsh/vendor-completions/_orvane-cli",
                                 "share/fish/vendor_completions.d/orvane-cli.fish"})
            QVERIFY2(QFileInfo(m_prefix.filePath(QString::fromLatin1(file))).size() > 0, file);
    }

    void desktopFilesAreInstalled()
    {
        const QString share = m_prefix.filePath(QStringLiteral("share"));
        QFile desktop(share + QStringLiteral("/applications/") + Id + QStringLiteral(".desktop"));
        // Text mode turns line endings into \n, which the whole-line checks below rely on.
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString entry = QString::fromUtf8(desktop.readAll());
        // The surrounding newlines make each check match a whole line, so a longer line with the
        // same start does not pass.
        QVERIFY(entry.contains(QStringLiteral("\nExec=orvane %F\n")));
        QVERIFY(entry.contains(QStringLiteral("\nIcon=") + Id + QLatin1Char('\n')));
        // PDF files only: claiming folders made it the program that opens every folder.
        QVERIFY(entry.contains(QStringLiteral("\nMimeType=application/pdf;\n")));
        // The window's class (Qt: the application name), so the dock ties the window to this entry.
        QVERIFY(entry.contains(QStringLiteral("\nStartupWMClass=") + AppInfo::title() + QLatin1Char('\n')));
        QVERIFY(QFileInfo::exists(share + QStringLiteral("/metainfo/") + Id + QStringLiteral(".metainfo.xml")));
        QVERIFY(QFileInfo::exists(share + QStringLiteral("/icons/hicolor/scalable/apps/") + Id + QStringLiteral(".svg")));
        // Each PNG must load, be square at its folder's size (the 48x48 folder holds a 48 by 48
        // image) and carry an alpha channel.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString png = share + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) + Id + QStringLiteral(".png");
            const QImage icon(png);
            QVERIFY2(!icon.isNull(), qPrintable(png));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
        }
    }

    // Each row gives a validator command with its options and the file to check, relative to the
    // prefix.
    void validatorsAccept_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop entry") << QStringList{QStringLiteral("desktop-file-validate")}
                                       << QStringLiteral("share/applications/") + Id + QStringLiteral(".desktop");
        QTest::newRow("metainfo") << QStringList{QStringLiteral("appstreamcli"), QStringLiteral("validate"),
                                                 QStringLiteral("--no-net")}
                                  << QStringLiteral("share/metainfo/") + Id + QStringLiteral(".metainfo.xml");
    }

    void validatorsAccept()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, file);
        // Only the first word is looked up on PATH; the rest are options passed before the file.
        const QString tool = QStandardPaths::findExecutable(command.first());
        if (tool.isEmpty())
            QSKIP(qPrintable(command.first() + QStringLiteral(" is not installed (desktop-file-utils, appstream)")));
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        // mid(1) drops the tool name, and the installed file's full path is appended as the last
        // argument.
        validate.start(tool, command.mid(1) << m_prefix.filePath(file));
        QVERIFY(validate.waitForFinished(60000));
        const QByteArray output = validate.readAll();
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0, output.constData());
        // A zero exit code is not enough: any "error:" or "warning:" in the output also fails the
        // row.
        QVERIFY2(!output.contains("error:") && !output.contains("warning:"), output.constData());
    }

    void installedConverterFindsItsRenderer()
    {
        // Started through its link in bin/, the converter must still find orvane-gs-render beside itself.
        const QString cli = m_prefix.filePath(QStringLiteral("bin/orvane-cli"));
        if (!QFileInfo::exists(cli))
            QSKIP("orvane-cli is not part of this build");
        if (!QFileInfo::exists(corpusFile(Plain)))
            QSKIP("the PDF corpus (ORVANE_CORPUS_DIR) is not available");
        // The images go under the test's temporary home, removed with it.
        const QString out = m_home.filePath(QStringLiteral("images"));
        QProcess convert;
        convert.setProcessChannelMode(QProcess::MergedChannels);
        // A low resolution keeps the rendered image small and quick to write.
        convert.start(cli, {QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--dpi"),
                            QStringLiteral("36"), QStringLiteral("--output"), out, corpusFile(Plain)});
        QVERIFY(convert.waitForFinished(120000));
        QVERIFY2(convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0,
                 convert.readAll().constData());
        // The expected name is the input's base name, an underscore and the page number.
        const QImage page(out + QStringLiteral("/minimal-document_1.png"));
        QVERIFY(!page.isNull());
        // 210 mm / 25.4 × 36 = 297.6, rounded to 298; 297 mm / 25.4 × 36 = 420.9, rounded to 421.
        QCOMPARE(page.size(), QSize(298, 421)); // A4 at 36 dpi
    }

    void installedProgramTakesCommandLineAndLaterStarts()
    {
        // All four files are checked first, so a missing one skips the test instead of failing it
        // half-way.
        for (const CorpusPdf& pdf : {Plain, Blanks, Unicode, InFolder}) {
            if (!QFileInfo::exists(corpusFile(pdf)))
                QSKIP(qPrintable(QStringLiteral("corpus file missing: ") + corpusFile(pdf)));
        }
        // A folder tree: its PDF sits in a sub-folder, which the command line searches too.
        const QString tree = m_home.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/sub")));
        const QString nested = tree + QStringLiteral("/sub/") + QString::fromUtf8(InFolder.name);
        QVERIFY(QFile::copy(corpusFile(InFolder), nested));

        // A private user: settings, runtime folder (the hand-off socket) and home of the test's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        // Under the XDG base directory rules the runtime folder belongs to the user with mode
        // 0700.
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // The offscreen platform lets the window start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString program = m_prefix.filePath(QStringLiteral("bin/orvane"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.setWorkingDirectory(Corpus); // the plain name below is relative to it
        // Three argument forms: a name relative to the working folder, a percent-encoded file URL
        // (the spaces in Blanks' name become %20) and a folder. Each must come out as an absolute
        // path in the printed list.
        first.start(program, {QStringLiteral("--print-list"), QString::fromUtf8(Plain.name),
                              QUrl::fromLocalFile(corpusFile(Blanks)).toString(QUrl::FullyEncoded), tree});
        QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
        // Kills the first instance on every way out of this function, including a failed check,
        // which returns early.
        const auto stop = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished();
        });
        ListReader list(first);

        // Expected in argument order; the folder contributes the PDF found in its sub-folder.
        const QStringList startRows{row(Plain, corpusFile(Plain)), row(Blanks, corpusFile(Blanks)),
                                    row(InFolder, nested)};
        // Stops waiting as soon as a block is printed or the program exits, whichever comes first,
        // within 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(list.blocks() >= 1 || first.state() != QProcess::Running, 60000);
        // If the program ended, its standard error explains why.
        QVERIFY2(first.state() == QProcess::Running, first.readAllStandardError().constData());
        QCOMPARE(list.latest(), startRows);

        // "Open with" while it runs: the second start hands its file over and ends.
        QProcess second;
        second.setProcessEnvironment(env);
        // The same environment gives the same runtime folder, so the second start reaches the
        // first instance's hand-off socket.
        second.start(program, {corpusFile(Unicode)});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(list.blocks() >= 2 || first.state() != QProcess::Running, 60000);
        // The program prints the whole list again, so the new block is the earlier rows followed
        // by the handed-over file.
        QCOMPARE(list.latest(), startRows + QStringList{row(Unicode, corpusFile(Unicode))});
        // Receiving files must not end the first instance.
        QCOMPARE(first.state(), QProcess::Running);
    }

private:
    // Install prefix, shared by every test after initTestCase.
    QTemporaryDir m_prefix;
    // Home, settings, runtime folder and output images of the started programs.
    QTemporaryDir m_home;
    QString m_appDir;
};

// No GUI application object in the test process; the programs under test run in their own
// processes.
QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"
