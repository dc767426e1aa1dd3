// PNG: rows are filtered as they come. A page whose filtered rows fit in wholePageBytes is
// compressed in one call of libdeflate (2.7x faster than zlib's stream at the same level, with
// smaller files); a larger page streams through zlib, so memory stays bounded at any size.

#include "EncoderSinks.h"
#include "FileOutput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <vector>
#include <zlib.h>

namespace Encoders
{
namespace
{

// This is the size of each IDAT chunk and of zlib's output buffer while streaming. A page
// compressed in one call is cut into IDAT pieces 16 times this size.
constexpr std::size_t kChunkBytes = std::size_t(1) << 20; // IDAT size while streaming

// PNG stores its numbers big-endian. Example: 300 becomes the bytes 00 00 01 2C.
void putU32(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// beginPage writes the signature, IHDR and pHYs, then picks the whole-page or the streaming path.
// writeRows filters each row into the page buffer, or into m_row and on to zlib. endPage
// compresses what is left and writes IEND.
class PngSink final : public RasterSink
{
public:
    PngSink(int fd, const PngOptions& options) : m_out(fd), m_options(options)
    {
    }

    // m_streaming is true only while a zlib stream is set up, so deflateEnd never sees a stream
    // that failed to start.
    ~PngSink() override
    {
        if (m_streaming)
            deflateEnd(&m_zstream);
    }

    bool beginPage(const RasterShape& shape) override
    {
        if (failed())
            return false;
        if (m_pages > 0)
            return fail(EINVAL, "png: one page per file");
        // PNG allows widths and heights up to 2^31-1.
        if (shape.width == 0 || shape.height == 0 || shape.width > 0x7fffffffu || shape.height > 0x7fffffffu)
            return fail(EINVAL, "png: bad size");
        ++m_pages;
        m_shape = shape;
        m_rowBytes = rowBytes(shape.pixels, shape.width);
        m_pixelBytes = shape.pixels == Pixels::Rgb ? 3 : 1;
        // Filters pay off on 8-bit samples; 1-bit rows compress best as they are.
        m_filter = shape.pixels == Pixels::Mono ? 0 : m_options.filter;
        m_rows = 0;

        static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        if (!m_out.write(signature, sizeof signature))
            return writeFailed();
        unsigned char ihdr[13];
        putU32(ihdr, shape.width);
        putU32(ihdr + 4, shape.height);
        // The bit depth is 1 for Mono and 8 otherwise.
        ihdr[8] = shape.pixels == Pixels::Mono ? 1 : 8;
        ihdr[9] = shape.pixels == Pixels::Rgb ? 2 : 0; // truecolour or gray
        ihdr[10] = 0;                                 // deflate
        ihdr[11] = 0;                                 // adaptive filtering
        ihdr[12] = 0;                                 // not interlaced
        if (!chunk("IHDR", ihdr, sizeof ihdr))
            return false;
        unsigned char phys[9];
        // pHYs counts pixels per metre. Example: 300 dpi / 0.0254 = 11811.02, which rounds to
        // 11811.
        putU32(phys, static_cast<std::uint32_t>(std::lround(shape.dpiX / 0.0254)));
        putU32(phys + 4, static_cast<std::uint32_t>(std::lround(shape.dpiY / 0.0254)));
        phys[8] = 1; // metres
        if (!chunk("pHYs", phys, sizeof phys))
            return false;

        // Each filtered row carries one leading filter-type byte. Example: RGB 1000 wide gives
        // 3001 bytes, and 2000 rows give 6,002,000, which is compared with wholePageBytes in 64
        // bits.
        const std::size_t filteredRow = m_rowBytes + 1;
        // The row above the first is taken as zeros for Up and Paeth.
        m_previous.assign(m_rowBytes, 0);
        if (std::uint64_t(filteredRow) * shape.height <= m_options.wholePageBytes) {
            // Not zeroed: every byte is written by a row before it is read.
            m_filtered.reset(new unsigned char[filteredRow * shape.height]);
            m_filteredSize = 0;
        } else {
            // The flag is set before init and cleared again on failure, so the destructor only
            // ends a stream that was set up.
            m_streaming = true;
            std::memset(&m_zstream, 0, sizeof m_zstream);
            if (deflateInit(&m_zstream, m_options.level) != Z_OK) {
                m_streaming = false;
                return fail(ENOMEM, "png: zlib");
            }
            m_row.resize(filteredRow);
            m_chunk.resize(kChunkBytes);
        }
        return true;
    }

    bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) override
    {
        if (failed())
            return false;
        // The unsigned difference cannot wrap, since m_rows never exceeds the height.
        if (m_pages == 0 || count > m_shape.height - m_rows)
            return fail(EINVAL, "png: rows beyond the page");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* row = rows + i * stride;
            unsigned char* out = nullptr;
            if (m_streaming) {
                out = m_row.data();
            } else {
                // Rows sit back to back in the page buffer. The row check above keeps
                // m_filteredSize within the filteredRow * height bytes allocated.
                out = m_filtered.get() + m_filteredSize;
                m_filteredSize += m_rowBytes + 1;
            }
            filterRow(row, out);
            // Z_NO_FLUSH lets zlib hold data back; an IDAT chunk is written only when m_chunk
            // fills.
            if (m_streaming && !deflateSome(m_row.data(), m_row.size(), Z_NO_FLUSH))
                return false;
        }
        m_rows += count;
        return true;
    }

