// Fonts a PDF leaves out: reported by name, except the standard 14 the interpreter has its own
// fonts for; real files and small ones written here.

#include "FontCheck.h"
#include "TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <fontconfig/fontconfig.h>

using testsupport::Corpus;
using testsupport::HaveCorpus;

namespace
{
// Builds a one-page PDF that uses the given fonts by wrapping the list as the only page.
QByteArray pdfWithFonts(const QStringList& fonts)
{
    return testsupport::PdfWithPageFonts({fonts});
}
} // namespace

// Checks FontCheck::substitutedFonts on PDFs written here, on corpus files and on an encrypted
// file. It also checks the page-limited overload and the text of the warning line.
class TestFontCheck : public QObject
{
    Q_OBJECT

private slots:
    void writtenFiles_data();
    void writtenFiles();
    void corpusFiles_data();
    void corpusFiles();
    void protectedFile();
    void convertedPagesOnly_data();
    void convertedPagesOnly();
    void warningLine();
    void cleanupTestCase();
};

void TestFontCheck::writtenFiles_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QStringList>("substituted");

    QTest::newRow("standard 14 only")
        << QStringList{"Helvetica", "Times-Bold", "Courier-BoldOblique", "Symbol", "ZapfDingbats"}
        << QStringList();
    QTest::newRow("two of others") << QStringList{"Helvetica", "ArialMT", "Verdana-Bold"}
                                   << QStringList{"ArialMT", "Verdana-Bold"};
    // Only the exact standard names are exempt: "Helvetica-Italic" and plain "Times" are reported.
    QTest::newRow("standard name in another spelling")
        << QStringList{"Helvetica-Italic", "Times"} << QStringList{"Helvetica-Italic", "Times"};
    // A font used twice is listed once.
    QTest::newRow("same font twice, named once")
        << QStringList{"Garamond", "Garamond"} << QStringList{"Garamond"};
}

void TestFontCheck::writtenFiles()
{
    QFETCH(QStringList, fonts);
    QFETCH(QStringList, substituted);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fonts.pdf"));
    testsupport::WriteFile(pdf, pdfWithFonts(fonts));
    bool ok = false;
    // An empty password is passed, and ok must come back true for a file that could be read.
    QCOMPARE(FontCheck::substitutedFonts(pdf, QString(), &ok), substituted);
    QVERIFY(ok);
}

void TestFontCheck::corpusFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("substituted");

    QTest::newRow("Times New Roman left out")
        << "text_only_fontsNotEmbedded.pdf" << true << QStringList{"TimesNewRomanPSMT"};
    QTest::newRow("Arial left out") << "AutoCad_Diagram.pdf" << true << QStringList{"ArialMT"};
    QTest::newRow("embedded subset") << "minimal-document.pdf" << true << QStringList();
    QTest::newRow("embedded TrueType") << "Lorem Ipsum - Andrew Jackson.pdf" << true << QStringList();
    // A file that is not a PDF yields an empty list with ok false, not an error.
    QTest::newRow("not a PDF") << "smile-png-renamed.pdf" << false << QStringList();
}

void TestFontCheck::corpusFiles()
{
    if (!HaveCorpus())
        QSKIP("The PDF corpus is missing.");
    QFETCH(QString, file);
    QFETCH(bool, readable);
    QFETCH(QStringList, substituted);
    // ok starts opposite to the expected value, so the comparison proves the function wrote it.
    bool ok = !readable;
    QCOMPARE(FontCheck::substitutedFonts(Corpus(file), QString(), &ok), substituted);
    QCOMPARE(ok, readable);
}

void TestFontCheck::protectedFile()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        QSKIP("qpdf is not installed.");
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    testsupport::WriteFile(plain, pdfWithFonts({QStringLiteral("Tahoma")}));
    // qpdf encrypts with user password "pw", owner password "owner" and a 256-bit key, and must
    // exit with 0.
    QCOMPARE(
        QProcess::execute(qpdf, {QStringLiteral("--encrypt"), QStringLiteral("pw"), QStringLiteral("owner"),
                                 QStringLiteral("256"), QStringLiteral("--"), plain, locked}),
        0);
    // Without the password nothing is listed and ok turns false. With the user password the fonts
    // are read.
    bool ok = true;
    QVERIFY(FontCheck::substitutedFonts(locked, QString(), &ok).isEmpty());
    QVERIFY(!ok);
    QCOMPARE(FontCheck::substitutedFonts(locked, QStringLiteral("pw"), &ok),
             QStringList{QStringLiteral("Tahoma")});
    QVERIFY(ok);
}

void TestFontCheck::convertedPagesOnly_data()
{
    QTest::addColumn<QVector<int>>("pages");
    QTest::addColumn<QStringList>("substituted");

    // Page 1: Helvetica and Tahoma; page 2: ArialMT; page 3: Verdana and Tahoma; page 4: Helvetica.
    QTest::newRow("first page") << QVector<int>{1} << QStringList{"Tahoma"};
    // The result follows page order and then font order within a page, whatever order the pages
    // are given in. Pages 0 and 9 are ignored, and a repeated page counts once.
    QTest::newRow("middle page") << QVector<int>{2} << QStringList{"ArialMT"};
    QTest::newRow("last page, no substitute") << QVector<int>{4} << QStringList();
    QTest::newRow("two apart, in page order") << QVector<int>{3, 1} << QStringList{"Tahoma", "Verdana"};
    QTest::newRow("run of pages") << QVector<int>{2, 3, 4} << QStringList{"ArialMT", "Verdana", "Tahoma"};
    QTest::newRow("repeats and pages out of range") << QVector<int>{2, 2, 0, 9} << QStringList{"ArialMT"};
    QTest::newRow("no page") << QVector<int>() << QStringList();
}

void TestFontCheck::convertedPagesOnly()
{
    QFETCH(QVector<int>, pages);
    QFETCH(QStringList, substituted);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    testsupport::WriteFile(pdf, testsupport::PdfWithPageFonts({{"Helvetica", "Tahoma"},
                                                  {"ArialMT"},
                                                  {"Verdana", "Tahoma"},
                                                  {"Helvetica"}}));
    bool ok = false;
    // The overload takes the list of page numbers, and ok comes back true.
    QCOMPARE(FontCheck::substitutedFonts(pdf, QString(), pages, &ok), substituted);
    QVERIFY(ok);
    // The whole file names them all.
    QCOMPARE(FontCheck::substitutedFonts(pdf, QString(), &ok), (QStringList{"Tahoma", "ArialMT", "Verdana"}));
}

void TestFontCheck::warningLine()
{
    // Expected format: the path, a colon, a fixed phrase, then the names joined by ", ".
    QCOMPARE(FontCheck::warningLine(QStringLiteral("/a/b.pdf"),
                                    {QStringLiteral("ArialMT"), QStringLiteral("Tahoma")}),
             QStringLiteral("/a/b.pdf: fonts not embedded, substituted: ArialMT, Tahoma"));
}

void TestFontCheck::cleanupTestCase()
{
    // As orvane-cli does: without Qt's font database nothing else releases fontconfig.
    FcFini();
}

QTEST_GUILESS_MAIN(TestFontCheck)
#include "tst_fontcheck.moc"
