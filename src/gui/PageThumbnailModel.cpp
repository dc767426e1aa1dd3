/*
 * Serves one row per page of the renderer's document, reading every value from the renderer when
 * asked and keeping no copy of its own. When the renderer reports a finished thumbnail, that row's
 * decoration and state are announced as changed, so a view asks again and paints the image.
 */
#include "PageThumbnailModel.h"

#include "ThumbnailRenderer.h"

#include <QImage>

PageThumbnailModel::PageThumbnailModel(ThumbnailRenderer* renderer, QObject* parent)
    : QAbstractListModel(parent), m_renderer(renderer)
{
    connect(m_renderer, &ThumbnailRenderer::thumbnailReady, this, &PageThumbnailModel::thumbnailReady);
}

void PageThumbnailModel::refresh()
{
    // An empty reset makes views drop their rows and call rowCount again, which now reads the
    // renderer's page count.
    beginResetModel();
    endResetModel();
}

int PageThumbnailModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_renderer->pageCount();
}

QVariant PageThumbnailModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(row + 1);
    case Qt::DecorationRole:
        // Asked while painting, so only for rows on screen; queues the page when it is not drawn yet.
        return m_renderer->thumbnail(row);
    case StateRole:
        // A cached page counts as ready even if it once failed; a page neither cached nor failed
        // is pending.
        return m_renderer->isCached(row) ? Ready : m_renderer->hasFailed(row) ? Failed : Pending;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return tr("Page %1").arg(row + 1);
    default:
        return {};
    }
}

void PageThumbnailModel::thumbnailReady(int index)
{
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {Qt::DecorationRole, StateRole});
}
