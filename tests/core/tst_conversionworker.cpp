// The conversion job, worker and controller against the real Ghostscript helper and corpus files.

#include "ConversionController.h"
#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "GhostscriptArgs.h"
#include "ImageCheck.h"
#include "PopplerHelper.h"
#include "RenderClient.h"
#include "TestSupport.h"
#include "tst_conversionworker_run.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <sys/mount.h>

namespace
{

using testsupport::BusyPdf;
using testsupport::Corpus;
using testsupport::EndlessPdf;
using testsupport::HaveCorpus;
using testsupport::PdfWithPageFonts;
using testsupport::WriteFile;

// A selection as the page field would hold it: the items as written, ranges either way.
PageSelection selectionOf(const PageArray& ranges)
{
    // Builds the text a user would type, one "first-last" item per range joined by ", ", and lets
    // PageSelection::parse read it; for example {{7, 2}, {9, 9}} becomes "7-2, 9-9", so reversed
    // ranges reach the parser as written.
    QStringList items;
    for (const PageRange& range : ranges)
        items << QStringLiteral("%1-%2").arg(range[0]).arg(range[1]);
    return PageSelection::parse(items.join(QStringLiteral(", ")));
}

// One job file: its path, output base, password, selection and page count.
void addFile(ConversionJob& job, const QString& pdf, const QString& outputBase, const PageArray& pages,
             int pageCount, const QString& password = QString())
{
    // job.addFile parses nothing itself. The output base it chose is then replaced on the entry
    // just appended, so each test decides where images land, whatever the PDF's own folder.
    job.addFile(pdf, password, selectionOf(pages), pageCount);
    job.files.last().outputBase = outputBase;
    // Kept equal to the number of files added so far, so a summary's requested count matches the
    // job. Tests that model a left-out row overwrite it after their last addFile call.
    job.requestedFiles = job.files.size();
}

// A quality of 80 is what the JPEG rows of deviceArgs expect as -dJPEGQ=80. The default of 36 dpi
// keeps rendered pages small and quick.
ConversionJob newJob(const QString& format = QStringLiteral("png"), int dpi = 36)
{
    ConversionJob job;
    job.options.format = format;
    job.options.quality = 80;
    job.options.dpi = dpi;
    return job;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so a comparison such as == "old" fails
    // instead of reading nothing from a bad handle.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Width and height from a baseline TIFF's first directory (Qt here has no TIFF reader).
QSize tiffSize(const QByteArray& data)
{
    // Eight bytes hold the two-byte order mark, the magic number and the four-byte offset of the
    // first directory; anything shorter has no directory to read.
    if (data.size() < 8)
        return {};
    // "II" marks little-endian data. Any other start is read big-endian, as "MM" files are.
    const bool le = data.startsWith("II");
    const auto u16 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
        return le ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    const auto u32 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
        return le ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    // The offset of the first image file directory is stored at bytes 4 to 7 of the header.
    const qsizetype ifd = u32(4);
    // The directory begins with a two-byte entry count, which must itself lie inside the data.
    if (ifd + 2 > data.size())
        return {};
    int width = 0;
    int height = 0;
    const int entries = u16(ifd);
    // Each directory entry is 12 bytes and follows the count, so entry e starts at ifd + 2 + 12e.
    // The loop stops at the last entry that fits whole; for example, with ifd 8 and 10 entries,
    // the entries run from byte 10 to byte 129.
    for (int e = 0; e < entries && ifd + 2 + (e + 1) * 12 <= data.size(); ++e) {
        const qsizetype at = ifd + 2 + e * 12;
        const int tag = u16(at);
        const int type = u16(at + 2);
        // Type 3 is a 16-bit SHORT whose value sits in the first two bytes of the value field.
        // Every other type is read as a 32-bit LONG. Tags 256 and 257 are the image width and
        // length; a missing tag leaves its side at 0.
        const int value = type == 3 ? u16(at + 8) : static_cast<int>(u32(at + 8));
        if (tag == 256)
            width = value;
        else if (tag == 257)
            height = value;
    }
    return QSize(width, height);
}

QSize imageSize(const QString& path)
{
    // Reads the whole image file, or nothing if it cannot be opened.
    const QByteArray data = readAll(path);
    // TIFF goes to the hand-written parser in either byte order. Every other format goes to
    // QImage, which gives an invalid size for data it cannot read.
    if (data.startsWith("II*") || data.startsWith("MM\0*"))
        return tiffSize(data);
    return QImage::fromData(data).size();
}

// A PDF whose page tree promises a page it does not hold: no renderer draws page 1.
QByteArray pagelessPdf()
{
    // The catalog points to a page tree whose Kids array is empty while its Count claims one page,
    // so page 1 is promised but absent.
    const QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 1 >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before each object is appended, so the cross-reference entry points
        // at the "N 0 obj" line. Objects are numbered from 1.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The xref table has three entries: the free object 0, then objects 1 and 2. Each entry is the
    // fixed 20-byte form with a trailing space before the newline.
    pdf += "xref\n0 3\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref carries the byte offset at which "xref" begins, taken before the table was
    // appended.
    return pdf + "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
}

// Entries of `folder` other than . and .., hidden ones included.
QStringList entriesOf(const QString& folder)
{
    // Hidden and System are included so that dotfiles and dangling links left behind by a run
    // count too. Sorting by name lets callers compare with fixed lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool imageIsComplete(const QString& path)
{
    QFile file(path);
    // ImageCheck works on the raw descriptor of the opened file. A file that cannot be opened
    // counts as incomplete.
    return file.open(QIODevice::ReadOnly) && ImageCheck::isComplete(file.handle());
}

// Pid of a render helper this process started, or 0.
// The pid of a helper this process started whose name begins with `name` (as /proc shows it: 15
// characters at most), or 0.
qint64 childPid(const QByteArray& name)
{
    // A process is a child of this test when the parent-pid field of its stat line equals this
    // pid.
    const QString self = QString::number(QCoreApplication::applicationPid());
    // Entries that are not processes have no readable stat file and are skipped below.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name sits in parentheses and may itself contain spaces or ')'. Parsing
        // therefore resumes two characters after the last ')', where the state field begins and
        // the parent pid follows it.
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        // The name is matched as a prefix right after "(". rest[0] is the state, and zombies ("Z")
        // are excluded, so a helper that has exited but is not yet reaped counts as gone.
        if (line.contains("(" + name) && rest.size() > 1 && rest.at(1) == self.toLatin1() && rest.at(0) != "Z")
            return entry.toLongLong();
    }
    return 0;
}

qint64 renderHelperPid()
{
    // The helper's process name cut to the 15 characters the kernel keeps in the stat line's
    // command field.
    return childPid("orvane-gs-rende");
}

} // namespace

// Tests of page selection, naming, rendering, existing-image questions, stopping, pausing,
// aborting, failure reporting and the font check. Each test function runs against a fresh
// temporary folder set up by init().
class TestConversionWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceArgs_data();
    void deviceArgs();
    void imageCount_data();
    void imageCount();
    void imageCountUsesEachFilesOwnTotal();
    void outputBase_data();
    void outputBase();
    void renameTakesFirstFreeNumber_data();
    void renameTakesFirstFreeNumber();
    void renameKeepsAFileInTheRootFolder();

    void formats_data();
    void formats();
    void reversedRangeRendersAscending();
    void outOfRangePagesArePassedOver();
    void repeatedPageGetsOneImage();
    void existingImageAnswers_data();
    void existingImageAnswers();
    void applyToAllLastsOneRun();

    void interpreterFailureCostsOnlyThatFile();
    void overwrittenImageUntouchedByFailureIsNoSuccess();
    void fileCountsOnItsOwnResult();
    void interpreterCrashCostsOnlyThatFile();
    void stopStartsNoFurtherPage();
    void pauseHoldsTheWorker();
    void nonAsciiAndPercentNames();
    void safeModeKeepsDocumentsInside();

    void controllerReportsAndWaitsForTheAnswer();
    void controllerStopWithdrawsAPendingQuestion();
    void abortEndsANeverEndingPage();
    void abortWithdrawsAPendingQuestion();

    void imageCheck_data();
    void imageCheck();
    void questionsInPageOrderWithTwoHelpers();
    void pagesStartAndEndByName();
    void stopLeavesOnlyCompleteImages();
    void stoppedRunCountsTheFilesItFinished();
    void renameNeverTakesANameOfTheRun();
    void killedHelperCostsOnlyItsFile();
    void endlessPageEndsAtTheTimeLimit();
    void endlessPageEndsOnStop();
    void fullDiskFailsWithoutPartialImage();
    void danglingLinkIsNeverFollowed_data();
    void danglingLinkIsNeverFollowed();
    void fileResults_data();
    void fileResults();

