#pragma once

// Wire format between the conversion worker and orvane-gs-render (both ends on one machine,
// native byte order):
//   request: uint32 field count, then per field uint32 byte length and the bytes (see Field)
//   reply:   int32 result, int32 system error number (0 when none)
// The helper keeps one interpreter and the last document open between requests and ends cleanly
// when its input closes. A missing reply means the interpreter crashed.
// Both ends include this header; the helper links no Qt, so it stays standard C++ only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace RenderProtocol
{
// Fields of a page request, in order; the device's arguments follow the fixed fields.
enum Field : std::size_t {
    PdfPath,      // the document, opened as PDF whatever it holds
    Password,     // its password, empty when none
    Page,         // page number, 1-based, decimal
    Resolution,   // dots per inch, decimal (may have a fraction)
    OutputFolder, // where the image is written, first without a name
    OutputPath,   // the image's final name (in OutputFolder)
    Replace,      // "1": replace whatever entry has that name; "0": fail when the name is taken
    DeviceArgs,   // first of the interpreter's device arguments
};

// Results beyond the interpreter's own error codes (all negative, as its errors are).
constexpr std::int32_t kOutputNotCreated = -10010;  // the image could not be started in the folder
constexpr std::int32_t kImageIncomplete = -10011;   // the interpreter ended the page without a whole image
constexpr std::int32_t kImageNotPlaced = -10012;    // the finished image could not get its name
constexpr std::int32_t kBadRequest = -10013;        // a request the helper cannot read
constexpr std::int32_t kDocumentNotOpened = -10014; // the interpreter could not open the document
                                                    // (its own error code in place of the system error)

// Sanity limits so a garbled request cannot make the helper allocate without bound.
constexpr std::uint32_t kMaxFields = 64;
constexpr std::uint32_t kMaxFieldBytes = 64 * 1024;

constexpr std::size_t kReplySize = 2 * sizeof(std::int32_t);
using Reply = std::array<char, kReplySize>;

inline void appendU32(std::string& out, std::uint32_t value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The request for `fields`: any sequence of byte strings with data() and size().
template <typename Fields> std::string encodeRequest(const Fields& fields)
{
    std::string request;
    appendU32(request, static_cast<std::uint32_t>(std::size(fields)));
    for (const auto& field : fields) {
        appendU32(request, static_cast<std::uint32_t>(field.size()));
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

inline Reply encodeReply(std::int32_t result, std::int32_t systemError)
{
    Reply reply{};
    std::memcpy(reply.data(), &result, sizeof result);
    std::memcpy(reply.data() + sizeof result, &systemError, sizeof systemError);
    return reply;
}

inline void decodeReply(const char* bytes, std::int32_t& result, std::int32_t& systemError)
{
    std::memcpy(&result, bytes, sizeof result);
    std::memcpy(&systemError, bytes + sizeof result, sizeof systemError);
}
} // namespace RenderProtocol
