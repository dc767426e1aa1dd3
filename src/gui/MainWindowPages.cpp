// The main window's side of the file list and the page controls: the controls show the selected
// row and write to every selected row; the page picker; the row's own commands.

#include "FileUtils.h"
#include "MainWindow.h"
#include "PageCounter.h"
#include "PagePickerDialog.h"
#include "PdfListModel.h"
#include "ui_MainWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void MainWindow::showCurrentRow()
{
    const int row = ui->fileListPanel->currentRow();
    updateActions();
    if (row < 0) {
        ui->pageSelectionPanel->showNoRow();
        return;
    }
    const PdfListEntry& entry = ui->fileListPanel->model()->entry(row);
    ui->pageSelectionPanel->showSelection(entry.pages, entry.lastValidPages);
}

void MainWindow::pagesEdited(const PageSelection& pages, bool typing)
{
    PdfListModel* model = ui->fileListPanel->model();
    for (const int row : ui->fileListPanel->selectedRows())
        model->setPages(row, pages);
    // Choosing a radio button settles the text; typing is checked when the field is left.
    if (!typing)
        keepValidPages();
}

void MainWindow::keepValidPages()
{
    PdfListModel* model = ui->fileListPanel->model();
    for (const int row : ui->fileListPanel->selectedRows()) {
        // Only lists: "All Pages" keeps the list the row had, for when the user comes back to it.
        const PdfListEntry& entry = model->entry(row);
        if (!entry.pages.isAllPages() && entry.pages.namesPageOf(entry.pageCount))
            model->setLastValidPages(row, entry.pages);
    }
}

QString MainWindow::noPageText(const QList<int>& rows) const
{
    QStringList lines;
    for (const int row : rows) {
        const PdfListEntry& entry = ui->fileListPanel->model()->entry(row);
        lines << tr("%1: \"%2\" names no page of this file, which has %n page(s).", nullptr, entry.pageCount)
                     .arg(entry.name, entry.pages.text().trimmed());
    }
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::checkPagesOnLeave()
{
    if (m_checkingPages || ui->pageSelectionPanel->isAllPages())
        return;
    PdfListModel* model = ui->fileListPanel->model();
    const QString trimmed = ui->pageSelectionPanel->text().trimmed();
    // A comma left at the end is dropped, and the rows take the text without it; a trailing hyphen
    // stays: "4-" runs to the last page.
    if (trimmed.endsWith(u',')) {
        ui->pageSelectionPanel->setText(trimmed.chopped(1));
        pagesEdited(ui->pageSelectionPanel->selection(), true);
    }
    const QList<int> rows = ui->fileListPanel->selectedRows();
    const PageSelection typed = ui->pageSelectionPanel->selection();
    QList<int> refused;
    QString warning;
    if (typed.text().trimmed().isEmpty() || !typed.isValid()) {
        refused = rows;
        warning = tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.");
    } else {
        for (const int row : rows) {
            if (!model->entry(row).pages.namesPageOf(model->entry(row).pageCount))
                refused << row;
        }
        warning = noPageText(refused);
    }
    keepValidPages();
    if (refused.isEmpty())
        return;
    m_checkingPages = true;
    showMessage(warning, MessageType::Warning, QMessageBox::Ok);
    // Each refused file gets back its own last valid pages.
    for (const int row : refused)
        model->setPages(row, model->entry(row).lastValidPages);
    showCurrentRow();
    m_checkingPages = false;
}

void MainWindow::updateNameExample()
{
    const PdfListModel* model = ui->fileListPanel->model();
    if (model->isEmpty()) {
        ui->outputOptionsPanel->setExampleSource(QString(), 1);
        return;
    }
    const PdfListEntry& first = model->entry(0);
    const QVector<int> pages = first.pages.pagesFor(first.pageCount);
    ui->outputOptionsPanel->setExampleSource(baseNameOf(first.path), pages.isEmpty() ? 1 : pages.first());
}

void MainWindow::removeAllFiles()
{
    ui->fileListPanel->removeAll();
    m_pageCounter->forgetPasswords();
}

void MainWindow::pickPages()
{
    const int row = ui->fileListPanel->currentRow();
    if (row < 0 || isBusy())
        return;
    const PdfListEntry& entry = ui->fileListPanel->model()->entry(row);
    if (!QFileInfo(entry.path).isFile()) {
        showMessage(tr("The PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    auto* dialog = new PagePickerDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The password that opened the file for the list opens it here too; nothing is asked again.
    if (!dialog->setDocument(entry.path, m_pageCounter->passwordFor(entry.path))) {
        delete dialog;
        showMessage(tr("The pages of this PDF file could not be read."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    dialog->setSelection(entry.pages);
    // A helper reads the pages; the picker shows once they are known.
    connect(dialog, &PagePickerDialog::documentOpened, this, [this, dialog](bool readable) {
        if (readable) {
            // Window-modal without a nested event loop: the window stays painted and the thumbnails arrive.
            dialog->open();
            return;
        }
        dialog->deleteLater();
        showMessage(tr("The pages of this PDF file could not be read."), MessageType::Error, QMessageBox::Ok);
    });
    const QString path = entry.path;
    connect(dialog, &QDialog::accepted, this, [this, dialog, path] {
        // The path is the row's identity; the row number may have moved while the picker was open.
        PdfListModel* model = ui->fileListPanel->model();
        const QList<PdfListEntry>& all = model->entries();
        const auto found =
            std::find_if(all.cbegin(), all.cend(), [&path](const PdfListEntry& e) { return e.path == path; });
        if (found == all.cend())
            return;
        const int i = static_cast<int>(found - all.cbegin());
        model->setPages(i, dialog->selection());
        if (i == ui->fileListPanel->currentRow())
            showCurrentRow();
    });
}

void MainWindow::openSelectedPdf()
{
    const int row = ui->fileListPanel->currentRow();
    if (row < 0)
        return;
    const QString path = ui->fileListPanel->model()->entry(row).path;
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("The PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showMessage(tr("The PDF file could not be opened. Make sure a PDF viewer is installed."),
                    MessageType::Error, QMessageBox::Ok);
}

void MainWindow::openSelectedPdfFolder()
{
    const int row = ui->fileListPanel->currentRow();
    if (row < 0)
        return;
    const QString path = ui->fileListPanel->model()->entry(row).path;
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        showMessage(tr("The folder of this PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("The PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        showMessage(tr("The folder could not be opened: ") + QDir::toNativeSeparators(folder), MessageType::Error,
                    QMessageBox::Ok);
}
