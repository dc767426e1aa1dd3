/*
 * Checks how PageSelection reads typed page text, what a default selection means, how ranges and
 * page lists are resolved against a file's page count, and how a page list is written back as
 * text. Each *_data slot fills a table of rows, and the slot of the same name without the suffix
 * is run once per row, fetching the columns by name. Ranges are compared through show() so that a
 * failed QCOMPARE prints both lists as readable text.
 */
#include "PageSelection.h"

#include <QtTest>

namespace
{

// Builds a PageArray from a braced list so each test row can spell its ranges as {first, last}
// pairs.
PageArray pagesOf(std::initializer_list<PageRange> items)
{
    return PageArray(items);
}

// Renders each range as "(first,last)" and joins them with spaces, so {{3,3},{5,9}} becomes "(3,3)
// (5,9)" and an empty array becomes an empty string.
QString show(const PageArray& pages)
{
    QStringList parts;
    for (const PageRange& r : pages)
        parts << QStringLiteral("(%1,%2)").arg(r[0]).arg(r[1]);
    return parts.join(u' ');
}

} // namespace

class TestPageSelection : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void allPages();
    void rangesForAFile_data();
    void rangesForAFile();
    void hugeText();
    void textForPages_data();
    void textForPages();
    void pagesForAFile_data();
    void pagesForAFile();
};

void TestPageSelection::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<PageArray>("pages");

    // Rows from ok() expect valid text with the listed ranges; rows from bad() expect invalid text
    // with no ranges at all.
    const auto ok = [](const char* name, const QString& text, PageArray pages) {
        QTest::newRow(name) << text << true << pages;
    };
    const auto bad = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << PageArray();
    };

    // The worked examples.
    ok("1-1", "1-1", pagesOf({{1, 1}}));
    ok("3, 5, 7", "3, 5, 7", pagesOf({{3, 3}, {5, 5}, {7, 7}}));
    ok("2-7", "2-7", pagesOf({{2, 7}}));
    ok("7-2", "7-2", pagesOf({{7, 2}}));
    ok("3 5", "3 5", pagesOf({{3, 3}, {5, 5}}));
    ok("1-3,2", "1-3,2", pagesOf({{1, 3}, {2, 2}}));
    ok("007", "007", pagesOf({{7, 7}}));
    ok("8-12", "8-12", pagesOf({{8, 12}}));
    ok("9999", "9999", pagesOf({{9999, 9999}}));
    // Page numbers are accepted only from 1 to 9999: "9999" passes while "0" and "10000" fail.
    bad("0", "0");
    bad("10000", "10000");
    // A trailing hyphen opens the range to the end, stored as kLastPageMark rather than a page
    // number.
    ok("2- (to the last page)", "2-", pagesOf({{2, PageSelection::kLastPageMark}}));
    bad("-3", "-3");
    bad("1,,3", "1,,3");
    bad("1,", "1,");
    bad("1-2-3", "1-2-3");
    // Blanks are allowed between items but not around the hyphen inside a range, so "2 - 7" fails
    // while "2-" with a blank after it passes.
    bad("2 - 7", "2 - 7");
    // Empty text is valid and selects no ranges, which differs from the default all-pages
    // selection.
    ok("empty text", "", {});
    ok("1-10 (All Pages of 10)", "1-10", pagesOf({{1, 10}}));

    // Blanks: codes 1 to 32 only.
    ok("blank text", " \t\r\n\x01\x1f ", {});
    ok("blanks around commas", "  3 ,\t5 ,\n7-9  ", pagesOf({{3, 3}, {5, 5}, {7, 9}}));
    ok("blank run separates", "3 \t 5-6", pagesOf({{3, 3}, {5, 6}}));
    ok("control chars as blanks",
       "\x01"
       "4\x1f,\x02"
       "6",
       pagesOf({{4, 4}, {6, 6}}));
    // Only codes 1 to 32 count as blanks, so NUL and non-ASCII spaces make the text invalid.
    bad("NUL is no blank", QString(QChar(0)) + QStringLiteral("4"));
    bad("no-break space is no blank", QStringLiteral("4\u00a05"));
    bad("ideographic space is no blank", QStringLiteral("4\u30005"));

    // Items and ends.
    bad("leading comma", ",1");
    bad("lone comma", ",");
    bad("lone hyphen", "-");
    bad("0 first end", "0-3");
    bad("0 last end", "3-0");
    bad("10000 last end", "1-10000");
    ok("9999 both ends", "9999-9999", pagesOf({{9999, 9999}}));
    // Parsing neither merges nor removes repeated or overlapping ranges.
    ok("duplicates kept", "2,2,1-3", pagesOf({{2, 2}, {2, 2}, {1, 3}}));
    ok("plus sign", "+5", pagesOf({{5, 5}}));
    bad("lone plus", "+");
    bad("minus after plus", "+-5");
    bad("letters", "abc");
    bad("digits then letters", "5a");
    bad("hex", "0x10");
    bad("fullwidth digits", QStringLiteral("\uff15"));
    bad("arabic-indic digits", QStringLiteral("\u0665"));
    bad("All Pages", "All Pages");
    bad("int32 max", "2147483647");
    bad("beyond int32", "2147483648");
    bad("beyond int64", "99999999999999999999999");
    // Leading zeros only pad the number: 200 zeros followed by "42" still reads as 42, so only the
    // value is bounded, not the digit count.
    ok("many leading zeros", QString(200, u'0') + QStringLiteral("42"), pagesOf({{42, 42}}));
    bad("non-ascii item", QStringLiteral("1,Seite 2"));

    // The last page by name and open ranges.
    constexpr std::int32_t L = PageSelection::kLastPageMark;
    ok("last", "last", pagesOf({{L, L}}));
    ok("last in any case, backwards", "LAST-3", pagesOf({{L, 3}}));
    ok("range to last", "5-Last", pagesOf({{5, L}}));
    ok("open range among items", "1, 4- ,7", pagesOf({{1, 1}, {4, L}, {7, 7}}));
    ok("open range with blanks", "3-\t", pagesOf({{3, L}}));
    bad("open start", "-last");
    bad("word with more", "lastpage");
    bad("open range beyond 9999", "10000-");
    bad("two open ends", "3--");
}

