#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>

class ICancelSource;
class IPasswordPrompt;
class QObject;

// First and last page of one item of a page selection, as written (a range may run high to low).
using PageRange = std::array<std::int32_t, 2>;
// One file's selected pages: one PageRange per comma-separated item, in written order.
using PageArray = QVector<PageRange>;

// The text that stands for every page of a file.
inline const QString kAllPagesText = QStringLiteral("All Pages");
// The default page text of the page field.
inline const QString kDefaultPagesText = QStringLiteral("1-1");

// The conversion job handed from the window to the worker.
struct TQXThreadParam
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

// PDF services of the main window: page counting and passwords, page-selection texts,
// folder search and file-name operations.
class TQXPdfProcess
{
public:
    // --- page counting and passwords ---
    explicit TQXPdfProcess(QObject* parent = nullptr);
    ~TQXPdfProcess();
    TQXPdfProcess(const TQXPdfProcess&) = delete;
    TQXPdfProcess& operator=(const TQXPdfProcess&) = delete;

    int GetPageCount(const QString& Filename);
    QString GetPswByFilename(const QString& Filename) const;
    void InitstringList();
    static QByteArray ConveRt2UT8(const QString& Str);
    static QByteArray ConveRt2ACP(const QString& Str);
    static QString GetPdfFileSize(std::int64_t Len);

    // --- page-selection text ---
    static bool CheckPageRange(const QString& Range);
    static PageArray GetSelectedPages(const QString& Str);

    // --- folder search and names ---
    static void GetFileListEx(const QString& FilePath, const QString& ExtMask, QStringList& FFileList,
                              ICancelSource* const& AddDlg, bool SubDirectory);
    static void SearchFiles(const QString& Folder, const QString& ExtMask, QStringList& Files,
                            bool SubDirectory, ICancelSource* const& AddDlg);
    static bool MatchesAnyMask(const QString& Path, const QStringList& Masks);
    static QString GetPathNoFilename(const QString& Filename);
    static QString GetFilenameWithNoExt(const QString& Filename);

private:
    QStringList FPwList;
    QStringList FFileList;
};
