/*
 * Draws PDF page thumbnails through helper processes. open starts one helper whose open reply
 * decides whether the file is readable and how many pages it has, and finishOpening then starts
 * the remaining workers. request queues page indexes newest first, dispatch hands them to idle
 * helpers, readFromHelper turns each reply into a QImage, and deliver caches it or marks the page
 * failed before emitting thumbnailReady. Each request to a helper runs under that helper's
 * deadline; a timeout or an unexpected exit kills the helper and starts a fresh one. m_generation
 * is bumped by every stop and close, so code running after a signal can tell that the helpers it
 * holds are gone.
 */
#include "ThumbnailRenderer.h"

#include "PdfDocument.h"
#include "PopplerHelper.h"
#include "ThumbnailerProtocol.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// Any PDF encryption reads at most this many bytes of a password; poppler 22.12 overruns a buffer beyond.
constexpr int kMaxPasswordBytes = 127;
constexpr qsizetype kOpenReplyBytes = ThumbnailerProtocol::kOpenReplyBytes;
// Three 32-bit values: the page index, the width and the height.
constexpr qsizetype kPageHeaderBytes = 12;

// Callers check the buffer's size first. GCC 12 under the sanitizers still sees a path through an empty
// QByteArray's one-byte shared buffer and warns of an out-of-bounds read that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
std::uint32_t u32At(const QByteArray& bytes, qsizetype offset)
{
    std::uint32_t value = 0;
    // memcpy rather than a pointer cast keeps the read valid at any offset into the buffer.
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}
#pragma GCC diagnostic pop
} // namespace

// One helper process and what it is doing.
struct ThumbnailRenderer::Helper
{
    // Stopped: no process. Opening: waiting for the open reply. Idle: free to take a page.
    // Drawing: waiting for the image of `page`.
    enum class Phase { Stopped, Opening, Idle, Drawing };

    std::unique_ptr<QProcess> process;
    // Single-shot, restarted for each request sent to this helper.
    QTimer deadline;
    Phase phase = Phase::Stopped;
    int page = -1;     // being drawn
    bool retired = false; // could not open the document again after a restart: not used any more
    // Output arrives in pieces, so partial replies collect here until a whole one is present.
    QByteArray buffer; // reply bytes not yet taken
};

ThumbnailRenderer::ThumbnailRenderer(QObject* parent) : QObject(parent)
{
    // One worker per hardware thread, between 1 and 4: eight threads give 4, an unknown count
    // gives 1.
    m_workerCount = std::clamp(QThread::idealThreadCount(), 1, 4);
    // Costs are image sizes in bytes, so this is a 32 MiB limit.
    m_cache.setMaxCost(32 * 1024 * 1024);
}

ThumbnailRenderer::~ThumbnailRenderer()
{
    close();
}

bool ThumbnailRenderer::open(const QString& path, const QString& password)
{
    // Drops the previous document's helpers, cache and failed pages first.
    close();
    m_path = path;
    m_password = passwordBytes(password).left(kMaxPasswordBytes);
    // A FIFO or a device would block or read without end.
    if (!QFileInfo(path).isFile())
        return false;
    // One helper answers whether the file opens; the others start once it does.
    m_helpers.push_back(std::make_unique<Helper>());
    // Returning false above leaves no helper, so waitForOpened then returns false at once.
    startHelper(*m_helpers.back());
    return true;
}

bool ThumbnailRenderer::waitForOpened(int msecs)
{
    if (!m_openAnswered && !m_helpers.empty()) {
        QEventLoop loop;
        connect(this, &ThumbnailRenderer::opened, &loop, &QEventLoop::quit);
        QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
        // A local event loop, so helper replies and timeouts keep being handled while the caller
        // waits; it ends on opened or after `msecs`, whichever comes first.
        loop.exec();
    }
    return m_opened;
}

void ThumbnailRenderer::stopDrawing()
{
    for (const std::unique_ptr<Helper>& helper : m_helpers)
        stopHelper(*helper);
    m_helpers.clear();
    m_queue.clear();
    // The cache and the failed pages stay, unlike in close.
    ++m_generation;
}

void ThumbnailRenderer::close()
{
    stopDrawing();
    m_cache.clear();
    m_failed.clear();
    m_peakBytes = 0;
    m_pageCount = 0;
    m_opened = false;
    m_openAnswered = false;
    ++m_generation;
}

