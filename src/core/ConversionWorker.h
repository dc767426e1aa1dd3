#pragma once

#include "ConversionJob.h"
#include "PauseGate.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>

// Results the worker records for a page beyond the interpreter's own codes.
constexpr int ConvertNoImage = -10002;       // the interpreter returned 0 but wrote no image
constexpr int ConvertUnknownFormat = -10003; // the job's format names no output device

// Renders every selected page of every PDF of its job through the interpreter helper, on whatever
// thread calls run(). It reports through signals, emitted on that thread; the one thing it waits
// for is the answer to existingImage(), given through answerExistingImage() from any thread.
// pause(), resume(), stop(), abort() and answerExistingImage() are safe to call from any thread.
class ConversionWorker : public QObject
{
    Q_OBJECT

public:
    explicit ConversionWorker(const ConversionJob& job, QObject* parent = nullptr);

    // Runs the whole job once. Puts reversed ranges of the job in ascending order. Emits finished()
    // at the end unless aborted.
    ConversionSummary run();

    // The worker's copy of the job; read it only while run() is not running.
    const ConversionJob& job() const
    {
        return m_job;
    }

    // Holds the worker before its next page until resume().
    void pause();
    void resume();
    bool isPaused() const;
    // A confirmed stop: no page is started after this; a pending question is withdrawn.
    void stop();
    // For shutdown: ends the run at once, killing a page being rendered; opens the gate, withdraws a
    // pending question, emits nothing more.
    void abort();
    // The answer to the pending existingImage() question; ignored when none is pending.
    // With applyToAll, every later question of this run gets the same answer without being asked.
    void answerExistingImage(ExistingImageAnswer answer, bool applyToAll);
    // True while the worker waits for an answer.
    bool isAsking() const;

signals:
    // Pages handed to the interpreter so far in this run.
    void progress(int pagesDone);
    // The job's PDF `fileIndex` is done; `converted` when every page it tried gave an image.
    void fileFinished(int fileIndex, bool converted);
    // `path` exists; the worker waits for answerExistingImage().
    void existingImage(const QString& path);
    void finished(const ConversionSummary& summary);

private:
    // Asks about `path` unless "Apply to all" answers it already; Cancel when stopped meanwhile.
    ExistingImageAnswer askExistingImage(const QString& path);
    // Ends a wait for an answer or at the gate, so the worker sees a stop or an abort.
    void wakeUp();
    bool stopRequested() const
    {
        return m_stop.load() || m_abort.load();
    }

    ConversionJob m_job;
    PauseGate m_gate;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_abort{false};

    mutable std::mutex m_questionMutex;
    std::condition_variable m_answered;
    bool m_asking = false;
    bool m_hasAnswer = false;
    ExistingImageAnswer m_answer = ExistingImageAnswer::Skip;
    bool m_applyToAll = false;
};
