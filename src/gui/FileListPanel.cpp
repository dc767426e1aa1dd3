#include "FileListPanel.h"

#include "FileUtils.h"
#include "PdfIntake.h"
#include "PdfListModel.h"
#include "ui_FileListPanel.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace
{
// Last component of a path has no dot: what a drop takes for a folder name.
bool hasNoExtension(const QString& name)
{
    qsizetype i = name.size() - 1;
    while (i >= 0 && !isPathSeparator(name.at(i))) {
        if (name.at(i) == u'.')
            return false;
        --i;
    }
    return true;
}

// What a drop can take: a folder (or a name without extension, searched as one) or a PDF file.
bool isDropCandidate(const QString& name)
{
    return QFileInfo(name).isDir() || hasNoExtension(name) || PdfIntake::hasPdfSuffix(name);
}

// The local files and folders a drag carries, each name whole; other items are left out.
QStringList localNames(const QMimeData* mime)
{
    QStringList names;
    if (!mime || !mime->hasUrls())
        return names;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            names.append(url.toLocalFile());
    }
    return names;
}
} // namespace

FileListPanel::FileListPanel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FileListPanel>())
{
    ui->setupUi(this);
    m_model = new PdfListModel(this);
    m_model->setObjectName(QStringLiteral("fileListModel"));
    QTableView* view = ui->fileList;
    view->setModel(m_model);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false); // until the first sort
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setTextElideMode(Qt::ElideRight);
    // The name takes what the other columns leave; it elides in the middle and shows the whole path
    // on hover.
    header->setSectionResizeMode(PdfListModel::NameColumn, QHeaderView::Stretch);
    header->setStretchLastSection(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->setTextElideMode(Qt::ElideMiddle);
    fitColumns();

    // Drops arrive at the viewport.
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);

    connect(header, &QHeaderView::sectionClicked, this, &FileListPanel::sortByColumn);
    connect(view, &QAbstractItemView::doubleClicked, this, &FileListPanel::rowActivated);
    connect(view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (m_contextMenu)
            m_contextMenu->popup(ui->fileList->viewport()->mapToGlobal(pos));
    });
    // The page controls follow the selected row however it changes; keys move the current row
    // after the selection.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListPanel::currentRowChanged);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &FileListPanel::currentRowChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FileListPanel::currentRowChanged);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FileListPanel::currentRowChanged);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, changed, this, &FileListPanel::rowsChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FileListPanel::rowsChanged);
}

FileListPanel::~FileListPanel() = default;

PdfListModel* FileListPanel::model() const
{
    return m_model;
}

int FileListPanel::currentRow() const
{
    const QItemSelectionModel* selection = ui->fileList->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), {}))
        return current.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> FileListPanel::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : ui->fileList->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FileListPanel::selectRow(int row)
{
    QItemSelectionModel* selection = ui->fileList->selectionModel();
    if (row < 0 || row >= m_model->count()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->fileList->scrollTo(index);
}

void FileListPanel::removeSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // From the bottom up, so that the row numbers still to go stay put.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_model->remove(*row);
    const int first = rows.first();
    const int count = m_model->count();
    selectRow(first < count ? first : count - 1);
    emit currentRowChanged();
}

void FileListPanel::removeAll()
{
    m_model->clear();
}

void FileListPanel::setContextMenu(QMenu* menu)
{
    m_contextMenu = menu;
}

void FileListPanel::setDropsAccepted(bool accepted)
{
    m_dropsAccepted = accepted;
}

int FileListPanel::sortColumn() const
{
    return m_sortColumn;
}

Qt::SortOrder FileListPanel::sortOrder() const
{
    return m_sortOrder;
}

void FileListPanel::sortByColumn(int column)
{
    QHeaderView* header = ui->fileList->horizontalHeader();
    if (column != PdfListModel::NameColumn && column != PdfListModel::SizeColumn &&
        column != PdfListModel::PageCountColumn) {
        // The header moved its arrow to the column clicked; the list is still in the old order.
        if (m_sortColumn >= 0)
            header->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    // A new column sorts ascending, the same column again the other way.
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                               : Qt::AscendingOrder;
    m_sortColumn = column;
    m_model->sort(column, m_sortOrder);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, m_sortOrder);
}

void FileListPanel::fitColumns()
{
    // Size, page count and selected pages get what their header and usual values need; the name the rest.
    QHeaderView* header = ui->fileList->horizontalHeader();
    const QFontMetrics headerFont = header->fontMetrics();
    const QFontMetrics cellFont = ui->fileList->fontMetrics();
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) +
                        style()->pixelMetric(QStyle::PM_HeaderMarkSize) + 8;
    const QStringList samples = {QString(), QStringLiteral("888.88 MB"), QStringLiteral("88888"),
                                 QStringLiteral("888-888, 88")};
    int total = 0;
    for (int c = PdfListModel::SizeColumn; c < PdfListModel::ColumnCount; ++c) {
        const QString title = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width =
            qMax(headerFont.horizontalAdvance(title), cellFont.horizontalAdvance(samples.at(c))) + padding;
        header->resizeSection(c, width);
        total += width;
    }
    const int nameWidth = cellFont.horizontalAdvance(QStringLiteral("abcdefghij.pdf")) + padding;
    // A long list's scroll bar takes its width from the columns.
    ui->fileList->setMinimumWidth(total + nameWidth + 2 * ui->fileList->frameWidth() +
                                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

bool FileListPanel::handleDragEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Only local PDF files and folders can be taken; a drag without any shows the refusing cursor.
        const QStringList names = localNames(drag->mimeData());
        if (m_dropsAccepted && std::any_of(names.cbegin(), names.cend(), isDropCandidate))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList names = localNames(drop->mimeData());
        names.removeIf([](const QString& name) { return !isDropCandidate(name); });
        if (!m_dropsAccepted || names.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Counting pages may ask for passwords: let the drag source finish its drop first.
        QTimer::singleShot(0, this, [this, names] { emit filesDropped(names); });
        return true;
    }
    default:
        return false;
    }
}

bool FileListPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->fileList->viewport()) {
        if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) && handleDragEvent(event))
            return true;
    } else if (watched == ui->fileList && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Delete removes the selected rows even when the window's shortcut did not take the key.
        if (key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
        // Enter on a row does what a double click does.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentRow() >= 0) {
            emit rowActivated();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FileListPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_model->retranslate();
        fitColumns();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitColumns();
    }
    QWidget::changeEvent(event);
}
