#include "ConversionWorker.h"

#include "ConversionJob.h"
#include "ConversionHost.h"
#include "RenderClient.h"
#include "PauseGate.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace
{

// What an output path held before the interpreter ran, so an overwritten image that the
// interpreter never touched is not taken for a fresh one.
struct FileStamp
{
    bool Exists = false;
    struct stat Info
    {
    };

    static FileStamp Of(const QString& Path)
    {
        FileStamp stamp;
        stamp.Exists = ::stat(QFile::encodeName(Path).constData(), &stamp.Info) == 0;
        return stamp;
    }

    bool IsNewImageSince(const FileStamp& Before) const
    {
        if (!Exists || !S_ISREG(Info.st_mode) || Info.st_size <= 0)
            return false;
        if (!Before.Exists)
            return true;
        return Info.st_ino != Before.Info.st_ino || Info.st_size != Before.Info.st_size ||
               Info.st_mtim.tv_sec != Before.Info.st_mtim.tv_sec ||
               Info.st_mtim.tv_nsec != Before.Info.st_mtim.tv_nsec ||
               Info.st_ctim.tv_sec != Before.Info.st_ctim.tv_sec ||
               Info.st_ctim.tv_nsec != Before.Info.st_ctim.tv_nsec;
    }
};

} // namespace

int runConversion(ConversionJob& Job, ConversionHost& Host, PauseGate* Gate,
                      const std::atomic<bool>* Abort)
{
    const auto aborted = [Abort] { return Abort && Abort->load(); };
    const int fileCount = Job.FileList.size();
    setConvertedCount(Job, 0);
    Host.setConvertedCount(0);
    int pagesDone = 0;
    int filesDone = 0;
    Host.resetApplyToAll();

    GhostscriptArgs args;
    const bool formatKnown = args.setRunEntries(Job.Format, Job.Quality, Job.Dpi);
    RenderClient renderer;
    const QString ext = QLatin1Char('.') + Job.Format;

    for (int i = 0; i < fileCount; ++i) {
        bool fileFailed = false;
        // Whether a file counts depends on that file alone.
        int lastResult = 0;
        const qint64 total = i < Job.TotalPages.size() ? Job.TotalPages.at(i) : 0;
        const QString outputBase = i < Job.PathList.size() ? Job.PathList.at(i) : QString();
        args.setFileEntries(i < Job.PswList.size() ? Job.PswList.at(i) : QString(), Job.FileList.at(i));

        PageArray noPages;
        PageArray& ranges = i < Job.List.size() ? Job.List[i] : noPages;
        for (PageRange& range : ranges) {
            if (fileFailed)
                continue;
            if (range[1] < range[0])
                std::swap(range[0], range[1]);
            // Pages outside 1..total are passed over without anything happening for them.
            const qint64 last = std::min<qint64>(range[1], total);
            for (qint64 p = std::max<qint64>(range[0], 1); p <= last; ++p) {
                if (fileFailed)
                    break;
                if (Gate)
                    Gate->waitWhilePaused();
                if (aborted())
                    return 0;
                if (Host.isCancelled())
                    continue;

                const int page = static_cast<int>(p);
                QString outputPath = outputPathForPage(outputBase, page, Job.Format);
                if (QFileInfo::exists(outputPath)) {
                    const int answer = Host.askExistingImage(outputPath);
                    if (answer == SameNameCancel) {
                        Host.endAfterCancelAnswer();
                        return 0;
                    }
                    if (answer == SameNameSkip)
                        continue;
                    if (answer == SameNameRename)
                        outputPath = Host.freeFileName(outputPath, ext);
                }

                args.setPageEntries(page, outputPath);
                if (formatKnown) {
                    const FileStamp before = FileStamp::Of(outputPath);
                    lastResult = renderer.render(args.entries(), Abort);
                    if (aborted())
                        return 0;
                    if (lastResult == 0 && !FileStamp::Of(outputPath).IsNewImageSince(before))
                        lastResult = ConvertNoImage;
                } else {
                    lastResult = ConvertUnknownFormat;
                }
                ++pagesDone;
                Host.showProgress(pagesDone);
                if (lastResult != 0)
                    fileFailed = true;
                QThread::msleep(5);
            }
        }

        if (aborted())
            return 0;
        if (!Host.isCancelled() && lastResult == 0) {
            ++filesDone;
            setConvertedCount(Job, filesDone);
            Host.setConvertedCount(filesDone);
        }
    }

    if (!aborted())
        Host.conversionComplete();
    return 0;
}

ConversionThread::ConversionThread(const ConversionJob& Job, ConversionHost& Host, PauseGate* Gate,
                               QObject* Parent)
    : QThread(Parent), FJob(Job), FHost(Host), FGate(Gate)
{
    setObjectName(QStringLiteral("ConvertThread"));
}

void ConversionThread::abort()
{
    FAbort.store(true);
    if (FGate)
        FGate->resume();
}

void ConversionThread::run()
{
    runConversion(FJob, FHost, FGate, &FAbort);
}
