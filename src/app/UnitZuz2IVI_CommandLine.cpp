// Files and folders named on the command line, or handed over by a later start of the program.
#include "app/UnitZuz2IVI.h"

#include <QFileInfo>
#include <QScopeGuard>

void TForm2::AddCommandLinePaths(const QStringList& paths)
{
    if (FAdding || IsConverting())
        return;
    FAdding = true;
    const auto adding = qScopeGuard([this] { FAdding = false; });

    QStringList files;
    QStringList folders;
    for (const QString& path : paths)
        (QFileInfo(path).isDir() ? folders : files).append(path);

    // Files as the Add command takes the files chosen in its dialog, then folders as Add Folder takes
    // a folder with "Include sub-directory" checked. Cancel ends it at once, without a report.
    TAddRejects rejected;
    if (!files.isEmpty() && !AddChosenFiles(files, rejected)) {
        UpdateMenuUI();
        return;
    }
    if (!folders.isEmpty()) {
        FLastSelFolder = folders.last();
        if (!AddFolderFiles(folders, true, rejected)) {
            UpdateMenuUI();
            return;
        }
    }
    // One report for the whole command line.
    ReportRejected(rejected);
    UpdateMenuUI();
}
