// orvane-cli gives every image of a run a name of its own: a name pattern that would give two pages
// one name is refused before anything is written, naming both pages.

#include "CliRun.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using clitest::RunCli;
using clitest::TRun;
using testsupport::Corpus;
using testsupport::HaveCorpus;
} // namespace

class tst_CliNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clashIsRefused_data();
    void clashIsRefused();
    void sameNamedFilesKeepApart();

private:
    QString copy(const QString& corpusName, const QString& as);
    std::unique_ptr<QTemporaryDir> FDir;
};

void tst_CliNames::initTestCase()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
}

void tst_CliNames::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("out")));
}

QString tst_CliNames::copy(const QString& corpusName, const QString& as)
{
    const QString path = FDir->filePath(as);
    QDir().mkpath(QFileInfo(path).path());
    return QFile::copy(Corpus(corpusName), path) ? path : QString();
}

void tst_CliNames::clashIsRefused_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("second"); // name of the second PDF
    QTest::addColumn<QString>("clash");  // what the message names
    QTest::newRow("{page} with two files") << "{page}" << "b.pdf" << "page 1 of \"%1\" and page 1 of \"%2\"";
    QTest::newRow("{name}{page}: a.pdf page 11 and a1.pdf page 1")
        << "{name}{page}" << "a1.pdf" << "page 11 of \"%1\" and page 1 of \"%2\"";
}

void tst_CliNames::clashIsRefused()
{
    QFETCH(QString, pattern);
    QFETCH(QString, second);
    QFETCH(QString, clash);
    // a.pdf has well over 12 pages; its first 12 are converted.
    const QString a = copy(QStringLiteral("GeoTopo-komprimiert.pdf"), QStringLiteral("a.pdf"));
    const QString b = copy(QStringLiteral("imagemagick-images.pdf"), second);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    const QString out = FDir->filePath(QStringLiteral("out"));
    const TRun run = RunCli({"--format", "png", "--dpi", "10", "--pages", "1-12", "--name-pattern", pattern,
                             "--output", out, a, b});
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(clash.arg(a, b)), qPrintable(run.Err));
    QVERIFY(QDir(out).isEmpty());
}

void tst_CliNames::sameNamedFilesKeepApart()
{
    // The default pattern keeps its "name (2)" scheme for files of one name from two folders.
    const QString first = copy(QStringLiteral("minimal-document.pdf"), QStringLiteral("x/report.pdf"));
    const QString second = copy(QStringLiteral("minimal-document.pdf"), QStringLiteral("y/report.pdf"));
    const QString out = FDir->filePath(QStringLiteral("out"));
    const TRun run = RunCli({"--format", "png", "--dpi", "10", "--output", out, first, second});
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.LastLine(), QStringLiteral("2/2"));
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("report (2)_1.png"), QStringLiteral("report_1.png")}));
}

QTEST_GUILESS_MAIN(tst_CliNames)
#include "tst_clinames.moc"