void ThumbnailRenderer::startHelper(Helper& helper)
{
    helper.buffer.clear();
    helper.page = -1;
    helper.process = std::make_unique<QProcess>();
    QProcess* process = helper.process.get();
    // The lambdas hold `helper` by reference; each Helper lives on the heap in m_helpers, so its
    // address does not change when more helpers are added.
    connect(process, &QProcess::readyReadStandardOutput, this, [this, &helper] { readFromHelper(helper); });
    connect(process, &QProcess::finished, this, [this, &helper] { helperEnded(helper); });
    helper.deadline.setSingleShot(true);
    // Removes the timeout connection of an earlier start, otherwise a restarted helper would
    // handle each timeout once per start.
    helper.deadline.disconnect(this);
    connect(&helper.deadline, &QTimer::timeout, this, [this, &helper] { helperTimedOut(helper); });
    // A helper that cannot start is retired, and the loss is reported later unless a stop or close
    // happens in between.
    if (!PopplerHelper::start(*process)) {
        process->disconnect(this);
        helper.process.reset();
        helper.phase = Helper::Phase::Stopped;
        helper.retired = true;
        // Reported from the event loop, as a helper's answer would be.
        const int generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                helperLost();
        });
        return;
    }
    // The local file-name encoding, so the helper opens the same file as QFileInfo checked.
    const QByteArray path = QFile::encodeName(m_path);
    const std::string request = ThumbnailerProtocol::encodeOpen(
        static_cast<std::uint32_t>(m_box.width()), static_cast<std::uint32_t>(m_box.height()),
        std::string(path.constData(), static_cast<std::size_t>(path.size())),
        std::string(m_password.constData(), static_cast<std::size_t>(m_password.size())));
    process->write(request.data(), static_cast<qint64>(request.size()));
    helper.phase = Helper::Phase::Opening;
    // The deadline covers the open as well as every page.
    helper.deadline.start(m_timeLimitMs);
}

void ThumbnailRenderer::stopHelper(Helper& helper)
{
    helper.deadline.stop();
    helper.phase = Helper::Phase::Stopped;
    helper.page = -1;
    if (!helper.process)
        return;
    // Disconnected before the kill, so the finished signal of this kill does not run helperEnded.
    helper.process->disconnect(this);
    // Killed, not asked: it may be deep in a page that never ends. Reaping a killed process is immediate.
    helper.process->kill();
    helper.process->waitForFinished(1000);
    helper.process.reset();
}