// A parsed selection is never all pages, whatever its text, and keeps the typed text exactly, even
// when that text is invalid.
void TestPageSelection::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(PageArray, pages);

    const PageSelection selection = PageSelection::parse(text);
    QVERIFY(!selection.isAllPages());
    QCOMPARE(selection.isValid(), valid);
    QCOMPARE(selection.text(), text); // kept exactly as typed
    QCOMPARE(show(selection.ranges()), show(pages));
}

// Only a default-constructed selection means every page; it is valid, has no text and has no
// ranges.
void TestPageSelection::allPages()
{
    const PageSelection all;
    QVERIFY(all.isAllPages());
    QVERIFY(all.isValid());
    QVERIFY(all.text().isEmpty());
    QVERIFY(all.ranges().isEmpty());

    // No typed text stands for every page, whatever it says.
    QVERIFY(!PageSelection::parse(QStringLiteral("All Pages")).isAllPages());
    QVERIFY(!PageSelection::parse(QString()).isAllPages());
    // The default pages text must parse as valid, whatever it reads.
    QVERIFY(PageSelection::parse(kDefaultPagesText).isValid());
    QVERIFY(all != PageSelection::parse(QString()));
    QVERIFY(PageSelection::parse(QStringLiteral("3,5")) == PageSelection::parse(QStringLiteral("3,5")));
}

// rangesFor gives {1, pageCount} for all pages and also for invalid text, and nothing for blank
// text. kLastPageMark becomes the page count, so "last-3" with 5 pages gives (5,3). An open range
// starting past the end keeps its start as both ends: "7-" with 5 pages gives (7,7).
void TestPageSelection::rangesForAFile_data()
{
    QTest::addColumn<PageSelection>("selection");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<PageArray>("pages");

    QTest::newRow("every page") << PageSelection() << 12 << pagesOf({{1, 12}});
    QTest::newRow("typed ranges") << PageSelection::parse(QStringLiteral("7-3,2")) << 5
                                  << pagesOf({{7, 3}, {2, 2}});
    QTest::newRow("blank selects nothing") << PageSelection::parse(QStringLiteral("  ")) << 5 << PageArray();
    QTest::newRow("invalid takes the whole file")
        << PageSelection::parse(QStringLiteral("3,x")) << 5 << pagesOf({{1, 5}});
    QTest::newRow("last and open ranges take the page count")
        << PageSelection::parse(QStringLiteral("last, 2-, last-3")) << 5 << pagesOf({{5, 5}, {2, 5}, {5, 3}});
    QTest::newRow("open range beyond the end stays beyond")
        << PageSelection::parse(QStringLiteral("7-")) << 5 << pagesOf({{7, 7}});
}

