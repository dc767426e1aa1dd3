#include "ConversionWorker.h"

#include "FileUtils.h"
#include "FontCheck.h"
#include "GhostscriptArgs.h"
#include "OutputSize.h"
#include "RenderProtocol.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

namespace
{

FileFailure writeFailure(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return FileFailure::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::FolderGone;
    case EEXIST:
        return FileFailure::NameTaken;
    default:
        return FileFailure::WriteError;
    }
}

FileFailure failureOf(const RenderResult& result)
{
    switch (result.code) {
    case RenderProtocol::kDocumentNotOpened:
        return FileFailure::NotOpened;
    case RenderProtocol::kOutputNotCreated:
    case RenderProtocol::kImageNotPlaced:
    case RenderProtocol::kImageNotWritten:
        return writeFailure(result.systemError);
    case RenderProtocol::kImageIncomplete:
        return result.systemError == ENOSPC ? FileFailure::DiskFull : FileFailure::NoImage;
    case RenderClient::TimedOut:
        return FileFailure::TimedOut;
    case RenderClient::HelperAborted:
        return FileFailure::Stopped;
    case RenderClient::HelperCrashed:
    case RenderClient::HelperNotStarted:
    case RenderClient::ReplyMismatch:
        return FileFailure::Crashed;
    default:
        return FileFailure::InterpreterError;
    }
}

} // namespace

ConversionWorker::ConversionWorker(ConversionJob job, QObject* parent)
    : QObject(parent), m_job(std::move(job)), m_helperPath(RenderClient::defaultHelperPath())
{
}

ConversionWorker::~ConversionWorker()
{
    m_abort.store(true);
    endFontCheck();
    endHelpers(true);
}

namespace
{
// A font check still under way when the last page is done may take this long more; past it the
// check is ended and its file gets no font warning (a file that keeps poppler busy must not hold up
// the end of the run until the helper's time limit).
constexpr qint64 kFontCheckGraceMs = 5000;

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void ConversionWorker::checkFonts()
{
    const auto keepGoing = [this] {
        const qint64 ends = m_fontCheckEnds.load();
        return !stopRequested() && (ends == 0 || steadyMs() < ends);
    };
    for (int i = 0; i < m_job.files.size() && keepGoing(); ++i) {
        const ConversionFile& file = m_job.files.at(i);
        if (!file.pages.isEmpty())
            m_fonts[static_cast<std::size_t>(i)] =
                FontCheck::substitutedFonts(file.path, file.password, file.pages, nullptr, keepGoing);
    }
}

void ConversionWorker::endFontCheck()
{
    if (m_fontThread && m_fontThread->joinable())
        m_fontThread->join();
    m_fontThread.reset();
}

bool ConversionWorker::fitPagesIntoBox(int file)
{
    FileState& state = m_files[file];
    state.resolutionsKnown = true;
    const ConversionFile& pdf = m_job.files.at(file);
    const ConversionOptions& options = m_job.options;
    const std::optional<QVector<QSizeF>> sizes = OutputSize::pageSizesPoints(
        pdf.path, pdf.password, pdf.pages, options.pageBox, [this] { return !stopRequested(); });
    if (!sizes)
        return false;
    const auto fit = [&](int page) {
        const QSizeF size = sizes->value(static_cast<qsizetype>(pdf.pages.indexOf(page)));
        // Below 1 dpi the interpreter draws nothing: a box too small for its page gets that.
        return std::max(1.0, OutputSize::resolutionForBox(size.width(), size.height(), options.widthPx,
                                                          options.heightPx));
    };
    for (std::size_t t = state.firstTask; t < state.endTask; ++t) {
        PageTask& task = m_tasks[t];
        task.resolution = fit(task.page);
        for (qsizetype k = 0; k < task.morePages.size(); ++k)
            task.moreResolutions[k] = fit(task.morePages.at(k));
    }
    return true;
}

int ConversionWorker::helperCount() const
{
    if (m_job.options.jobs > 0)
        return m_job.options.jobs;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ConversionWorker::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = true;
}

void ConversionWorker::resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
    }
    m_resultWake.notify_all();
}

bool ConversionWorker::isPaused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paused;
}

void ConversionWorker::stop()
{
    m_stop.store(true);
    wakeUp();
}

void ConversionWorker::abort()
{
    m_abort.store(true);
    wakeUp();
}

