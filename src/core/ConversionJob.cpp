/*
 * Builds and checks the self-contained description of a conversion run, and turns run results into
 * translated text for the completion report. firstProblem validates the options by running its
 * checks in a fixed order and returning the first one that fails. problemText turns that value
 * into a sentence. A job gathers files with their selected pages, then assignOutputBases gives
 * each file a folder-and-name base. outputPath and outputPathForPage derive every image name from
 * that base, and firstNameClash walks those names in run order to find duplicates. All path
 * helpers here split on '/' alone.
 */
#include "ConversionJob.h"

#include "FileUtils.h"
#include "NamePattern.h"
#include "OutputBases.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstring>

namespace
{
constexpr QChar kSeparator = u'/';

// The name after the last separator up to its last dot; empty when the name has no dot.
QString baseName(const QString& path)
{
    // lastIndexOf gives -1 when there is no separator, so the +1 keeps the whole path as the name;
    // "/a/report.v2.pdf" gives "report.v2.pdf", whose last dot is at 9, so the result is
    // "report.v2".
    const QString name = path.mid(path.lastIndexOf(kSeparator) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot gives an empty base, so outputBaseFor("/a/notes") comes out as "/a/".
    return dot < 0 ? QString() : name.left(dot);
}

// The folder followed by exactly one separator. The root keeps its separator: stripping it would
// turn every path below it into one relative to wherever the program was started.
QString folderPrefix(const QString& folder)
{
    // Trailing separators are trimmed first, so "/out//" ends at 4 and gives "/out/".
    qsizetype end = folder.size();
    while (end > 0 && folder.at(end - 1) == kSeparator)
        --end;
    // Only separators ("///") trim to nothing and give the root "/"; an empty folder gives an
    // empty prefix, leaving the base a bare name.
    if (end == 0)
        return folder.isEmpty() ? QString() : QString(kSeparator);
    return folder.left(end) + kSeparator;
}

// Everything before the last separator that is not the path's last character.
QString parentFolder(const QString& path)
{
    // A start of -2 begins the backward search at the second-to-last character, so a trailing
    // separator is passed over: "/a/b/" finds the slash at 2 and gives "/a".
    const qsizetype slash = path.lastIndexOf(kSeparator, -2);
    if (slash < 0)
        return QString();
    // A separator at 0 means the parent is the root, "/x.pdf" gives "/", while "x.pdf" with no
    // separator gives an empty folder.
    return slash == 0 ? QString(kSeparator) : path.left(slash);
}
} // namespace

// Every field is compared one by one; a field added to ConversionOptions without a term here would
// leave options differing only in it equal.
bool ConversionOptions::operator==(const ConversionOptions& o) const
{
    return format == o.format && dpi == o.dpi && quality == o.quality && antialias == o.antialias &&
           grayscale == o.grayscale && transparentBackground == o.transparentBackground &&
           sizeInPixels == o.sizeInPixels && widthPx == o.widthPx && heightPx == o.heightPx &&
           namePattern == o.namePattern && jobs == o.jobs && pageTimeoutSeconds == o.pageTimeoutSeconds &&
           checkFonts == o.checkFonts && monochrome == o.monochrome && tiffCompression == o.tiffCompression &&
           multipage == o.multipage && renderer == o.renderer && pageBox == o.pageBox &&
           annotations == o.annotations;
}

ConversionOptions::Problem ConversionOptions::firstProblem() const
{
    // QStringList::contains is case-sensitive by default, so "JPG" fails as Problem::Format; only
    // the four lowercase names pass.
    static const QStringList formats{QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                                     QStringLiteral("tif")};
    if (!formats.contains(format))
        return Problem::Format;
    // The resolution is checked only when it is used: with sizeInPixels a dpi of 0 passes.
    if (!sizeInPixels && (dpi < kMinDpi || dpi > kMaxDpi))
        return Problem::Resolution;
    // Quality matters only for JPEG, so a PNG run with quality 0 passes.
    if (format == QLatin1String("jpg") && (quality < kMinQuality || quality > kMaxQuality))
        return Problem::Quality;
    if (sizeInPixels) {
        // Each side may be 0 (unbounded) but not negative or above kMaxOutputPixels; this range
        // test runs before the both-zero test, so -1 x 0 reports Side rather than NoSide.
        if (widthPx < 0 || widthPx > kMaxOutputPixels || heightPx < 0 || heightPx > kMaxOutputPixels)
            return Problem::Side;
        if (widthPx == 0 && heightPx == 0)
            return Problem::NoSide;
    }
    if (transparentBackground && format != QLatin1String("png"))
        return Problem::TransparentNotPng;
    if (transparentBackground && grayscale)
        return Problem::TransparentGray;
    // MonoJpeg is tested before MonoMixed, so monochrome, gray and JPEG together report MonoJpeg.
    if (monochrome && format == QLatin1String("jpg"))
        return Problem::MonoJpeg;
    if (monochrome && (grayscale || transparentBackground))
        return Problem::MonoMixed;
    static const QStringList compressions{QStringLiteral("deflate"), QStringLiteral("lzw"),
                                          QStringLiteral("packbits"), QStringLiteral("none")};
    // The compression is checked whatever the format, so an unknown value fails a JPEG run too;
    // the match is case-sensitive.
    if (!compressions.contains(tiffCompression))
        return Problem::TiffCompression;
    if (NamePattern::check(namePattern) != NamePattern::Error::None)
        return Problem::NamePattern;
    // Zero is allowed for both bounds: 0 jobs means one per core and a 0 second limit means none.
    if (jobs < 0 || jobs > kMaxRenderJobs)
        return Problem::Jobs;
    if (pageTimeoutSeconds < 0 || pageTimeoutSeconds > kMaxPageTimeoutSeconds)
        return Problem::PageTimeout;
    return Problem::None;
}

QString ConversionOptions::problemText(Problem problem) const
{
    // Only the NamePattern case reads this object's fields; every other text is built from the
    // constants alone.
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::Format:
        return QCoreApplication::translate("ConversionOptions", "The format must be JPG, BMP, PNG or TIF.");
    case Problem::Resolution:
        return QCoreApplication::translate("ConversionOptions", "The resolution must be a number from %1 to %2 dpi.")
            .arg(kMinDpi)
            .arg(kMaxDpi);
    case Problem::Quality:
        return QCoreApplication::translate("ConversionOptions", "The quality must be a number from %1 to %2.")
            .arg(kMinQuality)
            .arg(kMaxQuality);
    // NoSide and Side share one sentence, as both are fixed by giving a side from 1 to the maximum
    // or choosing a resolution.
    case Problem::NoSide:
    case Problem::Side:
        return QCoreApplication::translate("ConversionOptions",
                                           "Give a width or a height from 1 to %1 pixels, or choose Resolution.")
            .arg(kMaxOutputPixels);
    case Problem::TransparentNotPng:
        return QCoreApplication::translate("ConversionOptions", "Only PNG images can have a transparent background.");
    case Problem::TransparentGray:
        return QCoreApplication::translate("ConversionOptions",
                                           "Transparent images are in colour: gray and transparent cannot be combined.");
    case Problem::MonoJpeg:
        return QCoreApplication::translate("ConversionOptions",
                                           "JPG images cannot be 1-bit: choose PNG, TIF or BMP for black and white.");
    case Problem::MonoMixed:
        return QCoreApplication::translate("ConversionOptions",
                                           "1-bit images are black and white: they cannot be gray or transparent.");
    case Problem::TiffCompression:
        return QCoreApplication::translate("ConversionOptions",
                                           "The TIFF compression must be Deflate, LZW, PackBits or none.");
    case Problem::NamePattern: {
        QString badToken;
        // The pattern is checked again here to recover the offending token, which firstProblem
        // does not keep.
        const NamePattern::Error error = NamePattern::check(namePattern, &badToken);
        return NamePattern::errorText(error, badToken);
    }
    case Problem::Jobs:
        return QCoreApplication::translate("ConversionOptions", "Pages rendered at once must be from 0 (one per processor core) to %1.")
            .arg(kMaxRenderJobs);
    case Problem::PageTimeout:
        return QCoreApplication::translate("ConversionOptions", "The time limit of a page must be from 0 (no limit) to %1 seconds.")
            .arg(kMaxPageTimeoutSeconds);
    }
    // Reached only for a value outside the enum's named cases.
    return QString();
}

