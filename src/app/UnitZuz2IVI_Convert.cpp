// The main window's side of a conversion run: the Convert command, the worker's questions and the end
// of the run.

#include "app/UnitZuz2IVI.h"
#include "conversion/ConvertJob.h"
#include "conversion/ConvertThread.h"
#include "conversion/IConvertHost.h"
#include "conversion/TPauseGate.h"
#include "dialogs/UnitConvertCompletedDlg.h"
#include "dialogs/UnitProcessDlg.h"
#include "dialogs/UnitSameNameMessage.h"
#include "support/UnitUtility.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitZuz2IVI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QThread>
#include <atomic>
#include <memory>

namespace
{
// The folder followed by exactly one separator. The root keeps its separator: stripping it would turn
// every path below it into one relative to wherever the program was started.
QString folderPrefix(const QString& folder, bool rooted)
{
    const QString stripped = RemoveTrailingSeparators(folder);
    if (stripped.isEmpty() && rooted)
        return QStringLiteral("/");
    return AddTrailingSeparator(stripped);
}

bool startsWithSeparator(const QString& path)
{
    return !path.isEmpty() && IsPathSeparator(path.front());
}

// The tip of the same-name question: the source text of the dialog's own tip label, which the
// dialog's translation covers.
const char* const kFileExistsTip = "The file already exists";
} // namespace

// The worker's window side. Each call comes from the worker thread; what touches widgets runs on the
// window thread through a blocking queued call, so the worker waits for the answer as it would for a
// sent window message.
class TForm2ConvertHost final : public QObject, public IConvertHost
{
public:
    explicit TForm2ConvertHost(TForm2& form) : QObject(&form), FForm(form)
    {
        // The program may end without this window being closed first; the worker must not outlive it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { StopAndWait(); });
    }

    ~TForm2ConvertHost() override
    {
        StopAndWait();
    }

    // ---- window thread ----------------------------------------------------------------------
    void Start(const TQXThreadParam& job)
    {
        FConvertNum = 0;
        FStopping = false;
        FGate.Resume();
        FThread = new TConvertThread(job, *this, &FGate, this);
        connect(FThread, &QThread::finished, FThread, &QObject::deleteLater);
        FThread->start();
    }

    bool IsRunning() const
    {
        return FThread && !FThread->isFinished();
    }

    // Waits for a worker whose run has ended (its last call into the window has returned).
    void WaitForFinish()
    {
        if (FThread)
            FThread->wait();
    }

    // A confirmed stop from outside the progress dialog: no further page, any question answered
    // Cancel, the gate opened; the worker's last calls are served meanwhile.
    void RequestStop()
    {
        FStopping = true;
        FGate.Resume();
    }

