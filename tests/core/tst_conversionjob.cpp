// The job a run takes: its files and their pages, the names its images get, and the run-wide options.

#include "ConversionJob.h"

#include <QTest>

// Registers the enum so it can be used as a QTest column and read back with QFETCH.
Q_DECLARE_METATYPE(ConversionOptions::Problem)

namespace
{

// A job of files named `names` (in /in), all converted into /out with `pages` of `pageCount` pages each.
ConversionJob jobOf(const QStringList& names, const QString& pages, int pageCount, const QString& pattern)
{
    ConversionJob job;
    job.options.format = QStringLiteral("png");
    job.options.namePattern = pattern;
    for (const QString& name : names)
        job.addFile(QStringLiteral("/in/") + name, QString(), PageSelection::parse(pages), pageCount);
    // Called once all files have been added, so that the output names are given with every file in
    // view.
    job.assignOutputBases(QStringLiteral("/out"));
    return job;
}

} // namespace

class TestConversionJob : public QObject
{
    Q_OBJECT

private slots:
    void pagesOfAFile_data();
    void pagesOfAFile();
    void namesPageOf_data();
    void namesPageOf();
    void nameClash_data();
    void nameClash();
    void clashTextNamesBothPages();
    void optionProblems_data();
    void optionProblems();
};

void TestConversionJob::pagesOfAFile_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QVector<int>>("expected");
    // A reversed range is read low to high.
    QTest::newRow("reversed 7-2") << "7-2" << 10 << QVector<int>{2, 3, 4, 5, 6, 7};
    // A range is cut at the file's last page.
    QTest::newRow("past the end 8-12") << "8-12" << 10 << QVector<int>{8, 9, 10};
    // A selection lying wholly past the end leaves the file with no pages, and the page total is
    // 0.
    QTest::newRow("9999 only") << "9999" << 10 << QVector<int>{};
    // Page 2 named a second time is merged.
    QTest::newRow("a page named twice is one page") << "1-3, 2" << 10 << QVector<int>{1, 2, 3};
    // Pages are kept in ascending order, not in the order they were written.
    QTest::newRow("written order is not run order") << "5, 1" << 10 << QVector<int>{1, 5};
    QTest::newRow("blank") << "  " << 10 << QVector<int>{};
}

void TestConversionJob::pagesOfAFile()
{
    QFETCH(QString, pages);
    QFETCH(int, pageCount);
    QFETCH(QVector<int>, expected);
    ConversionJob job;
    job.addFile(QStringLiteral("/in/a.pdf"), QString(), PageSelection::parse(pages), pageCount);
    QCOMPARE(job.files.at(0).pages, expected);
    QCOMPARE(job.files.at(0).pageCount, pageCount);
    // The job's page total sums every file's pages; here there is a single file.
    QCOMPARE(job.pageTotal(), int(expected.size()));
}

void TestConversionJob::namesPageOf_data()
{
    QTest::addColumn<PageSelection>("selection");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("names");
    // A default selection means every page.
    QTest::newRow("every page") << PageSelection() << 3 << true;
    // Page count 0 means the count is unknown, and every page still names a page.
    QTest::newRow("every page, count unknown") << PageSelection() << 0 << true;
    QTest::newRow("range reaching in") << PageSelection::parse(QStringLiteral("9-2")) << 3 << true;
    // Every page named lies beyond page 3.
    QTest::newRow("all beyond the end") << PageSelection::parse(QStringLiteral("4, 7-9")) << 3 << false;
    // With the count unknown, page 40 cannot be ruled out.
    QTest::newRow("count unknown") << PageSelection::parse(QStringLiteral("40")) << 0 << true;
    QTest::newRow("blank") << PageSelection::parse(QStringLiteral(" ")) << 3 << false;
    // An unparsable selection names nothing.
    QTest::newRow("invalid") << PageSelection::parse(QStringLiteral("1,x")) << 3 << false;
}

void TestConversionJob::namesPageOf()
{
    QFETCH(PageSelection, selection);
    QFETCH(int, pageCount);
    QFETCH(bool, names);
    QCOMPARE(selection.namesPageOf(pageCount), names);
    // A selection that goes to a run gives its file at least one page there.
    if (pageCount > 0)
        QCOMPARE(!selection.pagesFor(pageCount).isEmpty(), names);
}

void TestConversionJob::nameClash_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("pattern");
    // File indices start at 0.
    QTest::addColumn<QString>("clash"); // "file page file page path", empty for none

    QTest::newRow("default pattern, different names")
        << QStringList{"a.pdf", "b.pdf"} << "1-3" << 3 << "{name}_{page}" << "";
    // Same-named files get "name (2)", so the default pattern never clashes.
    QTest::newRow("default pattern, same name twice")
        << QStringList{"a.pdf", "a.PDF"} << "1-3" << 3 << "{name}_{page}" << "";
    // Both files' page 1 becomes /out/1.png.
    QTest::newRow("{page} with two files")
        << QStringList{"a.pdf", "b.pdf"} << "1-3" << 3 << "{page}" << "0 1 1 1 /out/1.png";
    // "a" + "11" and "a1" + "1" both give a11.png.
    QTest::newRow("{name}{page}: a.pdf page 11 and a1.pdf page 1")
        << QStringList{"a.pdf", "a1.pdf"} << "1-12" << 12 << "{name}{page}" << "0 11 1 1 /out/a11.png";
    // Pages 1-9 give a1-a9 and a11-a19, which never meet.
    QTest::newRow("{name}{page} with pages that keep apart")
        << QStringList{"a.pdf", "a1.pdf"} << "1-9" << 12 << "{name}{page}" << "";
    // Page 3 named twice is one page, so it cannot meet itself, and {page:2} keeps the other names
    // apart.
    QTest::newRow("one file never clashes with itself")
        << QStringList{"a.pdf"} << "1-12, 3" << 12 << "{page:2}" << "";
}

