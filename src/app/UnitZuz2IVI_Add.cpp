// The main window's commands that fill the file list: Add, Add Folder and dropped files and folders.
#include "app/UnitZuz2IVI.h"

#include "ui_UnitZuz2IVI.h"

#include <QEvent>

void TForm2::btn_AddClick()
{
}

void TForm2::addFolder1Click()
{
}

bool TForm2::DragFileProc(QEvent* event)
{
    Q_UNUSED(event);
    return false;
}

void TForm2::About1Click()
{
}
