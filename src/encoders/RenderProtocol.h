#pragma once

// Wire format between the conversion worker and a render helper (orvane-gs-render and any other
// helper that renders pages; both ends on one machine, native byte order):
//   request: uint32 field count, then per field uint32 byte length and the bytes (see Field)
//   reply:   uint32 request id, int32 result, int32 system error number (0 when none),
//            int32 page the result is about (0 when none)
// A helper answers every request with exactly one reply carrying the request's id, so a stray or
// missing reply is seen at once. It ends cleanly when its input closes; a missing reply means it
// crashed. parseRequest() is the one place a helper reads a request: every field is checked and
// numbers are taken as numbers, so no request text ever reaches an interpreter as code.
// Standard C++ only: the helpers link no Qt.

#include "RasterSink.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace RenderProtocol
{
// Fields of a page request, in order, all text.
enum Field : std::size_t {
    RequestId,       // decimal, 1 to 2^32-1, echoed by the reply
    PdfPath,         // the document (absolute), opened as PDF whatever it holds
    Password,        // its password, empty when none
    Pages,           // page numbers, 1-based, decimal, comma-separated, in the order they are written:
                     // one page, or the pages of one multi-page TIFF
    Resolution,      // dots per inch, decimal, may have a fraction: one for every page, or one per page
    OutputFolder,    // where the image is written, first without a name (absolute)
    OutputPath,      // the image's final name, directly in OutputFolder
    Replace,         // "1": replace whatever entry has that name; "0": fail when the name is taken
    ImageFormat,     // "png", "jpg", "bmp" or "tif"
    ColourMode,      // "rgb", "gray", "mono" (1 bit) or "rgba" (PNG with a see-through background)
    Quality,         // JPEG quality, 1-100
    Smoothing,       // "1": smooth text and line art; "0": exact vectors
    Compression,     // "none", "lzw", "deflate" or "packbits" (a mono TIFF is always CCITT G4)
    PageArea,        // the page box the image shows: "media", "crop", "trim", "bleed" or "art"
    Annotations,     // annotations drawn: "screen" (as a viewer shows them), "print" or "none"
    CleanOnly,       // "1": write the image only when the renderer reports no error inside the page
    InkOnly,         // "1": write the image only when none of its pages is one colour all over
    FieldCount,
};

// Results beyond the renderer's own error codes (all negative, as Ghostscript's errors are).
constexpr std::int32_t kOutputNotCreated = -10010;  // the image could not be started in the folder
constexpr std::int32_t kImageIncomplete = -10011;   // the page ended without a whole image
constexpr std::int32_t kImageNotPlaced = -10012;    // the finished image could not get its name
constexpr std::int32_t kBadRequest = -10013;        // a request the helper refuses (see parseRequest)
constexpr std::int32_t kDocumentNotOpened = -10014; // the document could not be opened
                                                    // (the renderer's code in place of the system error)
constexpr std::int32_t kImageNotWritten = -10015;   // encoding or writing the image failed (system error)

// Sanity limits so a garbled request cannot make the helper allocate without bound.
constexpr std::uint32_t kMaxFields = 64;
constexpr std::uint32_t kMaxFieldBytes = 64 * 1024;
constexpr double kMinResolution = 1;
constexpr double kMaxResolution = 10000;
constexpr int kMaxPage = 10'000'000;

enum class Colour { Rgb, Gray, Mono, RgbAlpha };
enum class PageBox { Media, Crop, Trim, Bleed, Art };
enum class AnnotationMode { Screen, Print, None };

// Which renderer drew a page, in a reply's notes.
enum class Renderer : std::int32_t { None = 0, Ghostscript = 1, GhostscriptLegacy = 2, Poppler = 3 };

// A request as both ends see it.
struct PageRequest
{
    std::uint32_t id = 0;
    std::string pdfPath;
    std::string password;
    std::vector<int> pages;
    std::vector<double> resolutions; // one per page (a request with one value for several is expanded)
    std::string outputFolder;
    std::string outputPath;
    bool replace = false;
    Encoders::Format format = Encoders::Format::Png;
    Colour colour = Colour::Rgb;
    int quality = 75;
    bool smoothing = true;
    Encoders::TiffCompression tiffCompression = Encoders::kDefaultTiffCompression;
    PageBox pageBox = PageBox::Crop;
    AnnotationMode annotations = AnnotationMode::Screen;
    bool cleanOnly = false;
    bool inkOnly = false;
};

constexpr std::size_t kReplySize = 5 * sizeof(std::int32_t);
using Reply = std::array<char, kReplySize>;

struct ReplyFields
{
    std::uint32_t id = 0;
    std::int32_t result = 0;
    std::int32_t systemError = 0;
    std::int32_t page = 0;
    // Which renderer drew the image (bits 0-3, a Renderer), whether it reported an error inside a
    // page it drew (kDamaged: the image is kept, but may be incomplete) and whether a page it drew is
    // one colour all over (kPlain: blank, or drawn blank without a word).
    std::int32_t notes = 0;
};

// What a helper found out about one request, before it becomes a reply.
struct Outcome
{
    std::int32_t result = 0;
    std::int32_t systemError = 0;
    std::int32_t page = 0;
    bool damaged = false;
    bool plain = false; // a page is one colour all over
};

constexpr std::int32_t kDamaged = 0x10;
constexpr std::int32_t kPlain = 0x20;
// A page drawn with errors where only a clean one was asked for (CleanOnly): nothing was written.
constexpr std::int32_t kNotClean = -10016;
// A page drawn one colour all over where only an image with ink was asked for (InkOnly): nothing
// was written.
constexpr std::int32_t kNoInk = -10017;

inline std::int32_t notes(Renderer renderer, bool damaged, bool plain = false)
{
    return static_cast<std::int32_t>(renderer) | (damaged ? kDamaged : 0) | (plain ? kPlain : 0);
}
inline Renderer rendererOf(std::int32_t notes)
{
    return static_cast<Renderer>(notes & 0x0f);
}
inline bool isDamaged(std::int32_t notes)
{
    return (notes & kDamaged) != 0;
}
inline bool isPlain(std::int32_t notes)
{
    return (notes & kPlain) != 0;
}

namespace detail
{
inline void appendU32(std::string& out, std::uint32_t value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A whole decimal number in [low, high], nothing else (no sign, space or suffix).
inline bool parseInt(const std::string& text, long long low, long long high, long long& out)
{
    if (text.empty() || text.size() > 18)
        return false;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return false;
    out = value;
    return true;
}

// Digits with at most one '.', within [low, high].
inline bool parseDecimal(const std::string& text, double low, double high, double& out)
{
    if (text.empty() || text.size() > 32)
        return false;
    int dots = 0;
    for (const char c : text) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    if (dots > 1 || text.front() == '.' || text.back() == '.')
        return false;
    // Only digits and one dot reach strtod: no locale, exponent, hex or infinity can slip in.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < low || value > high)
        return false;
    out = value;
    return true;
}

inline bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path.front() == '/' && path.find('\0') == std::string::npos;
}

template <typename T, std::size_t N>
bool parseName(const std::string& text, const char* const (&names)[N], const T (&values)[N], T& out)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = values[i];
            return true;
        }
    return false;
}

