// Collecting PDF files from folder trees, and taking file names apart.

#include "PdfFileSearch.h"

#include "FileUtils.h"

#include <QDirIterator>
#include <QFileInfo>

bool findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               const std::function<bool()>& keepGoing)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return true;
    if (keepGoing && !keepGoing()) {
        files.clear();
        return false;
    }

    // Every folder is listed whatever its name (AllDirs) when the tree is searched; with links
    // followed, QDirIterator enters each real folder once, so a link back into the tree ends.
    // Entries that cannot be listed are simply absent.
    const QString root = withoutTrailingSlashes(folder);
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                                  (subfolders ? QDir::AllDirs : QDir::Dirs);
    const QDirIterator::IteratorFlags flags =
        subfolders ? QDirIterator::Subdirectories | QDirIterator::FollowSymlinks : QDirIterator::NoIteratorFlags;
    QDirIterator it(root.isEmpty() ? QStringLiteral("/") : root, masks.split(u';'), filters, flags);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (subfolders && entry.isDir()) {
            if (keepGoing && !keepGoing()) {
                files.clear();
                return false;
            }
            continue;
        }
        files.append(entry.filePath());
    }
    return true;
}
