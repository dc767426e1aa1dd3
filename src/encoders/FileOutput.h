#pragma once

// Checked writes into a file descriptor. A write that fails, or writes nothing, ends the output:
// every later write fails too and error() keeps the first errno. Short writes are continued.

#include <cstddef>
#include <cstdint>

namespace Encoders
{

class FileOutput
{
public:
    explicit FileOutput(int fd) : m_fd(fd)
    {
    }

    // Appends at the output's own position (starting at 0).
    bool write(const void* data, std::size_t length);
    // Writes at `offset`, leaving the position alone.
    bool writeAt(std::uint64_t offset, const void* data, std::size_t length);
    // Reads back what was written (TIFF rewrites its directories).
    std::size_t readAt(std::uint64_t offset, void* data, std::size_t length);

    std::uint64_t position() const
    {
        return m_position;
    }
    void seek(std::uint64_t position)
    {
        m_position = position;
    }
    // Largest end written so far.
    std::uint64_t size() const
    {
        return m_size;
    }
    int error() const
    {
        return m_error;
    }
    int fd() const
    {
        return m_fd;
    }

private:
    int m_fd;
    std::uint64_t m_position = 0;
    std::uint64_t m_size = 0;
    int m_error = 0;
};

} // namespace Encoders
