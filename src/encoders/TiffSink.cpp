// TIFF through libtiff, one directory per page. Rows are gathered into strips and each strip is
// encoded in one call (libtiff then compresses Deflate with libdeflate). libtiff writes through our
// own procedures, so every write is checked; its messages are silenced, its results are not.

#include "EncoderSinks.h"
#include "FileOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <tiffio.h>
#include <vector>

namespace Encoders
{
namespace
{

// For example, an 8-bit gray row 2000 pixels wide gives 262144 / 2000 = 131 rows per strip.
constexpr std::size_t kStripBytes = 256 * 1024; // uncompressed bytes a strip aims at
// Pages whose uncompressed size could pass the classic format's 4 GiB limit get BigTIFF.
constexpr std::uint64_t kBigTiffFrom = std::uint64_t(2) << 30;

// Reads at the current position and moves it by the bytes actually read, so a short read leaves
// the position where reading stopped.
tmsize_t readProc(thandle_t handle, void* data, tmsize_t size)
{
    auto* out = static_cast<FileOutput*>(handle);
    const std::size_t n = out->readAt(out->position(), data, static_cast<std::size_t>(size));
    out->seek(out->position() + n);
    return static_cast<tmsize_t>(n);
}

// A failed write returns -1, which libtiff takes as failure. The cause stays in FileOutput for
// libraryFailed.
tmsize_t writeProc(thandle_t handle, void* data, tmsize_t size)
{
    auto* out = static_cast<FileOutput*>(handle);
    return out->write(data, static_cast<std::size_t>(size)) ? size : -1;
}

// SEEK_SET keeps base 0. Returning the position after the seek lets libtiff compare it with what
// it asked for.
toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* out = static_cast<FileOutput*>(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = out->position();
    else if (whence == SEEK_END)
        base = out->size();
    out->seek(base + offset);
    return out->position();
}

int closeProc(thandle_t)
{
    return 0; // the descriptor belongs to the caller
}

toff_t sizeProc(thandle_t handle)
{
    return static_cast<FileOutput*>(handle)->size();
}

// Returning 0 refuses mapping, so libtiff goes through readProc.
int mapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapProc(thandle_t, void*, toff_t)
{
}

// The handlers are process-wide, so they are cleared once for all sinks. Failures still show in
// return values.
void silence()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

class TiffSink final : public RasterSink
{
public:
    explicit TiffSink(int fd) : m_out(fd)
    {
        silence();
    }

    // A sink dropped before finish still releases libtiff's handle. The descriptor stays open
    // because closeProc leaves it alone.
    ~TiffSink() override
    {
        if (m_tiff)
            TIFFClose(m_tiff);
    }

