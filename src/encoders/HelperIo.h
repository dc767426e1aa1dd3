#pragma once

// What every helper process does with its pipes and its start, in one place: reads and writes that
// continue after a signal or a short transfer, and the start-up that ties a helper to the program
// that asked for it. Header only and standard C++ with POSIX, so a helper that links none of the
// encoders (the thumbnailer) shares it too.

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace HelperIo
{

// Reads exactly `length` bytes; false at the end of the input or on an error.
inline bool readAll(int fd, void* buffer, std::size_t length)
{
    auto* bytes = static_cast<char*>(buffer);
    while (length > 0) {
        const ssize_t got = read(fd, bytes, length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

// Writes all `length` bytes; false on an error (a closed pipe: the program is gone).
inline bool writeAll(int fd, const void* buffer, std::size_t length)
{
    const auto* bytes = static_cast<const char*>(buffer);
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// A helper never outlives the program that asked for it, whatever ends that program; it refuses to
// run for anyone else when `parentVariable` names the program's pid (a helper started by hand or left
// to another parent). Ctrl-C in a terminal reaches the whole process group; stopping is the
// program's decision. False: the helper must end at once.
inline bool tieToParent(const char* parentVariable)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (const char* parent = std::getenv(parentVariable); parent && std::atol(parent) != getppid())
        return false;
    std::signal(SIGINT, SIG_IGN);
    return true;
}

// Keeps stdin and stdout for the protocol when a library inside the helper prints to stdout and might
// read stdin: those become stderr and /dev/null. False when the streams cannot be kept.
inline bool takeProtocolStreams(int& in, int& out)
{
    in = dup(STDIN_FILENO);
    out = dup(STDOUT_FILENO);
    if (in < 0 || out < 0)
        return false;
    fcntl(in, F_SETFD, FD_CLOEXEC);
    fcntl(out, F_SETFD, FD_CLOEXEC);
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (devNull >= 0)
        dup2(devNull, STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return true;
}

} // namespace HelperIo