    void fontWarningNamesConvertedPagesOnly_data();
    void fontWarningNamesConvertedPagesOnly();
    void fontCheckThatFailsGivesNoWarning();
    void stopEndsAFontCheckAtOnce();
    void sizeInPixelsFailsAFileItCannotMeasure();

private:
    // Replaced before every test function and data row. The previous folder and its contents are
    // removed when the old QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Joins a file name onto this test's temporary folder.
    QString out(const QString& name) const
    {
        return m_dir->filePath(name);
    }
    // Shared body for tests whose first file must fail with a given reason while a good second
    // file still converts.
    void badFileThenAGoodOne(ConversionJob job, const QString& bad, FileFailure failure, const QString& text);
};

// Runs `job` with page 1 of `bad` first and the corpus's one-page document second: the first fails
// with `failure` (`text`) and leaves no image, the second is converted.
void TestConversionWorker::badFileThenAGoodOne(ConversionJob job, const QString& bad, FileFailure failure,
                                               const QString& text)
{
    // The bad file's images are named after its own base name, inside the temporary folder.
    const QString base = out(QFileInfo(bad).completeBaseName());
    addFile(job, bad, base, {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    // The pairs record the fileFinished signals in emitted order: file 0 failed, then file 1
    // converted.
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, false}, {1, true}}));
    QCOMPARE(summary.files.at(0).failure, failure);
    QCOMPARE(summary.files.at(0).failureText(), text);
    // Only the PNG name is checked, which matches the default format of newJob.
    QVERIFY(!QFile::exists(base + QStringLiteral("_1.png")));
}

void TestConversionWorker::initTestCase()
{
    // Skipping in initTestCase skips every test of the class.
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
    const QString helper = QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render");
    QVERIFY2(QFile::exists(helper), "orvane-gs-render is not built");
    // Every RenderClient created afterwards in this process uses this helper.
    RenderClient::setDefaultHelperPath(helper);
}

void TestConversionWorker::init()
{
    // A new folder per test and per data row keeps images from one row from becoming existing
    // images in the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestConversionWorker::deviceArgs_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("antialias");
    QTest::addColumn<QStringList>("args");
    // Smoothing adds the same text and graphics alpha-bit pair in each format. JPEG also takes its
    // quality as -dJPEGQ, TIFF adds -dMaxStripSize=0, and an unknown format yields no arguments at
    // all.
    const QString text = QStringLiteral("-dTextAlphaBits=4");
    const QString graphics = QStringLiteral("-dGraphicsAlphaBits=4");
    QTest::newRow("jpg smooth") << "jpg" << true
                                << QStringList{"-sDEVICE=jpeg", "-dJPEGQ=80", text, graphics};
    QTest::newRow("jpg exact") << "jpg" << false << QStringList{"-sDEVICE=jpeg", "-dJPEGQ=80"};
    QTest::newRow("png exact") << "png" << false << QStringList{"-sDEVICE=png16m"};
    QTest::newRow("bmp exact") << "bmp" << false << QStringList{"-sDEVICE=bmp16m"};
    QTest::newRow("tif exact") << "tif" << false << QStringList{"-sDEVICE=tiff24nc", "-dMaxStripSize=0"};
    QTest::newRow("tif smooth") << "tif" << true
                                << QStringList{"-sDEVICE=tiff24nc", "-dMaxStripSize=0", text, graphics};
    QTest::newRow("unknown") << "gif" << true << QStringList{};
}

void TestConversionWorker::deviceArgs()
{
    QFETCH(QString, format);
    QFETCH(bool, antialias);
    QFETCH(QStringList, args);
    ConversionJob job = newJob(format);
    job.options.antialias = antialias;
    QCOMPARE(deviceArguments(job.options), args);
}

void TestConversionWorker::imageCount_data()
{
    QTest::addColumn<PageArray>("pages");
    QTest::addColumn<int>("count");
    // With a page count of 10: 7-2 is read as 2 to 7, which is 6 pages; 8-12 is clipped to 8 to
    // 10, which is 3; 9999 lies beyond the end, so 0; 1-3 plus 2 is the set {1, 2, 3}, which is 3;
    // an empty selection gives 0.
    QTest::newRow("reversed 7-2") << PageArray{{7, 2}} << 6;
    QTest::newRow("past the end 8-12") << PageArray{{8, 12}} << 3;
    QTest::newRow("9999 only") << PageArray{{9999, 9999}} << 0;
    QTest::newRow("repeat 1-3,2 counts once") << PageArray{{1, 3}, {2, 2}} << 3;
    QTest::newRow("nothing") << PageArray{} << 0;
}

void TestConversionWorker::imageCount()
{
    QFETCH(PageArray, pages);
    QFETCH(int, count);
    ConversionJob job = newJob();
    // The paths are never opened: pageTotal works from the selection and the page count given
    // here.
    addFile(job, QStringLiteral("/x/a.pdf"), QStringLiteral("/o/a"), pages, 10);
    QCOMPARE(job.pageTotal(), count);
}

void TestConversionWorker::imageCountUsesEachFilesOwnTotal()
{
    // The middle row was left out of the job: the third file's pages count against its own total.
    ConversionJob job = newJob();
    // The first file counts 1 to 5 of 10, which is 5 pages, and the second counts 1 to 5 of 2,
    // which is 2, so the total is 7. Setting requestedFiles to 3 does not change the total.
    addFile(job, QStringLiteral("/x/a.pdf"), QStringLiteral("/o/a"), {{1, 5}}, 10);
    addFile(job, QStringLiteral("/x/c.pdf"), QStringLiteral("/o/c"), {{1, 5}}, 2);
    job.requestedFiles = 3;
    QCOMPARE(job.pageTotal(), 7);
}

void TestConversionWorker::outputBase_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("destination"); // empty: the PDF's own folder
    QTest::addColumn<QString>("base");
    // Rows: repeated trailing separators collapse, and "//" as destination gives "/report". A
    // backslash is an ordinary name character here. An empty destination uses the PDF's folder,
    // and only the last suffix is dropped, so "v1.2.pdf" gives "v1.2". The suffix is dropped
    // whatever its case ("report.PDF").
    QTest::newRow("destination") << "/in/report.pdf"
                                 << "/out"
                                 << "/out/report";
    QTest::newRow("trailing separators") << "/in/report.pdf"
                                         << "/out//"
                                         << "/out/report";
    QTest::newRow("the root as destination") << "/in/report.pdf"
                                             << "//"
                                             << "/report";
    QTest::newRow("a backslash belongs to the name") << "/in/a\\b.pdf"
                                                     << "/out/c\\d\\"
                                                     << "/out/c\\d\\/a\\b";
    QTest::newRow("own folder") << "/in/v1.2.pdf" << QString() << "/in/v1.2";
    QTest::newRow("own folder, the root") << "/a.pdf" << QString() << "/a";
    QTest::newRow("own folder, a dot in it") << "/in.d/report.PDF" << QString() << "/in.d/report";
}

void TestConversionWorker::outputBase()
{
    QFETCH(QString, pdf);
    QFETCH(QString, destination);
    QFETCH(QString, base);
    QCOMPARE(outputBaseFor(pdf, destination), base);
    // A page image is the base, "_", the page number, "." and the format, so page 12 of
    // "/out/report" becomes "/out/report_12.png".
    QCOMPARE(outputPathForPage(base, 12, QStringLiteral("png")), base + QStringLiteral("_12.png"));
}

void TestConversionWorker::renameTakesFirstFreeNumber_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("result");
    // Numbering starts at _1 after the page number, and the lowest unused number wins, so a gap at
    // _1 is filled even when _2 exists.
    QTest::newRow("free already") << QStringList{} << "report_3.jpg";
    QTest::newRow("first free") << QStringList{"report_3.jpg"} << "report_3_1.jpg";
    QTest::newRow("next free") << QStringList{"report_3.jpg", "report_3_1.jpg"} << "report_3_2.jpg";
    QTest::newRow("a gap is used") << QStringList{"report_3.jpg", "report_3_2.jpg"} << "report_3_1.jpg";
}

