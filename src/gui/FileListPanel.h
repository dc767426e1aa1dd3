#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class PdfListModel;
class QMenu;
class QTableView;

namespace Ui
{
class FileListPanel;
}

// The list of PDF files: its rows (the model), the table that shows them, sorting by a column,
// removal, and the files and folders dropped on it.
class FileListPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FileListPanel(QWidget* parent = nullptr);
    ~FileListPanel() override;

    PdfListModel* model() const;

    // The row the page controls show: the current row when it is selected, else the first selected;
    // -1 when none is.
    int currentRow() const;
    // Every selected row, ascending.
    QList<int> selectedRows() const;
    // Selects just `row` and makes it current; -1 clears the selection.
    void selectRow(int row);

    // Removes the selected rows; the row that moved into the first removed place is selected next.
    void removeSelected();
    void removeAll();

    // The menu a right click on the list opens.
    void setContextMenu(QMenu* menu);
    // Whether drops are taken now (not while an add is under way).
    void setDropsAccepted(bool accepted);

    // The column the list was last sorted by, and how; -1 before the first sort.
    int sortColumn() const;
    Qt::SortOrder sortOrder() const;

signals:
    // The row the page controls show may have changed (click, keys, removal, sort, a cleared list).
    void currentRowChanged();
    // Rows came or went.
    void rowsChanged();
    // Local files and folders dropped on the list, each name whole.
    void filesDropped(const QStringList& names);
    // A row was double-clicked or Enter pressed on it.
    void rowActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sortByColumn(int column);
    void fitColumns();
    bool handleDragEvent(QEvent* event);

    std::unique_ptr<Ui::FileListPanel> ui;
    PdfListModel* m_model = nullptr;
    QMenu* m_contextMenu = nullptr;
    bool m_dropsAccepted = true;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
