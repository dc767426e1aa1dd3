#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

// First and last page of one item of a page selection, as written (a range may run high to low).
using PageRange = std::array<std::int32_t, 2>;
// One file's selected pages: one PageRange per comma-separated item, in written order.
using PageArray = QVector<PageRange>;

// The default page text of the page field.
inline const QString kDefaultPagesText = QStringLiteral("1-1");

// The pages of one file to convert: every page, or a list of pages and ranges as the user typed it
// ("3, 5, 7", "2-7" or any comma-separated mix). "last" names a file's last page and a range with no
// end ("4-") runs to it. The text is kept as typed; the ranges come from the same reading that decides
// whether the text is valid.
class PageSelection
{
public:
    // Every page of the file.
    PageSelection() = default;

    // Stands for the file's last page in ranges(), until rangesFor() puts the page count in.
    static constexpr std::int32_t kLastPageMark = 0;

    // Reads a typed selection. It is valid when every item is a page or a range of pages from 1 to
    // 9999, where "last" (any case) may stand for either end and the end may be left open ("4-");
    // an empty or blank text is valid and selects no page.
    static PageSelection parse(const QString& text);

    bool isAllPages() const
    {
        return m_allPages;
    }
    bool isValid() const
    {
        return m_valid;
    }
    // The text as typed; empty for every page.
    const QString& text() const
    {
        return m_text;
    }
    // One range per item in written order, kLastPageMark for "last" and an open end; empty for every page
    // and for an invalid text.
    const PageArray& ranges() const
    {
        return m_ranges;
    }
    // The ranges a file of `pageCount` pages is converted with: every page is 1..pageCount, the last
    // page is pageCount ("5-" on three pages stays beyond the end: no page). An invalid text never
    // reaches a conversion; should it, the whole file is taken.
    PageArray rangesFor(int pageCount) const;
    // The pages 1..pageCount this selection takes, ascending, each once; none for an invalid text.
    // This is what a run converts of a file: a page named twice gets one image, ranges run either way.
    QVector<int> pagesFor(int pageCount) const;
    // Whether the selection can go to a run for a file of `pageCount` pages: every page, or a valid
    // text that takes at least one of its pages. A count not known yet (0 or less) is not held
    // against a valid, non-empty text.
    bool namesPageOf(int pageCount) const;

    // The page-field text for a set of pages: ascending, runs collapsed ("2-7, 9, 12-14"). Pages
    // outside 1 to 9999 cannot be written and are left out; repeats count once.
    static QString textFor(QVector<int> pages);

    bool operator==(const PageSelection& other) const
    {
        return m_allPages == other.m_allPages && m_text == other.m_text;
    }
    bool operator!=(const PageSelection& other) const
    {
        return !(*this == other);
    }

private:
    bool m_allPages = true;
    bool m_valid = true;
    QString m_text;
    PageArray m_ranges;
};
