// Page-selection texts under libFuzzer.
// Holds: the parse never throws or crashes; a valid text keeps its text and gives one range per item,
// each end from 1 to 9999, equal to what a plain reading of the text gives; an invalid one gives none.
// Input: first byte even -> the rest as UTF-8, odd -> the rest as raw UTF-16 (reaches NUL, control
// characters and lone surrogates).

#include "PageSelection.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "property broken: %s\ntext: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

QString Decode(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const bool utf16 = data[0] & 1;
    ++data;
    --size;
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Decode(data, size);

    PageSelection selection;
    try {
        selection = PageSelection::parse(text);
    } catch (...) {
        Fail("the parse threw", text);
    }
    if (selection.isAllPages() || selection.text() != text)
        Fail("the text was not kept as typed", text);
    if (!selection.isValid()) {
        if (!selection.ranges().isEmpty())
            Fail("an invalid text gave ranges", text);
        return 0;
    }
    const PageArray& pages = selection.ranges();

    // Reference reading: in a passing text every item is a run without blanks or commas.
    static const QRegularExpression itemBreak(QStringLiteral("[\\x{1}-\\x{20},]+"));
    const QStringList items = text.split(itemBreak, Qt::SkipEmptyParts);
    if (items.size() != pages.size())
        Fail("item count differs", text);
    for (qsizetype k = 0; k < items.size(); ++k) {
        const QStringList ends = items.at(k).split(u'-');
        if (ends.size() < 1 || ends.size() > 2)
            Fail("a passing item is not one page or one range", text);
        bool ok1 = false;
        bool ok2 = true;
        const int first = ends.at(0).toInt(&ok1);
        const int last = ends.size() == 2 ? ends.at(1).toInt(&ok2) : first;
        if (!ok1 || !ok2 || pages.at(k)[0] != first || pages.at(k)[1] != last)
            Fail("parsed range differs from the text", text);
        for (const std::int32_t end : pages.at(k)) {
            if (end < 1 || end > 9999)
                Fail("page outside 1..9999", text);
        }
    }
    return 0;
}
