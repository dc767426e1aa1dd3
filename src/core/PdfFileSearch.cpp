// Collecting PDF files from folder trees, and taking file names apart.

#include "PdfFileSearch.h"

#include "FileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

namespace
{

// Shell-style wildcard match over the whole text: '*' any run (separators included), '?' one character,
// letter case ignored. Greedy with backtracking to the last '*', so it stays linear in practice.
bool wildcardMatch(const QString& text, const QString& mask)
{
    const qsizetype tn = text.size();
    const qsizetype mn = mask.size();
    qsizetype t = 0;
    qsizetype m = 0;
    qsizetype starMask = -1;
    qsizetype starText = 0;
    while (t < tn) {
        if (m < mn && mask.at(m) == u'*') {
            starMask = m++;
            starText = t;
        } else if (m < mn && (mask.at(m) == u'?' || mask.at(m).toCaseFolded() == text.at(t).toCaseFolded())) {
            ++m;
            ++t;
        } else if (starMask >= 0) {
            m = starMask + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (m < mn && mask.at(m) == u'*')
        ++m;
    return m == mn;
}

// One folder of the search. Returns false once `keepGoing` said stop: the whole search ends then.
// `visited` holds the real location of every folder entered, so a symbolic link that leads back into
// the tree (or to a folder already searched) is not entered again and a link loop cannot run forever.
bool searchFolder(const QString& folder, const QStringList& masks, QStringList& files, bool subfolders,
                  const std::function<bool()>& keepGoing, QSet<QString>& visited)
{
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir())
        return true;

    if (keepGoing && !keepGoing()) {
        files.clear();
        return false;
    }

    const QString real = folderInfo.canonicalFilePath();
    if (real.isEmpty() || visited.contains(real))
        return true;
    visited.insert(real);

    const QString base = withTrailingSlash(folder);
    // File-system order; entries that cannot be listed are simply absent.
    const QFileInfoList entries = QDir(base).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = base + entry.fileName();
        if (subfolders && entry.isDir()) {
            if (!searchFolder(path + u'/', masks, files, true, keepGoing, visited))
                return false;
        } else if (matchesAnyMask(path, masks)) {
            files.append(path);
        }
    }
    return true;
}

} // namespace

bool findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               const std::function<bool()>& keepGoing)
{
    QSet<QString> visited;
    return searchFolder(folder, masks.split(u';'), files, subfolders, keepGoing, visited);
}

bool matchesAnyMask(const QString& path, const QStringList& masks)
{
    for (const QString& mask : masks) {
        if (wildcardMatch(path, mask))
            return true;
    }
    return false;
}
