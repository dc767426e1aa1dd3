/*
 * Table view for the file list: after the normal painting, a view with no rows gets a centred,
 * word-wrapped hint over its viewport, in the disabled text colour while the view is disabled, and
 * a language change repaints it so the hint follows the new translation.
 */
#include "FileListView.h"

#include <QEvent>
#include <QPainter>

FileListView::FileListView(QWidget* parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
}

QString FileListView::emptyHint() const
{
    return tr("Drop PDF files or folders here, or use Add");
}

void FileListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (model() && model()->rowCount() > 0)
        return;
    QPainter painter(viewport());
    QColor color = palette().color(QPalette::PlaceholderText);
    if (!isEnabled())
        color = palette().color(QPalette::Disabled, QPalette::Text);
    painter.setPen(color);
    // A 12-pixel margin keeps the hint off the edges; word wrap lets it break over lines in a
    // narrow view.
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, emptyHint());
}

void FileListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        viewport()->update();
    QTableView::changeEvent(event);
}
