#pragma once

#include <QAbstractListModel>

class ThumbnailRenderer;

// The pages of one PDF, one row each: the page number, and its thumbnail once the renderer has drawn
// it. Only the rows a view paints ask for their thumbnail, so the renderer works on what is on screen.
class PageThumbnailModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The thumbnail's state (ThumbnailState) for the delegate.
    static constexpr int StateRole = Qt::UserRole + 1;
    enum ThumbnailState { Pending, Ready, Failed };

    // `renderer` is not owned and outlives the model; its document is open or being opened.
    explicit PageThumbnailModel(ThumbnailRenderer* renderer, QObject* parent = nullptr);
    // Takes the renderer's page count again (once it has opened the document).
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the page number; DecorationRole: the thumbnail (a null QImage until it is drawn);
    // ToolTipRole and AccessibleTextRole: "Page N".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void thumbnailReady(int index);

    ThumbnailRenderer* m_renderer;
};
