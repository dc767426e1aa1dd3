// The encoders write files every reader takes, with the pixels, channels and resolution they were
// given; a failed write fails the image; the image check refuses every cut or damaged file.

#include "EncoderSinks.h"
#include "ImageCheck.h"
#include "RasterSink.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using Encoders::Format;
using Encoders::Pixels;
using Encoders::TiffCompression;

Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(Pixels)
Q_DECLARE_METATYPE(TiffCompression)

namespace
{

// A test page: black left third, white right third, a gray middle third (black and white in
// 1 bit), and a red block at the top of the middle in colour.
std::vector<std::uint8_t> page(Pixels pixels, std::uint32_t width, std::uint32_t height, std::size_t stride)
{
    // Rows start zeroed, so any padding past a row's pixels stays 0 and Mono only has to set ink
    // bits. The stride must be at least the row's packed byte count.
    std::vector<std::uint8_t> rows(stride * height, 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + y * stride;
        for (std::uint32_t x = 0; x < width; ++x) {
            // Integer division splits the columns into thirds. With width 301, x = 100 gives
            // 300/301 = 0 (black), x = 150 gives 450/301 = 1 (gray) and x = 290 gives 870/301 = 2
            // (white).
            const int third = static_cast<int>(3 * x / width);
            const std::uint8_t level = third == 0 ? 0 : third == 2 ? 255 : 128;
            switch (pixels) {
            case Pixels::Rgb: {
                // The red block is the middle third above height / 4, for example rows 0 to 23 of
                // 97, which is where images() samples (150, 5).
                const bool red = third == 1 && y < height / 4;
                row[3 * x] = red ? 255 : level;
                row[3 * x + 1] = red ? 0 : level;
                row[3 * x + 2] = red ? 0 : level;
                break;
            }
            case Pixels::Gray:
                row[x] = level;
                break;
            case Pixels::Mono:
                // Both black and the 128 gray count as ink, so in 1 bit the middle third is as
                // dark as the left one. Bits go most significant first: x = 9 sets 0x40 in byte 1.
                if (level < 200) // ink
                    row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                break;
            }
        }
    }
    return rows;
}

// Outcome of one full write: whether every step succeeded, and the sink's error code afterwards.
struct Written
{
    bool ok = false;
    int error = 0;
};

// Takes a sink through one page (beginPage, writeRows in bands, endPage, finish) and stops at the
// first step that fails. bands must be at least 1.
Written writeImage(Encoders::RasterSink& sink, const Encoders::RasterShape& shape, std::uint32_t bands = 1)
{
    // Five spare bytes per row make the stride differ from the packed row size, so a sink has to
    // step by the stride it is given.
    const std::size_t stride = Encoders::rowBytes(shape.pixels, shape.width) + 5; // padded rows
    const std::vector<std::uint8_t> rows = page(shape.pixels, shape.width, shape.height, stride);
    bool ok = sink.beginPage(shape);
    // Rounds up so the bands cover every row. Height 97 in 4 bands gives 25 rows per band, written
    // at 0, 25, 50 and 75, the last with min(25, 22) = 22 rows.
    const std::uint32_t band = (shape.height + bands - 1) / bands;
    for (std::uint32_t y = 0; ok && y < shape.height; y += band)
        ok = sink.writeRows(rows.data() + y * stride, stride, std::min(band, shape.height - y));
    // finish runs only after a good endPage. error() is read either way, so a failure at any step
    // reports its code.
    ok = ok && sink.endPage() && sink.finish();
    return {ok, sink.error()};
}

// Gives each written file the suffix of its format; an unknown value yields an empty suffix.
QString extension(Format format)
{
    switch (format) {
    case Format::Png:
        return QStringLiteral("png");
    case Format::Jpeg:
        return QStringLiteral("jpg");
    case Format::Bmp:
        return QStringLiteral("bmp");
    case Format::Tiff:
        return QStringLiteral("tif");
    }
    return QString();
}

} // namespace

class TestRasterSink : public QObject
{
    Q_OBJECT

private slots:
    void images_data();
    void images();
    void tiffCompressions_data();
    void tiffCompressions();
    void multiPageTiff();
    void damagedFilesRefused_data();
    void damagedFilesRefused();
    void failedWritesFail_data();
    void failedWritesFail();
    void jpegHasNoMono();

private:
    // One temporary folder holds the files written by these tests and is removed with the test
    // object.
    QTemporaryDir m_dir;
};

