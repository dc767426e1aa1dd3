// The rendering choices of the window (page area, annotations, renderer): each one reaches the run's
// job, is kept in config.ini for the next start, and changes what the images show.

#include "ConvertTestSupport.h"
#include "PageRendering.h"
#include "Settings.h"

#include <QImage>

using namespace convtest;

namespace
{
// One page whose MediaBox (300 x 400 pt) is wider than its CropBox (100 x 200 pt), holding a text
// annotation without the Print flag: a viewer shows it, a print leaves it out.
QByteArray croppedAnnotatedPdf()
{
    // The content stream fills the whole 300 x 400 media box with blue (0 0 1 rg), so any pixel
    // the annotation does not cover reads as blue in the image.
    const QByteArray content = "0 0 1 rg 0 0 300 400 re f";
    // The references 2 0 R to 6 0 R between these entries follow their order in the list. The
    // annotation's /Rect and its appearance form's fill both span 60..140 by 60..240 in red. The
    // dictionary has no /F entry, so the Print flag is unset.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /CropBox [50 50 150 250] /Contents 4 0 R "
        "/Annots [5 0 R] >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Annot /Subtype /Square /Rect [60 60 140 240] /C [1 0 0] /IC [1 0 0] /BS << /W 0 >> "
        "/AP << /N 6 0 R >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [60 60 140 240] /Length 22 >>\nstream\n"
        "1 0 0 rg 60 60 80 180 re f\nendstream",
    };
    return testsupport::PdfOfObjects(objects);
}

// Selects the entry by its item data rather than its visible text, so translated labels do not
// matter. If no item carries the name, QVERIFY2 marks the test failed with the name as its message
// and returns from this helper only; the caller goes on.
void choose(const TWindow& w, const char* combo, const QString& name)
{
    auto* box = w.Child<QComboBox>(combo);
    const int index = box->findData(name);
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
}

// Reads back the same item-data key that choose() matches on, so tests compare internal names and
// not labels.
QString chosen(const TWindow& w, const char* combo)
{
    return w.Child<QComboBox>(combo)->currentData().toString();
}
} // namespace

