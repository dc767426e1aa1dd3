#include "ThumbnailRenderer.h"

#include "PdfDocument.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <poppler-qt6.h>

namespace
{

// Any PDF encryption reads at most this many bytes of a password; poppler 22.12 overruns a buffer beyond.
constexpr int kMaxPasswordBytes = 127;

// Poppler reports the syntax errors of damaged files on stderr; the program has its own messages.
void ignorePopplerMessage(const QString&, const QVariant&)
{
}

std::unique_ptr<Poppler::Document> loadDocument(const QString& path, const QByteArray& password)
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { Poppler::setDebugErrorFunction(ignorePopplerMessage, QVariant()); });
    // A FIFO or a device would block or read without end.
    if (!QFileInfo(path).isFile())
        return nullptr;
    // Tried as owner and as user password: either one opens the document.
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path, password, password);
    if (!doc || doc->isLocked())
        return nullptr;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    return doc;
}

} // namespace

class ThumbnailRenderer::Worker : public QThread
{
public:
    Worker(ThumbnailRenderer* owner, std::unique_ptr<Poppler::Document> doc)
        : m_owner(owner), m_generation(owner->m_generation), m_box(owner->m_box), m_path(owner->m_path),
          m_password(owner->m_password), m_doc(std::move(doc))
    {
    }

protected:
    void run() override
    {
        for (int index = m_owner->takeRequest(); index >= 0; index = m_owner->takeRequest()) {
            const QImage image = render(index);
            ThumbnailRenderer* owner = m_owner;
            const int generation = m_generation;
            // Queued to the renderer's thread; dropped with the event queue if the renderer goes first.
            QMetaObject::invokeMethod(
                owner, [owner, generation, index, image] { owner->deliver(generation, index, image); },
                Qt::QueuedConnection);
        }
    }

private:
    QImage render(int index)
    {
        if (!m_doc)
            m_doc = loadDocument(m_path, m_password);
        if (!m_doc)
            return {};
        const std::unique_ptr<Poppler::Page> page = m_doc->page(index);
        if (!page)
            return {};
        const QSizeF points = page->pageSizeF();
        if (points.width() <= 0 || points.height() <= 0)
            return {};
        const double scale = std::min(m_box.width() / points.width(), m_box.height() / points.height());
        QImage image = page->renderToImage(72.0 * scale, 72.0 * scale);
        // Pages are drawn on white paper; an opaque format paints fastest.
        if (!image.isNull() && image.format() != QImage::Format_RGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        return image;
    }

    ThumbnailRenderer* const m_owner;
    const int m_generation;
    const QSize m_box;
    const QString m_path;
    const QByteArray m_password;
    std::unique_ptr<Poppler::Document> m_doc;
};

ThumbnailRenderer::ThumbnailRenderer(QObject* parent) : QObject(parent)
{
    m_workerCount = std::clamp(QThread::idealThreadCount(), 1, 4);
    m_cache.setMaxCost(32 * 1024 * 1024);
}

ThumbnailRenderer::~ThumbnailRenderer()
{
    stopWorkers();
}

bool ThumbnailRenderer::open(const QString& path, const QString& password)
{
    stopWorkers();
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
        m_drawing.clear();
        m_stopping = false;
        ++m_generation;
    }
    m_cache.clear();
    m_failed.clear();
    m_peakBytes = 0;
    m_pageCount = 0;
    m_path = path;
    m_password = passwordBytes(password).left(kMaxPasswordBytes);

    std::unique_ptr<Poppler::Document> doc = loadDocument(m_path, m_password);
    if (!doc)
        return false;
    m_pageCount = std::max(0, doc->numPages());
    for (int i = 0; i < m_workerCount; ++i) {
        m_workers.push_back(std::make_unique<Worker>(this, i == 0 ? std::move(doc) : nullptr));
        m_workers.back()->start(QThread::LowPriority);
    }
    return true;
}

void ThumbnailRenderer::stopWorkers()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    // A worker finishes the page it is drawing; thumbnails are small.
    for (const std::unique_ptr<Worker>& worker : m_workers)
        worker->wait();
    m_workers.clear();
}

void ThumbnailRenderer::setThumbnailSize(const QSize& box)
{
    m_box = box.expandedTo(QSize(1, 1));
}

void ThumbnailRenderer::setWorkerCount(int count)
{
    m_workerCount = std::max(1, count);
}

void ThumbnailRenderer::setQueueLimit(int pages)
{
    m_queueLimit = std::max(1, pages);
}

void ThumbnailRenderer::setCacheLimit(qint64 bytes)
{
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

QImage ThumbnailRenderer::thumbnail(int index)
{
    if (const QImage* image = m_cache.object(index))
        return *image;
    request(index);
    return {};
}

void ThumbnailRenderer::request(int index)
{
    if (index < 0 || index >= m_pageCount || m_cache.contains(index) || m_failed.contains(index))
        return;
    QMutexLocker lock(&m_mutex);
    if (m_drawing.contains(index))
        return;
    const auto queued = std::find(m_queue.begin(), m_queue.end(), index);
    if (queued == m_queue.begin() && queued != m_queue.end())
        return;
    if (queued != m_queue.end())
        m_queue.erase(queued);
    m_queue.push_front(index);
    if (m_queue.size() > static_cast<std::size_t>(m_queueLimit))
        m_queue.pop_back();
    m_wake.wakeOne();
}

bool ThumbnailRenderer::isCached(int index) const
{
    return m_cache.contains(index);
}

bool ThumbnailRenderer::hasFailed(int index) const
{
    return m_failed.contains(index);
}

int ThumbnailRenderer::takeRequest()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stopping && m_queue.empty())
        m_wake.wait(&m_mutex);
    if (m_stopping)
        return -1;
    const int index = m_queue.front();
    m_queue.pop_front();
    m_drawing.insert(index);
    return index;
}

void ThumbnailRenderer::deliver(int generation, int index, const QImage& image)
{
    if (generation != m_generation)
        return; // a page of a document opened before
    {
        QMutexLocker lock(&m_mutex);
        m_drawing.remove(index);
    }
    if (image.isNull()) {
        m_failed.insert(index);
    } else {
        m_cache.insert(index, new QImage(image), static_cast<qsizetype>(image.sizeInBytes()));
        m_peakBytes = std::max<qint64>(m_peakBytes, m_cache.totalCost());
    }
    emit thumbnailReady(index, image);
}
