#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

// The Convert button: one of three images (pointer away, pointer over, pressed) with the caption
// drawn on top. A mouse press of any button shows the pressed image until the pointer leaves.
class ConvertButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum ImageIndex { ImageIdle = 0, ImageHover = 1, ImagePressed = 2 };

    explicit ConvertButton(QWidget* parent = nullptr);

    int imageIndex() const
    {
        return m_imageIndex;
    }

    QSize sizeHint() const override;

    // The program's own images for the three states, drawn in code.
    static QPixmap makeImage(int index, const QSize& size, qreal dpr = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pointerEntered();
    void pointerLeft();
    void pressed();
    void setImageIndex(int index);

    std::array<QPixmap, 3> m_images;
    int m_imageIndex = ImageIdle;
};
