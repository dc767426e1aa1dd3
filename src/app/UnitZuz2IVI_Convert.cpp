// The main window's side of a conversion run: the Convert command, the worker's questions and the end
// of the run.
#include "app/UnitZuz2IVI.h"

#include "ui_UnitZuz2IVI.h"

void TForm2::img_convertClick()
{
}

void TForm2::OnSameName()
{
}

void TForm2::OnComplete()
{
}

void TForm2::InitConvertParam()
{
}

QString TForm2::GetOutFileName(const QString& FileName) const
{
    Q_UNUSED(FileName);
    return {};
}

bool TForm2::CheckFolder()
{
    return false;
}

void TForm2::CompletedHinnt(int converted, int total)
{
    Q_UNUSED(converted);
    Q_UNUSED(total);
}

QString TForm2::RenameFile(const QString& FileName, const QString& Ext)
{
    Q_UNUSED(FileName);
    Q_UNUSED(Ext);
    return {};
}

int TForm2::GetConvertImageCount() const
{
    return 0;
}

void TForm2::IncConvertNum()
{
}

void TForm2::SetConvertParam(const TQXThreadParam& param)
{
    Q_UNUSED(param);
}

void TForm2::StopConvertForClose()
{
}
