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

ConversionWorker* ConversionController::prepare(ConversionJob job)
{
    if (m_running)
        return nullptr;
    releaseThread();
    m_worker.reset();
    m_worker = std::make_unique<ConversionWorker>(std::move(job));
    // Connected before any receiver of the caller's, so the run counts as over when they hear of it.
    // A report still queued from an earlier, aborted run is told apart by its number.
    connect(
        m_worker.get(), &ConversionWorker::finished, this,
        [this, run = ++m_run] {
            if (run == m_run)
                runFinished();
        },
        Qt::QueuedConnection);
    m_prepared = true;
    return m_worker.get();
}

bool ConversionController::start()
{
    if (!m_prepared)
        return false;
    m_prepared = false;
    ConversionWorker* worker = m_worker.get();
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

bool ConversionController::isAsking() const
{
    return m_running && m_worker && m_worker->isAsking();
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
    // Deliver what the run reported up to its end, finished() last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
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

void ConversionController::runFinished()
{
    // The run has emitted its last signal; its thread is ending.
    m_thread->wait();
    m_running = false;
}

void ConversionController::releaseThread()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
}
