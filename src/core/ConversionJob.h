#pragma once

#include "NamePattern.h"
#include "PageRendering.h"
#include "PageSelection.h"

#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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

// Run-wide options: what every image of a run looks like and how the run goes. A value type, so a
// settings panel can take one and give one back.
struct ConversionOptions
{
    QString format = QStringLiteral("jpg"); // "jpg", "bmp", "png" or "tif": the device and the extension
    int dpi = 300;                          // kMinDpi..kMaxDpi; unused with sizeInPixels
    int quality = 80;                       // JPEG quality, kMinQuality..kMaxQuality
    bool antialias = true;                  // smooth text and line art; false gives exact vectors
    bool grayscale = false;                 // gray images instead of colour
    bool transparentBackground = false;     // PNG only: no white behind the page
    bool sizeInPixels = false;              // fit each page into widthPx x heightPx instead of dpi
    int widthPx = 0;                        // 0: that side is not bounded
    int heightPx = 0;
    QString namePattern = NamePattern::kDefault; // image names (see NamePattern)
    bool monochrome = false;                    // 1-bit black-and-white images (PNG, TIFF, BMP; not JPEG)
    QString tiffCompression = QStringLiteral("deflate"); // "deflate", "lzw", "packbits" or "none"
    bool multipage = false; // TIFF: one file per PDF, named after it, holding its selected pages in order
    int jobs = 0;               // render helpers working at once; 0: one per processor core
    int pageTimeoutSeconds = 0; // a page running longer fails with "timed out"; 0: no limit
    bool checkFonts = false;    // note the fonts each file has substituted in its result
    RendererChoice renderer = RendererChoice::Auto;    // which renderer draws the pages
    PageBox pageBox = PageBox::Crop;                    // the area of each page the image shows
    AnnotationMode annotations = AnnotationMode::Screen; // which annotations are drawn

    // Whether each PDF gives one multi-page TIFF.
    bool multipageTiff() const
    {
        return multipage && format == QLatin1String("tif");
    }

    // Whether pages are fitted into a box in pixels (then each page gets its own resolution).
    bool boxed() const
    {
        return sizeInPixels && (widthPx > 0 || heightPx > 0);
    }

    // What is wrong with a set of options; the first problem found, in the order of the enum.
    enum class Problem {
        None,
        Format,           // not one of the four formats
        Resolution,       // dpi outside kMinDpi..kMaxDpi (only when it is used)
        Quality,          // quality outside kMinQuality..kMaxQuality (only for JPEG)
        NoSide,           // size in pixels with neither side given
        Side,             // a side outside 0..kMaxOutputPixels
        TransparentNotPng, // transparency with a format other than PNG
        TransparentGray,  // transparency and gray together (transparent images are in colour)
        MonoJpeg,         // 1-bit with JPEG, which has no such form
        MonoMixed,        // 1-bit together with gray or transparency
        TiffCompression,  // not one of the four TIFF compressions
        NamePattern,      // the name pattern fails NamePattern::check
        Jobs,             // jobs outside 0..kMaxRenderJobs
        PageTimeout,      // a negative time limit
    };
    Problem firstProblem() const;
    // The problem in a plain sentence, translated (the window shows it; the CLI adds the option's name).
    QString problemText(Problem problem) const;

    bool operator==(const ConversionOptions& other) const;
    bool operator!=(const ConversionOptions& other) const
    {
        return !(*this == other);
    }
};

// Largest width or height in pixels the size option takes: an A4 page's width at kMaxDpi.
constexpr int kMaxOutputPixels = 20000;
// Bounds of the helper count and the time limit.
constexpr int kMaxRenderJobs = 64;
constexpr int kMaxPageTimeoutSeconds = 86400;

// One PDF of a run: everything the run needs to know about it.
struct ConversionFile
{
    QString path;       // full path of the PDF
    QString password;   // empty when none
    int pageCount = 0;  // the document's pages
    QVector<int> pages; // the pages to convert: ascending, each once, all within 1..pageCount
    QString outputBase; // folder + name without extension of its images (see assignOutputBases)
};

// Everything a conversion run needs, self-contained so the worker never reads the window's state.
// Moved into the run, which reads it without a lock while it runs.
struct ConversionJob
{
    QVector<ConversionFile> files;
    ConversionOptions options;
    // Files the user asked to convert, including those left out of the job because they had gone:
    // the total of the completion report.
    int requestedFiles = 0;

    // Adds a file with the pages `selection` takes of its `pageCount` pages (PageSelection::pagesFor).
    void addFile(const QString& path, const QString& password, const PageSelection& selection, int pageCount);
    // Gives every file its output base in `destinationFolder` (empty: the PDF's own folder), named
    // after `namingPaths` (one per file; empty: the files' own paths); see outputBasesFor.
    void assignOutputBases(const QString& destinationFolder, const QStringList& namingPaths = QStringList());
    // Pages the run is going to render: every selected page of every file, each once.
    int pageTotal() const;
    // Image of page `page` of file `file` under the run's name pattern and format; a multi-page TIFF
    // is named after its PDF alone.
    QString outputPath(int file, int page) const;

    // Two pages of a run that would give their images the same name.
    struct NameClash
    {
        int firstFile = -1;
        int firstPage = 0;
        int secondFile = -1;
        int secondPage = 0;
        QString path;
    };
    // The first two pages, in run order, whose images would get the same name; none when every
    // image of the run has a name of its own.
    std::optional<NameClash> firstNameClash() const;
    // The clash in a plain sentence naming both pages and their files, translated.
    QString nameClashText(const NameClash& clash) const;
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
    PageSizeUnknown,  // a size in pixels: the sizes of its pages could not be read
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
    // Pages whose image another renderer than Ghostscript's current PDF reader drew, by renderer.
    QMap<RenderProtocol::Renderer, QVector<int>> pagesByRenderer;
    // Pages whose renderer reported an error inside their content while every other one failed or
    // did too: their image is kept, but may be incomplete.
    QVector<int> damagedPages;

    // The reason in plain words, translated ("interpreter error on page 3"); empty when none.
    QString failureText() const;
    // What the user should know about the images, translated, one line each: which renderer drew
    // which pages ("drawn by poppler, the fallback renderer: pages 2-3"), and damaged pages ("the
    // PDF is damaged; page 3 may be incomplete").
    QStringList renderNotes() const;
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

// Output base of a PDF: `destinationFolder`, or the PDF's own folder when it is empty, then '/' and
// the PDF's name without its extension. '/' is the only separator: a backslash belongs to the name.
QString outputBaseFor(const QString& pdfPath, const QString& destinationFolder = QString());

// Output image of one page: the output base's folder, the name `namePattern` gives for the base's
// name and the page (see NamePattern; empty: output base, "_", page), ".", format.
QString outputPathForPage(const QString& outputBase, int page, const QString& format,
                          const QString& namePattern = QString());

// First free name for an existing output file: fileName itself when free, otherwise
// folder/base_1ext, folder/base_2ext, ... (report_3.jpg gives report_3_1.jpg). A name in `reserved`
// (the names a run gives its own images) counts as taken.
QString freeFileName(const QString& fileName, const QString& ext, const QSet<QString>& reserved = {});
