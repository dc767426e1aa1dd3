// BMP is a header and rows: written by hand. Rows are stored bottom row first, so each row goes to
// its own place in the file as it comes; the header goes in last, so a file whose rows did not all
// arrive never looks whole.

#include "EncoderSinks.h"
#include "FileOutput.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace Encoders
{
namespace
{

// Stores v little-endian, low byte first; only the low 16 bits of v are kept.
void putU16(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// Two halves, the low half first, giving four little-endian bytes.
void putU32(unsigned char* p, std::uint32_t v)
{
    putU16(p, v);
    putU16(p + 2, v >> 16);
}

// One page per file, in a fixed order: beginPage fixes the layout, writeRows puts each row at its
// place, and endPage writes the header. finish is true only after a successful endPage.
class BmpSink final : public RasterSink
{
public:
    explicit BmpSink(int fd) : m_out(fd)
    {
    }

    bool beginPage(const RasterShape& shape) override
    {
        if (failed())
            return false;
        if (m_pages > 0)
            return fail(EINVAL, "bmp: one page per file");
        // The header stores width and height as signed 32-bit fields, so each must be between 1
        // and 0x7fffffff.
        if (shape.width == 0 || shape.height == 0 || shape.width > 0x7fffffffu || shape.height > 0x7fffffffu)
            return fail(EINVAL, "bmp: bad size");
        ++m_pages;
        m_shape = shape;
        // 24 bits for RGB, 8 for gray, and 1 for any other pixel kind.
        m_bits = shape.pixels == Pixels::Rgb ? 24 : shape.pixels == Pixels::Gray ? 8 : 1;
        // Rows are padded to whole 4-byte words. Width 10 at 24 bits is 240 bits, giving (240 +
        // 31) / 32 = 8 words, or 32 bytes; width 10 at 1 bit gives 4 bytes.
        m_stride = ((std::uint64_t(shape.width) * m_bits + 31) / 32) * 4;
        const std::uint32_t colours = shape.pixels == Pixels::Rgb ? 0 : (shape.pixels == Pixels::Gray ? 256 : 2);
        // A 14-byte file header, a 40-byte info header, then 4 bytes per palette entry: 54 bytes
        // for RGB, 62 for mono and 1078 for gray.
        m_dataOffset = 14 + 40 + 4 * colours;
        const std::uint64_t fileSize = m_dataOffset + m_stride * shape.height;
        // The file header holds the file size in 32 bits.
        if (fileSize > 0xffffffffu)
            return fail(EFBIG, "bmp: image beyond the format's 4 GiB");
        m_fileSize = static_cast<std::uint32_t>(fileSize);
        // Zeroed once: only the pixel bytes are overwritten per row, so the padding after them
        // stays zero in every row.
        m_row.assign(static_cast<std::size_t>(m_stride), 0);
        m_rows = 0;
        return true;
    }

    bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) override
    {
        if (failed())
            return false;
        // m_rows never exceeds the height, so the subtraction cannot wrap.
        if (m_pages == 0 || count > m_shape.height - m_rows)
            return fail(EINVAL, "bmp: rows beyond the page");
        const std::size_t bytes = rowBytes(m_shape.pixels, m_shape.width);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* row = rows + i * stride;
            if (m_shape.pixels == Pixels::Rgb) {
                unsigned char* out = m_row.data();
                for (std::uint32_t x = 0; x < m_shape.width; ++x, row += 3, out += 3) {
                    // BMP stores each pixel as blue, green, red.
                    out[0] = row[2];
                    out[1] = row[1];
                    out[2] = row[0];
                }
            } else {
                std::memcpy(m_row.data(), row, bytes);
            }
            // The first row given lands last in the file: with height 100 it goes at dataOffset +
            // 99 * stride.
            const std::uint64_t at = m_dataOffset + m_stride * (m_shape.height - 1 - m_rows);
            if (!m_out.writeAt(at, m_row.data(), m_row.size()))
                return fail(m_out.error(), "bmp: write");
            ++m_rows;
        }
        return true;
    }

    bool endPage() override
    {
        if (failed())
            return false;
        if (m_pages == 0 || m_rows != m_shape.height)
            return fail(EINVAL, "bmp: page ended early");
        // Sized to the data offset and zeroed, so compression (info + 16), the important-colour
        // count and the fourth byte of each palette entry stay 0.
        std::vector<unsigned char> head(m_dataOffset, 0);
        head[0] = 'B';
        head[1] = 'M';
        putU32(&head[2], m_fileSize);
        putU32(&head[10], m_dataOffset);
        unsigned char* info = &head[14];
        putU32(info, 40);
        putU32(info + 4, m_shape.width);
        putU32(info + 8, m_shape.height); // positive: bottom row first, as every reader expects
        putU16(info + 12, 1);
        putU16(info + 14, m_bits);
        // The cast cannot truncate, since beginPage limited the whole file to 32 bits.
        putU32(info + 20, static_cast<std::uint32_t>(m_stride * m_shape.height));
        // Dots per inch become pixels per metre: 300 dpi gives 11811.
        putU32(info + 24, static_cast<std::uint32_t>(std::lround(m_shape.dpiX / 0.0254)));
        putU32(info + 28, static_cast<std::uint32_t>(std::lround(m_shape.dpiY / 0.0254)));
        unsigned char* palette = info + 40;
        if (m_shape.pixels == Pixels::Gray) {
            putU32(info + 32, 256);
            for (std::uint32_t i = 0; i < 256; ++i)
                palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = static_cast<unsigned char>(i);
        } else if (m_shape.pixels == Pixels::Mono) {
            putU32(info + 32, 2);
            // Bit 1 is ink.
            palette[0] = palette[1] = palette[2] = 255;
        }
        if (!m_out.writeAt(0, head.data(), head.size()))
            return fail(m_out.error(), "bmp: write");
        // Marks the page as whole for finish.
        m_done = true;
        return true;
    }

    bool finish() override
    {
        return !failed() && m_done;
    }

private:
    FileOutput m_out;
    RasterShape m_shape;
    int m_pages = 0;
    std::uint32_t m_bits = 24;
    std::uint64_t m_stride = 0;
    std::uint32_t m_dataOffset = 0;
    std::uint32_t m_fileSize = 0;
    std::uint32_t m_rows = 0;
    std::vector<unsigned char> m_row;
    bool m_done = false;
};

} // namespace

std::unique_ptr<RasterSink> makeBmpSink(int fd)
{
    return std::make_unique<BmpSink>(fd);
}

} // namespace Encoders