void TestConversionWorker::renameTakesFirstFreeNumber()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, result);
    // A backslash in the folder's name is part of that name.
    QVERIFY(QDir().mkpath(out(QStringLiteral("a\\b"))));
    // These files stand in the way, under a folder whose name holds a backslash.
    for (const QString& name : existing)
        WriteFile(out(QStringLiteral("a\\b/") + name), "x");
    // freeFileName gets the wanted path and its suffix, and must keep the folder part, backslash
    // included, while numbering only the name.
    QCOMPARE(freeFileName(out(QStringLiteral("a\\b/report_3.jpg")), QStringLiteral(".jpg")),
             out(QStringLiteral("a\\b/") + result));
}

void TestConversionWorker::renameKeepsAFileInTheRootFolder()
{
    // A per-process name directly under "/" that is checked to be absent. freeFileName must return
    // it unchanged rather than mangle a path whose folder is the root.
    const QString rooted = QStringLiteral("/orvane-free-%1.jpg").arg(QCoreApplication::applicationPid());
    QVERIFY(!QFileInfo::exists(rooted));
    QCOMPARE(freeFileName(rooted, QStringLiteral(".jpg")), rooted);
}

void TestConversionWorker::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("magic");
    // The leading bytes each format's files begin with. TIFF is expected in little-endian byte
    // order.
    QTest::newRow("jpg") << "jpg" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("bmp") << "bmp" << QByteArray("BM");
    QTest::newRow("png") << "png" << QByteArray("\x89PNG");
    QTest::newRow("tif") << "tif" << QByteArray("II*");
}

void TestConversionWorker::formats()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, magic);

    ConversionJob job = newJob(format, 36);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    // One file requested and converted, finished reported once, and file 0 reported as converted.
    QCOMPARE(summary.convertedFiles, 1);
    QCOMPARE(summary.requestedFiles, 1);
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, true}}));

    const QString image = out(QStringLiteral("minimal_1.") + format);
    QVERIFY2(readAll(image).startsWith(magic), qPrintable(image));
    // A4 (595 x 842 pt) at 36 dpi.
    const QSize size = imageSize(image);
    // 595 pt × 36 / 72 = 297.5, which gives 298 px, and 842 pt × 36 / 72 = 421 px. A tolerance of
    // one pixel absorbs rounding in either direction.
    QVERIFY2(qAbs(size.width() - 298) <= 1 && qAbs(size.height() - 421) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
}

void TestConversionWorker::reversedRangeRendersAscending()
{
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{5, 2}}, 6);
    // addFile stores the reversed range 5-2 as ascending pages, which is the order the worker
    // renders them.
    QCOMPARE(job.files.at(0).pages, (QVector<int>{2, 3, 4, 5}));
    WorkerRun run;
    run.run(job);
    for (int p = 1; p <= 6; ++p)
        QCOMPARE(QFile::exists(out(QStringLiteral("im_%1.png").arg(p))), p >= 2 && p <= 5);
    // progress counts finished pages, so it is 4 for pages 2 to 5.
    QCOMPARE(run.progress.load(), 4);
    QCOMPARE(run.summary.convertedFiles, 1);
}

void TestConversionWorker::outOfRangePagesArePassedOver()
{
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    // 5-9 of 6 pages keeps 5 and 6, and 9999 is dropped entirely.
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")),
            {{5, 9}, {9999, 9999}}, 6);
    WorkerRun run;
    run.run(job);
    QVERIFY(QFile::exists(out(QStringLiteral("im_5.png"))));
    QVERIFY(QFile::exists(out(QStringLiteral("im_6.png"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("im_7.png"))));
    // Neither a page past the end nor a page 0 ever gets an image.
    QVERIFY(!QFile::exists(out(QStringLiteral("im_0.png"))));
    // Progress ends at exactly the job's page total, which is 2 here.
    QCOMPARE(run.progress.load(), job.pageTotal());
    QCOMPARE(run.progress.load(), 2);
    QCOMPARE(run.summary.convertedFiles, 1);
}

void TestConversionWorker::repeatedPageGetsOneImage()
{
    // A page named twice is one page of the run: its image is written once and never asked about.
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")),
            {{1, 2}, {2, 2}}, 6);
    WorkerRun run;
    // If the worker asked about its own page-2 image, a Rename answer would produce im_2_1.png.
    // Neither a question nor that file appearing shows page 2 was rendered once.
    run.defaultAnswer = ExistingImageAnswer::Rename;
    run.run(job);
    QVERIFY(run.asked.isEmpty());
    QVERIFY(QFile::exists(out(QStringLiteral("im_2.png"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("im_2_1.png"))));
    QCOMPARE(run.progress.load(), 2);
    QCOMPARE(run.summary.convertedFiles, 1);
}

void TestConversionWorker::existingImageAnswers_data()
{
    QTest::addColumn<ExistingImageAnswer>("answer");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("secondPage");
    QTest::addColumn<bool>("cancelled");
    // Rows: Overwrite replaces the old file and renders both pages. Cancel ends the run before any
    // page, so progress is 0 and there is no page 2. Rename keeps the old file and writes
    // im_1_1.png. Skip keeps the old file and renders only page 2, so progress is 1.
    QTest::newRow("overwrite") << ExistingImageAnswer::Overwrite << false << QString() << 2 << true << false;
    QTest::newRow("cancel") << ExistingImageAnswer::Cancel << true << QString() << 0 << false << true;
    QTest::newRow("rename") << ExistingImageAnswer::Rename << true << QStringLiteral("im_1_1.png") << 2
                            << true << false;
    QTest::newRow("skip") << ExistingImageAnswer::Skip << true << QString() << 1 << true << false;
}

void TestConversionWorker::existingImageAnswers()
{
    QFETCH(ExistingImageAnswer, answer);
    QFETCH(bool, oldKept);
    QFETCH(QString, renamedTo);
    QFETCH(int, progress);
    QFETCH(bool, secondPage);
    QFETCH(bool, cancelled);

    const QString first = out(QStringLiteral("im_1.png"));
    // The bytes "old" are not an image, so only the answer decides what happens to this file.
    WriteFile(first, "old");
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 2}}, 6);
    WorkerRun run;
    // One queued answer; the second member is apply-to-all, off here.
    run.answers << qMakePair(answer, false);
    run.run(job);

    // Only page 1's image exists beforehand, so only it is asked about.
    QCOMPARE(run.asked, QStringList{first});
    QCOMPARE(readAll(first) == "old", oldKept);
    if (!oldKept)
        QVERIFY(!QImage(first).isNull());
    if (!renamedTo.isEmpty())
        QVERIFY(!QImage(out(renamedTo)).isNull());
    QCOMPARE(run.progress.load(), progress);
    QCOMPARE(QFile::exists(out(QStringLiteral("im_2.png"))), secondPage);
    // A Cancel answer ends the run at once: finished, with no file counted.
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.summary.cancelledByAnswer, cancelled);
    QVERIFY(!run.summary.stopped);
    QCOMPARE(run.summary.convertedFiles, cancelled ? 0 : 1);
    // A cancelled run reports no fileFinished at all.
    QCOMPARE(run.files.size(), cancelled ? 0 : 1);
}

void TestConversionWorker::applyToAllLastsOneRun()
{
    // All three pages to be rendered already have images.
    for (int p = 1; p <= 3; ++p)
        WriteFile(out(QStringLiteral("im_%1.png").arg(p)), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 3}}, 6);
    ConversionWorker worker(job);
    WorkerRun run;
    // The first answer is Overwrite with apply-to-all set. The Skip answers are consumed only if
    // the worker asks again.
    run.answers << qMakePair(ExistingImageAnswer::Overwrite, true)
                << qMakePair(ExistingImageAnswer::Skip, false) << qMakePair(ExistingImageAnswer::Skip, false)
                << qMakePair(ExistingImageAnswer::Skip, false);

    run.run(worker);
    // One question covered all three pages of the first run: none of the old files is left.
    QCOMPARE(run.asked.size(), 1);
    for (int p = 1; p <= 3; ++p)
        QVERIFY(readAll(out(QStringLiteral("im_%1.png").arg(p))) != "old");

    // The next run of the same worker asks again, each time.
    run.run(worker);
    // The second run asked about each of its three pages again, consuming the three Skips, so four
    // questions in all and an empty queue.
    QCOMPARE(run.asked.size(), 4);
    QVERIFY(run.answers.isEmpty());
}

