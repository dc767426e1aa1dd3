// Page counting as the program does it (PageCounter::countPages over poppler) against pdfinfo
// on the same files in the same run, with the cost of rendering page 1 through gs for scale.
// Usage: orvane-bench-pagecount [corpus folder] [repetitions]
// Prints one row per file: mean time per count, bytes read per count, pdfinfo time, ratio.

#include "PasswordPrompt.h"
#include "PageCounter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Answers every question with the file's known password.
class KnownPassword : public PasswordPrompt
{
public:
    // The password for the file being counted; empty means no password is known.
    QString password;
    // Declines by returning false when no password is set; otherwise it fills entry with the
    // password.
    bool ask(const QString&, const QString&, QString& entry) override
    {
        entry = password;
        return !password.isEmpty();
    }
};

// Bytes this process has read through read() and the like so far.
qint64 bytesRead()
{
    // rchar counts every byte passed through read-like calls, whether it came from disk or the
    // page cache. Gives -1 when the file cannot be opened or has no rchar line.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // "rchar:" is six characters, so mid(6) starts at the number.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// ru_maxrss is the process's peak resident size so far, in kilobytes on Linux, so it never goes
// down.
long peakRssKb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// Mean wall time in ms of `reps` runs of a program; -1 when it cannot run.
double timeProgram(const QString& program, const QStringList& args, int reps)
{
    // findExecutable returns empty when the tool is missing, and that case gives -1 rather than a
    // failed start.
    if (program.isEmpty())
        return -1;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < reps; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        // A run that does not finish within 120 seconds abandons the whole measure with -1.
        if (!p.waitForFinished(120000))
            return -1;
    }
    // The mean includes process start-up and exit, not only the tool's own work.
    return t.nsecsElapsed() / 1e6 / reps;
}

// The first folder holding a MANIFEST.tsv wins: the given one, then one relative to the source
// tree, then a fixed path. Gives empty when none matches.
QString findCorpus(const QString& given)
{
    QStringList candidates;
    if (!given.isEmpty())
        candidates << given;
    candidates << QStringLiteral(ORVANE_SOURCE_DIR "/../shared/corpus") << QStringLiteral("/work/shared/corpus");
    for (const QString& c : candidates) {
        if (QFile::exists(c + QStringLiteral("/MANIFEST.tsv")))
            return QDir(c).absolutePath();
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString corpus = findCorpus(args.value(1));
    // At least one repetition, so the per-count means never divide by zero; the default is 20.
    const int reps = qMax(1, args.value(2, QStringLiteral("20")).toInt());
    QTextStream out(stdout);
    if (corpus.isEmpty()) {
        out << "No corpus folder with MANIFEST.tsv found\n";
        return 1;
    }

    // Files and passwords from the manifest.
    QStringList files;
    QHash<QString, QString> passwords;
    {
        QFile f(corpus + QStringLiteral("/MANIFEST.tsv"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return 1;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Starts at 1 to skip the header line. Column 0 is the path relative to the corpus and
        // column 2 the password; a missing column gives an empty password.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList cols = lines.at(i).split(u'\t');
            const QString path = corpus + u'/' + cols.value(0);
            files << path;
            // Keyed by the full path, the same string the loop below looks up.
            passwords.insert(path, cols.value(2));
        }
    }

    // A document of a few thousand pages, made from corpus files by qpdf.
    QTemporaryDir tmp;
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (!qpdf.isEmpty() && tmp.isValid()) {
        QStringList qargs{QStringLiteral("--empty"), QStringLiteral("--pages")};
        // The big file is 25 copies of each of two corpus files. If qpdf is missing, the temporary
        // folder is invalid or qpdf fails, only the corpus files are measured.
        for (int i = 0; i < 25; ++i)
            qargs << corpus + QStringLiteral("/GeoTopo-komprimiert.pdf") << corpus + QStringLiteral("/indirect-rotation.pdf");
        const QString big = tmp.filePath(QStringLiteral("big.pdf"));
        const QString bigLinear = tmp.filePath(QStringLiteral("big-linearized.pdf"));
        qargs << QStringLiteral("--") << big;
        if (QProcess::execute(qpdf, qargs) == 0) {
            files << big;
            // A linearized copy is added as well, when qpdf can make one.
            if (QProcess::execute(qpdf, {QStringLiteral("--linearize"), big, bigLinear}) == 0)
                files << bigLinear;
        }
    }

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    // Taken before any counting, so the last line shows how much the counting raised the peak.
    const long rssBefore = peakRssKb();

    out << "repetitions per file: " << reps << "\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
               .arg(QStringLiteral("pages"), 6)
               .arg(QStringLiteral("size KB"), 8)
               .arg(QStringLiteral("count ms"), 9)
               .arg(QStringLiteral("read KB"), 8)
               .arg(QStringLiteral("pdfinfo ms"), 10)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("gs p1 ms"), 9)
               .arg(QStringLiteral("gs/count"), 8)
               .arg(QStringLiteral("file"));
    out.flush();

    PageCounter proc;
    KnownPassword prompt;
    proc.setPasswordPrompt(&prompt);
    double sumOurs = 0;
    double sumPdfinfo = 0;
    for (const QString& file : std::as_const(files)) {
        prompt.password = passwords.value(file);
        int pages = 0;
        // The byte and time figures cover all repetitions and are divided by reps afterwards.
        const qint64 read0 = bytesRead();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < reps; ++i)
            pages = proc.countPages(file);
        const double ours = t.nsecsElapsed() / 1e6 / reps;
        const double readKb = (bytesRead() - read0) / 1024.0 / reps;
        proc.forgetPasswords();

        QStringList infoArgs;
        if (!prompt.password.isEmpty())
            infoArgs << QStringLiteral("-upw") << prompt.password;
        infoArgs << file;
        const double info = timeProgram(pdfinfo, infoArgs, reps);
        // A single gs render of page 1 at 150 dpi into /dev/null, for scale; it is -1 when gs is
        // missing.
        const double render = timeProgram(gs,
                                          {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                           QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
                                           QStringLiteral("-r150"), QStringLiteral("-dFirstPage=1"),
                                           QStringLiteral("-dLastPage=1"),
                                           QStringLiteral("-sPDFPassword=") + prompt.password,
                                           QStringLiteral("-sOutputFile=/dev/null"), file},
                                          1);
        sumOurs += ours;
        sumPdfinfo += info;
        // The ratio is our time over pdfinfo's, and 0 when pdfinfo gave no time. "gs/count" is the
        // render time over our mean: 120 ms against 0.5 ms prints 240.
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
                   .arg(pages, 6)
                   .arg(QFileInfo(file).size() / 1024, 8)
                   .arg(ours, 9, 'f', 2)
                   .arg(readKb, 8, 'f', 1)
                   .arg(info, 10, 'f', 2)
                   .arg(info > 0 ? ours / info : 0.0, 6, 'f', 3)
                   .arg(render, 9, 'f', 1)
                   .arg(ours > 0 ? render / ours : 0.0, 8, 'f', 0)
                   .arg(QFileInfo(file).fileName());
        out.flush();
    }
    out << QStringLiteral("all files: count %1 ms, pdfinfo %2 ms, ratio %3\n")
               .arg(sumOurs, 0, 'f', 2)
               .arg(sumPdfinfo, 0, 'f', 2)
               .arg(sumPdfinfo > 0 ? sumOurs / sumPdfinfo : 0.0, 0, 'f', 3);
    out << "peak RSS: " << rssBefore << " KB before counting, " << peakRssKb() << " KB after\n";
    return 0;
}
