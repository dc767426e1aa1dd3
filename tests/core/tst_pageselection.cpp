#include "PageSelection.h"
#include "PageCounter.h"

#include <QtTest>

namespace {

PageArray Pages(std::initializer_list<PageRange> items)
{
    return PageArray(items);
}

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
    void checkAndParse_data();
    void checkAndParse();
    void allPagesIsNeverAPageList();
    void hugeText();
};

void TestPageSelection::checkAndParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<bool>("parseThrows");
    QTest::addColumn<PageArray>("pages");

    const auto ok = [](const char* name, const QString& text, PageArray pages) {
        QTest::newRow(name) << text << true << false << pages;
    };
    // Fails the check; the parse (never called on such texts by the program) still has a fixed result.
    const auto bad = [](const char* name, const QString& text, bool throws, PageArray pages = {}) {
        QTest::newRow(name) << text << false << throws << pages;
    };

    // The worked examples.
    ok("1-1", "1-1", Pages({{1, 1}}));
    ok("3, 5, 7", "3, 5, 7", Pages({{3, 3}, {5, 5}, {7, 7}}));
    ok("2-7", "2-7", Pages({{2, 7}}));
    ok("7-2", "7-2", Pages({{7, 2}}));
    ok("3 5", "3 5", Pages({{3, 3}, {5, 5}}));
    ok("1-3,2", "1-3,2", Pages({{1, 3}, {2, 2}}));
    ok("007", "007", Pages({{7, 7}}));
    ok("8-12", "8-12", Pages({{8, 12}}));
    ok("9999", "9999", Pages({{9999, 9999}}));
    bad("0", "0", false, Pages({{0, 0}}));
    bad("10000", "10000", false, Pages({{10000, 10000}}));
    bad("2-", "2-", true);
    bad("-3", "-3", true);
    bad("1,,3", "1,,3", true);
    bad("1,", "1,", true);
    bad("1-2-3", "1-2-3", false, Pages({{1, 2}}));
    bad("2 - 7", "2 - 7", true);
    ok("empty text", "", {});
    ok("1-10 (All Pages of 10)", "1-10", Pages({{1, 10}}));

    // Blanks: codes 1 to 32 only.
    ok("blank text", " \t\r\n\x01\x1f ", {});
    ok("blanks around commas", "  3 ,\t5 ,\n7-9  ", Pages({{3, 3}, {5, 5}, {7, 9}}));
    ok("blank run separates", "3 \t 5-6", Pages({{3, 3}, {5, 6}}));
    ok("control chars as blanks", "\x01" "4\x1f,\x02" "6", Pages({{4, 4}, {6, 6}}));
    bad("NUL is no blank", QString(QChar(0)) + QStringLiteral("4"), true);
    bad("no-break space is no blank", QStringLiteral("4\u00a05"), true);
    bad("ideographic space is no blank", QStringLiteral("4\u30005"), true);

    // Items and ends.
    bad("leading comma", ",1", true);
    bad("lone comma", ",", true);
    bad("lone hyphen", "-", true);
    bad("0 first end", "0-3", false, Pages({{0, 3}}));
    bad("0 last end", "3-0", false, Pages({{3, 0}}));
    bad("10000 last end", "1-10000", false, Pages({{1, 10000}}));
    ok("9999 both ends", "9999-9999", Pages({{9999, 9999}}));
    ok("duplicates kept", "2,2,1-3", Pages({{2, 2}, {2, 2}, {1, 3}}));
    ok("plus sign", "+5", Pages({{5, 5}}));
    bad("lone plus", "+", true);
    bad("minus after plus", "+-5", true);
    bad("letters", "abc", true);
    bad("digits then letters", "5a", true);
    bad("hex", "0x10", true);
    bad("fullwidth digits", QStringLiteral("\uff15"), true);
    bad("arabic-indic digits", QStringLiteral("\u0665"), true);
    bad("All Pages", "All Pages", true);
    bad("int32 max", "2147483647", false, Pages({{2147483647, 2147483647}}));
    bad("beyond int32", "2147483648", true);
    bad("beyond int64", "99999999999999999999999", true);
    ok("many leading zeros", QString(200, u'0') + QStringLiteral("42"), Pages({{42, 42}}));
    bad("non-ascii item", QStringLiteral("1,Seite 2"), true);
}

void TestPageSelection::checkAndParse()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(bool, parseThrows);
    QFETCH(PageArray, pages);

    QCOMPARE(isValidPageSelection(text), passes);

    if (parseThrows) {
        QVERIFY_THROWS_EXCEPTION(PageSelectionError, parsePageSelection(text));
        return;
    }
    PageArray parsed;
    try {
        parsed = parsePageSelection(text);
    } catch (const PageSelectionError& e) {
        QFAIL(e.what());
    }
    QCOMPARE(show(parsed), show(pages));
}

void TestPageSelection::allPagesIsNeverAPageList()
{
    QVERIFY(!isValidPageSelection(kAllPagesText));
    QVERIFY(!isValidPageSelection(QStringLiteral("all pages")));
    QVERIFY(isValidPageSelection(kDefaultPagesText));
}

void TestPageSelection::hugeText()
{
    QString text = QStringLiteral("1");
    for (int i = 0; i < 100'000; ++i)
        text += QStringLiteral(" , 9999-1");
    QVERIFY(isValidPageSelection(text));
    const PageArray pages = parsePageSelection(text);
    QCOMPARE(pages.size(), 100'001);
    QCOMPARE(pages.last(), (PageRange{9999, 1}));

    QVERIFY(!isValidPageSelection(text + QStringLiteral(",")));
    QVERIFY(!isValidPageSelection(QString(1'000'000, u'9')));
}

QTEST_GUILESS_MAIN(TestPageSelection)
#include "tst_pageselection.moc"
