#pragma once

#include "RenderProtocol.h"

#include <QString>
#include <optional>

// How the pages of a run are drawn: which renderer, which of a page's boxes becomes the image, which
// annotations show. Each choice has one lower-case name, used alike on the command line, in the
// settings and between the worker and the render helpers.

// Which renderer draws the pages.
enum class RendererChoice {
    Auto,        // Ghostscript; a page it cannot draw cleanly goes to its older PDF reader, then to poppler
    Ghostscript, // Ghostscript only (its current reader, then its older one)
    Poppler,     // poppler only
};

// The area of the page the image shows: media (the whole sheet), crop (what viewers show, the
// default), trim, bleed or art (each the CropBox when the page names none).
using PageBox = RenderProtocol::PageBox;
// Which annotations (comments, highlights, notes, form fields) are drawn: screen (those a viewer
// shows, the default), print (only those marked for printing) or none.
using AnnotationMode = RenderProtocol::AnnotationMode;

namespace PageRendering
{
QString name(RendererChoice choice);
QString name(PageBox box);
QString name(AnnotationMode mode);
// The choice of that name (exactly as name() gives it); none for any other text.
std::optional<RendererChoice> rendererNamed(const QString& name);
std::optional<PageBox> pageBoxNamed(const QString& name);
std::optional<AnnotationMode> annotationsNamed(const QString& name);
} // namespace PageRendering
