/*
 * Decides from a file's own bytes whether it is a whole PNG, JPEG, BMP or TIFF image. isComplete
 * picks the format from the first eight bytes and hands a Reader to that format's checker, while
 * tiffPageCount runs only the TIFF directory walk. Reader reads at offsets, bounded by the size
 * fstat reports for a regular file, so a check fails rather than reads past the end. Each checker
 * returns false at the first structure that does not fit.
 */
#include "ImageCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <libdeflate.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ImageCheck
{
namespace
{

// Reads the file through a window, so a large image is never held whole.
class Reader
{
public:
    explicit Reader(int fd) : m_fd(fd)
    {
        struct stat info
        {
        };
        // When fstat fails, or the file is not regular or is empty, the size stays 0, so every
        // read fails and the file is judged incomplete.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
            m_size = static_cast<std::uint64_t>(info.st_size);
    }

    std::uint64_t size() const
    {
        return m_size;
    }

    bool read(std::uint64_t offset, void* buffer, std::size_t length) const
    {
        // Written as a subtraction so that offset + length cannot wrap.
        if (offset > m_size || length > m_size - offset)
            return false;
        auto* p = static_cast<char*>(buffer);
        while (length > 0) {
            const ssize_t n = pread(m_fd, p, length, static_cast<off_t>(offset));
            // Running out of data, or any error, fails the whole read.
            if (n <= 0)
                return false;
            p += n;
            offset += static_cast<std::uint64_t>(n);
            length -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // CRC-32 of `length` bytes from `offset`, continuing `crc`.
    bool crc(std::uint64_t offset, std::uint64_t length, std::uint32_t& crc) const
    {
        // The buffer holds at most 1 MiB; a length of 0 leaves crc unchanged.
        std::vector<unsigned char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, 1 << 20)));
        while (length > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(length, buffer.size()));
            if (!read(offset, buffer.data(), n))
                return false;
            // libdeflate_crc32 continues from the CRC passed in, so the pieces chain into one CRC.
            crc = static_cast<std::uint32_t>(libdeflate_crc32(crc, buffer.data(), n));
            offset += n;
            length -= n;
        }
        return true;
    }

private:
    int m_fd;
    std::uint64_t m_size = 0;
};

std::uint32_t be32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

bool pngComplete(const Reader& file)
{
    // Chunks start after the 8-byte signature.
    std::uint64_t at = 8;
    bool first = true;
    bool sawData = false;
    // Each chunk takes 12 bytes beyond its data: length, type and CRC, 4 bytes each.
    while (at + 12 <= file.size()) {
        unsigned char head[8];
        if (!file.read(at, head, 8))
            return false;
        const std::uint32_t length = be32(head);
        // PNG limits a chunk's length to 2^31 - 1.
        if (length > 0x7fffffffu || at + 12 + length > file.size())
            return false;
        // A chunk type must be four ASCII letters.
        for (int i = 4; i < 8; ++i) {
            const unsigned char c = head[i];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return false;
        }
        if (first && std::memcmp(head + 4, "IHDR", 4) != 0)
            return false;
        first = false;
        // The CRC covers the type and the data, not the length.
        std::uint32_t crc = static_cast<std::uint32_t>(libdeflate_crc32(0, head + 4, 4));
        unsigned char stored[4];
        if (!file.crc(at + 8, length, crc) || !file.read(at + 8 + length, stored, 4) || be32(stored) != crc)
            return false;
        if (std::memcmp(head + 4, "IDAT", 4) == 0)
            sawData = true;
        at += 12 + std::uint64_t(length);
        // IEND must be empty, come after at least one IDAT and end exactly at the file's end, so
        // trailing bytes fail. An empty IEND at size - 12 gives at == size.
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            return sawData && length == 0 && at == file.size();
    }
    // Running out of chunks before IEND means the file was cut short.
    return false;
}