void TestRasterSink::images_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Pixels>("pixels");
    // The depth QImage reports when reading the file back: 32 for RGB, 8 for gray, 1 for 1-bit.
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("streamed"); // PNG: through zlib in bands, as a page too large to hold

    // Each format with its data-tag prefix. JPEG gets no 1-bit row because it has no Mono.
    const struct
    {
        Format format;
        const char* name;
    } formats[] = {{Format::Png, "png"}, {Format::Jpeg, "jpg"}, {Format::Bmp, "bmp"}, {Format::Tiff, "tif"}};
    for (const auto& f : formats) {
        QTest::addRow("%s rgb", f.name) << f.format << Pixels::Rgb << 32 << false;
        QTest::addRow("%s gray", f.name) << f.format << Pixels::Gray << 8 << false;
        if (f.format != Format::Jpeg)
            QTest::addRow("%s 1-bit", f.name) << f.format << Pixels::Mono << 1 << false;
    }
    // Streamed rows are PNG only, as only the PNG sink here takes options.
    QTest::addRow("png rgb streamed") << Format::Png << Pixels::Rgb << 32 << true;
    QTest::addRow("png gray streamed") << Format::Png << Pixels::Gray << 8 << true;
    QTest::addRow("png 1-bit streamed") << Format::Png << Pixels::Mono << 1 << true;
}

void TestRasterSink::images()
{
    QFETCH(Format, format);
    QFETCH(Pixels, pixels);
    QFETCH(int, depth);
    QFETCH(bool, streamed);

    // Data tags become file names, so "png 1-bit streamed" writes png_1-bit_streamed.png.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') +
                                        u'.' + extension(format));
    QFile file(path);
    // Truncate empties a file left from an earlier run. ReadWrite keeps the descriptor readable
    // for the completeness check after the sink has written.
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    Encoders::RasterShape shape;
    shape.width = 301; // odd: rows of 1-bit and BMP images need padding
    shape.height = 97;
    shape.pixels = pixels;
    shape.dpiX = shape.dpiY = 150;
    shape.jpegQuality = 90;
    Encoders::PngOptions options;
    if (streamed)
        options.wholePageBytes = 1000;
    const std::unique_ptr<Encoders::RasterSink> sink =
        format == Format::Png ? Encoders::makePngSink(file.handle(), options)
                              : Encoders::makeRasterSink(format, file.handle());
    // Four bands make the sink take the page over several writeRows calls.
    const Written written = writeImage(*sink, shape, 4);
    QVERIFY2(written.ok, sink->errorText().c_str());
    // The check reads the still-open descriptor before Qt decodes the file.
    QVERIFY(ImageCheck::isComplete(file.handle()));
    file.close();

    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(301, 97));
    QCOMPARE(image.depth(), depth);
    QVERIFY(!image.hasAlphaChannel());
    // The resolution travels with the file: 150 dpi is 5906 dots per metre.
    QVERIFY2(qAbs(image.dotsPerMeterX() - 5906) <= 2, qPrintable(QString::number(image.dotsPerMeterX())));
    // JPEG is lossy, so its samples may drift by up to 12 levels, while the lossless formats must
    // match exactly.
    const int tolerance = format == Format::Jpeg ? 12 : 0;
    // (10, 50) lies in the black third and (290, 50) in the white one.
    QVERIFY(qGray(image.pixel(10, 50)) <= tolerance);
    QVERIFY(qGray(image.pixel(290, 50)) >= 255 - tolerance);
    if (pixels == Pixels::Rgb) {
        const QRgb red = image.pixel(150, 5);
        QVERIFY2(qRed(red) >= 255 - tolerance && qGreen(red) <= tolerance && qBlue(red) <= tolerance,
                 qPrintable(QString::number(red, 16)));
    } else if (pixels == Pixels::Gray) {
        QVERIFY(qAbs(qGray(image.pixel(150, 50)) - 128) <= tolerance);
    } else {
        // In 1 bit the gray middle third was written as ink, so it reads back fully black.
        QCOMPARE(qGray(image.pixel(150, 50)), 0);
    }
}

void TestRasterSink::tiffCompressions_data()
{
    QTest::addColumn<TiffCompression>("compression");
    QTest::addColumn<int>("tag"); // the Compression tag Qt reports... read back through libtiff's own codes
    // Each row writes a page with that compression and expects the file to carry this number as
    // its compression value.
    QTest::newRow("none") << TiffCompression::None << 1;
    QTest::newRow("lzw") << TiffCompression::Lzw << 5;
    QTest::newRow("deflate") << TiffCompression::Deflate << 8;
    QTest::newRow("packbits") << TiffCompression::PackBits << 32773;
}

