/*
 * Supplies the tool bar's add and remove icons. Each asks the icon theme for its standard name and
 * passes a drawn icon as the fallback. The drawn icon holds pixmaps at four sizes, all painted
 * from one 24-unit drawing.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
enum class ToolIcon { Add, Remove };

// Tool bar icons of our own: a page with a green plus or a red minus.
QIcon drawnIcon(ToolIcon kind)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Coordinates below are on a 24-unit grid. At side 16 the scale is 16/24 ≈ 0.67 and at 48
        // it is 2, so one drawing serves every size.
        p.scale(side / 24.0, side / 24.0);

        QPainterPath page;
        page.moveTo(4.5, 2.5);
        page.lineTo(14, 2.5);
        page.lineTo(18.5, 7);
        page.lineTo(18.5, 21.5);
        page.lineTo(4.5, 21.5);
        page.closeSubpath();
        p.setPen(QPen(QColor(110, 118, 130), 1));
        p.setBrush(QColor(252, 252, 252));
        p.drawPath(page);
        p.setBrush(QColor(214, 220, 228));
        p.drawPolygon(QPolygonF({QPointF(14, 2.5), QPointF(14, 7), QPointF(18.5, 7)}));
        p.setPen(QPen(QColor(190, 60, 50), 1.4));
        for (const qreal y : {10.0, 13.0})
            p.drawLine(QPointF(7, y), QPointF(13, y));

        const QColor badge = kind == ToolIcon::Add ? QColor(46, 150, 70) : QColor(200, 55, 45);
        p.setPen(QPen(badge.darker(130), 1));
        p.setBrush(badge);
        p.drawEllipse(QPointF(16.5, 16.5), 6, 6);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.5, 16.5), QPointF(19.5, 16.5));
        // The white horizontal bar is the minus; Add crosses it with a vertical bar to make the
        // plus.
        if (kind == ToolIcon::Add)
            p.drawLine(QPointF(16.5, 13.5), QPointF(16.5, 19.5));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

QIcon ToolIcons::add()
{
    // The drawn fallback is built before fromTheme runs, even when the theme has the icon.
    return QIcon::fromTheme(QStringLiteral("list-add"), drawnIcon(ToolIcon::Add));
}

QIcon ToolIcons::remove()
{
    return QIcon::fromTheme(QStringLiteral("list-remove"), drawnIcon(ToolIcon::Remove));
}
