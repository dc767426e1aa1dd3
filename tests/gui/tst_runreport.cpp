// What the window tells about a run while it goes and when it ends: the page under way, what the
// report says of each file, and the notice of an end that happens while the user works elsewhere.

#include "ConvertTestSupport.h"

#include <QLabel>

using namespace convtest;

class tst_runreport : public QObject, private WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        QVERIFY(PrepareHome());
    }

    void init()
    {
        QVERIFY(StartTest());
    }

    void cleanup()
    {
        EndTest();
    }

    void progressNamesTheStuckPage()
    {
        // A page that never ends: the progress says which file and page the run waits for.
        const QString endless = Tmp("endless.pdf");
        testsupport::WriteFile(endless, testsupport::EndlessPdf());
        TWindow w;
        QCOMPARE(w.add(endless), 1);
        QCOMPARE(w.add(Corpus(QStringLiteral("imagemagick-images.pdf"))), 6);
        w.SetOutput(2, 18, Tmp());
        w.Convert();
        QVERIFY(wparts::isConverting(w.Form.get()));
        QLabel* label = w.Progress()->messageLabel();
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Converting endless.pdf, page 1 of 1"), 60000);
        QVERIFY(wparts::stopRun(w.Form.get()));
    }
};

QTEST_MAIN(tst_runreport)
#include "tst_runreport.moc"
