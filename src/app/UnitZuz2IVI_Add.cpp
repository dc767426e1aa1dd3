// The main window's commands that fill the file list: Add, Add Folder and dropped files and folders;
// and the About command.
#include "app/UnitZuz2IVI.h"
#include "dialogs/TOpenFileDialog.h"
#include "dialogs/UnitAboutDlg.h"
#include "dialogs/UnitImageExistDlg.h"
#include "dialogs/UnitProcessDlg.h"
#include "dialogs/UnitSelectFolderDlg.h"
#include "support/ICancelSource.h"
#include "support/UnitUtility.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitZuz2IVI.h"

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
class TAddingScope
{
public:
    explicit TAddingScope(bool& flag) : FFlag(flag)
    {
        FFlag = true;
    }
    ~TAddingScope()
    {
        FFlag = false;
    }
    TAddingScope(const TAddingScope&) = delete;
    TAddingScope& operator=(const TAddingScope&) = delete;

private:
    bool& FFlag;
};

// Counts the pages of one candidate and lists it, or records why it cannot be listed.
// Returns true when the gauge is to advance for it.
bool takeFile(TForm2& form, const QString& path, TForm2::TAddRejects& rejected)
{
    if (!form.CheckRepeat(path)) {
        rejected.existFiles.append(path);
        return false;
    }
    const int n = form.FProc->GetPageCount(path);
    if (n == -1) {
        rejected.invalidFiles.append(path);
        return false;
    }
    if (n == -2)
        rejected.InvalidPassword.append(path);
    form.addFileListItem(path, QString::number(n));
    return true;
}

// The files one by one, with the event queue pumped before each so that the progress dialog paints
// and its Cancel is heard. False when the user cancelled.
bool takeFiles(TForm2& form, const QStringList& files, TForm2::TAddRejects& rejected)
{
    for (const QString& path : files) {
        QCoreApplication::processEvents();
        if (form.processDlg->IsCancel())
            return false;
        if (takeFile(form, path, rejected))
            form.processDlg->ProgressBarStep(1);
    }
    return true;
}

void endProgress(TForm2& form)
{
    form.processDlg->hide();
    form.processDlg->setWindowModality(Qt::NonModal);
}

