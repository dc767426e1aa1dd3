// Files a single renderer loses, through the command line: each kind is rescued by the next
// renderer of the chain (or kept with a warning), and the result names who drew what. Page area and
// annotations as a viewer shows them, and the choices that change them. Every PDF is written here.

#include "CliRun.h"
#include "TestSupport.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using clitest::RunCli;
using testsupport::PdfOfObjects;
using testsupport::PdfStream;

namespace
{
// Two lines of text in font /F1, which each page resolves through its resources to object 5; most
// pages use it as their content stream.
const QByteArray kText = "BT /F1 24 Tf 72 700 Td (Hello world) Tj ET\n"
                         "BT /F1 12 Tf 72 660 Td (A second line of text) Tj ET\n";


// A zlib stream, as FlateDecode reads it (qCompress puts the length in front).
QByteArray deflated(const QByteArray& data)
{
    // qCompress puts a 4-byte big-endian size ahead of the zlib data, so dropping it leaves the
    // zlib header, the deflate data and the checksum. If the size were kept, a reader would take
    // its first bytes as the zlib header and reject the stream.
    return qCompress(data).mid(4);
}


// The references assume the objects are numbered from 1 in the order they are passed: 1 catalog, 2
// page tree, 3 page, 4 content, 5 font. `extra` goes just before the closing >>, so callers end it
// with a space.
QByteArray page(const QByteArray& extra = QByteArray(), const QByteArray& contents = "4 0 R")
{
    // 612 x 792 points gives 612 x 792 pixels at 72 dpi and 306 x 396 at 36 dpi, the sizes the
    // tests expect.
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + contents +
           " /Resources << /Font << /F1 5 0 R >> >> " + extra + ">>";
}

// Object 1, pointing at the page tree in object 2.
const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
// Object 2, holding the single page in object 3.
const QByteArray kOnePage = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
// Object 5: Helvetica is one of the standard 14 fonts, so no font program is embedded.
const QByteArray kFont = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

// One page of text with a correct structure.
QByteArray plainPdf(const QByteArray& pageExtra = QByteArray())
{
    // Five objects in the order that page() references them, so every reference resolves.
    return PdfOfObjects({kCatalog, kOnePage, page(pageExtra), PdfStream(kText), kFont});
}

// A red square annotation over (100,100)-(300,300) with flags `flags` (4: Print).
QByteArray annotatedPdf(int flags)
{
    // Fills the form's whole 200 x 200 box with red. Because /BBox and /Rect are the same size,
    // the square lands on (100,100)-(300,300) of the page.
    const QByteArray look = "1 0 0 rg 0 0 200 200 re f\n";
    // Adds object 6 (the annotation, listed in the page's /Annots) and object 7 (its normal
    // appearance). /Length counts only `look`, not the newline written before endstream.
    return PdfOfObjects({kCatalog, kOnePage, page("/Annots [6 0 R] "), PdfStream(kText), kFont,
                "<< /Type /Annot /Subtype /Square /Rect [100 100 300 300] /C [1 0 0] /F " +
                    QByteArray::number(flags) + " /AP << /N 7 0 R >> >>",
                "<< /Type /XObject /Subtype /Form /BBox [0 0 200 200] /Length " + QByteArray::number(look.size()) +
                    " >>\nstream\n" + look + "\nendstream"});
}
} // namespace

// Each test writes its PDF into a temporary directory, runs the command line on it as a child
// process, and checks the exit code, stderr and the images in out.
class TestCliRenderers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rescued_data();
    void rescued();
    void aes256Revision5();
    void pageBox_data();
    void pageBox();
    void annotations_data();
    void annotations();
    void popplerPinned();
    void badChoices_data();
    void badChoices();

private:
    QString write(const QString& name, const QByteArray& bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before every test function and before every data row, so each row starts with
// its own empty directory.
void TestCliRenderers::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir, which removes that directory and
    // the files left in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // All image output goes to out, so counting its files sees only that run's images.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
}

QString TestCliRenderers::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->filePath(name);
    testsupport::WriteFile(path, bytes);
    return path;
}

