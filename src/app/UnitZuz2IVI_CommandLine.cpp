// Files and folders named on the command line, or handed over by a later start of the program.
#include "app/UnitZuz2IVI.h"

#include "dialogs/UnitImageExistDlg.h"
#include "dialogs/UnitProcessDlg.h"
#include "dialogs/TSkinMessageBox.h"
#include "support/ICancelSource.h"
#include "support/UnitVad2EzozMsg.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressBar>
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

    QStringList existFiles;
    QStringList invalidFiles;
    QStringList InvalidPassword;
    // As the Add command takes one: a listed path is "existing", -1 "invalid", -2 (prompt cancelled)
    // "invalid password". True when the gauge advances for it.
    const auto take = [&](const QString& path) {
        if (!CheckRepeat(path)) {
            existFiles.append(path);
            return false;
        }
        const int n = FProc->GetPageCount(path);
        if (n == -1) {
            invalidFiles.append(path);
            return false;
        }
        if (n == -2)
            InvalidPassword.append(path);
        addFileListItem(path, QString::number(n));
        return true;
    };
    const auto endProgress = [this] {
        processDlg->hide();
        processDlg->setWindowModality(Qt::NonModal);
    };

    // Files as the Add command takes the files chosen in its dialog.
    if (!files.isEmpty()) {
        InitConvertDlg(LoadPDFFileMsg, static_cast<int>(files.size()));
        FLastSelFolder = TQXPdfProcess::GetPathNoFilename(files.first());
        for (const QString& path : files) {
            QCoreApplication::processEvents();
            if (processDlg->IsCancel()) {
                endProgress();
                UpdateMenuUI();
                return;
            }
            if (take(path))
                processDlg->ProgressBarStep(1);
        }
        endProgress();
    }

    // Folders as Add Folder takes a folder with "Include sub-directory" checked; all searches first.
    if (!folders.isEmpty()) {
        FLastSelFolder = folders.last();
        QStringList found;
        InitConvertDlg(LoadPDFFileMsg, 1);
        ICancelSource* cancel = processDlg;
        for (const QString& folder : folders) {
            QCoreApplication::processEvents();
            TQXPdfProcess::GetFileListEx(folder, QStringLiteral("*.pdf"), found, cancel, true);
        }
        QProgressBar* gauge = processDlg->Gauge();
        gauge->setMaximum(static_cast<int>(found.size()));
        gauge->setMinimum(0);
        gauge->setValue(0);
        for (const QString& path : found) {
            QCoreApplication::processEvents();
            if (processDlg->IsCancel()) {
                endProgress();
                UpdateMenuUI();
                return;
            }
            if (take(path))
                processDlg->ProgressBarStep(1);
        }
        endProgress();
    }

    // One report for the whole command line.
    if (!existFiles.isEmpty() || !invalidFiles.isEmpty() || !InvalidPassword.isEmpty()) {
        TimageExistDlg dlg(this);
        dlg.Initialize(FSknpath);
        dlg.FillFileList(existFiles, invalidFiles, InvalidPassword);
        TSkinMessageBox::CenterOn(&dlg, this);
        dlg.exec();
    }
    UpdateMenuUI();
}
