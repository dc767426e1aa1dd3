// The main window's side of a conversion run: the Convert command, the worker's question and the end
// of the run.

#include "CompletionDialog.h"
#include "ConversionController.h"
#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "ExistingImageDialog.h"
#include "FileUtils.h"
#include "FontCheck.h"
#include "MainWindow.h"
#include "ProgressDialog.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>

namespace
{
// The tip of the existing-image question: the source text of the dialog's own tip label, which the
// dialog's translation covers.
const char* const kFileExistsTip = "The file already exists";

// How long closing the window waits for the page under way before it kills it.
constexpr int kCloseGraceMs = 30000;
} // namespace

// ---- the Convert command --------------------------------------------------------------------

void MainWindow::convert()
{
    if (isConverting())
        return;
    if (m_listModel->isEmpty()) {
        showMessage(tr("The file list is empty. Please add PDF files first."), MessageType::Information,
                    QMessageBox::Ok);
        return;
    }
    if (!checkDestination())
        return;
    checkPageSelection();
    if (!pageSelectionsAreValid()) {
        showMessage(tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last."),
                    MessageType::Warning, QMessageBox::Ok);
        return;
    }
    QList<int> noPage;
    for (int i = 0; i < m_listModel->count(); ++i) {
        if (!m_listModel->entry(i).pages.namesPageOf(m_listModel->entry(i).pageCount))
            noPage << i;
    }
    if (!noPage.isEmpty()) {
        showMessage(noPageText(noPage), MessageType::Warning, QMessageBox::Ok);
        return;
    }
    if (!checkOutputOptions())
        return;

    setControlsEnabled(false);
    if (!m_progressDialog)
        m_progressDialog = new ProgressDialog(this);
    m_progressDialog->progressBar()->setValue(0);
    m_progressDialog->show();
    ConversionJob job = buildJob();
    // Every image of the run has a name of its own, known before the first page is rendered.
    if (const std::optional<ConversionJob::NameClash> clash = job.firstNameClash()) {
        m_progressDialog->hide();
        setControlsEnabled(true);
        showMessage(job.nameClashText(*clash), MessageType::Warning, QMessageBox::Ok);
        ui->namePatternEdit->setFocus();
        return;
    }
    const int pageTotal = job.pageTotal();
    if (!m_conversion) {
        m_conversion = new ConversionController(this);
        // The stop question holds the run; a confirmed stop ends it before its next page.
        connect(m_progressDialog, &ProgressDialog::pauseRequested, m_conversion,
                &ConversionController::pause);
        connect(m_progressDialog, &ProgressDialog::resumeRequested, m_conversion,
                &ConversionController::resume);
        connect(m_progressDialog, &ProgressDialog::cancelRequested, m_conversion,
                &ConversionController::stop);
    }
    ConversionWorker* run = m_conversion->prepare(std::move(job));
    connect(run, &ConversionWorker::progress, m_progressDialog, &ProgressDialog::setProgress);
    connect(run, &ConversionWorker::existingImage, this, &MainWindow::askExistingImage);
    connect(run, &ConversionWorker::finished, this, &MainWindow::conversionFinished);
    m_closingDuringRun = false;
    m_progressDialog->prepare(pageTotal, tr("Converting..."), true);
    m_progressDialog->show();
    m_conversion->start();
    addRecentDestination();
    m_lastDestination = ui->destinationCombo->currentText();
}

bool MainWindow::isConverting() const
{
    return m_endingRun || (m_conversion && m_conversion->isRunning());
}

bool MainWindow::confirmStopForClose()
{
    // Only a run still under way is asked about; once its end is being reported it is over.
    if (m_endingRun || !m_conversion || !m_conversion->isRunning() || !m_progressDialog ||
        m_progressDialog->isCancelled())
        return true;
    // The same question, held run and stop as the progress dialog's Cancel.
    m_progressDialog->requestCancel();
    return m_progressDialog->isCancelled();
}

