// Telling a page that is one colour all over from one with ink, as rows pass to the encoder: every
// pixel layout, the padding of 1-bit rows, bands, and a multi-page image with one blank page.

#include "PlainPageCheck.h"
#include "RasterSink.h"

#include <QTemporaryFile>
#include <QtTest>

#include <vector>

using Encoders::Pixels;

class TestPlainPageCheck : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void oneBlankPageOfMany();
    void writeFailureIsPassedOn();
};

namespace
{
constexpr std::uint32_t kWidth = 13; // not a multiple of 8: 1-bit rows end in padding
constexpr std::uint32_t kHeight = 9;

// A page of `pixels` in one colour (white), rows `stride` bytes apart; `ink` darkens one pixel.
std::vector<std::uint8_t> page(Pixels pixels, std::size_t stride, int inkX = -1, int inkY = -1)
{
    const std::size_t bytes = Encoders::rowBytes(pixels, kWidth);
    std::vector<std::uint8_t> rows(stride * kHeight, 0);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        std::uint8_t* row = rows.data() + y * stride;
        std::fill(row, row + bytes, pixels == Pixels::Mono ? 0x00 : 0xff);
        // Padding after the pixels holds anything: the check must not look at it.
        for (std::size_t i = bytes; i < stride; ++i)
            row[i] = static_cast<std::uint8_t>(0x5a + y);
        if (pixels == Pixels::Mono)
            row[bytes - 1] |= static_cast<std::uint8_t>(y & 7); // the bits after the 13th pixel
    }
    if (inkX >= 0) {
        std::uint8_t* row = rows.data() + static_cast<std::size_t>(inkY) * stride;
        if (pixels == Pixels::Mono)
            row[inkX / 8] |= static_cast<std::uint8_t>(0x80 >> (inkX % 8));
        else
            row[static_cast<std::size_t>(inkX) * (pixels == Pixels::Rgb ? 3 : 1)] = 0x10;
    }
    return rows;
}

Encoders::RasterShape shape(Pixels pixels)
{
    Encoders::RasterShape s;
    s.width = kWidth;
    s.height = kHeight;
    s.pixels = pixels;
    return s;
}
} // namespace

void TestPlainPageCheck::pages_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("inkX");
    QTest::addColumn<int>("inkY");
    QTest::addColumn<int>("band"); // rows handed over at a time
    QTest::addColumn<bool>("plain");

    for (const auto& [name, pixels] : {std::pair{"rgb", Pixels::Rgb}, std::pair{"gray", Pixels::Gray},
                                       std::pair{"mono", Pixels::Mono}}) {
        const int p = static_cast<int>(pixels);
        QTest::addRow("%s blank", name) << p << -1 << -1 << int(kHeight) << true;
        QTest::addRow("%s blank, in bands", name) << p << -1 << -1 << 2 << true;
        QTest::addRow("%s ink in the first row", name) << p << 5 << 0 << int(kHeight) << false;
        QTest::addRow("%s ink in the last pixel", name) << p << int(kWidth - 1) << int(kHeight - 1) << 4 << false;
    }
}

void TestPlainPageCheck::pages()
{
    QFETCH(int, pixels);
    QFETCH(int, inkX);
    QFETCH(int, inkY);
    QFETCH(int, band);
    QFETCH(bool, plain);
    const Pixels layout = static_cast<Pixels>(pixels);
    const std::size_t stride = (Encoders::rowBytes(layout, kWidth) + 7) & ~std::size_t(7);
    const std::vector<std::uint8_t> rows = page(layout, stride, inkX, inkY);
    QTemporaryFile file;
    QVERIFY(file.open());
    Encoders::PlainPageCheck check(Encoders::makeRasterSink(Encoders::Format::Png, file.handle()));
    QVERIFY(check.beginPage(shape(layout)));
    for (std::uint32_t y = 0; y < kHeight; y += static_cast<std::uint32_t>(band))
        QVERIFY(check.writeRows(rows.data() + y * stride, stride,
                                std::min(static_cast<std::uint32_t>(band), kHeight - y)));
    QVERIFY(check.endPage());
    QVERIFY(check.finish());
    QCOMPARE(check.anyPagePlain(), plain);
}

void TestPlainPageCheck::oneBlankPageOfMany()
{
    const std::size_t stride = Encoders::rowBytes(Pixels::Gray, kWidth);
    QTemporaryFile file;
    QVERIFY(file.open());
    Encoders::PlainPageCheck check(Encoders::makeRasterSink(Encoders::Format::Tiff, file.handle()));
    for (const bool ink : {true, false, true}) {
        const std::vector<std::uint8_t> rows = page(Pixels::Gray, stride, ink ? 3 : -1, ink ? 4 : -1);
        QVERIFY(check.beginPage(shape(Pixels::Gray)));
        QVERIFY(check.writeRows(rows.data(), stride, kHeight));
        QVERIFY(check.endPage());
        if (ink)
            continue;
        QVERIFY(check.anyPagePlain());
    }
    QVERIFY(check.finish());
    QVERIFY(check.anyPagePlain());
}

void TestPlainPageCheck::writeFailureIsPassedOn()
{
    // A descriptor open for reading only: the encoder's first write fails, and the check says so.
    QTemporaryFile file;
    QVERIFY(file.open());
    QFile reading(file.fileName());
    QVERIFY(reading.open(QIODevice::ReadOnly));
    Encoders::PlainPageCheck check(Encoders::makeRasterSink(Encoders::Format::Bmp, reading.handle()));
    const std::size_t stride = Encoders::rowBytes(Pixels::Rgb, kWidth);
    const std::vector<std::uint8_t> rows = page(Pixels::Rgb, stride);
    const bool written = check.beginPage(shape(Pixels::Rgb)) && check.writeRows(rows.data(), stride, kHeight) &&
                         check.endPage() && check.finish();
    QVERIFY(!written);
    QVERIFY(check.failed());
    QVERIFY(check.error() != 0);
    QVERIFY(!check.errorText().empty());
}

QTEST_GUILESS_MAIN(TestPlainPageCheck)
#include "tst_plainpagecheck.moc"