    bool beginPage(const RasterShape& shape) override
    {
        if (failed())
            return false;
        if (m_inPage)
            return fail(EINVAL, "tiff: page not ended");
        // A zero size would give a zero strip height and an empty strip buffer.
        if (shape.width == 0 || shape.height == 0)
            return fail(EINVAL, "tiff: bad size");
        m_shape = shape;
        m_rowBytes = rowBytes(shape.pixels, shape.width);
        if (!m_tiff) {
            // Decided once, from the first page, when the file is opened. For example, 3 bytes ×
            // 30000 wide = 90000 bytes a row, and 24000 rows give about 2.16e9 bytes, so the file
            // is BigTIFF. Later pages never change the choice.
            const bool big = std::uint64_t(m_rowBytes) * shape.height >= kBigTiffFrom;
            m_tiff = TIFFClientOpen("image", big ? "w8" : "w", &m_out, readProc, writeProc, seekProc, closeProc,
                                    sizeProc, mapProc, unmapProc);
            if (!m_tiff)
                return libraryFailed("open");
        }
        TIFF* t = m_tiff;
        const bool mono = shape.pixels == Pixels::Mono;
        // Mono rows are 1 bit a pixel with MINISWHITE, so a 0 bit is white.
        bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, shape.width) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, shape.height) &&
                  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, mono ? 1 : 8) &&
                  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, shape.pixels == Pixels::Rgb ? 3 : 1) &&
                  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
                  TIFFSetField(t, TIFFTAG_PHOTOMETRIC,
                               shape.pixels == Pixels::Rgb ? PHOTOMETRIC_RGB
                               : mono                     ? PHOTOMETRIC_MINISWHITE
                                                          : PHOTOMETRIC_MINISBLACK) &&
                  TIFFSetField(t, TIFFTAG_XRESOLUTION, shape.dpiX) && TIFFSetField(t, TIFFTAG_YRESOLUTION, shape.dpiY) &&
                  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // Every page is marked as one page of a document, numbered from 0; the total is not known yet.
        ok = ok && TIFFSetField(t, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE) &&
             TIFFSetField(t, TIFFTAG_PAGENUMBER, static_cast<std::uint16_t>(m_pages), std::uint16_t(0));
        if (mono) {
            ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4) &&
                 TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
        } else {
            switch (shape.tiffCompression) {
            case TiffCompression::None:
                ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
                break;
            case TiffCompression::PackBits:
                ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
                break;
            case TiffCompression::Lzw:
                ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
                     TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
                break;
            case TiffCompression::Deflate:
                ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE) &&
                     TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
                     TIFFSetField(t, TIFFTAG_ZIPQUALITY, 6);
                break;
            }
        }
        // G4 restarts its coding at every strip: one strip a page keeps fax pages compact.
        m_rowsPerStrip = mono ? shape.height
                              : static_cast<std::uint32_t>(std::clamp<std::size_t>(
                                    kStripBytes / std::max<std::size_t>(m_rowBytes, 1), 1, shape.height));
        // Clamped to 1..height, so a row wider than kStripBytes still gets one row per strip.
        ok = ok && TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, m_rowsPerStrip);
        if (!ok)
            return libraryFailed("fields");
        // The page number set above used the count before this increment, so the first page is 0.
        ++m_pages;
        m_inPage = true;
        m_rows = 0;
        m_strip = 0;
        m_fill = 0;
        // Mono rows go straight to libtiff, so they need no strip buffer.
        if (!mono)
            m_buffer.resize(m_rowBytes * m_rowsPerStrip);
        return true;
    }

    bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) override
    {
        if (failed())
            return false;
        // m_rows never passes the height, so the subtraction cannot wrap.
        if (!m_inPage || count > m_shape.height - m_rows)
            return fail(EINVAL, "tiff: rows beyond the page");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* row = rows + i * stride;
            if (m_shape.pixels == Pixels::Mono) {
                // The G4 coder reads rows one at a time and leaves them alone.
                if (TIFFWriteScanline(m_tiff, const_cast<std::uint8_t*>(row), m_rows, 0) < 0)
                    return libraryFailed("write");
            } else {
                // The predictor works in place: the strip is our own copy.
                std::memcpy(m_buffer.data() + m_fill * m_rowBytes, row, m_rowBytes);
                // A full strip is encoded at once, and the buffer is then refilled from row 0.
                if (++m_fill == m_rowsPerStrip && !flushStrip())
                    return false;
            }
            ++m_rows;
        }
        return true;
    }

    bool endPage() override
    {
        if (failed())
            return false;
        if (!m_inPage || m_rows != m_shape.height)
            return fail(EINVAL, "tiff: page ended early");
        // The last strip may be short. For example, height 1000 with 131 rows a strip gives 7 full
        // strips and a final one of 83 rows.
        if (m_fill > 0 && !flushStrip())
            return false;
        // Closes this page's directory. The next beginPage sets its fields on a fresh one.
        if (!TIFFWriteDirectory(m_tiff))
            return libraryFailed("directory");
        m_inPage = false;
        return true;
    }

    bool finish() override
    {
        if (failed())
            return false;
        // At least one page must be whole, and none may be left open.
        if (m_inPage || m_pages == 0)
            return fail(EINVAL, "tiff: no whole page");
        if (!TIFFFlush(m_tiff))
            return libraryFailed("flush");
        TIFFClose(m_tiff);
        m_tiff = nullptr;
        // Errors hit while closing show only in FileOutput, so they are checked after TIFFClose.
        return m_out.error() == 0 || libraryFailed("close");
    }

private:
    // Strips are numbered from 0 within each page, since beginPage resets m_strip.
    bool flushStrip()
    {
        if (TIFFWriteEncodedStrip(m_tiff, m_strip, m_buffer.data(), static_cast<tmsize_t>(m_fill * m_rowBytes)) < 0)
            return libraryFailed("write");
        ++m_strip;
        m_fill = 0;
        return true;
    }

    // A FileOutput errno wins, because it tells the real cause. Otherwise the failure is libtiff's
    // own and is reported as EIO.
    bool libraryFailed(const char* what)
    {
        if (m_out.error() != 0)
            return fail(m_out.error(), std::string("tiff: ") + what);
        return fail(EIO, std::string("tiff: libtiff ") + what);
    }

    FileOutput m_out;
    TIFF* m_tiff = nullptr;
    RasterShape m_shape;
    std::size_t m_rowBytes = 0;
    std::uint32_t m_rowsPerStrip = 1;
    // Rows written this page, up to m_shape.height.
    std::uint32_t m_rows = 0;
    std::uint32_t m_strip = 0;
    // Rows waiting in m_buffer for the current strip, fewer than m_rowsPerStrip between calls.
    std::uint32_t m_fill = 0;
    std::uint32_t m_pages = 0;
    bool m_inPage = false;
    std::vector<unsigned char> m_buffer;
};

} // namespace

std::unique_ptr<RasterSink> makeTiffSink(int fd)
{
    return std::make_unique<TiffSink>(fd);
}

} // namespace Encoders
