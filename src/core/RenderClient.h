#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class QProcess;
class QTemporaryDir;

// One page for the helper to render.
struct RenderRequest
{
    QString pdfPath;
    QString password;
    int page = 1;
    double resolution = 72; // dots per inch
    QString outputPath;     // the image's final name
    bool replace = false;   // replace an existing entry of that name; otherwise fail when taken
    QStringList deviceArgs; // see deviceArguments()
};

struct RenderResult
{
    int code = 0;        // 0, an interpreter error, a RenderProtocol result or one of RenderClient's
    int systemError = 0; // errno of a failed file operation, when there was one

    bool ok() const
    {
        return code == 0;
    }
};

// Runs pages in the helper orvane-gs-render over its pipes. The helper keeps its interpreter and
// the last document open between pages. A crashed or killed helper costs the page it was serving;
// the next page starts a new one. Use it from one thread only (the one that created it).
class RenderClient
{
public:
    // Results beyond the interpreter's own error codes.
    static constexpr int HelperCrashed = -10000;    // the helper died before answering
    static constexpr int HelperNotStarted = -10001; // the helper could not be started
    static constexpr int HelperAborted = -10004;    // `abort` was raised: the helper was killed
    static constexpr int TimedOut = -10005;         // the page ran past its time limit: the helper was killed

    // `helperPath`: usually defaultHelperPath(), taken before any thread that renders starts.
    explicit RenderClient(const QString& helperPath);
    ~RenderClient();
    RenderClient(const RenderClient&) = delete;
    RenderClient& operator=(const RenderClient&) = delete;

    // Renders one page. `abort` (optional), once raised, kills the page at once; `timeoutMs` > 0
    // kills a page running longer.
    RenderResult render(const RenderRequest& request, const std::atomic<bool>* abort = nullptr,
                        int timeoutMs = 0);
    // Ends the helper (it closes its document); the next page starts a new one.
    void stop();
    // Ends the helper at once. Nothing is lost: an idle helper has placed every image it answered for,
    // and a page cut off leaves no file behind.
    void kill();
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

    QString m_helperPath;
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<QProcess> m_process;
    int m_startCount = 0;
};
