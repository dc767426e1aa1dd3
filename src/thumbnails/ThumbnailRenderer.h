#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWaitCondition>
#include <deque>
#include <memory>
#include <vector>

namespace Poppler
{
class Document;
}

class QThread;

// Renders page thumbnails of one PDF on worker threads and keeps the finished ones in a cache bounded
// in bytes. thumbnail() never waits: it answers from the cache or queues the page, newest request
// first, so the pages on screen are drawn before those scrolled past. Every finished page is reported
// by thumbnailReady(). Poppler documents are not thread-safe, so each worker opens its own.
// Lives on the thread that created it; all calls come from there.
class ThumbnailRenderer : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailRenderer(QObject* parent = nullptr);
    ~ThumbnailRenderer() override;
    ThumbnailRenderer(const ThumbnailRenderer&) = delete;
    ThumbnailRenderer& operator=(const ThumbnailRenderer&) = delete;

    // Opens `path`, with the password that opened it (owner or user, as typed; empty for none).
    // False when it cannot be read: missing, damaged, or locked by another password. Drops what an
    // earlier document left (queue, cache) and starts the workers.
    bool open(const QString& path, const QString& password = QString());
    // Pages of the open document; 0 when none is open.
    int pageCount() const
    {
        return m_pageCount;
    }

    // The box a thumbnail fits in, in pixels; a page keeps its proportions inside it. Takes effect
    // at the next open().
    void setThumbnailSize(const QSize& box);
    QSize thumbnailSize() const
    {
        return m_box;
    }
    // Worker threads of the next open(); by default the machine's cores, at most four.
    void setWorkerCount(int count);
    // Queued pages kept at most; the oldest requests (pages scrolled past long ago) go first.
    void setQueueLimit(int pages);
    // Bytes of finished thumbnails kept at most; the least recently used go first.
    void setCacheLimit(qint64 bytes);
    qint64 cacheLimit() const;
    qint64 cacheBytes() const;
    // The most bytes the cache has held since open().
    qint64 peakCacheBytes() const
    {
        return m_peakBytes;
    }
    int cachedCount() const;

    // The thumbnail of page `index` (0-based) when it is ready; otherwise a null image, and the page
    // goes to the front of the queue.
    QImage thumbnail(int index);
    // Queues page `index` unless it is cached, failed or being drawn.
    void request(int index);
    bool isCached(int index) const;
    // Poppler could not draw this page; it is not asked for again.
    bool hasFailed(int index) const;

signals:
    // Page `index` is drawn (a null image when it failed); thumbnail() now returns it while the
    // cache keeps it.
    void thumbnailReady(int index, const QImage& image);

private:
    class Worker;
    friend class Worker;

    // Worker side: the next page to draw, or -1 when the renderer is stopping.
    int takeRequest();
    // Back on the renderer's thread with a finished page of document `generation`.
    void deliver(int generation, int index, const QImage& image);
    void stopWorkers();

    QSize m_box{120, 160};
    int m_workerCount = 0;
    int m_queueLimit = 128;
    int m_pageCount = 0;
    QString m_path;
    QByteArray m_password;

    // Owned by the renderer's thread.
    QCache<int, QImage> m_cache;
    qint64 m_peakBytes = 0;
    QSet<int> m_failed;
    std::vector<std::unique_ptr<Worker>> m_workers;
    // The document open() checked, handed to the first worker so that it need not open it again.
    std::unique_ptr<Poppler::Document> m_firstDocument;

    // Shared with the workers.
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<int> m_queue; // front: newest request
    QSet<int> m_drawing;     // taken by a worker, until delivered
    bool m_stopping = false;
    int m_generation = 0;
};