void ConversionWorker::wakeUp()
{
    // Taking each lock orders the flag before a wait, so the wake-up is never lost.
    {
        std::lock_guard<std::mutex> lock(m_questionMutex);
    }
    m_answered.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
        for (const auto& helper : m_helpers)
            helper->cancel.store(true);
    }
    m_resultWake.notify_all();
}

void ConversionWorker::answerExistingImage(ExistingImageAnswer answer, bool applyToAll)
{
    {
        std::lock_guard<std::mutex> lock(m_questionMutex);
        if (!m_asking)
            return;
        m_answer = answer;
        m_applyToAll = applyToAll;
        m_hasAnswer = true;
    }
    m_answered.notify_all();
}

bool ConversionWorker::isAsking() const
{
    std::lock_guard<std::mutex> lock(m_questionMutex);
    return m_asking && !m_hasAnswer;
}

ExistingImageAnswer ConversionWorker::askExistingImage(const QString& path)
{
    {
        std::lock_guard<std::mutex> lock(m_questionMutex);
        if (m_applyToAll)
            return m_answer;
        m_asking = true;
        m_hasAnswer = false;
    }
    // A receiver on this thread may answer before the emit returns; the wait below then ends at once.
    emit existingImage(path);
    std::unique_lock<std::mutex> lock(m_questionMutex);
    m_answered.wait(lock, [this] { return m_hasAnswer || stopRequested(); });
    m_asking = false;
    return m_hasAnswer ? m_answer : ExistingImageAnswer::Cancel;
}

namespace
{
// Whether a page Ghostscript could not draw cleanly, or drew one colour all over, is worth
// poppler's try: not when the user stopped it, it ran out of time (poppler would only take as long
// again), or the image could not be written (a full disk, a folder gone, a name taken).
bool worthAnotherRenderer(const RenderResult& result)
{
    if (result.ok())
        return result.damaged || result.plain;
    switch (result.code) {
    case RenderClient::HelperAborted:
    case RenderClient::TimedOut:
    case RenderProtocol::kOutputNotCreated:
    case RenderProtocol::kImageNotPlaced:
    case RenderProtocol::kImageNotWritten:
        return false;
    case RenderProtocol::kImageIncomplete:
        return result.systemError == 0;
    default:
        return true;
    }
}
} // namespace

// The chain of renderers for one page: Ghostscript (which tries its older reader itself), then
// poppler for a page it failed, drew with errors or drew one colour all over. Ghostscript draws some
// pages blank without a word (an image decoder it lacks, an annotation it leaves out), so a blank
// page is checked: poppler's image replaces it only when it has ink (with its damage noted, if
// any); a page both draw blank is blank. Otherwise a clean image wins; when none is clean, the
// first image stands with its damage noted; when none was drawn, the first failure is the result.
RenderResult ConversionWorker::renderPage(RenderClient& ghostscript, RenderClient& poppler, RenderRequest request,
                                          const std::atomic<bool>* cancel, int timeoutMs) const
{
    const RendererChoice choice = m_job.options.renderer;
    RenderResult first = (choice == RendererChoice::Poppler ? poppler : ghostscript).render(request, cancel, timeoutMs);
    if (choice != RendererChoice::Auto || !worthAnotherRenderer(first) || (cancel && cancel->load()))
        return first;
    if (first.ok()) {
        // Its image is in place: poppler replaces a blank one only with ink, a damaged one only
        // with a clean one.
        request.replace = true;
        request.inkOnly = first.plain;
        request.cleanOnly = !first.plain;
    }
    const RenderResult second = poppler.render(request, cancel, timeoutMs);
    if (second.ok())
        return second;
    return first.ok() || second.code != RenderProtocol::kNotClean ? first : second;
}

