#pragma once

#include "PageSelection.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <cstdint>

// One PDF file of the list.
struct PdfListEntry
{
    QString name;        // shown name: base name + ".pdf"
    QString path;        // full path as delivered; the entry's identity
    PageSelection pages; // the pages to convert; every page until the user chooses
    // The last selection that was valid for this file when the page field was left: what a refused
    // text gives way to.
    PageSelection lastValidPages;
    std::int64_t size = 0; // bytes, read when the row was added (0 when the file was missing)
    std::int32_t pageCount = 0;
};

// The file list: owns the entries, one row each, so every row has exactly one copy.
class PdfListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, SizeColumn = 1, PageCountColumn = 2, PagesColumn = 3, ColumnCount = 4 };

    explicit PdfListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Orders the rows by name (numbers by value, letter case aside), size or page count; the pages
    // column does not sort. Equal keys keep their order. Rows move; a view's selection stays on its
    // row numbers.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Appends a row for a counted file: every page selected, size read now.
    void append(const QString& path, int pageCount);
    void remove(int row);
    void clear();
    void setPages(int row, const PageSelection& pages);
    void setLastValidPages(int row, const PageSelection& pages);

    int count() const
    {
        return static_cast<int>(m_entries.size());
    }
    bool isEmpty() const
    {
        return m_entries.isEmpty();
    }
    const PdfListEntry& entry(int row) const
    {
        return m_entries.at(row);
    }
    const QList<PdfListEntry>& entries() const
    {
        return m_entries;
    }
    // Whether exactly this path is listed.
    bool contains(const QString& path) const;

    // The header and "All Pages" texts in the active language.
    void retranslate();

private:
    QList<PdfListEntry> m_entries;
};
