#pragma once

#include "PageSelection.h"

#include <QStringList>
#include <QVector>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <array>

// Window messages of the worker, kept as the numbers the rest of the program knows them by.
constexpr int WM_USER_BASE = 0x0400;
constexpr int WM_CONVERT_COMPLETE = WM_USER_BASE + 101; // 1125: the run is over
constexpr int WM_CONVERT_SAMENAME = WM_USER_BASE + 102; // 1126: an output file exists

// The conversion job handed from the window to the worker.
struct ConversionJob
{
    QStringList FileList;    // full path of each PDF to convert
    QStringList PathList;    // output base of each PDF: destination folder + name without extension
    QStringList PswList;     // password of each PDF, empty when none
    QVector<PageArray> List; // page selection of each PDF
    QString Format;          // "jpg", "bmp", "png" or "tif"
    QString Quality;         // JPEG quality text, unchanged
    QString Dpi;             // resolution text, unchanged
    std::int32_t ConvertNum = 0;
    std::int32_t TotalNum = 0;
    // Page count of each job file, taken from its list record (keeps the job self-contained).
    QVector<std::int32_t> TotalPages;
};

// Answers of the same-name question (modal results of the same-name dialog).
enum ExistingImageAnswer : int {
    SameNameOverwrite = 1,
    SameNameCancel = 2,
    SameNameRename = 4,
    SameNameSkip = 5,
};

// Number of pages the run is going to render: every mention of a page from 1 to its file's
// page count, reversed ranges taken in ascending order.
int pagesToRender(const ConversionJob& Param);

// Sets ConvertNum to I (assigns, does not add).
void setConvertedCount(ConversionJob& Param, int I);

// Replaces the whole job with a copy of Value (Qt containers share their data until written).
void setJob(ConversionJob& Param, const ConversionJob& Value);

// Output image of one page: output base, "_", page, ".", format.
QString outputPathForPage(const QString& OutputBase, int Page, const QString& Format);

// First free name for an existing output file: FileName itself when free, otherwise
// folder/base_1Ext, folder/base_2Ext, ... (report_3.jpg gives report_3_1.jpg).
QString freeFileName(const QString& FileName, const QString& Ext);

// The interpreter's 11-entry argument vector; entries are UTF-8 on this platform.
class GhostscriptArgs
{
public:
    static constexpr int Count = 11;

    // Entries 3 and 7 by format, then 0, 1, 2, then 6. False for an unknown format.
    bool setRunEntries(const QString& Format, const QString& Quality, const QString& Dpi);
    // Entries 8 (password) and 10 (PDF path).
    void setFileEntries(const QString& Password, const QString& PdfPath);
    // Entries 9 (output file), 4 and 5 (the page).
    void setPageEntries(int Page, const QString& OutputPath);

    const std::array<QByteArray, Count>& entries() const
    {
        return FEntries;
    }
    QStringList toStringList() const;

private:
    static QByteArray encode(const QString& Text);
    std::array<QByteArray, Count> FEntries;
};
