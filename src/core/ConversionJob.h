#pragma once

#include "PageSelection.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// What to do with an image that exists already under the name a page is about to get.
enum class ExistingImageAnswer {
    Overwrite, // render over it
    Rename,    // render under the first free name (see freeFileName)
    Skip,      // leave it and go on with the next page
    Cancel     // leave it and end the run
};

// Ranges the controls and the command line hold resolution and JPEG quality to. Below 1 dpi a page
// has no pixels; 2400 dpi is a printing plate's, and an A4 page there is already 8,000 x 11,000 px.
constexpr int kMinDpi = 1;
constexpr int kMaxDpi = 2400;
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;

// Everything a conversion run needs, self-contained so the worker never reads the window's state.
// The lists run in step: entry i of each belongs to the i-th PDF of the job.
struct ConversionJob
{
    QStringList pdfPaths;               // full path of each PDF
    QStringList outputBases;            // folder + name without extension of its images (see outputBaseFor)
    QStringList passwords;              // password of each PDF, empty when none
    QVector<PageArray> pageSelections;  // selected pages of each PDF
    QVector<int> pageCounts;            // page count of each PDF
    QString format;                     // "jpg", "bmp", "png" or "tif"
    QString quality;                    // JPEG quality text, unchanged
    QString dpi;                        // resolution text, unchanged
    bool antialias = true;              // smooth text and line art; false gives exact vectors
    int jobs = 0;                       // render helpers working at once; 0: one per processor core
    int pageTimeoutSeconds = 0;         // a page running longer fails with "timed out"; 0: no limit
    bool grayscale = false;             // gray images instead of colour
    bool transparentBackground = false; // PNG only: no white behind the page
    int widthPx = 0;                    // > 0: fit each page into this width (with heightPx), dpi unused
    int heightPx = 0;                   // > 0: fit each page into this height
    QString namePattern;                // image names (see NamePattern); empty: {name}_{page}
    bool checkFonts = false;            // note the fonts each file has substituted in its result
    bool monochrome = false;            // 1-bit black-and-white images (not JPEG); wins over gray
    QString tiffCompression;            // "none", "lzw", "deflate" or "packbits"; empty: the default
    bool multipage = false;             // TIFF: one file per PDF holding its selected pages in order
    // Files the user asked to convert, including those left out of the job because they had gone:
    // the total of the completion report.
    int requestedFiles = 0;
};

// Why a file of a run gave no complete set of images.
enum class FileFailure {
    None,
    NoPageInRange,    // no selected page lies within 1..page count
    NotOpened,        // the interpreter could not open the document (damaged, not a PDF, password)
    InterpreterError, // the interpreter failed on a page
    NoImage,          // the interpreter ended a page without writing an image
    DiskFull,         // the image could not be written: no space left
    FolderGone,       // the output folder is missing
    WriteError,       // the image could not be written for another reason (see systemError)
    NameTaken,        // another file took the image's name while it was being rendered
    TimedOut,         // a page ran past the time limit
    Crashed,          // the interpreter crashed on a page
    Stopped,          // the run was stopped or cancelled while the file was under way
};

// What became of one file of a run.
struct FileResult
{
    enum Status {
        NotReached, // the run ended before the file's turn
        Converted,  // every selected page within range has its image (written now or kept by Skip)
        Failed,     // see failure
    };
    Status status = NotReached;
    FileFailure failure = FileFailure::None;
    int page = 0;            // the page that failed, when one did
    int systemError = 0;     // errno of a failed write, when there was one
    int interpreterCode = 0; // the interpreter's error code, when it gave one
    int imagesWritten = 0;
    int imagesSkipped = 0; // existing images kept by a Skip answer
    QStringList substitutedFonts; // fonts drawn with a substitute (see FontCheck), when asked for

    // The reason in plain words, translated ("interpreter error on page 3"); empty when none.
    QString failureText() const;
};

// How a run ended, for the completion report.
struct ConversionSummary
{
    int convertedFiles = 0;
    int requestedFiles = 0;
    bool cancelledByAnswer = false; // "Cancel" answered to the existing-image question
    bool stopped = false;           // a confirmed stop ended it before its last page
    QVector<FileResult> files;      // one per file of the job, in the job's order
    int imagesWritten = 0;
    int imagesSkipped = 0;
};
Q_DECLARE_METATYPE(ConversionSummary)

// Number of pages the run is going to render: every mention of a page from 1 to its file's
// page count, reversed ranges taken in ascending order.
int pagesToRender(const ConversionJob& job);

// Output base of a PDF: `destinationFolder`, or the PDF's own folder when it is empty, then '/' and
// the PDF's name without its extension. '/' is the only separator: a backslash belongs to the name.
QString outputBaseFor(const QString& pdfPath, const QString& destinationFolder = QString());

// Output image of one page: the output base's folder, the name `namePattern` gives for the base's
// name and the page (see NamePattern; empty: output base, "_", page), ".", format.
QString outputPathForPage(const QString& outputBase, int page, const QString& format,
                          const QString& namePattern = QString());

// First free name for an existing output file: fileName itself when free, otherwise
// folder/base_1ext, folder/base_2ext, ... (report_3.jpg gives report_3_1.jpg).
QString freeFileName(const QString& fileName, const QString& ext);