    void StopAndWait()
    {
        if (!IsRunning())
            return;
        RequestStop();
        QEventLoop loop;
        connect(FThread, &QThread::finished, &loop, &QEventLoop::quit);
        if (FThread && !FThread->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The finished thread may have been deleted by the loop already.
        if (FThread)
            FThread->wait();
    }

    bool Stopping() const
    {
        return FStopping;
    }
    int ConvertNum() const
    {
        return FConvertNum;
    }
    TPauseGate* Gate()
    {
        return &FGate;
    }
    // Depth of the worker's calls being served on the window thread.
    int CallDepth() const
    {
        return FCallDepth;
    }

    // ---- worker thread ----------------------------------------------------------------------
    bool IsCancel() override
    {
        return FStopping || (FForm.processDlg && FForm.processDlg->IsCancel());
    }

    void ShowProgress(int PagesDone) override
    {
        TprocessDlg* dlg = FForm.processDlg;
        if (dlg)
            QMetaObject::invokeMethod(
                dlg, [dlg, PagesDone] { dlg->SetProgressValue(PagesDone); }, Qt::QueuedConnection);
    }

    void ClearSameNameApplyAll() override
    {
        FForm.SameNameApplyAll = false;
    }

    int AskSameName(const QString& OutputPath) override
    {
        int answer = TSameNameMsgDlg::AnswerCancel;
        OnWindowThread([&] { answer = FForm.AskSameNameQuestion(OutputPath); });
        return answer;
    }

    QString RenameFile(const QString& FileName, const QString& Ext) override
    {
        return FForm.RenameFile(FileName, Ext);
    }

    void IncConvertNum(int N) override
    {
        FConvertNum = N;
    }

    void EndAfterSameNameCancel() override
    {
        OnWindowThread([this] {
            FForm.FConvertParam.ConvertNum = FConvertNum;
            if (FForm.processDlg)
                FForm.processDlg->hide();
            FForm.SetMainFormControlsEnable(true);
        });
    }

    void ConvertComplete() override
    {
        OnWindowThread([this] {
            FForm.FConvertParam.ConvertNum = FConvertNum;
            FForm.OnComplete();
        });
    }

private:
    template <typename F> void OnWindowThread(F&& f)
    {
        // A blocking call from the window thread into itself would never return.
        Q_ASSERT(QThread::currentThread() != FForm.thread());
        QMetaObject::invokeMethod(
            this,
            [this, &f] {
                ++FCallDepth;
                f();
                --FCallDepth;
            },
            Qt::BlockingQueuedConnection);
    }

    TForm2& FForm;
    TPauseGate FGate;
    QPointer<TConvertThread> FThread;
    std::atomic<bool> FStopping{false};
    std::atomic<int> FConvertNum{0};
    int FCallDepth = 0;
};

// ---- the Convert command --------------------------------------------------------------------

void TForm2::img_convertClick()
{
    if (FConvertHost && FConvertHost->IsRunning())
        return;
    if (FPDFInfoList.isEmpty()) {
        ShowMsg(FileListEmptyMsg, MsgType::Error, QMessageBox::Yes);
        return;
    }
    if (!CheckFolder())
        return;
    CheckPageRangeIsAvailable();
    if (!CheckPageRange()) {
        ShowMsg(InvalidRangeMsg, MsgType::Warning, QMessageBox::Ok);
        return;
    }

    SetMainFormControlsEnable(false);
    if (!processDlg)
        processDlg = new TprocessDlg(this);
    processDlg->Gauge()->setValue(0);
    processDlg->show();
    InitConvertParam();
    if (!FConvertHost)
        FConvertHost = new TForm2ConvertHost(*this);
    FConvertHost->WaitForFinish(); // the previous worker has made its last call already
    processDlg->SetPauseGate(FConvertHost->Gate());
    processDlg->InitDialog(GetConvertImageCount(), ConvertingMsg, FSknpath, true);
    processDlg->show();
    FConvertHost->Start(FConvertParam);
    AddMRUItem();
    FLastConvertFolder = ui->Edit_Dir->currentText();
}

bool TForm2::IsConverting() const
{
    return FConvertHost && FConvertHost->IsRunning();
}

void TForm2::StopConvertForClose()
{
    if (!IsConverting())
        return;
    if (FConvertHost->CallDepth() > 0) {
        // Closed from inside one of the worker's own questions, which waits below us: end that
        // question and let the worker run out once it returns; it asks nothing more.
        FConvertHost->RequestStop();
        if (SameNameMsgDlg && SameNameMsgDlg->isVisible())
            SameNameMsgDlg->done(TSameNameMsgDlg::AnswerCancel);
        for (TconvertCompletedDlg* dlg : findChildren<TconvertCompletedDlg*>())
            dlg->done(mrNo);
        return;
    }
    FConvertHost->StopAndWait();
}

QString TForm2::DestinationFolder() const
{
    // The folder check ignores blanks around the name, so the images must go to the same folder.
    QString folder = ui->Edit_Dir->currentText();
    qsizetype first = 0;
    qsizetype last = folder.size();
    while (first < last && folder.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && folder.at(last - 1).unicode() <= 0x20)
        --last;
    folder = folder.mid(first, last - first);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

bool TForm2::CheckFolder()
{
    if (ui->cb_originalFolder->isChecked())
        return true;
    const QString folder = DestinationFolder();
    switch (CheckFolderWritable(folder)) {
    case FolderWritable:
        return true;
    case FolderEmpty:
        ShowMsg(SpecifiedFolderEmptyMsg, MsgType::Error, QMessageBox::Yes);
        return false;
    case FolderNotWritable:
        ShowMsg(AccessDeniedMsg, MsgType::Error, QMessageBox::Ok);
        return false;
    case FolderMissing:
        break;
    }
    if (ShowMsg(DestFolderNotEACMsg, MsgType::Error, QMessageBox::Yes | QMessageBox::No) != mrYes)
        return false;
    bool made = false;
    try {
        made = CreateFolderPath(folder);
    } catch (const EInOutError&) {
        made = false; // the system refused a level; the message below says so
    }
    if (!made || CheckFolderWritable(folder) != FolderWritable) {
        ShowMsg(FailToCreateFolder, MsgType::Error, QMessageBox::Ok);
        return false;
    }
    return true;
}

void TForm2::InitConvertParam()
{
    TQXThreadParam job;
    job.TotalNum = FPDFInfoList.size();
    job.Format = CaseExt();
    job.Quality = ui->spndt_jpgQuality->text();
    job.Dpi = ui->edt_dpi->text();

    bool warnMissing = true;
    for (int i = 0; i < FPDFInfoList.size(); ++i) {
        QCoreApplication::processEvents();
        if (i >= FPDFInfoList.size())
            break;
        const TQXPDFFileInfoNode& node = FPDFInfoList.at(i);
        const QString path = node.Path;
        if (QFileInfo(path).isFile()) {
            job.PathList << GetOutFileName(path);
            job.FileList << path;
            job.PswList << FProc->GetPswByFilename(path);
            job.List << GetSelectedPageArray(i);
            job.TotalPages << node.TotalPages;
        } else if (warnMissing) {
            if (ShowMsg(SourceFileNotExistMsg, MsgType::Warning, QMessageBox::Yes | QMessageBox::No) == mrYes)
                warnMissing = false;
        }
    }
    SetConvertParam(job);
}

QString TForm2::GetOutFileName(const QString& FileName) const
{
    if (ui->cb_originalFolder->isChecked())
        return folderPrefix(TQXPdfProcess::GetPathNoFilename(FileName), startsWithSeparator(FileName)) +
               TQXPdfProcess::GetFilenameWithNoExt(FileName);
    const QString folder = DestinationFolder();
    return folderPrefix(folder, startsWithSeparator(folder)) + TQXPdfProcess::GetFilenameWithNoExt(FileName);
}

int TForm2::AskSameNameQuestion(const QString& OutputPath)
{
    if (FConvertHost && FConvertHost->Stopping())
        return TSameNameMsgDlg::AnswerCancel; // the window is going away
    if (!SameNameMsgDlg)
        SameNameMsgDlg = new TSameNameMsgDlg(this);
    // The dialog translates its tip itself, also when the language changes while it is prepared.
    SameNameMsgDlg->Initialize(FSknpath, QString::fromUtf8(kFileExistsTip), true);
    SameNameMsgDlg->SetFileName(OutputPath);
    OnSameName();
    return SameNameAnswer;
}

void TForm2::OnSameName()
{
    if (SameNameApplyAll)
        return;
    SameNameAnswer = SameNameMsgDlg->exec();
    SameNameApplyAll = SameNameMsgDlg->GetApplyToALL();
}

void TForm2::OnComplete()
{
    if (processDlg)
        processDlg->hide();
    if (FIsAlwaysShow && !(FConvertHost && FConvertHost->Stopping()))
        CompletedHinnt(FConvertParam.ConvertNum, FConvertParam.TotalNum);
    SetMainFormControlsEnable(true);
}

void TForm2::CompletedHinnt(int converted, int total)
{
    if (!FIsAlwaysShow)
        return;
    const QString text =
        QString::number(converted) + QLatin1Char('/') + QString::number(total) + ConvertedMsg;
    QPointer<TconvertCompletedDlg> dlg = new TconvertCompletedDlg(this);
    dlg->Initialize(FSknpath, text);
    if (ui->cb_originalFolder->isChecked())
        dlg->UseSingleButtonForm();
    const int result = dlg->exec();
    if (!dlg)
        return;
    if (result == mrYes)
        btn_openDirClick();
    FIsAlwaysShow = dlg->AlwaysShow();
    ui->mi_IsAlwaysShow->setChecked(FIsAlwaysShow);
    delete dlg;
}

QString TForm2::RenameFile(const QString& FileName, const QString& Ext)
{
    return ::RenameFile(FileName, Ext);
}

int TForm2::GetConvertImageCount() const
{
    return ::GetConvertImageCount(FConvertParam);
}

void TForm2::IncConvertNum(int I)
{
    ::IncConvertNum(FConvertParam, I);
}

void TForm2::SetConvertParam(const TQXThreadParam& param)
{
    ::SetConvertParam(FConvertParam, param);
}