void TestRasterSink::tiffCompressions()
{
    QFETCH(TiffCompression, compression);
    QFETCH(int, tag);
    // Naming the file by the expected value keeps each row's output apart.
    const QString path = m_dir.filePath(QStringLiteral("compression-%1.tif").arg(tag));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    Encoders::RasterShape shape;
    shape.width = 640;
    shape.height = 480;
    shape.tiffCompression = compression;
    const auto sink = Encoders::makeRasterSink(Format::Tiff, file.handle());
    // Seven bands: 480 rows in bands of (480 + 6) / 7 = 69, the last holding 66.
    QVERIFY(writeImage(*sink, shape, 7).ok);
    file.close();
    const QImage image(path);
    QCOMPARE(image.size(), QSize(640, 480));
    QCOMPARE(qGray(image.pixel(5, 5)), 0);
    // (320, 5) is in the middle third above row 120, inside the red block of an RGB page.
    QCOMPARE(qRed(image.pixel(320, 5)), 255);
    // The directory names the compression asked for (tag 259, a SHORT held in the entry).
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The search matches the first eight bytes of that directory entry. The two bytes after them
    // hold the value, low byte first.
    const char entry[] = {char(0x03), 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00};
    const qsizetype at = bytes.indexOf(QByteArray(entry, 8));
    // indexOf gives -1 when the entry is absent, and offset 0 is the file header, so a real match
    // lies above 0.
    QVERIFY(at > 0);
    QCOMPARE(int(quint8(bytes.at(at + 8)) | quint8(bytes.at(at + 9)) << 8), tag);
}

void TestRasterSink::multiPageTiff()
{
    const QString path = m_dir.filePath(QStringLiteral("pages.tif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    const auto sink = Encoders::makeRasterSink(Format::Tiff, file.handle());
    // Three pages told apart by their widths and kinds, a 1-bit one among them.
    const Pixels kinds[] = {Pixels::Rgb, Pixels::Mono, Pixels::Gray};
    for (int i = 0; i < 3; ++i) {
        Encoders::RasterShape shape;
        shape.width = 100 + 10 * static_cast<std::uint32_t>(i);
        shape.height = 50;
        shape.pixels = kinds[i];
        const std::size_t stride = Encoders::rowBytes(shape.pixels, shape.width);
        const std::vector<std::uint8_t> rows = page(shape.pixels, shape.width, shape.height, stride);
        QVERIFY(sink->beginPage(shape));
        QVERIFY(sink->writeRows(rows.data(), stride, shape.height));
        QVERIFY(sink->endPage());
    }
    QVERIFY(sink->finish());
    QCOMPARE(ImageCheck::tiffPageCount(file.handle()), 3);
    file.close();

    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 3);
    const int depths[] = {32, 1, 8};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QCOMPARE(image.width(), 100 + 10 * i);
        QCOMPARE(image.depth(), depths[i]);
    }
}

void TestRasterSink::damagedFilesRefused_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("damage");
    const struct
    {
        Format format;
        const char* name;
    } formats[] = {{Format::Png, "png"}, {Format::Jpeg, "jpg"}, {Format::Bmp, "bmp"}, {Format::Tiff, "tif"}};
    // Every format gets the five general damages; the rows after the loop add damages tied to one
    // format's layout.
    for (const auto& f : formats)
        for (const char* damage : {"whole", "last byte gone", "half", "header only", "empty"})
            QTest::addRow("%s %s", f.name, damage) << f.format << QString::fromLatin1(damage);
    QTest::addRow("png byte changed") << Format::Png << QStringLiteral("byte changed");
    QTest::addRow("tif empty strip") << Format::Tiff << QStringLiteral("empty strip");
    QTest::addRow("jpg byte added") << Format::Jpeg << QStringLiteral("byte added");
}