void ConversionWorker::helperLoop(Helper& helper)
{
    // The clients live on this thread: their helper processes die with the thread that started them.
    RenderClient client(m_helperPath);
    RenderClient poppler(QFileInfo(m_helperPath).dir().filePath(QStringLiteral("orvane-poppler-render")));
    const int timeoutMs = m_job.options.pageTimeoutSeconds > 0 ? m_job.options.pageTimeoutSeconds * 1000 : 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_helperWake.wait(lock, [&helper] { return helper.task.has_value() || helper.quit; });
        if (helper.quit)
            break;
        const PageTask task = *helper.task;
        lock.unlock();
        // The job does not change while the run lasts: every thread reads it without a lock.
        const ConversionFile& file = m_job.files.at(task.file);
        RenderRequest request;
        request.pdfPath = file.path;
        request.password = file.password;
        request.page = task.page;
        request.morePages = task.morePages;
        request.resolution = task.resolution;
        request.moreResolutions = task.moreResolutions;
        request.outputPath = task.outputPath;
        request.replace = task.replace;
        request.image = m_image;
        request.pageBox = m_job.options.pageBox;
        request.annotations = m_job.options.annotations;
        const RenderResult result = renderPage(client, poppler, request, &helper.cancel, timeoutMs);
        lock.lock();
        helper.task.reset();
        m_done.push_back({task, result});
        m_resultWake.notify_all();
    }
    lock.unlock();
    // An orderly end of the interpreter only costs time at the end of a run.
    client.kill();
    poppler.kill();
}

ConversionWorker::Helper* ConversionWorker::idleHelper()
{
    for (const auto& helper : m_helpers)
        if (!helper->task)
            return helper.get();
    return nullptr;
}

bool ConversionWorker::anyHelperBusy() const
{
    return std::any_of(m_helpers.begin(), m_helpers.end(), [](const auto& h) { return h->task.has_value(); });
}

void ConversionWorker::endHelpers(bool cancelPages)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& helper : m_helpers) {
            helper->quit = true;
            if (cancelPages)
                helper->cancel.store(true);
        }
    }
    m_helperWake.notify_all();
    for (const auto& helper : m_helpers)
        if (helper->thread && helper->thread->joinable())
            helper->thread->join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_helpers.clear();
}

void ConversionWorker::planPages()
{
    m_tasks.clear();
    m_nextTask = 0;
    m_files.assign(static_cast<std::size_t>(m_job.files.size()), FileState());
    m_namesInFlight.clear();
    m_plannedNames.clear();
    m_writtenNames.clear();
    m_summary = ConversionSummary();
    m_summary.requestedFiles = m_job.requestedFiles;
    m_summary.files.resize(m_job.files.size());
    m_pagesDone = 0;
    m_nextFileToReport = 0;

    const ConversionOptions& options = m_job.options;
    m_image = imageEncodingFor(options);
    // A multi-page TIFF is one image per file: its pages go to one helper, in order.
    const bool multipage = options.multipageTiff();
    // In a size in pixels each page gets the resolution that fits it into the box, worked out when
    // its file's turn comes (fitPagesIntoBox).
    const bool boxed = options.boxed();
    for (int i = 0; i < m_job.files.size(); ++i) {
        const ConversionFile& file = m_job.files.at(i);
        // A format without a device renders nothing.
        const QVector<int> pages = m_image.isValid() ? file.pages : QVector<int>();
        m_files[i].firstTask = m_tasks.size();
        m_files[i].resolutionsKnown = !boxed;
        for (const int page : pages) {
            PageTask task;
            task.file = i;
            task.page = page;
            task.resolution = options.dpi;
            if (multipage && page != pages.first()) {
                m_tasks.back().morePages.push_back(page);
                m_tasks.back().moreResolutions.push_back(task.resolution);
                continue;
            }
            task.outputPath = m_job.outputPath(i, page);
            m_plannedNames.insert(task.outputPath);
            m_tasks.push_back(std::move(task));
        }
        m_files[i].endTask = m_tasks.size();
        m_files[i].planned = m_files[i].pending = multipage ? std::min(1, static_cast<int>(pages.size()))
                                                            : static_cast<int>(pages.size());
        if (pages.isEmpty()) {
            m_summary.files[i].status = FileResult::Failed;
            m_summary.files[i].failure = FileFailure::NoPageInRange;
        }
    }
}

bool ConversionWorker::fileDone(int file) const
{
    const FileState& state = m_files[file];
    return state.inFlight == 0 && (state.pending == 0 || m_summary.files[file].status == FileResult::Failed);
}

void ConversionWorker::failFile(const PageDone& done)
{
    FileResult& result = m_summary.files[done.task.file];
    // Pages of one file may fail side by side: the lowest page's failure is the reason, whichever
    // helper reported first.
    // The helper names the failed page of a multi-page image.
    const int page = done.result.page > 0 ? done.result.page : done.task.page;
    if (result.status == FileResult::Failed && page >= result.page)
        return;
    const FileFailure failure = failureOf(done.result);
    result.status = FileResult::Failed;
    result.failure = failure;
    result.page = page;
    result.systemError = 0;
    result.interpreterCode = 0;
    if (done.result.code == RenderProtocol::kDocumentNotOpened)
        result.interpreterCode = done.result.systemError;
    else if (failure == FileFailure::InterpreterError)
        result.interpreterCode = done.result.code;
    else
        result.systemError = done.result.systemError;
}

