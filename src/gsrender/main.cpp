// orvane-gs-render: renders pages for the conversion worker in a process of its own, so an
// interpreter crash or a page that never ends costs one process, not the program.
// It keeps one interpreter and the last document open between requests: opening both is most of
// the cost of a small page. An image is written without a name in its folder and gets its name
// only once it is whole, so a stop, crash or kill never leaves a partial image behind.

#include "ImageCheck.h"
#include "PageCount.h"
#include "RenderProtocol.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ghostscript/iapi.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

// A PostScript hex string: no byte of a name or password can change what the code does.
std::string psString(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "<";
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    out += '>';
    return out;
}

// An output name no page is ever written to: the device needs one before the first page, and naming
// it after a page closes that page's file.
constexpr const char* kIdleOutput = "/nonexistent/orvane-no-output";

struct Outcome
{
    std::int32_t result = 0;
    std::int32_t systemError = 0;
};

// One interpreter instance with its output device set up, and the document it has open.
class Interpreter
{
public:
    ~Interpreter()
    {
        shutDown();
    }

    // Makes sure an instance with these device arguments runs and `path` is open with `password`.
    int prepare(const std::vector<std::string>& deviceArgs, const std::string& path,
                const std::string& password)
    {
        if (m_instance && deviceArgs != m_deviceArgs)
            shutDown();
        if (!m_instance) {
            const int started = start(deviceArgs);
            if (started < 0)
                return started;
        }
        if (m_documentOpen && path == m_path && password == m_password)
            return 0;
        closeDocument();
        gsapi_add_control_path(m_instance, GS_PERMIT_FILE_READING, path.c_str());
        m_path = path;
        m_password = password;
        // The document is read as PDF only: whatever precedes its header is never run as PostScript.
        std::string open = "<< ";
        if (!password.empty())
            open += "/PDFPassword " + psString(password) + ' ';
        open += ">> begin " + psString(path) + " (r) file runpdfbegin";
        const int code = run(open);
        if (code < 0)
            return code;
        m_documentOpen = true;
        return 0;
    }

    // Renders `page` at `resolution` into the file `outputName` names; the device has closed it on return.
    int renderPage(int page, const std::string& resolution, const std::string& outputName)
    {
        gsapi_add_control_path(m_instance, GS_PERMIT_FILE_WRITING, outputName.c_str());
        // Naming a file the device never writes to closes the page's file; the device opens its
        // output only when a page is shown.
        const std::string code = "<< /OutputFile " + psString(outputName) + " /HWResolution [" + resolution +
                                 ' ' + resolution + "] >> setpagedevice " + std::to_string(page) +
                                 " pdfgetpage pdfshowpage << /OutputFile " + psString(kIdleOutput) +
                                 " >> setpagedevice";
        const int result = run(code);
        gsapi_remove_control_path(m_instance, GS_PERMIT_FILE_WRITING, outputName.c_str());
        return result;
    }

