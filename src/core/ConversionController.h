#pragma once

#include "ConversionJob.h"

#include <QObject>
#include <memory>

class ConversionWorker;
class QThread;

// Runs one conversion at a time on a thread of its own and reports on the thread it lives in.
// Everything the worker reports arrives here as a queued signal; the existing-image question is the
// one request the worker waits on, until answerExistingImage() is called.
class ConversionController : public QObject
{
    Q_OBJECT

public:
    explicit ConversionController(QObject* parent = nullptr);
    ~ConversionController() override;

    // Starts a run on a copy of `job`. False when a run is under way already.
    bool start(const ConversionJob& job);
    // True from start() until finished() has been emitted (or the run was aborted).
    bool isRunning() const;

    // Holds the worker before its next page (while the user is asked whether to stop) and lets it go.
    void pause();
    void resume();
    // A confirmed stop: no page is started after the one under way; a pending question is withdrawn.
    void stop();
    // Blocks until the worker has ended, at most `msecs` (-1: no limit), then emits finished() if the
    // run reported its end. True when no run is left.
    bool waitForFinished(int msecs = -1);
    // For shutdown: kills a page that never ends, opens the gate, withdraws a pending question and
    // waits for the worker. Emits nothing more for this run.
    void abortAndWait();

    // The worker's copy of the job (reversed ranges in ascending order once rendered); read it only
    // while no run is under way.
    const ConversionJob& job() const;

public slots:
    // The answer to the last existingImage(); ignored when no question is pending. Safe from any thread.
    void answerExistingImage(ExistingImageAnswer answer, bool applyToAll);

signals:
    void progress(int pagesDone);
    void fileFinished(int fileIndex, bool converted);
    // An image got its name (whole and checked).
    void imageWritten(const QString& path);
    // `path` exists: the worker waits until answerExistingImage() is called.
    void existingImage(const QString& path);
    void finished(const ConversionSummary& summary);

private:
    void workerFinished(const ConversionSummary& summary);
    // Waits for the ended thread and deletes it.
    void releaseThread();

    std::unique_ptr<ConversionWorker> m_worker;
    std::unique_ptr<QThread> m_thread;
    bool m_running = false;
    // Counts runs, so that a report still queued from an aborted run is told apart.
    int m_run = 0;
};