void ConversionWorker::finishPage(const PageDone& done)
{
    const int file = done.task.file;
    --m_files[file].inFlight;
    m_namesInFlight.remove(done.task.outputPath);
    if (done.result.ok()) {
        m_writtenNames.insert(done.task.outputPath);
        FileResult& result = m_summary.files[file];
        QVector<int> pages{done.task.page};
        pages += done.task.morePages;
        if (done.result.renderer != RenderProtocol::Renderer::Ghostscript &&
            done.result.renderer != RenderProtocol::Renderer::None)
            result.pagesByRenderer[done.result.renderer] += pages;
        if (done.result.damaged)
            result.damagedPages += pages;
        ++m_summary.files[file].imagesWritten;
        ++m_summary.imagesWritten;
        emit imageWritten(done.task.outputPath);
        settleFile(file);
    } else {
        // An error skips the rest of its file.
        failFile(done);
    }
    m_pagesDone += 1 + static_cast<int>(done.task.morePages.size());
    emit pageEnded(file, done.task.page);
    emit progress(m_pagesDone);
}

void ConversionWorker::settleFile(int file)
{
    const FileState& state = m_files[file];
    FileResult& result = m_summary.files[file];
    if (result.status == FileResult::NotReached && state.pending == 0 && state.inFlight == 0) {
        result.status = FileResult::Converted;
        ++m_summary.convertedFiles;
    }
}

void ConversionWorker::reportFinishedFiles()
{
    while (m_nextFileToReport < static_cast<int>(m_files.size()) && fileDone(m_nextFileToReport)) {
        const int file = m_nextFileToReport++;
        emit fileFinished(file, m_summary.files[file].status == FileResult::Converted);
    }
}