void ConversionJob::addFile(const QString& path, const QString& password, const PageSelection& selection,
                            int pageCount)
{
    ConversionFile file;
    file.path = path;
    file.password = password;
    file.pageCount = pageCount;
    // The selection is applied to pageCount here, so pages may come out empty when no selected
    // page is within the document; planning marks such a file NoPageInRange.
    file.pages = selection.pagesFor(pageCount);
    files.append(std::move(file));
}

void ConversionJob::assignOutputBases(const QString& destinationFolder, const QStringList& namingPaths)
{
    QStringList names = namingPaths;
    // Without namingPaths each file is named after its own path.
    if (names.isEmpty()) {
        for (const ConversionFile& file : std::as_const(files))
            names << file.path;
    }
    const QStringList bases = outputBasesFor(names, destinationFolder);
    for (qsizetype i = 0; i < files.size(); ++i)
        files[i].outputBase = bases.value(i);
}

int ConversionJob::pageTotal() const
{
    int total = 0;
    // A multi-page TIFF still counts each of its pages, matching the worker's progress, which adds
    // one per page of a task.
    for (const ConversionFile& file : files)
        total += static_cast<int>(file.pages.size());
    return total;
}

QString ConversionJob::outputPath(int file, int page) const
{
    // In multi-page TIFF the page is ignored: every page of a file maps to its base plus ".tif".
    if (options.multipageTiff())
        return files.at(file).outputBase + QStringLiteral(".tif");
    return outputPathForPage(files.at(file).outputBase, page, options.format, options.namePattern);
}

