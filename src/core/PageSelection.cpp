#include "PageSelection.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace
{

constexpr int kFirstPage = 1;
constexpr int kLastPage = 9999;

// Any control character or space counts as a blank; NUL does not.
bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Splits `text` at `separator`. Blanks around pieces are dropped and a run of blanks also ends a
// piece; two separators in a row, a leading one or a trailing one each give an empty piece. An empty
// or blank text gives none.
QStringList splitPieces(const QString& text, QChar separator)
{
    QStringList pieces;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && isBlank(text.at(i)))
            ++i;
    };

    skipBlanks();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && !isBlank(text.at(i)) && text.at(i) != separator)
            ++i;
        pieces.append(text.mid(start, i - start));
        skipBlanks();
        if (i < n && text.at(i) == separator) {
            if (i == n - 1)
                pieces.append(QString());
            ++i;
            skipBlanks();
        }
    }
    return pieces;
}

// A page number: optional '+', decimal digits (leading zeros allowed), value 1 to 9999.
std::optional<std::int32_t> toPageNumber(const QString& piece)
{
    const qsizetype n = piece.size();
    qsizetype i = 0;
    if (i < n && piece.at(i) == u'+')
        ++i;
    if (i >= n)
        return std::nullopt;
    std::int32_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = piece.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > kLastPage)
            return std::nullopt;
    }
    if (value < kFirstPage)
        return std::nullopt;
    return value;
}

// One end of a range: a page number or "last"; an empty second end (an open range) is the last page.
std::optional<std::int32_t> toRangeEnd(const QString& piece, bool openEndAllowed)
{
    if (piece.compare(QLatin1String("last"), Qt::CaseInsensitive) == 0 || (openEndAllowed && piece.isEmpty()))
        return PageSelection::kLastPageMark;
    return toPageNumber(piece);
}

} // namespace

PageSelection PageSelection::parse(const QString& text)
{
    PageSelection selection;
    selection.m_allPages = false;
    selection.m_text = text;
    const QStringList items = splitPieces(text, u',');
    PageArray ranges;
    ranges.reserve(items.size());
    for (const QString& item : items) {
        const QStringList ends = splitPieces(item, u'-');
        if (ends.isEmpty() || ends.size() > 2) {
            selection.m_valid = false;
            return selection;
        }
        const std::optional<std::int32_t> first = toRangeEnd(ends.at(0), false);
        const std::optional<std::int32_t> last = ends.size() == 2 ? toRangeEnd(ends.at(1), true) : first;
        if (!first || !last) {
            selection.m_valid = false;
            return selection;
        }
        ranges.append(PageRange{*first, *last});
    }
    selection.m_ranges = std::move(ranges);
    return selection;
}

PageArray PageSelection::rangesFor(int pageCount) const
{
    if (m_allPages || !m_valid)
        return {PageRange{1, pageCount}};
    PageArray ranges = m_ranges;
    for (PageRange& range : ranges) {
        const bool fromLast = range[0] == kLastPageMark;
        if (fromLast)
            range[0] = pageCount;
        // An open range that starts beyond the end names no page, rather than the last one backwards.
        if (range[1] == kLastPageMark)
            range[1] = fromLast ? pageCount : std::max(range[0], pageCount);
    }
    return ranges;
}

QVector<int> PageSelection::pagesFor(int pageCount) const
{
    QVector<int> pages;
    if (!m_valid || pageCount <= 0)
        return pages;
    QVector<bool> taken(pageCount + 1, false);
    for (const PageRange& r : rangesFor(pageCount)) {
        const int first = std::max(1, std::min(r[0], r[1]));
        const int last = std::min(pageCount, std::max(r[0], r[1]));
        for (int page = first; page <= last; ++page)
            taken[page] = true;
    }
    for (int page = 1; page <= pageCount; ++page) {
        if (taken.at(page))
            pages.append(page);
    }
    return pages;
}

bool PageSelection::namesPageOf(int pageCount) const
{
    if (m_allPages)
        return true;
    if (!m_valid || m_ranges.isEmpty())
        return false;
    return pageCount <= 0 || !pagesFor(pageCount).isEmpty();
}

QString PageSelection::textFor(QVector<int> pages)
{
    std::sort(pages.begin(), pages.end());
    QStringList items;
    qsizetype i = 0;
    while (i < pages.size()) {
        const int first = pages.at(i);
        if (first < kFirstPage || first > kLastPage) {
            ++i;
            continue;
        }
        int last = first;
        while (i < pages.size() && pages.at(i) <= last + 1 && pages.at(i) <= kLastPage)
            last = std::max(last, pages.at(i++));
        items.append(first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    return items.join(QStringLiteral(", "));
}
