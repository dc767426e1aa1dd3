#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

// The Convert button: one of three images (pointer away, pointer over, pressed) with the caption
// drawn on top. A mouse press of any button shows the pressed image until the pointer leaves.
class TImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum ImageIndex { png_leave = 0, png_enter = 1, png_down = 2 };

    explicit TImageButton(QWidget* parent = nullptr);

    int ImageIndex() const
    {
        return FImageIndex;
    }

    QSize sizeHint() const override;

    // The program's own images for the three states, drawn in code.
    static QPixmap MakeImage(int index, const QSize& size, qreal dpr = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void img_convertMouseEnter();
    void img_convertMouseLeave();
    void img_convertMouseDown();
    void SetImageIndex(int index);

    std::array<QPixmap, 3> FImages;
    int FImageIndex = png_leave;
};
