#pragma once

// The sinks behind makeRasterSink, with the settings the benchmark varies.

#include "RasterSink.h"

namespace Encoders
{

struct PngOptions
{
    int level = 6;  // deflate level
    int filter = 1; // PNG filter type for 8-bit rows: 0 none, 1 Sub, 2 Up, 4 Paeth
    // Filtered rows up to this size are compressed in one call; a larger page streams through zlib.
    std::size_t wholePageBytes = std::size_t(96) << 20;
};

std::unique_ptr<RasterSink> makePngSink(int fd, const PngOptions& options = PngOptions());
std::unique_ptr<RasterSink> makeJpegSink(int fd);
std::unique_ptr<RasterSink> makeBmpSink(int fd);
std::unique_ptr<RasterSink> makeTiffSink(int fd);

} // namespace Encoders
