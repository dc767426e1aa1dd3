// orvane-cli's image options as a script sees them: gray, transparent, size in pixels, name
// pattern and the warning for substituted fonts.

#include "CliRun.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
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

// Each slot drives the command-line program through RunCli and judges it by exit code, by the text
// on standard output and standard error, and by the files left in a fresh temporary folder.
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
    void multipageTiff();
    void pixelSize_data();
    void pixelSize();
    void namePattern();
    void exactShapes_data();
    void exactShapes();

private:
    // init() replaces this before every test function and every data row, so each run starts with
    // an empty output folder; the old QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> FDir;
};

void tst_CliImages::initTestCase()
{
    // Most slots read their input PDFs from the corpus, so the whole class is skipped without it.
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
}

void tst_CliImages::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    // If the folder could not be made, every later path would be meaningless, so the test stops
    // here.
    QVERIFY(FDir->isValid());
}

void tst_CliImages::usageErrors_data()
{
    // Each row pairs the arguments with a piece of the expected error text; the piece only has to
    // occur somewhere in stderr.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The input file exists, so a refusal can only come from the option check and not from a
    // missing PDF.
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
    // This row pins the whole message, including the range it states, 1 to 20000 pixels.
    QTest::newRow("width beyond the window's limit")
        << QStringList{"--width", "20001", "--height", "50", pdf}
        << "invalid --width \"20001\": use a whole number of pixels from 1 to 20000";
    QTest::newRow("height 0 alone") << QStringList{"--height", "0", pdf} << "invalid --height \"0\"";
    // Pixel sizes and --dpi are expected to exclude each other.
    QTest::newRow("width and dpi") << QStringList{"--width", "800", "--dpi", "72", pdf} << "--dpi cannot";
    QTest::newRow("width twice") << QStringList{"--width", "8", "--width", "9", pdf} << "more than once";
    QTest::newRow("pattern without page")
        << QStringList{"--name-pattern", "{name}", pdf} << "needs {page} or {page:N}";
    QTest::newRow("pattern with folder")
        << QStringList{"--name-pattern", "x/{page}", pdf} << "may not contain \"/\"";
    QTest::newRow("pattern token") << QStringList{"--name-pattern", "{title}-{page}", pdf}
                                   << "\"{title}\" is not a token";
    QTest::newRow("pattern empty") << QStringList{"--name-pattern", "", pdf} << "is empty";
    QTest::newRow("mono jpg") << QStringList{"--mono", pdf} << "JPEG has no 1-bit form";
    QTest::newRow("mono gray") << QStringList{"--format", "png", "--mono", "--gray", pdf} << "--mono cannot";
    QTest::newRow("compression png") << QStringList{"--format", "png", "--tiff-compression", "lzw", pdf}
                                     << "--tiff-compression needs --format tif";
    QTest::newRow("compression unknown") << QStringList{"--format", "tif", "--tiff-compression", "jpeg", pdf}
                                         << "invalid --tiff-compression \"jpeg\"";
    QTest::newRow("multipage png") << QStringList{"--format", "png", "--multipage", pdf}
                                   << "--multipage needs --format tif";
    QTest::newRow("multipage with pattern")
        << QStringList{"--format", "tif", "--multipage", "--name-pattern", "p{page}", pdf} << "--name-pattern";
}

void tst_CliImages::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // --output goes first so that every row writes into the fresh folder; the arguments under test
    // follow unchanged.
    const TRun run = RunCli(QStringList{"--output", FDir->path()} + args);
    // Exit code 2 marks a usage error, as distinct from the 1 that a failed conversion gives in
    // the pipe tests.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    // The refusal has to come before anything is written, so the output folder must still be
    // empty.
    QVERIFY(QDir(FDir->path()).isEmpty());
}

void tst_CliImages::helpListsTheOptions()
{
    const TRun run = RunCli({"--help"});
    QCOMPARE(run.ExitCode, 0);
    // Options are looked for together with their placeholders, so the help must show <PX>,
    // <PATTERN> and <NAME> after the matching option.
    for (const char* option :
         {"--gray", "--transparent", "--width <PX>", "--height <PX>", "--name-pattern <PATTERN>", "--mono",
          "--tiff-compression <NAME>", "--multipage"})
        QVERIFY2(run.Out.contains(QLatin1String(option)), option);
}

