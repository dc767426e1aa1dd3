// Page-selection texts: "3, 5, 7", "2-7" or any comma-separated mix of pages and ranges.

#include "PageSelection.h"

#include <QStringList>

#include <limits>
#include <optional>

namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 9999;

// Any control character or space counts as a blank; NUL does not.
bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Splits S at Sep. Blanks around pieces are dropped and a run of blanks also ends a piece; two separators
// in a row, a leading one or a trailing one each give an empty piece. An empty or blank text gives none.
QStringList SplitPieces(const QString& S, QChar Sep)
{
    QStringList pieces;
    const qsizetype n = S.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && IsBlank(S.at(i)))
            ++i;
    };

    skipBlanks();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && !IsBlank(S.at(i)) && S.at(i) != Sep)
            ++i;
        pieces.append(S.mid(start, i - start));
        skipBlanks();
        if (i < n && S.at(i) == Sep) {
            if (i == n - 1)
                pieces.append(QString());
            ++i;
            skipBlanks();
        }
    }
    return pieces;
}

// A signed decimal number of 32 bits (leading zeros allowed); nothing else converts.
std::optional<std::int32_t> ToInt32(const QString& piece)
{
    const qsizetype n = piece.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (piece.at(i) == u'+' || piece.at(i) == u'-')) {
        negative = piece.at(i) == u'-';
        ++i;
    }
    if (i >= n)
        return std::nullopt;

    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                        : std::int64_t(std::numeric_limits<std::int32_t>::max());
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = piece.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return std::int32_t(negative ? -value : value);
}

std::int32_t ConvertPiece(const QString& piece)
{
    const std::optional<std::int32_t> value = ToInt32(piece);
    if (!value)
        throw PageSelectionError(QStringLiteral("'%1' is not a valid integer value").arg(piece));
    return *value;
}

bool IsPageNumber(const QString& piece)
{
    const std::optional<std::int32_t> value = ToInt32(piece);
    return value && *value >= kFirstPage && *value <= kLastPage;
}

} // namespace

bool isValidPageSelection(const QString& Range)
{
    for (const QString& item : SplitPieces(Range, u',')) {
        const QStringList ends = SplitPieces(item, u'-');
        if (ends.isEmpty() || !IsPageNumber(ends.at(0)) || ends.size() > 2)
            return false;
        if (ends.size() == 2 && !IsPageNumber(ends.at(1)))
            return false;
    }
    return true;
}

PageArray parsePageSelection(const QString& Str)
{
    const QStringList items = SplitPieces(Str, u',');
    PageArray pages;
    pages.reserve(items.size());
    for (const QString& item : items) {
        const QStringList ends = SplitPieces(item, u'-');
        // An empty item has no number at all.
        const std::int32_t first = ConvertPiece(ends.isEmpty() ? QString() : ends.at(0));
        const std::int32_t last = ends.size() > 1 ? ConvertPiece(ends.at(1)) : first;
        pages.append(PageRange{first, last});
    }
    return pages;
}
