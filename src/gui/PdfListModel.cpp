#include "PdfListModel.h"

#include "FileUtils.h"
#include "PageSelection.h"

#include <QCoreApplication>

PdfListModel::PdfListModel(QList<PdfListEntry>* records, QObject* parent)
    : QAbstractTableModel(parent), FRecords(records)
{
}

int PdfListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FRecords->size());
}

int PdfListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PdfListModel::sizeText(std::int64_t size)
{
    return fileSizeText(size);
}

QString PdfListModel::cellText(int row, int column) const
{
    if (row < 0 || row >= FRecords->size())
        return {};
    const PdfListEntry& node = FRecords->at(row);
    switch (column) {
    case ColFileName:
        return node.FileName;
    case ColSize:
        return sizeText(node.Size);
    case ColTotalPages:
        return QString::number(node.TotalPages);
    case ColSelectedPages:
        return node.SelectedPages;
    default:
        return {};
    }
}

QVariant PdfListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole) {
        const QString text = cellText(index.row(), index.column());
        // The record keeps the fixed text; only the shown wording follows the language.
        if (index.column() == ColSelectedPages && text == kAllPagesText)
            return QCoreApplication::translate("MainWindow", "All Pages");
        return text;
    }
    if (role == Qt::ToolTipRole && index.column() == ColFileName)
        return FRecords->at(index.row()).Path;
    return {};
}

QVariant PdfListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColFileName:
        return QCoreApplication::translate("MainWindow", "File Name");
    case ColSize:
        return QCoreApplication::translate("MainWindow", "Size");
    case ColTotalPages:
        return QCoreApplication::translate("MainWindow", "Total Pages");
    case ColSelectedPages:
        return QCoreApplication::translate("MainWindow", "Selected Pages");
    default:
        return {};
    }
}

void PdfListModel::append(const PdfListEntry& node)
{
    const int row = static_cast<int>(FRecords->size());
    beginInsertRows({}, row, row);
    FRecords->append(node);
    endInsertRows();
}

void PdfListModel::removeEntry(int row)
{
    if (row < 0 || row >= FRecords->size())
        return;
    beginRemoveRows({}, row, row);
    FRecords->removeAt(row);
    endRemoveRows();
}

void PdfListModel::clear()
{
    beginResetModel();
    FRecords->clear();
    endResetModel();
}

void PdfListModel::setSelectedPages(int row, const QString& pages)
{
    if (row < 0 || row >= FRecords->size() || (*FRecords)[row].SelectedPages == pages)
        return;
    (*FRecords)[row].SelectedPages = pages;
    const QModelIndex cell = index(row, ColSelectedPages);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void PdfListModel::entriesChanged()
{
    if (FRecords->isEmpty())
        return;
    emit dataChanged(index(0, 0), index(static_cast<int>(FRecords->size()) - 1, ColumnCount - 1));
}

void PdfListModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    entriesChanged();
}