void tst_CliImages::fontWarnings()
{
    // There are three inputs: the first and the last are expected to warn, and
    // minimal-document.pdf between them is expected to stay silent.
    const QString missing = Corpus(QStringLiteral("text_only_fontsNotEmbedded.pdf"));
    const TRun run = RunCli({"--dpi", "10", "--output", FDir->path(), missing,
                             Corpus(QStringLiteral("minimal-document.pdf")),
                             Corpus(QStringLiteral("AutoCad_Diagram.pdf"))});
    // Substituted fonts warn but do not fail the run.
    QCOMPARE(run.ExitCode, 0);
    // Only lines about unembedded fonts are kept, so other stderr lines cannot disturb the
    // comparison; the expected list has one line per warning file, in argument order.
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
    // depth is QImage::depth() of the file read back: 8 for gray, 32 for colour with alpha, and 1
    // for the --mono form.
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
    QTest::newRow("png 1-bit") << "png"
                               << "--mono" << 1 << false;
    QTest::newRow("tif 1-bit") << "tif"
                               << "--mono" << 1 << false;
    QTest::newRow("bmp 1-bit") << "bmp"
                               << "--mono" << 1 << false;
}

void tst_CliImages::grayAndTransparent()
{
    QFETCH(QString, format);
    QFETCH(QString, option);
    QFETCH(int, depth);
    QFETCH(bool, alpha);
    // 20 dpi keeps the images small; the checks look only at their format and one pixel.
    const TRun run = RunCli({"--format", format, option, "--dpi", "20", "--output", FDir->path(),
                             Corpus(QStringLiteral("minimal-document.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    // The default name is the PDF's base name, an underscore and the page number, then the format
    // as extension: minimal-document_1.png, for example.
    const QImage image(FDir->filePath(QStringLiteral("minimal-document_1.") + format));
    QCOMPARE(image.depth(), depth);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    // The top-left pixel is taken as page background: alpha 0 with --transparent, and fully opaque
    // (255) in every other row.
    QCOMPARE(qAlpha(image.pixel(0, 0)), alpha ? 0 : 255);
}

void tst_CliImages::multipageTiff()
{
    // Pages 3, 1 and 2 asked in that order come in page order, one file named after its PDF.
    const QString pdf = Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"));
    // --pages 3,1-2 asks for page 3 first, so the frame-by-frame comparison below shows that the
    // frames come out in page order.
    const TRun run = RunCli({"--format", "tif", "--multipage", "--tiff-compression", "lzw", "--pages", "3,1-2",
                             "--dpi", "15", "--output", FDir->path(), pdf});
    QCOMPARE(run.ExitCode, 0);
    // Hidden files are listed too, so not even a leftover temporary file may sit beside the TIFF;
    // this check must come before the loop, which adds PNG files to the same folder.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("GeoTopo-komprimiert.tif")});
    const QString path = FDir->filePath(QStringLiteral("GeoTopo-komprimiert.tif"));
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        // Frames are counted from zero, so frame page-1 should hold page number page.
        QVERIFY(reader.jumpToImage(page - 1));
        const QImage inFile = reader.read();
        // Each page is rendered alone as a PNG at the same 15 dpi; the pattern single{page} keeps
        // these files apart from the TIFF's name.
        const TRun single = RunCli({"--format", "png", "--pages", QString::number(page), "--dpi", "15",
                                    "--name-pattern", "single{page}", "--output", FDir->path(), pdf});
        QCOMPARE(single.ExitCode, 0);
        const QImage alone(FDir->filePath(QStringLiteral("single%1.png").arg(page)));
        // Both images are converted to RGB32 so that only pixel values are compared, not the
        // formats the two readers return; with LZW, which is lossless, they must match exactly.
        QCOMPARE(inFile.convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
    }
}

void tst_CliImages::pixelSize_data()
{
    QTest::addColumn<QStringList>("box");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // Both expected sizes keep the page's proportions: 800 by 1131 and 235 by 333 each have a
    // height about 1.41 times the width.
    QTest::newRow("width") << QStringList{"--width", "800"} << "minimal-document.pdf" << QSize(800, 1131);
    QTest::newRow("height") << QStringList{"--height", "333"} << "minimal-document.pdf" << QSize(235, 333);
    // With both limits set, the image fits inside the 800 by 800 box; this page is wider than it
    // is high, so the width reaches 800 and the height follows at 566.
    QTest::newRow("box, turned page")
        << QStringList{"--width", "800", "--height", "800"} << "AutoCad_Diagram.pdf" << QSize(800, 566);
}

void tst_CliImages::pixelSize()
{
    QFETCH(QStringList, box);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // No --dpi is given, since the pixel options set the scale; the corpus file is appended last,
    // after the box options.
    const TRun run = RunCli(QStringList{"--format", "png", "--output", FDir->path()} + box << Corpus(file));
    QCOMPARE(run.ExitCode, 0);
    // completeBaseName drops only the last suffix, so minimal-document.pdf gives
    // minimal-document_1.png.
    QCOMPARE(QImage(FDir->filePath(QFileInfo(file).completeBaseName() + QStringLiteral("_1.png"))).size(),
             size);
}

void tst_CliImages::namePattern()
{
    // --pages accepts a blank after the comma; {page:3} pads to three digits, so page 2 becomes
    // 002, and {name} is the PDF's base name.
    const TRun run =
        RunCli({"--format", "png", "--dpi", "10", "--pages", "2, 3", "--name-pattern", "{page:3} of {name}",
                "--output", FDir->path(), Corpus(QStringLiteral("imagemagick-images.pdf"))});
    QCOMPARE(run.ExitCode, 0);
    // Sorting by name fixes the order; exactly these two entries show that no other page was
    // written.
    QCOMPARE(QDir(FDir->path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"002 of imagemagick-images.png", "003 of imagemagick-images.png"}));
}

// A one-page PDF holding a slanted black stroke on white: smoothing shows as gray edge pixels.
static QString writeSlantedLinePdf(const QString& path)
{
    // These operators set gray 0 and line width 3, move to (10,10), draw a line to (90,70) and
    // stroke it, giving a slanted line across the 100 by 80 MediaBox.
    const QByteArray content = "0 g 3 w 10 10 m 90 70 l S";
    // /Length is computed from the content, so changing the operators keeps the stream dictionary
    // right; the entries refer to each other as 2 0 R to 4 0 R.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 80] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    const QByteArray pdf = testsupport::PdfOfObjects(objects);
    QFile file(path);
    // A file that cannot be opened, or a short write, gives an empty string, which exactShapes
    // checks before going on.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    return path;
}

void tst_CliImages::exactShapes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("smooth");
    // JPEG is left out: its compression shades edges either way.
    for (const char* format : {"png", "bmp", "tif"}) {
        // Each lossless format gets one row without smoothing and one with it.
        QTest::addRow("%s exact", format) << QString::fromLatin1(format) << false;
        QTest::addRow("%s smooth", format) << QString::fromLatin1(format) << true;
    }
}

void tst_CliImages::exactShapes()
{
    // Without smoothing the stroke's edges are pure black on pure white; with it they shade.
    QFETCH(QString, format);
    QFETCH(bool, smooth);
    // The PDF is written into the same temporary folder as the output, so line_1.<format> ends up
    // beside line.pdf.
    const QString pdf = writeSlantedLinePdf(FDir->filePath(QStringLiteral("line.pdf")));
    QVERIFY(!pdf.isEmpty());
    // At 144 dpi the 100 by 80 point page becomes 200 by 160 pixels, which gives the stroke room
    // for edge pixels.
    QStringList args{"--format", format, "--dpi", "144", "--output", FDir->path(), pdf};
    if (!smooth)
        args.prepend(QStringLiteral("--no-antialias"));
    const TRun run = RunCli(args);
    QCOMPARE(run.ExitCode, 0);
    const QImage image(FDir->filePath(QStringLiteral("line_1.") + format));
    QVERIFY(!image.isNull());
    QSet<int> grays;
    // Every pixel's gray level goes into a set, so only the number of distinct levels matters, not
    // where they lie.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grays.insert(qGray(image.pixel(x, y)));
    // Exact rows must contain black and white and nothing else; smooth rows need at least one
    // level between the two.
    if (smooth)
        QVERIFY2(grays.size() > 2, qPrintable(QString::number(grays.size())));
    else
        QCOMPARE(grays, (QSet<int>{0, 255}));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_CliImages)
#include "tst_cliimages.moc"
