// The conversion job and worker against the real Ghostscript helper and corpus files.

#include "ConversionJob.h"
#include "ConversionWorker.h"
#include "RenderClient.h"
#include "PauseGate.h"
#include "TestSupport.h"
#include "tst_conversionworker_host.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace
{

using testsupport::Corpus;
using testsupport::HaveCorpus;
using testsupport::WriteFile;

// One job file: its path, output base, password, selection and page count.
void AddFile(ConversionJob& Job, const QString& Pdf, const QString& OutputBase, const PageArray& Pages,
             int TotalPages, const QString& Password = QString())
{
    Job.FileList << Pdf;
    Job.PathList << OutputBase;
    Job.PswList << Password;
    Job.List << Pages;
    Job.TotalPages << TotalPages;
    Job.TotalNum = Job.FileList.size();
}

ConversionJob NewJob(const QString& Format = QStringLiteral("png"),
                      const QString& Dpi = QStringLiteral("36"))
{
    ConversionJob job;
    job.Format = Format;
    job.Quality = QStringLiteral("80");
    job.Dpi = Dpi;
    return job;
}

QByteArray ReadAll(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Width and height from a baseline TIFF's first directory (Qt here has no TIFF reader).
QSize TiffSize(const QByteArray& Data)
{
    if (Data.size() < 8)
        return {};
    const bool le = Data.startsWith("II");
    const auto u16 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(Data.constData() + at);
        return le ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    const auto u32 = [&](qsizetype at) {
        const auto* p = reinterpret_cast<const uchar*>(Data.constData() + at);
        return le ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    const qsizetype ifd = u32(4);
    if (ifd + 2 > Data.size())
        return {};
    int width = 0;
    int height = 0;
    const int entries = u16(ifd);
    for (int e = 0; e < entries && ifd + 2 + (e + 1) * 12 <= Data.size(); ++e) {
        const qsizetype at = ifd + 2 + e * 12;
        const int tag = u16(at);
        const int type = u16(at + 2);
        const int value = type == 3 ? u16(at + 8) : static_cast<int>(u32(at + 8));
        if (tag == 256)
            width = value;
        else if (tag == 257)
            height = value;
    }
    return QSize(width, height);
}

QSize ImageSize(const QString& Path)
{
    const QByteArray data = ReadAll(Path);
    if (data.startsWith("II*") || data.startsWith("MM\0*"))
        return TiffSize(data);
    return QImage::fromData(data).size();
}

} // namespace

class TestConversionWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void vectorOfTheJpgExample();
    void imageCount_data();
    void imageCount();
    void imageCountUsesEachFilesOwnTotal();
    void incConvertNumAssigns();
    void renameFileTakesFirstFreeNumber();

    void formats_data();
    void formats();
    void reversedRangeRendersAscendingAndIsStoredInOrder();
    void outOfRangePagesArePassedOver();
    void repeatedPageGoesThroughSameNameQuestion();
    void sameNameAnswers_data();
    void sameNameAnswers();
    void applyToAllLastsOneRun();

    void interpreterFailureCostsOnlyThatFile();
    void overwrittenImageUntouchedByFailureIsNoSuccess();
    void fileCountsOnItsOwnResult();
    void interpreterCrashCostsOnlyThatFile();
    void cancelStartsNoFurtherPage();
    void pauseGateHoldsTheWorker();
    void abortEndsANeverEndingPage();
    void nonAsciiAndPercentNames();
    void safeModeKeepsDocumentsInside();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString Out(const QString& Name) const
    {
        return FDir->filePath(Name);
    }
};

void TestConversionWorker::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
    const QString helper = QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render");
    QVERIFY2(QFile::exists(helper), "orvane-gs-render is not built");
    RenderClient::setDefaultHelperPath(helper);
}

