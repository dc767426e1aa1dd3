// orvane-gs-render: renders pages for the conversion worker in a process of its own, so an
// interpreter crash or a page that never ends costs one process, not the program.
// It keeps one interpreter and the last document open between requests: opening both is most of
// the cost of a small page. The interpreter draws into the display device, which hands the raster
// to our encoders (whole, or in bands when a page is too large to hold); only a see-through PNG
// comes from the interpreter's pngalpha device, as the display device has no alpha. An image is
// written without a name in its folder and gets its name only once it is whole, so a stop, crash,
// kill or full disk never leaves a partial image behind.

#include "ImageCheck.h"
#include "HelperIo.h"
#include "ImageFile.h"
#include "PageCount.h"
#include "PlainPageCheck.h"
#include "PostScript.h"
#include "RasterSink.h"
#include "RenderProtocol.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ghostscript/gdevdsp.h>
#include <ghostscript/iapi.h>
#include <malloc.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using RenderProtocol::Colour;
using RenderProtocol::PageRequest;

// A page raster up to this size is held whole; a larger one is rendered in bands of about
// kBandBytes, so a helper's memory stays bounded at any resolution.
constexpr std::size_t kWholePageBytes = std::size_t(128) << 20;
constexpr std::size_t kBandBytes = std::size_t(16) << 20;

// An output name no page is ever written to: a file device needs one before the first page, and
// naming it after a page closes that page's file.
constexpr const char* kIdleOutput = "/nonexistent/orvane-no-output";

// Where the display device's raster goes: the current page's sink.
class DisplayTarget
{
public:
    void beginRequest(Encoders::RasterSink* sink, const Encoders::RasterShape& shape)
    {
        m_sink = sink;
        m_shape = shape;
    }
    void endRequest()
    {
        m_sink = nullptr;
    }

    // Whether the device changed its size after the last page drawn: the interpreter draws each
    // page inside a save of the page device and goes back to the size before it once the page is
    // out, so the next page allocates and clears a new raster again.
    bool takeResizedAfterPage()
    {
        const bool resized = m_resizedAfterPage;
        m_resizedAfterPage = false;
        m_pageOut = false;
        return resized;
    }

    // Whether the last page came in bands. Ghostscript's display device does not come back from
    // bands: a later page held whole is drawn into the band list it left behind, and the raster it
    // hands over stays blank.
    bool takeDrewInBands()
    {
        const bool bands = m_drewInBands;
        m_drewInBands = false;
        return bands;
    }

    void forget()
    {
        m_pageOut = false;
        m_resizedAfterPage = false;
        m_drewInBands = false;
    }

    static display_callback* callbacks()
    {
        static display_callback callbacks = [] {
            display_callback c{};
            c.size = sizeof(display_callback);
            c.version_major = DISPLAY_VERSION_MAJOR;
            c.version_minor = DISPLAY_VERSION_MINOR;
            c.display_open = [](void*, void*) { return 0; };
            c.display_preclose = [](void*, void*) { return 0; };
            c.display_close = [](void*, void*) { return 0; };
            c.display_presize = &DisplayTarget::presize;
            c.display_size = &DisplayTarget::size;
            c.display_sync = [](void*, void*) { return 0; };
            c.display_page = &DisplayTarget::page;
            c.display_memalloc = &DisplayTarget::memalloc;
            c.display_memfree = [](void*, void*, void* mem) {
                std::free(mem);
                return 0;
            };
            c.display_rectangle_request = &DisplayTarget::rectangleRequest;
            return c;
        }();
        return &callbacks;
    }

private:
    static DisplayTarget* self(void* handle)
    {
        return static_cast<DisplayTarget*>(handle);
    }

    static int presize(void* handle, void*, int width, int height, int, unsigned int)
    {
        DisplayTarget* t = self(handle);
        if (t->m_pageOut)
            t->m_resizedAfterPage = true;
        t->m_width = width;
        t->m_height = height;
        t->m_image = nullptr; // until the device says where the next page's raster is
        t->m_nextBandRow = 0;
        t->m_bandRows = 0;
        t->m_banded = false;
        return 0;
    }

    static void* memalloc(void*, void*, size_t size)
    {
        // Too large to hold: no memory makes the device ask for rectangles instead.
        return size <= kWholePageBytes ? std::malloc(size) : nullptr;
    }