inline const char* const kFormatNames[] = {"png", "jpg", "bmp", "tif"};
inline const Encoders::Format kFormats[] = {Encoders::Format::Png, Encoders::Format::Jpeg, Encoders::Format::Bmp,
                                            Encoders::Format::Tiff};
inline const char* const kColourNames[] = {"rgb", "gray", "mono", "rgba"};
inline const Colour kColours[] = {Colour::Rgb, Colour::Gray, Colour::Mono, Colour::RgbAlpha};
inline const char* const kCompressionNames[] = {"none", "lzw", "deflate", "packbits"};
inline const char* const kPageBoxNames[] = {"media", "crop", "trim", "bleed", "art"};
inline const PageBox kPageBoxes[] = {PageBox::Media, PageBox::Crop, PageBox::Trim, PageBox::Bleed, PageBox::Art};
inline const char* const kAnnotationNames[] = {"screen", "print", "none"};
inline const AnnotationMode kAnnotationModes[] = {AnnotationMode::Screen, AnnotationMode::Print,
                                                  AnnotationMode::None};
inline const Encoders::TiffCompression kCompressions[] = {
    Encoders::TiffCompression::None, Encoders::TiffCompression::Lzw, Encoders::TiffCompression::Deflate,
    Encoders::TiffCompression::PackBits};

