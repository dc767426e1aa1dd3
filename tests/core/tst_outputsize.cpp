// Size in pixels: the resolution worked out for a box gives the interpreter's image exactly the
// asked side, on real pages, turned ones too.

#include "OutputSize.h"
#include "TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::Corpus;
using testsupport::HaveCorpus;

class TestOutputSize : public QObject
{
    Q_OBJECT

private slots:
    void resolutionForBox_data();
    void resolutionForBox();
    void pageSizePoints_data();
    void pageSizePoints();
    void interpreterFillsTheBox_data();
    void interpreterFillsTheBox();
    void mediaBoxNotCropBox();
    void chosenBoxFitsTheBox_data();
    void chosenBoxFitsTheBox();

private:
    // The size of the image the interpreter renders of page 1 of `pdf` into the box, showing the
    // page's `pageBox` (the interpreter's switches for it in `boxArgs`).
    static QSize renderedSize(const QString& pdf, int boxW, int boxH, PageBox pageBox = PageBox::Media,
                              const QStringList& boxArgs = QStringList());
};

// resolutionForBox gives 72 * side / page points for each bounded side and takes the smaller. A
// side of 0 or below is unbounded, and both unbounded or an empty page yields 0.
void TestOutputSize::resolutionForBox_data()
{
    QTest::addColumn<double>("pageW");
    QTest::addColumn<double>("pageH");
    QTest::addColumn<int>("boxW");
    QTest::addColumn<int>("boxH");
    QTest::addColumn<double>("dpi");

    QTest::newRow("width alone") << 612.0 << 792.0 << 612 << 0 << 72.0;
    QTest::newRow("height alone") << 612.0 << 792.0 << 0 << 396 << 36.0;
    // Width gives 72 * 306 / 612 = 36 and height gives 72 * 2000 / 792 ≈ 181.8. The smaller, 36,
    // wins, so the image fits inside the box.
    QTest::newRow("width bounds") << 612.0 << 792.0 << 306 << 2000 << 36.0;
    QTest::newRow("height bounds") << 612.0 << 792.0 << 2000 << 396 << 36.0;
    // -5 counts as no bound, so only the height decides: 72 * 792 / 792 = 72.
    QTest::newRow("negative side is free") << 612.0 << 792.0 << -5 << 792 << 72.0;
    QTest::newRow("no bound") << 612.0 << 792.0 << 0 << 0 << 0.0;
    // A zero page width yields 0 rather than a division by zero.
    QTest::newRow("empty page") << 0.0 << 792.0 << 100 << 100 << 0.0;
}

void TestOutputSize::resolutionForBox()
{
    QFETCH(double, pageW);
    QFETCH(double, pageH);
    QFETCH(int, boxW);
    QFETCH(int, boxH);
    QFETCH(double, dpi);
    QCOMPARE(OutputSize::resolutionForBox(pageW, pageH, boxW, boxH), dpi);
}

// Sizes are in points after the page's rotation is applied, and pages are counted from 1. An empty
// QSizeF in the size column stands for "no size returned".
void TestOutputSize::pageSizePoints_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSizeF>("size"); // empty: none

    QTest::newRow("A4") << "minimal-document.pdf"
                        << "" << 1 << QSizeF(595.276, 841.89);
    // A rotation of 270 swaps the sides, so the result is 1191 wide by 842 high.
    QTest::newRow("A3 turned by 270") << "AutoCad_Diagram.pdf"
                                      << "" << 1 << QSizeF(1191, 842);
    QTest::newRow("indirect rotation") << "indirect-rotation.pdf"
                                       << "" << 5 << QSizeF(612, 792);
    QTest::newRow("password") << "libreoffice-writer-password.pdf"
                              << "openpassword" << 1 << QSizeF(595.304, 841.89);
    // Without the password the file cannot be opened, so no size comes back.
    QTest::newRow("password missing") << "libreoffice-writer-password.pdf"
                                      << "" << 1 << QSizeF();
    QTest::newRow("page 0") << "minimal-document.pdf"
                            << "" << 0 << QSizeF();
    QTest::newRow("page past the end") << "minimal-document.pdf"
                                       << "" << 2 << QSizeF();
    QTest::newRow("not a PDF") << "smile-png-renamed.pdf"
                               << "" << 1 << QSizeF();
}