void TestCliRenderers::rescued_data()
{
    // The whole PDF as bytes, the number of images expected in out, and the note.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("images");
    QTest::addColumn<QString>("note"); // the one note line about the file, empty for none

    // The deflated text is kept whole apart from one byte, so the stream is damaged at its very
    // start.
    QByteArray damagedStream = deflated(kText);
    // The zlib header's first two bytes must form a multiple of 31, and a new first byte breaks
    // that check.
    damagedStream[0] = 'h'; // the zlib header no longer checks
    // Expects one image and no note: the file is drawn with no fallback mentioned.
    QTest::newRow("damaged xref, no trailer: Ghostscript counts and draws it")
        << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(kText), kFont}, QByteArray(), testsupport::Xref::Broken) << 1 << QString();
    // Plain gs runs such a file as PostScript and fails; the helper always reads a PDF as PDF. The
    // first line keeps its length, so the table still points at the objects.
    QTest::newRow("header fault: a PostScript first line, no PDF header")
        << "%!PS-3.0\n" + PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(kText), kFont}).mid(9) << 1 << QString();
    // Expects the note to say that Ghostscript's older reader drew page 1.
    QTest::newRow("catalog fault: the older reader draws it")
        << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(kText), kFont}, "/Info 2 0 R ") << 1
        << QStringLiteral("drawn by Ghostscript's older PDF reader: page 1");
    // /Kids holds pages 3 and 6 but /Count claims 5. Object 6 is a second page that shares content
    // stream 4. --pages 1-3 then yields the 2 pages that exist, and the note reports 2.
    QTest::newRow("wrong /Count: the pages that exist")
        << PdfOfObjects({kCatalog, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 5 >>", page(), PdfStream(kText), kFont,
                page(QByteArray(), "4 0 R")})
        << 2 << QStringLiteral("its page tree states a wrong page count; pages it holds: 2");
    // The damaged stream is kept and the page is still written, with a warning rather than a
    // failure.
    QTest::newRow("damaged content stream: kept with a warning")
        << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(damagedStream, true), kFont}) << 1
        << QStringLiteral("the PDF is damaged; page 1 may be incomplete");
    // Rings of a radial shading whose first function reads outside its domain: Ghostscript draws
    // the page white without a word, poppler draws the rings.
    const QByteArray rings = "<< /Type /Pattern /PatternType 2 /Matrix [50 0 0 50 50 50] /Shading << /ShadingType 3 "
                             "/ColorSpace /DeviceRGB /Coords [0 0 0 0 0 1] /Extend [true true] /Function << "
                             "/FunctionType 3 /Domain [0 1] /Bounds [0.5] /Encode [-1 1 0 1] /Functions ["
                             "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 1] /C1 [1 1 1] /N 1 >> "
                             "<< /FunctionType 2 /Domain [0 1] /C0 [1 1 1] /C1 [1 0 0] /N 1 >>] >> >> >>";
    // The page is 100 x 100 and fills itself with pattern P, which is object 5 here. No font is
    // needed because the content draws no text.
    QTest::newRow("page drawn blank without a word: poppler's image with ink")
        << PdfOfObjects({kCatalog, kOnePage,
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R "
                "/Resources << /Pattern << /P 5 0 R >> >> >>",
                PdfStream("/Pattern cs /P scn 0 0 100 100 re f"), rings})
        << 1 << QStringLiteral("drawn by poppler, the fallback renderer: page 1");
    // An empty content stream gives a white page. That counts as success, so no renderer change is
    // reported and no note is written.
    QTest::newRow("blank page: blank, nothing to say")
        << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(QByteArray()), kFont}) << 1 << QString();
}

