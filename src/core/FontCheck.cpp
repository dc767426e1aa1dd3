#include "FontCheck.h"

#include "PopplerFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>
#include <poppler-document.h>
#include <poppler-font.h>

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
    const qsizetype plus = name.indexOf(u'+');
    const QString bare = plus == 6 ? name.mid(plus + 1) : name;
    return std::find(standard.begin(), standard.end(), bare) != standard.end();
}

namespace
{
void noteFonts(const std::vector<poppler::font_info>& fonts, QStringList& names)
{
    for (const poppler::font_info& font : fonts) {
        if (font.is_embedded() || font.type() == poppler::font_info::type3)
            continue;
        const QString name = QString::fromStdString(font.name());
        if (!name.isEmpty() && !isStandardFont(name) && !names.contains(name))
            names << name;
    }
}
} // namespace

QStringList substitutedFonts(const QString& pdfPath, const QString& password, bool* ok)
{
    const std::unique_ptr<poppler::document> doc = openPopplerDocument(pdfPath, password);
    if (ok)
        *ok = doc != nullptr;
    QStringList names;
    if (!doc)
        return names;
    const std::unique_ptr<poppler::font_iterator> fonts(doc->create_font_iterator());
    while (fonts && fonts->has_next())
        noteFonts(fonts->next(), names);
    return names;
}

QStringList substitutedFonts(const QString& pdfPath, const QString& password, const QVector<int>& pages,
                             bool* ok)
{
    const std::unique_ptr<poppler::document> doc = openPopplerDocument(pdfPath, password);
    if (ok)
        *ok = doc != nullptr;
    QStringList names;
    if (!doc)
        return names;
    QVector<int> wanted = pages;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const int pageCount = doc->pages();
    // One iterator per run of consecutive pages: an iterator reads every page it passes.
    for (qsizetype i = 0; i < wanted.size();) {
        const int first = wanted.at(i);
        qsizetype end = i + 1;
        while (end < wanted.size() && wanted.at(end) == wanted.at(end - 1) + 1)
            ++end;
        if (first >= 1 && first <= pageCount) {
            const std::unique_ptr<poppler::font_iterator> fonts(doc->create_font_iterator(first - 1));
            for (qsizetype n = i; n < end && fonts && fonts->has_next(); ++n)
                noteFonts(fonts->next(), names);
        }
        i = end;
    }
    return names;
}

QString warningLine(const QString& pdfPath, const QStringList& fonts)
{
    return QCoreApplication::translate("FontCheck", "%1: fonts not embedded, substituted: %2")
        .arg(pdfPath, fonts.join(QLatin1String(", ")));
}
} // namespace FontCheck
