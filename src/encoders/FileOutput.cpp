/*
 * Writes to a file descriptor at explicit offsets with pwrite, and reads back with pread, looping
 * over short and interrupted transfers. write is writeAt at the current position and advances that
 * position only on success. The first failed write stores its errno, and every later write then
 * returns false at once.
 */
#include "FileOutput.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

namespace Encoders
{

bool FileOutput::write(const void* data, std::size_t length)
{
    if (!writeAt(m_position, data, length))
        return false;
    m_position += length;
    return true;
}

bool FileOutput::writeAt(std::uint64_t offset, const void* data, std::size_t length)
{
    if (m_error != 0)
        return false;
    const auto* p = static_cast<const char*>(data);
    std::uint64_t at = offset;
    std::size_t left = length;
    while (left > 0) {
        const ssize_t n = pwrite(m_fd, p, left, static_cast<off_t>(at));
        // An interrupted call is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without saying why is a full disk in practice.
            m_error = n < 0 ? errno : ENOSPC;
            return false;
        }
        p += n;
        at += static_cast<std::uint64_t>(n);
        left -= static_cast<std::size_t>(n);
    }
    // Writing below the end never shrinks the recorded size.
    if (at > m_size)
        m_size = at;
    return true;
}

std::size_t FileOutput::readAt(std::uint64_t offset, void* data, std::size_t length)
{
    auto* p = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = pread(m_fd, p + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // Stops at end of file or on an error, returning the bytes read so far; a read error is
        // not stored in m_error.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

} // namespace Encoders