std::optional<ConversionJob::NameClash> ConversionJob::firstNameClash() const
{
    // Where each name was first given: file and page.
    QHash<QString, std::pair<int, int>> owners;
    // One pass over every image name in run order, keeping the first owner of each name in a hash.
    for (int f = 0; f < files.size(); ++f) {
        // A multi-page TIFF is one image of its file.
        const QVector<int>& pages = files.at(f).pages;
        // mid(0, 1) gives the first page, or nothing for an empty selection, so a file without
        // pages adds no name.
        for (const int page : options.multipageTiff() ? pages.mid(0, 1) : pages) {
            const QString path = outputPath(f, page);
            const auto it = owners.constFind(path);
            if (it != owners.constEnd())
                return NameClash{it->first, it->second, f, page, path};
            owners.insert(path, {f, page});
        }
    }
    return std::nullopt;
}

QString ConversionJob::nameClashText(const NameClash& clash) const
{
    // files.value gives an empty path for an index out of range; the final two-argument arg fills
    // %4 and %5 at once.
    return QCoreApplication::translate("ConversionJob",
                                       "Page %1 of %2 and page %3 of %4 would both be saved as %5. Change the "
                                       "name pattern so that every image gets a name of its own.")
        .arg(clash.firstPage)
        .arg(files.value(clash.firstFile).path)
        .arg(clash.secondPage)
        .arg(files.value(clash.secondFile).path, clash.path);
}

QString outputBaseFor(const QString& pdfPath, const QString& destinationFolder)
{
    // "/docs/report.pdf" with no destination gives "/docs/report"; with destination "/out/" it
    // gives "/out/report"; a bare "report.pdf" gives "report".
    const QString folder = destinationFolder.isEmpty() ? parentFolder(pdfPath) : destinationFolder;
    return folderPrefix(folder) + baseName(pdfPath);
}

QString outputPathForPage(const QString& outputBase, int page, const QString& format,
                          const QString& namePattern)
{
    // Only the name after the last separator goes through the pattern; the folder part is kept as
    // it is, so a pattern never moves an image to another folder.
    const qsizetype nameStart = outputBase.lastIndexOf(kSeparator) + 1;
    return outputBase.left(nameStart) + NamePattern::apply(namePattern, outputBase.mid(nameStart), page) +
           QLatin1Char('.') + format;
}

QString freeFileName(const QString& fileName, const QString& ext, const QSet<QString>& reserved)
{
    // Runs on the worker thread: file system and text only.
    const QString base = fileName.left(fileName.lastIndexOf(kSeparator) + 1) + baseName(fileName);
    // A dangling link is a taken name too: the image must never be written through it.
    QString candidate = base + ext;
    // Counters are tried in turn until a name is neither reserved nor present: with report_3.jpg
    // and report_3_1.jpg both present, the result is report_3_2.jpg.
    for (int counter = 1; reserved.contains(candidate) || entryExists(candidate); ++counter)
        candidate = base + QLatin1Char('_') + QString::number(counter) + ext;
    return candidate;
}