void TestConversionWorker::interpreterFailureCostsOnlyThatFile()
{
    ConversionJob job = newJob();
    job.options.jobs = 1; // pages in turn: a failed first page keeps the file's later ones from starting
    // No renderer finds the page a page tree promises, nor reads a non-PDF; either stops its file at
    // the first page.
    WriteFile(out(QStringLiteral("pageless.pdf")), pagelessPdf());
    // The pageless document's images would be named cmyk_N.png.
    addFile(job, out(QStringLiteral("pageless.pdf")), out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    // Not a PDF, with three pages selected: only its first page is ever tried.
    addFile(job, Corpus(QStringLiteral("smile-png-renamed.pdf")), out(QStringLiteral("smile")), {{1, 3}}, 3);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    WorkerRun run;
    run.run(job);
    QCOMPARE(run.progress.load(), 3); // one page tried per file
    QVERIFY(!QFile::exists(out(QStringLiteral("cmyk_1.png"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("smile_2.png"))));
    QVERIFY(QFile::exists(out(QStringLiteral("minimal_1.png"))));
    // fileFinished arrives in file order, and only the last file succeeds.
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, false}, {1, false}, {2, true}}));
    QCOMPARE(run.summary.convertedFiles, 1);
    // finished is emitted once for the whole run even though two files failed.
    QCOMPARE(run.finishedCount, 1);
}

void TestConversionWorker::overwrittenImageUntouchedByFailureIsNoSuccess()
{
    const QString old = out(QStringLiteral("cmyk_1.png"));
    // An image already in place whose page is then answered with Overwrite.
    WriteFile(old, "an earlier image");
    ConversionJob job = newJob();
    WriteFile(out(QStringLiteral("pageless.pdf")), pagelessPdf());
    addFile(job, out(QStringLiteral("pageless.pdf")), out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    WorkerRun run;
    run.defaultAnswer = ExistingImageAnswer::Overwrite;
    run.run(job);
    QCOMPARE(run.summary.convertedFiles, 0);
    // The failed render leaves the earlier file's bytes intact, and the file is not counted as
    // converted.
    QCOMPARE(readAll(old), QByteArray("an earlier image"));
}

void TestConversionWorker::fileCountsOnItsOwnResult()
{
    // A failed file does not hold back the next one.
    ConversionJob job = newJob();
    WriteFile(out(QStringLiteral("pageless.pdf")), pagelessPdf());
    addFile(job, out(QStringLiteral("pageless.pdf")), out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    WorkerRun run;
    run.run(job);
    QCOMPARE(run.summary.convertedFiles, 1);
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, false}, {1, true}}));
}

void TestConversionWorker::interpreterCrashCostsOnlyThatFile()
{
    // This AES-256 file with a wrong password makes Ghostscript 10.0 segfault.
    ConversionJob job = newJob();
    // The same document opened with a wrong password, and then as the third file with its
    // password, so the later success shows the crash stayed with the first file.
    addFile(job, Corpus(QStringLiteral("r6-both-passwords.pdf")), out(QStringLiteral("r6")), {{1, 1}}, 1,
            QStringLiteral("wrongpw"));
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("r6-both-passwords.pdf")), out(QStringLiteral("r6ok")), {{1, 1}}, 1,
            QStringLiteral("foo"));
    WorkerRun run;
    run.run(job);
    QVERIFY(!QFile::exists(out(QStringLiteral("r6_1.png"))));
    QVERIFY(QFile::exists(out(QStringLiteral("minimal_1.png"))));
    QVERIFY(QFile::exists(out(QStringLiteral("r6ok_1.png"))));
    // The two files after the crash both convert, and the run still finishes once.
    QCOMPARE(run.summary.convertedFiles, 2);
    QCOMPARE(run.finishedCount, 1);
}

void TestConversionWorker::stopStartsNoFurtherPage()
{
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    job.options.jobs = 1; // one page at a time: the page after the stop is never started
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 6}}, 6);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("again")), {{1, 1}}, 6);
    WorkerRun run;
    // Pages done in turn: minimal page 1 (1), im page 1 (2), im page 2 (3). The stop then keeps im
    // page 3 and the third file from starting.
    run.stopAtPages = 3; // stop confirmed once the second file's second page is done
    run.run(job);
    QVERIFY(QFile::exists(out(QStringLiteral("im_2.png"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("im_3.png"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("again_1.png"))));
    QCOMPARE(run.progress.load(), 3);
    QCOMPARE(run.summary.convertedFiles, 1); // only the file finished before the stop
    // The requested count still includes the files never reached.
    QCOMPARE(run.summary.requestedFiles, 3);
    QVERIFY(run.summary.stopped);
    QCOMPARE(run.finishedCount, 1);
}

void TestConversionWorker::pauseHoldsTheWorker()
{
    ConversionJob job = newJob(QStringLiteral("png"), 72);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 2}}, 6);
    ConversionWorker worker(job);
    // Paused before the run starts. run() blocks, so it is started on its own thread below.
    worker.pause();
    QVERIFY(worker.isPaused());
    WorkerRun run;
    std::unique_ptr<QThread> thread(QThread::create([&] { run.run(worker); }));
    thread->start();
    // After 400 ms nothing has been rendered and the thread is still inside run(), held by the
    // pause.
    QTest::qWait(400);
    QCOMPARE(run.progress.load(), 0);
    QVERIFY(!QFile::exists(out(QStringLiteral("im_1.png"))));
    QVERIFY(thread->isRunning());
    // Resuming releases the worker, which then renders both pages and returns within the wait.
    worker.resume();
    QVERIFY(thread->wait(60000));
    QVERIFY(!worker.isPaused());
    QCOMPARE(run.progress.load(), 2);
    QCOMPARE(run.summary.convertedFiles, 1);
}

void TestConversionWorker::nonAsciiAndPercentNames()
{
    const QString inDir = out(QStringLiteral("Eingang ä 日本"));
    const QString outDir = out(QStringLiteral("Ziel ü 日本"));
    QVERIFY(QDir().mkpath(inDir));
    QVERIFY(QDir().mkpath(outDir));
    // Non-ASCII folder and file names must reach the helper and come back as image paths
    // unchanged.
    const QString unicodePdf = inDir + QStringLiteral("/ünïcödé-日本語-habibi.pdf");
    QVERIFY(QFile::copy(Corpus(QStringLiteral("ünïcödé-日本語-habibi.pdf")), unicodePdf));
    // A literal "%d" in an output name is read by Ghostscript's -sOutputFile as a page-number
    // placeholder. An image under the literal name shows the percent signs were not taken as
    // placeholders.
    const QString percentPdf = inDir + QStringLiteral("/100%d %s.pdf");
    QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), percentPdf));

    ConversionJob job = newJob();
    // Output bases come from the real naming function with a destination folder, as the
    // application would build them.
    addFile(job, unicodePdf, outputBaseFor(unicodePdf, outDir), {{1, 1}}, 1);
    addFile(job, percentPdf, outputBaseFor(percentPdf, outDir), {{1, 1}}, 1);
    WorkerRun run;
    run.run(job);
    QVERIFY(!QImage(outDir + QStringLiteral("/ünïcödé-日本語-habibi_1.png")).isNull());
    QVERIFY(!QImage(outDir + QStringLiteral("/100%d %s_1.png")).isNull());
    QCOMPARE(run.summary.convertedFiles, 2);
}

