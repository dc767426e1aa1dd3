// The destination controls and config.ini on the real main window: first start, round trip, the
// recent-folders list, damaged settings files, the key filter, Browse, Open and "Save in same folder".

#include "AppInfo.h"
#include "ConvertTestSupport.h"
#include "DestinationPanel.h"
#include "OutputOptionsPanel.h"
#include "FileUtils.h"
#include "FolderPickerDialog.h"
#include "NamePattern.h"
#include "Settings.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDesktopServices>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>

using namespace convtest;

namespace
{
// Returns an empty array when the file cannot be opened, so a missing config.ini reads as empty
// text.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the visible item texts in list order.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Stands in for the desktop's file manager.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Each URL passed to open() is appended here. open() is installed with
    // QDesktopServices::setUrlHandler for the file scheme, so the folder is recorded instead of
    // launched.
    QList<QUrl> Urls;
public slots:
    void open(const QUrl& url)
    {
        Urls << url;
    }
};

// The trailing slash matches the text the destination combo shows at first start.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

QString settingsFile()
{
    return SettingsStore::settingsFile(SettingsStore::defaultFolder());
}

// Where earlier versions kept config.ini; the build's data/const.dat names the program by its title.
QString legacySettingsFile()
{
    return SettingsStore::legacyFile(AppInfo::title());
}

// Replaces path with exactly these bytes. The parent folder is made, and an old file is removed
// first. Any failure marks the test failed and returns from this helper only.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile::remove(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The key is given as "Group/Key". A missing key or an unreadable file yields an empty string.
QString savedValue(const QString& key)
{
    return QSettings(settingsFile(), QSettings::IniFormat).value(key).toString();
}
} // namespace

