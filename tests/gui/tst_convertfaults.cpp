// The Convert command's refusals and the runs that meet bad input: destinations that cannot take the
// images, files that vanish or that the interpreter cannot read. The run goes on with the next file and
// the completion count tells.

#include "ConvertTestSupport.h"

#include <QImage>
#include <QProcess>
#include <unistd.h>

using namespace convtest;

namespace
{
// Checks the cases where Convert refuses to start and the runs that meet bad input. The refusals
// cover an empty list, a destination that is missing or cannot be written, and an invalid page
// range. The faulty runs cover files deleted or replaced after they were added, a file the
// interpreter cannot read, a full or read-only file system, and a destination removed in the
// middle of a run. Message-box answers are queued before Convert and checked from takeRecords
// afterwards; completion reports come through a DialogDriver. The tests that need a tmpfs mount
// skip when the process is not root.
const QString kMinimal = QStringLiteral("minimal-document");             // 1 page
const QString kLorem = QStringLiteral("Lorem Ipsum - Andrew Jackson");   // 2 pages
const QString kGeoTopo = QStringLiteral("GeoTopo-komprimiert");          // 117 pages
const QString kCmyk = QStringLiteral("cmyk-image");                      // the interpreter finds no page
const QString kPassword = QStringLiteral("libreoffice-writer-password"); // user password openpassword

// A tmpfs mounted by the test; unmounted when it goes.
class TmpfsMount
{
public:
    // Mounts only when the effective user is root; otherwise Mounted() stays false and the calling
    // test skips. QProcess::execute returns the exit code, so only an exit code of 0 counts as
    // mounted.
    TmpfsMount(const QString& dir, const QString& options) : FDir(dir)
    {
        if (::geteuid() != 0)
            return;
        FMounted =
            QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", options, "tmpfs", dir}) == 0;
    }
    // "-l" detaches the mount at once, even if something still uses it, so the temporary folder
    // can be removed afterwards.
    ~TmpfsMount()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {"-l", FDir});
    }
    bool Mounted() const
    {
        return FMounted;
    }

private:
    QString FDir;
    bool FMounted = false;
};
} // namespace