ConversionSummary ConversionWorker::run()
{
    {
        // "Apply to all" lasts one run.
        std::lock_guard<std::mutex> lock(m_questionMutex);
        m_applyToAll = false;
    }
    planPages();
    const QString ext = QLatin1Char('.') + m_job.options.format;
    m_fonts.assign(static_cast<std::size_t>(m_job.files.size()), QStringList());
    m_fontCheckEnds.store(0);
    if (m_job.options.checkFonts && m_image.isValid())
        m_fontThread = std::make_unique<std::thread>([this] { checkFonts(); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done.clear();
        const int count = std::min<int>(helperCount(), std::max<int>(1, static_cast<int>(m_tasks.size())));
        for (int i = 0; i < count; ++i)
            m_helpers.push_back(std::make_unique<Helper>());
        for (const auto& helper : m_helpers) {
            Helper* h = helper.get();
            h->thread = std::make_unique<std::thread>([this, h] { helperLoop(*h); });
        }
    }

    bool cancelled = false;
    bool waitForName = false; // the next page's name belongs to a page being rendered
    for (;;) {
        std::vector<PageDone> done;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_resultWake.wait(lock, [&] {
                const bool canHandOut = !m_paused && !cancelled && !waitForName &&
                                        m_nextTask < m_tasks.size() && idleHelper() != nullptr;
                const bool nothingLeft = !anyHelperBusy() && (cancelled || m_nextTask >= m_tasks.size());
                return !m_done.empty() || stopRequested() || canHandOut || nothingLeft;
            });
            done.swap(m_done);
        }
        if (m_abort.load()) {
            endFontCheck();
            endHelpers(true);
            return m_summary;
        }
        if (!done.empty())
            waitForName = false;
        for (const PageDone& page : done)
            if (!(m_stop.load() && page.result.code == RenderClient::HelperAborted))
                finishPage(page);
        reportFinishedFiles();
        if (m_stop.load())
            break;

        // Hand out pages in order while helpers are free.
        while (!cancelled && !m_stop.load() && !m_abort.load() && m_nextTask < m_tasks.size()) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_paused || !idleHelper())
                    break;
            }
            PageTask& task = m_tasks[m_nextTask];
            FileState& state = m_files[task.file];
            // A page that is not rendered leaves the queue; its file may be done with it.
            const auto passOver = [&] {
                --state.pending;
                ++m_nextTask;
                settleFile(task.file);
                reportFinishedFiles();
            };
            if (m_summary.files[task.file].status == FileResult::Failed) {
                passOver();
                continue;
            }
            if (!state.resolutionsKnown && !fitPagesIntoBox(task.file)) {
                if (stopRequested())
                    break;
                FileResult& result = m_summary.files[task.file];
                result.status = FileResult::Failed;
                result.failure = FileFailure::PageSizeUnknown;
                result.page = task.page;
                passOver();
                continue;
            }
            QString outputPath = task.outputPath;
            if (m_namesInFlight.contains(outputPath)) {
                waitForName = true;
                break;
            }
            bool replace = false;
            if (m_writtenNames.contains(outputPath)) {
                // Two pages of one run never share a name (the front ends refuse such a job): an
                // image this run wrote is neither asked about nor written over.
                PageDone taken{task, {RenderProtocol::kOutputNotCreated, EEXIST}};
                --state.pending;
                ++state.inFlight;
                ++m_nextTask;
                finishPage(taken);
                reportFinishedFiles();
                continue;
            }
            if (entryExists(outputPath)) {
                const ExistingImageAnswer answer = askExistingImage(outputPath);
                if (stopRequested())
                    break;
                if (answer == ExistingImageAnswer::Cancel) {
                    cancelled = true;
                    m_summary.cancelledByAnswer = true;
                    break;
                }
                if (answer == ExistingImageAnswer::Skip) {
                    const QFileInfo entry(outputPath);
                    if (entry.isSymLink() && !entry.exists()) {
                        // A link whose target is gone is no image to keep: the page has none.
                        PageDone none{task, {RenderProtocol::kImageIncomplete, 0}};
                        --state.pending;
                        ++state.inFlight;
                        ++m_nextTask;
                        finishPage(none);
                        reportFinishedFiles();
                        continue;
                    }
                    ++m_summary.files[task.file].imagesSkipped;
                    ++m_summary.imagesSkipped;
                    passOver();
                    continue;
                }
                if (answer == ExistingImageAnswer::Rename)
                    outputPath = freeFileName(outputPath, ext, m_plannedNames + m_writtenNames);
                else
                    replace = true;
            }
            task.outputPath = outputPath;
            task.replace = replace;
            m_namesInFlight.insert(outputPath);
            --state.pending;
            ++state.inFlight;
            ++m_nextTask;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                idleHelper()->task = task;
            }
            m_helperWake.notify_all();
            emit pageStarted(task.file, task.page);
        }
        if (m_abort.load()) {
            endFontCheck();
            endHelpers(true);
            return m_summary;
        }
        if (m_stop.load())
            break;

        std::lock_guard<std::mutex> lock(m_mutex);
        if (!anyHelperBusy() && m_done.empty() && (cancelled || m_nextTask >= m_tasks.size()))
            break;
    }

    const bool stopped = m_stop.load();
    endHelpers(stopped);
    m_fontCheckEnds.store(steadyMs() + kFontCheckGraceMs);
    endFontCheck();
    // Fonts are named for files that have images of the pages looked at.
    for (int i = 0; i < static_cast<int>(m_files.size()); ++i) {
        FileResult& result = m_summary.files[i];
        if (result.imagesWritten > 0 || result.status == FileResult::Converted)
            result.substitutedFonts = m_fonts[static_cast<std::size_t>(i)];
    }
    if (stopped) {
        // Pages that ended before the stop reached them still count.
        for (const PageDone& page : m_done)
            if (page.result.ok())
                finishPage(page);
        m_done.clear();
        reportFinishedFiles();
    }
    // A file whose pages are all written counts, whatever became of the files before it; one under
    // way when the run ended early does not.
    for (int i = m_nextFileToReport; i < static_cast<int>(m_files.size()); ++i) {
        FileResult& result = m_summary.files[i];
        // Written and skipped pages have both left the queue.
        const bool started = m_files[i].pending < m_files[i].planned;
        if (result.status == FileResult::NotReached && started) {
            result.status = FileResult::Failed;
            result.failure = FileFailure::Stopped;
        }
        if (result.status == FileResult::Converted)
            emit fileFinished(i, true);
    }
    m_summary.stopped = stopped;
    emit finished(m_summary);
    return m_summary;
}