void TestRasterSink::damagedFilesRefused()
{
    QFETCH(Format, format);
    QFETCH(QString, damage);
    // The XXXXXX part lets QTemporaryFile choose a unique name while keeping the format's suffix.
    QTemporaryFile file(m_dir.filePath(QStringLiteral("damaged-XXXXXX.") + extension(format)));
    QVERIFY(file.open());
    Encoders::RasterShape shape;
    shape.width = 200;
    shape.height = 300;
    // Uncompressed TIFF is needed for the strip byte counts that the empty-strip damage edits.
    shape.tiffCompression = TiffCompression::None;
    const auto sink = Encoders::makeRasterSink(format, file.handle());
    QVERIFY(writeImage(*sink, shape).ok);
    // The undamaged file must pass first, so a later refusal can only come from the damage.
    QVERIFY(ImageCheck::isComplete(file.handle()));
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    if (damage == QLatin1String("last byte gone"))
        QVERIFY(file.resize(size - 1));
    else if (damage == QLatin1String("half"))
        QVERIFY(file.resize(size / 2));
    else if (damage == QLatin1String("header only"))
        QVERIFY(file.resize(40));
    else if (damage == QLatin1String("empty"))
        QVERIFY(file.resize(0));
    else if (damage == QLatin1String("byte changed")) {
        // XOR with 0x5a always changes the byte, whatever its value.
        bytes[size / 2] = static_cast<char>(bytes.at(size / 2) ^ 0x5a);
        QVERIFY(file.seek(0) && file.write(bytes) == size);
    } else if (damage == QLatin1String("byte added")) {
        // One byte written past the end: a file with trailing bytes must be refused too.
        QVERIFY(file.seek(size) && file.write("x", 1) == 1);
    } else if (damage == QLatin1String("empty strip")) {
        // The uncompressed strips' byte counts (tag 279, LONG) become 0 for the first strip.
        const char entry[] = {char(0x17), 0x01, 0x04, 0x00};
        const qsizetype at = bytes.indexOf(QByteArray(entry, 4));
        QVERIFY(at > 0);
        // Bytes are taken low first, matching the entry's byte order. Only the low 16 bits of the
        // count and the low 24 bits of the value are read.
        const quint32 count = quint8(bytes.at(at + 4)) | quint8(bytes.at(at + 5)) << 8;
        quint32 values = quint8(bytes.at(at + 8)) | quint8(bytes.at(at + 9)) << 8 | quint8(bytes.at(at + 10)) << 16;
        // A single strip's byte count fits in the entry, so the value field at at + 8 is the count
        // to zero. With more strips that field is the offset of the count array, whose first entry
        // is zeroed.
        if (count == 1)
            values = static_cast<quint32>(at + 8);
        for (int i = 0; i < 4; ++i)
            bytes[values + i] = 0;
        QVERIFY(file.seek(0) && file.write(bytes) == size);
    }
    // Flushes buffered writes so that isComplete, reading through the descriptor, sees the damaged
    // bytes.
    QVERIFY(file.flush());
    // Only the undamaged file may pass.
    QCOMPARE(ImageCheck::isComplete(file.handle()), damage == QLatin1String("whole"));
}

void TestRasterSink::failedWritesFail_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("error");
    const struct
    {
        Format format;
        const char* name;
    } formats[] = {{Format::Png, "png"}, {Format::Jpeg, "jpg"}, {Format::Bmp, "bmp"}, {Format::Tiff, "tif"}};
    // Each format meets both failures: a device that refuses all writes, and a descriptor opened
    // only for reading.
    for (const auto& f : formats) {
        // /dev/full refuses every write with "no space left", as a full disk does.
        QTest::addRow("%s disk full", f.name) << f.format << QStringLiteral("/dev/full") << ENOSPC;
        // Writing to a descriptor opened O_RDONLY fails with EBADF.
        QTest::addRow("%s read-only", f.name) << f.format << QStringLiteral("read-only") << EBADF;
    }
}

void TestRasterSink::failedWritesFail()
{
    QFETCH(Format, format);
    QFETCH(QString, target);
    QFETCH(int, error);
    int fd = -1;
    if (target == QLatin1String("read-only")) {
        const QString path = m_dir.filePath(QStringLiteral("read-only"));
        // The temporary QFile creates the file empty and closes it at the end of the statement, so
        // the read-only open below finds it.
        QFile(path).open(QIODevice::WriteOnly);
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    } else {
        fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CLOEXEC);
    }
    QVERIFY(fd >= 0);
    Encoders::RasterShape shape;
    shape.width = 500;
    shape.height = 400;
    const auto sink = Encoders::makeRasterSink(format, fd);
    // The descriptor is closed right after the write, before any check can return early from the
    // function.
    const Written written = writeImage(*sink, shape);
    ::close(fd);
    QVERIFY(!written.ok);
    // The sink keeps the errno of the failed write.
    QCOMPARE(written.error, error);
    QVERIFY(!sink->errorText().empty());
}

void TestRasterSink::jpegHasNoMono()
{
    // Both the capability query and the sink itself refuse 1-bit JPEG.
    QVERIFY(!Encoders::supports(Format::Jpeg, Pixels::Mono));
    QTemporaryFile file;
    QVERIFY(file.open());
    Encoders::RasterShape shape;
    shape.width = shape.height = 10;
    shape.pixels = Pixels::Mono;
    const auto sink = Encoders::makeRasterSink(Format::Jpeg, file.handle());
    // beginPage refuses the shape with EINVAL, and finish still reports failure afterwards.
    QVERIFY(!sink->beginPage(shape));
    QCOMPARE(sink->error(), EINVAL);
    QVERIFY(!sink->finish());
}

QTEST_GUILESS_MAIN(TestRasterSink)
#include "tst_rastersink.moc"
