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
    static constexpr int HelperAborted = -10004;    // `abort` was raised: the helper was killed

    explicit RenderClient(const QString& helperPath = defaultHelperPath());
    ~RenderClient();
    RenderClient(const RenderClient&) = delete;
    RenderClient& operator=(const RenderClient&) = delete;

    // One new-instance / init / exit / delete cycle; the result of gsapi_init_with_args.
    // `abort` (optional), once raised, kills a call still running (for shutdown).
    int render(const std::array<QByteArray, ArgCount>& args, const std::atomic<bool>* abort = nullptr);
    // Number of helper processes started so far.
    int startCount() const
    {
        return m_startCount;
    }

    // The helper beside the running program.
    static QString defaultHelperPath();
    // For tests and tools that do not run from the program's folder.
    static void setDefaultHelperPath(const QString& path);

private:
    bool ensureRunning();
    void stop();

    QString m_helperPath;
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QProcess> m_process;
    int m_startCount = 0;
};
