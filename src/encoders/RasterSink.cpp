/*
 * Holds what every sink shares: row sizes, the first-failure record, and the factory that picks an
 * encoder by format.
 */
#include "RasterSink.h"

#include "EncoderSinks.h"

namespace Encoders
{

std::size_t rowBytes(Pixels pixels, std::uint32_t width)
{
    switch (pixels) {
    case Pixels::Rgb:
        return std::size_t(width) * 3;
    case Pixels::Gray:
        return width;
    case Pixels::Mono:
        // Bits are rounded up to whole bytes: 10 pixels need 2 bytes.
        return (std::size_t(width) + 7) / 8;
    }
    return 0;
}

bool RasterSink::fail(int error, const std::string& text)
{
    // Only the first failure is kept; later ones return false without changing it.
    if (m_error == 0) {
        m_error = error != 0 ? error : 5; // EIO when the cause gave no number
        m_errorText = text;
    }
    return false;
}

std::unique_ptr<RasterSink> makeRasterSink(Format format, int fd)
{
    switch (format) {
    case Format::Png:
        return makePngSink(fd);
    case Format::Jpeg:
        return makeJpegSink(fd);
    case Format::Bmp:
        return makeBmpSink(fd);
    case Format::Tiff:
        return makeTiffSink(fd);
    }
    return nullptr;
}

bool supports(Format format, Pixels pixels)
{
    // Only JPEG with 1-bit pixels is refused.
    return !(format == Format::Jpeg && pixels == Pixels::Mono);
}

} // namespace Encoders