    static int size(void* handle, void*, int width, int height, int raster, unsigned int, unsigned char* image)
    {
        DisplayTarget* t = self(handle);
        t->m_width = width;
        t->m_height = height;
        t->m_raster = raster;
        t->m_image = image;
        return 0;
    }

    bool beginPage()
    {
        m_pageOut = true;
        if (!m_sink)
            return false;
        Encoders::RasterShape shape = m_shape;
        shape.width = static_cast<std::uint32_t>(m_width);
        shape.height = static_cast<std::uint32_t>(m_height);
        return m_sink->beginPage(shape);
    }

    // The whole page, held by the device.
    static int page(void* handle, void*, int, int)
    {
        DisplayTarget* t = self(handle);
        if (t->m_banded || !t->m_image || !t->beginPage())
            return 0;
        if (t->m_sink->writeRows(t->m_image, static_cast<std::size_t>(t->m_raster),
                                 static_cast<std::uint32_t>(t->m_height)))
            t->m_sink->endPage();
        return 0;
    }

    // The page in bands: each call hands over the band asked for last, then asks for the next.
    static int rectangleRequest(void* handle, void*, void** memory, int* ox, int* oy, int* raster,
                                int* planeRaster, int* x, int* y, int* w, int* h)
    {
        DisplayTarget* t = self(handle);
        const std::size_t stride = Encoders::rowBytes(t->m_shape.pixels, static_cast<std::uint32_t>(t->m_width));
        const std::size_t rowStride = (stride + 7) & ~std::size_t(7);
        if (!t->m_banded) {
            t->m_banded = true;
            t->m_drewInBands = true;
            t->m_nextBandRow = 0;
            t->m_bandRows = 0;
            const std::size_t rows = std::max<std::size_t>(1, kBandBytes / rowStride);
            t->m_band.assign(rows * rowStride, 0);
            t->m_bandCapacity = static_cast<int>(std::min<std::size_t>(rows, static_cast<std::size_t>(t->m_height)));
            if (!t->beginPage())
                t->m_nextBandRow = t->m_height; // nothing to write to: ask for nothing
        } else if (t->m_bandRows > 0) {
            if (t->m_sink->writeRows(t->m_band.data(), rowStride, static_cast<std::uint32_t>(t->m_bandRows)))
                t->m_nextBandRow += t->m_bandRows;
            else
                t->m_nextBandRow = t->m_height; // a failed write ends the page
            t->m_bandRows = 0;
        }
        if (t->m_nextBandRow >= t->m_height) {
            if (t->m_sink && !t->m_sink->failed())
                t->m_sink->endPage();
            t->m_banded = false;
            std::vector<unsigned char>().swap(t->m_band);
            *w = 0;
            *h = 0;
            return 0;
        }
        t->m_bandRows = std::min(t->m_bandCapacity, t->m_height - t->m_nextBandRow);
        *memory = t->m_band.data();
        *ox = 0;
        *oy = t->m_nextBandRow;
        *raster = static_cast<int>(rowStride);
        *planeRaster = 0;
        *x = 0;
        *y = t->m_nextBandRow;
        *w = t->m_width;
        *h = t->m_bandRows;
        return 0;
    }

    Encoders::RasterSink* m_sink = nullptr;
    Encoders::RasterShape m_shape;
    int m_width = 0;
    int m_height = 0;
    int m_raster = 0;
    unsigned char* m_image = nullptr;
    bool m_banded = false;
    int m_nextBandRow = 0;
    int m_bandRows = 0;
    int m_bandCapacity = 0;
    std::vector<unsigned char> m_band;
    bool m_pageOut = false;
    bool m_resizedAfterPage = false;
    bool m_drewInBands = false;
};

int callout(void*, void* handle, const char* deviceName, int id, int size, void* data)
{
    if (deviceName == nullptr || std::strcmp(deviceName, "display") != 0 || id != DISPLAY_CALLOUT_GET_CALLBACK ||
        size < static_cast<int>(sizeof(gs_display_get_callback_t)))
        return -1; // not ours
    auto* answer = static_cast<gs_display_get_callback_t*>(data);
    answer->callback = DisplayTarget::callbacks();
    answer->caller_handle = handle;
    return 0;
}

