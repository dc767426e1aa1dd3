// orvane-cli's image options as a script sees them: gray, transparent, size in pixels, name
// pattern and the warning for substituted fonts.

#include "CliRun.h"
#include "TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using testsupport::Corpus;
using testsupport::HaveCorpus;

using clitest::RunCli;
using clitest::TRun;
} // namespace

class tst_CliImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void usageErrors_data();
    void usageErrors();
    void helpListsTheOptions();
    void fontWarnings();
    void grayAndTransparent_data();
    void grayAndTransparent();
    void pixelSize_data();
    void pixelSize();
    void namePattern();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void tst_CliImages::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
}

void tst_CliImages::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void tst_CliImages::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString pdf = Corpus(QStringLiteral("minimal-document.pdf"));
    QTest::newRow("transparent jpg") << QStringList{"--transparent", pdf}
                                     << "--transparent needs --format png";
    QTest::newRow("transparent tif") << QStringList{"--format", "tif", "--transparent", pdf}
                                     << "--transparent needs --format png";
    QTest::newRow("gray and transparent")
        << QStringList{"--format", "png", "--gray", "--transparent", pdf} << "cannot be combined";
    QTest::newRow("width 0") << QStringList{"--width", "0", pdf} << "invalid --width \"0\"";
    QTest::newRow("width text") << QStringList{"--width", "wide", pdf} << "invalid --width";
    QTest::newRow("height negative") << QStringList{"--height", "-3", pdf} << "invalid --height";
    QTest::newRow("height too big") << QStringList{"--height", "100001", pdf} << "invalid --height";
    QTest::newRow("width and dpi") << QStringList{"--width", "800", "--dpi", "72", pdf} << "--dpi cannot";
    QTest::newRow("width twice") << QStringList{"--width", "8", "--width", "9", pdf} << "more than once";
    QTest::newRow("pattern without page")
        << QStringList{"--name-pattern", "{name}", pdf} << "needs {page} or {page:N}";
    QTest::newRow("pattern with folder")
        << QStringList{"--name-pattern", "x/{page}", pdf} << "may not contain \"/\"";
    QTest::newRow("pattern token") << QStringList{"--name-pattern", "{title}-{page}", pdf}
                                   << "\"{title}\" is not a token";
    QTest::newRow("pattern empty") << QStringList{"--name-pattern", "", pdf} << "is empty";
}

void tst_CliImages::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const TRun run = RunCli(QStringList{"--output", FDir->path()} + args);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QVERIFY(QDir(FDir->path()).isEmpty());
}

void tst_CliImages::helpListsTheOptions()
{
    const TRun run = RunCli({"--help"});
    QCOMPARE(run.ExitCode, 0);
    for (const char* option :
         {"--gray", "--transparent", "--width <PX>", "--height <PX>", "--name-pattern <PATTERN>"})
        QVERIFY2(run.Out.contains(QLatin1String(option)), option);
}

void tst_CliImages::fontWarnings()
{
    const QString missing = Corpus(QStringLiteral("text_only_fontsNotEmbedded.pdf"));
    const TRun run = RunCli({"--dpi", "10", "--output", FDir->path(), missing,
                             Corpus(QStringLiteral("minimal-document.pdf")),
                             Corpus(QStringLiteral("AutoCad_Diagram.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    const QStringList warnings = run.Err.split(u'\n').filter(QStringLiteral("fonts not embedded"));
    QCOMPARE(warnings,
             (QStringList{QStringLiteral("orvane-cli: ") + missing +
                              QStringLiteral(": fonts not embedded, substituted: TimesNewRomanPSMT"),
                          QStringLiteral("orvane-cli: ") + Corpus(QStringLiteral("AutoCad_Diagram.pdf")) +
                              QStringLiteral(": fonts not embedded, substituted: ArialMT")}));
}

void tst_CliImages::grayAndTransparent_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("jpg gray") << "jpg"
                              << "--gray" << 8 << false;
    QTest::newRow("bmp gray") << "bmp"
                              << "--gray" << 8 << false;
    QTest::newRow("png gray") << "png"
                              << "--gray" << 8 << false;
    QTest::newRow("tif gray") << "tif"
                              << "--gray" << 8 << false;
    QTest::newRow("png transparent") << "png"
                                     << "--transparent" << 32 << true;
}

void tst_CliImages::grayAndTransparent()
{
    QFETCH(QString, format);
    QFETCH(QString, option);
    QFETCH(int, depth);
    QFETCH(bool, alpha);
    const TRun run = RunCli({"--format", format, option, "--dpi", "20", "--output", FDir->path(),
                             Corpus(QStringLiteral("minimal-document.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    const QImage image(FDir->filePath(QStringLiteral("minimal-document_1.") + format));
    QCOMPARE(image.depth(), depth);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    QCOMPARE(qAlpha(image.pixel(0, 0)), alpha ? 0 : 255);
}

void tst_CliImages::pixelSize_data()
{
    QTest::addColumn<QStringList>("box");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("width") << QStringList{"--width", "800"} << "minimal-document.pdf" << QSize(800, 1131);
    QTest::newRow("height") << QStringList{"--height", "333"} << "minimal-document.pdf" << QSize(235, 333);
    QTest::newRow("box, turned page")
        << QStringList{"--width", "800", "--height", "800"} << "AutoCad_Diagram.pdf" << QSize(800, 566);
}

void tst_CliImages::pixelSize()
{
    QFETCH(QStringList, box);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const TRun run = RunCli(QStringList{"--format", "png", "--output", FDir->path()} + box << Corpus(file));
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(QImage(FDir->filePath(QFileInfo(file).completeBaseName() + QStringLiteral("_1.png"))).size(),
             size);
}

void tst_CliImages::namePattern()
{
    const TRun run =
        RunCli({"--format", "png", "--dpi", "10", "--pages", "2, 3", "--name-pattern", "{page:3} of {name}",
                "--output", FDir->path(), Corpus(QStringLiteral("imagemagick-images.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"002 of imagemagick-images.png", "003 of imagemagick-images.png"}));
}

QTEST_GUILESS_MAIN(tst_CliImages)
#include "tst_cliimages.moc"
