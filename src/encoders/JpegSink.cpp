// JPEG through libjpeg-turbo, set up as Ghostscript's jpeg device sets up the same library (quality
// forced to baseline tables, JFIF density in dots per inch), so a quality means what it meant.

#include "EncoderSinks.h"
#include "FileOutput.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace Encoders
{
namespace
{

// Compressed bytes gather in a buffer of this size and go to FileOutput in one write each time it
// fills, so a large page costs few writes.
constexpr std::size_t kBufferBytes = 256 * 1024;

// Everything the libjpeg callbacks reach through client_data: the jmp_buf that onError jumps to,
// the output they write to, their buffer, and the formatted text of the last library error.
struct JpegState
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    jpeg_destination_mgr destination{};
    std::jmp_buf jump{};
    FileOutput* out = nullptr;
    std::vector<JOCTET> buffer;
    char message[JMSG_LENGTH_MAX] = {};
};

JpegState* stateOf(j_common_ptr cinfo)
{
    return static_cast<JpegState*>(cinfo->client_data);
}

// Takes the place of libjpeg's default error exit, which must not return: it keeps the message,
// then jumps back to the setjmp of the sink method that called into the library, which turns it
// into fail().
void onError(j_common_ptr cinfo)
{
    JpegState* state = stateOf(cinfo);
    cinfo->err->format_message(cinfo, state->message);
    std::longjmp(state->jump, 1);
}

// Warnings and trace messages are dropped; only errors stop the image.
void onMessage(j_common_ptr, int)
{
}

void initDestination(j_compress_ptr cinfo)
{
    JpegState* state = stateOf(reinterpret_cast<j_common_ptr>(cinfo));
    cinfo->dest->next_output_byte = state->buffer.data();
    cinfo->dest->free_in_buffer = state->buffer.size();
}

// Called when the buffer is full. The whole buffer is written whatever free_in_buffer says, as
// libjpeg expects. A failed write raises a library error, so failed_() can report the write's own
// errno.
boolean emptyBuffer(j_compress_ptr cinfo)
{
    JpegState* state = stateOf(reinterpret_cast<j_common_ptr>(cinfo));
    if (!state->out->write(state->buffer.data(), state->buffer.size()))
        ERREXIT(cinfo, JERR_FILE_WRITE);
    cinfo->dest->next_output_byte = state->buffer.data();
    cinfo->dest->free_in_buffer = state->buffer.size();
    return TRUE;
}

// Called by jpeg_finish_compress to write the part-filled tail. Example: with 1000 bytes still
// free, 262144 - 1000 = 261144 bytes are written.
void termDestination(j_compress_ptr cinfo)
{
    JpegState* state = stateOf(reinterpret_cast<j_common_ptr>(cinfo));
    const std::size_t used = state->buffer.size() - cinfo->dest->free_in_buffer;
    if (used > 0 && !state->out->write(state->buffer.data(), used))
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

class JpegSink final : public RasterSink
{
public:
    explicit JpegSink(int fd) : m_out(fd)
    {
        m_state.out = &m_out;
        m_state.buffer.resize(kBufferBytes);
        m_state.cinfo.err = jpeg_std_error(&m_state.errors);
        m_state.errors.error_exit = onError;
        m_state.errors.emit_message = onMessage;
        m_state.cinfo.client_data = &m_state;
        // A library error during jpeg_create_compress lands here with m_created still false, so
        // the destructor does not destroy a struct that was never set up, and every later call
        // returns false.
        if (setjmp(m_state.jump)) {
            fail(EIO, std::string("jpeg: ") + m_state.message);
            return;
        }
        jpeg_create_compress(&m_state.cinfo);
        m_created = true;
        // The destination is attached only after jpeg_create_compress, because that call clears
        // the struct apart from err and client_data.
        m_state.destination.init_destination = initDestination;
        m_state.destination.empty_output_buffer = emptyBuffer;
        m_state.destination.term_destination = termDestination;
        m_state.cinfo.dest = &m_state.destination;
    }

    ~JpegSink() override
    {
        if (m_created)
            jpeg_destroy_compress(&m_state.cinfo);
    }

    bool beginPage(const RasterShape& shape) override
    {
        if (failed())
            return false;
        if (m_pages > 0)
            return fail(EINVAL, "jpeg: one page per file");
        if (shape.pixels == Pixels::Mono)
            return fail(EINVAL, "jpeg: no 1-bit images");
        // A zero side or one beyond libjpeg's own limit is refused here rather than left to raise
        // a library error.
        if (shape.width == 0 || shape.height == 0 || shape.width > JPEG_MAX_DIMENSION ||
            shape.height > JPEG_MAX_DIMENSION)
            return fail(EFBIG, "jpeg: size beyond the format");
        ++m_pages;
        m_height = shape.height;
        jpeg_compress_struct& c = m_state.cinfo;
        // Each method that calls into the library sets its own jump point: a jmp_buf is only valid
        // while the frame that set it is still running.
        if (setjmp(m_state.jump))
            return failed_();
        c.image_width = shape.width;
        c.image_height = shape.height;
        c.input_components = shape.pixels == Pixels::Rgb ? 3 : 1;
        c.in_color_space = shape.pixels == Pixels::Rgb ? JCS_RGB : JCS_GRAYSCALE;
        // jpeg_set_defaults must come after in_color_space, from which it derives the JPEG colour
        // space. Forcing baseline tables keeps every quantizer entry within 8 bits. The clamp
        // turns 0 into 1 and 150 into 100.
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, std::clamp(shape.jpegQuality, 1, 100), TRUE);
        c.write_JFIF_header = TRUE;
        c.density_unit = 1; // dots per inch
        // Example: 299.6 dpi rounds to 300; 0.2 rounds to 0 and becomes 1; 70000 is cut to 65535
        // so that it fits UINT16.
        c.X_density = static_cast<UINT16>(std::clamp(std::lround(shape.dpiX), 1L, 65535L));
        c.Y_density = static_cast<UINT16>(std::clamp(std::lround(shape.dpiY), 1L, 65535L));
        jpeg_start_compress(&c, TRUE);
        return true;
    }

    bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) override
    {
        if (failed())
            return false;
        // next_scanline never exceeds m_height, so the unsigned difference cannot wrap. Example:
        // with height 100 and 90 rows written, a count of 11 is refused.
        if (m_pages == 0 || count > m_height - m_state.cinfo.next_scanline)
            return fail(EINVAL, "jpeg: rows beyond the page");
        if (setjmp(m_state.jump))
            return failed_();
        for (std::uint32_t i = 0; i < count; ++i) {
            // The library only reads the row; the const_cast is needed only because JSAMPROW is
            // not const.
            JSAMPROW row = const_cast<JSAMPROW>(rows + i * stride);
            jpeg_write_scanlines(&m_state.cinfo, &row, 1);
        }
        return true;
    }

    bool endPage() override
    {
        if (failed())
            return false;
        // A page ends only after every row was written.
        if (m_pages == 0 || m_state.cinfo.next_scanline != m_height)
            return fail(EINVAL, "jpeg: page ended early");
        if (setjmp(m_state.jump))
            return failed_();
        // This flushes the rest of the data through termDestination, so finish() has nothing left
        // to write.
        jpeg_finish_compress(&m_state.cinfo);
        m_finished = true;
        return true;
    }

    bool finish() override
    {
        return !failed() && m_finished;
    }

private:
    // After a longjmp out of the library: the write's own errno when a write failed.
    bool failed_()
    {
        // A failed write leaves FileOutput's errno (for instance ENOSPC), which says more than the
        // library's text does.
        if (m_out.error() != 0)
            return fail(m_out.error(), "jpeg: write");
        return fail(EIO, std::string("jpeg: ") + m_state.message);
    }

    FileOutput m_out;
    JpegState m_state;
    bool m_created = false;
    bool m_finished = false;
    int m_pages = 0;
    std::uint32_t m_height = 0;
};

} // namespace

std::unique_ptr<RasterSink> makeJpegSink(int fd)
{
    return std::make_unique<JpegSink>(fd);
}

} // namespace Encoders