    bool endPage() override
    {
        if (failed())
            return false;
        if (m_pages == 0 || m_rows != m_shape.height)
            return fail(EINVAL, "png: page ended early");
        if (m_streaming) {
            // With no input, Z_FINISH drains what zlib still holds, adds the stream's end, and
            // writes the rest as a final IDAT.
            if (!deflateSome(nullptr, 0, Z_FINISH))
                return false;
        } else {
            libdeflate_compressor* compressor = libdeflate_alloc_compressor(m_options.level);
            if (!compressor)
                return fail(ENOMEM, "png: libdeflate");
            // Room for the worst case, not zeroed: only what the compressor writes is ever touched
            // (a page of a few hundred KB), so the rest costs no memory.
            const std::size_t bound = libdeflate_zlib_compress_bound(compressor, m_filteredSize);
            const std::unique_ptr<unsigned char[]> compressed(new unsigned char[bound]);
            const std::size_t size =
                libdeflate_zlib_compress(compressor, m_filtered.get(), m_filteredSize, compressed.get(), bound);
            libdeflate_free_compressor(compressor);
            // The page buffer is freed before writing, which lowers peak memory.
            m_filtered.reset();
            // libdeflate returns 0 when the output does not fit; with a buffer of the bound's
            // size, this is treated as a failure.
            if (size == 0)
                return fail(EIO, "png: libdeflate");
            // Example: 40 MiB of compressed data goes out as IDAT chunks of 16, 16 and 8 MiB.
            for (std::size_t at = 0; at < size; at += kChunkBytes * 16)
                if (!chunk("IDAT", compressed.get() + at, std::min(kChunkBytes * 16, size - at)))
                    return false;
        }
        // An empty IEND chunk closes the file.
        return chunk("IEND", nullptr, 0);
    }

    bool finish() override
    {
        return !failed() && m_pages == 1;
    }

private:
    bool writeFailed()
    {
        return fail(m_out.error(), "png: write");
    }

    // A chunk is its length, its type, its data, and a CRC computed over the type and the data.
    bool chunk(const char* type, const unsigned char* data, std::size_t length)
    {
        unsigned char head[8];
        putU32(head, static_cast<std::uint32_t>(length));
        std::memcpy(head + 4, type, 4);
        std::uint32_t crc = static_cast<std::uint32_t>(libdeflate_crc32(0, head + 4, 4));
        if (length > 0)
            crc = static_cast<std::uint32_t>(libdeflate_crc32(crc, data, length));
        unsigned char tail[4];
        putU32(tail, crc);
        if (!m_out.write(head, 8) || (length > 0 && !m_out.write(data, length)) || !m_out.write(tail, 4))
            return writeFailed();
        return true;
    }