// The interpreter arguments that set up the device for a request. Requests with the same
// arguments share an interpreter instance.
std::vector<std::string> deviceArguments(const PageRequest& request)
{
    std::vector<std::string> args;
    if (request.colour == Colour::RgbAlpha) {
        args.push_back("-sDEVICE=pngalpha");
    } else {
        unsigned int format = DISPLAY_ALPHA_NONE | DISPLAY_BIGENDIAN | DISPLAY_TOPFIRST | DISPLAY_ROW_ALIGN_8;
        if (request.colour == Colour::Mono)
            format |= DISPLAY_COLORS_NATIVE | DISPLAY_DEPTH_1;
        else if (request.colour == Colour::Gray)
            format |= DISPLAY_COLORS_GRAY | DISPLAY_DEPTH_8;
        else
            format |= DISPLAY_COLORS_RGB | DISPLAY_DEPTH_8;
        args.push_back("-sDEVICE=display");
        args.push_back("-dDisplayFormat=" + std::to_string(format));
    }
    // Smoothing off means exact shapes in every format: no alpha bits for text or line art.
    if (request.smoothing) {
        args.push_back("-dTextAlphaBits=4");
        args.push_back("-dGraphicsAlphaBits=4");
    }
    return args;
}

// What of the page is drawn: the chosen box (a Trim, Bleed or ArtBox the page lacks falls back on
// the CropBox, as viewers do, not on the MediaBox) and the annotations a viewer shows on screen
// (Printed=false), only printable ones, or none. Optional content follows the file's default view.
std::vector<std::string> pageLookArguments(const PageRequest& request)
{
    std::vector<std::string> args;
    switch (request.pageBox) {
    case RenderProtocol::PageBox::Crop:
        args.push_back("-dUseCropBox");
        break;
    case RenderProtocol::PageBox::Trim:
        args = {"-dUseTrimBox", "-dUseCropBox"};
        break;
    case RenderProtocol::PageBox::Bleed:
        args = {"-dUseBleedBox", "-dUseCropBox"};
        break;
    case RenderProtocol::PageBox::Art:
        args = {"-dUseArtBox", "-dUseCropBox"};
        break;
    case RenderProtocol::PageBox::Media:
        break;
    }
    if (request.annotations == RenderProtocol::AnnotationMode::Screen)
        args.push_back("-dPrinted=false");
    else if (request.annotations == RenderProtocol::AnnotationMode::None)
        args.push_back("-dShowAnnots=false");
    return args;
}

// What the interpreter says when a page's content is broken: its current reader ("Page drawing
// error occurred ... Output may be incorrect"), its older one ("Error reading a content stream. The
// page may be incomplete"), and the stream decoder of both. A repaired cross-reference table is
// reported at the document's opening, not while a page is drawn, and does not count.
bool reportsBrokenContent(const std::string& output)
{
    for (const char* sign : {"Output may be incorrect", "may be incomplete", "ignoring zlib error"})
        if (output.find(sign) != std::string::npos)
            return true;
    return false;
}

using RenderProtocol::Outcome;

// One interpreter instance with its output device set up, and the document it has open.
class Interpreter
{
public:
    // `legacy`: Ghostscript's older PDF reader, which opens and draws some files the current one
    // fails (broken catalogs, AES-256 revision 5).
    explicit Interpreter(bool legacy = false) : m_legacy(legacy)
    {
    }
    ~Interpreter()
    {
        shutDown();
    }

    // What the interpreter has printed since the last call.
    std::string takeOutput()
    {
        std::string output;
        output.swap(m_output);
        return output;
    }

    DisplayTarget& display()
    {
        return m_display;
    }

    // Makes sure an instance with these device arguments runs and `path` is open with `password`.
    int prepare(const std::vector<std::string>& deviceArgs, const std::string& path, const std::string& password)
    {
        if (m_instance && deviceArgs != m_deviceArgs)
            shutDown();
        if (!m_instance) {
            const int started = start(deviceArgs);
            if (started < 0)
                return started;
        }
        if (m_documentOpen && path == m_path && password == m_password)
            return 0;
        closeDocument();
        gsapi_add_control_path(m_instance, GS_PERMIT_FILE_READING, path.c_str());
        m_path = path;
        m_password = password;
        // The document is read as PDF only: whatever precedes its header is never run as PostScript.
        std::string open = "<< ";
        if (!password.empty())
            open += "/PDFPassword " + psString(password) + ' ';
        open += ">> begin " + psString(path) + " (r) file runpdfbegin";
        const int code = run(open);
        if (code < 0)
            return code;
        m_documentOpen = true;
        return 0;
    }

