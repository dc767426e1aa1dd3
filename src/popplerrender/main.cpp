// orvane-poppler-render: the renderer the conversion falls back on when Ghostscript cannot draw a
// page (or draws it with errors). It draws pages with poppler's Splash backend in a process of its
// own, for the same reasons as orvane-gs-render: a hostile file can hang or crash a renderer, and
// that must cost one process, killable and time-limited by the worker, never the program. It speaks
// the same protocol and writes images with the same encoders, unnamed until whole.

#include "ImageCheck.h"
#include "HelperIo.h"
#include "ImageFile.h"
#include "PlainPageCheck.h"
#include "RasterSink.h"
#include "RenderProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using RenderProtocol::Colour;
using RenderProtocol::PageRequest;

// Poppler's error messages while a page is drawn: any of them means the page's content is not what
// the file meant (a broken stream, an unknown operator, a missing object).
int gPageErrors = 0;
void countError(const std::string& message, void*)
{
    ++gPageErrors;
    if (std::getenv("ORVANE_GS_VERBOSE"))
        std::fprintf(stderr, "orvane-poppler-render: %s\n", message.c_str());
}

// Poppler's own error for a page it cannot give (a page tree promising more pages than it holds).
constexpr std::int32_t kPageMissing = -1;

using RenderProtocol::Outcome;

class Document
{
public:
    // The document `path` opened with `password`, kept open for the requests that follow.
    poppler::document* open(const std::string& path, const std::string& password)
    {
        if (m_doc && path == m_path && password == m_password)
            return m_doc.get();
        m_doc.reset(poppler::document::load_from_file(path, password, password));
        if (m_doc && m_doc->is_locked())
            m_doc.reset();
        m_path = path;
        m_password = password;
        return m_doc.get();
    }

private:
    std::unique_ptr<poppler::document> m_doc;
    std::string m_path;
    std::string m_password;
};

// The part of the rendered page (the CropBox, turned by the page's rotation) that `box` covers, in
// pixels. Poppler draws only within the CropBox, so a larger MediaBox gives the CropBox.
struct Slice
{
    int x = -1, y = -1, w = -1, h = -1;
};

Slice sliceFor(const poppler::page& page, RenderProtocol::PageBox box, double dpi)
{
    const poppler::rectf crop = page.page_rect(poppler::crop_box);
    poppler::rectf wanted = crop;
    switch (box) {
    case RenderProtocol::PageBox::Trim:
        wanted = page.page_rect(poppler::trim_box);
        break;
    case RenderProtocol::PageBox::Bleed:
        wanted = page.page_rect(poppler::bleed_box);
        break;
    case RenderProtocol::PageBox::Art:
        wanted = page.page_rect(poppler::art_box);
        break;
    default:
        return {};
    }
    const double left = std::max(wanted.left(), crop.left());
    const double right = std::min(wanted.right(), crop.right());
    const double bottom = std::min(std::max(wanted.top(), wanted.bottom()), std::max(crop.top(), crop.bottom()));
    const double top = std::max(std::min(wanted.top(), wanted.bottom()), std::min(crop.top(), crop.bottom()));
    if (right <= left || bottom <= top)
        return {};
    const double s = dpi / 72.0;
    // In the unturned page, pixels from the CropBox's top left corner (PDF's y axis points up).
    const double cropTop = std::max(crop.top(), crop.bottom());
    const int u = static_cast<int>(std::lround((left - crop.left()) * s));
    const int v = static_cast<int>(std::lround((cropTop - bottom) * s));
    const int w = std::max(1, static_cast<int>(std::lround((right - left) * s)));
    const int h = std::max(1, static_cast<int>(std::lround((bottom - top) * s)));
    const int pageW = static_cast<int>(std::lround(crop.width() * s));
    const int pageH = static_cast<int>(std::lround(std::abs(crop.height()) * s));
    switch (page.orientation()) {
    case poppler::page::landscape: // turned a quarter clockwise
        return {pageH - v - h, u, h, w};
    case poppler::page::upside_down:
        return {pageW - u - w, pageH - v - h, w, h};
    case poppler::page::seascape:
        return {v, pageW - u - w, h, w};
    default:
        return {u, v, w, h};
    }
}

// Rows of `image` as the encoder wants them: RGB, gray, or 1 bit a pixel (1 = ink).
bool writeImage(Encoders::RasterSink& sink, const poppler::image& image, Colour colour)
{
    const int width = image.width();
    const int height = image.height();
    const char* data = image.const_data();
    const int stride = image.bytes_per_row();
    if (colour != Colour::Mono)
        return sink.writeRows(reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(stride),
                              static_cast<std::uint32_t>(height));
    std::vector<std::uint8_t> row(static_cast<std::size_t>((width + 7) / 8));
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0);
        const auto* gray = reinterpret_cast<const std::uint8_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            if (gray[x] < 128)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        if (!sink.writeRows(row.data(), row.size(), 1))
            return false;
    }
    return true;
}