void TestConversionWorker::safeModeKeepsDocumentsInside()
{
    // A PostScript document (the interpreter takes it whatever its name) that paints its page black
    // when it can read a file outside its job, and tries to write one. The files lie in the
    // temporary folder, which Ghostscript's safe mode alone leaves open to documents.
    const QString secret = out(QStringLiteral("secret.txt"));
    WriteFile(secret, "secret");
    const QString planted = out(QStringLiteral("planted.txt"));
    const QString doc = out(QStringLiteral("probe.pdf"));
    // The probe opens the secret for reading and creates the planted file, each inside "stopped"
    // so a refusal does not end the job. It then fills the page black only if the read worked, and
    // white otherwise.
    WriteFile(doc, QStringLiteral("%!PS\n"
                                  "/readable false def\n"
                                  "{ (%1) (r) file closefile /readable true def } stopped pop clear\n"
                                  "{ (%2) (w) file closefile } stopped pop clear\n"
                                  "readable { 0 setgray } { 1 setgray } ifelse\n"
                                  "clippath fill showpage\n")
                       .arg(secret, planted)
                       .toUtf8());

    // Control: without safe mode the probe does read and write.
    const QString control = out(QStringLiteral("control.png"));
    QProcess gs;
    // Ghostscript is run directly from PATH with -dNOSAFER at 10 dpi, to show the probe works when
    // nothing restrains it.
    gs.start(QStringLiteral("gs"), {"-q", "-dNOSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r10",
                                    "-sOutputFile=" + control, doc});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        QSKIP("The gs program is needed for the control run.");
    // Black proves the probe read the secret. Removing the planted file succeeds only if the probe
    // wrote it, and clears the way for the real check.
    QCOMPARE(QImage(control).pixelColor(5, 5), QColor(Qt::black));
    QVERIFY(QFile::remove(planted));

    // The engine reads documents as PDF only: the PostScript is never run, alone or in front of a PDF.
    const QString prefixed = out(QStringLiteral("prefixed.pdf"));
    // The same PostScript followed by a PDF, so a PDF body cannot carry the probe in.
    WriteFile(prefixed, readAll(doc) + readAll(Corpus(QStringLiteral("minimal-document.pdf"))));
    ConversionJob job = newJob(QStringLiteral("png"), 10);
    addFile(job, doc, out(QStringLiteral("probe")), {{1, 1}}, 1);
    addFile(job, prefixed, out(QStringLiteral("prefixed")), {{1, 1}}, 1);
    WorkerRun run;
    run.run(job);
    // Neither document managed to create the planted file through the engine.
    QVERIFY(!QFile::exists(planted));
    for (const QString& name : {QStringLiteral("probe_1.png"), QStringLiteral("prefixed_1.png")}) {
        const QImage image(out(name));
        // Each page either produced no image or a white one, meaning the secret could not be read.
        QVERIFY2(image.isNull() || image.pixelColor(5, 5) == QColor(Qt::white), qPrintable(name));
    }
    // The PostScript-only document fails as a file.
    QCOMPARE(run.summary.files.at(0).status, FileResult::Failed);
}

void TestConversionWorker::controllerReportsAndWaitsForTheAnswer()
{
    // The worker runs on the controller's thread and waits for the answer, which comes late and from
    // this thread; the reports arrive here in order.
    WriteFile(out(QStringLiteral("im_2.png")), "old");
    // File 0 is pages 3-1 with im_2.png already present; file 1 is the pageless PDF. Setting
    // requestedFiles to 3 checks that the summary passes this count through.
    ConversionJob job = newJob(QStringLiteral("png"), 36);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{3, 1}}, 6);
    WriteFile(out(QStringLiteral("pageless.pdf")), pagelessPdf());
    addFile(job, out(QStringLiteral("pageless.pdf")), out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    job.requestedFiles = 3;

    ConversionController controller;
    QList<int> progress;
    QStringList asked;
    QList<QPair<int, bool>> files;
    // prepare takes the job and returns the worker whose signals are connected here; a null result
    // means nothing was prepared.
    ConversionWorker* run = controller.prepare(std::move(job));
    QVERIFY(run);
    connect(run, &ConversionWorker::progress, this, [&](int pagesDone) { progress << pagesDone; });
    connect(run, &ConversionWorker::fileFinished, this,
            [&](int fileIndex, bool converted) { files << qMakePair(fileIndex, converted); });
    // The handler runs on this thread while the worker waits for its reply.
    connect(run, &ConversionWorker::existingImage, this, [&](const QString& path) {
        asked << path;
        // The answer is sent from a scope guard, so it is given even when a QVERIFY below returns
        // early, and the worker is never left waiting.
        const auto answer =
            qScopeGuard([&] { controller.answerExistingImage(ExistingImageAnswer::Rename, false); });
        QVERIFY(controller.isRunning());
        QVERIFY(controller.isAsking());
        // No later page is handed out meanwhile.
        QTest::qWait(200);
        // Only page 1 may have been reported while the question about page 2 is open.
        QVERIFY(progress.size() <= 1);
        QVERIFY(!QFile::exists(out(QStringLiteral("im_3.png"))));
    });
    QSignalSpy finished(run, &ConversionWorker::finished);
    QVERIFY(!controller.isRunning());
    QVERIFY(controller.start());
    QVERIFY(controller.isRunning());
    QVERIFY(!controller.start());                     // one run at a time
    QVERIFY(!controller.prepare(ConversionJob()));    // none prepared while one runs
    // Waiting on the spy runs this thread's event loop, which delivers the queued reports and
    // questions.
    QVERIFY(finished.wait(120000));

    QVERIFY(!controller.isRunning());
    QCOMPARE(asked, QStringList{out(QStringLiteral("im_2.png"))});
    // Three pages of file 0, then the one page tried in the pageless file.
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(files, (QList<QPair<int, bool>>{{0, true}, {1, false}}));
    // Rename wrote the page beside the old file, leaving the old bytes untouched.
    QVERIFY(!QImage(out(QStringLiteral("im_2_1.png"))).isNull());
    QCOMPARE(readAll(out(QStringLiteral("im_2.png"))), QByteArray("old"));
    const auto summary = finished.takeFirst().at(0).value<ConversionSummary>();
    QCOMPARE(summary.convertedFiles, 1);
    QCOMPARE(summary.requestedFiles, 3);
    QVERIFY(!summary.stopped && !summary.cancelledByAnswer);
    // The controller's copy of the job holds the reversed range as ascending pages.
    QCOMPARE(controller.job().files.at(0).pages, (QVector<int>{1, 2, 3}));
}

void TestConversionWorker::controllerStopWithdrawsAPendingQuestion()
{
    WriteFile(out(QStringLiteral("im_1.png")), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 36);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 2}}, 6);
    ConversionController controller;
    int questions = 0;
    ConversionWorker* run = controller.prepare(std::move(job));
    // The stop arrives while the question is still unanswered.
    connect(run, &ConversionWorker::existingImage, this, [&] {
        ++questions;
        controller.stop(); // a stop confirmed while the question is open
    });
    QSignalSpy finished(run, &ConversionWorker::finished);
    QVERIFY(controller.start());
    QVERIFY(finished.wait(120000));
    QCOMPARE(questions, 1);
    const auto summary = finished.takeFirst().at(0).value<ConversionSummary>();
    QVERIFY(summary.stopped);
    QCOMPARE(summary.convertedFiles, 0);
    // The old image is untouched, and page 2 was never rendered after the stop.
    QCOMPARE(readAll(out(QStringLiteral("im_1.png"))), QByteArray("old"));
    QVERIFY(!QFile::exists(out(QStringLiteral("im_2.png"))));
    controller.answerExistingImage(ExistingImageAnswer::Overwrite, false); // too late: ignored
}

void TestConversionWorker::abortEndsANeverEndingPage()
{
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    ConversionJob job = newJob();
    // One page at a time, so the second file waits behind the endless page.
    job.options.jobs = 1;
    addFile(job, endless, out(QStringLiteral("endless")), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    ConversionController controller;
    QSignalSpy finished(controller.prepare(std::move(job)), &ConversionWorker::finished);
    QVERIFY(controller.start());
    // After half a second the run has not finished: the endless page holds it.
    QVERIFY(!controller.waitForFinished(500));
    QVERIFY(controller.isRunning());
    controller.pause(); // a stop question open at the moment of closing must not hold the worker
    // Aborting ends the run and returns only once the worker is done, emitting no finished signal.
    controller.abortAndWait();
    QVERIFY(!controller.isRunning());
    // Any queued finished signal would be delivered here. The count of 0 shows none was emitted.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    // The file queued behind the endless page never started.
    QVERIFY(!QFile::exists(out(QStringLiteral("minimal_1.png"))));
}

void TestConversionWorker::abortWithdrawsAPendingQuestion()
{
    WriteFile(out(QStringLiteral("im_1.png")), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 36);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 2}}, 6);
    // Held by pointer so it can be destroyed in the middle of the run.
    auto controller = std::make_unique<ConversionController>();
    ConversionWorker* run = controller->prepare(std::move(job));
    QSignalSpy asked(run, &ConversionWorker::existingImage);
    QSignalSpy finished(run, &ConversionWorker::finished);
    QVERIFY(controller->start());
    // Waits until the worker has asked about im_1.png.
    QVERIFY(asked.wait(60000));
    controller.reset(); // going away with the question unanswered ends the run
    QCoreApplication::processEvents();
    // Destruction ends the run without a finished signal, leaves the old image untouched and
    // renders no further page.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(readAll(out(QStringLiteral("im_1.png"))), QByteArray("old"));
    QVERIFY(!QFile::exists(out(QStringLiteral("im_2.png"))));
}