void TestCliRenderers::rescued()
{
    QFETCH(QByteArray, file);
    QFETCH(int, images);
    QFETCH(QString, note);
    const QString path = write(QStringLiteral("doc.pdf"), file);
    const QString out = m_dir->filePath(QStringLiteral("out"));
    // 36 dpi keeps the images small. --pages 1-3 asks for more pages than most of these files
    // have.
    const clitest::TRun run = RunCli({QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--dpi"),
                                      QStringLiteral("36"), QStringLiteral("--pages"), QStringLiteral("1-3"),
                                      QStringLiteral("--output"), out, path});
    QCOMPARE(run.ExitCode, 0);
    // The last line stays "1/1" even for the two-page row, so it does not count pages.
    QCOMPARE(run.LastLine(), QStringLiteral("1/1"));
    // Counts the images written for this row only, since out is fresh for each row.
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), images);
    // Keeps only the stderr lines that carry the program's prefix; any other stderr output is
    // ignored.
    const QStringList notes = run.Err.split(QLatin1Char('\n')).filter(QStringLiteral("orvane-cli: "));
    // Expects exactly one note, written as prefix, file path, ": " and the note, or no note at
    // all.
    QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{QStringLiteral("orvane-cli: ") + path + ": " + note});
}

void TestCliRenderers::aes256Revision5()
{
    // Acrobat 9's AES-256 scheme: Ghostscript's current reader crashes on it even with the right
    // password; poppler draws it.
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    // The locked file is made by qpdf, so without qpdf there is nothing to test.
    if (qpdf.isEmpty())
        QSKIP("qpdf is not installed.");
    const QString plain = write(QStringLiteral("plain.pdf"), plainPdf());
    const QString locked = m_dir->filePath(QStringLiteral("r5.pdf"));
    // Encrypts the plain page with user password "user", owner password "owner" and 256-bit keys,
    // forcing revision 5. The "--" ends the options, and the input and output follow.
    QCOMPARE(QProcess::execute(qpdf, {QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"),
                                      QStringLiteral("user"), QStringLiteral("owner"), QStringLiteral("256"),
                                      QStringLiteral("--force-R5"), QStringLiteral("--"), plain, locked}),
             0);
    // The password goes in through a file rather than on the command line.
    const QString password = write(QStringLiteral("password.txt"), "user\n");
    const QString out = m_dir->filePath(QStringLiteral("out"));
    const clitest::TRun run =
        RunCli({QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--dpi"), QStringLiteral("36"),
                QStringLiteral("--password-file"), password, QStringLiteral("--output"), out, locked});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.contains(locked + QStringLiteral(": drawn by poppler, the fallback renderer: page 1")),
             qPrintable(run.Err));
    // The image takes its name from the input's base name and the page number.
    const QImage image(QDir(out).filePath(QStringLiteral("r5_1.png")));
    // 612 x 792 points at 36 dpi gives 306 x 396 pixels.
    QCOMPARE(image.size(), QSize(306, 396));
    // The text is there: not a blank page.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    // Stops at the first pixel darker than mid-gray, so a page that was drawn blank fails the
    // check.
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    QVERIFY(ink);
}

void TestCliRenderers::pageBox_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("size");

    // MediaBox 612 x 792, CropBox 396 x 648, TrimBox 300 x 600, no ArtBox; 72 dpi.
    QTest::newRow("crop by default") << QStringList() << QSize(396, 648);
    // The MediaBox is the full 612 x 792 page.
    QTest::newRow("media") << QStringList{"--page-box", "media"} << QSize(612, 792);
    // TrimBox [100 100 400 700] gives 300 x 600.
    QTest::newRow("trim") << QStringList{"--page-box", "trim"} << QSize(300, 600);
    // With no ArtBox the crop box is used, just as with no option at all.
    QTest::newRow("art missing: crop") << QStringList{"--page-box", "art"} << QSize(396, 648);
    // Trim is 300 x 600, and fitting it to width 150 halves both sides to 150 x 300, keeping the
    // page's proportions.
    QTest::newRow("trim fitted to a width") << QStringList{"--page-box", "trim", "--width", "150"} << QSize(150, 300);
    // Poppler must honour the same default box as Ghostscript.
    QTest::newRow("crop drawn by poppler") << QStringList{"--renderer", "poppler"} << QSize(396, 648);
}

void TestCliRenderers::pageBox()
{
    QFETCH(QStringList, args);
    QFETCH(QSize, size);
    const QString path =
        write(QStringLiteral("boxes.pdf"), plainPdf("/CropBox [72 72 468 720] /TrimBox [100 100 400 700] "));
    const QString out = m_dir->filePath(QStringLiteral("out"));
    // --dpi 72 is added only when the row sets no --width, so the fitted row's size comes from the
    // width alone.
    const clitest::TRun run =
        RunCli(QStringList{QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--output"), out} +
               (args.contains(QStringLiteral("--width")) ? QStringList() : QStringList{"--dpi", "72"}) + args +
               QStringList{path});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("boxes_1.png"))).size(), size);
}

