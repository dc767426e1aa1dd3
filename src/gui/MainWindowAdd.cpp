// The main window's commands that fill the file list: Add, Add Folder and dropped files and folders;
// and the About command.
#include "AboutDialog.h"
#include "FileUtils.h"
#include "FolderPickerDialog.h"
#include "MainWindow.h"
#include "OpenFileDialog.h"
#include "PdfIntake.h"
#include "ProgressDialog.h"
#include "RejectedFilesDialog.h"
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
#include <functional>

namespace
{
// Marks an add command as running for its whole length, however it ends.
class AddingScope
{
public:
    explicit AddingScope(bool& flag) : m_flag(flag)
    {
        m_flag = true;
    }
    ~AddingScope()
    {
        m_flag = false;
    }
    AddingScope(const AddingScope&) = delete;
    AddingScope& operator=(const AddingScope&) = delete;

private:
    bool& m_flag;
};

// A file counts on the gauge when it was listed or its password was asked.
std::function<void(PdfIntake::Outcome)> gaugeStep(ProgressDialog* dialog)
{
    return [dialog](PdfIntake::Outcome outcome) {
        if (outcome == PdfIntake::Outcome::Taken || outcome == PdfIntake::Outcome::PasswordCancelled)
            dialog->step(1);
    };
}

void endProgress(ProgressDialog* dialog)
{
    dialog->hide();
    dialog->setWindowModality(Qt::NonModal);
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

// What a drop can take: a folder (or a name without extension, searched as one) or a PDF file.
bool isDropCandidate(const QString& name)
{
    return QFileInfo(name).isDir() || hasNoExtension(name) || PdfIntake::hasPdfSuffix(name);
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

void MainWindow::startAddProgress(const QString& title, int total)
{
    if (!m_progressDialog)
        m_progressDialog = new ProgressDialog(this);
    m_progressDialog->prepare(total, title, false);
    // Modal while files are counted: the list, Remove All, Convert and closing wait for the end.
    m_progressDialog->setWindowModality(Qt::ApplicationModal);
    QCoreApplication::processEvents();
    m_progressDialog->show();
}

PdfIntake MainWindow::makeIntake()
{
    return PdfIntake(
        *m_pageCounter, [this](const QString& path) { return m_listModel->contains(path); },
        [this](const QString& path, int pageCount) { m_listModel->append(path, pageCount); });
}

bool MainWindow::keepAdding()
{
    // The progress dialog paints and its Cancel is heard.
    QCoreApplication::processEvents();
    return !m_progressDialog->isCancelled();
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

    PdfIntake intake = makeIntake();
    QStringList files;
    if (OpenFileDialog::exec(m_openDialog, files) && !addChosenFiles(files, intake)) {
        updateActions();
        return;
    }
    reportRejected(intake.rejects());
    updateActions();
}

bool MainWindow::addChosenFiles(const QStringList& files, PdfIntake& intake)
{
    startAddProgress(tr("Loading PDF files, please wait..."), static_cast<int>(files.size()));
    m_lastAddFolder = folderOf(files.first());
    const bool completed = intake.addFiles(
        files, [this] { return keepAdding(); }, gaugeStep(m_progressDialog));
    endProgress(m_progressDialog);
    return completed;
}

bool MainWindow::addFolderFiles(const QStringList& folders, bool subfolders, PdfIntake& intake)
{
    // All searches first, so that the gauge spans every file found.
    QStringList found;
    startAddProgress(tr("Loading PDF files, please wait..."), 1);
    const auto keepGoing = [this] { return keepAdding(); };
    bool completed = PdfIntake::findPdfFiles(folders, subfolders, found, keepGoing);
    if (completed) {
        QProgressBar* gauge = m_progressDialog->progressBar();
        gauge->setMaximum(static_cast<int>(found.size()));
        gauge->setMinimum(0);
        gauge->setValue(0);
        completed = intake.addFiles(found, keepGoing, gaugeStep(m_progressDialog));
    }
    endProgress(m_progressDialog);
    return completed;
}

void MainWindow::reportRejected(const IntakeRejects& rejected)
{
    if (rejected.isEmpty())
        return;
    RejectedFilesDialog dlg(this);
    dlg.setFiles(rejected.alreadyListed, rejected.unreadable, rejected.passwordCancelled);
    dlg.exec();
}

void MainWindow::addFolder()
{
    if (m_adding)
        return;
    AddingScope adding(m_adding);
    bool subfolders = m_addFolderSubfolders;
    const int options = ShowTraverseBox | ShowOkButton | ShowCancelButton;
    if (!pickFolder(m_lastAddFolder, subfolders, options, QString(), this)) {
        updateActions();
        return;
    }
    m_addFolderSubfolders = subfolders;

    PdfIntake intake = makeIntake();
    // Cancel ends the command at once: what was added stays, nothing is reported.
    if (addFolderFiles({m_lastAddFolder}, subfolders, intake))
        reportRejected(intake.rejects());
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
    PdfIntake intake = makeIntake();
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        // A real folder counts whatever its name; a name without extension is searched as a folder
        // too (the search skips what is not one).
        if (QFileInfo(name).isDir() || hasNoExtension(name))
            folders.append(name);
        else if (PdfIntake::hasPdfSuffix(name))
            intake.addFile(name);
    }

    if (addFolderFiles(folders, true, intake))
        reportRejected(intake.rejects());
    updateActions();
}

void MainWindow::showAbout()
{
    if (!haveProgramData())
        return;
    AboutDialog dlg(this);
    if (dlg.prepare(m_programInfo.get()))
        dlg.exec();
}
