/*
 * A table model over a list of file records that it keeps by pointer, so the list must outlive the
 * model. There is one row per record, with columns for the file name, size, total pages and
 * selected pages. Append, Remove, Clear and SetSelectedPages change the list and send the matching
 * model signals themselves. Changes other code makes to the list directly need RecordsChanged (or
 * Retranslate) so that views fetch the cells again.
 */
#include "app/TPdfFileListModel.h"

#include "pdf/UnitPdfProcess.h"

#include <QCoreApplication>

TPdfFileListModel::TPdfFileListModel(QList<TQXPDFFileInfoNode>* records, QObject* parent)
    : QAbstractTableModel(parent), FRecords(records)
{
}

int TPdfFileListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(FRecords->size());
}

int TPdfFileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TPdfFileListModel::SizeText(std::int64_t size)
{
    return TQXPdfProcess::GetPdfFileSize(size);
}

QString TPdfFileListModel::CellText(int row, int column) const
{
    // A row outside the list gives an empty text rather than an out-of-range access.
    if (row < 0 || row >= FRecords->size())
        return {};
    const TQXPDFFileInfoNode& node = FRecords->at(row);
    switch (column) {
    case ColFileName:
        return node.FileName;
    case ColSize:
        return SizeText(node.Size);
    case ColTotalPages:
        return QString::number(node.TotalPages);
    case ColSelectedPages:
        return node.SelectedPages;
    default:
        return {};
    }
}

QVariant TPdfFileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        const QString text = CellText(index.row(), index.column());
        // The record keeps the fixed text; only the shown wording follows the language.
        if (index.column() == ColSelectedPages && text == kAllPagesText)
            return QCoreApplication::translate("TForm2", "All Pages");
        return text;
    }
    // The tooltip on the name column shows the record's full path.
    if (role == Qt::ToolTipRole && index.column() == ColFileName)
        return FRecords->at(index.row()).Path;
    return {};
}

QVariant TPdfFileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColFileName:
        return QCoreApplication::translate("TForm2", "File Name");
    case ColSize:
        return QCoreApplication::translate("TForm2", "Size");
    case ColTotalPages:
        return QCoreApplication::translate("TForm2", "Total Pages");
    case ColSelectedPages:
        return QCoreApplication::translate("TForm2", "Selected Pages");
    default:
        return {};
    }
}

void TPdfFileListModel::Append(const TQXPDFFileInfoNode& node)
{
    const int row = static_cast<int>(FRecords->size());
    // New records always go to the end, so the inserted row is the old size.
    beginInsertRows({}, row, row);
    FRecords->append(node);
    endInsertRows();
}

void TPdfFileListModel::Remove(int row)
{
    if (row < 0 || row >= FRecords->size())
        return;
    beginRemoveRows({}, row, row);
    FRecords->removeAt(row);
    endRemoveRows();
}

void TPdfFileListModel::Clear()
{
    beginResetModel();
    FRecords->clear();
    endResetModel();
}

void TPdfFileListModel::SetSelectedPages(int row, const QString& pages)
{
    // Setting the same text again emits nothing, so views are not redrawn for no change.
    if (row < 0 || row >= FRecords->size() || (*FRecords)[row].SelectedPages == pages)
        return;
    (*FRecords)[row].SelectedPages = pages;
    const QModelIndex cell = index(row, ColSelectedPages);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void TPdfFileListModel::RecordsChanged()
{
    if (FRecords->isEmpty())
        return;
    // Marks every cell as changed. An empty list has no valid range, so nothing is emitted.
    emit dataChanged(index(0, 0), index(static_cast<int>(FRecords->size()) - 1, ColumnCount - 1));
}

void TPdfFileListModel::Retranslate()
{
    // Header texts and the "All Pages" cells are translated at each call, so re-emitting both
    // makes views show them in the current language.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    RecordsChanged();
}