namespace
{
// "2-3, 5" for the pages 2, 3 and 5.
QString pageRanges(QVector<int> pages)
{
    // The copy is sorted and cleared of repeats, so the input may come in any order: {5, 2, 3, 3}
    // becomes {2, 3, 5}.
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    QStringList parts;
    for (qsizetype i = 0; i < pages.size();) {
        qsizetype end = i + 1;
        // Each run is extended while the next page is one more than the last: from 2 the run
        // covers 2 and 3, stops before 5, and gives "2-3", then "5", joined as "2-3, 5".
        while (end < pages.size() && pages.at(end) == pages.at(end - 1) + 1)
            ++end;
        parts << (end - i == 1 ? QString::number(pages.at(i))
                               : QString::number(pages.at(i)) + QLatin1Char('-') + QString::number(pages.at(end - 1)));
        i = end;
    }
    return parts.join(QLatin1String(", "));
}
} // namespace

QStringList FileResult::renderNotes() const
{
    QStringList notes;
    // QMap iterates in key order, so the notes follow the enum order of renderers, not the order
    // in which they were used.
    for (auto it = pagesByRenderer.constBegin(); it != pagesByRenderer.constEnd(); ++it) {
        const QVector<int>& pages = it.value();
        if (pages.isEmpty())
            continue;
        QString renderer;
        switch (it.key()) {
        case RenderProtocol::Renderer::GhostscriptLegacy:
            renderer = QCoreApplication::translate("FileResult", "Ghostscript's older PDF reader");
            break;
        case RenderProtocol::Renderer::Poppler:
            renderer = QCoreApplication::translate("FileResult", "poppler, the fallback renderer");
            break;
        // Any renderer but the older Ghostscript reader and poppler gets no note.
        default:
            continue;
        }
        // The singular or plural wording is picked by the number of entries in the list.
        notes << (pages.size() == 1
                      ? QCoreApplication::translate("FileResult", "drawn by %1: page %2").arg(renderer, pageRanges(pages))
                      : QCoreApplication::translate("FileResult", "drawn by %1: pages %2").arg(renderer, pageRanges(pages)));
    }
    // A single damaged page is printed as its number; several go through pageRanges.
    if (damagedPages.size() == 1)
        notes << QCoreApplication::translate("FileResult", "the PDF is damaged; page %1 may be incomplete")
                     .arg(damagedPages.constFirst());
    else if (!damagedPages.isEmpty())
        notes << QCoreApplication::translate("FileResult", "the PDF is damaged; pages %1 may be incomplete")
                     .arg(pageRanges(damagedPages));
    return notes;
}

QString FileResult::failureText() const
{
    // Each text that names a page reads the page field, which the worker sets to the lowest failed
    // page.
    switch (failure) {
    case FileFailure::None:
        return QString();
    case FileFailure::NoPageInRange:
        return QCoreApplication::translate("FileResult", "no selected page within the document");
    case FileFailure::NotOpened:
        return QCoreApplication::translate(
            "FileResult", "the document could not be opened (damaged, not a PDF or wrong password)");
    case FileFailure::InterpreterError:
        return QCoreApplication::translate("FileResult", "interpreter error on page %1").arg(page);
    case FileFailure::NoImage:
        return QCoreApplication::translate("FileResult", "no image for page %1").arg(page);
    case FileFailure::DiskFull:
        return QCoreApplication::translate("FileResult", "disk full at page %1").arg(page);
    case FileFailure::FolderGone:
        return QCoreApplication::translate("FileResult", "output folder gone at page %1").arg(page);
    case FileFailure::WriteError:
        return QCoreApplication::translate("FileResult", "image of page %1 not written: %2")
            .arg(page)
            .arg(QString::fromLocal8Bit(std::strerror(systemError)));
    case FileFailure::NameTaken:
        return QCoreApplication::translate("FileResult", "the name of page %1's image was taken meanwhile")
            .arg(page);
    case FileFailure::TimedOut:
        return QCoreApplication::translate("FileResult", "page %1 timed out").arg(page);
    case FileFailure::Crashed:
        return QCoreApplication::translate("FileResult", "the interpreter crashed on page %1").arg(page);
    case FileFailure::Stopped:
        return QCoreApplication::translate("FileResult", "stopped");
    case FileFailure::PageSizeUnknown:
        return QCoreApplication::translate("FileResult", "the size of its pages could not be read");
    }
    // Reached only for a value outside the enum's named cases.
    return QString();
}
