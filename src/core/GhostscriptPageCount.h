#pragma once

#include <QString>

// Ghostscript's page count of a document, asked of the render helper in a process of its own
// (`orvane-gs-render --count`), so a hostile file can only cost that process. For files poppler
// cannot open that the interpreter can still draw.
namespace GhostscriptPageCount
{
// Pages the interpreter finds in `pdfPath` opened with `password`; 0 when it finds none, cannot
// open the file, or takes longer than `timeoutMs` (then the helper is killed).
int count(const QString& pdfPath, const QString& password = QString(), int timeoutMs = 20000);
} // namespace GhostscriptPageCount
