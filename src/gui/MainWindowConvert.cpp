// The main window's side of a conversion run: the Convert command, the worker's question and the end
// of the run.

#include "CompletionDialog.h"
#include "ConversionController.h"
#include "ConversionJob.h"
#include "ExistingImageDialog.h"
#include "FileUtils.h"
#include "FontCheck.h"
#include "MainWindow.h"
#include "ConversionWorker.h"
#include "PageCounter.h"
#include "PdfListModel.h"
#include "ProgressDialog.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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
    if (isBusy())
        return;
    const PdfListModel* model = ui->fileListPanel->model();
    if (model->isEmpty()) {
        showMessage(tr("The file list is empty. Please add PDF files first."), MessageType::Information,
                    QMessageBox::Ok);
        return;
    }
    if (!checkDestination() || !checkPages())
        return;
    const OutputOptionsPanel::Problem problem = ui->outputOptionsPanel->firstProblem();
    if (!problem.text.isEmpty()) {
        showMessage(problem.text, MessageType::Warning, QMessageBox::Ok);
        if (problem.field)
            problem.field->setFocus();
        return;
    }

    setControlsEnabled(false);
    ConversionJob job = buildJob();
    // Every image of the run has a name of its own, known before the first page is rendered.
    if (const std::optional<ConversionJob::NameClash> clash = job.firstNameClash()) {
        setControlsEnabled(true);
        showMessage(job.nameClashText(*clash), MessageType::Warning, QMessageBox::Ok);
        ui->outputOptionsPanel->focusNamePattern();
        return;
    }
    const int pageTotal = job.pageTotal();
    if (!m_conversion) {
        m_conversion = new ConversionController(this);
        m_conversion->setObjectName(QStringLiteral("conversion"));
        // The stop question holds the run; a confirmed stop ends it before its next page.
        connect(m_progressDialog, &ProgressDialog::pauseRequested, m_conversion, &ConversionController::pause);
        connect(m_progressDialog, &ProgressDialog::resumeRequested, m_conversion, &ConversionController::resume);
        connect(m_progressDialog, &ProgressDialog::cancelRequested, m_conversion, &ConversionController::stop);
    }
    ConversionWorker* run = m_conversion->prepare(std::move(job));
    connect(run, &ConversionWorker::progress, m_progressDialog, &ProgressDialog::setProgress);
    connect(run, &ConversionWorker::pageStarted, m_progressDialog, &ProgressDialog::pageStarted);
    connect(run, &ConversionWorker::pageEnded, m_progressDialog, &ProgressDialog::pageEnded);
    connect(run, &ConversionWorker::existingImage, this, &MainWindow::askExistingImage);
    connect(run, &ConversionWorker::finished, this, &MainWindow::conversionFinished);
    m_closingDuringRun = false;
    m_cancelledAtImage.clear();
    m_progressDialog->prepare(pageTotal, tr("Converting..."), true);
    m_progressDialog->setRunFiles(run->job());
    m_progressDialog->show();
    m_runActive = m_conversion->start();
    ui->actionStop->setEnabled(m_runActive);
    ui->destinationPanel->addRecentFolder();
    m_lastDestination = ui->destinationPanel->text();
}

bool MainWindow::checkPages()
{
    // An empty page field and every row typed empty take the default list.
    PdfListModel* model = ui->fileListPanel->model();
    if (!ui->pageSelectionPanel->isAllPages() && ui->pageSelectionPanel->text().isEmpty())
        ui->pageSelectionPanel->setText(kDefaultPagesText);
    for (int i = 0; i < model->count(); ++i) {
        const PageSelection& pages = model->entry(i).pages;
        if (!pages.isAllPages() && pages.text().isEmpty())
            model->setPages(i, PageSelection::parse(kDefaultPagesText));
    }
    const QList<PdfListEntry>& all = model->entries();
    if (!std::all_of(all.cbegin(), all.cend(), [](const PdfListEntry& e) { return e.pages.isValid(); })) {
        showMessage(tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last."),
                    MessageType::Warning, QMessageBox::Ok);
        return false;
    }
    QList<int> noPage;
    for (int i = 0; i < model->count(); ++i) {
        if (!all.at(i).pages.namesPageOf(all.at(i).pageCount))
            noPage << i;
    }
    if (!noPage.isEmpty()) {
        showMessage(noPageText(noPage), MessageType::Warning, QMessageBox::Ok);
        return false;
    }
    return true;
}

