// The main window's commands that fill the file list: Add, Add Folder, dropped files and folders and
// the command line. The counting itself is the file adder's.

#include "FileAdder.h"
#include "FileUtils.h"
#include "FolderPickerDialog.h"
#include "MainWindow.h"
#include "OpenFileDialog.h"
#include "PdfListModel.h"
#include "RejectedFilesDialog.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

void MainWindow::addFiles()
{
    if (isBusy())
        return;
    if (m_openDialog)
        m_openDialog->deleteLater();
    m_openDialog = new QFileDialog(this);
    m_openDialog->setObjectName(QStringLiteral("openFileDialog"));
    m_openDialog->setFileMode(QFileDialog::ExistingFiles);
    m_openDialog->setNameFilter(tr("PDF files (*.pdf *.PDF)"));
    QStringList files;
    if (!OpenFileDialog::exec(m_openDialog, files) || files.isEmpty()) {
        emit filesAdded(); // none
        return;
    }
    m_lastAddFolder = folderOf(files.first());
    startAdd(files, {}, false);
}

void MainWindow::addFolder()
{
    if (isBusy())
        return;
    bool subfolders = m_addFolderSubfolders;
    QString folder = m_lastAddFolder;
    if (!pickFolder(folder, subfolders, ShowTraverseBox | ShowOkButton | ShowCancelButton, QString(), this)) {
        emit filesAdded(); // none
        return;
    }
    m_lastAddFolder = folder;
    m_addFolderSubfolders = subfolders;
    startAdd({}, {folder}, subfolders);
}

void MainWindow::dropFiles(const QStringList& names)
{
    if (isBusy())
        return;
    QStringList files;
    QStringList folders;
    for (const QString& name : names) {
        // A real folder counts whatever its name; a name without extension is searched as a folder
        // too (the search skips what is not one).
        if (QFileInfo(name).isDir() || !PdfIntake::hasPdfSuffix(name))
            folders.append(name);
        else
            files.append(name);
    }
    startAdd(files, folders, true);
}

void MainWindow::addCommandLinePaths(const QStringList& paths)
{
    if (isBusy())
        return;
    QStringList files;
    QStringList folders;
    for (const QString& path : paths)
        (QFileInfo(path).isDir() ? folders : files).append(path);
    if (!folders.isEmpty())
        m_lastAddFolder = folders.last();
    startAdd(files, folders, true);
}

void MainWindow::startAdd(const QStringList& files, const QStringList& folders, bool subfolders)
{
    m_focusBeforeAdd = QApplication::focusWidget();
    ui->fileListPanel->setDropsAccepted(false);
    m_adder->start(files, folders, subfolders);
}

void MainWindow::addFinished(bool completed, const IntakeRejects& rejects)
{
    ui->fileListPanel->setDropsAccepted(true);
    updateActions();
    // Cancel ends the command at once: what was added stays, nothing is reported.
    if (completed && !rejects.isEmpty()) {
        RejectedFilesDialog dlg(this);
        dlg.setFiles(rejects);
        dlg.exec();
    }
    // The progress dialog had the keyboard; it goes back to the window, where it was.
    if (isVisible()) {
        activateWindow();
        if (m_focusBeforeAdd && m_focusBeforeAdd->window() == this)
            m_focusBeforeAdd->setFocus(Qt::OtherFocusReason);
        else
            ui->fileListPanel->findChild<QWidget*>(QStringLiteral("fileList"))->setFocus(Qt::OtherFocusReason);
    }
    emit filesAdded();
}
