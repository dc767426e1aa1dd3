// The main window's side of a conversion run: the Convert command, the worker's question and the end
// of the run.

#include "CompletionDialog.h"
#include "ConversionController.h"
#include "ConversionJob.h"
#include "ExistingImageDialog.h"
#include "FileUtils.h"
#include "FontCheck.h"
#include "MainWindow.h"
#include "OutputBases.h"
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
        if (!fitsFile(m_listModel->entry(i).pages, m_listModel->entry(i).pageCount))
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
    buildJob();
    if (!m_conversion) {
        m_conversion = new ConversionController(this);
        connect(m_conversion, &ConversionController::progress, m_progressDialog,
                &ProgressDialog::setProgress);
        connect(m_conversion, &ConversionController::existingImage, this, &MainWindow::askExistingImage);
        connect(m_conversion, &ConversionController::finished, this, &MainWindow::conversionFinished);
        // The stop question holds the run; a confirmed stop ends it before its next page.
        connect(m_progressDialog, &ProgressDialog::pauseRequested, m_conversion,
                &ConversionController::pause);
        connect(m_progressDialog, &ProgressDialog::resumeRequested, m_conversion,
                &ConversionController::resume);
        connect(m_progressDialog, &ProgressDialog::cancelRequested, m_conversion,
                &ConversionController::stop);
    }
    m_closingDuringRun = false;
    m_progressDialog->prepare(::pagesToRender(m_job), tr("Converting..."), true);
    m_progressDialog->show();
    m_conversion->start(m_job);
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

void MainWindow::buildJob()
{
    ConversionJob job;
    job.requestedFiles = m_listModel->count();
    job.format = formatExtension();
    job.quality = QString::number(ui->qualitySpinBox->value());
    // With Size chosen the resolution is unused; a half-typed one must not reach the job all the same.
    job.dpi = ui->resolutionEdit->hasAcceptableInput() ? ui->resolutionEdit->text() : QStringLiteral("300");
    job.antialias = ui->smoothCheckBox->isChecked();
    job.grayscale = ui->grayCheckBox->isChecked();
    job.transparentBackground = ui->transparentCheckBox->isChecked() && job.format == QLatin1String("png");
    if (ui->sizeRadio->isChecked()) {
        job.widthPx = ui->widthSpinBox->value();
        job.heightPx = ui->heightSpinBox->value();
    }
    job.namePattern = ui->namePatternEdit->text();
    job.checkFonts = true;
    job.jobs = m_renderJobs;
    job.pageTimeoutSeconds = m_pageTimeoutSeconds;

    bool warnMissing = true;
    for (int i = 0; i < m_listModel->count(); ++i) {
        QCoreApplication::processEvents();
        if (i >= m_listModel->count())
            break;
        const PdfListEntry& node = m_listModel->entry(i);
        const QString path = node.path;
        if (QFileInfo(path).isFile()) {
            job.pdfPaths << path;
            job.passwords << m_pageCounter->passwordFor(path);
            job.pageSelections << node.pages.rangesFor(node.pageCount);
            job.pageCounts << node.pageCount;
        } else if (warnMissing) {
            if (showMessage(tr("A PDF file in the list no longer exists and will be skipped. Skip any other "
                               "missing files without asking?"),
                            MessageType::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                warnMissing = false;
        }
    }
    // Same-named files of one run get distinct bases, so none writes over another's images.
    job.outputBases =
        outputBasesFor(job.pdfPaths, ui->sameFolderCheckBox->isChecked() ? QString() : destinationFolder());
    m_job = job;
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
    for (int i = 0; i < summary.files.size() && i < m_job.pdfPaths.size(); ++i) {
        const FileResult& result = summary.files.at(i);
        const QString& path = m_job.pdfPaths.at(i);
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
