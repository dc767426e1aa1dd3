// orvane-thumbnailer: opens PDF files with poppler in a process of its own, so that a file that makes
// poppler loop, run out of memory or crash costs this process only. It answers whether a file needs
// a password and how many pages it has (page counting when files are added), draws page thumbnails
// for the page picker, and tells a conversion the fonts its pages lack and the sizes of its pages.
// The program kills it when an answer takes too long. See ThumbnailerProtocol.h.

#include "HelperIo.h"
#include "RenderProtocol.h"
#include "ThumbnailerProtocol.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using namespace ThumbnailerProtocol;

bool readU32(int fd, std::uint32_t& value)
{
    return HelperIo::readAll(fd, &value, sizeof value);
}

bool readText(int fd, std::string& text)
{
    std::uint32_t length = 0;
    if (!readU32(fd, length) || length > kMaxTextBytes)
        return false;
    text.resize(length);
    return length == 0 || HelperIo::readAll(fd, text.data(), length);
}

// The pages of a fonts or sizes request.
bool readPages(int fd, std::vector<std::uint32_t>& pages)
{
    std::uint32_t count = 0;
    if (!readU32(fd, count) || count > kMaxPages)
        return false;
    pages.resize(count);
    return count == 0 || HelperIo::readAll(fd, pages.data(), count * sizeof(std::uint32_t));
}

poppler::page_box_enum popplerBox(std::uint32_t box)
{
    switch (static_cast<RenderProtocol::PageBox>(box)) {
    case RenderProtocol::PageBox::Media:
        return poppler::media_box;
    case RenderProtocol::PageBox::Trim:
        return poppler::trim_box;
    case RenderProtocol::PageBox::Bleed:
        return poppler::bleed_box;
    case RenderProtocol::PageBox::Art:
        return poppler::art_box;
    default:
        return poppler::crop_box;
    }
}

// Poppler's syntax errors on damaged files are not the program's messages.
void ignoreMessage(const std::string&, void*)
{
}

class Session
{
public:
    explicit Session(int out) : m_out(out)
    {
    }

    bool open(std::uint32_t boxWidth, std::uint32_t boxHeight, const std::string& path,
              const std::string& password)
    {
        m_doc.reset();
        m_boxWidth = std::clamp<std::uint32_t>(boxWidth, 1, kMaxBoxSide);
        m_boxHeight = std::clamp<std::uint32_t>(boxHeight, 1, kMaxBoxSide);
        OpenStatus status = Unreadable;
        std::int32_t pages = 0;
        std::int32_t stated = 0;
        struct stat st {};
        // A FIFO or a device would block or read without end; only regular files are PDFs here.
        if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            // Tried as owner and as user password: either one opens the document.
            std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path, password, password));
            if (doc && doc->is_locked()) {
                status = Locked;
            } else if (doc) {
                status = Opened;
                stated = std::max(0, doc->pages());
                pages = existingPages(*doc, stated);
                m_doc = std::move(doc);
            }
        }
        std::string reply;
        appendU32(reply, status);
        appendU32(reply, static_cast<std::uint32_t>(pages));
        appendU32(reply, static_cast<std::uint32_t>(stated));
        return HelperIo::writeAll(m_out, reply.data(), reply.size());
    }

    bool page(std::uint32_t index)
    {
        poppler::image image = render(index);
        const bool drawn = image.is_valid() && image.format() == poppler::image::format_argb32;
        const std::uint32_t width = drawn ? static_cast<std::uint32_t>(image.width()) : 0;
        const std::uint32_t height = drawn ? static_cast<std::uint32_t>(image.height()) : 0;
        std::string header;
        appendU32(header, index);
        appendU32(header, width);
        appendU32(header, height);
        if (!HelperIo::writeAll(m_out, header.data(), header.size()))
            return false;
        const char* rows = image.const_data();
        for (std::uint32_t y = 0; y < height; ++y) {
            if (!HelperIo::writeAll(m_out, rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.bytes_per_row()),
                          static_cast<std::size_t>(width) * 4))
                return false;
        }
        return true;
    }

    // Fonts of `pages` that the renderers have to substitute for (see the protocol).
    bool fonts(std::vector<std::uint32_t> pages)
    {
        std::string reply;
        if (!m_doc) {
            appendU32(reply, kNoAnswer);
            return HelperIo::writeAll(m_out, reply.data(), reply.size());
        }
        std::sort(pages.begin(), pages.end());
        pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
        const std::uint32_t pageCount = static_cast<std::uint32_t>(std::max(0, m_doc->pages()));
        std::vector<std::string> names;
        // One iterator per run of consecutive pages: an iterator reads every page it passes.
        for (std::size_t i = 0; i < pages.size();) {
            const std::uint32_t first = pages[i];
            std::size_t end = i + 1;
            while (end < pages.size() && pages[end] == pages[end - 1] + 1)
                ++end;
            if (first >= 1 && first <= pageCount) {
                const std::unique_ptr<poppler::font_iterator> iterator(
                    m_doc->create_font_iterator(static_cast<int>(first - 1)));
                for (std::size_t n = i; n < end && iterator && iterator->has_next(); ++n) {
                    for (const poppler::font_info& font : iterator->next()) {
                        if (font.is_embedded() || font.type() == poppler::font_info::type3 || font.name().empty())
                            continue;
                        if (std::find(names.begin(), names.end(), font.name()) == names.end())
                            names.push_back(font.name());
                    }
                }
            }
            i = end;
        }
        appendU32(reply, static_cast<std::uint32_t>(names.size()));
        for (const std::string& name : names) {
            const std::string cut = name.substr(0, kMaxTextBytes);
            appendU32(reply, static_cast<std::uint32_t>(cut.size()));
            reply += cut;
        }
        return HelperIo::writeAll(m_out, reply.data(), reply.size());
    }

    // Sizes in points of `pages` as the renderers lay them out (see the protocol).
    bool pageSizes(std::uint32_t box, const std::vector<std::uint32_t>& pages)
    {
        std::string reply;
        if (!m_doc) {
            appendU32(reply, kNoAnswer);
            return HelperIo::writeAll(m_out, reply.data(), reply.size());
        }
        appendU32(reply, static_cast<std::uint32_t>(pages.size()));
        const std::uint32_t pageCount = static_cast<std::uint32_t>(std::max(0, m_doc->pages()));
        for (const std::uint32_t number : pages) {
            double size[2] = {0, 0};
            const std::unique_ptr<poppler::page> page(
                number >= 1 && number <= pageCount ? m_doc->create_page(static_cast<int>(number - 1)) : nullptr);
            if (page) {
                // Poppler gives a box clipped to the MediaBox, and a missing one as the CropBox, as
                // the interpreter draws it when asked for that box and the CropBox.
                const poppler::rectf rect = page->page_rect(popplerBox(box));
                const poppler::page::orientation_enum turn = page->orientation();
                const bool turned = turn == poppler::page::landscape || turn == poppler::page::seascape;
                size[0] = turned ? rect.height() : rect.width();
                size[1] = turned ? rect.width() : rect.height();
            }
            reply.append(reinterpret_cast<const char*>(size), sizeof size);
        }
        return HelperIo::writeAll(m_out, reply.data(), reply.size());
    }