class tst_convertfaults : public QObject, private WindowTestCase
{
    Q_OBJECT

private:
    // A copy of a corpus file in the test's own folder, which the test may delete.
    QString Copy(const QString& base)
    {
        // Copies go into an "in" subfolder of the test's temporary folder, which the test may
        // delete from or replace files in without touching the corpus.
        QDir().mkpath(Tmp("in"));
        const QString to = Tmp("in/" + base + ".pdf");
        QFile::copy(Corpus(base + ".pdf"), to);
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

    // Convert on an empty list shows a single information box with OK, and no run starts.
    void emptyList()
    {
        TWindow w;
        w.SetOutput(2, 18, Tmp());
        MessageBox::queueAnswers({QMessageBox::Ok});
        w.Convert();
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("The file list is empty. Please add PDF files first."));
        QCOMPARE(boxes[0].type, MessageType::Information);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!w.Form->isConverting());
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }

    // Each row gives the kind of bad destination, the answers queued for the boxes in order, and
    // the text, type and buttons each box is expected to have. Buttons are compared as ints
    // because Yes and No combine into one flags value.
    void destinationRefused_data()
    {
        using Answers = QList<QMessageBox::StandardButton>;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<MessageType>>("types");
        QTest::addColumn<QList<int>>("buttons");
        const int ok = QMessageBox::Ok, yesNo = QMessageBox::Yes | QMessageBox::No;
        const MessageType info = MessageType::Information, ask = MessageType::Confirmation,
                          error = MessageType::Error;
        const QString empty = QStringLiteral("Please specify a destination folder for the images.");
        const QString create =
            QStringLiteral("The destination folder does not exist. Do you want to create it?");
        const QString failed =
            QStringLiteral("The destination folder could not be created. Check the path and your "
                           "permissions, or choose another folder.");
        const QString denied =
            QStringLiteral("Cannot write to the destination folder: access is denied. Please "
                           "choose another folder.");
        // An empty row leaves dest as an empty QString; "blanks" gives only spaces, which must be
        // refused the same way.
        QTest::newRow("empty") << "empty" << Answers{QMessageBox::Ok} << QStringList{empty}
                               << QList<MessageType>{info} << QList<int>{ok};
        QTest::newRow("blanks only") << "blanks" << Answers{QMessageBox::Ok} << QStringList{empty}
                                     << QList<MessageType>{info} << QList<int>{ok};
        QTest::newRow("missing, No") << "missing" << Answers{QMessageBox::No} << QStringList{create}
                                     << QList<MessageType>{ask} << QList<int>{yesNo};
        // Yes to creating the folder fails because a plain file already has that path, or stands
        // where a parent folder would have to be, so a second, error box follows.
        QTest::newRow("a file, Yes: cannot be made")
            << "file" << Answers{QMessageBox::Yes, QMessageBox::Ok} << QStringList{create, failed}
            << QList<MessageType>{ask, error} << QList<int>{yesNo, ok};
        QTest::newRow("below a file, Yes: cannot be made")
            << "belowfile" << Answers{QMessageBox::Yes, QMessageBox::Ok} << QStringList{create, failed}
            << QList<MessageType>{ask, error} << QList<int>{yesNo, ok};
        // A 64 KB read-only tmpfs is mounted on the destination, so it exists but writing to it is
        // refused.
        QTest::newRow("read-only file system")
            << "readonly" << Answers{QMessageBox::Ok} << QStringList{denied} << QList<MessageType>{error}
            << QList<int>{ok};
    }

    void destinationRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, texts);
        QFETCH(QList<MessageType>, types);
        QFETCH(QList<int>, buttons);

        QString dest;
        std::unique_ptr<TmpfsMount> mount;
        if (kind == "blanks") {
            dest = QStringLiteral("   ");
        } else if (kind == "missing") {
            dest = Tmp("a/b/c");
        } else if (kind == "file" || kind == "belowfile") {
            // Opening for writing creates an empty plain file, which then takes the place of a
            // folder.
            QFile f(Tmp("plain"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            dest = kind == "file" ? Tmp("plain") : Tmp("plain/sub");
        } else if (kind == "readonly") {
            dest = Tmp("ro");
            QVERIFY(QDir().mkpath(dest));
            mount = std::make_unique<TmpfsMount>(dest, QStringLiteral("ro,size=64k"));
            if (!mount->Mounted())
                QSKIP("Mounting a read-only tmpfs needs root and mount rights");
        }

        TWindow w;
        w.add(Corpus(kMinimal + ".pdf"));
        w.SetOutput(2, 18, dest);
        MessageBox::queueAnswers(answers);
        w.Convert();
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), texts.size());
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i].text, texts[i]);
            QCOMPARE(boxes[i].type, types[i]);
            QCOMPARE(int(boxes[i].buttons), buttons[i]);
        }
        // After any refusal no run is under way and the progress dialog is absent or hidden.
        QVERIFY(!w.Form->isConverting());
        QVERIFY(!w.Progress() || !w.Progress()->isVisible());
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
        // Answering No to the create question must not create any part of the path.
        if (kind == "missing")
            QVERIFY(!QFileInfo::exists(Tmp("a"))); // No makes no folder
        // A refused run changes nothing of the settings.
        QVERIFY(w.Child<QComboBox>("destinationCombo")->count() == 0);
    }

    // Answering Yes to the create question creates "x/y", and the run writes into it as if the
    // path had been typed without its trailing separators.
    void missingDestinationIsMade()
    {
        TWindow w;
        w.add(Corpus(kMinimal + ".pdf"));
        // Typed with several trailing separators: the same folder as its clean form.
        w.SetOutput(2, 18, Tmp("x/y") + "///");
        MessageBox::queueAnswers({QMessageBox::Yes});
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(MessageBox::takeRecords().size(), 1);
        QCOMPARE(Images(Tmp("x/y")), QStringList{kMinimal + "_1.png"});
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
    }

    // Same-folder mode writes the images beside the source PDF, disables the destination combo,
    // and asks nothing before the run.
    void saveInSameFolder()
    {
        const QString pdf = Copy(kLorem);
        TWindow w;
        w.add(pdf);
        w.SetOutput(2, 18, QString()); // not looked at
        w.Child<QCheckBox>("sameFolderCheckBox")->click();
        QVERIFY(!w.Child<QWidget>("destinationCombo")->isEnabled());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY(MessageBox::takeRecords().isEmpty());
        // The listing of the "in" folder holds the source PDF next to its two images.
        QCOMPARE(Images(Tmp("in")), (QStringList{kLorem + ".pdf", kLorem + "_1.png", kLorem + "_2.png"}));
        // The single-button form: no question, one OK.
        QCOMPARE(driver.CompletedButtons, QList<bool>{false});
        QCOMPARE(driver.CompletedNoCaptions, QStringList{QStringLiteral("OK")});
        // The list of recent folders is left alone; the destination text is still recorded.
        QCOMPARE(w.Child<QComboBox>("destinationCombo")->count(), 0);
        QCOMPARE(w.Form->lastDestination(), QString());
    }

    // Page "0" on the second file is out of the 1 to 9999 range, so one warning is shown, and no
    // file is converted, not even the first one, whose selection is valid.
    void invalidSelectionBlocksTheRun()
    {
        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.add(Corpus(kMinimal + ".pdf"));
        w.SetPages(1, QStringLiteral("0"));
        w.SetOutput(2, 18, Tmp());
        MessageBox::queueAnswers({QMessageBox::Ok});
        w.Convert();
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 QStringLiteral(
                     "The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last."));
        QCOMPARE(boxes[0].type, MessageType::Warning);
        QVERIFY(!w.Form->isConverting());
        QVERIFY(Images(Tmp()).isEmpty());
    }

    void listedFilesDeleted_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("warnings");
        QTest::newRow("No: each missing file warns") << int(QMessageBox::No) << 2;
        QTest::newRow("Yes: one warning") << int(QMessageBox::Yes) << 1;
    }

    // Three files are added and two of them deleted before Convert. After No each missing file
    // asks again (2 warnings); after Yes the first box covers the rest (1 warning).
    void listedFilesDeleted()
    {
        QFETCH(int, answer);
        QFETCH(int, warnings);
        const QString a = Copy(kMinimal), b = Copy(kLorem), c = Copy(kPassword);
        TWindow w;
        // The password for the protected file is given when it is added, before it is deleted.
        w.Passwords.answers = QStringList{QStringLiteral("openpassword")};
        w.add(a);
        w.add(b);
        w.add(c);
        QCOMPARE(w.Form->entries().size(), 3);
        QVERIFY(QFile::remove(b));
        QVERIFY(QFile::remove(c));
        w.SetOutput(2, 18, Tmp("out"));
        QDir().mkpath(Tmp("out"));
        // Fills the list with one copy of the answer for each box expected.
        MessageBox::queueAnswers(
            QList<QMessageBox::StandardButton>(warnings, QMessageBox::StandardButton(answer)));
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), warnings);
        for (const auto& box : boxes) {
            QCOMPARE(box.text, QStringLiteral("A PDF file in the list no longer exists and will be skipped. "
                                              "Skip any other missing files without asking?"));
            QCOMPARE(box.type, MessageType::Warning);
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        }
        // Only the file that still exists goes into the job, and the report counts 1 converted of
        // the 3 listed.
        QCOMPARE(w.Form->job().files.size(), 1);
        QCOMPARE(w.Form->job().files.at(0).path, a);
        QCOMPARE(Images(Tmp("out")), QStringList{kMinimal + "_1.png"});
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 3)});
    }

    // With the only listed file deleted, the run still ends in a completion report, counting 0 of
    // 1.
    void everyFileMissing()
    {
        const QString a = Copy(kMinimal);
        TWindow w;
        w.add(a);
        QVERIFY(QFile::remove(a));
        w.SetOutput(2, 18, Tmp());
        MessageBox::queueAnswers({QMessageBox::Yes});
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(0, 1)});
    }

    // The middle file fails with an error for page 1; the report counts 2 of 3 and names the
    // failure.
    void interpreterFailureGoesOn()
    {
        // The interpreter finds no page in the middle file; the files after it are converted.
        TWindow w;
        w.add(Corpus(kMinimal + ".pdf"));
        QCOMPARE(w.add(Corpus(kCmyk + ".pdf")), 1);
        w.add(Corpus(kLorem + ".pdf"));
        w.SetOutput(0, 18, Tmp());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        // Images() returns sorted names, and the upper-case "L" sorts before "m".
        QCOMPARE(Images(Tmp()), (QStringList{kLorem + "_1.jpg", kLorem + "_2.jpg", kMinimal + "_1.jpg"}));
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(2, 3)});
        QCOMPARE(driver.CompletedFailures,
                 QStringList{Corpus(kCmyk + ".pdf") + QStringLiteral(": interpreter error on page 1")});
    }

    // A file whose fonts are not embedded still converts without a failure, and it gets one font
    // warning that starts with its path.
    void substitutedFontsAreListed()
    {
        const QString unembedded = Corpus(QStringLiteral("text_only_fontsNotEmbedded.pdf"));
        TWindow w;
        w.add(unembedded);
        w.add(Corpus(kMinimal + ".pdf"));
        w.SetOutput(2, 18, Tmp());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(2, 2)});
        QCOMPARE(driver.CompletedFailures, QStringList());
        QCOMPARE(driver.CompletedFontWarnings.size(), 1);
        QVERIFY2(driver.CompletedFontWarnings.at(0).startsWith(unembedded + QStringLiteral(": ")),
                 qPrintable(driver.CompletedFontWarnings.at(0)));
    }

    // The password given when the file was added is used again by the run, without asking for it a
    // second time.
    void passwordFromAddTime()
    {
        TWindow w;
        w.Passwords.answers = QStringList{QStringLiteral("openpassword")};
        QCOMPARE(w.add(Corpus(kPassword + ".pdf")), 1);
        w.SetOutput(2, 18, Tmp());
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(Images(Tmp()), QStringList{kPassword + "_1.png"});
        QVERIFY(!QImage(Tmp(kPassword + "_1.png")).isNull());
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
    }

    // Added with the correct password, then replaced under the same path by a different encrypted
    // file. That file fails, the next one converts, and the report counts 1 of 2.
    void interpreterCrashGoesOn()
    {
        // The password entered at add time no longer fits: the file was replaced by an AES-256 one on
        // which the interpreter crashes when given a wrong password. The run goes on with the next file.
        const QString swapped = Tmp("in/swapped.pdf");
        QDir().mkpath(Tmp("in"));
        QVERIFY(QFile::copy(Corpus(kPassword + ".pdf"), swapped));
        TWindow w;
        w.Passwords.answers = QStringList{QStringLiteral("openpassword")};
        QCOMPARE(w.add(swapped), 1);
        w.add(Corpus(kMinimal + ".pdf"));
        QVERIFY(QFile::remove(swapped));
        QVERIFY(QFile::copy(Corpus(QStringLiteral("r6-both-passwords.pdf")), swapped));
        w.SetOutput(2, 18, Tmp("out"));
        QVERIFY(QDir().mkpath(Tmp("out")));
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(Images(Tmp("out")), QStringList{kMinimal + "_1.png"});
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 2)});
    }

    // A 200 KB tmpfs holds no complete 612 x 792 BMP page (at 72 dpi), so every file fails at page
    // 1.
    void fullFileSystem()
    {
        const QString dest = Tmp("full");
        QVERIFY(QDir().mkpath(dest));
        TmpfsMount mount(dest, QStringLiteral("size=200k"));
        if (!mount.Mounted())
            QSKIP("Mounting a small tmpfs needs root and mount rights");
        TWindow w;
        w.add(Corpus(kLorem + ".pdf"));
        w.add(Corpus(kMinimal + ".pdf"));
        w.SetOutput(1, 72, dest); // each BMP page is larger than the whole file system
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(0, 2)});
        QCOMPARE(driver.CompletedFailures,
                 (QStringList{Corpus(kLorem + ".pdf") + QStringLiteral(": disk full at page 1"),
                              Corpus(kMinimal + ".pdf") + QStringLiteral(": disk full at page 1")}));
        // Nothing cut off is left behind, under any name.
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }

    // The destination is deleted once the first page is done. The rest of the long file and the
    // next file then fail, so the report counts 0 of 2.
    void destinationRemovedDuringRun()
    {
        const QString dest = Tmp("gone");
        QVERIFY(QDir().mkpath(dest));
        TWindow w;
        w.add(Corpus(kGeoTopo + ".pdf"));
        w.add(Corpus(kMinimal + ".pdf"));
        w.SetOutput(2, 10, dest);
        DialogDriver driver;
        bool removed = false;
        // Fires once, after the first page has been rendered.
        driver.OnPoll = [&] {
            if (!removed && w.Progress()->progressBar()->value() >= 1) {
                removed = true;
                QDir(dest).removeRecursively();
            }
        };
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY(removed);
        QVERIFY(!QFileInfo::exists(dest));
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(0, 2)});
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }
};

QTEST_MAIN(tst_convertfaults)
#include "tst_convertfaults.moc"