void TestConversionWorker::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestConversionWorker::vectorOfTheJpgExample()
{
    GhostscriptArgs args;
    QVERIFY(args.setRunEntries(QStringLiteral("jpg"), QStringLiteral("80"), QStringLiteral("150")));
    args.setFileEntries(QString(), QStringLiteral("D:\\in\\report.pdf"));
    args.setPageEntries(1, outputPathForPage(QStringLiteral("D:\\out\\report"), 1, QStringLiteral("jpg")));
    const QStringList expected{
        "-dSAFER",           "-dBATCH", "-dNOPAUSE",  "-sDEVICE=jpeg",  "-dFirstPage=1",
        "-dLastPage=1",      "-r150",   "-dJPEGQ=80", "-sPDFPassword=", "-sOutputFile=D:\\out\\report_1.jpg",
        "D:\\in\\report.pdf"};
    QCOMPARE(args.toStringList(), expected);
    QCOMPARE(args.entries().size(), std::size_t(11));
    QVERIFY(!args.setRunEntries(QStringLiteral("gif"), QStringLiteral("80"), QStringLiteral("150")));
}

void TestConversionWorker::imageCount_data()
{
    QTest::addColumn<PageArray>("pages");
    QTest::addColumn<int>("count");
    QTest::newRow("reversed 7-2") << PageArray{{7, 2}} << 6;
    QTest::newRow("past the end 8-12") << PageArray{{8, 12}} << 3;
    QTest::newRow("9999 only") << PageArray{{9999, 9999}} << 0;
    QTest::newRow("repeat 1-3,2") << PageArray{{1, 3}, {2, 2}} << 4;
    QTest::newRow("nothing") << PageArray{} << 0;
}

void TestConversionWorker::imageCount()
{
    QFETCH(PageArray, pages);
    QFETCH(int, count);
    ConversionJob job = NewJob();
    AddFile(job, QStringLiteral("/x/a.pdf"), QStringLiteral("/o/a"), pages, 10);
    QCOMPARE(pagesToRender(job), count);
}

void TestConversionWorker::imageCountUsesEachFilesOwnTotal()
{
    // The middle row was left out of the job: the third file's pages count against its own total.
    ConversionJob job = NewJob();
    AddFile(job, QStringLiteral("/x/a.pdf"), QStringLiteral("/o/a"), {{1, 5}}, 10);
    AddFile(job, QStringLiteral("/x/c.pdf"), QStringLiteral("/o/c"), {{1, 5}}, 2);
    job.TotalNum = 3;
    QCOMPARE(pagesToRender(job), 7);
}

void TestConversionWorker::incConvertNumAssigns()
{
    ConversionJob job;
    setConvertedCount(job, 5);
    setConvertedCount(job, 3);
    QCOMPARE(job.ConvertNum, 3);
    ConversionJob copy;
    setJob(copy, job);
    QCOMPARE(copy.ConvertNum, 3);
}

void TestConversionWorker::renameFileTakesFirstFreeNumber()
{
    const QString existing = Out(QStringLiteral("report_3.jpg"));
    WriteFile(existing, "x");
    QCOMPARE(freeFileName(existing, QStringLiteral(".jpg")), Out(QStringLiteral("report_3_1.jpg")));
    WriteFile(Out(QStringLiteral("report_3_1.jpg")), "x");
    QCOMPARE(freeFileName(existing, QStringLiteral(".jpg")), Out(QStringLiteral("report_3_2.jpg")));
    QCOMPARE(freeFileName(Out(QStringLiteral("free.jpg")), QStringLiteral(".jpg")),
             Out(QStringLiteral("free.jpg")));
    // A file in the root folder stays there.
    const QString rooted = QStringLiteral("/orvane-free-%1.jpg").arg(QCoreApplication::applicationPid());
    QVERIFY(!QFileInfo::exists(rooted));
    QCOMPARE(freeFileName(rooted, QStringLiteral(".jpg")), rooted);
}