private:
    // The pages the tree holds; its /Count may state more. The pages that exist come first: the last
    // one is found without visiting every page a wrong /Count claims. A tree that gives no page at all
    // is left as it states.
    static std::int32_t existingPages(poppler::document& doc, std::int32_t stated)
    {
        const auto exists = [&doc](int index) {
            return std::unique_ptr<poppler::page>(doc.create_page(index)) != nullptr;
        };
        if (stated <= 0 || exists(stated - 1))
            return stated;
        int low = 0;           // pages known to exist
        int high = stated - 1; // no page exists beyond this count
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (exists(middle - 1))
                low = middle;
            else
                high = middle - 1;
        }
        return low > 0 ? low : stated;
    }

    poppler::image render(std::uint32_t index)
    {
        if (!m_doc || index >= static_cast<std::uint32_t>(m_doc->pages()))
            return {};
        const std::unique_ptr<poppler::page> page(m_doc->create_page(static_cast<int>(index)));
        if (!page)
            return {};
        // The crop box, turned as the page's rotation turns it when drawn.
        const poppler::rectf box = page->page_rect(poppler::crop_box);
        double width = box.width();
        double height = box.height();
        if (page->orientation() == poppler::page::landscape || page->orientation() == poppler::page::seascape)
            std::swap(width, height);
        if (!(width > 0) || !(height > 0))
            return {};
        const double scale = std::min(m_boxWidth / width, m_boxHeight / height);
        poppler::page_renderer renderer;
        renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
        renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
        renderer.set_image_format(poppler::image::format_argb32);
        return renderer.render_page(page.get(), 72.0 * scale, 72.0 * scale);
    }

    const int m_out;
    std::unique_ptr<poppler::document> m_doc;
    std::uint32_t m_boxWidth = 1;
    std::uint32_t m_boxHeight = 1;
};

} // namespace

int main()
{
    if (!HelperIo::tieToParent("ORVANE_THUMBNAILER_PARENT"))
        return 5;
    poppler::set_debug_error_function(ignoreMessage, nullptr);

    Session session(STDOUT_FILENO);
    for (;;) {
        std::uint32_t type = 0;
        if (!readU32(STDIN_FILENO, type))
            return 0;
        if (type == kOpen) {
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            std::string path;
            std::string password;
            if (!readU32(STDIN_FILENO, width) || !readU32(STDIN_FILENO, height) || !readText(STDIN_FILENO, path) ||
                !readText(STDIN_FILENO, password))
                return 3;
            if (!session.open(width, height, path, password))
                return 4;
        } else if (type == kPage) {
            std::uint32_t index = 0;
            if (!readU32(STDIN_FILENO, index))
                return 3;
            if (!session.page(index))
                return 4;
        } else if (type == kFonts || type == kPageSizes) {
            std::uint32_t box = 0;
            std::vector<std::uint32_t> pages;
            if ((type == kPageSizes && !readU32(STDIN_FILENO, box)) || !readPages(STDIN_FILENO, pages))
                return 3;
            if (!(type == kFonts ? session.fonts(std::move(pages)) : session.pageSizes(box, pages)))
                return 4;
        } else {
            return 3;
        }
    }
}
