// Collecting PDF files from folder trees, and taking file names apart.

#include "PdfFileSearch.h"

#include "CancelSource.h"
#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Windows-style wildcard match over the whole text: '*' any run (separators included), '?' one character,
// letter case ignored. Greedy with backtracking to the last '*', so it stays linear in practice.
bool WildcardMatch(const QString& text, const QString& mask)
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
        } else if (m < mn
                   && (mask.at(m) == u'?' || mask.at(m).toCaseFolded() == text.at(t).toCaseFolded())) {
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

// One folder of the search. Returns false once the user has cancelled: the whole search ends then.
// Visited holds the real location of every folder entered, so a symbolic link that leads back into the
// tree (or to a folder already searched) is not entered again and a link loop cannot run forever.
bool SearchFolder(const QString& Folder, const QStringList& Masks, QStringList& Files, bool SubDirectory,
                  CancelSource* AddDlg, QSet<QString>& Visited)
{
    const QFileInfo folderInfo(Folder);
    if (Folder.isEmpty() || !folderInfo.isDir())
        return true;

    // Keeps the progress dialog painting and its Cancel button reachable.
    QCoreApplication::processEvents();
    if (AddDlg && AddDlg->isCancelled()) {
        Files.clear();
        return false;
    }

    const QString real = folderInfo.canonicalFilePath();
    if (real.isEmpty() || Visited.contains(real))
        return true;
    Visited.insert(real);

    const QString base = withTrailingSlash(Folder);
    // File-system order; entries that cannot be listed are simply absent.
    const QFileInfoList entries = QDir(base).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString path = base + entry.fileName();
        if (SubDirectory && entry.isDir()) {
            if (!SearchFolder(path + u'/', Masks, Files, true, AddDlg, Visited))
                return false;
        } else if (matchesAnyMask(path, Masks)) {
            Files.append(path);
        }
    }
    return true;
}

} // namespace

void findFiles(const QString& folder, const QString& masks, QStringList& files, bool subfolders,
               CancelSource* cancel)
{
    QSet<QString> visited;
    SearchFolder(folder, masks.split(u';'), files, subfolders, cancel, visited);
}

bool matchesAnyMask(const QString& Path, const QStringList& Masks)
{
    for (const QString& mask : Masks) {
        if (WildcardMatch(Path, mask))
            return true;
    }
    return false;
}
