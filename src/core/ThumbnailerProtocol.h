#pragma once

// The wire format between the program and orvane-thumbnailer, the helper that opens PDF files with
// poppler: whether a file needs a password, how many pages it has, and small images of its pages.
// Standard C++ only: the helper links nothing of Qt. Numbers are 32-bit in the machine's order
// (both ends run on the same machine).
//
//   open request:  u32 kOpen, u32 box width, u32 box height, u32 n, path (n bytes), u32 m, password (m bytes)
//   open reply:    u32 OpenStatus, i32 pages that exist, i32 pages the page tree states (its /Count);
//                  both 0 unless Opened
//   page request:  u32 kPage, u32 index (0-based)
//   page reply:    u32 index, u32 width, u32 height, then width * height pixels of 4 bytes (QImage's
//                  Format_ARGB32); width 0 when the page could not be drawn.
//
//   fonts request: u32 kFonts, u32 n, n x u32 page (1-based)
//   fonts reply:   u32 k, then k x (u32 n, name of n bytes): the fonts those pages use that are neither
//                  embedded nor Type 3, each once, in the order found; k = kNoAnswer when no document is open
//   sizes request: u32 kPageSizes, u32 box (RenderProtocol::PageBox), u32 n, n x u32 page (1-based)
//   sizes reply:   u32 n (kNoAnswer when no document is open), then n x (f64 width, f64 height): each
//                  page's box in points, within the MediaBox (a Trim, Bleed or ArtBox the page lacks is
//                  its CropBox), sides swapped for a page turned by 90 or 270 degrees; 0 x 0 for a page
//                  that cannot be read
//
// The helper ends when its input ends. A page request before a successful open is answered with width 0.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace ThumbnailerProtocol
{

constexpr std::uint32_t kOpen = 1;
constexpr std::uint32_t kPage = 2;
constexpr std::uint32_t kFonts = 3;
constexpr std::uint32_t kPageSizes = 4;
// A count in a reply that means "no document open".
constexpr std::uint32_t kNoAnswer = 0xFFFFFFFFu;
constexpr std::size_t kOpenReplyBytes = 12;

enum OpenStatus : std::uint32_t {
    Opened = 0,     // readable with the password given (or none needed)
    Locked = 1,     // a PDF that this password (or none) does not open
    Unreadable = 2, // missing, not a regular file, not a PDF, damaged beyond repair
};

// Largest box side and path or password the helper accepts; anything larger is not one of ours.
constexpr std::uint32_t kMaxBoxSide = 4096;
constexpr std::uint32_t kMaxTextBytes = 64 * 1024;
// Most pages one fonts or sizes request names.
constexpr std::uint32_t kMaxPages = 10000000;

inline void appendU32(std::string& out, std::uint32_t value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

inline std::string encodeOpen(std::uint32_t boxWidth, std::uint32_t boxHeight, const std::string& path,
                              const std::string& password)
{
    std::string out;
    appendU32(out, kOpen);
    appendU32(out, boxWidth);
    appendU32(out, boxHeight);
    appendU32(out, static_cast<std::uint32_t>(path.size()));
    out += path;
    appendU32(out, static_cast<std::uint32_t>(password.size()));
    out += password;
    return out;
}

inline std::string encodePage(std::uint32_t index)
{
    std::string out;
    appendU32(out, kPage);
    appendU32(out, index);
    return out;
}

// A fonts or sizes request: `head` (kFonts; kPageSizes and the box), then the pages.
template <typename Pages> std::string encodePages(std::initializer_list<std::uint32_t> head, const Pages& pages)
{
    std::string out;
    for (const std::uint32_t value : head)
        appendU32(out, value);
    appendU32(out, static_cast<std::uint32_t>(pages.size()));
    for (const auto page : pages)
        appendU32(out, static_cast<std::uint32_t>(page));
    return out;
}

} // namespace ThumbnailerProtocol
