/*
 * Checks, explains and applies image-name patterns. check() and apply() read tokens through the
 * same two helpers, so both accept the same tokens. tokenEnd finds the brace that closes a '{' and
 * refuses one that another '{' interrupts. pageWidth reads a page token's padding. check() stops
 * at the first stray '}' or bad token, while apply() copies plain text and replaces each token it
 * recognises.
 */
#include "NamePattern.h"

#include <QCoreApplication>

namespace
{
// The token starting at `pos` (which holds '{'): its inner text and its end, or -1 when unclosed.
qsizetype tokenEnd(const QString& pattern, qsizetype pos)
{
    // With "{a{page}", the '{' at 0 sees the next '{' at 2 before the '}' at 7, so it returns -1
    // and counts as unclosed.
    const qsizetype close = pattern.indexOf(u'}', pos + 1);
    const qsizetype nextOpen = pattern.indexOf(u'{', pos + 1);
    if (close < 0 || (nextOpen >= 0 && nextOpen < close))
        return -1;
    return close;
}

// 0 for {page}, N for {page:N}, -1 for anything else.
int pageWidth(QStringView inner)
{
    if (inner == u"page")
        return 0;
    // Six characters allow a single digit: "page:12" is refused here, and "page:0" fails the range
    // test below, so widths run 1 to 9.
    if (!inner.startsWith(u"page:") || inner.size() != 6)
        return -1;
    const QChar digit = inner.at(5);
    return digit >= u'1' && digit <= u'9' ? digit.digitValue() : -1;
}
} // namespace

namespace NamePattern
{
Error check(const QString& pattern, QString* badToken)
{
    if (pattern.isEmpty())
        return Error::Empty;
    if (pattern.contains(u'/'))
        return Error::Separator;
    bool hasPage = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A '}' reached here was not consumed by a token, since i jumps to each token's close, so
        // it is stray.
        if (pattern.at(i) == u'}') {
            if (badToken)
                *badToken = QStringLiteral("}");
            return Error::UnknownToken;
        }
        if (pattern.at(i) != u'{')
            continue;
        const qsizetype end = tokenEnd(pattern, i);
        const QStringView inner = end < 0 ? QStringView() : QStringView(pattern).mid(i + 1, end - i - 1);
        if (end < 0 || (inner != u"name" && pageWidth(inner) < 0)) {
            if (badToken)
                *badToken = end < 0 ? pattern.mid(i) : pattern.mid(i, end - i + 1);
            return Error::UnknownToken;
        }
        // inner passed the test above, so anything other than name here is a page token.
        hasPage = hasPage || inner != u"name";
        i = end;
    }
    return hasPage ? Error::None : Error::NoPageToken;
}

QString errorText(Error error, const QString& badToken)
{
    switch (error) {
    case Error::None:
        return QString();
    case Error::Empty:
        return QCoreApplication::translate("NamePattern", "The name pattern is empty.");
    case Error::NoPageToken:
        return QCoreApplication::translate("NamePattern",
                                           "The name pattern needs {page} or {page:N}, or every page "
                                           "of a file would get the same name.");
    case Error::Separator:
        return QCoreApplication::translate("NamePattern", "The name pattern may not contain \"/\".");
    case Error::UnknownToken:
        return QCoreApplication::translate("NamePattern",
                                           "\"%1\" is not a token of the name pattern; use {name}, "
                                           "{page} or {page:N}.")
            .arg(badToken);
    }
    // Reached only for a value outside the enum's listed cases.
    return QString();
}

QString apply(const QString& pattern, const QString& name, int page)
{
    const QString& used = pattern.isEmpty() ? kDefault : pattern;
    QString result;
    result.reserve(used.size() + name.size() + 8);
    for (qsizetype i = 0; i < used.size(); ++i) {
        // An unclosed '{' is copied as a plain character, and an unknown token is copied whole
        // further down.
        const qsizetype end = used.at(i) == u'{' ? tokenEnd(used, i) : -1;
        if (end < 0) {
            result += used.at(i);
            continue;
        }
        const QStringView inner = QStringView(used).mid(i + 1, end - i - 1);
        if (inner == u"name")
            result += name;
        else if (const int width = pageWidth(inner); width >= 0)
            result += QStringLiteral("%1").arg(page, width, 10, QLatin1Char('0'));
        else
            result += used.mid(i, end - i + 1);
        i = end;
    }
    return result;
}
} // namespace NamePattern
