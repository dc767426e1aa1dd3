// Whole conversions from the real main window: real Ghostscript, real corpus files, images checked on
// disk; the same-name question, stopping, and closing the window during a run.

#include "ConvertTestSupport.h"
#include "DestinationPanel.h"
#include "Settings.h"

#include <QImage>
#include <QImageReader>
#include <QSettings>

using namespace convtest;

namespace
{
// Runs whole conversions from the test window on corpus PDFs and checks the images written to
// disk: their names, formats and pixel sizes, and which pages were rendered. Each test adds files,
// sets the format, resolution and folder through SetOutput, tells a DialogDriver which dialogs to
// expect and how to answer them, calls Convert and then WaitForEnd. Answers to message boxes are
// queued with MessageBox::queueAnswers before the action that raises them, and are read back with
// takeRecords afterwards. Other tests stop a run, answer the same-name question, or close or
// destroy the window while the worker runs, and then check that the window is usable again or has
// gone away.
const QString kLorem = QStringLiteral("Lorem Ipsum - Andrew Jackson"); // 2 pages of 612 x 792 pt
const QString kRotation = QStringLiteral("indirect-rotation");         // 5 pages of 612 x 792 pt
const QString kGeoTopo = QStringLiteral("GeoTopo-komprimiert");        // 117 pages

// Gives an empty array when the file cannot be opened, so a missing file never equals the
// non-empty old content that sameName compares against.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates, so a file that is already there ends up holding exactly these bytes and nothing of
// what it held before.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

class tst_convert : public QObject, private WindowTestCase
{
    Q_OBJECT

private:
    // Every run in this class writes into the per-test temporary folder that Tmp() gives.
    QString Out() const
    {
        return Tmp();
    }

private slots:
    // Skips the whole class when the corpus cannot be found, and prepares the home folder once,
    // before any window is built.
    void initTestCase()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        QVERIFY(PrepareHome());
    }

    // Runs before each test function and is paired with cleanup's EndTest.
    void init()
    {
        QVERIFY(StartTest());
    }

    void cleanup()
    {
        EndTest();
    }

