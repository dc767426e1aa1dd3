#include "RetranslatableDialog.h"

#include "DialogPlacement.h"

#include <QEvent>
#include <QShowEvent>

RetranslatableDialog::RetranslatableDialog(QWidget* parent) : QDialog(parent)
{
}

void RetranslatableDialog::changeEvent(QEvent* event)
{
    // Qt may deliver one switch more than once (directly and through a parent window);
    // re-translating again is harmless.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void RetranslatableDialog::showEvent(QShowEvent* event)
{
    // Shown by the program, not restored by the window system: the size is final now and the
    // window not yet on screen.
    if (!event->spontaneous())
        centreOnParent(this);
    QDialog::showEvent(event);
}
