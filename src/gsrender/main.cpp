// orvane-gs-render: runs Ghostscript interpreter calls for the conversion worker in a process of
// their own, so an interpreter crash costs one page of one file instead of the whole program.
// Each request is rendered with a fresh instance: Ghostscript 10.0 refuses a second
// gsapi_init_with_args on an instance after gsapi_exit.

#include "RenderProtocol.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <ghostscript/iapi.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

bool readAll(int fd, void* buf, size_t len)
{
    auto* p = static_cast<char*>(buf);
    while (len > 0) {
        const ssize_t n = read(fd, p, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const void* buf, size_t len)
{
    const auto* p = static_cast<const char*>(buf);
    while (len > 0) {
        const ssize_t n = write(fd, p, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

int render(std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // gsapi_new_instance reads *pinstance: a stale value would be taken as an instance to share.
    void* instance = nullptr;
    const int created = gsapi_new_instance(&instance, nullptr);
    if (created < 0 || instance == nullptr)
        return created < 0 ? created : -1;
    const int result = gsapi_init_with_args(instance, static_cast<int>(args.size()), argv.data());
    gsapi_exit(instance);
    gsapi_delete_instance(instance);
    return result;
}

} // namespace

int main()
{
    // Keep the protocol streams for ourselves: the interpreter prints to stdout and might read
    // stdin, so those become stderr and /dev/null.
    const int in = dup(STDIN_FILENO);
    const int out = dup(STDOUT_FILENO);
    if (in < 0 || out < 0)
        return 3;
    fcntl(in, F_SETFD, FD_CLOEXEC);
    fcntl(out, F_SETFD, FD_CLOEXEC);
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (devNull >= 0)
        dup2(devNull, STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    const auto readExact = [in](void* buffer, std::size_t length) { return readAll(in, buffer, length); };
    std::vector<std::string> args;
    while (RenderProtocol::decodeRequest(readExact, args)) {
        const RenderProtocol::Reply reply = RenderProtocol::encodeReply(render(args));
        std::fflush(stdout);
        if (!writeAll(out, reply.data(), reply.size()))
            return 4;
    }
    return 0;
}
