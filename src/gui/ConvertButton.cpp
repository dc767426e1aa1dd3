/*
 * Draws the Convert button from one of three cached images, chosen by pointer and press events,
 * with the caption and focus frame painted over it. Enter, leave and press events change the image
 * index, and a disable resets it. setImageIndex repaints only when the index changes. Release
 * never changes the index, so the pressed image stays until the pointer leaves. paintEvent redraws
 * a cached image only when its size or pixel ratio no longer matches the button.
 */
#include "ConvertButton.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ConvertButton::ConvertButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QSize ConvertButton::sizeHint() const
{
    return {120, 42};
}

QPixmap ConvertButton::makeImage(int index, const QSize& size, qreal dpr)
{
    // The pixmap is sized in device pixels while painting stays in logical units: at ratio 2 a
    // 120x42 button gets a 240x84 pixmap drawn with 120x42 coordinates.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 1-pixel border pen inside the pixmap instead of clipped at its
    // edges.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);

    // Calm blue-steel for rest, lighter when the pointer is over it, darker and lower when pressed.
    QColor top(92, 140, 196), bottom(38, 86, 150), border(28, 62, 110);
    if (index == ImageHover) {
        top = QColor(120, 168, 222);
        bottom = QColor(52, 108, 178);
    } else if (index == ImagePressed) {
        top = QColor(34, 78, 138);
        bottom = QColor(66, 114, 172);
    }
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    p.fillPath(shape, fill);

    // Upper gloss.
    QPainterPath gloss;
    // The gloss covers only the upper half: for a 42-pixel button r spans y 1 to 41, so the gloss
    // spans y 3 to 21.
    gloss.addRoundedRect(r.adjusted(2, 2, -2, -r.height() / 2), 5, 5);
    QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, index == ImagePressed ? 30 : 90));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    p.fillPath(gloss, shine);

    p.setPen(QPen(border, 1));
    p.drawPath(shape);

    // Arrow at the left: from document to image.
    const qreal cy = r.center().y() + (index == ImagePressed ? 1 : 0);
    // The arrow ends at r.left() + 31, which the 34-pixel text inset in paintEvent keeps clear of.
    const qreal ax = r.left() + 12;
    QPainterPath arrow;
    arrow.moveTo(ax, cy - 4);
    arrow.lineTo(ax + 10, cy - 4);
    arrow.lineTo(ax + 10, cy - 9);
    arrow.lineTo(ax + 19, cy);
    arrow.lineTo(ax + 10, cy + 9);
    arrow.lineTo(ax + 10, cy + 4);
    arrow.lineTo(ax, cy + 4);
    arrow.closeSubpath();
    p.fillPath(arrow, QColor(255, 255, 255, 235));
    return pixmap;
}

void ConvertButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Each state keeps its own slot, so switching states reuses an image instead of drawing it
    // again.
    QPixmap& image = m_images[static_cast<size_t>(m_imageIndex)];
    // Our own images are drawn once for the button's size and screen.
    if (image.isNull() || image.deviceIndependentSize().toSize() != size() ||
        !qFuzzyCompare(image.devicePixelRatio(), devicePixelRatioF()))
        image = makeImage(m_imageIndex, size(), devicePixelRatioF());
    p.drawPixmap(rect(), image);

    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    p.setFont(f);
    QRect textRect = rect().adjusted(34, 0, -6, 0);
    // The caption drops one pixel with the pressed image, matching the arrow's shift in makeImage.
    if (m_imageIndex == ImagePressed)
        textRect.translate(0, 1);
    p.setPen(isEnabled() ? Qt::white : QColor(220, 220, 220));
    // The access key is underlined, not shown as an ampersand.
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 5, 5);
    }
    // The whitish veil over everything, caption included, is the only disabled look besides the
    // grey text.
    if (!isEnabled())
        p.fillRect(rect(), QColor(240, 240, 240, 110));
}

void ConvertButton::enterEvent(QEnterEvent* event)
{
    pointerEntered();
    QAbstractButton::enterEvent(event);
}

void ConvertButton::leaveEvent(QEvent* event)
{
    pointerLeft();
    QAbstractButton::leaveEvent(event);
}

void ConvertButton::mousePressEvent(QMouseEvent* event)
{
    pressed();
    QAbstractButton::mousePressEvent(event);
}

void ConvertButton::changeEvent(QEvent* event)
{
    // A disabled button falls back to the idle image, so it does not keep a hover or pressed look
    // once enabled again.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setImageIndex(ImageIdle);
    QAbstractButton::changeEvent(event);
}

void ConvertButton::pointerEntered()
{
    setImageIndex(ImageHover);
}

void ConvertButton::pointerLeft()
{
    setImageIndex(ImageIdle);
}

void ConvertButton::pressed()
{
    setImageIndex(ImagePressed);
}

void ConvertButton::setImageIndex(int index)
{
    // Repeated events for the same state cause no repaint.
    if (m_imageIndex == index)
        return;
    m_imageIndex = index;
    update();
}
