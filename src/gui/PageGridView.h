#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QSize>

// A grid of page thumbnails with their numbers beneath. Selection works as in a file manager, but in
// page order: click selects one page, Ctrl+click adds or removes one, Shift+click and Shift+arrows
// select the run of pages from the anchor (not the rectangle between two cells), Space adds or
// removes the current page, Ctrl+A selects every page.
class PageGridView : public QListView
{
    Q_OBJECT
public:
    explicit PageGridView(QWidget* parent = nullptr);

    // The box a thumbnail fits in, in device-independent pixels; every cell has the same size.
    void setThumbnailSize(const QSize& box);
    QSize thumbnailSize() const
    {
        return m_box;
    }
    // Where a Shift selection starts: the last page clicked or moved to without Shift.
    void setAnchor(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Selects the rows from the anchor to `to`; `add` keeps what else is selected.
    void selectRun(const QModelIndex& to, bool add);
    // Cells as wide as the columns that fit, so that the row of pages fills the width.
    void fitGrid();

    QSize m_box;
    QPersistentModelIndex m_anchor;
    // A Shift selection is moving the current page; the anchor stays.
    bool m_extending = false;
};
