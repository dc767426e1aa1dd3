/*
 * Renders a conversion job page by page. For each file it puts reversed page ranges in ascending
 * order, clamps them to 1..page count, settles clashes with existing images through the host,
 * renders through the interpreter client and checks that a fresh image appeared. A file counts
 * unless one of its pages failed or a stop was confirmed, and the count goes to both the job and
 * the host. TConvertThread runs the same procedure on its own job copy, sharing an abort flag that
 * is checked before and after each render.
 */
#include "ConvertThread.h"

#include "ConvertJob.h"
#include "IConvertHost.h"
#include "TGsRenderClient.h"
#include "TPauseGate.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace
{

// What an output path held before the interpreter ran, so an overwritten image that the
// interpreter never touched is not taken for a fresh one.
struct TFileStamp
{
    bool Exists = false;
    struct stat Info
    {
    };

    static TFileStamp Of(const QString& Path)
    {
        TFileStamp stamp;
        // Any stat failure, not only a missing file, leaves Exists false.
        stamp.Exists = ::stat(QFile::encodeName(Path).constData(), &stamp.Info) == 0;
        return stamp;
    }

    bool IsNewImageSince(const TFileStamp& Before) const
    {
        // Only a non-empty regular file counts as an image.
        if (!Exists || !S_ISREG(Info.st_mode) || Info.st_size <= 0)
            return false;
        if (!Before.Exists)
            return true;
        // A file rewritten in place changes its modification or change time. One the interpreter
        // left alone keeps every field, so the page is recorded as ConvertNoImage.
        return Info.st_ino != Before.Info.st_ino || Info.st_size != Before.Info.st_size ||
               Info.st_mtim.tv_sec != Before.Info.st_mtim.tv_sec ||
               Info.st_mtim.tv_nsec != Before.Info.st_mtim.tv_nsec ||
               Info.st_ctim.tv_sec != Before.Info.st_ctim.tv_sec ||
               Info.st_ctim.tv_nsec != Before.Info.st_ctim.tv_nsec;
    }
};

} // namespace

int ConvertThreadProc(TQXThreadParam& Job, IConvertHost& Host, TPauseGate* Gate,
                      const std::atomic<bool>* Abort)
{
    const auto aborted = [Abort] { return Abort && Abort->load(); };
    const int fileCount = Job.FileList.size();
    IncConvertNum(Job, 0);
    Host.IncConvertNum(0);
    int pagesDone = 0;
    int filesDone = 0;
    Host.ClearSameNameApplyAll();

    TGsArgVector args;
    const bool formatKnown = args.SetRunEntries(Job.Format, Job.Quality, Job.Dpi);
    TGsRenderClient renderer;
    const QString ext = QLatin1Char('.') + Job.Format;

    for (int i = 0; i < fileCount; ++i) {
        bool fileFailed = false;
        // Whether a file counts depends on that file alone.
        int lastResult = 0;
        // A missing page count gives 0, so last is below 1 and no page of that file is rendered.
        const qint64 total = i < Job.TotalPages.size() ? Job.TotalPages.at(i) : 0;
        const QString outputBase = i < Job.PathList.size() ? Job.PathList.at(i) : QString();
        args.SetFileEntries(i < Job.PswList.size() ? Job.PswList.at(i) : QString(), Job.FileList.at(i));

        PageArray noPages;
        // A file with no range list walks an empty local array.
        PageArray& ranges = i < Job.List.size() ? Job.List[i] : noPages;
        for (PageRange& range : ranges) {
            if (fileFailed)
                continue;
            // ranges is a reference, so the swap is written back into Job: {7,3} becomes {3,7}.
            if (range[1] < range[0])
                std::swap(range[0], range[1]);
            // Pages outside 1..total are passed over without anything happening for them.
            const qint64 last = std::min<qint64>(range[1], total);
            // Range {0,12} with a total of 10 renders pages 1 to 10.
            for (qint64 p = std::max<qint64>(range[0], 1); p <= last; ++p) {
                if (fileFailed)
                    break;
                if (Gate)
                    Gate->WaitWhilePaused();
                if (aborted())
                    return 0;
                // After a confirmed stop the remaining pages are walked without work, so the run
                // still reaches ConvertComplete.
                if (Host.IsCancel())
                    continue;

                const int page = static_cast<int>(p);
                QString outputPath = GetPageOutputPath(outputBase, page, Job.Format);
                if (QFileInfo::exists(outputPath)) {
                    // Overwrite, and any answer other than 2, 4 or 5, falls through and renders
                    // over the existing file.
                    const int answer = Host.AskSameName(outputPath);
                    if (answer == SameNameCancel) {
                        Host.EndAfterSameNameCancel();
                        return 0;
                    }
                    if (answer == SameNameSkip)
                        continue;
                    if (answer == SameNameRename)
                        outputPath = Host.RenameFile(outputPath, ext);
                }

                args.SetPageEntries(page, outputPath);
                if (formatKnown) {
                    // Taken after any rename, so it describes the file actually written.
                    const TFileStamp before = TFileStamp::Of(outputPath);
                    lastResult = renderer.Render(args.Entries(), Abort);
                    if (aborted())
                        return 0;
                    if (lastResult == 0 && !TFileStamp::Of(outputPath).IsNewImageSince(before))
                        lastResult = ConvertNoImage;
                } else {
                    lastResult = ConvertUnknownFormat;
                }
                // Failed pages and pages of an unknown format also advance the progress.
                ++pagesDone;
                Host.ShowProgress(pagesDone);
                if (lastResult != 0)
                    fileFailed = true;
                QThread::msleep(5);
            }
        }

        if (aborted())
            return 0;
        // A file whose pages were all skipped or out of range still has lastResult 0 and counts.
        if (!Host.IsCancel() && lastResult == 0) {
            ++filesDone;
            IncConvertNum(Job, filesDone);
            Host.IncConvertNum(filesDone);
        }
    }

    if (!aborted())
        Host.ConvertComplete();
    return 0;
}

TConvertThread::TConvertThread(const TQXThreadParam& Job, IConvertHost& Host, TPauseGate* Gate,
                               QObject* Parent)
    : QThread(Parent), FJob(Job), FHost(Host), FGate(Gate)
{
    setObjectName(QStringLiteral("ConvertThread"));
}

void TConvertThread::Abort()
{
    // Opening the gate wakes a worker held in WaitWhilePaused so it sees the flag.
    FAbort.store(true);
    if (FGate)
        FGate->Resume();
}

void TConvertThread::run()
{
    ConvertThreadProc(FJob, FHost, FGate, &FAbort);
}
