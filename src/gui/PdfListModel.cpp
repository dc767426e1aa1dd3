/*
 * Keeps the list of PDF files as a four-column table model, each entry held once in a list in row
 * order. Rows are added by append, dropped by remove or clear, and reordered by sort, each wrapped
 * in the matching begin/end or layout signals so views stay in step. setPages and
 * setLastValidPages change one entry's selections; only the first announces a change, since the
 * last valid selection appears in no column. retranslate asks views to fetch the
 * language-dependent texts again.
 */
#include "PdfListModel.h"

#include "FileUtils.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>



PdfListModel::PdfListModel(QObject* parent) : QAbstractTableModel(parent)
{
}

int PdfListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int PdfListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PdfListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const PdfListEntry& entry = m_entries.at(index.row());
    // The name column elides; every cell of a row names the whole file on hover.
    if (role == Qt::ToolTipRole)
        return entry.path;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return entry.name;
    case SizeColumn:
        // Traditional format divides by 1024 and keeps two decimals: 1572864 bytes shows as 1.50
        // MB in English.
        return QLocale().formattedDataSize(entry.size, 2, QLocale::DataSizeTraditionalFormat);
    case PageCountColumn:
        return QString::number(entry.pageCount);
    case PagesColumn:
        if (entry.pages.isAllPages())
            return QCoreApplication::translate("MainWindow", "All Pages");
        return entry.pages.text();
    default:
        return {};
    }
}

QVariant PdfListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return QCoreApplication::translate("MainWindow", "File Name");
    case SizeColumn:
        return QCoreApplication::translate("MainWindow", "Size");
    case PageCountColumn:
        return QCoreApplication::translate("MainWindow", "Total Pages");
    case PagesColumn:
        return QCoreApplication::translate("MainWindow", "Selected Pages");
    default:
        return {};
    }
}

void PdfListModel::sort(int column, Qt::SortOrder order)
{
    // Any other column, the pages column included, leaves the order as it is and emits no layout
    // signals.
    if (column != NameColumn && column != SizeColumn && column != PageCountColumn)
        return;
    // Names compare as people read them (f2 before f10, letter case aside); equal keys keep their order.
    // The C locale's collation knows no numbers; English order stands in for it.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto less = [&collator, column](const PdfListEntry& a, const PdfListEntry& b) {
        switch (column) {
        case NameColumn:
            return collator.compare(a.name, b.name) < 0;
        case SizeColumn:
            return a.size < b.size;
        default:
            return a.pageCount < b.pageCount;
        }
    };
    // Persistent indexes are left where they are: a selected row number stays selected and now shows
    // whatever entry moved there.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_entries.begin(), m_entries.end(), less);
    else
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [&less](const PdfListEntry& a, const PdfListEntry& b) { return less(b, a); });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PdfListModel::append(const QString& path, int pageCount)
{
    PdfListEntry entry;
    entry.name = baseNameOf(path) + QStringLiteral(".pdf");
    entry.path = path;
    entry.pageCount = pageCount;
    // Read once here and never refreshed, so the Size column and the size sort use this value.
    entry.size = fileSize(path);
    const int row = count();
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    endInsertRows();
}

void PdfListModel::remove(int row)
{
    // Out-of-range rows are ignored, so a stale row number does nothing and emits nothing.
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void PdfListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void PdfListModel::setPages(int row, const PageSelection& pages)
{
    // An equal selection returns early, so views are not told of a change that did not happen.
    if (row < 0 || row >= count() || m_entries.at(row).pages == pages)
        return;
    m_entries[row].pages = pages;
    const QModelIndex cell = index(row, PagesColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void PdfListModel::setLastValidPages(int row, const PageSelection& pages)
{
    // No dataChanged here: this value is shown in no column.
    if (row >= 0 && row < count())
        m_entries[row].lastValidPages = pages;
}

bool PdfListModel::contains(const QString& path) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [&path](const PdfListEntry& entry) { return entry.path == path; });
}

void PdfListModel::retranslate()
{
    // All four headers are fetched again; of the cells, only the pages column holds translated
    // text ("All Pages").
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // The empty check keeps index(count() - 1, ...) from asking for row -1.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, PagesColumn), index(count() - 1, PagesColumn), {Qt::DisplayRole});
}
