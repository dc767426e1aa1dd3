#pragma once

#include "RenderProtocol.h"

#include <QString>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <memory>

class QProcess;
class QTemporaryDir;

// How the images of a run are encoded (see imageEncodingFor()).
struct ImageEncoding
{
    QString format; // "jpg", "bmp", "png" or "tif"; empty: nothing can be rendered
    RenderProtocol::Colour colour = RenderProtocol::Colour::Rgb;
    int quality = 75;       // JPEG quality 1-100
    bool antialias = true;  // smooth text and line art
    Encoders::TiffCompression tiffCompression = Encoders::kDefaultTiffCompression;

    bool isValid() const
    {
        return !format.isEmpty();
    }
};

// One image for the helper to render: one page, or the pages of one multi-page TIFF.
struct RenderRequest
{
    QString pdfPath;
    QString password;
    int page = 1;           // the page (the first, when there are several)
    QVector<int> morePages; // a multi-page TIFF's further pages, in order
    double resolution = 72; // dots per inch
    QVector<double> moreResolutions; // of the further pages, when they differ (one per page)
    QString outputPath;     // the image's final name
    bool replace = false;   // replace an existing entry of that name; otherwise fail when taken
    ImageEncoding image;
    RenderProtocol::PageBox pageBox = RenderProtocol::PageBox::Crop;
    RenderProtocol::AnnotationMode annotations = RenderProtocol::AnnotationMode::Screen;
    bool cleanOnly = false; // write the image only when the renderer reports no error inside the page
    bool inkOnly = false;   // write the image only when none of its pages is one colour all over
};

struct RenderResult
{
    int code = 0;        // 0, an interpreter error, a RenderProtocol result or one of RenderClient's
    int systemError = 0; // errno of a failed file operation, when there was one
    int page = 0;        // the page the result is about, when the helper named one
    RenderProtocol::Renderer renderer = RenderProtocol::Renderer::None; // which one drew the image
    bool damaged = false; // the renderer reported an error inside a page it drew: it may be incomplete
    bool plain = false;   // a page of the image is one colour all over (blank, or drawn blank)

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
    static constexpr int ReplyMismatch = -10006;    // the reply answered another request: the helper was killed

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
    std::uint32_t m_lastId = 0;
};