bool MainWindow::isConverting() const
{
    return m_runActive;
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

bool MainWindow::checkDestination()
{
    if (ui->destinationPanel->sameFolder())
        return true;
    const QString folder = ui->destinationPanel->folder();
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
    if (MessageBox::ask(this, tr("The destination folder does not exist. Do you want to create it?"),
                        MessageType::Confirmation, tr("&Create"), tr("Cancel")) != QMessageBox::Yes)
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
    const PdfListModel* model = ui->fileListPanel->model();
    ConversionJob job;
    job.requestedFiles = model->count();
    job.options = ui->outputOptionsPanel->options();
    job.options.checkFonts = true;

    bool warnMissing = true;
    for (const PdfListEntry& node : model->entries()) {
        if (QFileInfo(node.path).isFile()) {
            job.addFile(node.path, m_pageCounter->passwordFor(node.path), node.pages, node.pageCount);
        } else if (warnMissing) {
            if (MessageBox::ask(this,
                                tr("A PDF file in the list no longer exists and will be skipped. Skip any "
                                   "other missing files without asking?"),
                                MessageType::Warning, tr("Skip &Without Asking"), tr("&Ask Each Time")) ==
                QMessageBox::Yes)
                warnMissing = false;
        }
    }
    // Same-named files of one run get distinct bases, so none writes over another's images.
    job.assignOutputBases(ui->destinationPanel->sameFolder() ? QString() : ui->destinationPanel->folder());
    return job;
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
    if (dialog && m_conversion) {
        if (dialog->answer() == ExistingImageAnswer::Cancel)
            m_cancelledAtImage = outputPath; // the report names where the run ended
        m_conversion->answerExistingImage(dialog->answer(), dialog->applyToAll());
    }
}

void MainWindow::conversionFinished(const ConversionSummary& summary)
{
    m_endingRun = true;
    ui->actionStop->setEnabled(false);
    if (m_progressDialog)
        m_progressDialog->hide();
    announceEnd(summary);
    // Every run that ends here reports what it did; closing the window ends without a report.
    if (!m_closingDuringRun)
        reportCompletion(summary);
    m_endingRun = false;
    m_runActive = false;
    setControlsEnabled(true);
}

void MainWindow::reportCompletion(const ConversionSummary& summary)
{
    QStringList failures;
    QStringList fontWarnings;
    QStringList notes;
    bool damaged = false;
    const ConversionJob& run = m_conversion->job();
    for (int i = 0; i < summary.files.size() && i < run.files.size(); ++i) {
        const FileResult& result = summary.files.at(i);
        const QString& path = run.files.at(i).path;
        if (result.status == FileResult::Failed)
            failures << path + QStringLiteral(": ") + result.failureText();
        if (!result.substitutedFonts.isEmpty())
            fontWarnings << FontCheck::warningLine(path, result.substitutedFonts);
        // What the command line says of the file on stderr, the report lists.
        if (m_pageCounter->pageCountCorrected(path))
            notes << path + QStringLiteral(": ") +
                         tr("its page tree states a wrong page count; pages it holds: %1").arg(run.files.at(i).pageCount);
        for (const QString& note : result.renderNotes())
            notes << path + QStringLiteral(": ") + note;
        damaged = damaged || !result.damagedPages.isEmpty();
    }
    // Failures and damaged pages are always shown: a user who switched the report off still must not
    // miss them.
    if (!m_showCompletion && failures.isEmpty() && !damaged)
        return;
    const bool stopped = summary.stopped || summary.cancelledByAnswer;
    QString text;
    if (stopped) {
        // What ended the run comes first, then what it did until then.
        text = summary.cancelledByAnswer && !m_cancelledAtImage.isEmpty()
                   ? tr("The conversion was stopped at an existing image: %1")
                         .arg(QDir::toNativeSeparators(m_cancelledAtImage))
                   : tr("The conversion was stopped.");
        text += QLatin1Char('\n') + tr("%1 of %n PDF file(s) converted, ", nullptr, summary.requestedFiles)
                                        .arg(summary.convertedFiles) +
                tr("%n image(s) written.", nullptr, summary.imagesWritten);
    } else {
        text = QString::number(summary.convertedFiles) + QLatin1Char('/') +
               QString::number(summary.requestedFiles) + tr(" PDF file(s) converted successfully.");
    }
    if (summary.imagesSkipped > 0)
        text += QLatin1Char('\n') + tr("%n existing image(s) kept.", nullptr, summary.imagesSkipped);
    QPointer<CompletionDialog> dlg = new CompletionDialog(this);
    dlg->prepare(text);
    dlg->setStopped(stopped);
    dlg->setFailures(failures);
    dlg->setFontWarnings(fontWarnings);
    dlg->setNotes(notes);
    // Nothing to open: the images lie beside their PDFs, or the folder has gone meanwhile.
    if (ui->destinationPanel->sameFolder() || !QFileInfo(ui->destinationPanel->folder()).isDir())
        dlg->useSingleButton();
    const int result = dlg->exec();
    if (!dlg)
        return;
    if (result == QDialog::Accepted)
        ui->destinationPanel->openFolder();
    m_showCompletion = dlg->showNextTime();
    ui->actionShowCompletion->setChecked(m_showCompletion);
    delete dlg;
}

void MainWindow::announceEnd(const ConversionSummary& summary)
{
    Q_UNUSED(summary)
    // A run that ends while the user works elsewhere asks for attention.
    if (!isActiveWindow())
        QApplication::alert(this);
}
