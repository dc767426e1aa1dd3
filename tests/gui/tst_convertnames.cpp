// The window gives every image of a run a name of its own: a name pattern that would give two pages
// one name is refused before anything is written, with a message naming both.

#include "ConvertTestSupport.h"

#include <QLineEdit>

using namespace convtest;

// Checks that a name clash between two PDFs stops a conversion before any image is written. Copy
// puts two corpus PDFs into a temporary input folder as a.pdf and a1.pdf, so their base names
// differ only by a trailing digit. clashIsRefused loads both, picks pages 1-12 of each, and sets a
// pattern that puts name and page number together with no separator. It then checks the warning
// text, the window state and the output folder. initTestCase skips the whole suite without the
// corpus and prepares a home once; init and cleanup wrap every test.
class tst_convertnames : public QObject, private WindowTestCase
{
    Q_OBJECT

private:
    // Copies the corpus PDF with base name corpusBase into the "in" folder under the name as, and
    // returns that path. The folder is made first so the copy has somewhere to go.
    QString Copy(const QString& corpusBase, const QString& as)
    {
        QDir().mkpath(Tmp("in"));
        const QString to = Tmp("in/" + as);
        QFile::copy(Corpus(corpusBase + ".pdf"), to);
        return to;
    }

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

    void clashIsRefused()
    {
        const QString a = Copy(QStringLiteral("GeoTopo-komprimiert"), QStringLiteral("a.pdf"));
        const QString a1 = Copy(QStringLiteral("imagemagick-images"), QStringLiteral("a1.pdf"));
        TWindow w;
        QVERIFY(w.add(a) > 12);
        QCOMPARE(w.add(a1), 6);
        // Indexes 0 and 1 follow the order the files were added in. Each file gets the same page
        // range.
        w.SetPages(0, QStringLiteral("1-12"));
        w.SetPages(1, QStringLiteral("1-12"));
        QDir().mkpath(Tmp("out"));
        w.SetOutput(2, 10, Tmp("out"));
        // With no separator the pattern gives the same name twice: "a" with page 11 and "a1" with
        // page 1 both give a11.png.
        w.Child<QLineEdit>("namePatternEdit")->setText(QStringLiteral("{name}{page}"));
        // The queued Ok answers the warning box, so Convert does not block waiting for a click.
        MessageBox::queueAnswers({QMessageBox::Ok});
        w.Convert();
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].type, MessageType::Warning);
        for (const QString& part : {QStringLiteral("Page 11 of ") + a, QStringLiteral("page 1 of ") + a1,
                                    QDir(Tmp("out")).filePath(QStringLiteral("a11.png"))})
            QVERIFY2(boxes[0].text.contains(part), qPrintable(boxes[0].text));
        // After the refusal the window must be back in its idle state, and the output folder must
        // hold no images.
        QVERIFY(!wparts::isConverting(w.Form.get()));
        QVERIFY(!w.Progress() || !w.Progress()->isVisible());
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
        QVERIFY(Images(Tmp("out")).isEmpty());
    }
};

QTEST_MAIN(tst_convertnames)
#include "tst_convertnames.moc"
