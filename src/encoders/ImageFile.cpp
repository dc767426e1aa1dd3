/*
 * Lets an image get its final name only once it has been written and closed. create opens an
 * unnamed O_TMPFILE file in the target folder or, where the file system refuses that, a hidden
 * part file carrying the process id. place then either links that file to its final name, failing
 * when the name exists, or renames it over any existing entry. The destructor closes a still-open
 * descriptor and removes any part name left behind. removeStaleParts clears part files of
 * processes that no longer run, and spaceError separates a full file system from other failures.
 */
#include "ImageFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Encoders
{
namespace
{

mode_t currentUmask()
{
    // umask can only be read by setting it, so it is set back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

std::string partPrefix()
{
    return ".orvane-" + std::to_string(getpid()) + '-';
}

} // namespace

ImageFile::~ImageFile()
{
    if (m_fd >= 0)
        close(m_fd);
    if (!m_tempPath.empty())
        unlink(m_tempPath.c_str());
}

int ImageFile::create(const std::string& folder)
{
    m_fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd >= 0) {
        // Other code can open the unnamed file by this path; place links the final name from it.
        m_writePath = "/proc/self/fd/" + std::to_string(m_fd);
        return 0;
    }
    // Only these errors mean O_TMPFILE is unsupported; any other error is returned as it is.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    std::string pattern = folder + '/' + partPrefix() + "XXXXXX.part";
    // The suffix length 5 keeps ".part" after the six random characters.
    m_fd = mkostemps(pattern.data(), 5, O_CLOEXEC);
    if (m_fd < 0)
        return errno;
    // mkostemps creates the file 0600; this gives the mode open with 0666 would have given under
    // the umask.
    fchmod(m_fd, 0666 & ~currentUmask());
    m_tempPath = pattern;
    m_writePath = pattern;
    return 0;
}

int ImageFile::place(const std::string& finalPath, bool replace)
{
    // No part name means the file is still unnamed (the O_TMPFILE case).
    if (m_tempPath.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        if (!replace) {
            // Following the /proc link gives the unnamed file itself a name; linkat fails if that
            // name already exists.
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath.c_str(), AT_SYMLINK_FOLLOW) != 0)
                return errno;
            const int fd = m_fd;
            m_fd = -1;
            if (close(fd) != 0) {
                const int error = errno;
                // A close that reports an error takes back the name just given.
                unlink(finalPath.c_str());
                return error;
            }
            return 0;
        }
        // A rename replaces the entry itself: an existing link is replaced, never written through.
        m_tempPath = finalPath.substr(0, finalPath.rfind('/') + 1) + partPrefix() + std::to_string(m_fd) + ".part";
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, m_tempPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            const int error = errno;
            m_tempPath.clear();
            return error;
        }
    }
    // The close is checked before the name is given: a file system that reports a lost write only
    // then never names the image.
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        return errno;
    if (!replace) {
        // The part name stays alongside, and the destructor unlinks it.
        if (link(m_tempPath.c_str(), finalPath.c_str()) != 0)
            return errno;
    } else {
        if (rename(m_tempPath.c_str(), finalPath.c_str()) != 0)
            return errno;
        // Cleared so the destructor does not unlink the renamed image.
        m_tempPath.clear();
    }
    return 0;
}

int removeStaleParts(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    const int dirFd = dirfd(dir);
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        static const char prefix[] = ".orvane-";
        const std::size_t length = std::strlen(name);
        // Only names with the part prefix, the ".part" suffix and at least 14 characters are
        // considered.
        if (std::strncmp(name, prefix, sizeof prefix - 1) != 0 || length < 14 ||
            std::strcmp(name + length - 5, ".part") != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name + sizeof prefix - 1, &end, 10);
        // The number after the prefix must be a positive pid followed by '-'.
        if (pid <= 0 || *end != '-')
            continue;
        struct stat info
        {
        };
        // Symlinks are not followed; only regular files owned by this user are removed.
        if (fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != getuid())
            continue;
        // A process of that id still running may be the writer: its file is left alone.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        // Returns how many files were removed; a folder that cannot be opened gives 0.
        if (unlinkat(dirFd, name, 0) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

int spaceError(int fd, int fallback)
{
    struct statvfs info
    {
    };
    // No blocks free for unprivileged use is reported as ENOSPC; otherwise the caller's errno is
    // returned.
    if (fstatvfs(fd, &info) == 0 && info.f_bavail == 0)
        return ENOSPC;
    return fallback;
}

} // namespace Encoders