void MainWindow::stopConversionForClose()
{
    // A question of the run that is still open goes with the window.
    if (m_existingImageDialog && m_existingImageDialog->isVisible())
        m_existingImageDialog->finish(ExistingImageAnswer::Cancel);
    for (QDialog* dlg : findChildren<CompletionDialog*>())
        dlg->reject();
    if (!isConverting())
        return;
    m_closingDuringRun = true;
    m_conversion->stop();
    if (!m_conversion->waitForFinished(kCloseGraceMs))
        m_conversion->abortAndWait(); // a page that never ends must not keep the window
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
    return folder.mid(first, last - first);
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
        showMessage(tr("Please specify a destination folder for the images."), MessageType::Information,
                    QMessageBox::Ok);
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
                    MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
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

ConversionJob MainWindow::buildJob()
{
    ConversionJob job;
    job.requestedFiles = m_listModel->count();
    ConversionOptions& options = job.options;
    options.format = formatExtension();
    options.quality = ui->qualitySpinBox->value();
    // With Size chosen the resolution is unused; a half-typed one must not reach the job all the same.
    options.dpi = ui->resolutionEdit->hasAcceptableInput() ? ui->resolutionEdit->text().toInt() : 300;
    options.antialias = ui->smoothCheckBox->isChecked();
    options.grayscale = ui->grayCheckBox->isChecked();
    options.transparentBackground =
        ui->transparentCheckBox->isChecked() && options.format == QLatin1String("png");
    if (ui->sizeRadio->isChecked()) {
        options.sizeInPixels = true;
        options.widthPx = ui->widthSpinBox->value();
        options.heightPx = ui->heightSpinBox->value();
    }
    options.namePattern = ui->namePatternEdit->text();
    options.checkFonts = true;
    options.jobs = m_renderJobs;
    options.pageTimeoutSeconds = m_pageTimeoutSeconds;

    bool warnMissing = true;
    for (int i = 0; i < m_listModel->count(); ++i) {
        QCoreApplication::processEvents();
        if (i >= m_listModel->count())
            break;
        const PdfListEntry& node = m_listModel->entry(i);
        const QString path = node.path;
        if (QFileInfo(path).isFile()) {
            job.addFile(path, m_pageCounter->passwordFor(path), node.pages, node.pageCount);
        } else if (warnMissing) {
            if (showMessage(tr("A PDF file in the list no longer exists and will be skipped. Skip any other "
                               "missing files without asking?"),
                            MessageType::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                warnMissing = false;
        }
    }
    // Same-named files of one run get distinct bases, so none writes over another's images.
    job.assignOutputBases(ui->sameFolderCheckBox->isChecked() ? QString() : destinationFolder());
    return job;
}

const ConversionJob& MainWindow::job() const
{
    static const ConversionJob none;
    return m_conversion ? m_conversion->job() : none;
}

QString MainWindow::outputBaseFor(const QString& pdfPath) const
{
    return ::outputBaseFor(pdfPath, ui->sameFolderCheckBox->isChecked() ? QString() : destinationFolder());
}

void MainWindow::askExistingImage(const QString& outputPath)
{
    if (!m_existingImageDialog)
        m_existingImageDialog = new ExistingImageDialog(this);
    // The dialog translates its tip itself, also when the language changes while it is prepared.
    m_existingImageDialog->prepare(QString::fromUtf8(kFileExistsTip), true);
    m_existingImageDialog->setFileName(outputPath);
    // A question withdrawn by a stop meanwhile is not asked any more.
    if (!m_conversion || !m_conversion->isAsking())
        return;
    const QPointer<ExistingImageDialog> dialog = m_existingImageDialog;
    dialog->exec();
    // The window may have gone meanwhile; a run stopped meanwhile ignores the answer.
    if (dialog && m_conversion)
        m_conversion->answerExistingImage(dialog->answer(), dialog->applyToAll());
}

void MainWindow::conversionFinished(const ConversionSummary& summary)
{
    m_lastRun = summary;
    m_endingRun = true;
    if (m_progressDialog)
        m_progressDialog->hide();
    // Every run that ends here reports what it did; closing the window ends without a report.
    if (!m_closingDuringRun)
        reportCompletion(summary);
    setControlsEnabled(true);
    m_endingRun = false;
}

void MainWindow::reportCompletion(const ConversionSummary& summary)
{
    QStringList failures;
    QStringList fontWarnings;
    const ConversionJob& run = job();
    for (int i = 0; i < summary.files.size() && i < run.files.size(); ++i) {
        const FileResult& result = summary.files.at(i);
        const QString& path = run.files.at(i).path;
        if (result.status == FileResult::Failed)
            failures << path + QStringLiteral(": ") + result.failureText();
        if (!result.substitutedFonts.isEmpty())
            fontWarnings << FontCheck::warningLine(path, result.substitutedFonts);
    }
    // Failures are always shown: a user who switched the report off still must not miss them.
    if (!m_showCompletion && failures.isEmpty())
        return;
    QString text = QString::number(summary.convertedFiles) + QLatin1Char('/') +
                   QString::number(summary.requestedFiles) + tr(" PDF file(s) converted successfully.");
    if (summary.stopped || summary.cancelledByAnswer)
        text += QLatin1Char('\n') +
                tr("The conversion was stopped; %n image(s) written.", nullptr, summary.imagesWritten);
    if (summary.imagesSkipped > 0)
        text += QLatin1Char('\n') + tr("%n existing image(s) kept.", nullptr, summary.imagesSkipped);
    QPointer<CompletionDialog> dlg = new CompletionDialog(this);
    dlg->prepare(text);
    dlg->setFailures(failures);
    dlg->setFontWarnings(fontWarnings);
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
