// The main window's commands that fill the file list: Add, Add Folder and dropped files and folders;
// and the About command.
#include "MainWindow.h"

#include "PdfFileSearch.h"
#include "OpenFileDialog.h"
#include "AboutDialog.h"
#include "RejectedFilesDialog.h"
#include "ProgressDialog.h"
#include "FolderPickerDialog.h"
#include "CancelSource.h"
#include "FileUtils.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace
{
const QString kPdfMask = QStringLiteral("*.pdf");

// Marks an add command as running for its whole length, however it ends.
class AddingScope
{
public:
    explicit AddingScope(bool& flag) : FFlag(flag)
    {
        FFlag = true;
    }
    ~AddingScope()
    {
        FFlag = false;
    }
    AddingScope(const AddingScope&) = delete;
    AddingScope& operator=(const AddingScope&) = delete;

private:
    bool& FFlag;
};

// Counts the pages of one candidate and lists it, or records why it cannot be listed.
// Returns true when the gauge is to advance for it.
bool takeFile(MainWindow& form, const QString& path, MainWindow::AddRejects& rejected)
{
    if (!form.isNotListed(path)) {
        rejected.existFiles.append(path);
        return false;
    }
    const int n = form.m_pageCounter->countPages(path);
    if (n == -1) {
        rejected.invalidFiles.append(path);
        return false;
    }
    if (n == -2)
        rejected.InvalidPassword.append(path);
    form.addEntry(path, QString::number(n));
    return true;
}

// The files one by one, with the event queue pumped before each so that the progress dialog paints
// and its Cancel is heard. False when the user cancelled.
bool takeFiles(MainWindow& form, const QStringList& files, MainWindow::AddRejects& rejected)
{
    for (const QString& path : files) {
        QCoreApplication::processEvents();
        if (form.m_progressDialog->isCancelled())
            return false;
        if (takeFile(form, path, rejected))
            form.m_progressDialog->step(1);
    }
    return true;
}

void endProgress(MainWindow& form)
{
    form.m_progressDialog->hide();
    form.m_progressDialog->setWindowModality(Qt::NonModal);
}

// Last component of a path has no dot: what a drop takes for a folder name.
bool hasNoExtension(const QString& name)
{
    qsizetype i = name.size() - 1;
    while (i >= 0 && !isPathSeparator(name.at(i))) {
        if (name.at(i) == u'.')
            return false;
        --i;
    }
    return true;
}

// What a drop can take: a folder (or a name without extension, searched as one) or a ".pdf" file.
bool isDropCandidate(const QString& name)
{
    return QFileInfo(name).isDir() || hasNoExtension(name) ||
           name.endsWith(QStringLiteral(".pdf"), Qt::CaseSensitive);
}

// The local files and folders a drag carries, each name whole; other items are left out.
QStringList localNames(const QMimeData* mime)
{
    QStringList names;
    if (!mime || !mime->hasUrls())
        return names;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            names.append(url.toLocalFile());
    }
    return names;
}
} // namespace

void MainWindow::startAddProgress(const QString& Title, int Total)
{
    if (!m_progressDialog)
        m_progressDialog = new ProgressDialog(this);
    m_progressDialog->setPauseGate(nullptr);
    m_progressDialog->prepare(Total, Title, false);
    // Modal while files are counted: the list, Remove All, Convert and closing wait for the end.
    m_progressDialog->setWindowModality(Qt::ApplicationModal);
    QCoreApplication::processEvents();
    m_progressDialog->show();
}

void MainWindow::addFiles()
{
    if (m_adding)
        return;
    AddingScope adding(m_adding);
    if (m_openDialog)
        m_openDialog->deleteLater();
    m_openDialog = new QFileDialog(this);
    m_openDialog->setObjectName(QStringLiteral("openFileDialog"));
    m_openDialog->setFileMode(QFileDialog::ExistingFiles);
    m_openDialog->setNameFilter(QStringLiteral("Adobe Pdf (*.pdf)"));

    AddRejects rejected;
    QStringList files;
    if (OpenFileDialog::exec(m_openDialog, files) && !addChosenFiles(files, rejected)) {
        updateActions();
        return;
    }
    reportRejected(rejected);
    updateActions();
}

