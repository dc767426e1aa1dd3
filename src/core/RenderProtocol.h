#pragma once

// Wire format between the conversion worker and orvane-gs-render (both ends on one machine,
// native byte order):
//   request: uint32 argument count, then per argument uint32 byte length and the bytes
//   reply:   int32 result of gsapi_init_with_args
// The helper ends cleanly when its input closes. A missing reply means the interpreter crashed.

#include <cstdint>

namespace RenderProtocol
{
// Sanity limits so a garbled request cannot make the helper allocate without bound.
constexpr std::uint32_t kMaxArgs = 64;
constexpr std::uint32_t kMaxArgBytes = 64 * 1024;
} // namespace RenderProtocol