std::set<std::string> gCleanedFolders;

Outcome renderRequest(Document& document, const PageRequest& request)
{
    const int first = request.pages.front();
    // A see-through background is drawn by Ghostscript only.
    if (request.colour == Colour::RgbAlpha)
        return {RenderProtocol::kBadRequest, 0, first};
    gPageErrors = 0;
    poppler::document* doc = document.open(request.pdfPath, request.password);
    if (!doc)
        return {RenderProtocol::kDocumentNotOpened, kPageMissing, first};

    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, request.smoothing);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, request.smoothing);
    renderer.set_image_format(request.colour == Colour::Rgb ? poppler::image::format_rgb24
                                                            : poppler::image::format_gray8);

    Encoders::ImageFile image;
    if (const int error = image.create(request.outputFolder))
        return {RenderProtocol::kOutputNotCreated, error, first};
    if (image.hasPartName() && gCleanedFolders.insert(request.outputFolder).second)
        Encoders::removeStaleParts(request.outputFolder);
    const auto sink = std::make_unique<Encoders::PlainPageCheck>(Encoders::makeRasterSink(request.format, image.fd()));
    bool damaged = false;
    for (std::size_t i = 0; i < request.pages.size(); ++i) {
        const int number = request.pages[i];
        const double resolution = request.resolutions[i];
        const std::unique_ptr<poppler::page> page(number <= doc->pages() ? doc->create_page(number - 1) : nullptr);
        if (!page)
            return {kPageMissing, 0, number};
        gPageErrors = 0;
        const Slice slice = sliceFor(*page, request.pageBox, resolution);
        const poppler::image drawn =
            renderer.render_page(page.get(), resolution, resolution, slice.x, slice.y, slice.w, slice.h);
        if (!drawn.is_valid())
            return {kPageMissing, 0, number};
        damaged = damaged || gPageErrors > 0;
        if (damaged && request.cleanOnly)
            return {RenderProtocol::kNotClean, 0, number, true};
        Encoders::RasterShape shape;
        shape.width = static_cast<std::uint32_t>(drawn.width());
        shape.height = static_cast<std::uint32_t>(drawn.height());
        shape.pixels = request.colour == Colour::Gray   ? Encoders::Pixels::Gray
                      : request.colour == Colour::Mono ? Encoders::Pixels::Mono
                                                       : Encoders::Pixels::Rgb;
        shape.dpiX = shape.dpiY = resolution;
        shape.jpegQuality = request.quality;
        shape.tiffCompression = request.tiffCompression;
        if (!sink->beginPage(shape) || !writeImage(*sink, drawn, request.colour) || !sink->endPage())
            return {RenderProtocol::kImageNotWritten, sink->error(), number};
    }
    if (!sink->finish())
        return {RenderProtocol::kImageNotWritten, sink->error(), request.pages.back()};
    const bool plain = sink->anyPagePlain();
    if (plain && request.inkOnly)
        return {RenderProtocol::kNoInk, 0, first, damaged, true};
    if (!ImageCheck::isComplete(image.fd()))
        return {RenderProtocol::kImageIncomplete, Encoders::spaceError(image.fd(), 0), first};
    if (const int error = image.place(request.outputPath, request.replace))
        return {RenderProtocol::kImageNotPlaced, error, first};
    return {0, 0, 0, damaged, plain};
}

} // namespace

int main()
{
    if (!HelperIo::tieToParent("ORVANE_RENDER_PARENT"))
        return 5;

    int in = -1;
    int out = -1;
    if (!HelperIo::takeProtocolStreams(in, out))
        return 3;
    poppler::set_debug_error_function(countError, nullptr);

    Document document;
    const auto readExact = [in](void* buffer, std::size_t length) { return HelperIo::readAll(in, buffer, length); };
    std::vector<std::string> fields;
    while (RenderProtocol::decodeRequest(readExact, fields)) {
        PageRequest request;
        std::string why;
        Outcome outcome;
        if (!RenderProtocol::parseRequest(fields, request, why)) {
            std::fprintf(stderr, "orvane-poppler-render: refused request: %s\n", why.c_str());
            outcome = {RenderProtocol::kBadRequest, 0, 0};
        } else {
            outcome = renderRequest(document, request);
        }
        RenderProtocol::ReplyFields reply{request.id, outcome.result, outcome.systemError, outcome.page};
        reply.notes = RenderProtocol::notes(RenderProtocol::Renderer::Poppler, outcome.damaged, outcome.plain);
        const RenderProtocol::Reply bytes = RenderProtocol::encodeReply(reply);
        if (!HelperIo::writeAll(out, bytes.data(), bytes.size()))
            return 4;
    }
    return 0;
}
