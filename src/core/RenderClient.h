#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <memory>

class QProcess;
class QTemporaryDir;

// Runs interpreter calls in the helper orvane-gs-render over its pipes, one call per request.
// A crashed helper costs the request it was serving; the next request starts a new one.
// Use it from one thread only (the one that created it).
class RenderClient
{
public:
    static constexpr int ArgCount = 11;
    // Results beyond the interpreter's own error codes.
    static constexpr int HelperCrashed = -10000;    // the helper died before answering
    static constexpr int HelperNotStarted = -10001; // the helper could not be started
    static constexpr int HelperAborted = -10004;    // Abort was raised: the helper was killed

    explicit RenderClient(const QString& HelperPath = defaultHelperPath());
    ~RenderClient();
    RenderClient(const RenderClient&) = delete;
    RenderClient& operator=(const RenderClient&) = delete;

    // One new-instance / init / exit / delete cycle; the result of gsapi_init_with_args.
    // Abort (optional), once raised, kills a call still running (for shutdown).
    int render(const std::array<QByteArray, ArgCount>& Args, const std::atomic<bool>* Abort = nullptr);
    // Number of helper processes started so far.
    int startCount() const
    {
        return FStartCount;
    }

    // The helper beside the running program.
    static QString defaultHelperPath();
    // For tests and tools that do not run from the program's folder.
    static void setDefaultHelperPath(const QString& Path);

private:
    bool ensureRunning();
    void stop();

    QString FHelperPath;
    std::unique_ptr<QTemporaryDir> FScratch;
    std::unique_ptr<QProcess> FProcess;
    int FStartCount = 0;
};
