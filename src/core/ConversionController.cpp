#include "ConversionController.h"

#include "ConversionWorker.h"

#include <QCoreApplication>
#include <QThread>

ConversionController::ConversionController(QObject* parent) : QObject(parent)
{
    // The program may end without the owner being destroyed first; the worker must not outlive it.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ConversionController::abortAndWait);
}

ConversionController::~ConversionController()
{
    abortAndWait();
}

bool ConversionController::start(const ConversionJob& job)
{
    if (m_running)
        return false;
    releaseThread();
    const int run = ++m_run;
    m_worker = std::make_unique<ConversionWorker>(job);
    ConversionWorker* worker = m_worker.get();
    // Each report is queued to this object's thread and dropped once its run has been aborted.
    connect(
        worker, &ConversionWorker::progress, this,
        [this, run](int pagesDone) {
            if (run == m_run)
                emit progress(pagesDone);
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::fileFinished, this,
        [this, run](int fileIndex, bool converted) {
            if (run == m_run)
                emit fileFinished(fileIndex, converted);
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::imageWritten, this,
        [this, run](const QString& path) {
            if (run == m_run)
                emit imageWritten(path);
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::existingImage, this,
        [this, run](const QString& path) {
            // A question withdrawn by a stop meanwhile is not asked any more.
            if (run == m_run && m_worker->isAsking())
                emit existingImage(path);
        },
        Qt::QueuedConnection);
    connect(
        worker, &ConversionWorker::finished, this,
        [this, run](const ConversionSummary& summary) {
            if (run == m_run)
                workerFinished(summary);
        },
        Qt::QueuedConnection);

    m_thread.reset(QThread::create([worker] { worker->run(); }));
    m_thread->setObjectName(QStringLiteral("ConversionWorker"));
    m_running = true;
    m_thread->start();
    return true;
}

bool ConversionController::isRunning() const
{
    return m_running;
}

void ConversionController::pause()
{
    if (m_running)
        m_worker->pause();
}

void ConversionController::resume()
{
    if (m_worker)
        m_worker->resume();
}

void ConversionController::stop()
{
    if (m_running)
        m_worker->stop();
}

void ConversionController::answerExistingImage(ExistingImageAnswer answer, bool applyToAll)
{
    if (m_worker)
        m_worker->answerExistingImage(answer, applyToAll);
}

bool ConversionController::waitForFinished(int msecs)
{
    if (!m_running)
        return true;
    if (!m_thread->wait(msecs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(msecs)))
        return false;
    // Deliver what the worker reported up to its end, finished() last.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_running = false;
    return true;
}

void ConversionController::abortAndWait()
{
    if (!m_thread)
        return;
    m_worker->abort();
    m_thread->wait();
    ++m_run;
    m_running = false;
    releaseThread();
}

const ConversionJob& ConversionController::job() const
{
    static const ConversionJob none;
    return m_worker ? m_worker->job() : none;
}

void ConversionController::workerFinished(const ConversionSummary& summary)
{
    // The worker has emitted its last signal; its thread is ending.
    m_thread->wait();
    m_running = false;
    emit finished(summary);
}

void ConversionController::releaseThread()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
}
