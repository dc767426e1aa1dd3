#pragma once

// Wire format between the conversion worker and orvane-gs-render (both ends on one machine,
// native byte order):
//   request: uint32 argument count, then per argument uint32 byte length and the bytes
//   reply:   int32 result of gsapi_init_with_args
// The helper ends cleanly when its input closes. A missing reply means the interpreter crashed.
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
// Sanity limits so a garbled request cannot make the helper allocate without bound.
constexpr std::uint32_t kMaxArgs = 64;
constexpr std::uint32_t kMaxArgBytes = 64 * 1024;

constexpr std::size_t kReplySize = sizeof(std::int32_t);
using Reply = std::array<char, kReplySize>;

inline void appendU32(std::string& out, std::uint32_t value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The request for `args`: any sequence of byte strings with data() and size().
template <typename Args> std::string encodeRequest(const Args& args)
{
    std::string request;
    appendU32(request, static_cast<std::uint32_t>(std::size(args)));
    for (const auto& arg : args) {
        appendU32(request, static_cast<std::uint32_t>(arg.size()));
        request.append(arg.data(), static_cast<std::size_t>(arg.size()));
    }
    return request;
}

// Reads one request through `readExact(void* buffer, std::size_t length)`, which fills the whole buffer
// or returns false. False at the end of the input or on a request beyond the limits.
template <typename ReadExact> bool decodeRequest(ReadExact&& readExact, std::vector<std::string>& args)
{
    std::uint32_t count = 0;
    if (!readExact(&count, sizeof count) || count == 0 || count > kMaxArgs)
        return false;
    args.assign(count, std::string());
    for (std::string& arg : args) {
        std::uint32_t length = 0;
        if (!readExact(&length, sizeof length) || length > kMaxArgBytes)
            return false;
        arg.resize(length);
        if (length > 0 && !readExact(arg.data(), length))
            return false;
    }
    return true;
}

inline Reply encodeReply(std::int32_t result)
{
    Reply reply{};
    std::memcpy(reply.data(), &result, sizeof result);
    return reply;
}

inline std::int32_t decodeReply(const char* bytes)
{
    std::int32_t result = 0;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}
} // namespace RenderProtocol
