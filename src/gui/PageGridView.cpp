/*
 * Lays out page thumbnails as a wrapping icon grid and replaces the list view's Shift selection
 * with a run of rows taken from an anchor. A delegate sizes every cell from the view's thumbnail
 * box and paints it. fitGrid widens the cells so that the columns that fit fill the viewport; it
 * runs again on every resize and every change of box. The anchor follows the current index through
 * currentChanged, except while selectRun moves the current index itself, which it marks with
 * m_extending. The mouse and key handlers send Shift clicks and Shift moves to selectRun and leave
 * everything else to QListView.
 */
#include "PageGridView.h"

#include "PageThumbnailModel.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace
{

// Logical pixels between the cell edge and the thumbnail box on each side; cellSize and the box
// position in paint both use it, so they stay in step.
constexpr int kPadding = 8;

// Paints one page: its thumbnail (or a blank sheet while it is drawn) centred in the thumbnail box,
// framed, with the page number beneath; a selected page is highlighted as a whole.
class PageThumbnailDelegate : public QStyledItemDelegate
{
public:
    PageThumbnailDelegate(PageGridView* view) : QStyledItemDelegate(view), m_view(view)
    {
    }

    // Every cell gets the same hint, matching setUniformItemSizes in the view; the index is never
    // consulted.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return cellSize(m_view->thumbnailSize(), option.fontMetrics.height());
    }

    // The box plus padding on both sides, a text line and 4 pixels between the box and the number.
    // Example: a 120×160 box with a 16-pixel line gives 136 × (160+16+16+4) = 136×196.
    static QSize cellSize(const QSize& box, int textHeight)
    {
        return box + QSize(2 * kPadding, 2 * kPadding + textHeight + 4);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Inset by 2 so that the highlights of neighbouring cells do not touch.
        const QRect cell = option.rect.adjusted(2, 2, -2, -2);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        if (selected) {
            painter->setPen(QPen(palette.color(QPalette::Highlight).darker(125), 1));
            painter->setBrush(palette.color(QPalette::Highlight));
            // The half-pixel inset puts the 1-pixel antialiased border on whole pixels.
            painter->drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }

        const QSize box = m_view->thumbnailSize();
        // The box is centred horizontally, kPadding below the cell's top; its bottom also places
        // the page number.
        const QRect boxRect(QPoint(option.rect.center().x() - box.width() / 2, option.rect.top() + kPadding),
                            box);
        const QImage image = index.data(Qt::DecorationRole).value<QImage>();
        QRectF sheet;
        if (!image.isNull()) {
            // Device pixels of the image onto logical pixels of the box: one to one on any screen.
            const qreal ratio = m_view->devicePixelRatioF();
            const QSizeF size = QSizeF(image.size()) / ratio;
            sheet = QRectF(QPointF(boxRect.center().x() + 1 - size.width() / 2,
                                   boxRect.center().y() + 1 - size.height() / 2),
                           size);
            painter->drawImage(sheet, image);
        } else {
            // A blank sheet of A4 proportions until the page is drawn.
            const qreal height = box.height();
            // Width is height/1.414 unless the box is narrower; with the default 120×160 box,
            // 160/1.414 ≈ 113.2, so the sheet is about 113×160.
            const qreal width = std::min<qreal>(box.width(), height / 1.414);
            sheet = QRectF(boxRect.center().x() + 1 - width / 2, boxRect.top(), width, height);
            // A page the model reports as Failed is tinted apart from one still being drawn.
            const bool failed =
                index.data(PageThumbnailModel::StateRole).toInt() == PageThumbnailModel::Failed;
            painter->fillRect(sheet, failed ? QColor(0xf3, 0xe4, 0xe4) : QColor(0xf4, 0xf6, 0xf8));
        }
        // Antialiasing is turned off so that the 1-pixel frame falls on exact pixels.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0x9a, 0xa3, 0xae), 1));
        painter->drawRect(sheet.toAlignedRect().adjusted(-1, -1, 0, 0));

        const QRect textRect(cell.left(), boxRect.bottom() + 4, cell.width(),
                             option.fontMetrics.height() + 2);
        QFont font = option.font;
        // Bold marks the selected page's number on top of the highlight colour.
        font.setBold(selected);
        painter->setFont(font);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());

        // The dotted focus frame shows only while the grid itself has focus.
        if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
            painter->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(1, 1, -2, -2));
        }
        // Undoes the pen, brush, font and hint changes so they do not carry over into the next
        // cell.
        painter->restore();
    }

