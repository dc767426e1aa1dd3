#include "FontCheck.h"

#include "PopplerFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <memory>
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

QStringList substitutedFonts(const QString& pdfPath, const QString& password, bool* ok)
{
    const std::unique_ptr<poppler::document> doc = openPopplerDocument(pdfPath, password);
    if (ok)
        *ok = doc != nullptr;
    QStringList names;
    if (!doc)
        return names;
    const std::unique_ptr<poppler::font_iterator> fonts(doc->create_font_iterator());
    while (fonts && fonts->has_next()) {
        for (const poppler::font_info& font : fonts->next()) {
            if (font.is_embedded() || font.type() == poppler::font_info::type3)
                continue;
            const QString name = QString::fromStdString(font.name());
            if (!name.isEmpty() && !isStandardFont(name) && !names.contains(name))
                names << name;
        }
    }
    return names;
}

QString warningLine(const QString& pdfPath, const QStringList& fonts)
{
    return QCoreApplication::translate("FontCheck", "%1: fonts not embedded, substituted: %2")
        .arg(pdfPath, fonts.join(QLatin1String(", ")));
}
} // namespace FontCheck
