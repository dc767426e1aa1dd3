#pragma once

#include "pdf/UnitPdfProcess.h"

#include <QThread>

class IConvertHost;
class TPauseGate;

// Results the worker records for a page beyond the interpreter's own codes.
constexpr int ConvertNoImage = -10002;       // the interpreter returned 0 but wrote no image
constexpr int ConvertUnknownFormat = -10003; // the job's format names no output device

// The worker: renders every selected page of every job file through the interpreter helper,
// asks Host about existing images, progress, stop and the end of the run. Puts reversed ranges
// of Job in ascending order and keeps Job.ConvertNum equal to what it reports through
// Host.IncConvertNum. Gate (optional) holds it before each page. Returns 0.
int ConvertThreadProc(TQXThreadParam& Job, IConvertHost& Host, TPauseGate* Gate = nullptr);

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

protected:
    void run() override;

private:
    TQXThreadParam FJob;
    IConvertHost& FHost;
    TPauseGate* FGate;
};
