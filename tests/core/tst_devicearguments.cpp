// Gray and transparent images come from the interpreter's own devices: the files hold one gray
// channel, or colour with alpha, in every format.

#include "ConversionJob.h"
#include "GhostscriptArgs.h"
#include "TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::Corpus;
using testsupport::HaveCorpus;

// Checks that deviceArguments chooses the expected device for each combination of format, gray and
// transparent. It then runs gs with those arguments on a corpus PDF and inspects the image that
// comes out.
class TestDeviceArguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_data();
    void images();

private:
    // Full path of gs from PATH, set in initTestCase. A skip there skips the whole test case, so
    // images only runs with a non-empty path.
    QString m_gs;
};

void TestDeviceArguments::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    m_gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (m_gs.isEmpty())
        QSKIP("gs is not installed.");
}

void TestDeviceArguments::images_data()
{
    // The first three columns set the options. The last three give the device expected among the
    // arguments and the depth and alpha QImage reports for the written file.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("alpha");

    QTest::newRow("jpg") << "jpg" << false << false << "jpeg" << 32 << false;
    QTest::newRow("jpg gray") << "jpg" << true << false << "jpeggray" << 8 << false;
    QTest::newRow("bmp gray") << "bmp" << true << false << "bmpgray" << 8 << false;
    QTest::newRow("png") << "png" << false << false << "png16m" << 32 << false;
    QTest::newRow("png gray") << "png" << true << false << "pnggray" << 8 << false;
    QTest::newRow("tif gray") << "tif" << true << false << "tiffgray" << 8 << false;
    QTest::newRow("png transparent") << "png" << false << true << "pngalpha" << 32 << true;
    // pngalpha has no gray form; transparency wins.
    QTest::newRow("png gray transparent") << "png" << true << true << "pngalpha" << 32 << true;
    // Asking for transparency keeps the plain device when the format has no alpha device, and a
    // gray request is still honoured in that case.
    QTest::newRow("transparent jpg is plain") << "jpg" << false << true << "jpeg" << 32 << false;
    QTest::newRow("transparent tif gray is gray") << "tif" << true << true << "tiffgray" << 8 << false;
}

void TestDeviceArguments::images()
{
    QFETCH(QString, format);
    QFETCH(bool, gray);
    QFETCH(bool, transparent);
    QFETCH(QString, device);
    QFETCH(int, depth);
    QFETCH(bool, alpha);

    ConversionOptions options;
    options.format = format;
    // Quality and dpi are fixed for every row; 30 dpi keeps the rendered page small.
    options.quality = 80;
    options.dpi = 30;
    options.grayscale = gray;
    options.transparentBackground = transparent;
    const QStringList args = deviceArguments(options);
    // On failure the message shows the whole argument list.
    QVERIFY2(args.contains(QStringLiteral("-sDEVICE=") + device), qPrintable(args.join(u' ')));

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page.") + format);
    QProcess gs;
    // The fixed switches come first, then the device arguments, then the output file and the input
    // PDF. BATCH and NOPAUSE let gs exit without prompting.
    gs.start(m_gs, QStringList{QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dNOPAUSE")}
                       << args << QStringLiteral("-sOutputFile=") + out
                       << Corpus(QStringLiteral("minimal-document.pdf")));
    // A run longer than 60 s fails the row instead of hanging the test.
    QVERIFY(gs.waitForFinished(60000));
    QCOMPARE(gs.exitCode(), 0);
    const QImage image(out);
    QVERIFY(!image.isNull());
    QCOMPARE(image.depth(), depth);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    // The page's blank corner: see-through with alpha, white otherwise.
    QCOMPARE(qAlpha(image.pixel(0, 0)), alpha ? 0 : 255);
    // Gray is checked only for opaque images; a fully transparent pixel's colour is not compared.
    if (!alpha)
        QCOMPARE(qGray(image.pixel(0, 0)), 255);
}

QTEST_GUILESS_MAIN(TestDeviceArguments)
#include "tst_devicearguments.moc"
