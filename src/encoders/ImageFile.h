#pragma once

// The file an image is written into: unnamed in its folder where the file system allows
// (O_TMPFILE), else a hidden `.orvane-<pid>-XXXXXX.part` removed on every failure. It gets its name
// only through place(), after the caller has checked it is whole. Part files of a process that is
// gone (a killed helper) are removed by removeStaleParts() in a later run.

#include <string>

namespace Encoders
{

class ImageFile
{
public:
    ImageFile() = default;
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    // Starts the file in `folder`; 0 or the errno.
    int create(const std::string& folder);

    int fd() const
    {
        return m_fd;
    }
    // Whether the file has a hidden name until it is placed (no O_TMPFILE here).
    bool hasPartName() const
    {
        return !m_tempPath.empty();
    }
    // A path that reaches the open file (for a library that opens by name).
    const std::string& pathForWriting() const
    {
        return m_writePath;
    }

    // Gives the image `finalPath` (in the same folder) and closes it; 0 or the errno. `replace`
    // replaces whatever entry has that name (a link is replaced, never written through); otherwise
    // a taken name fails with EEXIST.
    int place(const std::string& finalPath, bool replace);

private:
    int m_fd = -1;
    std::string m_tempPath;
    std::string m_writePath;
};

// Removes `.orvane-<pid>-*.part` files in `folder` that belong to this user and whose process is
// gone. Returns how many were removed.
int removeStaleParts(const std::string& folder);

// ENOSPC when the file system of `fd` has no room left, else `fallback`: why an image came out
// incomplete when no write said so.
int spaceError(int fd, int fallback);

} // namespace Encoders
