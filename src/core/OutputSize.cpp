/*
 * Works out the resolution that fits a page into a pixel box, and reads page sizes through
 * PdfDocument. pageSizePoints is the one-page case of pageSizesPoints and turns a failed read or
 * an empty size into nothing.
 */
#include "OutputSize.h"

#include "PdfDocument.h"

#include <algorithm>
#include <utility>

namespace OutputSize
{
double resolutionForBox(double pageWidthPt, double pageHeightPt, int widthPx, int heightPx)
{
    if (pageWidthPt <= 0 || pageHeightPt <= 0 || (widthPx <= 0 && heightPx <= 0))
        return 0;
    // A 612-point-wide page into 1224 pixels gives 1224 * 72 / 612 = 144 dpi.
    const double byWidth = widthPx > 0 ? widthPx * 72.0 / pageWidthPt : 0;
    const double byHeight = heightPx > 0 ? heightPx * 72.0 / pageHeightPt : 0;
    if (byWidth <= 0)
        return byHeight;
    if (byHeight <= 0)
        return byWidth;
    // The smaller one keeps the other side inside its bound: it rounds to at most the bound.
    return std::min(byWidth, byHeight);
}

QString resolutionText(double dpi)
{
    // Precision 9 in 'g' form writes 144.0 as "144", dropping trailing zeros.
    return QString::number(dpi, 'g', 9);
}

std::optional<QSizeF> pageSizePoints(const QString& pdfPath, const QString& password, int page, PageBox box)
{
    const std::optional<QVector<QSizeF>> sizes = pageSizesPoints(pdfPath, password, {page}, box);
    if (!sizes || sizes->size() != 1 || sizes->first().isEmpty())
        return std::nullopt;
    return sizes->first();
}

std::optional<QVector<QSizeF>> pageSizesPoints(const QString& pdfPath, const QString& password,
                                               const QVector<int>& pages, PageBox box,
                                               std::function<bool()> keepGoing)
{
    PdfDocument doc;
    doc.setKeepGoing(std::move(keepGoing), 0);
    // Any nonzero result from open gives nothing, and no sizes are read.
    if (doc.open(pdfPath, passwordBytes(password)) != 0)
        return std::nullopt;
    return doc.pageSizes(pages, box);
}
} // namespace OutputSize