    // Draws `page` at `resolution` dpi into the display device. A new raster for every page was a
    // tenth of a JPEG page's time, so the device keeps its size between pages where it can: the
    // resolution is set only when it changes, and when the last page's size was undone after it,
    // this page's size is set outside the page's save as well, where it stays for the pages after.
    int drawPage(int page, double resolution)
    {
        std::string code;
        if (resolution != m_resolution) {
            const std::string r = psNumber(resolution);
            code = "<< /HWResolution [" + r + ' ' + r + "] >> setpagedevice ";
        }
        code += std::to_string(page) + " pdfgetpage ";
        if (m_display.takeResizedAfterPage())
            code += "dup pdfshowpage_setpage pop ";
        code += "pdfshowpage";
        const int result = run(code);
        m_resolution = result < 0 ? 0 : resolution; // after a failure the device's is not known
        // The device cannot hold a page whole again once it has drawn one in bands: the next page
        // starts a new instance.
        if (m_display.takeDrewInBands())
            shutDown();
        return result;
    }

    // Renders `page` into the file `outputName` names through a file device; the device has closed
    // it on return.
    int renderPageToFile(int page, double resolution, const std::string& outputName)
    {
        gsapi_add_control_path(m_instance, GS_PERMIT_FILE_WRITING, outputName.c_str());
        // Naming a file the device never writes to closes the page's file; the device opens its
        // output only when a page is shown.
        const std::string r = psNumber(resolution);
        const std::string code = "<< /OutputFile " + psString(outputName) + " /HWResolution [" + r + ' ' + r +
                                 "] >> setpagedevice " + std::to_string(page) + " pdfgetpage pdfshowpage << /OutputFile " +
                                 psString(kIdleOutput) + " >> setpagedevice";
        const int result = run(code);
        gsapi_remove_control_path(m_instance, GS_PERMIT_FILE_WRITING, outputName.c_str());
        return result;
    }

