/*
 * Centres a dialog on its parent's top-level window, or on a screen's available area when that
 * window is hidden or missing. Without any screen the dialog stays where it is.
 */
#include "DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnParent(QWidget* dialog)
{
    if (!dialog)
        return;
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible()) {
        area = owner->frameGeometry();
    } else {
        QScreen* screen = owner ? owner->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    if (area.isNull())
        return;
    // Before the first showing the frame is the bare geometry, which may still be unset.
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->sizeHint());
    // With an area centred at (500,400) and a 200x100 dialog, the dialog moves to (400,350).
    dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
