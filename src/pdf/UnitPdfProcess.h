#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>

class ICancelSource;
class IPasswordPrompt;
class QWidget;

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
    // `parent` is the window the password box belongs to (the main window).
    explicit TQXPdfProcess(QWidget* parent = nullptr);
    ~TQXPdfProcess();
    TQXPdfProcess(const TQXPdfProcess&) = delete;
    TQXPdfProcess& operator=(const TQXPdfProcess&) = delete;

    // Pages of the PDF file; -1 when it cannot be opened, -2 when the password box was cancelled.
    // A protected file asks for its password until it opens; the password is remembered.
    int GetPageCount(const QString& Filename);
    // The first remembered password of exactly this file name, or an empty text.
    QString GetPswByFilename(const QString& Filename) const;
    // Forgets every remembered password.
    void InitstringList();
    // The text up to its first NUL as UTF-8 bytes (NUL-terminated, as every QByteArray).
    static QByteArray ConveRt2UT8(const QString& Str);
    // The same for the renderer: file names and passwords reach Ghostscript as UTF-8.
    static QByteArray ConveRt2ACP(const QString& Str);
    // Size column text: whole megabytes with "MB", below 1 MB whole kilobytes with "KB".
    static QString GetPdfFileSize(std::int64_t Len);
    // For tests: asks through `prompt` instead of the password dialog; nullptr restores the dialog.
    // The prompt is not owned and must outlive its use.
    void SetPasswordPrompt(IPasswordPrompt* prompt);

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
    std::unique_ptr<IPasswordPrompt> FInput; // the password dialog
    IPasswordPrompt* FPrompt = nullptr;      // the prompt in use: FInput, or one set for tests
    // The password table: FFileList[i] (the name as counted) was opened with FPwList[i].
    QStringList FPwList;
    QStringList FFileList;
};
