#pragma once

#include "ConversionJob.h"

#include <QThread>
#include <atomic>

class ConversionHost;
class PauseGate;

// Results the worker records for a page beyond the interpreter's own codes.
constexpr int ConvertNoImage = -10002;       // the interpreter returned 0 but wrote no image
constexpr int ConvertUnknownFormat = -10003; // the job's format names no output device

// The worker: renders every selected page of every job file through the interpreter helper,
// asks Host about existing images, progress, stop and the end of the run. Puts reversed ranges
// of Job in ascending order and keeps Job.ConvertNum equal to what it reports through
// Host.setConvertedCount. Gate (optional) holds it before each page. Abort (optional), once raised,
// ends the run at once, killing a page being rendered, with no further call of Host. Returns 0.
int runConversion(ConversionJob& Job, ConversionHost& Host, PauseGate* Gate = nullptr,
                      const std::atomic<bool>* Abort = nullptr);

// Runs runConversion on its own copy of a job.
class ConversionThread : public QThread
{
    Q_OBJECT

public:
    ConversionThread(const ConversionJob& Job, ConversionHost& Host, PauseGate* Gate = nullptr,
                   QObject* Parent = nullptr);

    // The worker's copy of the job; read it only after the thread has finished.
    const ConversionJob& job() const
    {
        return FJob;
    }

    // For shutdown: ends the run as soon as possible (a page being rendered is killed, the gate is
    // opened) and makes no further host call once the worker sees it. Then wait() for the thread.
    void abort();

protected:
    void run() override;

private:
    ConversionJob FJob;
    ConversionHost& FHost;
    PauseGate* FGate;
    std::atomic<bool> FAbort{false};
};
