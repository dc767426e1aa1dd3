#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

class QProcess;
class QTimer;

// Draws page thumbnails of one PDF in helper processes (orvane-thumbnailer, poppler) and keeps the
// finished ones in a cache bounded in bytes. Nothing here waits: thumbnail() answers from the cache or
// queues the page, newest request first, so the pages on screen are drawn before those scrolled past;
// the helpers answer through the event loop. A page that takes longer than the time limit has its
// helper killed and counts as failed ("could not draw"); another helper takes over. Closing or opening
// another document kills what is in flight. Every finished page is reported by thumbnailReady().
// Lives on the thread that created it; all calls come from there.
class ThumbnailRenderer : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailRenderer(QObject* parent = nullptr);
    ~ThumbnailRenderer() override;
    ThumbnailRenderer(const ThumbnailRenderer&) = delete;
    ThumbnailRenderer& operator=(const ThumbnailRenderer&) = delete;

    // Starts opening `path` with the password that opened it (owner or user, as kept by the page
    // counter; empty for none) and returns at once; opened() tells whether it could be read. False at
    // once when it is not a regular file. Drops what an earlier document left (queue, cache, helpers).
    bool open(const QString& path, const QString& password = QString());
    // Whether opened(true) came for the current document.
    bool isOpened() const
    {
        return m_opened;
    }
    // Runs the event loop until opened() came or `msecs` passed (for tests and benchmarks); whether
    // the document is readable.
    bool waitForOpened(int msecs = 30000);
    // Kills the helpers at once, whatever they are drawing; what is cached and the page count stay.
    // Nothing more is drawn until the next open().
    void stopDrawing();
    // Kills the helpers and forgets the document; nothing more is reported.
    void close();
    // Pages of the open document; 0 until opened(true).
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
    // Helper processes of the next open(); by default the machine's cores, at most four.
    void setWorkerCount(int count);
    // How long one page (or the opening) may take before its helper is killed; 10 s by default.
    void setTimeLimit(int msecs);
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
    // Process ids of the helpers now running.
    QList<qint64> helperProcessIds() const;

    // The thumbnail of page `index` (0-based) when it is ready; otherwise a null image, and the page
    // goes to the front of the queue.
    QImage thumbnail(int index);
    // Queues page `index` unless it is cached, failed or being drawn.
    void request(int index);
    bool isCached(int index) const;
    // A helper is drawing page `index` now.
    bool isDrawing(int index) const;
    // The page could not be drawn (poppler failed, or it ran past the time limit); it is not asked for
    // again.
    bool hasFailed(int index) const;

signals:
    // The document of the last open() can be read (its pages are known), or not.
    void opened(bool readable);
    // Page `index` is drawn (a null image when it failed); thumbnail() now returns it while the
    // cache keeps it.
    void thumbnailReady(int index, const QImage& image);

private:
    struct Helper;

    void startHelper(Helper& helper);
    void stopHelper(Helper& helper);
    void readFromHelper(Helper& helper);
    void helperTimedOut(Helper& helper);
    void helperEnded(Helper& helper);
    // A helper is retired: when none is left, what is queued fails.
    void helperLost();
    void dispatch();
    void finishOpening(bool readable, int pageCount);
    void deliver(int index, const QImage& image);

    QSize m_box{120, 160};
    int m_workerCount = 0;
    int m_timeLimitMs = 10000;
    int m_queueLimit = 128;
    int m_pageCount = 0;
    bool m_opened = false;
    bool m_openAnswered = false;
    int m_generation = 0; // counts close(): a delivery's receiver may close the renderer
    QString m_path;
    QByteArray m_password;

    QCache<int, QImage> m_cache;
    qint64 m_peakBytes = 0;
    QSet<int> m_failed;
    std::vector<std::unique_ptr<Helper>> m_helpers;
    std::deque<int> m_queue; // front: newest request
};
