// The main window's page picker: the selected row's pages chosen from their thumbnails.

#include "MainWindow.h"
#include "PagePickerDialog.h"
#include "ui_MainWindow.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>

void MainWindow::setUpPagePicker()
{
    // First in the row's menu: it is about the row under the pointer.
    QAction* first = m_fileListMenu->actions().value(0);
    m_fileListMenu->insertAction(first, ui->listMenuPickPages);
    m_fileListMenu->insertSeparator(first);

    connect(ui->pickPagesButton, &QPushButton::clicked, this, &MainWindow::pickPages);
    connect(ui->listMenuPickPages, &QAction::triggered, this, &MainWindow::pickPages);
    // Both need a selected row, whatever changed the selection (mouse, keys, removal, sort).
    const auto follow = [this] {
        const bool selected = selectedRow() >= 0;
        ui->pickPagesButton->setEnabled(selected);
        ui->listMenuPickPages->setEnabled(selected);
    };
    connect(ui->fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this, follow);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, follow);
    connect(m_listModel, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(m_fileListMenu, &QMenu::aboutToShow, this, follow);
    follow();
}

void MainWindow::pickPages()
{
    const int row = selectedRow();
    if (row < 0 || isConverting())
        return;
    const PdfListEntry& entry = m_listModel->entry(row);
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
        const QList<PdfListEntry>& all = m_listModel->entries();
        const auto found =
            std::find_if(all.cbegin(), all.cend(), [&path](const PdfListEntry& e) { return e.path == path; });
        if (found == all.cend())
            return;
        const int i = static_cast<int>(found - all.cbegin());
        m_listModel->setPages(i, dialog->selection());
        // The page controls show the row's new choice the way they show any row's.
        if (i == selectedRow())
            showSelectedRowPages();
    });
}