void TestCliRenderers::annotations_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("drawn");

    // Flag 0 lacks Print, but screen mode is the default, so the square is drawn.
    QTest::newRow("comment, on screen by default") << 0 << QStringList() << true;
    // Print mode drops annotations that lack the Print flag.
    QTest::newRow("comment, print") << 0 << QStringList{"--annotations", "print"} << false;
    // With flag 4 set, the square is drawn in print mode.
    QTest::newRow("printable, print") << 4 << QStringList{"--annotations", "print"} << true;
    // "none" leaves out even a printable annotation.
    QTest::newRow("printable, none") << 4 << QStringList{"--annotations", "none"} << false;
    // Poppler also draws a flag-0 annotation under the default mode.
    QTest::newRow("comment, poppler") << 0 << QStringList{"--renderer", "poppler"} << true;
}

void TestCliRenderers::annotations()
{
    QFETCH(int, flags);
    QFETCH(QStringList, args);
    QFETCH(bool, drawn);
    const QString path = write(QStringLiteral("notes.pdf"), annotatedPdf(flags));
    const QString out = m_dir->filePath(QStringLiteral("out"));
    const clitest::TRun run = RunCli(QStringList{QStringLiteral("--format"), QStringLiteral("png"),
                                                 QStringLiteral("--dpi"), QStringLiteral("72"),
                                                 QStringLiteral("--output"), out} +
                                     args + QStringList{path});
    QCOMPARE(run.ExitCode, 0);
    const QImage image(QDir(out).filePath(QStringLiteral("notes_1.png")));
    // At 72 dpi one point is one pixel, so page coordinates map straight onto the image.
    QCOMPARE(image.size(), QSize(612, 792));
    // The middle of the square: (200, 200) in the page, y from the bottom.
    QCOMPARE(image.pixelColor(200, 792 - 200), drawn ? QColor(Qt::red) : QColor(Qt::white));
}

void TestCliRenderers::popplerPinned()
{
    const QString path = write(QStringLiteral("plain.pdf"), plainPdf());
    const QString out = m_dir->filePath(QStringLiteral("out"));
    // Even when poppler is chosen on purpose, the note still calls it the fallback renderer.
    const clitest::TRun run =
        RunCli({QStringLiteral("--format"), QStringLiteral("jpg"), QStringLiteral("--dpi"), QStringLiteral("36"),
                QStringLiteral("--renderer"), QStringLiteral("poppler"), QStringLiteral("--output"), out, path});
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.contains(path + QStringLiteral(": drawn by poppler, the fallback renderer: page 1")),
             qPrintable(run.Err));
    // JPEG output at 36 dpi, so 306 x 396 as in the PNG tests.
    QCOMPARE(QImage(QDir(out).filePath(QStringLiteral("plain_1.jpg"))).size(), QSize(306, 396));
}

void TestCliRenderers::badChoices_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    // Each message quotes the bad value and lists the accepted values in order.
    QTest::newRow("renderer") << QStringList{"--renderer", "mupdf"}
                              << QStringLiteral("invalid --renderer \"mupdf\": use auto, ghostscript, poppler");
    QTest::newRow("page box") << QStringList{"--page-box", "paper"}
                              << QStringLiteral("invalid --page-box \"paper\": use media, crop, trim, bleed, art");
    QTest::newRow("annotations") << QStringList{"--annotations", "all"}
                                 << QStringLiteral("invalid --annotations \"all\": use screen, print, none");
}

void TestCliRenderers::badChoices()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString path = write(QStringLiteral("plain.pdf"), plainPdf());
    const clitest::TRun run = RunCli(args + QStringList{path});
    // Exit code 2 marks a bad option, apart from 0 for success.
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    // No --output is given here. The check is that no JPEG appears in the temporary directory next
    // to the input, so nothing was drawn.
    QVERIFY(QDir(m_dir->path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestCliRenderers)
#include "tst_clirenderers.moc"