bool jpegComplete(const Reader& file)
{
    const std::uint64_t size = file.size();
    // isComplete has already checked the SOI marker.
    std::uint64_t at = 2; // after SOI
    bool sawFrame = false;
    bool sawScan = false;
    std::vector<unsigned char> buffer(1 << 16);
    while (at + 2 <= size) {
        unsigned char m[2];
        if (!file.read(at, m, 2) || m[0] != 0xFF)
            return false;
        // Moves one byte, so a run of fill bytes is consumed one at a time.
        if (m[1] == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const unsigned char marker = m[1];
        at += 2;
        if (marker == 0xD9) // EOI
            return sawFrame && sawScan && at == size;
        // TEM and the restart markers carry no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length
        // A stuffed zero or a second SOI cannot stand between segments.
        if (marker == 0x00 || marker == 0xD8)
            return false;
        unsigned char l[2];
        if (!file.read(at, l, 2))
            return false;
        const std::uint32_t length = std::uint32_t(l[0]) << 8 | l[1];
        // The length includes its own two bytes, so it is at least 2.
        if (length < 2 || at + length > size)
            return false;
        // Start-of-frame markers are C0 to CF, except DHT (C4), JPG (C8) and DAC (CC).
        if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            sawFrame = true;
        at += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the next marker that is neither a stuffed 0 nor a restart.
        sawScan = true;
        bool found = false;
        while (!found && at < size) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - at));
            if (!file.read(at, buffer.data(), n))
                return false;
            std::size_t i = 0;
            // Stopping at i + 1 < n leaves a 0xFF in the window's last byte to the next window.
            // With n = 65536 and 0xFF at index 65535, at advances by 65535 and the next window
            // starts on that byte.
            for (; i + 1 < n; ++i) {
                if (buffer[i] != 0xFF)
                    continue;
                const unsigned char next = buffer[i + 1];
                if (next == 0x00 || next == 0xFF || (next >= 0xD0 && next <= 0xD7))
                    continue;
                found = true;
                break;
            }
            at += i;
            // A one-byte window cannot hold a marker and would advance by 0, so the loop would
            // never end.
            if (!found && n == 1)
                return false;
        }
        // at now points at the marker's 0xFF, which the outer loop reads next.
        if (!found)
            return false;
    }
    // The data ended before any EOI.
    return false;
}

