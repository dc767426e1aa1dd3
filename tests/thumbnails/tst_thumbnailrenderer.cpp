// The thumbnail renderer over real PDF files: plain, protected (with their passwords) and made here
// with qpdf; what it delivers and how much it keeps.

#include "TestSupport.h"
#include "ThumbnailRenderer.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::Corpus;

namespace
{

// Box every thumbnail is scaled into. deliversRequestedPages allows one pixel of rounding on each
// side.
const QSize kBox(120, 160);

// Pixels that are not paper white: something was drawn.
int inkedPixels(const QImage& image)
{
    // Counts pixels whose gray value is below 200 on the 0–255 scale. Scan lines are read as
    // 32-bit QRgb values, so the image must be in a 32-bit format.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 200)
                ++inked;
        }
    }
    return inked;
}

} // namespace

// initTestCase makes the fixture files in m_dir, which lasts for the whole run. The data functions
// that refer to m_protected and m_rotated share them.
class tst_thumbnailrenderer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The 117-page corpus file encrypted with AES-256, user password "user".
    QString m_protected;
    // Single-page corpus file rotated by qpdf, whose page is expected to draw wider than tall.
    QString m_rotated;

private slots:
    // A skip here skips every test. Both qpdf runs must finish within 60 s with exit code 0, or
    // the case fails before any fixture is used.
    void initTestCase()
    {
        if (!testsupport::HaveCorpus())
            QSKIP("The PDF corpus is not available (ORVANE_CORPUS_DIR)");
        QVERIFY(m_dir.isValid());
        m_protected = m_dir.filePath(QStringLiteral("protected.pdf"));
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"),
                   {QStringLiteral("--encrypt"), QStringLiteral("user"), QStringLiteral("owner"),
                    QStringLiteral("256"), QStringLiteral("--"),
                    Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")), m_protected});
        QVERIFY(qpdf.waitForFinished(60000));
        QCOMPARE(qpdf.exitCode(), 0);
        // A portrait page turned by its /Rotate entry draws landscape.
        m_rotated = m_dir.filePath(QStringLiteral("rotated.pdf"));
        // The same QProcess is reused, which is possible because the first run has already
        // finished.
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--rotate=+90"),
                                            Corpus(QStringLiteral("minimal-document.pdf")), m_rotated});
        QVERIFY(qpdf.waitForFinished(60000));
        QCOMPARE(qpdf.exitCode(), 0);
    }

    // pages must be listed in ascending order, since the delivered pages are sorted before the
    // comparison. landscape says whether each image should be wider than tall.
    void deliversRequestedPages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<bool>("landscape");

        QTest::newRow("117 pages") << Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")) << QString() << 117
                                   << QList<int>{0, 57, 116} << false;
        QTest::newRow("user password, RC4") << Corpus(QStringLiteral("libreoffice-writer-password.pdf"))
                                            << QStringLiteral("openpassword") << 1 << QList<int>{0} << false;
        QTest::newRow("owner password, AES-256") << Corpus(QStringLiteral("r6-both-passwords.pdf"))
                                                 << QStringLiteral("bar") << 1 << QList<int>{0} << false;
        QTest::newRow("user password, 117 pages made here")
            << m_protected << QStringLiteral("user") << 117 << QList<int>{3, 100} << false;
        // Made here rather than the corpus's rotated drawing: poppler's lookup of its missing font leaks
        // inside fontconfig, which the sanitizer run reports.
        QTest::newRow("rotated page") << m_rotated << QString() << 1 << QList<int>{0} << true;
        QTest::newRow("non-ASCII name") << Corpus(QStringLiteral("ünïcödé-日本語-habibi.pdf")) << QString()
                                        << 1 << QList<int>{0} << false;
    }

    // open only starts loading, and waitForOpened blocks until the document is ready. Each
    // thumbnail call returns a null image and queues the page. Results arrive through
    // thumbnailReady as (page, image) in any order and are served from the cache afterwards.
    void deliversRequestedPages()
    {
        QFETCH(QString, path);
        QFETCH(QString, password);
        QFETCH(int, pageCount);
        QFETCH(QList<int>, pages);
        QFETCH(bool, landscape);

        ThumbnailRenderer renderer;
        renderer.setThumbnailSize(kBox);
        QVERIFY(renderer.open(path, password));
        QVERIFY(renderer.waitForOpened());
        QCOMPARE(renderer.pageCount(), pageCount);
        // The spy is attached before the requests so no delivery is missed.
        QSignalSpy ready(&renderer, &ThumbnailRenderer::thumbnailReady);
        for (const int page : pages)
            QVERIFY(renderer.thumbnail(page).isNull()); // queued, never drawn while the caller waits
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), pages.size(), 30000);

        QList<int> delivered;
        for (const QList<QVariant>& signal : ready) {
            const int page = signal.at(0).toInt();
            const QImage image = signal.at(1).value<QImage>();
            delivered.append(page);
            QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("page %1").arg(page)));
            // Fits the box with the page's proportions: one side fills it.
            QVERIFY(image.width() <= kBox.width() + 1 && image.height() <= kBox.height() + 1);
            QVERIFY(image.width() >= kBox.width() - 1 || image.height() >= kBox.height() - 1);
            QCOMPARE(image.width() > image.height(), landscape);
            QVERIFY(inkedPixels(image) > 0);
            // The cached image must equal the one delivered.
            QCOMPARE(renderer.thumbnail(page), image);
        }
        std::sort(delivered.begin(), delivered.end());
        QCOMPARE(delivered, pages);
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("password");

        QTest::newRow("no password") << Corpus(QStringLiteral("libreoffice-writer-password.pdf"))
                                     << QString();
        QTest::newRow("wrong password") << m_protected << QStringLiteral("wrong");
        QTest::newRow("not a PDF") << Corpus(QStringLiteral("smile-png-renamed.pdf")) << QString();
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.pdf")) << QString();
        QTest::newRow("a folder") << m_dir.path() << QString();
    }

    // If open returns false, the input was refused at once. If it returns true, the helper reports
    // failure through a single opened(false). Either way the renderer ends closed, with no
    // helpers, no pages and no thumbnails.
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, path);
        QFETCH(QString, password);
        ThumbnailRenderer renderer;
        QSignalSpy opened(&renderer, &ThumbnailRenderer::opened);
        // Refused at once when it is no file; otherwise the helper says so.
        if (renderer.open(path, password)) {
            QVERIFY(!renderer.waitForOpened());
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.at(0).at(0).toBool(), false);
        }
        QVERIFY(!renderer.isOpened());
        QCOMPARE(renderer.pageCount(), 0);
        QVERIFY(renderer.helperProcessIds().isEmpty());
        QVERIFY(renderer.thumbnail(0).isNull());
    }

    // Measures one thumbnail's share of the cache and sets a limit of 2.5 times that. With 40000
    // bytes each, the limit is 100000, which is room for two. After ten more draws, the cache and
    // its peak stay within the limit with exactly two images kept.
    void cacheKeepsItsBound()
    {
        ThumbnailRenderer renderer;
        renderer.setThumbnailSize(kBox);
        QVERIFY(renderer.open(Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"))));
        QVERIFY(renderer.waitForOpened());
        QSignalSpy ready(&renderer, &ThumbnailRenderer::thumbnailReady);
        renderer.thumbnail(0);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 30000);
        const qint64 one = renderer.cacheBytes();
        QVERIFY(one > 0);

        // Room for two and a half thumbnails; ten are drawn.
        const qint64 limit = one * 5 / 2;
        renderer.setCacheLimit(limit);
        for (int page = 1; page <= 10; ++page)
            renderer.request(page);
        // Eleven deliveries: page 0 from before plus the ten requested.
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 11, 30000);
        QVERIFY(renderer.cacheBytes() <= limit);
        QVERIFY(renderer.peakCacheBytes() <= limit);
        QCOMPARE(renderer.cachedCount(), 2);
        // The last one delivered is kept; an evicted page is drawn again when asked for.
        const int last = ready.last().at(0).toInt();
        QVERIFY(renderer.isCached(last));
        // Finds the lowest page no longer cached. Asking for it returns null and leads to a
        // twelfth delivery for that page.
        int evicted = -1;
        for (int page = 0; page <= 10 && evicted < 0; ++page) {
            if (!renderer.isCached(page))
                evicted = page;
        }
        QVERIFY(renderer.thumbnail(evicted).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 12, 30000);
        QCOMPARE(ready.last().at(0).toInt(), evicted);
        QVERIFY(!renderer.thumbnail(evicted).isNull());
    }

    // One worker and a 500 ms limit make the stuck helper the only one, so its process id
    // identifies it.
    void pageThatNeverEndsFailsAtTheTimeLimit()
    {
        const QString endless = m_dir.filePath(QStringLiteral("endless.pdf"));
        testsupport::WriteFile(endless, testsupport::EndlessPdf());
        ThumbnailRenderer renderer;
        renderer.setWorkerCount(1);
        renderer.setTimeLimit(500);
        QVERIFY(renderer.open(endless));
        QVERIFY(renderer.waitForOpened());
        QCOMPARE(renderer.pageCount(), 1);
        QSignalSpy ready(&renderer, &ThumbnailRenderer::thumbnailReady);
        QVERIFY(renderer.thumbnail(0).isNull());
        QVERIFY(renderer.isDrawing(0));
        const QList<qint64> helper = renderer.helperProcessIds();
        QCOMPARE(helper.size(), 1);

        // "Could not draw": reported as failed, never asked for again; the stuck helper is gone and a
        // fresh one waits for the next page.
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 30000);
        // A failed page is delivered with a null image.
        QCOMPARE(ready.at(0).at(0).toInt(), 0);
        QVERIFY(ready.at(0).at(1).value<QImage>().isNull());
        QVERIFY(renderer.hasFailed(0));
        QVERIFY(!renderer.isDrawing(0));
        QVERIFY(!testsupport::ProcessIsAlive(helper.first()));
        QCOMPARE(renderer.helperProcessIds().size(), 1);
        QVERIFY(renderer.helperProcessIds() != helper);
        // Requesting a failed page again starts no drawing.
        renderer.request(0);
        QVERIFY(!renderer.isDrawing(0));
    }

    // stopDrawing returns only after every helper seen beforehand is dead. Nothing is delivered,
    // and the document stays open with its page count.
    void stoppingKillsWhatIsInFlight()
    {
        const QString endless = m_dir.filePath(QStringLiteral("endless.pdf"));
        testsupport::WriteFile(endless, testsupport::EndlessPdf());
        ThumbnailRenderer renderer;
        QVERIFY(renderer.open(endless));
        QVERIFY(renderer.waitForOpened());
        renderer.request(0);
        QVERIFY(renderer.isDrawing(0));
        const QList<qint64> helpers = renderer.helperProcessIds();
        QVERIFY(!helpers.isEmpty());
        // The spy starts after the request, so only deliveries caused by stopping would be
        // counted.
        QSignalSpy ready(&renderer, &ThumbnailRenderer::thumbnailReady);
        // Returns with every helper gone, whatever page it was stuck in.
        renderer.stopDrawing();
        for (const qint64 pid : helpers)
            QVERIFY(!testsupport::ProcessIsAlive(pid));
        QVERIFY(renderer.helperProcessIds().isEmpty());
        QVERIFY(!renderer.isDrawing(0));
        QCOMPARE(renderer.pageCount(), 1);
        QCOMPARE(ready.size(), 0);
    }

    // Opening another document while twenty pages are queued must kill the first document's
    // helpers before open returns and empty the cache. Afterwards only the new document's five
    // pages are delivered.
    void reopeningDropsTheOldDocument()
    {
        ThumbnailRenderer renderer;
        QVERIFY(renderer.open(Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"))));
        QVERIFY(renderer.waitForOpened());
        QSignalSpy ready(&renderer, &ThumbnailRenderer::thumbnailReady);
        for (int page = 0; page < 20; ++page)
            renderer.request(page);
        // Opened again at once: pages of the first document that were still on their way are dropped.
        const QList<qint64> first = renderer.helperProcessIds();
        QVERIFY(renderer.open(Corpus(QStringLiteral("indirect-rotation.pdf"))));
        for (const qint64 pid : first)
            QVERIFY(!testsupport::ProcessIsAlive(pid));
        QVERIFY(renderer.waitForOpened());
        QCOMPARE(renderer.pageCount(), 5);
        QCOMPARE(renderer.cachedCount(), 0);
        // Clearing the spy drops anything delivered for the first document, so the count covers
        // only the new one.
        ready.clear();
        for (int page = 0; page < 5; ++page)
            renderer.request(page);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 5, 30000);
        for (const QList<QVariant>& signal : ready)
            QCOMPARE(signal.at(1).value<QImage>().width() > 0, true);
        QCOMPARE(renderer.cachedCount(), 5);
    }
};

QTEST_GUILESS_MAIN(tst_thumbnailrenderer)
#include "tst_thumbnailrenderer.moc"