    // After an error nothing is known about the interpreter's state: the next request starts afresh.
    void shutDown()
    {
        if (!m_instance)
            return;
        gsapi_exit(m_instance);
        gsapi_delete_instance(m_instance);
        m_instance = nullptr;
        m_documentOpen = false;
        m_resolution = 0;
        m_display.forget();
    }

private:
    int start(const std::vector<std::string>& deviceArgs)
    {
        // gsapi_new_instance reads *pinstance: a stale value would be taken as an instance to share.
        void* instance = nullptr;
        const int created = gsapi_new_instance(&instance, nullptr);
        if (created < 0 || instance == nullptr)
            return created < 0 ? created : -1;
        m_instance = instance;
        gsapi_set_arg_encoding(m_instance, GS_ARG_ENCODING_UTF8);
        gsapi_register_callout(m_instance, callout, &m_display);
        // Its reports are read for signs of a broken page, and still reach stderr for diagnosis.
        gsapi_set_stdio_with_handle(m_instance, nullptr, keepOutput, keepOutput, &m_output);
        std::vector<std::string> args = {"orvane-gs-render", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH"};
        if (m_legacy)
            args.push_back("-dNEWPDF=false");
        args.insert(args.end(), deviceArgs.begin(), deviceArgs.end());
        args.push_back(std::string("-sOutputFile=") + kIdleOutput);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int code = gsapi_init_with_args(m_instance, static_cast<int>(args.size()), argv.data());
        if (code < 0) {
            shutDown();
            return code;
        }
        m_deviceArgs = deviceArgs;
        return 0;
    }

    void closeDocument()
    {
        // Closing restores the state from before the document was opened, the resolution with it.
        m_resolution = 0;
        if (m_documentOpen)
            run("runpdfend end");
        if (!m_path.empty())
            gsapi_remove_control_path(m_instance, GS_PERMIT_FILE_READING, m_path.c_str());
        m_documentOpen = false;
        m_path.clear();
        m_password.clear();
    }

    int run(const std::string& code)
    {
        int exitCode = 0;
        const int result = gsapi_run_string(m_instance, code.c_str(), 0, &exitCode);
        std::fflush(stdout);
        return result;
    }

    static int keepOutput(void* handle, const char* text, int length)
    {
        auto* output = static_cast<std::string*>(handle);
        // Bounded: a page that repeats an error without end must not fill the memory.
        if (output->size() < 64 * 1024)
            output->append(text, static_cast<std::size_t>(length));
        const ssize_t written = write(STDERR_FILENO, text, static_cast<std::size_t>(length));
        (void)written;
        return length;
    }

    bool m_legacy = false;
    std::string m_output;
    void* m_instance = nullptr;
    std::vector<std::string> m_deviceArgs;
    std::string m_path;
    std::string m_password;
    bool m_documentOpen = false;
    double m_resolution = 0; // the display device's, set by the last page drawn
    DisplayTarget m_display;
};

Encoders::Pixels pixelsOf(Colour colour)
{
    switch (colour) {
    case Colour::Gray:
        return Encoders::Pixels::Gray;
    case Colour::Mono:
        return Encoders::Pixels::Mono;
    default:
        return Encoders::Pixels::Rgb;
    }
}

// Folders whose stale part files this process has already looked for.
std::set<std::string> gCleanedFolders;

// Draws the request's pages with `interpreter` into `image` (not yet named).
Outcome drawRequest(Interpreter& interpreter, const PageRequest& request, Encoders::ImageFile& image)
{
    std::vector<std::string> deviceArgs = deviceArguments(request);
    const std::vector<std::string> look = pageLookArguments(request);
    deviceArgs.insert(deviceArgs.end(), look.begin(), look.end());
    // Before every page: after a page drawn in bands the interpreter is gone, and this opens the
    // document again in a new one; otherwise it finds it open.
    const auto open = [&]() {
        const int prepared = interpreter.prepare(deviceArgs, request.pdfPath, request.password);
        // What opening (or closing the last document) said is no sign of a broken page: a repaired
        // cross-reference table is normal.
        interpreter.takeOutput();
        if (prepared < 0)
            interpreter.shutDown();
        return prepared;
    };
    if (const int prepared = open(); prepared < 0)
        return {RenderProtocol::kDocumentNotOpened, prepared, request.pages.front()};

    bool damaged = false;
    bool plain = false;
    if (request.colour == Colour::RgbAlpha) {
        const int page = request.pages.front();
        const int rendered = interpreter.renderPageToFile(page, request.resolutions.front(), image.pathForWriting());
        damaged = reportsBrokenContent(interpreter.takeOutput());
        if (rendered < 0) {
            interpreter.shutDown();
            return {rendered, 0, page};
        }
    } else {
        const auto sink = std::make_unique<Encoders::PlainPageCheck>(Encoders::makeRasterSink(request.format, image.fd()));
        Encoders::RasterShape shape;
        shape.pixels = pixelsOf(request.colour);
        shape.jpegQuality = request.quality;
        shape.tiffCompression = request.tiffCompression;
        for (std::size_t i = 0; i < request.pages.size(); ++i) {
            const int page = request.pages[i];
            if (const int prepared = i > 0 ? open() : 0; prepared < 0)
                return {RenderProtocol::kDocumentNotOpened, prepared, page};
            shape.dpiX = shape.dpiY = request.resolutions[i];
            interpreter.display().beginRequest(sink.get(), shape);
            const int rendered = interpreter.drawPage(page, request.resolutions[i]);
            interpreter.display().endRequest();
            damaged = reportsBrokenContent(interpreter.takeOutput()) || damaged;
            if (rendered < 0) {
                interpreter.shutDown();
                return {rendered, 0, page};
            }
            if (sink->failed())
                return {RenderProtocol::kImageNotWritten, sink->error(), page};
        }
        if (!sink->finish())
            return {RenderProtocol::kImageNotWritten, sink->error(), request.pages.back()};
        plain = sink->anyPagePlain();
    }
    if (!ImageCheck::isComplete(image.fd()))
        return {RenderProtocol::kImageIncomplete, Encoders::spaceError(image.fd(), 0), request.pages.front()};
    return {0, 0, 0, damaged, plain};
}

// Ghostscript's current reader first; on a document it cannot open, a page it fails or a page it
// reports broken, its older reader. A clean image wins; of two broken ones the first is kept, as
// the request's result says (a failure, or the image with its damage noted).
Outcome renderRequest(Interpreter& current, Interpreter& legacy, const PageRequest& request,
                      RenderProtocol::Renderer& drawnBy)
{
    const int first = request.pages.front();
    Encoders::ImageFile images[2];
    Outcome outcomes[2];
    Interpreter* readers[2] = {&current, &legacy};
    int kept = -1;
    for (int i = 0; i < 2; ++i) {
        if (const int error = images[i].create(request.outputFolder))
            return {RenderProtocol::kOutputNotCreated, error, first};
        if (images[i].hasPartName() && gCleanedFolders.insert(request.outputFolder).second)
            Encoders::removeStaleParts(request.outputFolder);
        outcomes[i] = drawRequest(*readers[i], request, images[i]);
        if (outcomes[i].result == 0 && kept < 0)
            kept = i;
        // A full disk or a folder gone is no reason to ask another reader.
        const bool writeFailure = outcomes[i].result == RenderProtocol::kImageNotWritten ||
                                  (outcomes[i].result == RenderProtocol::kImageIncomplete && outcomes[i].systemError != 0);
        if ((outcomes[i].result == 0 && !outcomes[i].damaged) || writeFailure) {
            kept = outcomes[i].result == 0 ? i : kept;
            break;
        }
    }
    if (kept < 0)
        return outcomes[0];
    // A clean second image replaces a broken first one.
    if (kept == 0 && outcomes[0].damaged && outcomes[1].result == 0 && !outcomes[1].damaged)
        kept = 1;
    const Outcome& outcome = outcomes[kept];
    if (outcome.damaged && request.cleanOnly)
        return {RenderProtocol::kNotClean, 0, first, true, outcome.plain};
    if (outcome.plain && request.inkOnly)
        return {RenderProtocol::kNoInk, 0, first, outcome.damaged, true};
    if (const int error = images[kept].place(request.outputPath, request.replace))
        return {RenderProtocol::kImageNotPlaced, error, first};
    drawnBy = kept == 0 ? RenderProtocol::Renderer::Ghostscript : RenderProtocol::Renderer::GhostscriptLegacy;
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    if (!HelperIo::tieToParent("ORVANE_RENDER_PARENT"))
        return 5;
    // A page raster, the interpreter's blending buffers and the encoder's buffers (tens of MB) come
    // and go with every page. Kept in the heap rather than mapped and unmapped each time, the next
    // page reuses them without page faults and without the kernel zeroing them again (a fifth of a
    // PNG page's time went there). No size is mapped: a see-through page's 4-byte raster is beyond
    // the largest mapping threshold the allocator takes.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    if (argc == 2 && std::string(argv[1]) == "--count")
        return countPagesMode(STDIN_FILENO, STDOUT_FILENO);

    // The interpreter prints to stdout and might read stdin.
    int in = -1;
    int out = -1;
    if (!HelperIo::takeProtocolStreams(in, out))
        return 3;

    Interpreter current;
    Interpreter legacy(true);
    const auto readExact = [in](void* buffer, std::size_t length) { return HelperIo::readAll(in, buffer, length); };
    std::vector<std::string> fields;
    while (RenderProtocol::decodeRequest(readExact, fields)) {
        PageRequest request;
        std::string why;
        Outcome outcome;
        RenderProtocol::Renderer drawnBy = RenderProtocol::Renderer::None;
        if (!RenderProtocol::parseRequest(fields, request, why)) {
            std::fprintf(stderr, "orvane-gs-render: refused request: %s\n", why.c_str());
            outcome = {RenderProtocol::kBadRequest, 0, 0};
        } else {
            outcome = renderRequest(current, legacy, request, drawnBy);
        }
        RenderProtocol::ReplyFields answer{request.id, outcome.result, outcome.systemError, outcome.page};
        answer.notes = RenderProtocol::notes(drawnBy, outcome.damaged, outcome.plain);
        const RenderProtocol::Reply reply = RenderProtocol::encodeReply(answer);
        if (!HelperIo::writeAll(out, reply.data(), reply.size()))
            return 4;
    }
    return 0;
}
