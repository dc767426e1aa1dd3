// The main window's side of a conversion run: the Convert command, the worker's questions and the end
// of the run.

#include "MainWindow.h"
#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "ConversionHost.h"
#include "PauseGate.h"
#include "CompletionDialog.h"
#include "ProgressDialog.h"
#include "ExistingImageDialog.h"
#include "FileUtils.h"
#include "ui_MainWindow.h"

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
    const QString stripped = withoutTrailingSlashes(folder);
    if (stripped.isEmpty() && rooted)
        return QStringLiteral("/");
    return withTrailingSlash(stripped);
}

bool startsWithSeparator(const QString& path)
{
    return !path.isEmpty() && isPathSeparator(path.front());
}

// The tip of the same-name question: the source text of the dialog's own tip label, which the
// dialog's translation covers.
const char* const kFileExistsTip = "The file already exists";
} // namespace

// The worker's window side. Each call comes from the worker thread; what touches widgets runs on the
// window thread through a blocking queued call, so the worker waits for the answer as it would for a
// sent window message.
class MainWindowConversionHost final : public QObject, public ConversionHost
{
public:
    explicit MainWindowConversionHost(MainWindow& form) : QObject(&form), FForm(form)
    {
        // The program may end without this window being closed first; the worker must not outlive it.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { StopAndWait(); });
    }

    ~MainWindowConversionHost() override
    {
        StopAndWait();
    }