void TestConversionWorker::imageCheck_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("cut"); // bytes taken off the end; -1: cut to half
    // Three cases for each of the four formats make twelve rows.
    for (const char* format : {"png", "jpg", "bmp", "tif"}) {
        QTest::addRow("%s whole", format) << QString::fromLatin1(format) << 0;
        QTest::addRow("%s last byte gone", format) << QString::fromLatin1(format) << 1;
        QTest::addRow("%s half", format) << QString::fromLatin1(format) << -1;
    }
}

void TestConversionWorker::imageCheck()
{
    QFETCH(QString, format);
    QFETCH(int, cut);
    ConversionJob job = newJob(format, 20);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 1}}, 6);
    WorkerRun run;
    // A small 20 dpi render keeps each case quick, and its first check is that a whole, untouched
    // image passes.
    QCOMPARE(run.run(job).convertedFiles, 1);
    const QString image = out(QStringLiteral("im_1.") + format);
    QVERIFY(imageIsComplete(image));
    if (cut == 0)
        return;
    QFile file(image);
    // -1 halves the file; any other value removes that many bytes, so 1 drops only the last byte.
    QVERIFY(file.resize(cut < 0 ? file.size() / 2 : file.size() - cut));
    // Any truncation, down to the final byte, must be reported as incomplete.
    QVERIFY(!imageIsComplete(image));
}

void TestConversionWorker::questionsInPageOrderWithTwoHelpers()
{
    // Images for pages 2, 3 and 5 already exist.
    for (int p : {2, 3, 5})
        WriteFile(out(QStringLiteral("im_%1.png").arg(p)), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 36);
    // Two helpers render at once, yet the questions must still come in page order, because the
    // queued answers are consumed in that order: 2 gets Overwrite, 3 gets Rename, 5 gets Skip.
    job.options.jobs = 2;
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 6}}, 6);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    WorkerRun run;
    run.answers << qMakePair(ExistingImageAnswer::Overwrite, false)
                << qMakePair(ExistingImageAnswer::Rename, false)
                << qMakePair(ExistingImageAnswer::Skip, false);
    const ConversionSummary summary = run.run(job);
    QCOMPARE(run.asked, (QStringList{out("im_2.png"), out("im_3.png"), out("im_5.png")}));
    // Six im pages minus the skipped page 5 gives five, plus the minimal page, which is six.
    QCOMPARE(run.progress.load(), 6); // the skipped page is not rendered
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, true}, {1, true}}));
    // Written counts im_2 (overwritten), im_3_1 (renamed), pages 1, 4 and 6, and the minimal page.
    // The skip is counted both in the summary and on file 0.
    QCOMPARE(summary.imagesWritten, 6);
    QCOMPARE(summary.imagesSkipped, 1);
    QCOMPARE(summary.files.at(0).imagesSkipped, 1);
    QVERIFY(imageIsComplete(out("im_2.png")));
    QCOMPARE(readAll(out("im_3.png")), QByteArray("old"));
    QVERIFY(imageIsComplete(out("im_3_1.png")));
    QCOMPARE(readAll(out("im_5.png")), QByteArray("old"));
}

void TestConversionWorker::pagesStartAndEndByName()
{
    // The worker names each page a helper takes and its end, so a run stuck on one page says which.
    const QString pageless = out(QStringLiteral("pageless.pdf"));
    WriteFile(pageless, pagelessPdf());
    ConversionJob job = newJob(QStringLiteral("png"), 36);
    job.options.jobs = 2;
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{2, 4}}, 6);
    addFile(job, pageless, out(QStringLiteral("pageless")), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("minimal")), {{1, 1}}, 1);
    ConversionWorker worker(job);
    QList<QPair<int, int>> started;
    QList<QPair<int, int>> ended;
    QList<QPair<int, int>> endedBeforeStart;
    // Direct connections run the handlers in the emitting thread at the moment of emission, so the
    // lists record the order in which signals were sent.
    QObject::connect(&worker, &ConversionWorker::pageStarted, &worker,
                     [&](int file, int page) { started << qMakePair(file, page); }, Qt::DirectConnection);
    QObject::connect(&worker, &ConversionWorker::pageEnded, &worker,
                     [&](int file, int page) {
                         // An end with no earlier start for the same file and page is collected
                         // separately.
                         if (!started.contains(qMakePair(file, page)))
                             endedBeforeStart << qMakePair(file, page);
                         ended << qMakePair(file, page);
                     },
                     Qt::DirectConnection);
    WorkerRun run;
    const ConversionSummary summary = run.run(worker);
    // im pages 2 to 4, then the pageless page, then the minimal page, as (file, page) pairs.
    const QList<QPair<int, int>> all{{0, 2}, {0, 3}, {0, 4}, {1, 1}, {2, 1}};
    QCOMPARE(started, all); // handed out in run order
    QVERIFY(endedBeforeStart.isEmpty());
    // With two helpers, ends can come in any order, so they are sorted before comparing. Starts
    // are compared unsorted.
    std::sort(ended.begin(), ended.end());
    QCOMPARE(ended, all); // the failed page ends too
    QCOMPARE(summary.files.at(1).status, FileResult::Failed);
}

void TestConversionWorker::stopLeavesOnlyCompleteImages()
{
    // At 150 dpi, 30 pages of a 117-page document with two helpers. Pages still rendering at the
    // stop must leave no partial file.
    ConversionJob job = newJob(QStringLiteral("png"), 150);
    job.options.jobs = 2;
    addFile(job, Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")), out(QStringLiteral("geo")), {{1, 30}},
            117);
    WorkerRun run;
    run.stopAtPages = 3;
    const ConversionSummary summary = run.run(job);
    QVERIFY(summary.stopped);
    QCOMPARE(summary.convertedFiles, 0);
    QCOMPARE(summary.files.at(0).failure, FileFailure::Stopped);
    // The folder holds nothing but images, as many as the summary counts, so an interrupted page
    // left no file behind.
    const QStringList left = entriesOf(m_dir->path());
    QCOMPARE(left.size(), summary.imagesWritten);
    // At least the three pages whose completion triggered the stop.
    QVERIFY(summary.imagesWritten >= 3);
    for (const QString& name : left) {
        QVERIFY2(name.startsWith(QLatin1String("geo_")), qPrintable(name));
        QVERIFY2(imageIsComplete(out(name)), qPrintable(name));
    }
}

void TestConversionWorker::stoppedRunCountsTheFilesItFinished()
{
    // One helper is held by a page that never ends while the other converts the files after it;
    // a stop then costs only the file under way.
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    // A separate folder, so the check at the end sees only images and not endless.pdf.
    const QString images = out(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(images));
    ConversionJob job = newJob();
    job.options.jobs = 2;
    addFile(job, endless, images + QStringLiteral("/endless"), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), images + QStringLiteral("/minimal"),
            {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), images + QStringLiteral("/im"), {{1, 2}}, 6);
    WorkerRun run;
    run.stopAtPages = 3; // every page but the endless one
    const ConversionSummary summary = run.run(job);
    QVERIFY(summary.stopped);
    // Compared as ints, like the other status checks of the file.
    QCOMPARE(int(summary.files.at(0).status), int(FileResult::Failed));
    QCOMPARE(summary.files.at(0).failure, FileFailure::Stopped);
    QCOMPARE(int(summary.files.at(1).status), int(FileResult::Converted));
    QCOMPARE(int(summary.files.at(2).status), int(FileResult::Converted));
    QCOMPARE(summary.convertedFiles, 2);
    // One minimal image plus two im images.
    QCOMPARE(summary.imagesWritten, 3);
    // The stopped file never reports fileFinished; the two that finished report success.
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{1, true}, {2, true}}));
    QCOMPARE(entriesOf(images),
             (QStringList{QStringLiteral("im_1.png"), QStringLiteral("im_2.png"), QStringLiteral("minimal_1.png")}));
}

void TestConversionWorker::renameNeverTakesANameOfTheRun()
{
    // "Rename" on im_1.png would give im_1_1.png, which is the name of the next file's first page.
    WriteFile(out(QStringLiteral("im_1.png")), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 20);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 1}}, 6);
    // The second file's base is "im_1", so its page 1 is named im_1_1.png.
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), out(QStringLiteral("im_1")), {{1, 1}}, 1);
    // The run's own names do not clash: im_1.png and im_1_1.png are different.
    QVERIFY(!job.firstNameClash());
    WorkerRun run;
    run.defaultAnswer = ExistingImageAnswer::Rename;
    const ConversionSummary summary = run.run(job);
    // Rename must pass over im_1_1.png because the run will write it, so file 0's page goes to
    // im_1_2.png.
    QCOMPARE(run.asked, QStringList{out(QStringLiteral("im_1.png"))}); // the run's own images never
    QCOMPARE(summary.convertedFiles, 2);
    QCOMPARE(summary.files.at(0).imagesWritten, 1);
    QCOMPARE(summary.files.at(1).imagesWritten, 1);
    QCOMPARE(readAll(out(QStringLiteral("im_1.png"))), QByteArray("old"));
    QVERIFY(imageIsComplete(out(QStringLiteral("im_1_1.png"))));
    QVERIFY(imageIsComplete(out(QStringLiteral("im_1_2.png"))));
}

