#pragma once

#include "pdf/UnitPdfProcess.h"

#include <QByteArray>
#include <QString>
#include <array>

// Window messages of the worker, kept as the numbers the rest of the program knows them by.
constexpr int WM_USER_BASE = 0x0400;
constexpr int WM_CONVERT_COMPLETE = WM_USER_BASE + 101; // 1125: the run is over
constexpr int WM_CONVERT_SAMENAME = WM_USER_BASE + 102; // 1126: an output file exists

// Answers of the same-name question (modal results of the same-name dialog).
enum TSameNameAnswer : int {
    SameNameOverwrite = 1,
    SameNameCancel = 2,
    SameNameRename = 4,
    SameNameSkip = 5,
};

// Number of pages the run is going to render: every mention of a page from 1 to its file's
// page count, reversed ranges taken in ascending order.
int GetConvertImageCount(const TQXThreadParam& Param);

// Sets ConvertNum to I (assigns, does not add).
void IncConvertNum(TQXThreadParam& Param, int I);

// Replaces the whole job with a copy of Value (Qt containers share their data until written).
void SetConvertParam(TQXThreadParam& Param, const TQXThreadParam& Value);

// Output image of one page: output base, "_", page, ".", format.
QString GetPageOutputPath(const QString& OutputBase, int Page, const QString& Format);

// First free name for an existing output file: FileName itself when free, otherwise
// folder/base_1Ext, folder/base_2Ext, ... (report_3.jpg gives report_3_1.jpg).
QString RenameFile(const QString& FileName, const QString& Ext);

// The interpreter's 11-entry argument vector; entries are UTF-8 on this platform.
class TGsArgVector
{
public:
    static constexpr int Count = 11;

    // Entries 3 and 7 by format, then 0, 1, 2, then 6. False for an unknown format.
    bool SetRunEntries(const QString& Format, const QString& Quality, const QString& Dpi);
    // Entries 8 (password) and 10 (PDF path).
    void SetFileEntries(const QString& Password, const QString& PdfPath);
    // Entries 9 (output file), 4 and 5 (the page).
    void SetPageEntries(int Page, const QString& OutputPath);

    const std::array<QByteArray, Count>& Entries() const
    {
        return FEntries;
    }
    QStringList ToStringList() const;

private:
    static QByteArray Encode(const QString& Text);
    std::array<QByteArray, Count> FEntries;
};