class tst_settingswindow : public QObject, private WindowTestCase
{
    Q_OBJECT

private:
    // Converts a one-page document into destination through the Convert button. The document is a
    // copy, since "Save in same folder" writes beside the PDF.
    void convertInto(TWindow& w, const QString& destination)
    {
        // The corpus file is copied into the scratch folder so that writes beside it stay there.
        const QString pdf = Tmp(QStringLiteral("minimal-document.pdf"));
        QVERIFY(QFile::copy(Corpus(QStringLiteral("minimal-document.pdf")), pdf));
        w.add(pdf);
        w.SetOutput(2, 18, destination);
        DialogDriver driver;
        // The completion dialog is answered with noButton, which leaves the folder unopened;
        // completionYesOpensTheFolder shows that yesButton opens it.
        driver.ExpectCompleted(QStringLiteral("noButton"));
        w.Convert();
        QVERIFY(w.WaitForEnd());
        // Done() is checked at once, with no retry, after WaitForEnd.
        QVERIFY(driver.Done());
    }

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
        // Settings are reset after EndTest, so nothing one test saved is read by the next.
        ResetSettings();
    }

    // Destroying the window writes config.ini. Its path must resolve under the test's home, so
    // runs never touch the user's own settings.
    void settingsLiveInTheTestsConfigFolder()
    {
        {
            TWindow w;
        }
        QCOMPARE(settingsFile(), Home() + QStringLiteral("/.qttest/config/orvane/config.ini"));
        QVERIFY(QFileInfo(settingsFile()).isFile());
    }

    void earlierLocationMovesOnce_data()
    {
        // An empty value means no earlier file. "folder" puts a directory at the earlier file's
        // path.
        QTest::addColumn<QByteArray>("legacy"); // empty: no file; "folder": a folder of that name
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("legacyStays");

        // The earlier file holds an unknown group, [Other], so the test can show that every value
        // moves, not only the known ones.
        const QByteArray old =
            "[Folder]\nFolder0=/old\n[LastSelFolder]\nLastSelFolder=/sel\n[Other]\nKeep=1\n";
        const QByteArray current = "[Folder]\nFolder0=/new\n";
        QTest::newRow("earlier file only: moved") << old << QByteArray() << QStringList{"/old"} << false;
        QTest::newRow("new file only") << QByteArray() << current << QStringList{"/new"} << false;
        QTest::newRow("both: the new one wins, the earlier stays")
            << old << current << QStringList{"/new"} << true;
        // A directory at the earlier path cannot be read as settings. Defaults are used, and the
        // directory is left in place.
        QTest::newRow("earlier file unreadable: defaults, it stays")
            << QByteArray("folder") << QByteArray() << QStringList() << true;
    }

    void earlierLocationMovesOnce()
    {
        QFETCH(QByteArray, legacy);
        QFETCH(QByteArray, current);
        QFETCH(QStringList, folders);
        QFETCH(bool, legacyStays);
        // A folder at the earlier path cannot be read as a file, which stands for an unreadable
        // earlier file.
        if (legacy == "folder")
            QVERIFY(QDir().mkpath(legacySettingsFile()));
        else if (!legacy.isEmpty())
            writeFile(legacySettingsFile(), legacy);
        if (!current.isEmpty())
            writeFile(settingsFile(), current);

        // Both starts must show the same list. The first start does the move, and the second reads
        // the file from its new place only.
        for (int start = 0; start < 2; ++start) { // the second start finds everything in its new place
            TWindow w;
            QCOMPARE(items(w.Child<QComboBox>("destinationCombo")), folders);
            // Moving, declining to move, or finding an unreadable earlier file never shows a
            // message box.
            QVERIFY(MessageBox::takeRecords().isEmpty());
        }
        QCOMPARE(QFileInfo::exists(legacySettingsFile()), legacyStays);
        if (legacyStays)
            return;
        // Nothing is left of the earlier place, and every value moved, unknown ones too.
        QVERIFY(!QFileInfo::exists(QFileInfo(legacySettingsFile()).path()));
        QVERIFY(!QFileInfo::exists(QFileInfo(QFileInfo(legacySettingsFile()).path()).path()));
        // LastSelFolder and the unknown Other/Keep are checked only when an earlier file existed
        // to carry them.
        if (!legacy.isEmpty()) {
            QCOMPARE(savedValue("LastSelFolder/LastSelFolder"), QStringLiteral("/sel"));
            QCOMPARE(savedValue("Other/Keep"), QStringLiteral("1"));
        }
    }

    void firstStart()
    {
        const QString docs = documentsFolder();
        // Documents is removed, so the default destination points at a folder that does not exist.
        QDir(docs).removeRecursively();
        {
            TWindow w;
            auto* dir = w.Child<QComboBox>("destinationCombo");
            // No recent folders, yet the edit text is the Documents path with its trailing slash.
            QCOMPARE(dir->count(), 0);
            QCOMPARE(dir->currentText(), docs);
            QVERIFY(w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
        }
        // Offered, not made: a run into it asks first.
        QVERIFY(!QFileInfo::exists(docs));
        // At close, config.ini has no [Folder] group because the list is empty. LastConvertFolder
        // holds Documents, LastSelFolder is empty, and FIsAlwaysShow=1 matches the checked action.
        const QByteArray text = readFile(settingsFile());
        QVERIFY2(!text.contains("[Folder]"), text.constData());
        QVERIFY2(text.contains("LastConvertFolder=" + docs.toUtf8() + "\n"), text.constData());
        QVERIFY2(text.contains("[LastSelFolder]\nLastSelFolder=\n"), text.constData());
        QVERIFY2(text.contains("[FIsAlwaysShow]\nFIsAlwaysShow=1\n"), text.constData());
    }

    void roundTripThroughAConversion()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        const QString dest = Tmp("out");
        QVERIFY(QDir().mkpath(dest));
        // A seeded LastSelFolder must come through the conversion and the close unchanged.
        writeFile(settingsFile(), "[LastSelFolder]\nLastSelFolder=" + Tmp("added").toUtf8() + "\n");
        {
            TWindow w;
            w.add(Corpus(QStringLiteral("minimal-document.pdf")));
            w.SetOutput(2, 18, dest);
            DialogDriver driver;
            // The dialog is answered with No, and "Don't show again" is ticked.
            driver.ExpectCompleted(QStringLiteral("noButton"), /*dontShow=*/true);
            w.Convert();
            QVERIFY(w.WaitForEnd());
            QVERIFY(driver.Done());
            // "Don't show" clears the menu item's mark at once.
            QVERIFY(!w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
            // A folder typed afterwards without converting is not what gets saved.
            w.Child<QComboBox>("destinationCombo")->setEditText(Tmp("typed"));
        }
        // LastSelFolder keeps the seeded value; the conversion does not change it.
        QCOMPARE(savedValue("LastSelFolder/LastSelFolder"), Tmp("added"));
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        // The list holds only the folder of the finished run, and the current text is that folder,
        // not the later typed one.
        QCOMPARE(items(dir), QStringList{dest});
        QCOMPARE(dir->currentText(), dest);
        QCOMPARE(dir->lineEdit()->cursorPosition(), 0); // the start of a long path shows
        QVERIFY(!w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());

        // With the completion dialog switched off the run ends without one.
        w.add(Corpus(QStringLiteral("minimal-document.pdf")));
        // The first run's image is removed, so the second run does not stop at the existing-image
        // question.
        QVERIFY(QFile::remove(QDir(dest).filePath("minimal-document_1.png")));
        w.SetOutput(2, 18, dest);
        DialogDriver driver;
        // This driver expects nothing, so any dialog during the run ends up in Unexpected.
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(", ")));
        QVERIFY(QFile::exists(QDir(dest).filePath("minimal-document_1.png")));
        // When the run ends, the destination controls are enabled again.
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }

    void recentFolders_data()
    {
        // Folder names starting with '@' stand for folders in the test's scratch folder.
        QTest::addColumn<QStringList>("inFile"); // Folder0, Folder1, ...; an empty entry is no key
        // An empty value means the window is only opened and closed.
        QTest::addColumn<QString>("converted");  // empty: no conversion
        QTest::addColumn<bool>("sameFolder");
        QTest::addColumn<QStringList>("after");

        // nine holds /d0 to /d8, and eight holds /d0 to /d7.
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << "/d" + QString::number(i);
        const QStringList eight = nine.mid(0, 8);
        // Eight stored folders plus the new one: @new goes on top and /d0 to /d6 follow, so /d7
        // drops out and eight entries remain.
        QTest::newRow("ninth new folder drops the oldest")
            << eight << "@new" << false << (QStringList{"@new"} + eight.mid(0, 7));
        // When the file already holds nine, @new goes on top followed by /d0 to /d6, /d7 drops
        // out, /d8 stays last, and nine entries remain.
        QTest::newRow("nine from the file stay nine")
            << nine << "@new" << false << (QStringList{"@new"} + nine.mid(0, 7) + QStringList{"/d8"});
        // Converting into @out while @Out is listed moves the existing entry to the top with its
        // own spelling, and adds no second entry.
        QTest::newRow("other letter case moves the entry unchanged")
            << QStringList{"/a", "@Out"} << "@out" << false << QStringList{"@Out", "/a"};
        // Folder0 is /out and Folder3 is /OUT, with no keys 1 and 2 between them. Reading gives
        // one entry, spelled /OUT.
        QTest::newRow("same folder twice in the file gives one entry")
            << QStringList{"/out", "", "", "/OUT"} << "" << false << QStringList{"/OUT"};
        // With "Save in same folder" on, the run writes beside the PDF, and the recent list is
        // left as it was.
        QTest::newRow("save in same folder leaves the list alone")
            << QStringList{"/a"} << "@b" << true << QStringList{"/a"};
    }

    void recentFolders()
    {
        QFETCH(QStringList, inFile);
        QFETCH(QString, converted);
        QFETCH(bool, sameFolder);
        QFETCH(QStringList, after);
        if (!converted.isEmpty() && !HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        // Names starting with '@' map into the scratch folder, and other names are used as they
        // stand.
        const auto real = [this](QString name) { return name.startsWith(u'@') ? Tmp(name.mid(1)) : name; };
        QByteArray ini = "[Folder]\n";
        // An empty entry writes no key, which leaves a gap in the FolderN numbering.
        for (int i = 0; i < inFile.size(); ++i) {
            if (!inFile.at(i).isEmpty())
                ini += "Folder" + QByteArray::number(i) + "=" + real(inFile.at(i)).toUtf8() + "\n";
        }
        writeFile(settingsFile(), ini);
        for (QString& folder : after)
            folder = real(folder);
        {
            TWindow w;
            auto* dir = w.Child<QComboBox>("destinationCombo");
            if (!converted.isEmpty()) {
                QVERIFY(QDir().mkpath(real(converted)));
                // The box is ticked before the conversion, so the run writes beside the PDF copy.
                if (sameFolder)
                    w.Child<QCheckBox>("sameFolderCheckBox")->click();
                convertInto(w, real(converted));
                // The destination text keeps the exact path converted into, even when the list
                // entry has another letter case.
                QCOMPARE(dir->currentText(), real(converted)); // the destination text stays as typed
            }
            QCOMPARE(items(dir), after);
        }
        // Closing writes the list as it is, Folder0 on top, and reading it back gives the same list.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(savedValue("Folder/Folder" + QString::number(i)), after.at(i));
        // Only the first after.size() entries of a freshly loaded window are compared with the
        // saved list.
        TWindow again;
        QCOMPARE(items(again.Child<QComboBox>("destinationCombo")).mid(0, after.size()), after);
    }

    // Every option set in one window is there in the next one.
    void restartKeepsOptions()
    {
        QSize chosen;
        {
            TWindow w;
            // A size of the user's own, on any screen the test runs on.
            w.Form->resize(w.Form->minimumSize() + QSize(4, 12));
            // Events are processed so the resize takes effect before the size is read.
            QCoreApplication::processEvents();
            chosen = w.Form->size();
            // Format index 2, which the next window reports as the png extension.
            w.Child<QComboBox>("formatCombo")->setCurrentIndex(2);
            w.Child<QLineEdit>("resolutionEdit")->setText(QStringLiteral("150"));
            // The spin box is set, and the next window reads the value from qualitySlider, so the
            // two stay tied.
            w.Child<QSpinBox>("qualitySpinBox")->setValue(42);
            // Smoothing starts checked, so this click turns it off.
            w.Child<QCheckBox>("smoothCheckBox")->click();
            // Transparency chosen, then gray: it no longer applies, but the choice is kept.
            w.Child<QCheckBox>("transparentCheckBox")->click();
            w.Child<QCheckBox>("grayCheckBox")->click();
            w.Child<QSpinBox>("pageTimeLimitSpinBox")->setValue(90);
            w.Child<QRadioButton>("sizeRadio")->click();
            w.Child<QSpinBox>("widthSpinBox")->setValue(640);
            w.Child<QLineEdit>("namePatternEdit")->setText(QStringLiteral("{name}-{page:3}"));
            w.Child<QCheckBox>("sameFolderCheckBox")->click();
            // The language is changed through its menu action, as a user would do it.
            w.Form->findChild<QAction*>(QStringLiteral("Language_zh_CN"))->trigger();
            w.Form->close(); // as the user closes it, at its own size
        }
        // The window is built directly with the binary folder. The guard sets English back
        // afterwards, because LanguageManager is a single instance that outlives the window.
        MainWindow again(nullptr, QStringLiteral(ORVANE_BIN_DIR "/"));
        const auto restoreEnglish =
            qScopeGuard([] { LanguageManager::instance().setLanguage(QStringLiteral("en")); });
        QCOMPARE(again.size(), chosen);
        QCOMPARE(again.findChild<OutputOptionsPanel*>()->formatExtension(), QStringLiteral("png"));
        QCOMPARE(again.findChild<QLineEdit*>("resolutionEdit")->text(), QStringLiteral("150"));
        QCOMPARE(again.findChild<QSlider*>("qualitySlider")->value(), 42);
        QVERIFY(!again.findChild<QCheckBox*>("smoothCheckBox")->isChecked());
        QVERIFY(again.findChild<QCheckBox*>("grayCheckBox")->isChecked());
        // Transparency stays checked but is disabled, because gray is on.
        QVERIFY(again.findChild<QCheckBox*>("transparentCheckBox")->isChecked());
        QVERIFY(!again.findChild<QCheckBox*>("transparentCheckBox")->isEnabled());
        QCOMPARE(again.findChild<QSpinBox*>("pageTimeLimitSpinBox")->value(), 90);
        QVERIFY(again.findChild<QRadioButton*>("sizeRadio")->isChecked());
        QCOMPARE(again.findChild<QSpinBox*>("widthSpinBox")->value(), 640);
        QCOMPARE(again.findChild<QLineEdit*>("namePatternEdit")->text(), QStringLiteral("{name}-{page:3}"));
        QVERIFY(again.findChild<QCheckBox*>("sameFolderCheckBox")->isChecked());
        // With "Save in same folder" restored, the destination combo comes up disabled.
        QVERIFY(!again.findChild<QComboBox*>("destinationCombo")->isEnabled());
        QCOMPARE(LanguageManager::instance().languageCode(), QStringLiteral("zh_CN"));
    }

    // At the first start (no Language key) the system's language is taken when there is a
    // translation; the tests run in the C locale, which has none: English.
    void firstStartLanguage()
    {
        // The instance starts in zh_CN, so the check shows that the start reads the locale and not
        // leftover state.
        LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
        {
            TWindow w;
            QCOMPARE(LanguageManager::instance().languageCode(),
                     LanguageManager::codeForLocale(QLocale::system(), {"en", "zh_CN"}));
            QCOMPARE(LanguageManager::instance().languageCode(), QStringLiteral("en"));
        }
        // The language chosen at first start is saved as the Language key.
        QCOMPARE(savedValue("Language/Language"), QStringLiteral("en"));
    }

    // Typing the start of a recent folder keeps the text as typed: the rest is only offered.
    void destinationCompletesOnlyInAPopup()
    {
        writeFile(settingsFile(), "[Folder]\nFolder0=/out/Q100\n");
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        // In popup mode, the rest of a recent folder is only offered in a list and never written
        // into the line edit.
        QCOMPARE(dir->completer()->completionMode(), QCompleter::PopupCompletion);
        dir->lineEdit()->clear();
        // Typing key by key triggers completion, which setText would not do.
        QTest::keyClicks(dir->lineEdit(), QStringLiteral("/out/Q1"));
        QCOMPARE(dir->currentText(), QStringLiteral("/out/Q1"));
        // The panel's folder is the typed prefix, not the completed path.
        QCOMPARE(w.Child<DestinationPanel>("destinationPanel")->folder(), QStringLiteral("/out/Q1"));
        QCOMPARE(dir->completer()->currentCompletion(), QStringLiteral("/out/Q100"));
        // The popup is hidden so it does not linger over the window.
        dir->completer()->popup()->hide();
    }

    // The options reach the job the window hands to the worker; values that give no images are
    // refused on Convert with the range or the pattern's fault.
    void optionsReachTheJob()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        TWindow w;
        w.add(Corpus(QStringLiteral("minimal-document.pdf")));
        w.SetOutput(2, 18, Tmp());
        w.Child<QCheckBox>("smoothCheckBox")->click();
        w.Child<QCheckBox>("transparentCheckBox")->click();
        w.Child<QCheckBox>("grayCheckBox")->click();
        w.Child<QSpinBox>("pageTimeLimitSpinBox")->setValue(30);
        w.Child<QLineEdit>("namePatternEdit")->setText(QStringLiteral("{name}"));
        // Queues one Ok answer, presses Convert, and expects exactly one box containing the given
        // text, with no run started.
        const auto refused = [&w](const QString& expected) {
            MessageBox::queueAnswers({QMessageBox::Ok});
            w.Convert();
            const auto boxes = MessageBox::takeRecords();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().text.contains(expected), qPrintable(boxes.first().text));
            QVERIFY(!wparts::isConverting(w.Form.get()));
        };
        // A pattern without a page token would give every page the same name.
        refused(NamePattern::errorText(NamePattern::Error::NoPageToken));
        w.Child<QLineEdit>("namePatternEdit")->setText(QStringLiteral("p{page:2}"));
        // The example renders page 1 with two digits as p01.png.
        QCOMPARE(w.Child<QLabel>("namePatternExample")->toolTip(), QStringLiteral("Example: p01.png"));
        // Both an empty field and 0 fall outside 1 to 2400 dpi.
        for (const QString& dpi : {QString(), QStringLiteral("0")}) {
            w.Child<QLineEdit>("resolutionEdit")->setText(dpi);
            refused(QStringLiteral("from 1 to 2400 dpi"));
        }
        w.Child<QRadioButton>("sizeRadio")->click();
        // Size mode with both width and height at zero is refused.
        refused(QStringLiteral("width or a height"));
        // A height alone is enough; the job then carries width 0.
        w.Child<QSpinBox>("heightSpinBox")->setValue(100);

        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        const ConversionOptions& job = wparts::lastJob(w.Form.get())->options;
        QVERIFY(!job.antialias);
        QVERIFY(job.grayscale);
        QVERIFY(!job.transparentBackground); // gray images carry no transparency
        QCOMPARE(job.widthPx, 0);
        QCOMPARE(job.heightPx, 100);
        QCOMPARE(job.namePattern, QStringLiteral("p{page:2}"));
        // No RenderJobs key is set in this test's config.ini, and the job carries 0.
        QCOMPARE(job.jobs, 0);
        QCOMPARE(job.pageTimeoutSeconds, 30);
    }

    // 1-bit, the TIFF compression and multi-page TIFF reach the job, give one 1-bit TIFF per PDF,
    // and are there in the next window; JPG offers no 1-bit and 1-bit puts gray and transparency aside.
    void tiffAndOneBitOptions()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        {
            TWindow w;
            w.add(Corpus(QStringLiteral("minimal-document.pdf")));
            w.SetOutput(0, 18, Tmp());
            auto* mono = w.Child<QCheckBox>("monoCheckBox");
            QVERIFY(!mono->isEnabled()); // JPG
            // Index 3 is the format that writes the .tif checked below, and it enables 1-bit.
            w.Child<QComboBox>("formatCombo")->setCurrentIndex(3);
            QVERIFY(mono->isEnabled());
            mono->click();
            // Once 1-bit is on, gray is disabled, and the job carries grayscale false.
            QVERIFY(!w.Child<QCheckBox>("grayCheckBox")->isEnabled());
            auto* compression = w.Child<QComboBox>("tiffCompressionCombo");
            // deflate is the compression before any choice is made.
            QCOMPARE(compression->currentData().toString(), QStringLiteral("deflate"));
            compression->setCurrentIndex(compression->findData(QStringLiteral("lzw")));
            w.Child<QCheckBox>("multipageCheckBox")->click();
            DialogDriver driver;
            driver.ExpectCompleted();
            w.Convert();
            QVERIFY(w.WaitForEnd());
            const ConversionOptions& options = wparts::lastJob(w.Form.get())->options;
            QVERIFY(options.monochrome);
            QVERIFY(!options.grayscale);
            QCOMPARE(options.tiffCompression, QStringLiteral("lzw"));
            QVERIFY(options.multipage);
            // A multi-page TIFF takes the PDF's name without a page number.
            const QImage image(QDir(Tmp()).filePath(QStringLiteral("minimal-document.tif")));
            // A depth of 1 shows the image was written as 1-bit.
            QCOMPARE(image.depth(), 1);
            w.Form->close();
        }
        TWindow again;
        QVERIFY(again.Child<QCheckBox>("monoCheckBox")->isChecked());
        QCOMPARE(again.Child<QComboBox>("tiffCompressionCombo")->currentData().toString(), QStringLiteral("lzw"));
        QVERIFY(again.Child<QCheckBox>("multipageCheckBox")->isChecked());
    }

    void helperCountAndTimeLimitFromTheFile()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        // Both values exist only in the file; the window has no control for the job count.
        writeFile(settingsFile(),
                  "[RenderJobs]\nRenderJobs=2\n[PageTimeoutSeconds]\nPageTimeoutSeconds=45\n");
        {
            TWindow w;
            w.add(Corpus(QStringLiteral("minimal-document.pdf")));
            w.SetOutput(0, 18, Tmp());
            DialogDriver driver;
            driver.ExpectCompleted();
            w.Convert();
            QVERIFY(w.WaitForEnd());
            const ConversionOptions& job = wparts::lastJob(w.Form.get())->options;
            QCOMPARE(job.jobs, 2);
            QCOMPARE(job.pageTimeoutSeconds, 45);
            // The limit from the file shows in the window.
            QCOMPARE(w.Child<QSpinBox>("pageTimeLimitSpinBox")->value(), 45);
            // Smoothing is on by default.
            QVERIFY(job.antialias);
            QVERIFY(!job.transparentBackground); // PNG only
        }
        // A value with no control in the window is still written back at close.
        QCOMPARE(savedValue("RenderJobs/RenderJobs"), QStringLiteral("2")); // kept for the next start
    }

    void damagedSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << "empty";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("a folder where the file should be") << "folder";
        QTest::newRow("wrong values") << "values";
    }

    void damagedSettingsFile()
    {
        QFETCH(QString, kind);
        // The garbage bytes are given with an explicit length because the text starts with a NUL
        // byte, which would otherwise end the string at once.
        if (kind == "empty")
            writeFile(settingsFile(), QByteArray());
        else if (kind == "garbage")
            writeFile(settingsFile(), QByteArray("\x00\x01\xff[[[Folder\n=\n\xfe==]]\n", 18));
        else if (kind == "values")
            writeFile(settingsFile(),
                      "[FIsAlwaysShow]\nFIsAlwaysShow=maybe\n[LastConvertFolder]\nLastConvertFolder=\n");
        else
            QVERIFY(QDir().mkpath(settingsFile()));

        // Every damaged kind falls back to the defaults: an empty list, Documents, completion
        // shown, and no message box.
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        QCOMPARE(dir->count(), 0);
        QCOMPARE(dir->currentText(), documentsFolder());
        QVERIFY(w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
        QVERIFY(MessageBox::takeRecords().isEmpty());
        w.Form->close(); // saving over it does not crash either
    }

    void settingsFolderCannotBeMade()
    {
        // A file stands where the program's folder would be made.
        const QString folder = SettingsStore::defaultFolder();
        // A plain file is created at the program's folder path, so the folder cannot be made
        // there.
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // Two Ok answers are queued, one for the box at start and one for the box at close.
        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok});
        {
            TWindow w;
            QCOMPARE(w.Child<QComboBox>("destinationCombo")->count(), 0);
            QVERIFY(w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
        }
        // Reported once at start and once at close, each in an error box; nothing else happened.
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].type, MessageType::Error);
        QVERIFY2(boxes[0].text.contains(folder), qPrintable(boxes[0].text));
        // The blocking file is still a file afterwards, so nothing replaced it.
        QVERIFY(QFileInfo(folder).isFile());
    }

    void exitSavesTheSettings()
    {
        TWindow w;
        // Triggering the action turns completion off. Quit then hides the window while the TWindow
        // still exists, and the change is saved anyway.
        w.Form->findChild<QAction*>(QStringLiteral("actionShowCompletion"))->trigger();
        w.Form->findChild<QAction*>(QStringLiteral("actionQuit"))->trigger();
        QVERIFY(!w.Form->isVisible());
        QCOMPARE(savedValue("FIsAlwaysShow/FIsAlwaysShow"), QStringLiteral("0"));
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("before");
        // A cursor value of -1 puts the cursor at the end.
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("after");
        // A second slash right after a slash is swallowed, but a backslash is kept as part of a
        // name.
        QTest::newRow("slash after a slash") << "/tmp/" << -1 << QChar('/') << "/tmp/";
        QTest::newRow("backslash after a slash is a name") << "/tmp/" << -1 << QChar('\\') << "/tmp/\\";
        QTest::newRow("slash after a backslash") << "/tmp\\" << -1 << QChar('/') << "/tmp\\/";
        QTest::newRow("slash after a name") << "/tmp" << -1 << QChar('/') << "/tmp/";
        // Cursor 5 sits just after "/tmp/", so the backslash there comes after a separator and is
        // kept.
        QTest::newRow("backslash in the middle, after a separator")
            << "/tmp/x" << 5 << QChar('\\') << "/tmp/\\x";
        QTest::newRow("other characters pass") << "/tmp/" << -1 << QChar('a') << "/tmp/a";
    }

    void keyFilter()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QChar, typed);
        QFETCH(QString, after);
        TWindow w;
        QLineEdit* edit = w.Child<QComboBox>("destinationCombo")->lineEdit();
        QVERIFY(edit);
        edit->setText(before);
        edit->setCursorPosition(cursor < 0 ? before.size() : cursor);
        // keyClicks sends real key events, which the filter sees; setText would bypass it.
        QTest::keyClicks(edit, QString(typed));
        QCOMPARE(edit->text(), after);
        // Enter does not make the typed text a recent folder; only a conversion does.
        QTest::keyClick(edit, Qt::Key_Return);
        // Return alone leaves the recent list empty.
        QCOMPARE(w.Child<QComboBox>("destinationCombo")->count(), 0);
    }

    void saveInSameFolderDisablesTheDestination()
    {
        TWindow w;
        auto* box = w.Child<QCheckBox>("sameFolderCheckBox");
        QVERIFY(!box->isChecked());
        // These four controls must all go disabled with the box ticked and enabled again with it
        // cleared.
        const char* names[] = {"destinationLabel", "destinationCombo", "browseButton",
                               "openDestinationButton"};
        box->click();
        for (const char* n : names)
            QVERIFY2(!w.Child<QWidget>(n)->isEnabled(), n);
        box->click();
        for (const char* n : names)
            QVERIFY2(w.Child<QWidget>(n)->isEnabled(), n);
    }

    void openFolder()
    {
        UrlRecorder recorder;
        // File URLs opened through QDesktopServices go to recorder.open instead of a file manager.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");

        // For a missing folder, one error box with only Ok appears, and no URL is opened.
        dir->setEditText(Tmp("missing"));
        MessageBox::queueAnswers({QMessageBox::Ok});
        w.Child<QPushButton>("openDestinationButton")->click();
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("The destination folder does not exist."));
        QCOMPARE(boxes[0].type, MessageType::Error);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(recorder.Urls.isEmpty());

        QVERIFY(QDir().mkpath(Tmp("there")));
        dir->setEditText(Tmp("there"));
        w.Child<QPushButton>("openDestinationButton")->click();
        // The handler is removed before the checks, so a failing check does not leave it pointing
        // at this local recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(MessageBox::takeRecords().isEmpty());
        QCOMPARE(recorder.Urls, QList<QUrl>{QUrl::fromLocalFile(Tmp("there"))});
    }

    void completionYesOpensTheFolder()
    {
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        const QString dest = Tmp("out");
        QVERIFY(QDir().mkpath(dest));
        TWindow w;
        w.add(Corpus(QStringLiteral("minimal-document.pdf")));
        // The trailing slash is given on purpose; the opened path is compared after cleanPath.
        w.SetOutput(2, 18, dest + "/");
        DialogDriver driver;
        driver.ExpectCompleted(QStringLiteral("yesButton"));
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(driver.Done());
        QCOMPARE(recorder.Urls.size(), 1);
        QCOMPARE(QDir::cleanPath(recorder.Urls.first().toLocalFile()), dest);
    }

    void browse_data()
    {
        QTest::addColumn<QString>("kind"); // what the destination text is
        QTest::addColumn<bool>("confirm");
        QTest::newRow("starts at the typed folder, OK") << "folder" << true;
        QTest::newRow("starts at the last conversion's folder, OK") << "missing" << true;
        QTest::newRow("Cancel changes nothing") << "folder" << false;
        QTest::newRow("the root stays the root") << "root" << false;
    }

    void browse()
    {
        QFETCH(QString, kind);
        QFETCH(bool, confirm);
        QVERIFY(QDir().mkpath(Tmp("typed")));
        QVERIFY(QDir().mkpath(Tmp("last")));
        QVERIFY(QDir().mkpath(Tmp("chosen")));
        // The stored last folder ends in "//". The picker must start at its cleaned form,
        // Tmp("last").
        writeFile(settingsFile(), "[LastConvertFolder]\nLastConvertFolder=" + Tmp("last").toUtf8() + "//\n");
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        // "folder" types an existing path with a slash, "root" types "//", and "missing" types a
        // path that does not exist, which falls back to the last conversion's folder.
        const QString typed = kind == "folder" ? Tmp("typed") + "/" : kind == "root" ? "//" : Tmp("nowhere");
        const QString expectedStart = kind == "folder" ? Tmp("typed") : kind == "root" ? "/" : Tmp("last");
        dir->setEditText(typed);

        QString startedAt, title;
        // Each flag starts at the opposite of the expected value, so the checks fail if the
        // handler never ran.
        bool traverseShown = true, newFolderShown = false;
        DialogDriver driver;
        driver.Expect(QStringLiteral("FolderPickerDialog"), [&](QDialog* d) {
            auto* dlg = static_cast<FolderPickerDialog*>(d);
            startedAt = dlg->currentPath();
            title = dlg->windowTitle();
            traverseShown = dlg->findChild<QWidget*>("includeSubfoldersCheckBox")->isVisibleTo(dlg);
            newFolderShown = dlg->findChild<QWidget*>("newFolderButton")->isVisibleTo(dlg);
            if (confirm) {
                // setCurrentPath reports whether the path could be selected; the chosen folder
                // exists.
                QVERIFY(dlg->setCurrentPath(Tmp("chosen")));
                dlg->findChild<QPushButton*>("okButton")->click();
            } else {
                dlg->findChild<QPushButton*>("cancelButton")->click();
            }
        });
        w.Child<QPushButton>("browseButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(driver.Done(), 10000);
        QCOMPARE(startedAt, expectedStart);
        QCOMPARE(title, QStringLiteral("Select the destination folder"));
        QVERIFY(!traverseShown);
        QVERIFY(newFolderShown);
        // OK puts the chosen folder, without a slash, into the text. Cancel leaves the typed text
        // as it was, trailing slash included.
        QCOMPARE(dir->currentText(), confirm ? Tmp("chosen") : typed);
        if (confirm)
            QCOMPARE(dir->lineEdit()->cursorPosition(), 0);
        QCOMPARE(dir->count(), 0); // a chosen folder joins the list only through a conversion
    }
};

QTEST_MAIN(tst_settingswindow)
#include "tst_settingswindow.moc"
