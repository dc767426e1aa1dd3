// Image names from a pattern: which patterns are taken, what they give, and the default that keeps
// the names of earlier versions.

#include "ConversionJob.h"
#include "NamePattern.h"

#include <QtTest>

// Registers NamePattern::Error as a metatype so QTest::addColumn<E> and QFETCH in check() can
// carry it as a column value.
Q_DECLARE_METATYPE(NamePattern::Error)

class TestNamePattern : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void apply_data();
    void apply();
    void defaultGivesTodaysNames();
    void errorTextNamesTheToken();
};

// Each row pairs a pattern with the error check must return and the token it must report. The rows
// show that {page} is required, widths 1 to 9 are accepted while 0, 10 and an empty width are
// refused, tokens are case-sensitive, and a slash is refused while a backslash is plain text.
void TestNamePattern::check_data()
{
    using E = NamePattern::Error;
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<E>("error");
    QTest::addColumn<QString>("badToken");

    QTest::newRow("default") << "{name}_{page}" << E::None << "";
    QTest::newRow("page only") << "{page}" << E::None << "";
    QTest::newRow("padded, text around") << "scan-{page:4} of {name}" << E::None << "";
    QTest::newRow("page:1 and page:9") << "{page:1}{page:9}" << E::None << "";
    QTest::newRow("spaces, dots, backslash") << "a b.c\\{page}" << E::None << "";
    // check refuses the empty pattern, yet apply treats an empty pattern as the default (see
    // "empty means default" below). Callers that store an empty pattern therefore still get names.
    QTest::newRow("empty") << "" << E::Empty << "";
    QTest::newRow("name only") << "{name}" << E::NoPageToken << "";
    QTest::newRow("plain text") << "cover" << E::NoPageToken << "";
    QTest::newRow("slash") << "{name}/{page}" << E::Separator << "";
    QTest::newRow("unknown token") << "{title}_{page}" << E::UnknownToken << "{title}";
    QTest::newRow("page:0") << "{page:0}" << E::UnknownToken << "{page:0}";
    QTest::newRow("page:10") << "{page:10}" << E::UnknownToken << "{page:10}";
    QTest::newRow("page: without width") << "{page:}" << E::UnknownToken << "{page:}";
    QTest::newRow("upper case") << "{PAGE}" << E::UnknownToken << "{PAGE}";
    // For an unclosed brace, the reported token runs from the brace to the end of the pattern.
    QTest::newRow("open brace left open") << "{page}_{name" << E::UnknownToken << "{name";
    // For a brace opened inside another, the reported token runs from the first open brace through
    // the next closing brace, here "{na{page}".
    QTest::newRow("brace inside brace") << "{na{page}" << E::UnknownToken << "{na{page}";
    QTest::newRow("closing brace alone") << "{page}}" << E::UnknownToken << "}";
}

void TestNamePattern::check()
{
    QFETCH(QString, pattern);
    QFETCH(NamePattern::Error, error);
    QFETCH(QString, badToken);
    // Starts empty; check fills it only on UnknownToken, so every other row expects the empty
    // string.
    QString bad;
    QCOMPARE(NamePattern::check(pattern, &bad), error);
    QCOMPARE(bad, badToken);
    // Every refusal has a sentence; a pattern that passes has none.
    QCOMPARE(NamePattern::errorText(error, bad).isEmpty(), error == NamePattern::Error::None);
}

// Each row gives the name and page that apply substitutes, and the expected result.
void TestNamePattern::apply_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("result");

    QTest::newRow("default") << "{name}_{page}"
                             << "report" << 3 << "report_3";
    QTest::newRow("empty means default") << ""
                                         << "report" << 12 << "report_12";
    QTest::newRow("padded") << "{name}-{page:3}"
                            << "report" << 7 << "report-007";
    // The width only pads: 1234 already has more than 2 digits, so it comes out whole and is never
    // cut.
    QTest::newRow("wider than the padding") << "{page:2}"
                                            << "x" << 1234 << "1234";
    QTest::newRow("name twice, text kept") << "{name} ({name}) p{page}"
                                           << "a b" << 2 << "a b (a b) p2";
    // Substitution runs once over the pattern. A name that itself reads "{page}" is inserted as
    // text and not expanded again, giving "5_{page}".
    QTest::newRow("name with braces stays") << "{page}_{name}"
                                            << "{page}" << 5 << "5_{page}";
    QTest::newRow("non-ASCII") << "第{page}页_{name}"
                               << "日本語" << 4 << "第4页_日本語";
}

void TestNamePattern::apply()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QString, result);
    QCOMPARE(NamePattern::apply(pattern, name, page), result);
}

// kDefault must pass check and reproduce the "<base>_<page>.<ext>" form, whether it is passed or
// the pattern argument is left out.
void TestNamePattern::defaultGivesTodaysNames()
{
    QCOMPARE(NamePattern::check(NamePattern::kDefault), NamePattern::Error::None);
    // The second base has a dot and a space, which shows the base is taken whole and not split at
    // a dot before the page is appended.
    for (const QString& base : {QStringLiteral("/out/report"), QStringLiteral("/out/a.b c")}) {
        QCOMPARE(outputPathForPage(base, 9, QStringLiteral("png"), NamePattern::kDefault),
                 base + QStringLiteral("_9.png"));
        // Same call without the pattern argument: it must match the kDefault result, here
        // "/out/report_9.png".
        QCOMPARE(outputPathForPage(base, 9, QStringLiteral("png")), base + QStringLiteral("_9.png"));
    }
    // The pattern names the image, never its folder.
    QCOMPARE(outputPathForPage(QStringLiteral("/out/report"), 2, QStringLiteral("jpg"),
                               QStringLiteral("{page:2}-{name}")),
             QStringLiteral("/out/02-report.jpg"));
}

void TestNamePattern::errorTextNamesTheToken()
{
    // The refused token must appear in the sentence so the user sees which part of the pattern is
    // wrong.
    QVERIFY(NamePattern::errorText(NamePattern::Error::UnknownToken, QStringLiteral("{title}"))
                .contains(QStringLiteral("{title}")));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNamePattern)
#include "tst_namepattern.moc"