std::uint32_t le32(const unsigned char* p)
{
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

bool bmpComplete(const Reader& file)
{
    unsigned char head[54];
    if (!file.read(0, head, sizeof head))
        return false;
    const std::uint32_t declared = le32(head + 2);
    const std::uint32_t dataOffset = le32(head + 10);
    const std::uint32_t infoSize = le32(head + 14);
    const std::int32_t width = static_cast<std::int32_t>(le32(head + 18));
    const std::int32_t height = static_cast<std::int32_t>(le32(head + 22));
    const unsigned bits = head[28] | head[29] << 8;
    const std::uint32_t compression = le32(head + 30);
    // The declared size must equal the file's size, and the info header must be at least 40 bytes
    // with the pixels after it. Width must be positive; a negative height (rows stored top first)
    // is accepted.
    if (declared != file.size() || infoSize < 40 || dataOffset < 14 + infoSize || width <= 0 || height == 0)
        return false;
    if (compression != 0 && compression != 3) // rows as they are (3: with bit masks)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Rows are padded to 4 bytes: width 10 at 24 bits gives 32 bytes per row.
    const std::uint64_t stride = ((std::uint64_t(width) * bits + 31) / 32) * 4;
    const std::uint64_t rows = height < 0 ? std::uint64_t(-std::int64_t(height)) : std::uint64_t(height);
    // The pixel array must fit inside the file; bytes after it are allowed.
    return std::uint64_t(dataOffset) + stride * rows <= file.size();
}

class Tiff
{
public:
    // bigEndian is for "MM" files; big is for BigTIFF, with 8-byte offsets and counts.
    Tiff(const Reader& file, bool bigEndian, bool big) : m_file(file), m_bigEndian(bigEndian), m_big(big)
    {
    }

    // Pages of the chain when every one is whole, else 0.
    int pages() const
    {
        std::uint64_t ifd = 0;
        // The first directory's offset follows the header: at byte 4 in classic TIFF, at byte 8 in
        // BigTIFF.
        if (!offset(m_big ? 8 : 4, ifd))
            return 0;
        std::set<std::uint64_t> seen;
        int count = 0;
        while (ifd != 0) {
            // The set stops a chain that loops back. More than 65536 directories fail.
            // directoryWhole moves ifd to the next directory, and an offset of 0 ends the chain.
            if (!seen.insert(ifd).second || count > 65535 || !directoryWhole(ifd, ifd))
                return 0;
            ++count;
        }
        return count;
    }

private:
    bool number(std::uint64_t at, unsigned bytes, std::uint64_t& value) const
    {
        unsigned char b[8];
        if (!m_file.read(at, b, bytes))
            return false;
        value = 0;
        for (unsigned i = 0; i < bytes; ++i)
            value |= std::uint64_t(b[m_bigEndian ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
        return true;
    }

    bool offset(std::uint64_t at, std::uint64_t& value) const
    {
        return number(at, m_big ? 8 : 4, value);
    }

    // Bytes of one value of a field type; 0 for a type that has no place in an offset list.
    static unsigned typeBytes(std::uint64_t type)
    {
        switch (type) {
        // SHORT, LONG and LONG8 are the only types accepted for strip and tile offsets and counts.
        case 3:
            return 2;
        case 4:
            return 4;
        case 16:
            return 8;
        default:
            return 0;
        }
    }

    // Bytes of one value of any field type (0 for an unknown type, which is skipped).
    static unsigned anyTypeBytes(std::uint64_t type)
    {
        switch (type) {
        // Value sizes of the TIFF field types, from BYTE (1) to IFD8 (18).
        case 1: case 2: case 6: case 7:
            return 1;
        case 3: case 8:
            return 2;
        case 4: case 9: case 11: case 13:
            return 4;
        case 5: case 10: case 12: case 16: case 17: case 18:
            return 8;
        default:
            return 0;
        }
    }

    // Whether the values of the entry at `entry` lie inside the file.
    bool valuesInside(std::uint64_t entry) const
    {
        std::uint64_t type = 0, count = 0;
        if (!number(entry + 2, 2, type) || !number(entry + 4, m_big ? 8 : 4, count))
            return false;
        const unsigned bytes = anyTypeBytes(type);
        // Values that fit in the entry need no offset: in classic TIFF, two SHORTs fill the 4
        // inline bytes. An unknown type is not checked.
        if (bytes == 0 || count <= (m_big ? 8u : 4u) / bytes)
            return true;
        // Checked before count * bytes is formed, so the product cannot overflow.
        if (count > m_file.size() / bytes)
            return false;
        std::uint64_t at = 0;
        return offset(entry + (m_big ? 12 : 8), at) && at <= m_file.size() && count * bytes <= m_file.size() - at;
    }

    struct Values
    {
        std::uint64_t at = 0;
        unsigned bytes = 0;
        std::uint64_t count = 0;
    };

    // Where the values of the entry at `entry` are: inside it when they fit.
    bool values(std::uint64_t entry, Values& out) const
    {
        std::uint64_t type = 0, count = 0;
        if (!number(entry + 2, 2, type) || !number(entry + 4, m_big ? 8 : 4, count))
            return false;
        out.bytes = typeBytes(type);
        out.count = count;
        // At most 2^32 values, and at least one, keep count * bytes within 64 bits.
        if (out.bytes == 0 || count == 0 || count > (std::uint64_t(1) << 32))
            return false;
        const std::uint64_t total = count * out.bytes;
        const std::uint64_t inlineAt = entry + (m_big ? 12 : 8);
        // Values that fit in the entry's value field are stored there, not at an offset.
        if (total <= (m_big ? 8u : 4u)) {
            out.at = inlineAt;
            return true;
        }
        if (!offset(inlineAt, out.at) || out.at > m_file.size() || total > m_file.size() - out.at)
            return false;
        return true;
    }

    bool directoryWhole(std::uint64_t ifd, std::uint64_t& next) const
    {
        std::uint64_t entries = 0;
        const unsigned countBytes = m_big ? 8 : 2;
        const unsigned entryBytes = m_big ? 20 : 12;
        // The entry count takes 2 bytes in classic TIFF and 8 in BigTIFF; 1 to 4096 entries are
        // accepted.
        if (!number(ifd, countBytes, entries) || entries == 0 || entries > 4096)
            return false;
        const std::uint64_t first = ifd + countBytes;
        // The entries and the next-directory offset after them must all lie inside the file.
        if (first + entries * entryBytes + (m_big ? 8 : 4) > m_file.size())
            return false;
        Values offsets, counts;
        bool haveOffsets = false, haveCounts = false;
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint64_t entry = first + i * entryBytes;
            std::uint64_t tag = 0;
            if (!number(entry, 2, tag) || !valuesInside(entry))
                return false;
            // A directory with two offset tags, or with offsets that cannot be read, fails.
            if (tag == 273 || tag == 324) { // strip or tile offsets
                if (haveOffsets || !values(entry, offsets))
                    return false;
                haveOffsets = true;
            } else if (tag == 279 || tag == 325) { // strip or tile byte counts
                if (haveCounts || !values(entry, counts))
                    return false;
                haveCounts = true;
            }
        }
        // Offsets and byte counts must both be present, with one count per strip or tile.
        if (!haveOffsets || !haveCounts || offsets.count != counts.count)
            return false;
        for (std::uint64_t i = 0; i < offsets.count; ++i) {
            std::uint64_t at = 0, length = 0;
            if (!number(offsets.at + i * offsets.bytes, offsets.bytes, at) ||
                !number(counts.at + i * counts.bytes, counts.bytes, length))
                return false;
            // Each strip or tile must be non-empty and lie wholly inside the file.
            if (length == 0 || at > m_file.size() || length > m_file.size() - at)
                return false;
        }
        // The next directory's offset follows the last entry.
        return offset(first + entries * entryBytes, next);
    }

    const Reader& m_file;
    bool m_bigEndian;
    bool m_big;
};

int tiffPages(const Reader& file, const unsigned char* head)
{
    // "MM" marks big-endian; the memcmp checks below accept only the four valid headers.
    const bool bigEndian = head[0] == 'M';
    const bool little = std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "II+\0", 4) == 0;
    const bool bigE = std::memcmp(head, "MM\0*", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0;
    if (!little && !bigE)
        return 0;
    // '+' (43) in place of '*' (42) marks BigTIFF.
    const bool big = head[2] == '+' || head[3] == '+';
    return Tiff(file, bigEndian, big).pages();
}

} // namespace

bool isComplete(int fd)
{
    const Reader file(fd);
    unsigned char head[8];
    // A file under 8 bytes cannot hold any of the four headers.
    if (file.size() < 8 || !file.read(0, head, sizeof head))
        return false;
    if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0)
        return pngComplete(file);
    if (head[0] == 0xFF && head[1] == 0xD8)
        return jpegComplete(file);
    if (head[0] == 'B' && head[1] == 'M')
        return bmpComplete(file);
    // Anything else is tried as TIFF, and a non-TIFF file gives 0 pages, so the result is false.
    return tiffPages(file, head) > 0;
}

int tiffPageCount(int fd)
{
    const Reader file(fd);
    unsigned char head[8];
    if (file.size() < 8 || !file.read(0, head, sizeof head))
        return 0;
    // 0 also covers a file that is short, unreadable or not TIFF.
    return tiffPages(file, head);
}

} // namespace ImageCheck
