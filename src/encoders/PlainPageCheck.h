#pragma once

// A sink in front of another that notes whether a page it passes on is one colour all over. A
// renderer that draws a page blank without a word (a decoder it lacks, an annotation it leaves out)
// is only found by looking at what it drew; looking while the rows pass costs one comparison a row,
// and none once a row differs. Standard C++ only.

#include "RasterSink.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Encoders
{
class PlainPageCheck final : public RasterSink
{
public:
    explicit PlainPageCheck(std::unique_ptr<RasterSink> next) : m_next(std::move(next))
    {
    }

    bool beginPage(const RasterShape& shape) override
    {
        m_pixels = shape.pixels;
        m_width = shape.width;
        m_first.clear();
        m_plain = true;
        return pass(m_next->beginPage(shape));
    }

    bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) override
    {
        for (std::uint32_t i = 0; i < count && m_plain; ++i)
            look(rows + static_cast<std::size_t>(i) * stride);
        return pass(m_next->writeRows(rows, stride, count));
    }

    bool endPage() override
    {
        const bool ended = pass(m_next->endPage());
        if (ended && m_plain)
            m_anyPagePlain = true;
        return ended;
    }

    bool finish() override
    {
        return pass(m_next->finish());
    }

    // Whether a page written whole so far was one colour all over.
    bool anyPagePlain() const
    {
        return m_anyPagePlain;
    }

private:
    bool pass(bool ok)
    {
        return ok || fail(m_next->error(), m_next->errorText());
    }

    // The last byte of a 1-bit row holds padding after its pixels: only its pixel bits count.
    std::uint8_t lastByteMask() const
    {
        const unsigned bits = m_width % 8;
        return bits == 0 ? 0xff : static_cast<std::uint8_t>(0xff << (8 - bits));
    }

    bool sameRow(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes) const
    {
        if (m_pixels != Pixels::Mono || bytes == 0)
            return std::memcmp(a, b, bytes) == 0;
        const std::uint8_t mask = lastByteMask();
        return std::memcmp(a, b, bytes - 1) == 0 && (a[bytes - 1] & mask) == (b[bytes - 1] & mask);
    }

    // A row is one colour when it equals itself moved by one pixel.
    bool rowIsPlain(const std::uint8_t* row, std::size_t bytes) const
    {
        if (bytes == 0)
            return true;
        if (m_pixels == Pixels::Mono) {
            const std::uint8_t fill = row[0] & 0x80 ? 0xff : 0x00;
            for (std::size_t i = 0; i + 1 < bytes; ++i)
                if (row[i] != fill)
                    return false;
            const std::uint8_t mask = lastByteMask();
            return (row[bytes - 1] & mask) == (fill & mask);
        }
        const std::size_t pixel = m_pixels == Pixels::Rgb ? 3 : 1;
        return bytes <= pixel || std::memcmp(row, row + pixel, bytes - pixel) == 0;
    }

    void look(const std::uint8_t* row)
    {
        const std::size_t bytes = rowBytes(m_pixels, m_width);
        if (m_first.empty() && bytes > 0) {
            m_plain = rowIsPlain(row, bytes);
            m_first.assign(row, row + bytes);
            return;
        }
        m_plain = sameRow(row, m_first.data(), bytes);
    }

    std::unique_ptr<RasterSink> m_next;
    Pixels m_pixels = Pixels::Rgb;
    std::uint32_t m_width = 0;
    std::vector<std::uint8_t> m_first;
    bool m_plain = true;
    bool m_anyPagePlain = false;
};
} // namespace Encoders