// Last component of a path has no dot: what a drop takes for a folder name.
bool hasNoExtension(const QString& name)
{
    qsizetype i = name.size() - 1;
    while (i >= 0 && !IsPathSeparator(name.at(i))) {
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

void TForm2::InitConvertDlg(const QString& Title, int Total)
{
    if (!processDlg)
        processDlg = new TprocessDlg(this);
    processDlg->SetPauseGate(nullptr);
    processDlg->InitDialog(Total, Title, FSknpath, false);
    // Modal while files are counted: the list, Remove All, Convert and closing wait for the end.
    processDlg->setWindowModality(Qt::ApplicationModal);
    QCoreApplication::processEvents();
    processDlg->show();
}

void TForm2::btn_AddClick()
{
    if (FAdding)
        return;
    TAddingScope adding(FAdding);
    if (FOpenDlg)
        FOpenDlg->deleteLater();
    FOpenDlg = new QFileDialog(this);
    FOpenDlg->setObjectName(QStringLiteral("FOpenDlg"));
    FOpenDlg->setFileMode(QFileDialog::ExistingFiles);
    FOpenDlg->setNameFilter(QStringLiteral("Adobe Pdf (*.pdf)"));

    TAddRejects rejected;
    QStringList files;
    if (TOpenFileDialog::Exec(FOpenDlg, files) && !AddChosenFiles(files, rejected)) {
        UpdateMenuUI();
        return;
    }
    ReportRejected(rejected);
    UpdateMenuUI();
}

bool TForm2::AddChosenFiles(const QStringList& files, TAddRejects& rejected)
{
    InitConvertDlg(LoadPDFFileMsg, static_cast<int>(files.size()));
    FLastSelFolder = TQXPdfProcess::GetPathNoFilename(files.first());
    // Counting many files takes a while: keep the window painting and Cancel reachable.
    const bool completed = takeFiles(*this, files, rejected);
    endProgress(*this);
    return completed;
}

bool TForm2::AddFolderFiles(const QStringList& folders, bool traverse, TAddRejects& rejected)
{
    // All searches first, so that the gauge spans every file found.
    QStringList found;
    InitConvertDlg(LoadPDFFileMsg, 1);
    ICancelSource* cancel = processDlg;
    for (const QString& folder : folders) {
        QCoreApplication::processEvents();
        TQXPdfProcess::GetFileListEx(folder, kPdfMask, found, cancel, traverse);
    }
    QProgressBar* gauge = processDlg->Gauge();
    gauge->setMaximum(static_cast<int>(found.size()));
    gauge->setMinimum(0);
    gauge->setValue(0);
    const bool completed = takeFiles(*this, found, rejected);
    endProgress(*this);
    return completed;
}

void TForm2::ReportRejected(const TAddRejects& rejected)
{
    if (rejected.isEmpty())
        return;
    TimageExistDlg dlg(this);
    dlg.Initialize(FSknpath);
    dlg.FillFileList(rejected.existFiles, rejected.invalidFiles, rejected.InvalidPassword);
    TSkinMessageBox::CenterOn(&dlg, this);
    dlg.exec();
}

void TForm2::addFolder1Click()
{
    if (FAdding)
        return;
    TAddingScope adding(FAdding);
    bool traverse = FAddFolderTraverse;
    const int options = ShowTraverseBox | ShowOkButton | ShowCancelButton;
    if (!ShowSelectFolderDialog(FLastSelFolder, traverse, FSknpath, options,
                                QStringLiteral("Select A Folder"), this)) {
        UpdateMenuUI();
        return;
    }
    FAddFolderTraverse = traverse;

    TAddRejects rejected;
    // Cancel ends the command at once: what was added stays, nothing is reported.
    if (AddFolderFiles({FLastSelFolder}, traverse, rejected))
        ReportRejected(rejected);
    UpdateMenuUI();
}

bool TForm2::DragFileProc(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only local PDF files and folders can be taken; a drag without any shows the refusing cursor.
        const QStringList names = localNames(drag->mimeData());
        if (!FAdding && std::any_of(names.cbegin(), names.cend(), isDropCandidate))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList names = localNames(drop->mimeData());
        if (FAdding || std::none_of(names.cbegin(), names.cend(), isDropCandidate)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Counting pages may ask for passwords: let the drag source finish its drop first.
        QTimer::singleShot(0, this, [this, names] { DropFiles(names); });
        return true;
    }
    default:
        return false;
    }
}

void TForm2::DropFiles(const QStringList& names)
{
    if (FAdding)
        return;
    TAddingScope adding(FAdding);
    QStringList folders;
    TAddRejects rejected;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        // A real folder counts whatever its name; a name without extension is searched as a folder
        // too (the search skips what is not one).
        if (QFileInfo(name).isDir() || hasNoExtension(name)) {
            folders.append(name);
        } else if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseSensitive)) {
            const int n = FProc->GetPageCount(name);
            if (!CheckRepeat(name))
                rejected.existFiles.append(name);
            else if (n == -1)
                rejected.invalidFiles.append(name);
            else if (n == -2)
                rejected.InvalidPassword.append(name);
            else
                addFileListItem(name, QString::number(n));
        }
    }

    if (AddFolderFiles(folders, true, rejected))
        ReportRejected(rejected);
    UpdateMenuUI();
}

void TForm2::About1Click()
{
    TFormAboutDlg dlg(this);
    if (dlg.Initialize(FProgramInfo.get(), FSknpath)) {
        TSkinMessageBox::CenterOn(&dlg, this);
        dlg.exec();
    } else {
        ShowMsg(InvalidDataMsg, MsgType::Error, QMessageBox::Ok);
    }
}
