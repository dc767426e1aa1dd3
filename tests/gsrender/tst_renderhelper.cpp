// The render helper answers every request with its id, refuses a malformed one (no request text
// reaches the interpreter as code) and keeps serving; the client kills a helper whose reply
// answers another request. Stale part files of a process that is gone are removed.

#include "ImageCheck.h"
#include "ImageFile.h"
#include "RenderClient.h"
#include "RenderProtocol.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::Corpus;
using testsupport::HaveCorpus;

namespace
{

// Path to the helper program, built from the binary folder passed in as ORVANE_BIN_DIR.
const QString kHelper = QStringLiteral(ORVANE_BIN_DIR "/orvane-gs-render");

// The helper, spoken to directly.
class Helper
{
public:
    // Starts the helper at once and drops its error output, which keeps it out of the test log.
    Helper()
    {
        m_process.setProgram(kHelper);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
    }
    ~Helper()
    {
        // Closing the helper's input lets it end by itself. After 5 s it is killed, and the last
        // wait lets the kill complete.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    // Sends one encoded request and blocks until a whole reply of kReplySize bytes is buffered.
    // Returns false when 60 s pass with no new output or the process ends. Only kReplySize bytes
    // are taken, so extra bytes stay buffered for the next call.
    bool send(const std::vector<std::string>& fields, RenderProtocol::ReplyFields& reply)
    {
        const std::string message = RenderProtocol::encodeRequest(fields);
        m_process.write(message.data(), static_cast<qint64>(message.size()));
        while (m_process.bytesAvailable() < static_cast<qint64>(RenderProtocol::kReplySize))
            if (!m_process.waitForReadyRead(60000))
                return false;
        const QByteArray bytes = m_process.read(RenderProtocol::kReplySize);
        reply = RenderProtocol::decodeReply(bytes.constData());
        return true;
    }

    bool running() const
    {
        return m_process.state() == QProcess::Running;
    }

private:
    QProcess m_process;
};

// A fake helper: a shell script that answers with the replies given as octal escapes.
QString fakeHelper(const QString& folder, const QString& name, const QString& body)
{
    // Writes an sh script with body as its command and makes it executable by its owner. An empty
    // path means the file could not be opened.
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// printf text for a reply with `id` and result 0.
QString replyText(quint32 id)
{
    QString text;
    // Every word but the first is zero-initialised, so the reply carries id and 0 everywhere else,
    // laid out in the host's byte order.
    const quint32 words[RenderProtocol::kReplySize / 4] = {id};
    const auto* bytes = reinterpret_cast<const unsigned char*>(words);
    for (int i = 0; i < static_cast<int>(RenderProtocol::kReplySize); ++i)
        text += QStringLiteral("\\%1").arg(bytes[i], 3, 8, QLatin1Char('0'));
    return text;
}

// Counts pixels whose qGray is below 128.
int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

class TestRenderHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void malformedRequestsRefused_data();
    void malformedRequestsRefused();
    void multiPageTiffInOrder();
    void bandedPage();
    void pagesOfChangingSizes();
    void pageAfterOneInBands_data();
    void pageAfterOneInBands();
    void replyForAnotherRequestKillsHelper_data();
    void replyForAnotherRequestKillsHelper();
    void staleParts();

private:
    // Fields of a valid one-page request (id 7, page 1, 30 dpi) whose output stays inside the
    // temporary folder. Callers overwrite single fields to vary it.
    std::vector<std::string> request(const QString& output, const QString& format = QStringLiteral("png"));
    QTemporaryDir m_dir;
    QString m_pdf;
};

void TestRenderHelper::initTestCase()
{
    // Every test needs the corpus document, so all of them are skipped without it.
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    m_pdf = Corpus(QStringLiteral("minimal-document.pdf"));
}

std::vector<std::string> TestRenderHelper::request(const QString& output, const QString& format)
{
    RenderProtocol::PageRequest r;
    r.id = 7;
    r.pdfPath = QFile::encodeName(m_pdf).toStdString();
    r.pages = {1};
    r.resolutions = {30};
    r.outputFolder = QFile::encodeName(m_dir.path()).toStdString();
    r.outputPath = QFile::encodeName(m_dir.filePath(output)).toStdString();
    std::vector<std::string> fields = RenderProtocol::requestFields(r);
    // The format is placed into the encoded fields as the given text.
    fields[RenderProtocol::ImageFormat] = format.toStdString();
    return fields;
}

void TestRenderHelper::malformedRequestsRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value");
    // The resolution once went into PostScript as it came: this one printed INJECTED.
    QTest::newRow("resolution with code") << int(RenderProtocol::Resolution)
                                          << QByteArray("72 72] >> setpagedevice (INJECTED) print [ 1");
    QTest::newRow("resolution exponent") << int(RenderProtocol::Resolution) << QByteArray("1e3");
    QTest::newRow("resolution zero") << int(RenderProtocol::Resolution) << QByteArray("0");
    // Rows cover text carrying code, number forms that must not parse, and values outside the
    // allowed range.
    QTest::newRow("resolution too high") << int(RenderProtocol::Resolution) << QByteArray("100000");
    QTest::newRow("page with code") << int(RenderProtocol::Pages) << QByteArray("1 pop (INJECTED) print 1");
    QTest::newRow("page zero") << int(RenderProtocol::Pages) << QByteArray("0");
    QTest::newRow("page negative") << int(RenderProtocol::Pages) << QByteArray("-1");
    // A png output holds one page, so two pages for it are refused.
    QTest::newRow("pages for one png") << int(RenderProtocol::Pages) << QByteArray("1,1");
    QTest::newRow("relative document") << int(RenderProtocol::PdfPath) << QByteArray("doc.pdf");
    QTest::newRow("output elsewhere") << int(RenderProtocol::OutputPath) << QByteArray("/tmp/elsewhere.png");
    QTest::newRow("output not in its folder") << int(RenderProtocol::OutputFolder) << QByteArray("/");
    QTest::newRow("unknown format") << int(RenderProtocol::ImageFormat) << QByteArray("gif");
    QTest::newRow("quality 0") << int(RenderProtocol::Quality) << QByteArray("0");
    QTest::newRow("quality text") << int(RenderProtocol::Quality) << QByteArray("80)");
    QTest::newRow("replace 2") << int(RenderProtocol::Replace) << QByteArray("2");
    QTest::newRow("unknown colour") << int(RenderProtocol::ColourMode) << QByteArray("cmyk");
    // -1 marks a row where each field is valid alone but the pair is not: a 1-bit colour mode with
    // jpg.
    QTest::newRow("1-bit jpeg") << int(-1) << QByteArray("mono");
    QTest::newRow("unknown compression") << int(RenderProtocol::Compression) << QByteArray("jpeg");
}

void TestRenderHelper::malformedRequestsRefused()
{
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    Helper helper;
    std::vector<std::string> fields = request(QStringLiteral("bad.png"));
    if (field >= 0) {
        fields[static_cast<std::size_t>(field)] = value.toStdString();
    } else {
        fields[RenderProtocol::ImageFormat] = "jpg";
        fields[RenderProtocol::ColourMode] = value.toStdString();
    }
    RenderProtocol::ReplyFields reply;
    // A refused request still gets a reply with its own id and kBadRequest, and no file is
    // written.
    QVERIFY(helper.send(fields, reply));
    QCOMPARE(reply.id, 7u);
    QCOMPARE(reply.result, RenderProtocol::kBadRequest);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("bad.png"))));

    // The helper goes on serving, and answers the next request with that request's id.
    std::vector<std::string> good = request(QStringLiteral("good.png"));
    // A new id shows that the reply belongs to this request and is not left over from the refused
    // one.
    good[RenderProtocol::RequestId] = "8";
    QVERIFY(helper.send(good, reply));
    QCOMPARE(reply.id, 8u);
    QCOMPARE(reply.result, 0);
    // Removing good.png proves it was written and leaves the folder clear for the next row.
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("good.png"))));
    QVERIFY(helper.running());
}

