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
// The helper ends when its input ends. A page request before a successful open is answered with width 0.

#include <cstdint>
#include <cstring>
#include <string>

namespace ThumbnailerProtocol
{

constexpr std::uint32_t kOpen = 1;
constexpr std::uint32_t kPage = 2;
constexpr std::size_t kOpenReplyBytes = 12;

enum OpenStatus : std::uint32_t {
    Opened = 0,     // readable with the password given (or none needed)
    Locked = 1,     // a PDF that this password (or none) does not open
    Unreadable = 2, // missing, not a regular file, not a PDF, damaged beyond repair
};

// Largest box side and path or password the helper accepts; anything larger is not one of ours.
constexpr std::uint32_t kMaxBoxSide = 4096;
constexpr std::uint32_t kMaxTextBytes = 64 * 1024;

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

} // namespace ThumbnailerProtocol
