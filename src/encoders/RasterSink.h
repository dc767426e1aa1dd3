#pragma once

// Rows in, an image file out. A renderer (Ghostscript's display device, poppler's Splash, ...)
// hands its raster to a RasterSink top row first, whole or in bands; the sink encodes it into the
// file descriptor it was given and checks every write. A sink that failed stays failed: later
// calls return false and error() keeps the first reason. Standard C++ only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Encoders
{

enum class Format { Png, Jpeg, Bmp, Tiff };

// How the rows the sink is given hold their pixels.
enum class Pixels {
    Rgb,  // 3 bytes a pixel: red, green, blue
    Gray, // 1 byte a pixel, 0 black
    Mono, // 1 bit a pixel, most significant bit first, 1 black (ink), 0 white
};

enum class TiffCompression { None, Lzw, Deflate, PackBits };

// Chosen by measurement over the corpus (see bench/render-bench.sh): Deflate with the horizontal
// predictor gives the smallest files at about the same time as LZW.
constexpr TiffCompression kDefaultTiffCompression = TiffCompression::Deflate;

struct RasterShape
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Pixels pixels = Pixels::Rgb;
    double dpiX = 72; // stored in the file's own resolution field (pHYs, JFIF density, ...)
    double dpiY = 72;
    int jpegQuality = 75;                                       // 1-100, libjpeg's scale (as -dJPEGQ)
    TiffCompression tiffCompression = kDefaultTiffCompression; // Mono pages always use CCITT G4
};

// Bytes of one row of `pixels` `width` pixels wide, without padding.
std::size_t rowBytes(Pixels pixels, std::uint32_t width);

class RasterSink
{
public:
    virtual ~RasterSink() = default;

    // Starts the next image; only a multi-page sink (TIFF) takes more than one.
    virtual bool beginPage(const RasterShape& shape) = 0;
    // `count` rows of the page, in order from the top, the first at `rows`, `stride` bytes apart.
    virtual bool writeRows(const std::uint8_t* rows, std::size_t stride, std::uint32_t count) = 0;
    // Ends the page once all its rows were written.
    virtual bool endPage() = 0;
    // Writes whatever is left. On true the file holds a whole image; it is not closed (the caller
    // owns the descriptor).
    virtual bool finish() = 0;

    // errno of the first failure (ENOSPC for a full disk, EIO when an encoder failed), 0 when none.
    int error() const
    {
        return m_error;
    }
    // What failed, in a few words for a log ("write: No space left on device").
    const std::string& errorText() const
    {
        return m_errorText;
    }
    bool failed() const
    {
        return m_error != 0;
    }

protected:
    // Records the first failure; always returns false.
    bool fail(int error, const std::string& text);

private:
    int m_error = 0;
    std::string m_errorText;
};

// A sink writing `format` into `fd` from its current start (offset 0). Only Tiff takes several pages.
std::unique_ptr<RasterSink> makeRasterSink(Format format, int fd);

// Whether `format` can hold `pixels` (JPEG has no 1-bit form).
bool supports(Format format, Pixels pixels);

} // namespace Encoders