    // After an error nothing is known about the interpreter's state: the next request starts afresh.
    void shutDown()
    {
        if (!m_instance)
            return;
        gsapi_exit(m_instance);
        gsapi_delete_instance(m_instance);
        m_instance = nullptr;
        m_documentOpen = false;
    }

private:
    int start(const std::vector<std::string>& deviceArgs)
    {
        // gsapi_new_instance reads *pinstance: a stale value would be taken as an instance to share.
        void* instance = nullptr;
        const int created = gsapi_new_instance(&instance, nullptr);
        if (created < 0 || instance == nullptr)
            return created < 0 ? created : -1;
        m_instance = instance;
        gsapi_set_arg_encoding(m_instance, GS_ARG_ENCODING_UTF8);
        std::vector<std::string> args = {"orvane-gs-render", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH"};
        args.insert(args.end(), deviceArgs.begin(), deviceArgs.end());
        args.push_back(std::string("-sOutputFile=") + kIdleOutput);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int code = gsapi_init_with_args(m_instance, static_cast<int>(args.size()), argv.data());
        if (code < 0) {
            shutDown();
            return code;
        }
        m_deviceArgs = deviceArgs;
        return 0;
    }

    void closeDocument()
    {
        if (m_documentOpen)
            run("runpdfend end");
        if (!m_path.empty())
            gsapi_remove_control_path(m_instance, GS_PERMIT_FILE_READING, m_path.c_str());
        m_documentOpen = false;
        m_path.clear();
        m_password.clear();
    }

    int run(const std::string& code)
    {
        int exitCode = 0;
        const int result = gsapi_run_string(m_instance, code.c_str(), 0, &exitCode);
        std::fflush(stdout);
        return result;
    }

    void* m_instance = nullptr;
    std::vector<std::string> m_deviceArgs;
    std::string m_path;
    std::string m_password;
    bool m_documentOpen = false;
};

// The image file: unnamed in its folder where the file system allows, else a hidden name that is
// removed on every failure.
class PendingImage
{
public:
    ~PendingImage()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_tempPath.empty())
            unlink(m_tempPath.c_str());
    }

    int create(const std::string& folder)
    {
        m_fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_interpreterName = "/proc/self/fd/" + std::to_string(m_fd);
            return 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
        std::string pattern = folder + "/.orvane-XXXXXX.part";
        m_fd = mkostemps(pattern.data(), 5, O_CLOEXEC);
        if (m_fd < 0)
            return errno;
        fchmod(m_fd, 0666 & ~currentUmask());
        m_tempPath = pattern;
        m_interpreterName = pattern;
        return 0;
    }

    const std::string& interpreterName() const
    {
        return m_interpreterName;
    }

    int fd() const
    {
        return m_fd;
    }

    // Gives the image its final name; 0 or the system error.
    int place(const std::string& finalPath, bool replace)
    {
        if (m_tempPath.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
            if (!replace)
                return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath.c_str(), AT_SYMLINK_FOLLOW) == 0
                           ? 0
                           : errno;
            // A rename replaces the entry itself: an existing link is replaced, never written through.
            m_tempPath = finalPath.substr(0, finalPath.rfind('/') + 1) + ".orvane-" +
                         std::to_string(getpid()) + '-' + std::to_string(m_fd) + ".part";
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, m_tempPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
                const int error = errno;
                m_tempPath.clear();
                return error;
            }
        }
        if (!replace)
            return link(m_tempPath.c_str(), finalPath.c_str()) == 0 ? 0 : errno;
        if (rename(m_tempPath.c_str(), finalPath.c_str()) != 0)
            return errno;
        m_tempPath.clear();
        return 0;
    }

private:
    static mode_t currentUmask()
    {
        const mode_t mask = umask(0);
        umask(mask);
        return mask;
    }

    int m_fd = -1;
    std::string m_tempPath;
    std::string m_interpreterName;
};

// ENOSPC when the image's file system has no room left, else `fallback`.
int spaceError(int fd, int fallback)
{
    struct statvfs info
    {
    };
    if (fstatvfs(fd, &info) == 0 && info.f_bavail == 0)
        return ENOSPC;
    return fallback;
}

Outcome renderRequest(Interpreter& interpreter, const std::vector<std::string>& fields)
{
    using namespace RenderProtocol;
    if (fields.size() < DeviceArgs + 1)
        return {kBadRequest, 0};
    const int page = std::atoi(fields[Page].c_str());
    if (page < 1)
        return {kBadRequest, 0};
    const std::vector<std::string> deviceArgs(fields.begin() + DeviceArgs, fields.end());

    const int prepared = interpreter.prepare(deviceArgs, fields[PdfPath], fields[Password]);
    if (prepared < 0) {
        interpreter.shutDown();
        return {kDocumentNotOpened, prepared};
    }

    PendingImage image;
    if (const int error = image.create(fields[OutputFolder]))
        return {kOutputNotCreated, error};
    const int rendered = interpreter.renderPage(page, fields[Resolution], image.interpreterName());
    if (rendered < 0) {
        interpreter.shutDown();
        return {rendered, 0};
    }
    if (!ImageCheck::isComplete(image.fd()))
        return {kImageIncomplete, spaceError(image.fd(), 0)};
    if (const int error = image.place(fields[OutputPath], fields[Replace] == "1"))
        return {kImageNotPlaced, error};
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The helper must never outlive the program that asked for it, whatever ends that program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (const char* parent = std::getenv("ORVANE_RENDER_PARENT"); parent && std::atol(parent) != getppid())
        return 5;
    // Ctrl-C in a terminal reaches the whole process group; stopping is the program's decision.
    std::signal(SIGINT, SIG_IGN);
    if (argc == 2 && std::string(argv[1]) == "--count")
        return countPagesMode(STDIN_FILENO, STDOUT_FILENO);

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

    Interpreter interpreter;
    const auto readExact = [in](void* buffer, std::size_t length) { return readAll(in, buffer, length); };
    std::vector<std::string> fields;
    while (RenderProtocol::decodeRequest(readExact, fields)) {
        const Outcome outcome = renderRequest(interpreter, fields);
        const RenderProtocol::Reply reply = RenderProtocol::encodeReply(outcome.result, outcome.systemError);
        if (!writeAll(out, reply.data(), reply.size()))
            return 4;
    }
    return 0;
}