bool MainWindow::addChosenFiles(const QStringList& files, AddRejects& rejected)
{
    startAddProgress(tr("Loading PDF files, please wait..."), static_cast<int>(files.size()));
    m_lastAddFolder = folderOf(files.first());
    // Counting many files takes a while: keep the window painting and Cancel reachable.
    const bool completed = takeFiles(*this, files, rejected);
    endProgress(*this);
    return completed;
}

bool MainWindow::addFolderFiles(const QStringList& folders, bool traverse, AddRejects& rejected)
{
    // All searches first, so that the gauge spans every file found.
    QStringList found;
    startAddProgress(tr("Loading PDF files, please wait..."), 1);
    CancelSource* cancel = m_progressDialog;
    for (const QString& folder : folders) {
        QCoreApplication::processEvents();
        findFiles(folder, kPdfMask, found, traverse, cancel);
    }
    QProgressBar* gauge = m_progressDialog->progressBar();
    gauge->setMaximum(static_cast<int>(found.size()));
    gauge->setMinimum(0);
    gauge->setValue(0);
    const bool completed = takeFiles(*this, found, rejected);
    endProgress(*this);
    return completed;
}

void MainWindow::reportRejected(const AddRejects& rejected)
{
    if (rejected.isEmpty())
        return;
    RejectedFilesDialog dlg(this);
    dlg.setFiles(rejected.existFiles, rejected.invalidFiles, rejected.InvalidPassword);
    dlg.exec();
}

void MainWindow::addFolder()
{
    if (m_adding)
        return;
    AddingScope adding(m_adding);
    bool traverse = m_addFolderSubfolders;
    const int options = ShowTraverseBox | ShowOkButton | ShowCancelButton;
    if (!pickFolder(m_lastAddFolder, traverse, options, QString(), this)) {
        updateActions();
        return;
    }
    m_addFolderSubfolders = traverse;

    AddRejects rejected;
    // Cancel ends the command at once: what was added stays, nothing is reported.
    if (addFolderFiles({m_lastAddFolder}, traverse, rejected))
        reportRejected(rejected);
    updateActions();
}

bool MainWindow::handleDragEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only local PDF files and folders can be taken; a drag without any shows the refusing cursor.
        const QStringList names = localNames(drag->mimeData());
        if (!m_adding && std::any_of(names.cbegin(), names.cend(), isDropCandidate))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList names = localNames(drop->mimeData());
        if (m_adding || std::none_of(names.cbegin(), names.cend(), isDropCandidate)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Counting pages may ask for passwords: let the drag source finish its drop first.
        QTimer::singleShot(0, this, [this, names] { dropFiles(names); });
        return true;
    }
    default:
        return false;
    }
}

void MainWindow::dropFiles(const QStringList& names)
{
    if (m_adding)
        return;
    AddingScope adding(m_adding);
    QStringList folders;
    AddRejects rejected;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        // A real folder counts whatever its name; a name without extension is searched as a folder
        // too (the search skips what is not one).
        if (QFileInfo(name).isDir() || hasNoExtension(name)) {
            folders.append(name);
        } else if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseSensitive)) {
            const int n = m_pageCounter->countPages(name);
            if (!isNotListed(name))
                rejected.existFiles.append(name);
            else if (n == -1)
                rejected.invalidFiles.append(name);
            else if (n == -2)
                rejected.InvalidPassword.append(name);
            else
                addEntry(name, QString::number(n));
        }
    }

    if (addFolderFiles(folders, true, rejected))
        reportRejected(rejected);
    updateActions();
}

void MainWindow::showAbout()
{
    AboutDialog dlg(this);
    if (dlg.prepare(m_programInfo.get())) {
        dlg.exec();
    } else {
        showMessage(
            tr("The program data file (data/const.dat) is missing or damaged. Please reinstall the program."),
            MessageType::Error, QMessageBox::Ok);
    }
}