void TestRenderHelper::multiPageTiffInOrder()
{
    const QString pdf = Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"));
    if (!QFile::exists(pdf))
        QSKIP("GeoTopo-komprimiert.pdf is missing from the corpus.");
    Helper helper;
    std::vector<std::string> fields = request(QStringLiteral("pages.tif"), QStringLiteral("tif"));
    fields[RenderProtocol::PdfPath] = QFile::encodeName(pdf).toStdString();
    // Pages go in out of order, and the file must hold them in the order asked.
    fields[RenderProtocol::Pages] = "3,1,2";
    fields[RenderProtocol::ColourMode] = "gray";
    RenderProtocol::ReplyFields reply;
    QVERIFY(helper.send(fields, reply));
    QCOMPARE(reply.result, 0);
    const QString path = m_dir.filePath(QStringLiteral("pages.tif"));
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 3);
    // Each page against the same page rendered alone.
    const int order[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        const int page = order[i];
        QVERIFY(reader.jumpToImage(i));
        const QImage inFile = reader.read();
        QVERIFY(!inFile.isNull());
        std::vector<std::string> single = request(QStringLiteral("single.tif"), QStringLiteral("tif"));
        single[RenderProtocol::PdfPath] = fields[RenderProtocol::PdfPath];
        single[RenderProtocol::Pages] = std::to_string(page);
        single[RenderProtocol::ColourMode] = "gray";
        // single.tif exists from the previous pass, so each render asks for replacement.
        single[RenderProtocol::Replace] = "1";
        QVERIFY(helper.send(single, reply));
        QCOMPARE(reply.result, 0);
        const QImage alone(m_dir.filePath(QStringLiteral("single.tif")));
        // Converting both to 8-bit gray compares content whatever format each read returns.
        QCOMPARE(inFile.convertToFormat(QImage::Format_Grayscale8), alone.convertToFormat(QImage::Format_Grayscale8));
    }
}