void ThumbnailRenderer::readFromHelper(Helper& helper)
{
    if (!helper.process)
        return;
    helper.buffer += helper.process->readAllStandardOutput();
    // Takes as many complete replies as the buffer holds before waiting for more output.
    for (;;) {
        if (helper.phase == Helper::Phase::Opening) {
            if (helper.buffer.size() < kOpenReplyBytes)
                return;
            const std::uint32_t status = u32At(helper.buffer, 0);
            const int pages = static_cast<int>(u32At(helper.buffer, 4));
            helper.buffer.remove(0, kOpenReplyBytes);
            helper.deadline.stop();
            const bool readable = status == ThumbnailerProtocol::Opened;
            // The first answer decides the document. The function returns because
            // finishOpening(false) destroys every helper, this one included.
            if (!m_openAnswered) {
                helper.phase = Helper::Phase::Idle;
                finishOpening(readable, pages);
                return;
            }
            // A helper opened later must see the same page count as the first one; otherwise the
            // file is no longer the document that was opened.
            if (!readable || pages != m_pageCount) {
                // The file changed since it was opened: this helper is of no more use.
                stopHelper(helper);
                helper.retired = true;
                // The process is already gone, so this goes to helperLost, which fails the queue
                // when no usable helper is left.
                helperEnded(helper);
                return;
            }
            helper.phase = Helper::Phase::Idle;
            dispatch();
        } else if (helper.phase == Helper::Phase::Drawing) {
            if (helper.buffer.size() < kPageHeaderBytes)
                return;
            const int index = static_cast<int>(u32At(helper.buffer, 0));
            const std::uint32_t width = u32At(helper.buffer, 4);
            const std::uint32_t height = u32At(helper.buffer, 8);
            if (index != helper.page || width > ThumbnailerProtocol::kMaxBoxSide ||
                height > ThumbnailerProtocol::kMaxBoxSide) {
                // helperTimedOut kills the helper, reports its page as failed and starts a new
                // one.
                helperTimedOut(helper); // not an answer of ours: treated as a failure of this page
                return;
            }
            const qsizetype pixels = static_cast<qsizetype>(width) * static_cast<qsizetype>(height) * 4;
            // Waits until the whole image has arrived.
            if (helper.buffer.size() < kPageHeaderBytes + pixels)
                return;
            QImage image;
            // A zero width or height is the helper's "could not draw": the image stays null and
            // deliver marks the page failed.
            if (width > 0 && height > 0) {
                QImage argb(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
                const char* rows = helper.buffer.constData() + kPageHeaderBytes;
                for (int y = 0; y < argb.height(); ++y)
                    std::memcpy(argb.scanLine(y), rows + static_cast<qsizetype>(y) * width * 4, width * 4);
                // Pages are drawn on white paper; an opaque format paints fastest.
                image = argb.convertToFormat(QImage::Format_RGB32);
            }
            helper.buffer.remove(0, kPageHeaderBytes + pixels);
            helper.deadline.stop();
            helper.phase = Helper::Phase::Idle;
            helper.page = -1;
            // deliver emits thumbnailReady, and a slot may close or reopen, which destroys every
            // helper.
            const int generation = m_generation;
            deliver(index, image);
            if (generation != m_generation)
                return; // closed meanwhile: `helper` is gone
            dispatch();
        } else {
            return;
        }
    }
}

void ThumbnailRenderer::helperTimedOut(Helper& helper)
{
    // Read before stopHelper resets them.
    const Helper::Phase phase = helper.phase;
    const int page = helper.page;
    stopHelper(helper);
    // The first open timing out means the document counts as unreadable.
    if (phase == Helper::Phase::Opening && !m_openAnswered) {
        finishOpening(false, 0);
        return;
    }
    if (phase == Helper::Phase::Opening) {
        helper.retired = true; // it opened once; a second time it did not: leave it
        helperEnded(helper);
        return;
    }
    if (phase == Helper::Phase::Drawing && page >= 0) {
        const int generation = m_generation;
        // Marked failed, so the page is not asked for again until the next open.
        deliver(page, QImage()); // "could not draw"
        if (generation != m_generation)
            return;
    }
    // A fresh helper for the pages still to come.
    startHelper(helper);
}

void ThumbnailRenderer::helperEnded(Helper& helper)
{
    // Ended by itself (a crash in poppler): as if its time ran out.
    if (helper.process) {
        helperTimedOut(helper);
        return;
    }
    helperLost();
}

void ThumbnailRenderer::helperLost()
{
    // Before the first answer, losing the helper means the file cannot be opened.
    if (!m_openAnswered) {
        finishOpening(false, 0);
        return;
    }
    const bool anyLeft = std::any_of(m_helpers.cbegin(), m_helpers.cend(),
                                     [](const std::unique_ptr<Helper>& h) { return !h->retired; });
    if (!anyLeft) {
        // Nobody can draw any more: what was asked for cannot be drawn.
        const std::deque<int> queued = std::exchange(m_queue, {});
        const int generation = m_generation;
        for (const int index : queued) {
            if (generation != m_generation)
                return;
            deliver(index, QImage());
        }
    }
}

void ThumbnailRenderer::finishOpening(bool readable, int pageCount)
{
    m_openAnswered = true;
    m_opened = readable;
    if (!readable) {
        // The helper that answered is stopped too; nothing is left running for an unreadable file.
        for (const std::unique_ptr<Helper>& helper : m_helpers)
            stopHelper(*helper);
        m_helpers.clear();
        m_pageCount = 0;
        emit opened(false);
        return;
    }
    m_pageCount = std::max(0, pageCount);
    // The other workers each send their own open and start drawing only after their reply matches
    // this page count.
    for (int i = 1; i < m_workerCount; ++i) {
        m_helpers.push_back(std::make_unique<Helper>());
        startHelper(*m_helpers.back());
    }
    emit opened(true);
    dispatch();
}

void ThumbnailRenderer::dispatch()
{
    // The queue front is the most recently requested page; each idle helper with a running process
    // takes the next one.
    for (const std::unique_ptr<Helper>& helper : m_helpers) {
        if (m_queue.empty())
            return;
        // Helpers that are restarting are still Opening, and retired ones have no process.
        if (helper->phase != Helper::Phase::Idle || !helper->process)
            continue;
        const int index = m_queue.front();
        m_queue.pop_front();
        helper->page = index;
        helper->phase = Helper::Phase::Drawing;
        const std::string request = ThumbnailerProtocol::encodePage(static_cast<std::uint32_t>(index));
        helper->process->write(request.data(), static_cast<qint64>(request.size()));
        helper->deadline.start(m_timeLimitMs);
    }
}

void ThumbnailRenderer::setThumbnailSize(const QSize& box)
{
    // Each side is kept between 1 and kMaxBoxSide. The box is sent with each open request, so it
    // applies to helpers started afterwards.
    m_box = box.expandedTo(QSize(1, 1))
                .boundedTo(QSize(ThumbnailerProtocol::kMaxBoxSide, ThumbnailerProtocol::kMaxBoxSide));
}

void ThumbnailRenderer::setWorkerCount(int count)
{
    // Read only when finishOpening starts the workers.
    m_workerCount = std::max(1, count);
}

void ThumbnailRenderer::setTimeLimit(int msecs)
{
    m_timeLimitMs = std::max(1, msecs);
}

void ThumbnailRenderer::setQueueLimit(int pages)
{
    // The most pages waiting at once; request drops the oldest beyond it.
    m_queueLimit = std::max(1, pages);
}

void ThumbnailRenderer::setCacheLimit(qint64 bytes)
{
    // A negative limit becomes 0, and a QCache then refuses every image, so images reach callers
    // only through thumbnailReady.
    m_cache.setMaxCost(static_cast<qsizetype>(std::max<qint64>(0, bytes)));
}

qint64 ThumbnailRenderer::cacheLimit() const
{
    return m_cache.maxCost();
}

qint64 ThumbnailRenderer::cacheBytes() const
{
    return m_cache.totalCost();
}

int ThumbnailRenderer::cachedCount() const
{
    return static_cast<int>(m_cache.count());
}

QList<qint64> ThumbnailRenderer::helperProcessIds() const
{
    QList<qint64> ids;
    for (const std::unique_ptr<Helper>& helper : m_helpers) {
        // Only helpers with a running process and a known process id are listed.
        if (helper->process && helper->process->processId() > 0)
            ids.append(helper->process->processId());
    }
    return ids;
}

QImage ThumbnailRenderer::thumbnail(int index)
{
    // A cache hit returns the image at once. On a miss the page is queued and the image arrives
    // later through thumbnailReady.
    if (const QImage* image = m_cache.object(index))
        return *image;
    request(index);
    return {};
}

void ThumbnailRenderer::request(int index)
{
    // Also covers the time before the open answer, when m_pageCount is still 0.
    if (index < 0 || index >= m_pageCount || m_cache.contains(index) || m_failed.contains(index) ||
        isDrawing(index))
        return;
    const auto queued = std::find(m_queue.begin(), m_queue.end(), index);
    // Already first in the queue: nothing changes and nothing new is sent.
    if (queued == m_queue.begin() && queued != m_queue.end())
        return;
    if (queued != m_queue.end())
        m_queue.erase(queued);
    // Moved to the front, so the newest request is drawn first: a queue of [3, 4] with 4 requested
    // becomes [4, 3].
    m_queue.push_front(index);
    if (m_queue.size() > static_cast<std::size_t>(m_queueLimit))
        m_queue.pop_back();
    dispatch();
}

bool ThumbnailRenderer::isDrawing(int index) const
{
    return std::any_of(m_helpers.cbegin(), m_helpers.cend(), [index](const std::unique_ptr<Helper>& h) {
        return h->phase == Helper::Phase::Drawing && h->page == index;
    });
}

bool ThumbnailRenderer::isCached(int index) const
{
    return m_cache.contains(index);
}

bool ThumbnailRenderer::hasFailed(int index) const
{
    return m_failed.contains(index);
}

void ThumbnailRenderer::deliver(int index, const QImage& image)
{
    if (image.isNull()) {
        m_failed.insert(index);
    } else {
        // The cost is the image's size in bytes, so QCache may evict older pages to make room;
        // m_peakBytes keeps the highest total since the last close.
        m_cache.insert(index, new QImage(image), static_cast<qsizetype>(image.sizeInBytes()));
        m_peakBytes = std::max<qint64>(m_peakBytes, m_cache.totalCost());
    }
    // Emitted for failures too, with a null image.
    emit thumbnailReady(index, image);
}
