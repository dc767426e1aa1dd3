#pragma once

#include "ConversionJob.h"
#include "RenderClient.h"

#include <QObject>
#include <QSet>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Renders every selected page of every PDF of its job through render helpers, on whatever thread
// calls run(). Pages are handed to the helpers (several at once, each on a thread of its own with
// its document kept open) from one queue in page order; names are resolved and existing-image
// questions asked in that order before a page is handed out. The fonts of the selected pages are
// looked up meanwhile on a thread of their own, so the first page never waits for them. Whatever
// reads a PDF does it in a helper process, killed on stop or abort. The worker reports through signals,
// emitted on the thread that calls run(); the one thing it waits for is the answer to
// existingImage(), given through answerExistingImage() from any thread.
// pause(), resume(), stop(), abort() and answerExistingImage() are safe to call from any thread.
class ConversionWorker : public QObject
{
    Q_OBJECT

public:
    // Takes the job over; resolves the helper's path here, before any thread of the run starts.
    explicit ConversionWorker(ConversionJob job, QObject* parent = nullptr);
    ~ConversionWorker() override;

    // Runs the whole job once. Emits finished() at the end unless aborted.
    ConversionSummary run();

    // The worker's copy of the job; read it only while run() is not running.
    const ConversionJob& job() const
    {
        return m_job;
    }

    // Helpers a run uses: the job's count, or one per processor core.
    int helperCount() const;

    // Hands out no further page until resume(); pages being rendered finish.
    void pause();
    void resume();
    bool isPaused() const;
    // A confirmed stop: pages being rendered are ended at once, no further page is started, a
    // pending question is withdrawn.
    void stop();
    // For shutdown: as stop, but emits nothing more.
    void abort();
    // The answer to the pending existingImage() question; ignored when none is pending.
    // With applyToAll, every later question of this run gets the same answer without being asked.
    void answerExistingImage(ExistingImageAnswer answer, bool applyToAll);
    // True while the worker waits for an answer.
    bool isAsking() const;

signals:
    // Pages finished (with or without their image) so far in this run.
    void progress(int pagesDone);
    // A helper took page `page` of the job's PDF `fileIndex` (the first page of a multi-page image),
    // and that page ended, drawn or not. Several pages are under way at once with several helpers.
    void pageStarted(int fileIndex, int page);
    void pageEnded(int fileIndex, int page);
    // The job's PDF `fileIndex` is done, reported in the job's order; `converted` when every
    // selected page has its image. A file counts as converted once its last page is written,
    // whatever becomes of later files.
    void fileFinished(int fileIndex, bool converted);
    // The image of a page got its name `path`.
    void imageWritten(const QString& path);
    // `path` exists; the worker waits for answerExistingImage().
    void existingImage(const QString& path);
    void finished(const ConversionSummary& summary);

private:
    // One page of the run; the helper takes the file's path and password from the job itself.
    struct PageTask
    {
        int file = 0;
        int page = 0;
        double resolution = 72;
        QVector<int> morePages; // a multi-page TIFF's further pages, in order
        QVector<double> moreResolutions;
        QString outputPath;
        bool replace = false;
    };
    struct PageDone
    {
        PageTask task;
        RenderResult result;
    };
    // One render helper: a thread with its own client and a one-page mailbox.
    struct Helper
    {
        std::optional<PageTask> task;
        bool quit = false;
        std::atomic<bool> cancel{false};
        std::unique_ptr<std::thread> thread;
    };
    struct FileState
    {
        int planned = 0;  // pages selected within range
        int pending = 0;  // pages not yet handed out
        int inFlight = 0; // pages being rendered
        std::size_t firstTask = 0; // its tasks in m_tasks: [firstTask, endTask)
        std::size_t endTask = 0;
        bool resolutionsKnown = true; // false until a size in pixels has its page sizes
    };

    void helperLoop(Helper& helper);
    // Looks up the fonts of every file's selected pages, file by file, on a thread of its own.
    void checkFonts();
    void endFontCheck();
    // Gives the file's pages the resolutions that fit them into the box in pixels; false (the file
    // fails) when its page sizes cannot be read.
    bool fitPagesIntoBox(int file);
    RenderResult renderPage(RenderClient& ghostscript, RenderClient& poppler, RenderRequest request,
                            const std::atomic<bool>* cancel, int timeoutMs) const;
    // Asks about `path` unless "Apply to all" answers it already; Cancel when stopped meanwhile.
    ExistingImageAnswer askExistingImage(const QString& path);
    // Ends a wait for an answer or for results, so the worker sees a stop or an abort.
    void wakeUp();
    bool stopRequested() const
    {
        return m_stop.load() || m_abort.load();
    }

    // Parts of run().
    void planPages();
    void finishPage(const PageDone& done);
    // Fails the page's file with the page's reason; of several failed pages the lowest one gives it.
    void failFile(const PageDone& done);
    void reportFinishedFiles();
    // Counts the file as converted when all its pages are done and none failed.
    void settleFile(int file);
    bool fileDone(int file) const;
    void endHelpers(bool cancelPages);
    Helper* idleHelper();
    // Whether a helper is rendering a page; call with m_mutex held.
    bool anyHelperBusy() const;

    const ConversionJob m_job;
    const QString m_helperPath;
    ImageEncoding m_image;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_abort{false};

    // Helpers and their results; guarded by m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_helperWake;
    std::condition_variable m_resultWake;
    std::vector<std::unique_ptr<Helper>> m_helpers;
    std::vector<PageDone> m_done;
    bool m_paused = false;

    // The font check: its thread writes m_fonts, read once the thread has been joined.
    std::unique_ptr<std::thread> m_fontThread;
    std::vector<QStringList> m_fonts;
    std::atomic<qint64> m_fontCheckEnds{0}; // steady clock, ms; 0 while pages are being rendered

    // Coordinator's state for the current run (its own thread only).
    std::vector<PageTask> m_tasks;
    std::size_t m_nextTask = 0;
    std::vector<FileState> m_files;
    QSet<QString> m_namesInFlight;
    QSet<QString> m_plannedNames; // every name the run gives its images
    QSet<QString> m_writtenNames; // images this run has written
    ConversionSummary m_summary;
    int m_pagesDone = 0;
    int m_nextFileToReport = 0;

    mutable std::mutex m_questionMutex;
    std::condition_variable m_answered;
    bool m_asking = false;
    bool m_hasAnswer = false;
    ExistingImageAnswer m_answer = ExistingImageAnswer::Skip;
    bool m_applyToAll = false;
};