class tst_renderingoptions : public QObject, private WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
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

    // Both the combos and the options object that the output panel builds must show crop box,
    // screen annotations and automatic renderer. If they disagree, the window shows one choice
    // while the job gets another.
    void defaultsAreWhatAViewerShows()
    {
        TWindow w;
        QCOMPARE(chosen(w, "pageBoxCombo"), QStringLiteral("crop"));
        QCOMPARE(chosen(w, "annotationsCombo"), QStringLiteral("screen"));
        QCOMPARE(chosen(w, "rendererCombo"), QStringLiteral("auto"));
        const ConversionOptions o = wparts::outputOptions(w.Form.get())->options();
        QCOMPARE(o.pageBox, PageBox::Crop);
        QCOMPARE(o.annotations, AnnotationMode::Screen);
        QCOMPARE(o.renderer, RendererChoice::Auto);
    }

    // Each row pairs a combo's object name with one of its keys: 5 page areas, 3 annotation modes
    // and 3 renderers give 11 rows.
    void choiceReachesTheJobAndIsKept_data()
    {
        QTest::addColumn<QByteArray>("combo");
        QTest::addColumn<QString>("name");
        for (const char* box : {"media", "crop", "trim", "bleed", "art"})
            QTest::addRow("page area %s", box) << QByteArray("pageBoxCombo") << QString::fromLatin1(box);
        for (const char* mode : {"screen", "print", "none"})
            QTest::addRow("annotations %s", mode) << QByteArray("annotationsCombo") << QString::fromLatin1(mode);
        for (const char* renderer : {"auto", "ghostscript", "poppler"})
            QTest::addRow("renderer %s", renderer) << QByteArray("rendererCombo") << QString::fromLatin1(renderer);
    }

    // For each key, three places are checked in turn: the finished job's options, config.ini after
    // the window is destroyed, and a new window's combo.
    void choiceReachesTheJobAndIsKept()
    {
        QFETCH(QByteArray, combo);
        QFETCH(QString, name);
        const QString pdf = Tmp("cropped.pdf");
        testsupport::WriteFile(pdf, croppedAnnotatedPdf());
        {
            TWindow w;
            QCOMPARE(w.add(pdf), 1);
            w.SetOutput(2, 72, Tmp("out"));
            // The output folder is made beforehand, so the run does not stop to ask about creating
            // it. The driver expects only the completion dialog.
            QDir().mkpath(Tmp("out"));
            choose(w, combo.constData(), name);
            // The driver is set up before Convert so it can answer the completion dialog. Any
            // other dialog is recorded in Unexpected and fails the next check.
            DialogDriver driver;
            driver.ExpectCompleted();
            w.Convert();
            QVERIFY(w.WaitForEnd());
            QTRY_VERIFY(driver.Done());
            QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(u',')));
            QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
            const ConversionJob* job = wparts::lastJob(w.Form.get());
            QVERIFY(job);
            const ConversionOptions& o = job->options;
            // The combo's name chooses which option field PageRendering::name turns back into a
            // key, so one comparison serves all 11 rows.
            const QString inJob = combo == "pageBoxCombo"       ? PageRendering::name(o.pageBox)
                                  : combo == "annotationsCombo" ? PageRendering::name(o.annotations)
                                                                : PageRendering::name(o.renderer);
            QCOMPARE(inJob, name);
        }
        // Closing the window kept the choice; the next start shows it again.
        const AppSettings saved =
            SettingsStore(SettingsStore::settingsFile(SettingsStore::defaultFolder())).load();
        // The settings are read from the config.ini that the window wrote when it was destroyed at
        // the end of the block above.
        const QString inFile = combo == "pageBoxCombo"       ? PageRendering::name(saved.pageBox)
                               : combo == "annotationsCombo" ? PageRendering::name(saved.annotations)
                                                             : PageRendering::name(saved.renderer);
        QCOMPARE(inFile, name);
        // A window built after the save must load the key back into the same combo.
        TWindow again;
        QCOMPARE(chosen(again, combo.constData()), name);
    }

    void choicesChangeTheImage_data()
    {
        QTest::addColumn<QString>("pageBox");
        QTest::addColumn<QString>("annotations");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("centre"); // at the annotation's centre, point (100, 150) of the page
        // 72 dpi: one pixel per point.
        QTest::newRow("crop box, as on screen") << "crop" << "screen" << QSize(100, 200) << qRgb(255, 0, 0);
        // With the media box, the image is 300 x 400 pixels and the annotation is still drawn in
        // red.
        QTest::newRow("media box") << "media" << "screen" << QSize(300, 400) << qRgb(255, 0, 0);
        // Print mode leaves out the annotation because it lacks the Print flag, so its centre
        // shows the blue background. The "none" row expects the same pixel.
        QTest::newRow("annotations for printing") << "crop" << "print" << QSize(100, 200) << qRgb(0, 0, 255);
        QTest::newRow("no annotations") << "crop" << "none" << QSize(100, 200) << qRgb(0, 0, 255);
    }

    // The renderer is fixed to ghostscript, so rows differ only in page area and annotation mode.
    void choicesChangeTheImage()
    {
        QFETCH(QString, pageBox);
        QFETCH(QString, annotations);
        QFETCH(QSize, size);
        QFETCH(QRgb, centre);
        const QString pdf = Tmp("cropped.pdf");
        testsupport::WriteFile(pdf, croppedAnnotatedPdf());
        TWindow w;
        QCOMPARE(w.add(pdf), 1);
        QDir().mkpath(Tmp("out"));
        w.SetOutput(2, 72, Tmp("out"));
        choose(w, "pageBoxCombo", pageBox);
        choose(w, "annotationsCombo", annotations);
        choose(w, "rendererCombo", QStringLiteral("ghostscript"));
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QTRY_VERIFY(driver.Done());
        // The first page of cropped.pdf is written as cropped_1.png in the output folder.
        const QImage image(Tmp("out/cropped_1.png"));
        QCOMPARE(image.size(), size);
        // The crop box starts at (50, 50); image rows run from the top.
        const QPoint offset = pageBox == QLatin1String("media") ? QPoint(0, 0) : QPoint(50, 50);
        // Worked example: with the crop box, x = 100 - 50 = 50 and y = 200 - (150 - 50) = 100.
        // With the media box, x = 100 and y = 400 - 150 = 250. Both land inside the red square.
        const QRgb pixel = image.pixel(100 - offset.x(), image.height() - (150 - offset.y()));
        // Only red and blue are compared. Red 255 with blue 0 means the annotation was drawn; red
        // 0 with blue 255 means only the background shows.
        QCOMPARE(qRed(pixel), qRed(centre));
        QCOMPARE(qBlue(pixel), qBlue(centre));
    }
};

QTEST_MAIN(tst_renderingoptions)
#include "tst_renderingoptions.moc"