void TestOutputSize::pageSizePoints()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    QFETCH(QString, file);
    QFETCH(QString, password);
    QFETCH(int, page);
    QFETCH(QSizeF, size);
    const std::optional<QSizeF> got = OutputSize::pageSizePoints(Corpus(file), password, page);
    // QSizeF() is empty, so rows that expect nothing require std::nullopt, and every other row
    // requires a value.
    QCOMPARE(got.has_value(), !size.isEmpty());
    if (got) {
        // The 0.01 point tolerance absorbs fractional sizes such as 595.276. The message prints
        // the width actually returned.
        QVERIFY2(qAbs(got->width() - size.width()) < 0.01, qPrintable(QString::number(got->width())));
        QVERIFY2(qAbs(got->height() - size.height()) < 0.01, qPrintable(QString::number(got->height())));
    }
}

// Each row asks for a box and expects the PNG size gs produces at the computed resolution. The
// bounded side must come out exactly, for example A4 at width 800: dpi = 72 * 800 / 595.276 ≈
// 96.76, and the height is 841.89 * 96.76 / 72 ≈ 1131.
void TestOutputSize::interpreterFillsTheBox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("boxW");
    QTest::addColumn<int>("boxH");
    QTest::addColumn<QSize>("image");

    QTest::newRow("A4, width 800") << "minimal-document.pdf" << 800 << 0 << QSize(800, 1131);
    QTest::newRow("A4, width 1023") << "minimal-document.pdf" << 1023 << 0 << QSize(1023, 1447);
    QTest::newRow("A4, height 1001") << "minimal-document.pdf" << 0 << 1001 << QSize(708, 1001);
    // Height bounds: dpi = 72 * 800 / 841.89. The width is then 595.276 * 800 / 841.89 ≈ 565.7,
    // which the row expects as 566.
    QTest::newRow("A4 in a square") << "minimal-document.pdf" << 800 << 800 << QSize(566, 800);
    QTest::newRow("turned A3, width 800") << "AutoCad_Diagram.pdf" << 800 << 0 << QSize(800, 566);
    QTest::newRow("turned A3, height 333") << "AutoCad_Diagram.pdf" << 0 << 333 << QSize(471, 333);
    QTest::newRow("wide page, width 333") << "Simple PDF 2.0 file.pdf" << 333 << 0 << QSize(333, 215);
    QTest::newRow("wide page in a tall box") << "Simple PDF 2.0 file.pdf" << 500 << 1000 << QSize(500, 324);
    // A page only 3.84 points wide needs 72 * 64 / 3.84 = 1200 dpi, which checks that
    // resolutionText keeps enough precision at high values.
    QTest::newRow("3.84 pt page, width 64") << "imagemagick-images.pdf" << 64 << 0 << QSize(64, 64);
}

// Measures the page with pageSizePoints, converts the box to a resolution with resolutionForBox,
// and renders page 1 with gs at that resolution. It returns the PNG's size. When the page cannot
// be measured it returns an invalid QSize, and when gs writes nothing the null image's size
// matches no row.
QSize TestOutputSize::renderedSize(const QString& pdf, int boxW, int boxH, PageBox pageBox,
                                   const QStringList& boxArgs)
{
    const std::optional<QSizeF> page = OutputSize::pageSizePoints(pdf, QString(), 1, pageBox);
    if (!page)
        return QSize();
    const double dpi = OutputSize::resolutionForBox(page->width(), page->height(), boxW, boxH);
    // The temporary folder is removed when this function returns. The PNG is read in the return
    // expression, which runs before that removal.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page.png"));
    QProcess run;
    // boxArgs sits between the device switch and the page switches, so a test can add -dUseCropBox
    // and similar switches for the box it measures.
    const QStringList args = QStringList{QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                         QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray")} +
                             boxArgs +
                             QStringList{QStringLiteral("-dFirstPage=1"), QStringLiteral("-dLastPage=1"),
                                         QStringLiteral("-r") + OutputSize::resolutionText(dpi),
                                         QStringLiteral("-sOutputFile=") + out, pdf};
    run.start(QStandardPaths::findExecutable(QStringLiteral("gs")), args);
    // The exit status is not checked. A failed or timed-out run shows up as a size mismatch in the
    // caller.
    run.waitForFinished(120000);
    return QImage(out).size();
}

void TestOutputSize::interpreterFillsTheBox()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    // The executable is looked up again inside renderedSize, and this guard keeps an empty path
    // from reaching QProcess.
    if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
        QSKIP("gs is not installed.");
    QFETCH(QString, file);
    QFETCH(int, boxW);
    QFETCH(int, boxH);
    QFETCH(QSize, image);
    QCOMPARE(renderedSize(Corpus(file), boxW, boxH), image);
}