void TestConversionWorker::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("jpg") << "jpg"
                         << "-sDEVICE=jpeg"
                         << "-dJPEGQ=80" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("bmp") << "bmp"
                         << "-sDEVICE=bmp16m"
                         << "-dGraphicsAlphaBits=4" << QByteArray("BM");
    QTest::newRow("png") << "png"
                         << "-sDEVICE=png16m"
                         << "-dGraphicsAlphaBits=4" << QByteArray("\x89PNG");
    QTest::newRow("tif") << "tif"
                         << "-sDEVICE=tiff24nc"
                         << "-dMaxStripSize=0" << QByteArray("II*");
}

void TestConversionWorker::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, device);
    QFETCH(QString, option);
    QFETCH(QByteArray, magic);

    GhostscriptArgs args;
    QVERIFY(args.setRunEntries(format, QStringLiteral("80"), QStringLiteral("36")));
    QCOMPARE(QString::fromUtf8(args.entries()[3]), device);
    QCOMPARE(QString::fromUtf8(args.entries()[7]), option);

    ConversionJob job = NewJob(format, QStringLiteral("36"));
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{1, 1}}, 1);
    TestConversionHost host;
    QCOMPARE(runConversion(job, host), 0);
    QCOMPARE(host.ConvertNum.load(), 1);
    QVERIFY(host.Completed.load());

    const QString image = Out(QStringLiteral("minimal_1.") + format);
    QVERIFY2(ReadAll(image).startsWith(magic), qPrintable(image));
    // A4 (595 x 842 pt) at 36 dpi.
    const QSize size = ImageSize(image);
    QVERIFY2(qAbs(size.width() - 298) <= 1 && qAbs(size.height() - 421) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
}

void TestConversionWorker::reversedRangeRendersAscendingAndIsStoredInOrder()
{
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")), {{5, 2}}, 6);
    TestConversionHost host;
    runConversion(job, host);
    QCOMPARE(job.List.at(0).at(0), (PageRange{2, 5}));
    for (int p = 1; p <= 6; ++p)
        QCOMPARE(QFile::exists(Out(QStringLiteral("im_%1.png").arg(p))), p >= 2 && p <= 5);
    QCOMPARE(host.Progress.load(), 4);
    QCOMPARE(host.ConvertNum.load(), 1);
}

void TestConversionWorker::outOfRangePagesArePassedOver()
{
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")),
            {{5, 9}, {0, 0}, {9999, 9999}}, 6);
    TestConversionHost host;
    runConversion(job, host);
    QVERIFY(QFile::exists(Out(QStringLiteral("im_5.png"))));
    QVERIFY(QFile::exists(Out(QStringLiteral("im_6.png"))));
    QVERIFY(!QFile::exists(Out(QStringLiteral("im_7.png"))));
    QVERIFY(!QFile::exists(Out(QStringLiteral("im_0.png"))));
    QCOMPARE(host.Progress.load(), pagesToRender(job));
    QCOMPARE(host.Progress.load(), 2);
    QCOMPARE(host.ConvertNum.load(), 1);
}

void TestConversionWorker::repeatedPageGoesThroughSameNameQuestion()
{
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")),
            {{1, 2}, {2, 2}}, 6);
    TestConversionHost host;
    host.DefaultAnswer = SameNameRename;
    runConversion(job, host);
    QCOMPARE(host.Asked, QStringList{Out(QStringLiteral("im_2.png"))});
    QVERIFY(QFile::exists(Out(QStringLiteral("im_2_1.png"))));
    QCOMPARE(host.Progress.load(), 3);
}

void TestConversionWorker::sameNameAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("secondPage");
    QTest::addColumn<bool>("completed");
    QTest::newRow("1 overwrite") << 1 << false << QString() << 2 << true << true;
    QTest::newRow("2 cancel") << 2 << true << QString() << 0 << false << false;
    QTest::newRow("4 rename") << 4 << true << QStringLiteral("im_1_1.png") << 2 << true << true;
    QTest::newRow("5 skip") << 5 << true << QString() << 1 << true << true;
    QTest::newRow("other as overwrite") << 7 << false << QString() << 2 << true << true;
}

