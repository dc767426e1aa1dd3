#pragma once

// Whether an image file the interpreter wrote is whole. The interpreter does not report a failed
// write (a full disk gives a cut-off file and success), so the file's own structure is checked:
// PNG ends with its IEND chunk, JPEG with its end-of-image marker, BMP is as long as its header
// says, TIFF holds every strip its directory names. Standard C++ and POSIX only: the render helper
// links no Qt.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ImageCheck
{
namespace detail
{
inline bool readAt(int fd, std::uint64_t offset, void* buffer, std::size_t length)
{
    auto* p = static_cast<char*>(buffer);
    while (length > 0) {
        const ssize_t n = pread(fd, p, length, static_cast<off_t>(offset));
        if (n <= 0)
            return false;
        p += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

class TiffReader
{
public:
    TiffReader(int fd, std::uint64_t size, bool bigEndian) : m_fd(fd), m_size(size), m_bigEndian(bigEndian)
    {
    }

    bool u16(std::uint64_t offset, std::uint32_t& value) const
    {
        unsigned char b[2];
        if (offset + 2 > m_size || !readAt(m_fd, offset, b, 2))
            return false;
        value = m_bigEndian ? (b[0] << 8 | b[1]) : (b[1] << 8 | b[0]);
        return true;
    }

    bool u32(std::uint64_t offset, std::uint32_t& value) const
    {
        unsigned char b[4];
        if (offset + 4 > m_size || !readAt(m_fd, offset, b, 4))
            return false;
        value = m_bigEndian ? (std::uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3])
                            : (std::uint32_t(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0]);
        return true;
    }

    // Value `index` of a SHORT or LONG entry whose values start at `values`.
    bool value(std::uint32_t type, std::uint64_t values, std::uint32_t index, std::uint32_t& out) const
    {
        if (type == 3)
            return u16(values + 2ull * index, out);
        if (type == 4)
            return u32(values + 4ull * index, out);
        return false;
    }

    // Where the values of the 12-byte entry at `entry` are: inside it when they fit in 4 bytes.
    bool valuesAt(std::uint64_t entry, std::uint32_t type, std::uint32_t count, std::uint64_t& values) const
    {
        const std::uint64_t bytes = (type == 3 ? 2ull : 4ull) * count;
        if (bytes <= 4) {
            values = entry + 8;
            return true;
        }
        std::uint32_t offset = 0;
        if (!u32(entry + 8, offset) || offset + bytes > m_size)
            return false;
        values = offset;
        return true;
    }

    bool complete() const
    {
        std::uint32_t ifd = 0;
        std::uint32_t entries = 0;
        if (!u32(4, ifd) || !u16(ifd, entries) || ifd + 2ull + 12ull * entries > m_size)
            return false;
        std::uint64_t offsets = 0, counts = 0;
        std::uint32_t offsetType = 0, countType = 0, strips = 0, countStrips = 0;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::uint64_t entry = ifd + 2ull + 12ull * i;
            std::uint32_t tag = 0, type = 0, count = 0;
            if (!u16(entry, tag) || !u16(entry + 2, type) || !u32(entry + 4, count))
                return false;
            if (tag == 273) {
                if (!valuesAt(entry, type, count, offsets))
                    return false;
                offsetType = type;
                strips = count;
            } else if (tag == 279) {
                if (!valuesAt(entry, type, count, counts))
                    return false;
                countType = type;
                countStrips = count;
            }
        }
        if (strips == 0 || strips != countStrips)
            return false;
        for (std::uint32_t i = 0; i < strips; ++i) {
            std::uint32_t offset = 0, count = 0;
            if (!value(offsetType, offsets, i, offset) || !value(countType, counts, i, count) ||
                std::uint64_t(offset) + count > m_size)
                return false;
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size;
    bool m_bigEndian;
};
} // namespace detail

// True when the file open as `fd` is a whole PNG, JPEG, BMP or TIFF image.
inline bool isComplete(int fd)
{
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || info.st_size < 8)
        return false;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    unsigned char head[8];
    if (!detail::readAt(fd, 0, head, sizeof head))
        return false;

    if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) {
        static const unsigned char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        unsigned char tail[12];
        return size >= 20 && detail::readAt(fd, size - 12, tail, 12) && std::memcmp(tail, iend, 12) == 0;
    }
    if (head[0] == 0xFF && head[1] == 0xD8) {
        unsigned char tail[2];
        return detail::readAt(fd, size - 2, tail, 2) && tail[0] == 0xFF && tail[1] == 0xD9;
    }
    if (head[0] == 'B' && head[1] == 'M') {
        const std::uint32_t declared = head[2] | head[3] << 8 | head[4] << 16 | std::uint32_t(head[5]) << 24;
        return declared == size;
    }
    if (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0)
        return detail::TiffReader(fd, size, head[0] == 'M').complete();
    return false;
}
} // namespace ImageCheck