void TestConversionWorker::killedHelperCostsOnlyItsFile()
{
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    const QString images = out(QStringLiteral("images"));
    QVERIFY(QDir().mkpath(images));
    ConversionJob job = newJob();
    job.options.jobs = 1;
    // Ghostscript alone: in the chain, poppler would take the page over and draw it as long.
    job.options.renderer = RendererChoice::Ghostscript;
    addFile(job, endless, images + QStringLiteral("/endless"), {{1, 1}}, 1);
    addFile(job, Corpus(QStringLiteral("minimal-document.pdf")), images + QStringLiteral("/minimal"),
            {{1, 1}}, 1);
    ConversionWorker worker(job);
    WorkerRun run;
    std::unique_ptr<QThread> thread(QThread::create([&] { run.run(worker); }));
    thread->start();
    // Waits up to 30 s for the render helper to appear as a child of this process.
    QTRY_VERIFY_WITH_TIMEOUT(renderHelperPid() != 0, 30000);
    QTest::qWait(300); // well into the endless page
    // SIGKILL cannot be caught, so the helper dies in the middle of the page.
    QCOMPARE(::kill(static_cast<pid_t>(renderHelperPid()), SIGKILL), 0);
    QVERIFY(thread->wait(60000));
    // The killed file fails as crashed, the next file converts, and only its image is left in the
    // folder.
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, false}, {1, true}}));
    QCOMPARE(run.summary.files.at(0).failure, FileFailure::Crashed);
    QCOMPARE(entriesOf(images), QStringList{QStringLiteral("minimal_1.png")});
}

void TestConversionWorker::endlessPageEndsAtTheTimeLimit()
{
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    ConversionJob job = newJob();
    // A one-second limit per page. The endless page reaches it and the file fails with "page 1
    // timed out".
    job.options.pageTimeoutSeconds = 1;
    badFileThenAGoodOne(job, endless, FileFailure::TimedOut, QStringLiteral("page 1 timed out"));
}

void TestConversionWorker::endlessPageEndsOnStop()
{
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    ConversionJob job = newJob();
    addFile(job, endless, out(QStringLiteral("endless")), {{1, 1}}, 1);
    ConversionController controller;
    QSignalSpy finished(controller.prepare(std::move(job)), &ConversionWorker::finished);
    QVERIFY(controller.start());
    // The stop must come while the helper is at work on the page.
    QTRY_VERIFY_WITH_TIMEOUT(renderHelperPid() != 0, 30000);
    // 300 ms in, the run is still going.
    QVERIFY(!controller.waitForFinished(300));
    controller.stop();
    QVERIFY(finished.wait(30000));
    const auto summary = finished.takeFirst().at(0).value<ConversionSummary>();
    QVERIFY(summary.stopped);
    QCOMPARE(summary.files.at(0).status, FileResult::Failed);
    // The helper process is gone within 10 s of the stop.
    QTRY_COMPARE_WITH_TIMEOUT(renderHelperPid(), qint64(0), 10000);
    // Only the input remains: the stopped page left no image.
    QCOMPARE(entriesOf(m_dir->path()), QStringList{QStringLiteral("endless.pdf")});
}

void TestConversionWorker::fullDiskFailsWithoutPartialImage()
{
    const QString small = out(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(small));
    // A 64 KiB tmpfs; mounting needs privileges, and the test is skipped without them.
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("Mounting a small tmpfs needs root.");
    // Unmounts on every way out of the test, failures included.
    const auto unmount = qScopeGuard([&] { ::umount(QFile::encodeName(small).constData()); });
    // At 300 dpi the page's image is far larger than 64 KiB, so writing it fills the disk.
    ConversionJob job = newJob(QStringLiteral("png"), 300);
    addFile(job, Corpus(QStringLiteral("GeoTopo-komprimiert.pdf")), small + QStringLiteral("/geo"), {{1, 1}},
            117);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    QCOMPARE(summary.convertedFiles, 0);
    QCOMPARE(summary.files.at(0).failure, FileFailure::DiskFull);
    QCOMPARE(summary.files.at(0).failureText(), QStringLiteral("disk full at page 1"));
    // Nothing is left on the small disk, not even part of an image.
    QCOMPARE(entriesOf(small), QStringList());
}

void TestConversionWorker::danglingLinkIsNeverFollowed_data()
{
    QTest::addColumn<ExistingImageAnswer>("answer");
    QTest::addColumn<QString>("image"); // where the page's image lands; empty: nowhere
    // Overwrite replaces the link itself with a real image. Rename writes beside it. Skip keeps
    // the link and leaves the page without an image.
    QTest::newRow("overwrite replaces the link") << ExistingImageAnswer::Overwrite << "im_1.png";
    QTest::newRow("rename keeps it") << ExistingImageAnswer::Rename << "im_1_1.png";
    QTest::newRow("skip keeps it, as no image") << ExistingImageAnswer::Skip << QString();
}

void TestConversionWorker::danglingLinkIsNeverFollowed()
{
    QFETCH(ExistingImageAnswer, answer);
    QFETCH(QString, image);
    const QString target = out(QStringLiteral("elsewhere.png"));
    // im_1.png is a symbolic link to a file that does not exist.
    QVERIFY(QFile::link(target, out(QStringLiteral("im_1.png"))));
    ConversionJob job = newJob(QStringLiteral("png"), 20);
    addFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), out(QStringLiteral("im")), {{1, 1}}, 6);
    WorkerRun run;
    run.answers << qMakePair(answer, false);
    run.run(job);
    QCOMPARE(run.asked, QStringList{out(QStringLiteral("im_1.png"))});
    // The link's target was never created, so no write went through the link.
    QVERIFY(!QFileInfo::exists(target));
    // Only Overwrite turns im_1.png into a regular file; otherwise the link stays.
    QCOMPARE(QFileInfo(out(QStringLiteral("im_1.png"))).isSymLink(), image != QLatin1String("im_1.png"));
    if (!image.isEmpty())
        QVERIFY(imageIsComplete(out(image)));
    // A link to nothing is never counted as a kept image: skipping it leaves the page without one.
    const FileResult& result = run.summary.files.at(0);
    QCOMPARE(result.imagesSkipped, 0);
    QCOMPARE(int(result.status), int(image.isEmpty() ? FileResult::Failed : FileResult::Converted));
    if (image.isEmpty()) {
        QCOMPARE(result.failure, FileFailure::NoImage);
        // The failure is reported at the page that has no image.
        QCOMPARE(result.page, 1);
    }
}

void TestConversionWorker::fileResults_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<PageArray>("pages");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<bool>("existing"); // page 1's image exists and is skipped
    QTest::addColumn<int>("status");
    QTest::addColumn<FileFailure>("failure");
    QTest::addColumn<int>("written");
    const QString im = QStringLiteral("imagemagick-images.pdf");
    // Rows: 1-2 gives two images; 5-9 of 6 keeps 5 and 6; 999 of 6 and 7-2 of a one-page file find
    // no page in range; a page count of 0 finds none either. When every page is skipped, the file
    // still counts as converted with nothing written. A non-PDF fails as an interpreter error.
    QTest::newRow("in range") << im << PageArray{{1, 2}} << 6 << false << int(FileResult::Converted)
                              << FileFailure::None << 2;
    QTest::newRow("partly out of range")
        << im << PageArray{{5, 9}} << 6 << false << int(FileResult::Converted) << FileFailure::None << 2;
    QTest::newRow("999 of 6") << im << PageArray{{999, 999}} << 6 << false << int(FileResult::Failed)
                              << FileFailure::NoPageInRange << 0;
    QTest::newRow("7-2 of 1") << QStringLiteral("minimal-document.pdf") << PageArray{{7, 2}} << 1 << false
                              << int(FileResult::Failed) << FileFailure::NoPageInRange << 0;
    QTest::newRow("zero pages") << im << PageArray{{1, 1}} << 0 << false << int(FileResult::Failed)
                                << FileFailure::NoPageInRange << 0;
    QTest::newRow("all skipped") << im << PageArray{{1, 1}} << 6 << true << int(FileResult::Converted)
                                 << FileFailure::None << 0;
    // The current reader finds no page in it; the older one draws it.
    QTest::newRow("current reader writes nothing")
        << QStringLiteral("cmyk-image.pdf") << PageArray{{1, 1}} << 1 << false << int(FileResult::Converted)
        << FileFailure::None << 1;
    QTest::newRow("not a PDF") << QStringLiteral("smile-png-renamed.pdf") << PageArray{{1, 1}} << 1 << false
                               << int(FileResult::Failed) << FileFailure::InterpreterError << 0;
}