void TestPageSelection::rangesForAFile()
{
    QFETCH(PageSelection, selection);
    QFETCH(int, pageCount);
    QFETCH(PageArray, pages);
    QCOMPARE(show(selection.rangesFor(pageCount)), show(pages));
}

// The text is "1" plus 100,000 items of " , 9999-1", giving 100,001 ranges. A trailing comma still
// makes the whole text invalid, and a million nines fails as a value out of range.
void TestPageSelection::hugeText()
{
    QString text = QStringLiteral("1");
    for (int i = 0; i < 100'000; ++i)
        text += QStringLiteral(" , 9999-1");
    const PageSelection selection = PageSelection::parse(text);
    QVERIFY(selection.isValid());
    QCOMPARE(selection.ranges().size(), 100'001);
    QCOMPARE(selection.ranges().last(), (PageRange{9999, 1}));

    QVERIFY(!PageSelection::parse(text + QStringLiteral(",")).isValid());
    QVERIFY(!PageSelection::parse(QString(1'000'000, u'9')).isValid());
}

// textFor sorts the pages, drops repeats and drops anything outside 1 to 9999. It then writes
// consecutive pages as "a-b" and separates items with ", ". For example, 7,2,3,2,4,7 becomes
// 2,3,4,7 and then "2-4, 7".
void TestPageSelection::textForPages_data()
{
    QTest::addColumn<QVector<int>>("pages");
    QTest::addColumn<QString>("text");

    QTest::newRow("runs and single pages")
        << QVector<int>{2, 3, 4, 5, 6, 7, 9, 12, 13, 14} << "2-7, 9, 12-14";
    QTest::newRow("one page") << QVector<int>{5} << "5";
    QTest::newRow("two in a row") << QVector<int>{3, 4} << "3-4";
    QTest::newRow("no run") << QVector<int>{1, 3, 5} << "1, 3, 5";
    QTest::newRow("unordered, repeated") << QVector<int>{7, 2, 3, 2, 4, 7} << "2-4, 7";
    QTest::newRow("none") << QVector<int>{} << "";
    QTest::newRow("beyond the page range left out")
        << QVector<int>{0, -3, 9998, 9999, 10000, 10001} << "9998-9999";
}

// Only non-empty output is re-parsed, since empty text parses as a valid selection of nothing.
void TestPageSelection::textForPages()
{
    QFETCH(QVector<int>, pages);
    QFETCH(QString, text);
    QCOMPARE(PageSelection::textFor(pages), text);
    // The window takes the text as it takes a typed one.
    if (!text.isEmpty())
        QVERIFY(PageSelection::parse(text).isValid());
}

// pagesFor expands ranges in either direction into a sorted list without repeats and drops pages
// past the page count. Unlike rangesFor, invalid text selects no pages here.
void TestPageSelection::pagesForAFile_data()
{
    QTest::addColumn<PageSelection>("selection");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QVector<int>>("pages");

    QTest::newRow("every page") << PageSelection() << 4 << QVector<int>{1, 2, 3, 4};
    QTest::newRow("ranges either way, repeats once")
        << PageSelection::parse(QStringLiteral("7-5, 2, 2-3")) << 9 << QVector<int>{2, 3, 5, 6, 7};
    QTest::newRow("pages past the end dropped")
        << PageSelection::parse(QStringLiteral("2, 4-20")) << 5 << QVector<int>{2, 4, 5};
    QTest::newRow("open range and last") << PageSelection::parse(QStringLiteral("last, 4-")) << 6
                                         << QVector<int>{4, 5, 6};
    QTest::newRow("open range past the end") << PageSelection::parse(QStringLiteral("7-")) << 6
                                             << QVector<int>{};
    QTest::newRow("invalid selects none")
        << PageSelection::parse(QStringLiteral("3,x")) << 5 << QVector<int>{};
}

// Round trip: pages turned into text and parsed again must select the same pages for the same
// count.
void TestPageSelection::pagesForAFile()
{
    QFETCH(PageSelection, selection);
    QFETCH(int, pageCount);
    QFETCH(QVector<int>, pages);
    QCOMPARE(selection.pagesFor(pageCount), pages);
    // Written back as text, the pages read as the same selection.
    QCOMPARE(PageSelection::parse(PageSelection::textFor(pages)).pagesFor(pageCount), pages);
}

// The moc output is included here because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPageSelection)
#include "tst_pageselection.moc"
