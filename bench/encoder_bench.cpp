// Encoder settings by measurement: encodes raw PPM/PGM page rasters (rendered beforehand, e.g. by
// `gs -sDEVICE=ppmraw`) with each PNG filter and deflate level and each TIFF compression, and
// prints the time and size of each setting over all pages.
//   orvane-bench-encoders page1.ppm page2.ppm ...

#include "EncoderSinks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// A page as read from disk: its shape (width, height, pixel kind) and its rows stored back to back
// at the stride Encoders::rowBytes gives for that kind and width.
struct Raster
{
    Encoders::RasterShape layout;
    std::vector<std::uint8_t> pixels;
};

// Reads a binary PPM or PGM with maxval 255. It returns false when the file cannot be opened, the
// header does not parse, maxval differs from 255, or fewer pixel bytes follow than height rows
// need. Any magic other than "P6" is read as gray.
bool load(const char* path, Raster& raster)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    char magic[3] = {};
    unsigned width = 0, height = 0, maxval = 0;
    // "%2s " reads the magic and skips the blanks after it. If the next byte is '#', the comment
    // line is consumed up to its newline.
    if (std::fscanf(f, "%2s ", magic) == 1 && std::fgetc(f) == '#') {
        // Ghostscript names itself in a comment line.
        while (std::fgetc(f) != '\n') {
        }
    } else {
        // Without a comment line, the fgetc above has taken the first digit of the width. Going
        // back to byte 3, just past the two-byte magic and its separator, puts that digit back.
        std::fseek(f, 3, SEEK_SET);
    }
    if (std::fscanf(f, "%u %u %u", &width, &height, &maxval) != 3 || maxval != 255) {
        std::fclose(f);
        return false;
    }
    // Consumes the single whitespace byte that ends the header; the pixel bytes start right after
    // it.
    std::fgetc(f);
    raster.layout.width = width;
    raster.layout.height = height;
    raster.layout.pixels = std::string(magic) == "P6" ? Encoders::Pixels::Rgb : Encoders::Pixels::Gray;
    raster.pixels.resize(Encoders::rowBytes(raster.layout.pixels, width) * height);
    const bool ok = std::fread(raster.pixels.data(), 1, raster.pixels.size(), f) == raster.pixels.size();
    std::fclose(f);
    return ok;
}

// Encodes every raster through a new sink from `make`, each into its own temporary file. It then
// prints the setting's summed wall time and summed output size. The timing covers sink creation
// and encoding, not making, sizing or closing the file.
template <typename Make>
void measure(const char* name, const std::vector<Raster>& rasters, Make make,
             Encoders::TiffCompression compression = Encoders::kDefaultTiffCompression)
{
    double seconds = 0;
    long long bytes = 0;
    for (const Raster& raster : rasters) {
        char path[] = "/tmp/orvane-bench-XXXXXX";
        const int fd = mkstemp(path);
        // Once unlinked, the file is reachable only through fd, so nothing stays in /tmp, and
        // fstat still reports what was written.
        unlink(path);
        const auto start = std::chrono::steady_clock::now();
        Encoders::RasterShape layout = raster.layout;
        // The compression reaches the sink through the layout given to beginPage; the PNG runs
        // leave it at the default.
        layout.tiffCompression = compression;
        auto sink = make(fd, layout);
        const std::size_t stride = Encoders::rowBytes(raster.layout.pixels, raster.layout.width);
        // The calls short-circuit, so a failed step skips the later ones. The bytes written up to
        // the failure still count toward the size.
        const bool ok = sink->beginPage(layout) &&
                        sink->writeRows(raster.pixels.data(), stride, raster.layout.height) && sink->endPage() &&
                        sink->finish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        struct stat info
        {
        };
        fstat(fd, &info);
        bytes += info.st_size;
        close(fd);
        if (!ok)
            std::fprintf(stderr, "%s failed: %s\n", name, sink->errorText().c_str());
    }
    std::printf("%-22s %8.3f s %10.2f MB\n", name, seconds, bytes / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Raster> rasters;
    for (int i = 1; i < argc; ++i) {
        Raster raster;
        if (!load(argv[i], raster)) {
            std::fprintf(stderr, "cannot read %s (binary PPM/PGM, maxval 255)\n", argv[i]);
            return 1;
        }
        rasters.push_back(std::move(raster));
    }
    // Indexed by the filter number. Slot 3 is empty and filter 3 is not in the loop below.
    const char* filters[] = {"none", "sub", "up", "", "paeth"};
    for (const int filter : {0, 1, 2, 4})
        for (const int level : {1, 3, 4, 5, 6}) {
            const std::string name = std::string("png ") + filters[filter] + " level " + std::to_string(level);
            measure(name.c_str(), rasters, [&](int fd, const Encoders::RasterShape&) {
                Encoders::PngOptions options;
                options.filter = filter;
                options.level = level;
                return Encoders::makePngSink(fd, options);
            });
        }
    // Default PngOptions except wholePageBytes set to 0; the name is only the printed label.
    measure("png sub 6 streamed", rasters, [](int fd, const Encoders::RasterShape&) {
        Encoders::PngOptions options;
        options.wholePageBytes = 0;
        return Encoders::makePngSink(fd, options);
    });
    const struct
    {
        const char* name;
        Encoders::TiffCompression compression;
    } tiffs[] = {{"tif none", Encoders::TiffCompression::None},
                 {"tif lzw", Encoders::TiffCompression::Lzw},
                 {"tif deflate", Encoders::TiffCompression::Deflate},
                 {"tif packbits", Encoders::TiffCompression::PackBits}};
    for (const auto& tiff : tiffs)
        measure(
            tiff.name, rasters, [](int fd, const Encoders::RasterShape&) { return Encoders::makeTiffSink(fd); },
            tiff.compression);
    return 0;
}
