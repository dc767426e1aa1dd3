// Renders the same pages through the worker's helper process and through in-process gsapi calls
// (each page a new instance, as the worker does) and prints per-page medians.
// Usage: orvane-bench-gs PDF PAGES FORMAT DPI [REPEATS]

#include "GhostscriptArgs.h"
#include "RenderClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <ghostscript/iapi.h>
#include <unistd.h>
#include <vector>

namespace
{

// Runs one render with a new gsapi instance, so no interpreter state carries over between pages.
// The entries are copied because gsapi takes char** and each QByteArray copy can hand out a
// writable pointer. Returns gsapi's init result, or -1 when no instance can be made.
int RenderInProcess(const std::array<QByteArray, GhostscriptArgs::Count>& Entries)
{
    std::vector<QByteArray> copies(Entries.begin(), Entries.end());
    std::vector<char*> argv;
    for (QByteArray& entry : copies)
        argv.push_back(entry.data());
    void* instance = nullptr;
    if (gsapi_new_instance(&instance, nullptr) < 0)
        return -1;
    const int result = gsapi_init_with_args(instance, static_cast<int>(argv.size()), argv.data());
    // The instance is exited and deleted whatever init returned.
    gsapi_exit(instance);
    gsapi_delete_instance(instance);
    return result;
}

// Sorts its own copy. An even count averages the two middle values, so {1, 2, 3, 4} gives 2.5; an
// empty list gives 0.
double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t n = Values.size();
    return n == 0 ? 0 : (n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: orvane-bench-gs PDF PAGES FORMAT DPI [REPEATS]\n");
        return 2;
    }
    const QString pdf = QString::fromLocal8Bit(argv[1]);
    const int pages = std::atoi(argv[2]);
    const QString format = QString::fromLatin1(argv[3]);
    const QString dpi = QString::fromLatin1(argv[4]);
    // Each repeat renders every page once through the helper and once in-process.
    const int repeats = argc > 5 ? std::atoi(argv[5]) : 3;

    QTemporaryDir out;
    GhostscriptArgs args;
    if (!out.isValid() || !args.setRunEntries(format, QStringLiteral("80"), dpi))
        return 2;
    args.setFileEntries(QString(), pdf);
    // The interpreter prints to stdout in-process; the figures get a stream of their own.
    std::fflush(stdout);
    // The figures go to a duplicate of the original stdout, made before stdout is pointed at
    // /dev/null. That way the interpreter's output disappears while the result line still reaches
    // the terminal.
    FILE* figures = fdopen(dup(STDOUT_FILENO), "w");
    const int devNull = open("/dev/null", O_WRONLY);
    if (!figures || devNull < 0)
        return 2;
    dup2(devNull, STDOUT_FILENO);

    RenderClient helper;
    std::vector<double> viaHelper;
    std::vector<double> inProcess;
    for (int r = 0; r < repeats; ++r) {
        for (int p = 1; p <= pages; ++p) {
            // The h_ and i_ prefixes keep the two renders of a page in separate files.
            args.setPageEntries(p, out.filePath(QStringLiteral("h_%1.%2").arg(p).arg(format)));
            QElapsedTimer t;
            t.start();
            // Any failed render ends the run with status 1 and no figures.
            if (helper.render(args.entries()) != 0)
                return 1;
            viaHelper.push_back(t.nsecsElapsed() / 1e9);

            args.setPageEntries(p, out.filePath(QStringLiteral("i_%1.%2").arg(p).arg(format)));
            t.start();
            if (RenderInProcess(args.entries()) != 0)
                return 1;
            inProcess.push_back(t.nsecsElapsed() / 1e9);
        }
    }
    const double h = Median(viaHelper);
    const double i = Median(inProcess);
    // The overhead is the helper median minus the in-process median, with the percentage taken
    // against in-process (0 when that median is 0). For example, 0.12 s and 0.10 s print +0.0200 s
    // (+20.0%).
    std::fprintf(figures,
                 "%s %s dpi, %d pages x %d: per-page median helper %.4f s, in-process %.4f s, "
                 "overhead %+.4f s (%+.1f%%)\n",
                 qPrintable(format), qPrintable(dpi), pages, repeats, h, i, h - i,
                 i > 0 ? 100 * (h - i) / i : 0);
    std::fclose(figures);
    return 0;
}
