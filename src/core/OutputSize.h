#pragma once

#include "PageRendering.h"

#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// Output in pixels instead of a resolution: the resolution that makes a page fit a box.
namespace OutputSize
{
// The resolution at which the interpreter renders a page of `pageWidthPt` x `pageHeightPt` points
// (as pageSizePoints gives it) into at most `widthPx` x `heightPx` pixels, the side that bounds
// the page getting exactly its number; a box side of 0 or less leaves that side free. The
// interpreter makes a side of p points at r dpi int(p * r / 72 + 0.5) pixels wide, r and p held as
// floats, so r = px * 72 / p lands on px. 0 when neither side is bounded or the page is empty.
// Below 1 dpi the interpreter refuses to render (a rangecheck in setscreen): a box of a few pixels
// on a large page is out of its reach.
double resolutionForBox(double pageWidthPt, double pageHeightPt, int widthPx, int heightPx);

// The resolution as the interpreter's -r argument: nine digits, enough for a float to read back
// the value the size was worked out from.
QString resolutionText(double dpi);

// Width and height in points of page `page` (from 1) of a PDF as the renderers lay it out: its
// `box` (within the MediaBox; a Trim, Bleed or ArtBox the page lacks is its CropBox), sides swapped
// for a page turned by 90 or 270 degrees. Empty when the file or the page cannot be read. The file is
// read in the poppler helper under its time limit (PdfDocument).
std::optional<QSizeF> pageSizePoints(const QString& pdfPath, const QString& password, int page,
                                     PageBox box = PageBox::Media);
// The same for pages `pages`, the document opened once; an empty size for a page that cannot be read.
// Nothing when the file cannot be read, or the helper crashed, ran past its time limit or `keepGoing`
// (asked while it works) said stop.
std::optional<QVector<QSizeF>> pageSizesPoints(const QString& pdfPath, const QString& password,
                                               const QVector<int>& pages, PageBox box = PageBox::Media,
                                               std::function<bool()> keepGoing = {});
} // namespace OutputSize
