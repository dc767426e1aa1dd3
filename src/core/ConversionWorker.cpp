#include "ConversionWorker.h"

#include "GhostscriptArgs.h"
#include "RenderClient.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace
{

// What an output path held before the interpreter ran, so an overwritten image that the
// interpreter never touched is not taken for a fresh one.
struct FileStamp
{
    bool exists = false;
    struct stat info
    {
    };

    static FileStamp of(const QString& path)
    {
        FileStamp stamp;
        stamp.exists = ::stat(QFile::encodeName(path).constData(), &stamp.info) == 0;
        return stamp;
    }

    bool isNewImageSince(const FileStamp& before) const
    {
        if (!exists || !S_ISREG(info.st_mode) || info.st_size <= 0)
            return false;
        if (!before.exists)
            return true;
        return info.st_ino != before.info.st_ino || info.st_size != before.info.st_size ||
               info.st_mtim.tv_sec != before.info.st_mtim.tv_sec ||
               info.st_mtim.tv_nsec != before.info.st_mtim.tv_nsec ||
               info.st_ctim.tv_sec != before.info.st_ctim.tv_sec ||
               info.st_ctim.tv_nsec != before.info.st_ctim.tv_nsec;
    }
};

} // namespace

ConversionWorker::ConversionWorker(const ConversionJob& job, QObject* parent) : QObject(parent), m_job(job)
{
}

void ConversionWorker::pause()
{
    m_gate.pause();
}

void ConversionWorker::resume()
{
    m_gate.resume();
}

bool ConversionWorker::isPaused() const
{
    return m_gate.isPaused();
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
    {
        // Taking the lock orders the flag before a question's wait, so the wake-up is never lost.
        std::lock_guard<std::mutex> lock(m_questionMutex);
    }
    m_answered.notify_all();
    m_gate.resume();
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

ConversionSummary ConversionWorker::run()
{
    {
        // "Apply to all" lasts one run.
        std::lock_guard<std::mutex> lock(m_questionMutex);
        m_applyToAll = false;
    }
    ConversionSummary summary;
    summary.requestedFiles = m_job.requestedFiles;
    int pagesDone = 0;

    GhostscriptArgs args;
    const bool formatKnown = args.setRunEntries(m_job.format, m_job.quality, m_job.dpi);
    RenderClient renderer;
    const QString ext = QLatin1Char('.') + m_job.format;

    for (int i = 0; i < m_job.pdfPaths.size() && !stopRequested(); ++i) {
        // Whether a file counts depends on that file alone.
        int lastResult = 0;
        bool fileFailed = false;
        const qint64 total = m_job.pageCounts.value(i);
        const QString outputBase = m_job.outputBases.value(i);
        args.setFileEntries(m_job.passwords.value(i), m_job.pdfPaths.at(i));

        PageArray noPages;
        PageArray& ranges = i < m_job.pageSelections.size() ? m_job.pageSelections[i] : noPages;
        for (PageRange& range : ranges) {
            if (range[1] < range[0])
                std::swap(range[0], range[1]);
            // Pages outside 1..total are passed over without anything happening for them.
            const qint64 last = std::min<qint64>(range[1], total);
            for (qint64 p = std::max<qint64>(range[0], 1); p <= last && !fileFailed; ++p) {
                m_gate.waitWhilePaused();
                if (m_abort.load())
                    return summary;
                if (m_stop.load())
                    break;

                const int page = static_cast<int>(p);
                QString outputPath = outputPathForPage(outputBase, page, m_job.format);
                if (QFileInfo::exists(outputPath)) {
                    const ExistingImageAnswer answer = askExistingImage(outputPath);
                    if (m_abort.load())
                        return summary;
                    if (m_stop.load())
                        break;
                    if (answer == ExistingImageAnswer::Cancel) {
                        summary.cancelledByAnswer = true;
                        emit finished(summary);
                        return summary;
                    }
                    if (answer == ExistingImageAnswer::Skip)
                        continue;
                    if (answer == ExistingImageAnswer::Rename)
                        outputPath = freeFileName(outputPath, ext);
                }

                args.setPageEntries(page, outputPath);
                if (formatKnown) {
                    const FileStamp before = FileStamp::of(outputPath);
                    lastResult = renderer.render(args.entries(), &m_abort);
                    if (m_abort.load())
                        return summary;
                    if (lastResult == 0 && !FileStamp::of(outputPath).isNewImageSince(before))
                        lastResult = ConvertNoImage;
                } else {
                    lastResult = ConvertUnknownFormat;
                }
                ++pagesDone;
                emit progress(pagesDone);
                fileFailed = lastResult != 0;
            }
            if (fileFailed || m_stop.load())
                break;
        }

        // A file under way when the stop came does not count.
        if (m_stop.load())
            break;
        const bool converted = lastResult == 0;
        if (converted)
            ++summary.convertedFiles;
        emit fileFinished(i, converted);
    }

    if (m_abort.load())
        return summary;
    summary.stopped = m_stop.load();
    emit finished(summary);
    return summary;
}