void TestRenderHelper::bandedPage()
{
    // 1400 dpi A4 in colour is over 500 MB of raster: the helper takes it in bands.
    const QString pdf = Corpus(QStringLiteral("GeoTopo-komprimiert.pdf"));
    if (!QFile::exists(pdf))
        QSKIP("GeoTopo-komprimiert.pdf is missing from the corpus.");
    Helper helper;
    std::vector<std::string> fields = request(QStringLiteral("banded.png"));
    fields[RenderProtocol::PdfPath] = QFile::encodeName(pdf).toStdString();
    fields[RenderProtocol::Resolution] = "1400";
    fields[RenderProtocol::ColourMode] = "gray";
    RenderProtocol::ReplyFields reply;
    QVERIFY(helper.send(fields, reply));
    QCOMPARE(reply.result, 0);
    const QString path = m_dir.filePath(QStringLiteral("banded.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PNG must be complete before it is decoded.
    QVERIFY(ImageCheck::isComplete(file.handle()));
    QImageReader reader(path);
    // Raises the reader's allocation limit to 1024 MB so the image, about 190 MB in 8-bit gray, is
    // not refused.
    reader.setAllocationLimit(1024);
    // A4 at 1400 dpi: 210 / 25.4 × 1400 ≈ 11575 and 297 / 25.4 × 1400 ≈ 16370 pixels.
    QCOMPARE(reader.size(), QSize(11575, 16370));
    const QImage image = reader.read();
    QVERIFY(!image.isNull());
    // Blank corners are white; the drawing across the middle bands has ink.
    QCOMPARE(qGray(image.pixel(10, 10)), 255);
    QCOMPARE(qGray(image.pixel(11500, 16300)), 255);
    int ink = 0;
    // Samples the middle column on every 7th row from 5000 to 9999, about 715 samples, of which
    // more than 10 must be dark.
    for (int y = 5000; y < 10000; y += 7)
        ink += qGray(image.pixel(5787, y)) < 128 ? 1 : 0;
    QVERIFY(ink > 10);
}

void TestRenderHelper::pagesOfChangingSizes()
{
    // The helper keeps the device's page size and resolution from one page to the next: each page of a
    // run whose sizes and documents change back and forth still comes out as a helper that has drawn
    // nothing before draws it.
    const QString sizes = m_dir.filePath(QStringLiteral("sizes.pdf"));
    testsupport::WriteFile(
        sizes, testsupport::PdfWithPages({"/MediaBox [0 0 200 100]", "/MediaBox [0 0 100 150]",
                                          "/MediaBox [0 0 200 100] /Rotate 90", "/MediaBox [10 20 130 80]"}));
    const QString square = m_dir.filePath(QStringLiteral("square.pdf"));
    testsupport::WriteFile(square, testsupport::PdfWithPages({"/MediaBox [0 0 150 150]"}));
    struct Step
    {
        QString pdf;
        int page;
        QSize size;
    };
    // At 72 dpi a point is one pixel: 200 by 100, 100 by 150, /Rotate 90 turns 200 by 100 into 100
    // by 200, and [10 20 130 80] is 120 by 60. Steps repeat and switch documents so each page
    // follows pages of other sizes.
    const QList<Step> run = {{sizes, 1, {200, 100}},  {sizes, 2, {100, 150}},  {sizes, 2, {100, 150}},
                             {sizes, 3, {100, 200}},  {sizes, 3, {100, 200}},  {sizes, 1, {200, 100}},
                             {square, 1, {150, 150}}, {sizes, 4, {120, 60}},   {sizes, 4, {120, 60}},
                             {square, 1, {150, 150}}, {square, 1, {150, 150}}, {sizes, 1, {200, 100}}};
    const auto fieldsFor = [&](const Step& step, const QString& output) {
        std::vector<std::string> fields = request(output);
        fields[RenderProtocol::PdfPath] = QFile::encodeName(step.pdf).toStdString();
        fields[RenderProtocol::Pages] = std::to_string(step.page);
        fields[RenderProtocol::Resolution] = "72";
        // run.png is rewritten at every step, so replacement is asked for.
        fields[RenderProtocol::Replace] = "1";
        return fields;
    };
    Helper helper;
    RenderProtocol::ReplyFields reply;
    for (int i = 0; i < run.size(); ++i) {
        const Step& step = run.at(i);
        const QString what = QStringLiteral("%1 page %2, step %3")
                                 .arg(QFileInfo(step.pdf).fileName())
                                 .arg(step.page)
                                 .arg(i + 1);
        QVERIFY(helper.send(fieldsFor(step, QStringLiteral("run.png")), reply));
        QCOMPARE(reply.result, 0);
        const QImage inRun(m_dir.filePath(QStringLiteral("run.png")));
        QVERIFY2(inRun.size() == step.size, qPrintable(what));
        // A new helper per step gives the reference drawing, with no earlier pages behind it.
        Helper fresh;
        QVERIFY(fresh.send(fieldsFor(step, QStringLiteral("fresh.png")), reply));
        QCOMPARE(reply.result, 0);
        const QImage alone(m_dir.filePath(QStringLiteral("fresh.png")));
        QVERIFY2(inRun == alone, qPrintable(what));
        // The rectangle is whole on the page: 30 by 20 dark pixels.
        QCOMPARE(darkPixels(inRun), 600);
    }
}

void TestRenderHelper::pageAfterOneInBands_data()
{
    // Page 2 follows the banded page either in its own later request or as the second page of the
    // same request.
    QTest::addColumn<bool>("sameRequest");
    QTest::newRow("next request") << false;
    QTest::newRow("same multi-page request") << true;
}

void TestRenderHelper::pageAfterOneInBands()
{
    // Page 1 is 12000 points square: 144 MB of gray raster at 72 dpi, too large to hold, so it is
    // drawn in bands. Page 2 is small and held whole; after page 1 it once came out blank.
    QFETCH(bool, sameRequest);
    const QString pdf = m_dir.filePath(QStringLiteral("bands.pdf"));
    testsupport::WriteFile(pdf, testsupport::PdfWithPages({"/MediaBox [0 0 12000 12000]", "/MediaBox [0 0 200 100]"}));
    const auto fieldsFor = [&](const std::string& pages, const QString& output) {
        std::vector<std::string> fields = request(output, QStringLiteral("tif"));
        fields[RenderProtocol::PdfPath] = QFile::encodeName(pdf).toStdString();
        fields[RenderProtocol::Pages] = pages;
        fields[RenderProtocol::Resolution] = "72";
        fields[RenderProtocol::ColourMode] = "gray";
        fields[RenderProtocol::Replace] = "1";
        return fields;
    };
    Helper helper;
    RenderProtocol::ReplyFields reply;
    const QString path = m_dir.filePath(QStringLiteral("after.tif"));
    QImage after;
    if (sameRequest) {
        QVERIFY(helper.send(fieldsFor("1,2", QStringLiteral("after.tif")), reply));
        QCOMPARE(reply.result, 0);
        QImageReader reader(path);
        QCOMPARE(reader.imageCount(), 2);
        // Before any jump, size() describes the first image, the banded page.
        QCOMPARE(reader.size(), QSize(12000, 12000));
        QVERIFY(reader.jumpToImage(1));
        after = reader.read();
    } else {
        QVERIFY(helper.send(fieldsFor("1", QStringLiteral("big.tif")), reply));
        QCOMPARE(reply.result, 0);
        QCOMPARE(QImageReader(m_dir.filePath(QStringLiteral("big.tif"))).size(), QSize(12000, 12000));
        QVERIFY(helper.send(fieldsFor("2", QStringLiteral("after.tif")), reply));
        QCOMPARE(reply.result, 0);
        after = QImage(path);
    }
    QCOMPARE(after.size(), QSize(200, 100));
    // A new helper draws page 2 alone as the reference.
    Helper fresh;
    QVERIFY(fresh.send(fieldsFor("2", QStringLiteral("fresh.tif")), reply));
    QCOMPARE(reply.result, 0);
    const QImage alone(m_dir.filePath(QStringLiteral("fresh.tif")));
    QCOMPARE(after.convertToFormat(QImage::Format_Grayscale8), alone.convertToFormat(QImage::Format_Grayscale8));
    QCOMPARE(darkPixels(after), 600);
}

void TestRenderHelper::replyForAnotherRequestKillsHelper_data()
{
    // Each script prints fixed replies and then sleeps, so the helper stays alive and the client
    // has to judge the reply itself rather than an exit.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("pagesOk"); // pages answered rightly before the mismatch
    // A reply with an id never asked for.
    QTest::newRow("wrong id") << QStringLiteral("printf '%1'; sleep 30").arg(replyText(999)) << 0;
    // One reply too many: the second page would get the first one's answer.
    QTest::newRow("extra reply") << QStringLiteral("printf '%1%1'; sleep 30").arg(replyText(1)) << 1;
}

void TestRenderHelper::replyForAnotherRequestKillsHelper()
{
    QFETCH(QString, script);
    QFETCH(int, pagesOk);
    const QString helperPath = fakeHelper(m_dir.path(), QStringLiteral("fake-helper"), script);
    QVERIFY(!helperPath.isEmpty());
    // The client runs the fake script as its helper.
    RenderClient client(helperPath);
    RenderRequest request;
    request.pdfPath = m_pdf;
    request.outputPath = m_dir.filePath(QStringLiteral("fake.png"));
    request.image.format = QStringLiteral("png");
    // The rows' correctly answered renders come first, each with code 0.
    for (int i = 0; i < pagesOk; ++i)
        QCOMPARE(client.render(request).code, 0);
    const RenderResult result = client.render(request);
    // The mismatch is reported as ReplyMismatch, and no second helper has been started yet.
    QCOMPARE(result.code, RenderClient::ReplyMismatch);
    QCOMPARE(client.startCount(), 1);
    // The next page gets a new helper.
    client.render(request, nullptr, 2000);
    QCOMPARE(client.startCount(), 2);
}

void TestRenderHelper::staleParts()
{
    QTemporaryDir folder;
    // A process that has ended: its id is free.
    QProcess probe;
    probe.start(QStringLiteral("/bin/true"));
    QVERIFY(probe.waitForStarted());
    // The id is read while the process runs, then the wait makes sure it has ended.
    const qint64 deadPid = probe.processId();
    QVERIFY(probe.waitForFinished());
    // This process's own id stands for a writer that is still running.
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList names = {
        QStringLiteral(".orvane-%1-abc123.part").arg(deadPid), // its writer is gone: removed
        QStringLiteral(".orvane-%1-def456.part").arg(self),    // its writer runs: kept
        QStringLiteral(".orvane-x-abc.part"),                  // not a name we give: kept
        QStringLiteral("orvane-%1-abc.part").arg(deadPid),     // not hidden: kept
        QStringLiteral("page_1.png"),
    };
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        // Opening for writing creates each file empty.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // removeStaleParts returns how many files it removed. Only the hidden part file of the ended
    // process qualifies.
    QCOMPARE(Encoders::removeStaleParts(QFile::encodeName(folder.path()).toStdString()), 1);
    QVERIFY(!QFile::exists(folder.filePath(names.at(0))));
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(QFile::exists(folder.filePath(names.at(i))), qPrintable(names.at(i)));
}

QTEST_GUILESS_MAIN(TestRenderHelper)
#include "tst_renderhelper.moc"