void TestConversionWorker::sameNameAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, oldKept);
    QFETCH(QString, renamedTo);
    QFETCH(int, progress);
    QFETCH(bool, secondPage);
    QFETCH(bool, completed);

    const QString first = Out(QStringLiteral("im_1.png"));
    WriteFile(first, "old");
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")), {{1, 2}}, 6);
    TestConversionHost host;
    host.Answers << qMakePair(answer, false);
    runConversion(job, host);

    QCOMPARE(host.Asked, QStringList{first});
    QCOMPARE(ReadAll(first) == "old", oldKept);
    if (!oldKept)
        QVERIFY(!QImage(first).isNull());
    if (!renamedTo.isEmpty())
        QVERIFY(!QImage(Out(renamedTo)).isNull());
    QCOMPARE(host.Progress.load(), progress);
    QCOMPARE(QFile::exists(Out(QStringLiteral("im_2.png"))), secondPage);
    QCOMPARE(host.Completed.load(), completed);
    QCOMPARE(host.EndedByCancel.load(), !completed);
    QCOMPARE(host.ConvertNum.load(), completed ? 1 : 0);
}

void TestConversionWorker::applyToAllLastsOneRun()
{
    for (int p = 1; p <= 3; ++p)
        WriteFile(Out(QStringLiteral("im_%1.png").arg(p)), "old");
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")), {{1, 3}}, 6);
    TestConversionHost host;
    host.Answers << qMakePair(int(SameNameOverwrite), true) << qMakePair(int(SameNameSkip), false)
                 << qMakePair(int(SameNameSkip), false) << qMakePair(int(SameNameSkip), false);

    ConversionJob firstRun = job;
    runConversion(firstRun, host);
    QCOMPARE(host.Asked.size(), 3);
    QCOMPARE(host.Shown, 1);
    for (int p = 1; p <= 3; ++p)
        QVERIFY(ReadAll(Out(QStringLiteral("im_%1.png").arg(p))) != "old");

    // The next run asks again.
    ConversionJob secondRun = job;
    runConversion(secondRun, host);
    QCOMPARE(host.ClearCalls, 2);
    QCOMPARE(host.Shown, 4);
}

void TestConversionWorker::interpreterFailureCostsOnlyThatFile()
{
    ConversionJob job = NewJob();
    // The interpreter finds no page in cmyk-image.pdf (returns 0, writes nothing) and fails on a
    // non-PDF; either stops its file at the first page.
    AddFile(job, Corpus(QStringLiteral("cmyk-image.pdf")), Out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    AddFile(job, Corpus(QStringLiteral("smile-png-renamed.pdf")), Out(QStringLiteral("smile")), {{1, 3}}, 3);
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{1, 1}}, 1);
    TestConversionHost host;
    runConversion(job, host);
    QCOMPARE(host.Progress.load(), 3); // one page tried per file
    QVERIFY(!QFile::exists(Out(QStringLiteral("cmyk_1.png"))));
    QVERIFY(!QFile::exists(Out(QStringLiteral("smile_2.png"))));
    QVERIFY(QFile::exists(Out(QStringLiteral("minimal_1.png"))));
    QCOMPARE(host.ConvertNum.load(), 1);
    QVERIFY(host.Completed.load());
}

