#include "OutputSize.h"

#include "PopplerFile.h"

#include <algorithm>
#include <poppler-document.h>
#include <poppler-page.h>

namespace OutputSize
{
double resolutionForBox(double pageWidthPt, double pageHeightPt, int widthPx, int heightPx)
{
    if (pageWidthPt <= 0 || pageHeightPt <= 0 || (widthPx <= 0 && heightPx <= 0))
        return 0;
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
    return QString::number(dpi, 'g', 9);
}

namespace
{
poppler::page_box_enum popplerBox(PageBox box)
{
    switch (box) {
    case PageBox::Media:
        return poppler::media_box;
    case PageBox::Trim:
        return poppler::trim_box;
    case PageBox::Bleed:
        return poppler::bleed_box;
    case PageBox::Art:
        return poppler::art_box;
    default:
        return poppler::crop_box;
    }
}

std::optional<QSizeF> sizeOf(poppler::document& doc, int page, PageBox pageBox)
{
    if (page < 1 || page > doc.pages())
        return std::nullopt;
    const std::unique_ptr<poppler::page> p(doc.create_page(page - 1));
    if (!p)
        return std::nullopt;
    // Poppler gives a box clipped to the MediaBox, and a missing one as the CropBox, as the
    // interpreter draws it when asked for that box and the CropBox.
    const poppler::rectf box = p->page_rect(popplerBox(pageBox));
    const poppler::page::orientation_enum turn = p->orientation();
    if (turn == poppler::page::landscape || turn == poppler::page::seascape)
        return QSizeF(box.height(), box.width());
    return QSizeF(box.width(), box.height());
}
} // namespace

std::optional<QSizeF> pageSizePoints(const QString& pdfPath, const QString& password, int page, PageBox box)
{
    const std::unique_ptr<poppler::document> doc = openPopplerDocument(pdfPath, password);
    if (!doc)
        return std::nullopt;
    return sizeOf(*doc, page, box);
}

QVector<QSizeF> pageSizesPoints(const QString& pdfPath, const QString& password, PageBox box)
{
    QVector<QSizeF> sizes;
    const std::unique_ptr<poppler::document> doc = openPopplerDocument(pdfPath, password);
    if (!doc)
        return sizes;
    for (int page = 1; page <= doc->pages(); ++page)
        sizes << sizeOf(*doc, page, box).value_or(QSizeF());
    return sizes;
}
} // namespace OutputSize