    // ---- window thread ----------------------------------------------------------------------
    void Start(const ConversionJob& job)
    {
        FConvertNum = 0;
        FStopping = false;
        FGate.resume();
        FThread = new ConversionThread(job, *this, &FGate, this);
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
        FGate.resume();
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
    int convertedCount() const
    {
        return FConvertNum;
    }
    PauseGate* Gate()
    {
        return &FGate;
    }
    // Depth of the worker's calls being served on the window thread.
    int CallDepth() const
    {
        return FCallDepth;
    }

    // ---- worker thread ----------------------------------------------------------------------
    bool isCancelled() override
    {
        return FStopping || (FForm.m_progressDialog && FForm.m_progressDialog->isCancelled());
    }

    void showProgress(int PagesDone) override
    {
        ProgressDialog* dlg = FForm.m_progressDialog;
        if (dlg)
            QMetaObject::invokeMethod(
                dlg, [dlg, PagesDone] { dlg->setProgress(PagesDone); }, Qt::QueuedConnection);
    }

    void resetApplyToAll() override
    {
        FForm.m_applyToAll = false;
    }

    int askExistingImage(const QString& OutputPath) override
    {
        int answer = ExistingImageDialog::AnswerCancel;
        OnWindowThread([&] { answer = FForm.askExistingImageQuestion(OutputPath); });
        return answer;
    }

    QString freeFileName(const QString& FileName, const QString& Ext) override
    {
        return FForm.freeFileName(FileName, Ext);
    }

    void setConvertedCount(int N) override
    {
        FConvertNum = N;
    }

    void endAfterCancelAnswer() override
    {
        OnWindowThread([this] {
            FForm.m_job.ConvertNum = FConvertNum;
            if (FForm.m_progressDialog)
                FForm.m_progressDialog->hide();
            FForm.setControlsEnabled(true);
        });
    }

    void conversionComplete() override
    {
        OnWindowThread([this] {
            FForm.m_job.ConvertNum = FConvertNum;
            FForm.conversionFinished();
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

    MainWindow& FForm;
    PauseGate FGate;
    QPointer<ConversionThread> FThread;
    std::atomic<bool> FStopping{false};
    std::atomic<int> FConvertNum{0};
    int FCallDepth = 0;
};

// ---- the Convert command --------------------------------------------------------------------

void MainWindow::convert()
{
    if (m_conversionHost && m_conversionHost->IsRunning())
        return;
    if (m_entries.isEmpty()) {
        showMessage(tr("The file list is empty. Please add PDF files first."), MessageType::Error,
                    QMessageBox::Yes);
        return;
    }
    if (!checkDestination())
        return;
    checkPageSelection();
    if (!pageFieldIsValid()) {
        showMessage(tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7 or 2-7."),
                    MessageType::Warning, QMessageBox::Ok);
        return;
    }

    setControlsEnabled(false);
    if (!m_progressDialog)
        m_progressDialog = new ProgressDialog(this);
    m_progressDialog->progressBar()->setValue(0);
    m_progressDialog->show();
    buildJob();
    if (!m_conversionHost)
        m_conversionHost = new MainWindowConversionHost(*this);
    m_conversionHost->WaitForFinish(); // the previous worker has made its last call already
    m_progressDialog->setPauseGate(m_conversionHost->Gate());
    m_progressDialog->prepare(pagesToRender(), tr("Converting..."), true);
    m_progressDialog->show();
    m_conversionHost->Start(m_job);
    addRecentDestination();
    m_lastDestination = ui->destinationCombo->currentText();
}

bool MainWindow::isConverting() const
{
    return m_conversionHost && m_conversionHost->IsRunning();
}

void MainWindow::stopConversionForClose()
{
    if (!isConverting())
        return;
    if (m_conversionHost->CallDepth() > 0) {
        // Closed from inside one of the worker's own questions, which waits below us: end that
        // question and let the worker run out once it returns; it asks nothing more.
        m_conversionHost->RequestStop();
        if (m_existingImageDialog && m_existingImageDialog->isVisible())
            m_existingImageDialog->done(ExistingImageDialog::AnswerCancel);
        for (CompletionDialog* dlg : findChildren<CompletionDialog*>())
            dlg->reject();
        return;
    }
    m_conversionHost->StopAndWait();
}

QString MainWindow::destinationFolder() const
{
    // The folder check ignores blanks around the name, so the images must go to the same folder.
    QString folder = ui->destinationCombo->currentText();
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

bool MainWindow::checkDestination()
{
    if (ui->sameFolderCheckBox->isChecked())
        return true;
    const QString folder = destinationFolder();
    switch (checkFolderWritable(folder)) {
    case FolderWritable:
        return true;
    case FolderEmpty:
        showMessage(tr("Please specify a destination folder for the images."), MessageType::Error,
                    QMessageBox::Yes);
        return false;
    case FolderNotWritable:
        showMessage(
            tr("Cannot write to the destination folder: access is denied. Please choose another folder."),
            MessageType::Error, QMessageBox::Ok);
        return false;
    case FolderMissing:
        break;
    }
    if (showMessage(tr("The destination folder does not exist. Do you want to create it?"),
                    MessageType::Error, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    bool made = false;
    try {
        made = createFolderPath(folder);
    } catch (const FolderCreationError&) {
        made = false; // the system refused a level; the message below says so
    }
    if (!made || checkFolderWritable(folder) != FolderWritable) {
        showMessage(tr("The destination folder could not be created. Check the path and your permissions, or "
                       "choose another folder."),
                    MessageType::Error, QMessageBox::Ok);
        return false;
    }
    return true;
}

void MainWindow::buildJob()
{
    ConversionJob job;
    job.TotalNum = m_entries.size();
    job.Format = formatExtension();
    job.Quality = ui->qualitySpinBox->text();
    job.Dpi = ui->resolutionEdit->text();

    bool warnMissing = true;
    for (int i = 0; i < m_entries.size(); ++i) {
        QCoreApplication::processEvents();
        if (i >= m_entries.size())
            break;
        const PdfListEntry& node = m_entries.at(i);
        const QString path = node.Path;
        if (QFileInfo(path).isFile()) {
            job.PathList << outputBaseFor(path);
            job.FileList << path;
            job.PswList << m_pageCounter->passwordFor(path);
            job.List << selectedPagesOf(i);
            job.TotalPages << node.TotalPages;
        } else if (warnMissing) {
            if (showMessage(tr("A PDF file in the list no longer exists and will be skipped. Skip any other "
                               "missing files without asking?"),
                            MessageType::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                warnMissing = false;
        }
    }
    setJob(job);
}

QString MainWindow::outputBaseFor(const QString& FileName) const
{
    if (ui->sameFolderCheckBox->isChecked())
        return folderPrefix(folderOf(FileName), startsWithSeparator(FileName)) +
               baseNameOf(FileName);
    const QString folder = destinationFolder();
    return folderPrefix(folder, startsWithSeparator(folder)) + baseNameOf(FileName);
}

int MainWindow::askExistingImageQuestion(const QString& OutputPath)
{
    if (m_conversionHost && m_conversionHost->Stopping())
        return ExistingImageDialog::AnswerCancel; // the window is going away
    if (!m_existingImageDialog)
        m_existingImageDialog = new ExistingImageDialog(this);
    // The dialog translates its tip itself, also when the language changes while it is prepared.
    m_existingImageDialog->prepare(QString::fromUtf8(kFileExistsTip), true);
    m_existingImageDialog->setFileName(OutputPath);
    askExistingImageNow();
    return SameNameAnswer;
}

void MainWindow::askExistingImageNow()
{
    if (m_applyToAll)
        return;
    SameNameAnswer = m_existingImageDialog->exec();
    m_applyToAll = m_existingImageDialog->applyToAll();
}

void MainWindow::conversionFinished()
{
    if (m_progressDialog)
        m_progressDialog->hide();
    if (m_showCompletion && !(m_conversionHost && m_conversionHost->Stopping()))
        reportCompletion(m_job.ConvertNum, m_job.TotalNum);
    setControlsEnabled(true);
}

void MainWindow::reportCompletion(int converted, int total)
{
    if (!m_showCompletion)
        return;
    const QString text = QString::number(converted) + QLatin1Char('/') + QString::number(total) +
                         tr(" PDF file(s) converted successfully.");
    QPointer<CompletionDialog> dlg = new CompletionDialog(this);
    dlg->prepare(text);
    if (ui->sameFolderCheckBox->isChecked())
        dlg->useSingleButton();
    const int result = dlg->exec();
    if (!dlg)
        return;
    if (result == QDialog::Accepted)
        openDestination();
    m_showCompletion = dlg->showNextTime();
    ui->actionShowCompletion->setChecked(m_showCompletion);
    delete dlg;
}

QString MainWindow::freeFileName(const QString& FileName, const QString& Ext)
{
    return ::freeFileName(FileName, Ext);
}

int MainWindow::pagesToRender() const
{
    return ::pagesToRender(m_job);
}

void MainWindow::setConvertedCount(int I)
{
    ::setConvertedCount(m_job, I);
}

void MainWindow::setJob(const ConversionJob& param)
{
    ::setJob(m_job, param);
}