    // The format is the index passed to SetOutput, ext is the file suffix each image is expected
    // to have, and reader is the name QImageReader reports for that content, which differs from
    // the suffix for JPEG ("jpeg") and TIFF ("tiff").
    void eachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QByteArray>("reader");
        QTest::newRow("jpg") << 0 << "jpg" << QByteArray("jpeg");
        QTest::newRow("bmp") << 1 << "bmp" << QByteArray("bmp");
        QTest::newRow("png") << 2 << "png" << QByteArray("png");
        QTest::newRow("tif") << 3 << "tif" << QByteArray("tiff");
    }

    void eachFormat()
    {
        QFETCH(int, format);
        QFETCH(QString, ext);
        QFETCH(QByteArray, reader);

        TWindow w;
        // add returns the page count, so 2 here also confirms that the file was read in full.
        QCOMPARE(w.add(Corpus(kLorem + ".pdf")), 2);
        wparts::selectRow(w.Form.get(), 0);
        // At 36 dpi a page renders at half its size in points, which keeps the images small.
        w.SetOutput(format, 36, Out());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());

        // One file of one converted, with no other dialog along the way.
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
        QVERIFY(driver.Unexpected.isEmpty());
        // Pages are numbered from 1 and joined to the PDF's base name with an underscore: page 2
        // of the document becomes its name plus "_2." and the extension.
        QCOMPARE(Images(Out()), (QStringList{kLorem + "_1." + ext, kLorem + "_2." + ext}));
        for (const QString& name : Images(Out())) {
            QImageReader r(QDir(Out()).filePath(name));
            QCOMPARE(r.format(), reader); // the content is of the format its name says
            const QImage image = r.read();
            QVERIFY2(!image.isNull(), qPrintable(name + ": " + r.errorString()));
            QCOMPARE(image.size(), QSize(306, 396)); // 612 x 792 pt at 36 dpi
        }
        // The window is idle again and the progress dialog gone.
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
        QVERIFY(w.Child<QAction>("actionConvert")->isEnabled());
        QVERIFY(!w.Child<QAction>("actionStop")->isEnabled());
        QVERIFY(!w.Progress()->isVisible());
        // Remove follows the row still selected.
        QCOMPARE(wparts::currentRow(w.Form.get()), 0);
        QVERIFY(w.Child<QWidget>("removeButton")->isEnabled());
        QVERIFY(w.Child<QAction>("actionRemove")->isEnabled());
    }

    // When copyAs is empty the corpus file is converted where it is; otherwise it is first copied
    // under that name into a temporary folder, so the name itself is what gets tested.
    void outputNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("copyAs"); // empty: used where it is
        QTest::addColumn<QString>("image");
        QTest::newRow("non-ASCII name") << QStringLiteral("ünïcödé-日本語-habibi.pdf") << QString()
                                        << QStringLiteral("ünïcödé-日本語-habibi_1.png");
        // Only the last suffix is removed: "v1.2.final.pdf" gives the base "v1.2.final", and page
        // 1 becomes "v1.2.final_1.png".
        QTest::newRow("dots in the name")
            << QStringLiteral("minimal-document.pdf") << QStringLiteral("v1.2.final.pdf")
            << QStringLiteral("v1.2.final_1.png");
        // The suffix is removed whatever its case, so "Scan.PDF" gives "Scan_1.png".
        QTest::newRow("upper-case extension") << QStringLiteral("minimal-document.pdf")
                                              << QStringLiteral("Scan.PDF") << QStringLiteral("Scan_1.png");
    }

    void outputNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, copyAs);
        QFETCH(QString, image);
        QString pdf = Corpus(source);
        // The temporary folder and the copy inside it are removed when the test returns.
        QTemporaryDir in;
        if (!copyAs.isEmpty()) {
            pdf = in.filePath(copyAs);
            QVERIFY(QFile::copy(Corpus(source), pdf));
        }
        TWindow w;
        QCOMPARE(w.add(pdf), 1);
        w.SetOutput(2, 18, Out());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(Images(Out()), QStringList{image});
        QVERIFY(!QImage(QDir(Out()).filePath(image)).isNull());
    }

    // Each row gives a PDF path, the text typed as the destination and the same-folder box, and
    // the expected output base, i.e. the image path without its "_N.ext" ending.
    void outputBase_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("sameFolder");
        QTest::addColumn<QString>("base");
        QTest::newRow("trailing slash") << "/in/report.pdf"
                                        << "/out/" << false << "/out/report";
        // Runs of trailing slashes collapse: "/out//" becomes "/out", then "/report" is added.
        QTest::newRow("several trailing separators") << "/in/report.pdf"
                                                     << "/out//" << false << "/out/report";
        // Backslashes are kept as characters of the folder's name; only the slash is a separator,
        // so "/out/a\\b\\" keeps both backslashes.
        QTest::newRow("a backslash belongs to the folder's name") << "/in/report.pdf"
                                                                  << "/out/a\\b\\" << false << "/out/a\\b\\/report";
        QTest::newRow("blanks around, as the folder check reads it") << "/in/report.pdf"
                                                                     << "  /out \t" << false << "/out/report";
        // "//" is reduced to the root, and the base becomes "/report" rather than "//report".
        QTest::newRow("the root as destination") << "/in/report.pdf"
                                                 << "//" << false << "/report";
        QTest::newRow("same folder") << "/in/report.pdf"
                                     << "anything" << true << "/in/report";
        // With the same-folder box checked the destination text is ignored and the PDF's own
        // folder is used, which for "/a.pdf" is the root, giving "/a".
        QTest::newRow("same folder, the root") << "/a.pdf"
                                               << "" << true << "/a";
        QTest::newRow("dots in the name") << "/in/v1.2.pdf"
                                          << "/out" << false << "/out/v1.2";
    }

    void outputBase()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, destination);
        QFETCH(bool, sameFolder);
        QFETCH(QString, base);
        // The destination panel gives the folder the window's job puts the images in.
        TWindow w;
        w.Child<QComboBox>("destinationCombo")->setEditText(destination);
        w.Child<QCheckBox>("sameFolderCheckBox")->setChecked(sameFolder);
        auto* panel = w.Child<DestinationPanel>("destinationPanel");
        // The panel's answer is passed on the way the window's job passes it: an empty folder when
        // the same-folder box is checked, otherwise the folder the panel reads from its text.
        QCOMPARE(::outputBaseFor(pdf, panel->sameFolder() ? QString() : panel->folder()), base);
    }

    // Converts into a folder named "a\\b" inside the output folder; no folder "a" may appear
    // beside it and nothing may be written to the output folder itself.
    void destinationWithABackslash()
    {
        // On Linux a backslash is an ordinary character of a folder's name.
        const QString folder = QDir(Out()).filePath(QStringLiteral("a\\b"));
        QVERIFY(QDir().mkpath(folder));
        TWindow w;
        w.add(Corpus(QStringLiteral("minimal-document.pdf")));
        w.SetOutput(2, 18, folder);
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
        QCOMPARE(Images(folder), QStringList{QStringLiteral("minimal-document_1.png")});
        QVERIFY(!QImage(QDir(folder).filePath(QStringLiteral("minimal-document_1.png"))).isNull());
        QCOMPARE(Images(Out()), QStringList{});
        QVERIFY(!QFileInfo::exists(QDir(Out()).filePath(QStringLiteral("a"))));
    }

    // The pixel size is the page size in points times dpi over 72: at 18 dpi 612 x 792 pt gives
    // 153 x 198, and at 72 dpi the pixels equal the points.
    void resolutionGivesPixelSize_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::newRow("18 dpi") << 18 << QSize(153, 198);
        QTest::newRow("72 dpi") << 72 << QSize(612, 792);
    }

    void resolutionGivesPixelSize()
    {
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        TWindow w;
        w.add(Corpus(kRotation + ".pdf"));
        // Only page 3 is rendered, and the image keeps that page's number in its name ("_3"), not
        // its position in the selection.
        w.SetPages(0, QStringLiteral("3"));
        w.SetOutput(2, dpi, Out());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(Images(Out()), QStringList{kRotation + "_3.png"});
        QCOMPARE(QImage(QDir(Out()).filePath(kRotation + "_3.png")).size(), size);
    }

    // Ranges may run backwards ("5-4"), may go past the last page ("4-9" on 5 pages gives 4 and
    // 5), and an empty selection falls back to page 1.
    void selectedPages_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("range") << "2-4" << QStringList{"2", "3", "4"};
        QTest::newRow("reversed range and a single page") << "5-4,1" << QStringList{"1", "4", "5"};
        QTest::newRow("past the last page") << "4-9" << QStringList{"4", "5"};
        QTest::newRow("empty selection becomes the first page") << "" << QStringList{"1"};
    }

    void selectedPages()
    {
        QFETCH(QString, pages);
        QFETCH(QStringList, numbers);
        TWindow w;
        QCOMPARE(w.add(Corpus(kRotation + ".pdf")), 5);
        w.SetPages(0, pages);
        w.SetOutput(2, 18, Out());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QStringList expected;
        for (const QString& n : numbers)
            expected << kRotation + "_" + n + ".png";
        // The expected names are sorted so that they compare with the order Images() returns.
        expected.sort();
        QCOMPARE(Images(Out()), expected);
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
        // The progress bar ends on the number of pages rendered, not the number of files.
        QCOMPARE(w.Progress()->progressBar()->value(), numbers.size());
    }

    // Both images already exist before the run. The button and the apply-to-all box give the
    // answer for each same-name question, and questions is how many are asked: two when each one
    // is answered separately, one when the first answer covers the rest.
    void sameName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("applyToAll");
        QTest::addColumn<int>("questions");     // asked in the first run
        QTest::addColumn<QStringList>("fresh"); // names that hold a new image afterwards
        QTest::addColumn<QStringList>("old");   // names that still hold the old content
        QTest::addColumn<QString>("report"); // the completion report's text

        const QString p1 = kLorem + "_1.png";
        const QString p2 = kLorem + "_2.png";
        QTest::newRow("Overwrite each")
            << "overwriteButton" << false << 2 << QStringList{p1, p2} << QStringList{} << Completed(1, 1);
        QTest::newRow("Overwrite, apply to all")
            << "overwriteButton" << true << 1 << QStringList{p1, p2} << QStringList{} << Completed(1, 1);
        // Skipping keeps both old files, and the report adds a line counting them.
        QTest::newRow("Skip each") << "skipButton" << false << 2 << QStringList{} << QStringList{p1, p2}
                                   << Completed(1, 1) + "\n2 existing images kept.";
        // Rename adds "_1" before the extension and leaves the old files alone, so the folder then
        // holds 4 images.
        QTest::newRow("Rename, apply to all")
            << "renameButton" << true << 1 << QStringList{kLorem + "_1_1.png", kLorem + "_2_1.png"}
            << QStringList{p1, p2} << Completed(1, 1);
        // A cancelled run still reports what it wrote, and names the image it stopped at (%1).
        QTest::newRow("Cancel ends the run")
            << "cancelButton" << false << 1 << QStringList{} << QStringList{p1, p2}
            << Stopped(QStringLiteral("The conversion was stopped at an existing image: %1"), 0, 1, 0);
    }

    // Runs the same-name question in each form of answer, checks which names hold new images and
    // which still hold the old bytes, and then runs again on the same window.
    void sameName()
    {
        QFETCH(QString, button);
        QFETCH(bool, applyToAll);
        QFETCH(int, questions);
        QFETCH(QStringList, fresh);
        QFETCH(QStringList, old);
        QFETCH(QString, report);
        // The stop report names the full path of the first image, so the %1 of the Cancel row is
        // filled in only here, once the output folder is known.
        if (report.contains(QLatin1String("%1")))
            report = report.arg(QDir(Out()).filePath(kLorem + "_1.png"));

        // These bytes are no valid image, so QImage loads as null from an old file and a fresh
        // file can be told apart by loading it.
        const QByteArray oldBytes("not an image yet");
        writeAll(QDir(Out()).filePath(kLorem + "_1.png"), oldBytes);
        writeAll(QDir(Out()).filePath(kLorem + "_2.png"), oldBytes);

        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.SetOutput(2, 18, Out());
        DialogDriver driver;
        for (int i = 0; i < questions; ++i)
            driver.ExpectSameName(button, applyToAll);
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY2(driver.Done(), "a question expected was not asked");
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(", ")));
        // Pages are handled in order, so the first question is always about page 1.
        QCOMPARE(driver.SameNameFiles.first(), QDir(Out()).filePath(kLorem + "_1.png"));

        for (const QString& name : fresh)
            QVERIFY2(!QImage(QDir(Out()).filePath(name)).isNull(), qPrintable(name));
        for (const QString& name : old)
            QCOMPARE(readAll(QDir(Out()).filePath(name)), oldBytes);
        // Two images are always there afterwards, old or new; Rename adds two more under new
        // names.
        QCOMPARE(Images(Out()).size(), 2 + (button == "renameButton" ? 2 : 0));
        QCOMPARE(driver.CompletedTexts, QStringList{report});
        QCOMPARE(driver.CompletedTitles.first(),
                 button == "cancelButton" ? QStringLiteral("Conversion Stopped") : QStringLiteral("Conversion Complete"));
        // Whatever the end, the window is usable again.
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
        QVERIFY(!w.Progress()->isVisible());

        // "Apply to all" never carries over: the next run asks again.
        driver.stop();
        DialogDriver next;
        next.ExpectSameName(QStringLiteral("skipButton"), true);
        next.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY(next.Done());
        QCOMPARE(next.SameNameFiles.size(), 1);
        QVERIFY(next.Unexpected.isEmpty());
    }

    // The folder is deleted from inside the same-name question and the run is then cancelled, so
    // the report is built for a folder that no longer exists.
    void reportOffersNoFolderThatIsGone()
    {
        // The destination goes away while the run asks about an existing image; Stop ends the run.
        const QString out = QDir(Out()).filePath(QStringLiteral("goes away"));
        QVERIFY(QDir().mkpath(out));
        writeAll(QDir(out).filePath(kLorem + "_1.png"), "old");
        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.SetOutput(2, 18, out);
        DialogDriver driver;
        // The handler runs while the question is open, so the folder is gone before the run goes
        // on.
        driver.Expect(QStringLiteral("ExistingImageDialog"), [out](QDialog* d) {
            QDir(out).removeRecursively();
            d->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY2(driver.Done(), "a question expected was not asked");
        QVERIFY(!QFileInfo::exists(out));
        // No "open the folder?" for a folder that is not there: one button that closes the report.
        QCOMPARE(driver.CompletedButtons, QList<bool>{false});
        QCOMPARE(driver.CompletedNoCaptions, QStringList{QStringLiteral("OK")});
        QCOMPARE(driver.CompletedTitles, QStringList{QStringLiteral("Conversion Stopped")});
    }

    // The answer given to the stop question: No lets the run continue, Yes ends it.
    void stopQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No: the run goes on") << int(QMessageBox::No);
        QTest::newRow("Yes: no further page") << int(QMessageBox::Yes);
    }

    void stopQuestion()
    {
        QFETCH(int, answer);
        TWindow w;
        // The 117-page document runs long enough for a stop to land while pages are still being
        // rendered.
        QCOMPARE(w.add(Corpus(kGeoTopo + ".pdf")), 117);
        // With No the run would otherwise go through all 117 pages, so it is cut down to 12 to
        // keep the test short.
        if (answer == QMessageBox::No)
            w.SetPages(0, QStringLiteral("1-12"));
        w.SetOutput(2, 10, Out());

        DialogDriver driver;
        bool asked = false;
        int valueAtStop = -1;
        // Fires once, as soon as the gauge shows a page done. The answer is queued before the
        // Cancel click because the click raises the stop question, which takes the queued answer.
        driver.OnPoll = [&] {
            if (!asked && w.Progress()->progressBar()->value() >= 1) {
                asked = true;
                MessageBox::queueAnswers({QMessageBox::StandardButton(answer)});
                QMetaObject::invokeMethod(w.Progress()->findChild<QPushButton*>("cancelButton"), "click");
                valueAtStop = w.Progress()->progressBar()->value();
            }
        };
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY(asked);
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Are you sure you want to stop the conversion?"));
        // The ampersands mark the mnemonic letters of the buttons.
        QCOMPARE(boxes.first().buttonTexts, (QStringList{"&Stop", "&Continue"}));
        if (answer == QMessageBox::No) {
            // After No every selected page is still written: 12 images, and a normal completion
            // report.
            QCOMPARE(Images(Out()).size(), 12);
            QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
        } else {
            // The page under way when the stop came is finished; nothing is started after it (the
            // gauge may trail the worker by the progress reports not yet delivered).
            QVERIFY(Images(Out()).size() <= valueAtStop + 5);
            QCOMPARE(driver.CompletedTexts,
                     QStringList{Stopped(QStringLiteral("The conversion was stopped."), 0, 1, Images(Out()).size())});
            QCOMPARE(driver.CompletedTitles, QStringList{QStringLiteral("Conversion Stopped")});
            QCOMPARE(driver.CompletedFailures, QStringList{Corpus(kGeoTopo + ".pdf") + QStringLiteral(": stopped")});
        }
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }

    // viaExit chooses File > Quit over closing the window; keepRunning first answers No to the
    // stop question, then closes again and answers Yes.
    void closeDuringRun_data()
    {
        QTest::addColumn<bool>("viaExit");
        QTest::addColumn<bool>("keepRunning"); // No to the stop question first
        QTest::newRow("window closed, Yes") << false << false;
        QTest::newRow("window closed, No") << false << true;
        QTest::newRow("File > Quit, Yes") << true << false;
        QTest::newRow("File > Quit, No") << true << true;
    }

    void closeDuringRun()
    {
        QFETCH(bool, viaExit);
        QFETCH(bool, keepRunning);
        TWindow w;
        // The settings file is removed first, so that finding it again at the end shows it was
        // written during the close.
        const QString ini = SettingsStore::settingsFile(SettingsStore::defaultFolder());
        QVERIFY(ini.contains(QStringLiteral(".qttest"))); // never the user's own settings
        QFile::remove(ini);
        w.add(Corpus(kGeoTopo + ".pdf"));
        w.SetOutput(2, 10, Out());
        DialogDriver driver; // expects nothing: no completion dialog on the way out
        w.Convert();
        // Waits up to 60 s for two pages, so the close comes in the middle of a run.
        QTRY_VERIFY_WITH_TIMEOUT(w.Progress()->progressBar()->value() >= 2, 60000);
        QVERIFY(wparts::isConverting(w.Form.get()));
        const auto closeWindow = [&] {
            if (viaExit)
                w.Form->findChild<QAction*>(QStringLiteral("actionQuit"))->trigger();
            else
                w.Form->close();
        };
        const QString stopQuestion = QStringLiteral("Are you sure you want to stop the conversion?");

        if (keepRunning) {
            // No: the window stays and the run goes on.
            MessageBox::queueAnswers({QMessageBox::No});
            closeWindow();
            QVERIFY(w.Form->isVisible());
            QVERIFY(wparts::isConverting(w.Form.get()));
            const QList<MessageBox::Record> kept = MessageBox::takeRecords();
            QCOMPARE(kept.size(), 1);
            QCOMPARE(kept.first().text, stopQuestion);
            const int pages = w.Progress()->progressBar()->value();
            // After No the run must still be making progress: the gauge has to move past the value
            // read just before.
            QTRY_VERIFY_WITH_TIMEOUT(w.Progress()->progressBar()->value() > pages, 60000);
            QVERIFY(w.Progress()->isVisible());
        }

        // Close again, this time with Yes queued for the stop question.
        MessageBox::queueAnswers({QMessageBox::Yes});
        closeWindow();
        // Back here means it did not hang; the worker has ended before anything went away.
        QVERIFY(!wparts::isConverting(w.Form.get()));
        QVERIFY(!w.Form->isVisible());
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, stopQuestion);
        QCOMPARE(boxes.first().type, MessageType::Confirmation);
        // Fewer than 117 images shows that the run ended early and did not finish before the close
        // returned.
        QVERIFY(Images(Out()).size() < 117);
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(", ")));
        // The settings were written on the way out, with the destination of the run.
        QVERIFY2(QFileInfo::exists(ini), qPrintable(ini));
        const QSettings saved(ini, QSettings::IniFormat);
        // The folder written on exit is the output folder of the interrupted run.
        QCOMPARE(saved.value("LastConvertFolder/LastConvertFolder").toString(), Out());
        w.Form.reset(); // and it goes away cleanly
    }

    // One row per option control, by object name, so each control is checked on its own.
    void optionControlsDuringAndAfterARun_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"resolutionEdit", "formatCombo", "qualitySlider", "qualitySpinBox",
                                 "allPagesRadio", "somePagesRadio", "pageSelectionEdit", "smoothCheckBox",
                                 "grayCheckBox", "resolutionRadio", "sizeRadio", "namePatternEdit"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Every option control has to be disabled while the run is going and enabled again after it.
    void optionControlsDuringAndAfterARun()
    {
        // Every option control is off during a run, not just greyed by its group, and back on after.
        QFETCH(QString, control);
        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.SetPages(0, QStringLiteral("1"));
        // Format 0 is JPG, so the quality controls are shown, and a single page at 10 dpi keeps
        // the run short.
        w.SetOutput(0, 10, Out()); // JPG: the quality controls are the ones shown
        auto* widget = w.Child<QWidget>(qPrintable(control));
        QVERIFY(widget->isEnabled());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(wparts::isConverting(w.Form.get()));
        QVERIFY(!widget->isEnabled());
        // A selection change during the run leaves them off as well.
        wparts::selectRow(w.Form.get(), -1);
        wparts::selectRow(w.Form.get(), 0);
        QVERIFY(!widget->isEnabled());
        QVERIFY(w.WaitForEnd());
        QVERIFY(driver.Done());
        QVERIFY(widget->isEnabled());
    }

    // The window is destroyed while the worker is still rendering. No dialog may show up
    // afterwards, and the run must not have finished all 117 pages.
    void windowDestroyedDuringRun()
    {
        // Without a close first (a parent going away, the program's end): nothing of the window may be
        // used by the worker after it is gone.
        TWindow w;
        w.add(Corpus(kGeoTopo + ".pdf"));
        w.SetOutput(2, 10, Out());
        DialogDriver driver;
        w.Convert();
        QTRY_VERIFY_WITH_TIMEOUT(w.Progress()->progressBar()->value() >= 2, 60000);
        w.Form.reset();
        // Gives queued events from the worker time to be delivered after the window is gone.
        QTest::qWait(200); // anything the worker might still deliver arrives now
        QVERIFY(Images(Out()).size() < 117);
        QVERIFY(driver.Unexpected.isEmpty());
    }

    // Picks which dialog the window is closed from: the same-name question during the run, or the
    // completion dialog after it.
    void closeWhileAsking_data()
    {
        QTest::addColumn<bool>("sameNameQuestion"); // else: the completion dialog
        QTest::newRow("same-name question open") << true;
        QTest::newRow("completion dialog open") << false;
    }

    void closeWhileAsking()
    {
        // Closed from inside one of the worker's own questions (the worker waits for its answer).
        QFETCH(bool, sameNameQuestion);
        // An existing page-1 image makes the run ask the same-name question.
        if (sameNameQuestion)
            writeAll(QDir(Out()).filePath(kLorem + "_1.png"), "old");
        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.SetOutput(2, 18, Out());
        DialogDriver driver;
        // The close is done from the handler, while the expected dialog is still open.
        driver.Expect(sameNameQuestion ? QStringLiteral("ExistingImageDialog")
                                       : QStringLiteral("CompletionDialog"),
                      [&w, sameNameQuestion](QDialog*) {
                          // A run that still waits for its question asks to stop it; the
                          // completion dialog comes after the run, when there is nothing to stop.
                          if (sameNameQuestion)
                              MessageBox::queueAnswers({QMessageBox::Yes});
                          w.Form->close();
                      });
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY(driver.Done());
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(", ")));
        QVERIFY(!w.Form->isVisible());
        // There must be at least one top-level widget, so the loop that follows checks something,
        // and each of them has to be hidden.
        QVERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!top->isVisible(), top->objectName().toUtf8().constData());
        // The run was stopped at the question, so the old page-1 file has not been overwritten.
        if (sameNameQuestion)
            QCOMPARE(readAll(QDir(Out()).filePath(kLorem + "_1.png")), QByteArray("old"));
        // Destroying the window after this close must not hang or fail.
        w.Form.reset();
    }
};

QTEST_MAIN(tst_convert)
#include "tst_convert.moc"
