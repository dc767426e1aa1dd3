// The page picker on a large document: time to the first screenful of thumbnails, the longest stall of
// the window's thread while scrolling to the end at a fast pace, and the cache's peak bytes.
// Usage: orvane-bench-thumbnails FILE.pdf [PASSWORD]   (thumbnail-bench.sh makes a 300-page file)

#include "PageGridView.h"
#include "PagePickerDialog.h"
#include "ThumbnailRenderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <ctime>
#include <vector>

namespace
{

// Rows whose cells are at least partly on screen.
QList<int> visibleRows(PageGridView* grid)
{
    QList<int> rows;
    const QRect screen = grid->viewport()->rect();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        if (grid->visualRect(grid->model()->index(row, 0)).intersects(screen))
            rows.append(row);
    }
    return rows;
}

bool allCached(ThumbnailRenderer* renderer, const QList<int>& rows)
{
    return std::all_of(rows.cbegin(), rows.cend(),
                       [renderer](int row) { return renderer->isCached(row) || renderer->hasFailed(row); });
}

// Runs the event loop until `done`, one short slice at a time; adds each slice's length in ms to `slices`.
// The window thread's own processor time (not the time other threads or programs held the cores).
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop until `done`, one short slice at a time; adds each slice's length in ms to
// `slices` and its processor time to `cpu`.
template <typename Done>
void runUntil(Done done, std::vector<double>* slices = nullptr, std::vector<double>* cpu = nullptr)
{
    QElapsedTimer slice;
    while (!done()) {
        slice.start();
        const double cpuStart = threadCpuMs();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (slices)
            slices->push_back(slice.nsecsElapsed() / 1e6);
        if (cpu)
            cpu->push_back(threadCpuMs() - cpuStart);
        QThread::usleep(200);
    }
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, static_cast<std::size_t>(p * values.size())));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: orvane-bench-thumbnails FILE.pdf [PASSWORD]\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString password = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    QElapsedTimer clock;
    clock.start();
    PagePickerDialog dialog;
    ThumbnailRenderer* renderer = dialog.renderer();
    // The helper opens the document; the window thread only waits in its event loop.
    if (!dialog.setDocument(path, password) || !renderer->waitForOpened()) {
        out << "cannot open " << path << "\n";
        return 1;
    }
    const double opened = clock.nsecsElapsed() / 1e6;
    dialog.show();
    auto* grid = dialog.findChild<PageGridView*>(QStringLiteral("pageGrid"));
    QCoreApplication::processEvents();
    const QList<int> first = visibleRows(grid);
    runUntil([&] { return allCached(renderer, first); });
    const double firstScreen = clock.nsecsElapsed() / 1e6;

    // Scrolling to the end, one row of cells every 16 ms (a fast wheel): the thread must keep up.
    QScrollBar* bar = grid->verticalScrollBar();
    const int step = grid->gridSize().height();
    std::vector<double> slices;
    std::vector<double> cpu;
    QElapsedTimer scroll;
    scroll.start();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + step);
        QElapsedTimer frame;
        frame.start();
        runUntil([&] { return frame.elapsed() >= 16; }, &slices, &cpu);
    }
    const double scrolled = scroll.nsecsElapsed() / 1e6;
    const QList<int> last = visibleRows(grid);
    clock.restart();
    runUntil([&] { return allCached(renderer, last); });
    const double lastScreen = clock.nsecsElapsed() / 1e6;

    out << "document: " << path << " (" << renderer->pageCount() << " pages)\n"
        << "helper processes: " << std::clamp(QThread::idealThreadCount(), 1, 4) << "\n"
        << "thumbnail box: " << renderer->thumbnailSize().width() << "x" << renderer->thumbnailSize().height()
        << " px, visible cells: " << first.size() << "\n"
        << QStringLiteral("open: %1 ms\n").arg(opened, 0, 'f', 1)
        << QStringLiteral("first screenful: %1 ms\n").arg(firstScreen, 0, 'f', 1)
        << QStringLiteral("scroll to the end: %1 ms; event-loop slices while scrolling: median %2 ms, "
                          "99th percentile %3 ms, longest %4 ms (of %5)\n")
               .arg(scrolled, 0, 'f', 0)
               .arg(percentile(slices, 0.5), 0, 'f', 2)
               .arg(percentile(slices, 0.99), 0, 'f', 2)
               .arg(percentile(slices, 1.0), 0, 'f', 1)
               .arg(slices.size())
        << QStringLiteral(
               "  processor time of the window thread per slice: 99th percentile %1 ms, longest %2 ms\n")
               .arg(percentile(cpu, 0.99), 0, 'f', 2)
               .arg(percentile(cpu, 1.0), 0, 'f', 1)
        << QStringLiteral("last screenful after the scroll: %1 ms\n").arg(lastScreen, 0, 'f', 1)
        << "cache: peak " << renderer->peakCacheBytes() << " bytes (" << renderer->peakCacheBytes() / 1024
        << " KiB), now " << renderer->cacheBytes() << " bytes in " << renderer->cachedCount()
        << " thumbnails, limit " << renderer->cacheLimit() << " bytes\n";
    return 0;
}