void TestConversionWorker::overwrittenImageUntouchedByFailureIsNoSuccess()
{
    const QString old = Out(QStringLiteral("cmyk_1.png"));
    WriteFile(old, "an earlier image");
    ConversionJob job = NewJob();
    AddFile(job, Corpus(QStringLiteral("cmyk-image.pdf")), Out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    TestConversionHost host;
    host.DefaultAnswer = SameNameOverwrite;
    runConversion(job, host);
    QCOMPARE(host.ConvertNum.load(), 0);
    QCOMPARE(ReadAll(old), QByteArray("an earlier image"));
}

void TestConversionWorker::fileCountsOnItsOwnResult()
{
    // A failed file does not hold back the next one whose pages were all passed over.
    ConversionJob job = NewJob();
    AddFile(job, Corpus(QStringLiteral("cmyk-image.pdf")), Out(QStringLiteral("cmyk")), {{1, 1}}, 1);
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{5, 5}}, 1);
    TestConversionHost host;
    runConversion(job, host);
    QCOMPARE(host.ConvertNum.load(), 1);
}

void TestConversionWorker::interpreterCrashCostsOnlyThatFile()
{
    // This AES-256 file with a wrong password makes Ghostscript 10.0 segfault.
    ConversionJob job = NewJob();
    AddFile(job, Corpus(QStringLiteral("r6-both-passwords.pdf")), Out(QStringLiteral("r6")), {{1, 1}}, 1,
            QStringLiteral("wrongpw"));
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{1, 1}}, 1);
    AddFile(job, Corpus(QStringLiteral("r6-both-passwords.pdf")), Out(QStringLiteral("r6ok")), {{1, 1}}, 1,
            QStringLiteral("foo"));
    TestConversionHost host;
    runConversion(job, host);
    QVERIFY(!QFile::exists(Out(QStringLiteral("r6_1.png"))));
    QVERIFY(QFile::exists(Out(QStringLiteral("minimal_1.png"))));
    QVERIFY(QFile::exists(Out(QStringLiteral("r6ok_1.png"))));
    QCOMPARE(host.ConvertNum.load(), 2);
    QVERIFY(host.Completed.load());
}

void TestConversionWorker::cancelStartsNoFurtherPage()
{
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{1, 1}}, 1);
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")), {{1, 6}}, 6);
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("again")), {{1, 1}}, 6);
    TestConversionHost host;
    host.CancelAtPages = 3; // stop confirmed while the second file's second page is rendered
    runConversion(job, host);
    QVERIFY(QFile::exists(Out(QStringLiteral("im_2.png"))));
    QVERIFY(!QFile::exists(Out(QStringLiteral("im_3.png"))));
    QVERIFY(!QFile::exists(Out(QStringLiteral("again_1.png"))));
    QCOMPARE(host.Progress.load(), 3);
    QCOMPARE(host.ConvertNum.load(), 1); // only the file finished before the stop
    QVERIFY(host.Completed.load());
}

void TestConversionWorker::pauseGateHoldsTheWorker()
{
    PauseGate gate;
    gate.pause();
    QVERIFY(gate.isPaused());
    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("72"));
    AddFile(job, Corpus(QStringLiteral("imagemagick-images.pdf")), Out(QStringLiteral("im")), {{1, 2}}, 6);
    TestConversionHost host;
    ConversionThread thread(job, host, &gate);
    thread.start();
    QTest::qWait(400);
    QCOMPARE(host.Progress.load(), 0);
    QVERIFY(!QFile::exists(Out(QStringLiteral("im_1.png"))));
    QVERIFY(thread.isRunning());
    gate.resume();
    QVERIFY(thread.wait(60000));
    QVERIFY(!gate.isPaused());
    QCOMPARE(host.Progress.load(), 2);
    QCOMPARE(thread.job().ConvertNum, 1);
}

