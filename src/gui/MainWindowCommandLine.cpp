// Files and folders named on the command line, or handed over by a later start of the program.
#include "MainWindow.h"

#include <QFileInfo>
#include <QScopeGuard>

void MainWindow::addCommandLinePaths(const QStringList& paths)
{
    if (m_adding || isConverting())
        return;
    m_adding = true;
    const auto adding = qScopeGuard([this] { m_adding = false; });

    QStringList files;
    QStringList folders;
    for (const QString& path : paths)
        (QFileInfo(path).isDir() ? folders : files).append(path);

    // Files as the Add command takes the files chosen in its dialog, then folders as Add Folder takes
    // a folder with "Include sub-directory" checked. Cancel ends it at once, without a report.
    PdfIntake intake = makeIntake();
    if (!files.isEmpty() && !addChosenFiles(files, intake)) {
        updateActions();
        return;
    }
    if (!folders.isEmpty()) {
        m_lastAddFolder = folders.last();
        if (!addFolderFiles(folders, true, intake)) {
            updateActions();
            return;
        }
    }
    // One report for the whole command line.
    reportRejected(intake.rejects());
    updateActions();
}
