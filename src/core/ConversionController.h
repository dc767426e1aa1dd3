#pragma once

#include "ConversionJob.h"

#include <QObject>
#include <memory>

class ConversionWorker;
class QThread;

// Runs one conversion at a time on a thread of its own. The run is a ConversionWorker: prepare()
// hands it over so the caller connects to its own signals (they arrive queued on the caller's
// thread), then start() sets it going. The existing-image question is the one request the run
// waits on, until answerExistingImage() is called.
class ConversionController : public QObject
{
    Q_OBJECT

public:
    explicit ConversionController(QObject* parent = nullptr);
    ~ConversionController() override;

    // Takes `job` over as a new run and returns it, not started yet; nullptr while a run is under
    // way. The run stays until the next prepare() or the controller's end.
    ConversionWorker* prepare(ConversionJob job);
    // Starts the prepared run. False when there is none or it runs already.
    bool start();
    // The current or last run; nullptr before the first.
    ConversionWorker* run() const
    {
        return m_worker.get();
    }
    // True from start() until the run's finished() has been delivered (or the run was aborted).
    bool isRunning() const;
    // True while the run waits for the answer to a question. A question that arrives when this is
    // false was withdrawn by a stop meanwhile and must not be asked.
    bool isAsking() const;

    // Holds the worker before its next page (while the user is asked whether to stop) and lets it go.
    void pause();
    void resume();
    // A confirmed stop: no page is started after the one under way; a pending question is withdrawn.
    void stop();
    // Blocks until the run has ended, at most `msecs` (-1: no limit), then delivers what it reported,
    // finished() last. True when no run is left.
    bool waitForFinished(int msecs = -1);
    // For shutdown: kills a page that never ends, opens the gate, withdraws a pending question and
    // waits for the worker. The run emits nothing more.
    void abortAndWait();

    // The job of the current or last run; read it only while no run is under way.
    const ConversionJob& job() const;

public slots:
    // The answer to the run's last existingImage(); ignored when no question is pending. Safe from any thread.
    void answerExistingImage(ExistingImageAnswer answer, bool applyToAll);

private:
    void runFinished();
    // Waits for the ended thread and deletes it.
    void releaseThread();

    std::unique_ptr<ConversionWorker> m_worker;
    std::unique_ptr<QThread> m_thread;
    bool m_running = false;
    bool m_prepared = false; // prepare() has set up a run that start() has not started yet
    // Counts runs, so that a report still queued from an aborted run is told apart.
    int m_run = 0;
};
