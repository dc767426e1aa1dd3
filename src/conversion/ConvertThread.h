#pragma once

#include "pdf/UnitPdfProcess.h"

#include <QThread>
#include <atomic>

class IConvertHost;
class TPauseGate;

// Results the worker records for a page beyond the interpreter's own codes.
constexpr int ConvertNoImage = -10002;       // the interpreter returned 0 but wrote no image
constexpr int ConvertUnknownFormat = -10003; // the job's format names no output device

// The worker: renders every selected page of every job file through the interpreter helper,
// asks Host about existing images, progress, stop and the end of the run. Puts reversed ranges
// of Job in ascending order and keeps Job.ConvertNum equal to what it reports through
// Host.IncConvertNum. Gate (optional) holds it before each page. Abort (optional), once raised,
// ends the run at once, killing a page being rendered, with no further call of Host. Returns 0.
int ConvertThreadProc(TQXThreadParam& Job, IConvertHost& Host, TPauseGate* Gate = nullptr,
                      const std::atomic<bool>* Abort = nullptr);

// Runs ConvertThreadProc on its own copy of a job.
class TConvertThread : public QThread
{
    Q_OBJECT

public:
    TConvertThread(const TQXThreadParam& Job, IConvertHost& Host, TPauseGate* Gate = nullptr,
                   QObject* Parent = nullptr);

    // The worker's copy of the job; read it only after the thread has finished.
    const TQXThreadParam& Job() const
    {
        return FJob;
    }

    // For shutdown: ends the run as soon as possible (a page being rendered is killed, the gate is
    // opened) and makes no further host call once the worker sees it. Then wait() for the thread.
    void Abort();

protected:
    void run() override;

private:
    TQXThreadParam FJob;
    IConvertHost& FHost;
    TPauseGate* FGate;
    std::atomic<bool> FAbort{false};
};