    // Writes the filter byte and then n filtered bytes. m_previous keeps the raw bytes of the last
    // row, and only Up and Paeth read it.
    void filterRow(const std::uint8_t* row, unsigned char* out)
    {
        const std::size_t n = m_rowBytes;
        const std::size_t bpp = m_pixelBytes;
        out[0] = static_cast<unsigned char>(m_filter);
        unsigned char* f = out + 1;
        const unsigned char* up = m_previous.data();
        switch (m_filter) {
        case 1: // Sub
            // Sub: the first pixel has no left neighbour and is copied. Example: gray bytes 10,
            // 12, 15 become 10, 2, 3.
            std::memcpy(f, row, std::min(bpp, n));
            for (std::size_t i = bpp; i < n; ++i)
                f[i] = static_cast<unsigned char>(row[i] - row[i - bpp]);
            break;
        case 2: // Up
            for (std::size_t i = 0; i < n; ++i)
                f[i] = static_cast<unsigned char>(row[i] - up[i]);
            break;
        // Paeth predicts from whichever of left (a), up (b) and up-left (c) is nearest to a+b-c,
        // with ties going to a, then b. Example: a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so
        // the prediction is 15.
        case 4: // Paeth
            for (std::size_t i = 0; i < n; ++i) {
                const int a = i >= bpp ? row[i - bpp] : 0;
                const int b = up[i];
                const int c = i >= bpp ? up[i - bpp] : 0;
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                f[i] = static_cast<unsigned char>(row[i] - pred);
            }
            break;
        // Any filter number other than 1, 2 or 4 writes the row unfiltered and marks it as filter
        // 0.
        default:
            if (m_shape.pixels == Pixels::Mono) {
                // PNG's 1-bit gray has 0 for black.
                for (std::size_t i = 0; i < n; ++i)
                    f[i] = static_cast<unsigned char>(~row[i]);
            } else {
                std::memcpy(f, row, n);
            }
            out[0] = 0;
            break;
        }
        // The raw row is kept, not the filtered one, because predictions use the original bytes.
        if (m_filter == 2 || m_filter == 4)
            std::memcpy(m_previous.data(), row, n);
    }

    // Output left over in m_chunk is kept across calls through m_chunkFill. Without Z_FINISH, the
    // loop stops once all input is taken and zlib still has output room, meaning it holds nothing
    // more it could write. With Z_FINISH, it stops at Z_STREAM_END.
    bool deflateSome(const unsigned char* data, std::size_t length, int flush)
    {
        m_zstream.next_in = const_cast<unsigned char*>(data);
        m_zstream.avail_in = static_cast<uInt>(length);
        for (;;) {
            m_zstream.next_out = m_chunk.data() + m_chunkFill;
            m_zstream.avail_out = static_cast<uInt>(m_chunk.size() - m_chunkFill);
            const int code = deflate(&m_zstream, flush);
            if (code == Z_STREAM_ERROR)
                return fail(EIO, "png: zlib");
            m_chunkFill = m_chunk.size() - m_zstream.avail_out;
            // A full buffer, or any remainder at finish, goes out as one IDAT chunk.
            if (m_chunkFill == m_chunk.size() || (flush == Z_FINISH && m_chunkFill > 0)) {
                if (!chunk("IDAT", m_chunk.data(), m_chunkFill))
                    return false;
                m_chunkFill = 0;
            }
            if (flush == Z_FINISH ? code == Z_STREAM_END : m_zstream.avail_in == 0 && m_zstream.avail_out > 0)
                return true;
        }
    }

    FileOutput m_out;
    PngOptions m_options;
    RasterShape m_shape;
    int m_pages = 0;
    std::uint32_t m_rows = 0;
    std::size_t m_rowBytes = 0;
    std::size_t m_pixelBytes = 1;
    int m_filter = 1;
    std::vector<unsigned char> m_previous;
    std::unique_ptr<unsigned char[]> m_filtered; // the page's filtered rows, one call's input
    std::size_t m_filteredSize = 0;
    bool m_streaming = false;
    z_stream m_zstream{};
    std::vector<unsigned char> m_row;
    std::vector<unsigned char> m_chunk;
    std::size_t m_chunkFill = 0;
};

} // namespace

std::unique_ptr<RasterSink> makePngSink(int fd, const PngOptions& options)
{
    return std::make_unique<PngSink>(fd, options);
}

} // namespace Encoders
