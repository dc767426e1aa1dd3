#include "PdfListModel.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace
{

// The name sort key: only the ASCII letters are lowered.
QString asciiLower(const QString& text)
{
    QString key = text;
    for (QChar& c : key) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}

// Selection sort of `entries` by `keys`: each place takes the best of the rest, `better(candidate,
// best)` deciding. Keys are worked out once and exchanged together with their entries.
template <typename Key, typename Better>
void selectionSort(QList<PdfListEntry>& entries, std::vector<Key> keys, Better better)
{
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t best = i;
        for (std::size_t j = i; j < count; ++j) {
            if (better(keys[j], keys[best]))
                best = j;
        }
        if (best != i) {
            entries.swapItemsAt(static_cast<qsizetype>(i), static_cast<qsizetype>(best));
            std::swap(keys[i], keys[best]);
        }
    }
}

template <typename Key, typename KeyOf>
std::vector<Key> keysOf(const QList<PdfListEntry>& entries, KeyOf keyOf)
{
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(entries.size()));
    for (const PdfListEntry& entry : entries)
        keys.push_back(keyOf(entry));
    return keys;
}

} // namespace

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
        return fileSizeText(entry.size);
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
    const bool ascending = order == Qt::AscendingOrder;
    // Persistent indexes are left where they are: a selected row number stays selected and now shows
    // whatever entry moved there.
    switch (column) {
    case NameColumn:
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        selectionSort(m_entries,
                      keysOf<QString>(m_entries, [](const PdfListEntry& e) { return asciiLower(e.name); }),
                      [ascending](const QString& candidate, const QString& best) {
                          const int order = candidate.compare(best, Qt::CaseSensitive);
                          return ascending ? order <= 0 : order >= 0;
                      });
        break;
    case SizeColumn:
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        selectionSort(m_entries,
                      keysOf<std::int64_t>(m_entries, [](const PdfListEntry& e) { return e.size; }),
                      [ascending](std::int64_t candidate, std::int64_t best) {
                          return ascending ? candidate < best : candidate > best;
                      });
        break;
    case PageCountColumn:
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        selectionSort(m_entries,
                      keysOf<std::int32_t>(m_entries, [](const PdfListEntry& e) { return e.pageCount; }),
                      [ascending](std::int32_t candidate, std::int32_t best) {
                          return ascending ? candidate < best : candidate > best;
                      });
        break;
    default:
        return;
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PdfListModel::append(const QString& path, int pageCount)
{
    PdfListEntry entry;
    entry.name = baseNameOf(path) + QStringLiteral(".pdf");
    entry.path = path;
    entry.pageCount = pageCount;
    entry.size = fileSize(path);
    const int row = count();
    beginInsertRows({}, row, row);
    m_entries.append(entry);
    endInsertRows();
}

void PdfListModel::remove(int row)
{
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
    if (row < 0 || row >= count() || m_entries.at(row).pages == pages)
        return;
    m_entries[row].pages = pages;
    const QModelIndex cell = index(row, PagesColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void PdfListModel::setLastValidPages(int row, const PageSelection& pages)
{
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
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, PagesColumn), index(count() - 1, PagesColumn), {Qt::DisplayRole});
}
