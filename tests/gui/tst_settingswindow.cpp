// The destination controls and config.ini on the real main window: first start, round trip, the
// recent-folders list, damaged settings files, the key filter, Browse, Open and "Save in same folder".

#include "Settings.h"
#include "FolderPickerDialog.h"
#include "FileUtils.h"
#include "ConvertTestSupport.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

using namespace convtest;

namespace
{
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    QList<QUrl> Urls;
public slots:
    void open(const QUrl& url)
    {
        Urls << url;
    }
};
} // namespace

class tst_settingswindow : public QObject, private WindowTestCase
{
    Q_OBJECT

private:
    // The program's name comes from data/const.dat of the build.
    static QString settingsFolder()
    {
        return SettingsStore::settingsFolder(QStringLiteral("Orvane VUV ar Uvu Duriravuv"));
    }
    QString Ini() const
    {
        return QDir(settingsFolder()).filePath(QStringLiteral("config.ini"));
    }
    void WriteIni(const QByteArray& bytes)
    {
        QDir().mkpath(settingsFolder());
        QFile::remove(Ini());
        QFile f(Ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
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
        ResetSettings();
    }

    void settingsLiveInTheTestsConfigFolder()
    {
        TWindow w;
        const QString folder = w.Form->settingsFolder();
        QCOMPARE(folder, settingsFolder());
        QVERIFY2(folder.startsWith(Home() + QStringLiteral("/.qttest/")), qPrintable(folder));
        QVERIFY(folder.endsWith(QStringLiteral("/Orvane VUV ar Uvu Duriravuv/config")));
    }

    void firstStart()
    {
        const QString docs = standardFolder(CSIDL_PERSONAL);
        QVERIFY(docs.endsWith('/'));
        {
            TWindow w;
            auto* dir = w.Child<QComboBox>("destinationCombo");
            QCOMPARE(dir->count(), 0);
            QCOMPARE(dir->currentText(), docs);
            QCOMPARE(w.Form->m_lastDestination, docs);
            QVERIFY(w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
        }
        const QByteArray text = readFile(Ini());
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
        {
            TWindow w;
            w.add(Corpus(QStringLiteral("minimal-document.pdf")));
            w.SetOutput(2, 18, dest);
            w.Form->m_lastAddFolder = Tmp("added");
            DialogDriver driver;
            driver.ExpectCompleted(QStringLiteral("noButton"), /*dontShow=*/true);
            w.Convert();
            QVERIFY(w.WaitForEnd());
            QVERIFY(driver.Done());
            // "Don't show" clears the menu item's mark at once.
            QVERIFY(!w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());
            // A folder typed afterwards without converting is not what gets saved.
            w.Child<QComboBox>("destinationCombo")->setEditText(Tmp("typed"));
        }
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        QCOMPARE(items(dir), QStringList{dest});
        QCOMPARE(dir->currentText(), dest);
        QCOMPARE(dir->lineEdit()->cursorPosition(), 0); // the start of a long path shows
        QCOMPARE(w.Form->m_lastAddFolder, Tmp("added"));
        QVERIFY(!w.Form->showCompletion());
        QVERIFY(!w.Form->findChild<QAction*>("actionShowCompletion")->isChecked());

        // With the completion dialog switched off the run ends without one.
        w.add(Corpus(QStringLiteral("minimal-document.pdf")));
        QVERIFY(QFile::remove(QDir(dest).filePath("minimal-document_1.png")));
        w.SetOutput(2, 18, dest);
        DialogDriver driver;
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(", ")));
        QVERIFY(QFile::exists(QDir(dest).filePath("minimal-document_1.png")));
        QVERIFY(w.Child<QWidget>("destinationGroup")->isEnabled());
    }

    void recentFolders_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sameFolder");
        QTest::addColumn<QStringList>("after");