void TestConversionWorker::fileResults()
{
    QFETCH(QString, pdf);
    QFETCH(PageArray, pages);
    QFETCH(int, pageCount);
    QFETCH(bool, existing);
    QFETCH(int, status);
    QFETCH(FileFailure, failure);
    QFETCH(int, written);
    if (existing)
        WriteFile(out(QStringLiteral("doc_1.png")), "old");
    ConversionJob job = newJob(QStringLiteral("png"), 20);
    addFile(job, Corpus(pdf), out(QStringLiteral("doc")), pages, pageCount);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    const FileResult& result = summary.files.at(0);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.failure, failure);
    QCOMPARE(result.imagesWritten, written);
    QCOMPARE(result.imagesSkipped, existing ? 1 : 0);
    QCOMPARE(summary.convertedFiles, status == FileResult::Converted ? 1 : 0);
    // fileFinished reports success exactly when the status is Converted.
    QCOMPARE(run.files, (QList<QPair<int, bool>>{{0, status == FileResult::Converted}}));
    // A failure text exists exactly when there is a failure.
    QCOMPARE(result.failureText().isEmpty(), failure == FileFailure::None);
}

QTEST_GUILESS_MAIN(TestConversionWorker)
void TestConversionWorker::fontWarningNamesConvertedPagesOnly_data()
{
    QTest::addColumn<bool>("checkFonts");
    QTest::addColumn<PageArray>("pages");
    QTest::addColumn<QStringList>("fonts");
    // Fonts by page: page 1 has Tahoma and Helvetica, page 2 ArialMT, page 3 Verdana and ArialMT.
    // Each row lists the fonts of the selected pages once, in first-seen order, and Helvetica
    // appears in no row. With the check off, the list is empty.
    QTest::newRow("pages 2-3") << true << PageArray{{2, 3}} << QStringList{"ArialMT", "Verdana"};
    QTest::newRow("page 1") << true << PageArray{{1, 1}} << QStringList{"Tahoma"};
    QTest::newRow("all") << true << PageArray{{1, 3}} << QStringList{"Tahoma", "ArialMT", "Verdana"};
    QTest::newRow("check off") << false << PageArray{{1, 3}} << QStringList();
}

void TestConversionWorker::fontWarningNamesConvertedPagesOnly()
{
    QFETCH(bool, checkFonts);
    QFETCH(PageArray, pages);
    QFETCH(QStringList, fonts);
    const QString pdf = out(QStringLiteral("fonts.pdf"));
    // A three-page document built with those fonts per page.
    WriteFile(pdf, PdfWithPageFonts({{"Tahoma", "Helvetica"}, {"ArialMT"}, {"Verdana", "ArialMT"}}));
    ConversionJob job = newJob();
    job.options.checkFonts = checkFonts;
    addFile(job, pdf, out(QStringLiteral("fonts")), pages, 3);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    QCOMPARE(summary.convertedFiles, 1);
    // Only fonts on the selected pages are reported, and a repeated font is reported once.
    QCOMPARE(summary.files.at(0).substitutedFonts, fonts);
}

// Poppler reads fonts in its helper under a time limit: a file that keeps it busy costs that check
// (no warning for that file), not the run, and leaves no helper behind.
void TestConversionWorker::fontCheckThatFailsGivesNoWarning()
{
    const QString busy = out(QStringLiteral("busy.pdf"));
    WriteFile(busy, BusyPdf());
    const QString fonts = out(QStringLiteral("fonts.pdf"));
    WriteFile(fonts, PdfWithPageFonts({{"Tahoma"}}));
    // The current open limit is saved and restored on every exit, so later tests keep it.
    const int limit = PopplerHelper::openTimeLimitMs();
    const auto restore = qScopeGuard([limit] { PopplerHelper::setOpenTimeLimitMs(limit); });
    // One second, so the busy file exceeds the limit quickly.
    PopplerHelper::setOpenTimeLimitMs(1000);
    ConversionJob job = newJob();
    job.options.checkFonts = true;
    job.options.pageTimeoutSeconds = 20;
    addFile(job, busy, out(QStringLiteral("busy")), {{1, 1}}, 1);
    addFile(job, fonts, out(QStringLiteral("fonts")), {{1, 1}}, 1);
    WorkerRun run;
    const ConversionSummary summary = run.run(job);
    // The busy file's check gave out, so it reports no fonts.
    QCOMPARE(summary.files.at(0).substitutedFonts, QStringList());
    QCOMPARE(summary.files.at(1).status, FileResult::Converted);
    // The next file's check still works and reports its font.
    QCOMPARE(summary.files.at(1).substitutedFonts, QStringList{"Tahoma"});
    // No process under the font helper's 15-character name is left running.
    QCOMPARE(childPid("orvane-thumbnai"), qint64(0));
}

// A stop ends a font check in progress at once: the run does not wait for poppler's time limit.
void TestConversionWorker::stopEndsAFontCheckAtOnce()
{
    const QString busy = out(QStringLiteral("busy.pdf"));
    WriteFile(busy, BusyPdf());
    const QString endless = out(QStringLiteral("endless.pdf"));
    WriteFile(endless, EndlessPdf());
    ConversionJob job = newJob();
    job.options.checkFonts = true;
    // One page at a time, so the endless page keeps the run going while the font check works.
    job.options.jobs = 1;
    addFile(job, endless, out(QStringLiteral("endless")), {{1, 1}}, 1);
    addFile(job, busy, out(QStringLiteral("busy")), {{1, 1}}, 1);
    ConversionController controller;
    QSignalSpy finished(controller.prepare(std::move(job)), &ConversionWorker::finished);
    QVERIFY(controller.start());
    // The font check starts with the run, while the endless page keeps the run going; it is stopped
    // as soon as poppler is seen at work (waiting for the render helper first let a loaded machine
    // finish the check before the stop came). Once seen it counts as seen: the check of one file can
    // end between two looks, and the wait looks more than once.
    bool seen = false;
    // The assignment inside the condition keeps seen true once the helper has been spotted, even
    // if it exits before the next look.
    QTRY_VERIFY_WITH_TIMEOUT(seen = seen || childPid("orvane-thumbnai") != 0, 30000);
    controller.stop();
    // Well within the helper's time limit of a minute.
    QVERIFY(finished.wait(20000));
    // The font helper is gone shortly after the stop.
    QTRY_COMPARE_WITH_TIMEOUT(childPid("orvane-thumbnai"), qint64(0), 5000);
}

// With a size in pixels a file whose page sizes cannot be read fails with that reason; the next file
// is converted as ever.
void TestConversionWorker::sizeInPixelsFailsAFileItCannotMeasure()
{
    // Poppler cannot open a file without a trailer; the interpreter still draws it.
    QByteArray broken = PdfWithPageFonts({{"Helvetica"}});
    // Everything from "xref" on is replaced by a table with no trailer dictionary, which poppler
    // cannot open.
    broken.truncate(broken.indexOf("xref"));
    broken += "xref\n0 3\n0000000000 65535 f \n0000099999 00000 n \nstartxref\n12345\n%%EOF\n";
    const QString pdf = out(QStringLiteral("broken.pdf"));
    WriteFile(pdf, broken);
    ConversionJob job = newJob();
    job.options.sizeInPixels = true;
    // Images 120 pixels wide, which needs each page's size to be read first.
    job.options.widthPx = 120;
    badFileThenAGoodOne(job, pdf, FileFailure::PageSizeUnknown,
                        QStringLiteral("the size of its pages could not be read"));
    // Stops here if the shared checks failed, so the width is not compared after an earlier
    // failure.
    if (QTest::currentTestFailed())
        return;
    // The good file's image has the requested width of 120 pixels.
    QCOMPARE(imageSize(out(QStringLiteral("minimal_1.png"))).width(), 120);
}

#include "tst_conversionworker.moc"