template <typename T, std::size_t N> const char* nameOf(T value, const char* const (&names)[N], const T (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return names[i];
    return "";
}
} // namespace detail

inline const char* formatName(Encoders::Format format)
{
    return detail::nameOf(format, detail::kFormatNames, detail::kFormats);
}
inline const char* colourName(Colour colour)
{
    return detail::nameOf(colour, detail::kColourNames, detail::kColours);
}
inline const char* compressionName(Encoders::TiffCompression compression)
{
    return detail::nameOf(compression, detail::kCompressionNames, detail::kCompressions);
}
inline bool parseCompression(const std::string& text, Encoders::TiffCompression& out)
{
    return detail::parseName(text, detail::kCompressionNames, detail::kCompressions, out);
}

// The fields of `request`, in order.
inline std::vector<std::string> requestFields(const PageRequest& request)
{
    std::vector<std::string> fields(FieldCount);
    fields[RequestId] = std::to_string(request.id);
    fields[PdfPath] = request.pdfPath;
    fields[Password] = request.password;
    for (const int page : request.pages) {
        if (!fields[Pages].empty())
            fields[Pages] += ',';
        fields[Pages] += std::to_string(page);
    }
    for (const double resolution : request.resolutions) {
        char number[40];
        std::snprintf(number, sizeof number, "%.4f", resolution);
        std::string text = number;
        while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'))
            text.pop_back();
        if (!fields[Resolution].empty())
            fields[Resolution] += ',';
        fields[Resolution] += text;
    }
    fields[OutputFolder] = request.outputFolder;
    fields[OutputPath] = request.outputPath;
    fields[Replace] = request.replace ? "1" : "0";
    fields[ImageFormat] = formatName(request.format);
    fields[ColourMode] = colourName(request.colour);
    fields[Quality] = std::to_string(request.quality);
    fields[Smoothing] = request.smoothing ? "1" : "0";
    fields[Compression] = compressionName(request.tiffCompression);
    fields[PageArea] = detail::nameOf(request.pageBox, detail::kPageBoxNames, detail::kPageBoxes);
    fields[Annotations] = detail::nameOf(request.annotations, detail::kAnnotationNames, detail::kAnnotationModes);
    fields[CleanOnly] = request.cleanOnly ? "1" : "0";
    fields[InkOnly] = request.inkOnly ? "1" : "0";
    return fields;
}

