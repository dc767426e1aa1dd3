// The destination folder controls and the settings file.
#include "app/UnitZuz2IVI.h"

#include "ui_UnitZuz2IVI.h"

void TForm2::LoadConfig()
{
}

void TForm2::SaveConfig()
{
}

void TForm2::Edit_DirKeyPress(QChar& Key)
{
    Q_UNUSED(Key);
}

void TForm2::btn_BrowseClick()
{
}

void TForm2::btn_openDirClick()
{
}

void TForm2::cb_originalFolderClick()
{
}

void TForm2::AddMRUItem()
{
}

void TForm2::SetDstFolderControlEnable(bool able)
{
    Q_UNUSED(able);
}
