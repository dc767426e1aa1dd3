// Output bases of a whole run: files that would share a base get distinct ones.

#include "OutputBases.h"

#include <QTest>

class TestOutputBases : public QObject
{
    Q_OBJECT

private slots:
    void distinctBases_data();
    void distinctBases();
};

// Each row gives the PDFs of a run, the destination folder, and the bases expected in input order.
// A base is the destination, or the PDF's own folder when the destination is empty, plus the file
// name without its extension. A repeated base gets " (n)" counting from 2.
void TestOutputBases::distinctBases_data()
{
    QTest::addColumn<QStringList>("pdfs");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("bases");

    QTest::newRow("different names keep theirs") << QStringList{"/a/report.pdf", "/a/summary.pdf"} << "/out"
                                                 << QStringList{"/out/report", "/out/summary"};
    QTest::newRow("same name from two folders into one destination")
        << QStringList{"/a/report.pdf", "/b/report.pdf", "/c/report.pdf"} << "/out"
        << QStringList{"/out/report", "/out/report (2)", "/out/report (3)"};
    QTest::newRow("same name, each in its own folder")
        << QStringList{"/a/report.pdf", "/b/report.pdf"} << "" << QStringList{"/a/report", "/b/report"};
    // The extension is dropped whatever its case, so report.pdf and report.PDF in one folder
    // collide and the second becomes "report (2)".
    QTest::newRow("same base from another extension")
        << QStringList{"/a/report.pdf", "/a/report.PDF"} << "" << QStringList{"/a/report", "/a/report (2)"};
    // Names that differ only in letter case count as different, so neither gets a suffix.
    QTest::newRow("letter case makes another name") << QStringList{"/a/Report.pdf", "/b/report.pdf"} << "/out"
                                                    << QStringList{"/out/Report", "/out/report"};
    // "/c/report (2).pdf" owns the base "report (2)". The second "report" therefore skips 2 and
    // becomes "report (3)", and the third file keeps its own name.
    QTest::newRow("a file's own name is never handed out")
        << QStringList{"/a/report.pdf", "/b/report.pdf", "/c/report (2).pdf"} << "/out"
        << QStringList{"/out/report", "/out/report (3)", "/out/report (2)"};
    // "%1 %2" must come through literally, also inside the suffixed form, so the names are not
    // treated as placeholders.
    QTest::newRow("percent signs stay as they are") << QStringList{"/a/%1 %2.pdf", "/b/%1 %2.pdf"} << "/out"
                                                    << QStringList{"/out/%1 %2", "/out/%1 %2 (2)"};
}

void TestOutputBases::distinctBases()
{
    QFETCH(QStringList, pdfs);
    QFETCH(QString, destination);
    QFETCH(QStringList, bases);
    QCOMPARE(outputBasesFor(pdfs, destination), bases);
}

QTEST_GUILESS_MAIN(TestOutputBases)
#include "tst_outputbases.moc"
