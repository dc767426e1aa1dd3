/*
 * Maps each rendering choice to its lower-case name and back, using one constant table per enum.
 * Two templates, shared by all three kinds of choice, search these tables linearly. name() and the
 * *Named() lookups read the same table, so a name read back gives the value it came from.
 */
#include "PageRendering.h"

#include <array>
#include <utility>

namespace
{
// Value and name pairs. An enumerator without a row here makes name() return an empty text for it.
template <typename T, std::size_t N> using Names = std::array<std::pair<T, const char*>, N>;

constexpr Names<RendererChoice, 3> kRenderers{{{RendererChoice::Auto, "auto"},
                                               {RendererChoice::Ghostscript, "ghostscript"},
                                               {RendererChoice::Poppler, "poppler"}}};
constexpr Names<PageBox, 5> kBoxes{{{PageBox::Media, "media"},
                                    {PageBox::Crop, "crop"},
                                    {PageBox::Trim, "trim"},
                                    {PageBox::Bleed, "bleed"},
                                    {PageBox::Art, "art"}}};
constexpr Names<AnnotationMode, 3> kAnnotations{
    {{AnnotationMode::Screen, "screen"}, {AnnotationMode::Print, "print"}, {AnnotationMode::None, "none"}}};

template <typename T, std::size_t N> QString nameIn(const Names<T, N>& names, T value)
{
    for (const auto& [v, n] : names)
        if (v == value)
            return QString::fromLatin1(n);
    return QString();
}

template <typename T, std::size_t N> std::optional<T> valueIn(const Names<T, N>& names, const QString& name)
{
    for (const auto& [v, n] : names)
        if (name == QLatin1String(n))
            return v;
    return std::nullopt;
}
} // namespace

namespace PageRendering
{
QString name(RendererChoice choice)
{
    return nameIn(kRenderers, choice);
}

QString name(PageBox box)
{
    return nameIn(kBoxes, box);
}

QString name(AnnotationMode mode)
{
    return nameIn(kAnnotations, mode);
}

std::optional<RendererChoice> rendererNamed(const QString& name)
{
    return valueIn(kRenderers, name);
}

std::optional<PageBox> pageBoxNamed(const QString& name)
{
    return valueIn(kBoxes, name);
}

std::optional<AnnotationMode> annotationsNamed(const QString& name)
{
    return valueIn(kAnnotations, name);
}
} // namespace PageRendering