// With the default media box, the 400 x 300 MediaBox turned by 90 gives 300 x 400 points and the
// smaller CropBox is ignored. Width 150 gives dpi = 72 * 150 / 300 = 36 and an image of 150 x 200.
void TestOutputSize::mediaBoxNotCropBox()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
        QSKIP("qpdf or gs is not installed.");
    // A 400 x 300 page turned by 90 degrees whose CropBox is smaller; qpdf writes the xref.
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("raw.pdf"));
    const QString pdf = dir.filePath(QStringLiteral("crop.pdf"));
    // The hand-written file has no cross-reference table. qpdf rewrites raw into pdf, and
    // --warning-exit-0 lets it exit with 0 when it only warns about what it repaired.
    testsupport::WriteFile(raw, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                                "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] "
                                "/CropBox [50 50 250 200] /Rotate 90 >>\nendobj\n"
                                "trailer\n<< /Root 1 0 R >>\n%%EOF\n");
    QCOMPARE(
        QProcess::execute(qpdf, {QStringLiteral("--no-warn"), QStringLiteral("--warning-exit-0"), raw, pdf}),
        0);
    const std::optional<QSizeF> page = OutputSize::pageSizePoints(pdf, QString(), 1);
    QVERIFY(page);
    QCOMPARE(*page, QSizeF(300, 400));
    QCOMPARE(renderedSize(pdf, 150, 0), QSize(150, 200));
}

// Each row names the box to measure, the gs switches that make gs show the same box, the size in
// points after the 90-degree turn, and the image for a 150-pixel width.
void TestOutputSize::chosenBoxFitsTheBox_data()
{
    QTest::addColumn<PageBox>("box");
    QTest::addColumn<QStringList>("boxArgs");
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<QSize>("image");

    // A 400 x 300 page turned by 90 degrees, CropBox 200 x 150, TrimBox 100 x 50, no ArtBox.
    QTest::newRow("media") << PageBox::Media << QStringList() << QSizeF(300, 400) << QSize(150, 200);
    // CropBox [50 50 250 200] is 200 x 150 and becomes 150 x 200 when turned. The 150 width gives
    // dpi 72, so the image is 150 x 200.
    QTest::newRow("crop") << PageBox::Crop << QStringList{"-dUseCropBox"} << QSizeF(150, 200) << QSize(150, 200);
    // TrimBox [60 60 160 110] is 100 x 50 and becomes 50 x 100 when turned. Width 150 gives dpi
    // 216, and 100 points at 216 dpi is 300 pixels.
    QTest::newRow("trim") << PageBox::Trim << QStringList{"-dUseTrimBox", "-dUseCropBox"} << QSizeF(50, 100)
                          << QSize(150, 300);
    // The page has no ArtBox, so pageSizePoints must give the crop box's size, the same as the
    // crop row.
    QTest::newRow("art missing: crop") << PageBox::Art << QStringList{"-dUseArtBox", "-dUseCropBox"}
                                       << QSizeF(150, 200) << QSize(150, 200);
}

void TestOutputSize::chosenBoxFitsTheBox()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
        QSKIP("qpdf or gs is not installed.");
    QFETCH(PageBox, box);
    QFETCH(QStringList, boxArgs);
    QFETCH(QSizeF, points);
    QFETCH(QSize, image);
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("raw.pdf"));
    const QString pdf = dir.filePath(QStringLiteral("boxes.pdf"));
    testsupport::WriteFile(raw, "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                                "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                                "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 300] "
                                "/CropBox [50 50 250 200] /TrimBox [60 60 160 110] /Rotate 90 >>\nendobj\n"
                                "trailer\n<< /Root 1 0 R >>\n%%EOF\n");
    QCOMPARE(
        QProcess::execute(qpdf, {QStringLiteral("--no-warn"), QStringLiteral("--warning-exit-0"), raw, pdf}),
        0);
    // The box is checked twice: by the measurement alone, and by the size gs actually renders at
    // the derived resolution.
    QCOMPARE(OutputSize::pageSizePoints(pdf, QString(), 1, box), std::optional<QSizeF>(points));
    QCOMPARE(renderedSize(pdf, 150, 0, box, boxArgs), image);
}

QTEST_GUILESS_MAIN(TestOutputSize)
#include "tst_outputsize.moc"
