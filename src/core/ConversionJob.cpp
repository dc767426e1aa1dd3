#include "ConversionJob.h"

#include "FileUtils.h"
#include "NamePattern.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace
{
constexpr QChar kSeparator = u'/';

// The name after the last separator up to its last dot; empty when the name has no dot.
QString baseName(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(kSeparator) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.left(dot);
}

// The folder followed by exactly one separator. The root keeps its separator: stripping it would
// turn every path below it into one relative to wherever the program was started.
QString folderPrefix(const QString& folder)
{
    qsizetype end = folder.size();
    while (end > 0 && folder.at(end - 1) == kSeparator)
        --end;
    if (end == 0)
        return folder.isEmpty() ? QString() : QString(kSeparator);
    return folder.left(end) + kSeparator;
}

// Everything before the last separator that is not the path's last character.
QString parentFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(kSeparator, -2);
    if (slash < 0)
        return QString();
    return slash == 0 ? QString(kSeparator) : path.left(slash);
}
} // namespace

int pagesToRender(const ConversionJob& job)
{
    int count = 0;
    for (int i = 0; i < job.pageSelections.size(); ++i) {
        const int total = i < job.pageCounts.size() ? job.pageCounts.at(i) : 0;
        for (const PageRange& range : job.pageSelections.at(i)) {
            const qint64 first = std::max<qint64>(1, std::min(range[0], range[1]));
            const qint64 last = std::min<qint64>(total, std::max(range[0], range[1]));
            if (last >= first)
                count += static_cast<int>(last - first + 1);
        }
    }
    return count;
}

QString outputBaseFor(const QString& pdfPath, const QString& destinationFolder)
{
    const QString folder = destinationFolder.isEmpty() ? parentFolder(pdfPath) : destinationFolder;
    return folderPrefix(folder) + baseName(pdfPath);
}

QString outputPathForPage(const QString& outputBase, int page, const QString& format,
                          const QString& namePattern)
{
    const qsizetype nameStart = outputBase.lastIndexOf(kSeparator) + 1;
    return outputBase.left(nameStart) + NamePattern::apply(namePattern, outputBase.mid(nameStart), page) +
           QLatin1Char('.') + format;
}

QString freeFileName(const QString& fileName, const QString& ext)
{
    // Runs on the worker thread: file system and text only.
    const QString base = fileName.left(fileName.lastIndexOf(kSeparator) + 1) + baseName(fileName);
    // A dangling link is a taken name too: the image must never be written through it.
    QString candidate = base + ext;
    for (int counter = 1; entryExists(candidate); ++counter)
        candidate = base + QLatin1Char('_') + QString::number(counter) + ext;
    return candidate;
}

QString FileResult::failureText() const
{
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
    }
    return QString();
}