// Reads and checks every field. False, with `why` saying which field, on anything out of order;
// the id is filled in first, whenever it can be read, so even a refusal answers the right request.
inline bool parseRequest(const std::vector<std::string>& fields, PageRequest& out, std::string& why)
{
    using namespace detail;
    long long number = 0;
    if (fields.size() != FieldCount) {
        why = "field count";
        return false;
    }
    if (!parseInt(fields[RequestId], 1, 0xffffffffLL, number)) {
        why = "request id";
        return false;
    }
    out.id = static_cast<std::uint32_t>(number);
    if (!isAbsolutePath(fields[PdfPath])) {
        why = "document path";
        return false;
    }
    out.pdfPath = fields[PdfPath];
    if (fields[Password].find('\0') != std::string::npos) {
        why = "password";
        return false;
    }
    out.password = fields[Password];
    out.pages.clear();
    std::size_t start = 0;
    const std::string& pages = fields[Pages];
    for (;;) {
        const std::size_t comma = pages.find(',', start);
        if (!parseInt(pages.substr(start, comma - start), 1, kMaxPage, number)) {
            why = "pages";
            return false;
        }
        out.pages.push_back(static_cast<int>(number));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    out.resolutions.clear();
    start = 0;
    const std::string& resolutions = fields[Resolution];
    for (;;) {
        const std::size_t comma = resolutions.find(',', start);
        double resolution = 0;
        if (!parseDecimal(resolutions.substr(start, comma - start), kMinResolution, kMaxResolution, resolution)) {
            why = "resolution";
            return false;
        }
        out.resolutions.push_back(resolution);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (out.resolutions.size() == 1)
        out.resolutions.resize(out.pages.size(), out.resolutions.front());
    if (out.resolutions.size() != out.pages.size()) {
        why = "resolution";
        return false;
    }
    // The image goes directly into the folder the request names, under a plain name.
    const std::string& folder = fields[OutputFolder];
    const std::string& path = fields[OutputPath];
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    std::string plainFolder = folder;
    while (plainFolder.size() > 1 && plainFolder.back() == '/')
        plainFolder.pop_back();
    if (!isAbsolutePath(folder) || !isAbsolutePath(path) || parent != plainFolder || name.empty() || name == "." ||
        name == "..") {
        why = "output path";
        return false;
    }
    out.outputFolder = folder;
    out.outputPath = path;
    if (fields[Replace] != "0" && fields[Replace] != "1") {
        why = "replace";
        return false;
    }
    out.replace = fields[Replace] == "1";
    if (!parseName(fields[ImageFormat], kFormatNames, kFormats, out.format)) {
        why = "format";
        return false;
    }
    if (!parseName(fields[ColourMode], kColourNames, kColours, out.colour) ||
        (out.colour == Colour::RgbAlpha && out.format != Encoders::Format::Png) ||
        (out.colour == Colour::Mono && out.format == Encoders::Format::Jpeg)) {
        why = "colour";
        return false;
    }
    if (!parseInt(fields[Quality], 1, 100, number)) {
        why = "quality";
        return false;
    }
    out.quality = static_cast<int>(number);
    if (fields[Smoothing] != "0" && fields[Smoothing] != "1") {
        why = "smoothing";
        return false;
    }
    out.smoothing = fields[Smoothing] == "1";
    if (!parseCompression(fields[Compression], out.tiffCompression)) {
        why = "tiff compression";
        return false;
    }
    if (!parseName(fields[PageArea], kPageBoxNames, kPageBoxes, out.pageBox)) {
        why = "page box";
        return false;
    }
    if (!parseName(fields[Annotations], kAnnotationNames, kAnnotationModes, out.annotations)) {
        why = "annotations";
        return false;
    }
    if (fields[CleanOnly] != "0" && fields[CleanOnly] != "1") {
        why = "clean only";
        return false;
    }
    out.cleanOnly = fields[CleanOnly] == "1";
    if (fields[InkOnly] != "0" && fields[InkOnly] != "1") {
        why = "ink only";
        return false;
    }
    out.inkOnly = fields[InkOnly] == "1";
    if (out.pages.size() > 1 && out.format != Encoders::Format::Tiff) {
        why = "pages";
        return false;
    }
    return true;
}

// The request for `fields`: any sequence of byte strings with data() and size().
template <typename Fields> std::string encodeRequest(const Fields& fields)
{
    std::string request;
    detail::appendU32(request, static_cast<std::uint32_t>(std::size(fields)));
    for (const auto& field : fields) {
        detail::appendU32(request, static_cast<std::uint32_t>(field.size()));
        request.append(field.data(), static_cast<std::size_t>(field.size()));
    }
    return request;
}

// Reads one request through `readExact(void* buffer, std::size_t length)`, which fills the whole buffer
// or returns false. False at the end of the input or on a request beyond the limits.
template <typename ReadExact> bool decodeRequest(ReadExact&& readExact, std::vector<std::string>& fields)
{
    std::uint32_t count = 0;
    if (!readExact(&count, sizeof count) || count == 0 || count > kMaxFields)
        return false;
    fields.assign(count, std::string());
    for (std::string& field : fields) {
        std::uint32_t length = 0;
        if (!readExact(&length, sizeof length) || length > kMaxFieldBytes)
            return false;
        field.resize(length);
        if (length > 0 && !readExact(field.data(), length))
            return false;
    }
    return true;
}

inline Reply encodeReply(const ReplyFields& fields)
{
    Reply reply{};
    std::memcpy(reply.data(), &fields.id, 4);
    std::memcpy(reply.data() + 4, &fields.result, 4);
    std::memcpy(reply.data() + 8, &fields.systemError, 4);
    std::memcpy(reply.data() + 12, &fields.page, 4);
    std::memcpy(reply.data() + 16, &fields.notes, 4);
    return reply;
}

inline ReplyFields decodeReply(const char* bytes)
{
    ReplyFields fields;
    std::memcpy(&fields.id, bytes, 4);
    std::memcpy(&fields.result, bytes + 4, 4);
    std::memcpy(&fields.systemError, bytes + 8, 4);
    std::memcpy(&fields.page, bytes + 12, 4);
    std::memcpy(&fields.notes, bytes + 16, 4);
    return fields;
}
} // namespace RenderProtocol
