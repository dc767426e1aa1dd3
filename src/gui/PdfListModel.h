#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <cstdint>

// One PDF file of the list.
struct PdfListEntry
{
    QString FileName;      // display name: base name + ".pdf"
    QString Path;          // full path as delivered; the entry's identity
    QString SelectedPages; // kAllPagesText or a page-selection text
    std::int64_t Size = 0; // bytes, read when the row was added (0 when the file was missing)
    std::int32_t TotalPages = 0;
};

// The list view's model over the window's records: row i shows record i, so the records are the
// only copy of every row. The window changes the records through this model only.
class PdfListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColFileName = 0, ColSize = 1, ColTotalPages = 2, ColSelectedPages = 3, ColumnCount = 4 };

    PdfListModel(QList<PdfListEntry>* records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text each cell shows.
    QString cellText(int row, int column) const;
    static QString sizeText(std::int64_t size);

    void append(const PdfListEntry& node);
    void removeEntry(int row);
    void clear();
    void setSelectedPages(int row, const QString& pages);
    // Every row shown again from its record (after records were exchanged).
    void entriesChanged();
    // The header texts in the active language.
    void retranslate();

private:
    QList<PdfListEntry>* FRecords;
};