private:
    PageGridView* m_view;
};

} // namespace

PageGridView::PageGridView(QWidget* parent) : QListView(parent)
{
    // IconMode with static items, wrapping left to right and relaid on resize gives a grid in
    // reading order.
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A scroll bar that came and went would change the columns while they are being fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the view, which deletes it.
    setItemDelegate(new PageThumbnailDelegate(this));
    // This also fits the first grid; resizeEvent fits it again once the viewport has its real
    // width.
    setThumbnailSize(QSize(120, 160));
}

void PageGridView::setThumbnailSize(const QSize& box)
{
    m_box = box;
    fitGrid();
}

void PageGridView::fitGrid()
{
    const QSize cell = PageThumbnailDelegate::cellSize(m_box, fontMetrics().height());
    // Whole cells that fit, at least one, then the width shared among them. Example: a 700-pixel
    // viewport with 136-pixel cells gives 5 columns of 140 pixels; a 100-pixel viewport still
    // gives one column, 136 wide.
    const int columns = std::max(1, viewport()->width() / cell.width());
    const QSize grid(std::max(cell.width(), viewport()->width() / columns), cell.height());
    // Set only when it differs, since setGridSize lays the items out again.
    if (grid != gridSize())
        setGridSize(grid);
    // Each scroll step moves a quarter of a row.
    verticalScrollBar()->setSingleStep(cell.height() / 4);
}

void PageGridView::resizeEvent(QResizeEvent* event)
{
    // Fitted before the base class handles the resize, so its relayout uses the new grid.
    fitGrid();
    QListView::resizeEvent(event);
}

void PageGridView::setAnchor(const QModelIndex& index)
{
    m_anchor = index;
}

void PageGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Clicks and moves without Shift set the anchor; selectRun's own move of the current index
    // does not.
    if (!m_extending)
        m_anchor = current;
    QListView::currentChanged(current, previous);
}

void PageGridView::selectRun(const QModelIndex& to, bool add)
{
    // With no anchor (none yet, or its row removed, which invalidates the persistent index) the
    // run is the one page.
    const QModelIndex from = m_anchor.isValid() ? QModelIndex(m_anchor) : to;
    const int first = std::min(from.row(), to.row());
    const int last = std::max(from.row(), to.row());
    // Rows first to last in page order, not the rectangle of the icon layout: with anchor row 3
    // and target row 10, rows 3–10 are chosen whatever the columns.
    const QItemSelection run(model()->index(first, 0), model()->index(last, 0));
    selectionModel()->select(run, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    m_extending = true;
    // NoUpdate moves the current page without changing the selection just made.
    selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    m_extending = false;
    scrollTo(to);
}

void PageGridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex clicked = indexAt(event->position().toPoint());
    // Only left Shift clicks on a page are taken here; Shift on empty space and all other clicks
    // go to QListView.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && clicked.isValid()) {
        selectRun(clicked, event->modifiers() & Qt::ControlModifier);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void PageGridView::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped so that the keypad's arrows act like the main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QModelIndex current = currentIndex();
    // Space without Shift toggles the current page; Shift+Space falls through to the base class.
    if (event->key() == Qt::Key_Space && !(modifiers & Qt::ShiftModifier) && current.isValid()) {
        selectionModel()->select(current, QItemSelectionModel::Toggle);
        event->accept();
        return;
    }
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Left:
        action = MoveLeft;
        break;
    case Qt::Key_Right:
        action = MoveRight;
        break;
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_Home:
        action = MoveHome;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    default:
        QListView::keyPressEvent(event);
        return;
    }
    // Without Shift the base class moves and selects as usual.
    if (!(modifiers & Qt::ShiftModifier)) {
        QListView::keyPressEvent(event);
        return;
    }
    // moveCursor finds the target in the grid's layout; the run from the anchor is then built in
    // page order.
    const QModelIndex to = moveCursor(action, event->modifiers());
    if (to.isValid())
        selectRun(to, modifiers & Qt::ControlModifier);
    // Accepted even when there is no target.
    event->accept();
}
