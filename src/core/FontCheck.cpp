/*
 * Finds the fonts a PDF uses without embedding them, drops the standard 14, and formats the
 * warning about the rest. Both substitutedFonts overloads open a PdfDocument and pass it, with a
 * page list, to substituted, which asks for the unembedded fonts and filters them with
 * isStandardFont. A failed open or failed query sets `ok` false and gives an empty list.
 */
#include "FontCheck.h"

#include "PdfDocument.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>

namespace FontCheck
{
bool isStandardFont(const QString& name)
{
    static const std::array<QLatin1String, 14> standard = {QLatin1String("Times-Roman"),
                                                           QLatin1String("Times-Bold"),
                                                           QLatin1String("Times-Italic"),
                                                           QLatin1String("Times-BoldItalic"),
                                                           QLatin1String("Helvetica"),
                                                           QLatin1String("Helvetica-Bold"),
                                                           QLatin1String("Helvetica-Oblique"),
                                                           QLatin1String("Helvetica-BoldOblique"),
                                                           QLatin1String("Courier"),
                                                           QLatin1String("Courier-Bold"),
                                                           QLatin1String("Courier-Oblique"),
                                                           QLatin1String("Courier-BoldOblique"),
                                                           QLatin1String("Symbol"),
                                                           QLatin1String("ZapfDingbats")};
    // A subset prefix is removed only when '+' is the seventh character: "ABCDEF+Helvetica" has
    // '+' at index 6 and is tested as "Helvetica", while "AB+Helvetica" keeps its whole name and
    // is not standard.
    const qsizetype plus = name.indexOf(u'+');
    const QString bare = plus == 6 ? name.mid(plus + 1) : name;
    return std::find(standard.begin(), standard.end(), bare) != standard.end();
}

namespace
{
QStringList substituted(PdfDocument& doc, const QVector<int>& pages, bool* ok)
{
    // `ok` reports only whether the query answered; when it did not, value_or leaves the list
    // empty.
    std::optional<QStringList> fonts = doc.unembeddedFonts(pages);
    if (ok)
        *ok = fonts.has_value();
    QStringList names;
    for (const QString& name : fonts.value_or(QStringList()))
        if (!isStandardFont(name))
            names << name;
    return names;
}

bool opened(PdfDocument& doc, const QString& pdfPath, const QString& password)
{
    // A FIFO or a device would block or read without end; PdfDocument opens regular files only.
    return doc.open(pdfPath, passwordBytes(password)) == 0;
}
} // namespace

QStringList substitutedFonts(const QString& pdfPath, const QString& password, bool* ok)
{
    PdfDocument doc;
    if (!opened(doc, pdfPath, password)) {
        if (ok)
            *ok = false;
        return {};
    }
    // A negative page count gives no pages; otherwise iota numbers them from 1, so 3 pages become
    // {1, 2, 3}.
    QVector<int> pages(std::max(0, doc.pageCount()));
    std::iota(pages.begin(), pages.end(), 1);
    return substituted(doc, pages, ok);
}

QStringList substitutedFonts(const QString& pdfPath, const QString& password, const QVector<int>& pages, bool* ok,
                             std::function<bool()> keepGoing)
{
    PdfDocument doc;
    // This is set before open, so the callback is already in place while the file is opened.
    doc.setKeepGoing(std::move(keepGoing), 0);
    if (!opened(doc, pdfPath, password)) {
        if (ok)
            *ok = false;
        return {};
    }
    return substituted(doc, pages, ok);
}

QString warningLine(const QString& pdfPath, const QStringList& fonts)
{
    // The two-argument arg fills %1 and %2 in one pass, so a '%' inside the path is not read as a
    // marker; "a.pdf" with {Arial, Calibri} gives "a.pdf: fonts not embedded, substituted: Arial,
    // Calibri".
    return QCoreApplication::translate("FontCheck", "%1: fonts not embedded, substituted: %2")
        .arg(pdfPath, fonts.join(QLatin1String(", ")));
}
} // namespace FontCheck