        QByteArray eight = "[Folder]\n";
        QByteArray nine = "[Folder]\n";
        QStringList eightList, nineList;
        for (int i = 0; i < 9; ++i) {
            const QByteArray line = "Folder" + QByteArray::number(i) + "=/d" + QByteArray::number(i) + "\n";
            if (i < 8) {
                eight += line;
                eightList << "/d" + QString::number(i);
            }
            nine += line;
            nineList << "/d" + QString::number(i);
        }
        QTest::newRow("ninth new folder drops the oldest")
            << eight << "/new" << false << (QStringList{"/new"} + eightList.mid(0, 7));
        QTest::newRow("nine from the file stay nine")
            << nine << "/new" << false << (QStringList{"/new"} + nineList.mid(0, 7) + QStringList{"/d8"});
        QTest::newRow("other letter case moves the entry unchanged")
            << QByteArray("[Folder]\nFolder0=/a\nFolder1=/Out/X\n") << "/out/x" << false
            << QStringList{"/Out/X", "/a"};
        QTest::newRow("same folder twice in the file gives one entry")
            << QByteArray("[Folder]\nFolder0=/out\nFolder3=/OUT\n") << "" << false << QStringList{"/OUT"};
        QTest::newRow("save in same folder leaves the list alone")
            << QByteArray("[Folder]\nFolder0=/a\n") << "/b" << true << QStringList{"/a"};
    }

    void recentFolders()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, typed);
        QFETCH(bool, sameFolder);
        QFETCH(QStringList, after);
        WriteIni(ini);
        {
            TWindow w;
            auto* dir = w.Child<QComboBox>("destinationCombo");
            if (!typed.isEmpty()) {
                dir->setEditText(typed);
                if (sameFolder)
                    w.Child<QCheckBox>("sameFolderCheckBox")->click();
                w.Form->addRecentDestination();
                QCOMPARE(dir->currentText(), typed); // the destination text stays as typed
            }
            QCOMPARE(items(dir), after);
        }
        // Closing writes the list as it is, Folder0 on top, and reading it back gives the same list.
        QSettings saved(Ini(), QSettings::IniFormat);
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(saved.value("Folder/Folder" + QString::number(i)).toString(), after.at(i));
        TWindow again;
        QCOMPARE(items(again.Child<QComboBox>("destinationCombo")).mid(0, after.size()), after);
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
        if (kind == "empty")
            WriteIni(QByteArray());
        else if (kind == "garbage")
            WriteIni(QByteArray("\x00\x01\xff[[[Folder\n=\n\xfe==]]\n", 18));
        else if (kind == "values")
            WriteIni("[FIsAlwaysShow]\nFIsAlwaysShow=maybe\n[LastConvertFolder]\nLastConvertFolder=\n");
        else
            QVERIFY(QDir().mkpath(Ini()));

        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        QCOMPARE(dir->count(), 0);
        QCOMPARE(dir->currentText(), standardFolder(CSIDL_PERSONAL));
        QVERIFY(w.Form->showCompletion());
        QVERIFY(MessageBox::takeRecords().isEmpty());
        w.Form->close(); // saving over it does not crash either
    }

    void settingsFolderCannotBeMade()
    {
        // A file stands where the program's folder would be made.
        const QString folder = settingsFolder();
        const QString programFolder = QFileInfo(folder).path();
        QVERIFY(QDir().mkpath(QFileInfo(programFolder).path()));
        QFile blocker(programFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok});
        {
            TWindow w;
            QCOMPARE(w.Child<QComboBox>("destinationCombo")->count(), 0);
            QVERIFY(w.Form->showCompletion());
        }
        // Reported once at start and once at close, each in an error box; nothing else happened.
        const auto boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].type, MessageType::Error);
        QVERIFY2(boxes[0].text.contains(programFolder), qPrintable(boxes[0].text));
        QVERIFY(QFileInfo(programFolder).isFile());
    }

    void exitSavesTheSettings()
    {
        TWindow w;
        w.Form->m_lastDestination = Tmp("last");
        w.Form->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
        QVERIFY(!w.Form->isVisible());
        QCOMPARE(
            QSettings(Ini(), QSettings::IniFormat).value("LastConvertFolder/LastConvertFolder").toString(),
            Tmp("last"));
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("slash after a slash") << "/tmp/" << -1 << QChar('/') << "/tmp/";
        QTest::newRow("backslash after a slash is a name") << "/tmp/" << -1 << QChar('\\') << "/tmp/\\";
        QTest::newRow("slash after a backslash") << "/tmp\\" << -1 << QChar('/') << "/tmp\\/";
        QTest::newRow("slash after a name") << "/tmp" << -1 << QChar('/') << "/tmp/";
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
        QTest::keyClicks(edit, QString(typed));
        QCOMPARE(edit->text(), after);
        // Enter does not make the typed text a recent folder; only a conversion does.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.Child<QComboBox>("destinationCombo")->count(), 0);
    }

    void saveInSameFolderDisablesTheDestination()
    {
        TWindow w;
        auto* box = w.Child<QCheckBox>("sameFolderCheckBox");
        QVERIFY(!box->isChecked());
        const char* names[] = {"destinationLabel", "destinationCombo", "browseButton", "openDestinationButton"};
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
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");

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
        TWindow w;
        auto* dir = w.Child<QComboBox>("destinationCombo");
        w.Form->m_lastDestination = Tmp("last") + "//";
        const QString typed = kind == "folder" ? Tmp("typed") + "/" : kind == "root" ? "//" : Tmp("nowhere");
        const QString expectedStart = kind == "folder" ? Tmp("typed") : kind == "root" ? "/" : Tmp("last");
        dir->setEditText(typed);

        QString startedAt, title;
        bool traverseShown = true, newFolderShown = false;
        DialogDriver driver;
        driver.Expect(QStringLiteral("FolderPickerDialog"), [&](QDialog* d) {
            auto* dlg = static_cast<FolderPickerDialog*>(d);
            startedAt = dlg->currentPath();
            title = dlg->windowTitle();
            traverseShown = dlg->findChild<QWidget*>("includeSubfoldersCheckBox")->isVisibleTo(dlg);
            newFolderShown = dlg->findChild<QWidget*>("newFolderButton")->isVisibleTo(dlg);
            if (confirm) {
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
        QCOMPARE(dir->currentText(), confirm ? Tmp("chosen") : typed);
        if (confirm)
            QCOMPARE(dir->lineEdit()->cursorPosition(), 0);
        QCOMPARE(dir->count(), 0); // a chosen folder joins the list only through a conversion
    }
};

QTEST_MAIN(tst_settingswindow)
#include "tst_settingswindow.moc"
