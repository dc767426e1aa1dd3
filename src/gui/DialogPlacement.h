#pragma once

class QWidget;

// Places `dialog` (not yet shown) with its centre on the centre of its parent's window, or of the
// screen when that window is not on screen or there is no parent.
void centreOnParent(QWidget* dialog);