void TestConversionJob::nameClash()
{
    QFETCH(QStringList, names);
    QFETCH(QString, pages);
    QFETCH(int, pageCount);
    QFETCH(QString, pattern);
    QFETCH(QString, clash);
    const ConversionJob job = jobOf(names, pages, pageCount, pattern);
    // Only the first clash found is reported.
    const std::optional<ConversionJob::NameClash> found = job.firstNameClash();
    QCOMPARE(found.has_value(), !clash.isEmpty());
    if (found) {
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(found->firstFile)
                     .arg(found->firstPage)
                     .arg(found->secondFile)
                     .arg(found->secondPage)
                     .arg(found->path),
                 clash);
    }
}

void TestConversionJob::clashTextNamesBothPages()
{
    const ConversionJob job = jobOf({QStringLiteral("a.pdf"), QStringLiteral("a1.pdf")}, QStringLiteral("1-12"), 12,
                                    QStringLiteral("{name}{page}"));
    // The text opens with the first page ("Page 11") and then names the second page and the shared
    // path.
    const QString text = job.nameClashText(*job.firstNameClash());
    for (const QString& part : {QStringLiteral("Page 11 of /in/a.pdf"), QStringLiteral("page 1 of /in/a1.pdf"),
                                QStringLiteral("/out/a11.png")})
        QVERIFY2(text.contains(part), qPrintable(text));
}

void TestConversionJob::optionProblems_data()
{
    QTest::addColumn<ConversionOptions>("options");
    QTest::addColumn<ConversionOptions::Problem>("problem");
    using P = ConversionOptions::Problem;
    // Starts from default options and applies one change, so each row differs from the defaults in
    // only what it sets.
    const auto with = [](auto change) {
        ConversionOptions o;
        change(o);
        return o;
    };
    QTest::newRow("defaults") << ConversionOptions() << P::None;
    // The default format is not png: quality counts and a transparent background is refused
    // without a change of format.
    QTest::newRow("gif") << with([](auto& o) { o.format = QStringLiteral("gif"); }) << P::Format;
    // The dpi limits are 1 and 2400; both values just outside them fail.
    QTest::newRow("0 dpi") << with([](auto& o) { o.dpi = 0; }) << P::Resolution;
    QTest::newRow("2401 dpi") << with([](auto& o) { o.dpi = 2401; }) << P::Resolution;
    // A pixel width takes over from dpi, so dpi 0 no longer matters.
    QTest::newRow("dpi unused with a size") << with([](auto& o) {
        o.dpi = 0;
        o.sizeInPixels = true;
        o.widthPx = 100;
    }) << P::None;
    QTest::newRow("quality 101") << with([](auto& o) { o.quality = 101; }) << P::Quality;
    QTest::newRow("quality unused for png") << with([](auto& o) {
        o.quality = 0;
        o.format = QStringLiteral("png");
    }) << P::None;
    // A pixel size needs at least a width or a height.
    QTest::newRow("size without sides") << with([](auto& o) { o.sizeInPixels = true; }) << P::NoSide;
    QTest::newRow("side too large") << with([](auto& o) {
        o.sizeInPixels = true;
        o.heightPx = kMaxOutputPixels + 1;
    }) << P::Side;
    QTest::newRow("transparent jpg") << with([](auto& o) { o.transparentBackground = true; })
                                     << P::TransparentNotPng;
    QTest::newRow("transparent gray png") << with([](auto& o) {
        o.format = QStringLiteral("png");
        o.transparentBackground = true;
        o.grayscale = true;
    }) << P::TransparentGray;
    // A pattern without {page} would give every page of a file the same name.
    QTest::newRow("pattern without page") << with([](auto& o) { o.namePattern = QStringLiteral("{name}"); })
                                          << P::NamePattern;
    QTest::newRow("65 jobs") << with([](auto& o) { o.jobs = 65; }) << P::Jobs;
    QTest::newRow("negative time limit") << with([](auto& o) { o.pageTimeoutSeconds = -1; }) << P::PageTimeout;
    // dpi is checked before jobs, so the resolution problem is reported first.
    QTest::newRow("first problem wins") << with([](auto& o) {
        o.dpi = 0;
        o.jobs = 65;
    }) << P::Resolution;
}

void TestConversionJob::optionProblems()
{
    QFETCH(ConversionOptions, options);
    QFETCH(ConversionOptions::Problem, problem);
    QCOMPARE(options.firstProblem(), problem);
    // Every problem has a message, and only None has none.
    QCOMPARE(options.problemText(problem).isEmpty(), problem == ConversionOptions::Problem::None);
    // A value type: a copy compares equal, a change does not.
    ConversionOptions copy = options;
    QVERIFY(copy == options);
    // Flipping grayscale must make the copy unequal, so the comparison includes that field.
    copy.grayscale = !copy.grayscale;
    QVERIFY(copy != options);
}

QTEST_GUILESS_MAIN(TestConversionJob)
#include "tst_conversionjob.moc"