void TestConversionWorker::abortEndsANeverEndingPage()
{
    // The interpreter runs PostScript whatever the file's name; this one never finishes its page.
    const QString endless = Out(QStringLiteral("endless.pdf"));
    WriteFile(endless, "%!PS\n{} loop\n");
    ConversionJob job = NewJob();
    AddFile(job, endless, Out(QStringLiteral("endless")), {{1, 1}}, 1);
    AddFile(job, Corpus(QStringLiteral("minimal-document.pdf")), Out(QStringLiteral("minimal")), {{1, 1}}, 1);
    PauseGate gate;
    TestConversionHost host;
    ConversionThread thread(job, host, &gate);
    thread.start();
    QTest::qWait(500);
    QVERIFY(thread.isRunning());
    gate.pause(); // a stop question open at the moment of closing must not hold the worker
    thread.abort();
    QVERIFY(thread.wait(30000));
    QVERIFY(!host.Completed.load());
    QVERIFY(!QFile::exists(Out(QStringLiteral("minimal_1.png"))));
}

void TestConversionWorker::nonAsciiAndPercentNames()
{
    const QString inDir = Out(QStringLiteral("Eingang ä 日本"));
    const QString outDir = Out(QStringLiteral("Ziel ü 日本"));
    QVERIFY(QDir().mkpath(inDir));
    QVERIFY(QDir().mkpath(outDir));
    const QString unicodePdf = inDir + QStringLiteral("/ünïcödé-日本語-habibi.pdf");
    QVERIFY(QFile::copy(Corpus(QStringLiteral("ünïcödé-日本語-habibi.pdf")), unicodePdf));
    const QString percentPdf = inDir + QStringLiteral("/100%d %s.pdf");
    QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), percentPdf));

    ConversionJob job = NewJob();
    AddFile(job, unicodePdf, outDir + QStringLiteral("/ünïcödé-日本語-habibi"), {{1, 1}}, 1);
    AddFile(job, percentPdf, outDir + QStringLiteral("/100%d %s"), {{1, 1}}, 1);
    TestConversionHost host;
    runConversion(job, host);
    QVERIFY(!QImage(outDir + QStringLiteral("/ünïcödé-日本語-habibi_1.png")).isNull());
    QVERIFY(!QImage(outDir + QStringLiteral("/100%d %s_1.png")).isNull());
    QCOMPARE(host.ConvertNum.load(), 2);
}

void TestConversionWorker::safeModeKeepsDocumentsInside()
{
    // A PostScript document (the interpreter takes it whatever its name) that paints its page black
    // when it can read a file outside its job, and tries to write one. The files lie in the
    // temporary folder, which Ghostscript's safe mode alone leaves open to documents.
    const QString secret = Out(QStringLiteral("secret.txt"));
    WriteFile(secret, "secret");
    const QString planted = Out(QStringLiteral("planted.txt"));
    const QString doc = Out(QStringLiteral("probe.pdf"));
    WriteFile(doc, QStringLiteral("%!PS\n"
                                  "/readable false def\n"
                                  "{ (%1) (r) file closefile /readable true def } stopped pop clear\n"
                                  "{ (%2) (w) file closefile } stopped pop clear\n"
                                  "readable { 0 setgray } { 1 setgray } ifelse\n"
                                  "clippath fill showpage\n")
                       .arg(secret, planted)
                       .toUtf8());

    // Control: without safe mode the probe does read and write.
    const QString control = Out(QStringLiteral("control.png"));
    QProcess gs;
    gs.start(QStringLiteral("gs"), {"-q", "-dNOSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r10",
                                    "-sOutputFile=" + control, doc});
    if (!gs.waitForFinished(60000) || gs.exitCode() != 0)
        QSKIP("The gs program is needed for the control run.");
    QCOMPARE(QImage(control).pixelColor(5, 5), QColor(Qt::black));
    QVERIFY(QFile::remove(planted));

    ConversionJob job = NewJob(QStringLiteral("png"), QStringLiteral("10"));
    AddFile(job, doc, Out(QStringLiteral("probe")), {{1, 1}}, 1);
    TestConversionHost host;
    runConversion(job, host);
    const QImage image(Out(QStringLiteral("probe_1.png")));
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QVERIFY(!QFile::exists(planted));
}

QTEST_GUILESS_MAIN(TestConversionWorker)
#include "tst_conversionworker.moc"
