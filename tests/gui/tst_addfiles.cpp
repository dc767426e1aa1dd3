// The three add commands of the main window on real corpus files: Add, Add Folder and drops.

#include "AddFilesTestSupport.h"
#include "MainWindow.h"
#include "OpenFileDialog.h"
#include "MessageBox.h"
#include "AboutDialog.h"
#include "RejectedFilesDialog.h"
#include "ProgressDialog.h"
#include "FolderPickerDialog.h"
#include "PasswordPrompt.h"
#include "Settings.h"
#include "WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <functional>

using namespace addtest;

// Each test gets a new, shown MainWindow from init, with password questions sent to m_prompt, and
// loses it in cleanup once open dialogs are closed. Tests drive the window through its actions,
// the folder dialog and synthetic drag events, then read the file list, the report rows and the
// saved settings.
class TestAddFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addReportsExistingInvalidAndCancelledPassword();
    void addCancelledDialogChangesNothing();
    void cancelDuringAddKeepsWhatWasAddedAndBlocksTheWindow();
    void addFolder_data();
    void addFolder();
    void cancelDuringFolderSearchAddsNothing();
    void cancelAfterSomeFilesKeepsThemWithoutReport();
    void dropFilesAndFolders();
    void dropTakesAnyLetterCaseOfPdf();
    void dropRefusesWhatItCannotTake_data();
    void dropRefusesWhatItCannotTake();
    void aboutWithAndWithoutProgramData();

private:
    QStringList listedPaths() const
    {
        return addtest::listedPaths(m_form);
    }
    // Drives the folder dialog: choose `folder`, set the sub-folder box, OK.
    void chooseFolder(const QString& folder, bool traverse);
    // Sends a drag-enter and then a drop straight to the list's viewport at its centre. `accepted`
    // receives whether the enter event was accepted, and the drop is sent either way, so a refused
    // drag also shows whether anything would still have been taken.
    void dropOnList(const QList<QUrl>& urls, bool* accepted = nullptr);
    // Triggers an action; an add command is waited for to its end (its report closed).
    void trigger(const char* action)
    {
        // The action is looked up by object name; a missing or disabled action fails the test
        // here.
        auto* a = m_form->findChild<QAction*>(QLatin1String(action));
        QVERIFY2(a && a->isEnabled(), action);
        // The spy exists before trigger(), so a filesAdded emitted while trigger() runs is still
        // counted.
        QSignalSpy ended(m_form, &MainWindow::filesAdded);
        a->trigger();
        // Only names starting with actionAdd wait, up to 30 s, for one filesAdded, which the tests
        // here expect even from a cancelled add; other actions return as soon as trigger() does.
        if (QByteArray(action).startsWith("actionAdd"))
            QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 30000);
    }
    ProgressDialog* progress() const
    {
        return wparts::progressDialog(m_form);
    }
    // The settings file the window writes when it closes.
    AppSettings savedSettings()
    {
        // Closing makes the window write its settings; the window stays closed afterwards, so this
        // call belongs at the end of a test.
        m_form->close();
        return SettingsStore(SettingsStore::settingsFile(SettingsStore::defaultFolder())).load();
    }

    QTemporaryDir m_dir;
    // Owned by the test: created in init, deleted in cleanup, null in between.
    MainWindow* m_form = nullptr;
    // Installed as the page counter's password prompt in init, where its asked count is reset, so
    // each test compares only its own questions.
    CancelPrompt m_prompt;
    // Set once in initTestCase; when false, init skips every test.
    bool m_haveCorpus = false;
};

void TestAddFiles::initTestCase()
{
    // QStandardPaths test mode moves the standard writable locations to test folders, so settings
    // the window writes do not mix with a user's.
    QStandardPaths::setTestModeEnabled(true);
    m_haveCorpus = QFileInfo::exists(corpus("MANIFEST.tsv"));
}

void TestAddFiles::init()
{
    if (!m_haveCorpus)
        QSKIP("the PDF corpus (ORVANE_CORPUS_DIR) is not available");
    // Clears queued answers and records, so message boxes from a previous test do not carry over
    // into this window's start.
    MessageBox::resetTestHooks();
    // The second argument names the program folder; the build's ORVANE_BIN_DIR is used here, while
    // aboutWithAndWithoutProgramData passes folders of its own.
    m_form = new MainWindow(nullptr, QStringLiteral(ORVANE_BIN_DIR));
    m_form->resize(900, 650);
    m_form->show();
    m_prompt.asked = 0;
    // From here on, password questions reach m_prompt instead of a dialog.
    wparts::pageCounter(m_form)->setPasswordPrompt(&m_prompt);
}

void TestAddFiles::cleanup()
{
    // Open dialogs are closed before the window they may belong to is deleted.
    closeModals();
    // File names queued for the open dialog but never used are dropped, so they cannot feed the
    // next test's Add.
    OpenFileDialog::clearNextFileNames();
    MessageBox::resetTestHooks();
    delete m_form;
    m_form = nullptr;
}

void TestAddFiles::chooseFolder(const QString& folder, bool traverse)
{
    // Registers a handler for the next folder dialog; every caller does this before triggering
    // actionAddFolder, so the handler is ready when the modal dialog opens.
    onModal<FolderPickerDialog>(this, [folder, traverse](FolderPickerDialog* dlg) {
        auto* box = dlg->findChild<QCheckBox*>("includeSubfoldersCheckBox");
        // click() toggles the box and emits clicked as a user's press would, so it is called only
        // when the state differs from `traverse`.
        if (box->isChecked() != traverse)
            box->click();
        dlg->setCurrentPath(folder);
        // OK is clicked last, after the box and the path are set.
        dlg->findChild<QPushButton*>("okButton")->click();
    });
}

void TestAddFiles::dropOnList(const QList<QUrl>& urls, bool* accepted)
{
    QWidget* viewport = m_form->findChild<QTableView*>("fileList")->viewport();
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint pos = viewport->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    if (accepted)
        *accepted = enter.isAccepted();
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

// Trace: the first Add lists plain. The second chooses five files: plain is already listed, notPdf
// and damaged fail, locked asks once and is cancelled, and only blanks is added, which leaves
// plain then blanks.
void TestAddFiles::addReportsExistingInvalidAndCancelledPassword()
{
    const QString plain = corpus("minimal-document.pdf");
    const QString blanks = corpus("Lorem Ipsum - Andrew Jackson.pdf");
    const QString notPdf = corpus("smile-png-renamed.pdf");
    const QString damaged = corpus("truncated-lorem-ipsum.pdf");
    const QString locked = corpus("libreoffice-writer-password.pdf");

    OpenFileDialog::setNextFileNames({plain});
    trigger("actionAddFiles");
    QCOMPARE(listedPaths(), QStringList{plain});

    // The catcher is set up before the add, so the report that ends it is recorded into rows.
    auto rows = catchReport(this);
    OpenFileDialog::setNextFileNames({locked, plain, notPdf, blanks, damaged});
    trigger("actionAddFiles");
    QCOMPARE(m_prompt.asked, 1);
    QCOMPARE(listedPaths(), (QStringList{plain, blanks}));
    // Compared in order: the existing file leads, and the locked file comes last although it was
    // chosen first.
    const ReportRows expected = {{plain, "Existing PDF"},
                                 {notPdf, "Invalid PDF"},
                                 {damaged, "Invalid PDF"},
                                 {locked, "No password given"}};
    QCOMPARE(*rows, expected);
    // The cancelled password advances the gauge as an added file does; the other rejections do not.
    QCOMPARE(progress()->progressBar()->value(), 2);
    QVERIFY(!progress()->isVisible());
    // The next Add starts in the folder of the files chosen.
    QCOMPARE(savedSettings().lastAddFolder, Corpus);
}

void TestAddFiles::addCancelledDialogChangesNothing()
{
    OpenFileDialog::setNextFileNames({corpus("minimal-document.pdf")});
    trigger("actionAddFiles");
    QTemporaryDir other;
    // An empty name list answers the open dialog with nothing chosen, and trigger() still waits
    // for filesAdded, so even this add ends with the signal.
    OpenFileDialog::setNextFileNames({});
    trigger("actionAddFiles");
    QCOMPARE(listedPaths(), QStringList{corpus("minimal-document.pdf")});
    // No report is shown for an add with nothing chosen.
    QVERIFY(!QApplication::activeModalWidget());
    // The folder remembered from the first Add is not replaced.
    QCOMPARE(savedSettings().lastAddFolder, Corpus);
}

void TestAddFiles::cancelDuringAddKeepsWhatWasAddedAndBlocksTheWindow()
{
    QStringList files;
    // Thirty files alternate between a PDF and a renamed image; the first is replaced by the Lorem
    // file, which must still be listed after Cancel.
    for (int i = 0; i < 30; ++i)
        files << corpus(i % 2 ? "smile-png-renamed.pdf" : "minimal-document.pdf");
    files.first() = corpus("Lorem Ipsum - Andrew Jackson.pdf");
    OpenFileDialog::setNextFileNames(files);
    bool clicked = false;
    bool modal = false;
    bool dragRefused = false;
    // With interval 0, the lambda runs on every event-loop turn while trigger() spins. It captures
    // locals by reference, so the timer is deleted before they go out of scope.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        ProgressDialog* dlg = progress();
        // It acts once, and only after the dialog is visible and at least one file has advanced
        // the bar, so Cancel comes in the middle of the add.
        if (clicked || !dlg || !dlg->isVisible() || dlg->progressBar()->value() < 1)
            return;
        clicked = true;
        // Modal requires both the flag and being the active modal widget.
        modal = dlg->isModal() && QApplication::activeModalWidget() == dlg;
        // Starts true, so only a drag-enter that was actually refused counts as refused.
        bool accepted = true;
        dropOnList({QUrl::fromLocalFile(corpus("minimal-document.pdf"))}, &accepted);
        dragRefused = !accepted;
        // Cancel is clicked last, after the checks that need the add still running.
        dlg->findChild<QPushButton*>("cancelButton")->click();
    });
    poll->start(0);
    trigger("actionAddFiles");
    delete poll;

    QVERIFY(clicked);
    QVERIFY(modal);
    QVERIFY(dragRefused);
    // What was added stays; the rest is not looked at and nothing is reported.
    QVERIFY(listedPaths().contains(files.first()));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!progress()->isVisible());
    QVERIFY(!progress()->isModal());
}

void TestAddFiles::addFolder_data()
{
    QTest::addColumn<bool>("traverse");
    QTest::newRow("with sub-folders") << true;
    QTest::newRow("this folder only") << false;
}

void TestAddFiles::addFolder()
{
    QFETCH(bool, traverse);
    QTemporaryDir dir;
    // The names hold non-ASCII letters and blanks; kaputt.pdf is an image under a PDF name, and
    // note.txt is a real PDF under a text name.
    const QString top = dir.filePath(QStringLiteral("Bücher 2026"));
    const QString sub = top + QStringLiteral("/tief unten");
    QVERIFY(QDir().mkpath(sub));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), top + QStringLiteral("/a b.pdf")));
    QVERIFY(QFile::copy(corpus("smile-png-renamed.pdf"), top + QStringLiteral("/kaputt.pdf")));
    QVERIFY(QFile::copy(corpus("ünïcödé-日本語-habibi.pdf"), sub + QStringLiteral("/日本語 x.pdf")));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), sub + QStringLiteral("/note.txt")));

    auto rows = catchReport(this);
    chooseFolder(top, traverse);
    trigger("actionAddFolder");

    QStringList listed = listedPaths();
    // Sorted, because only which files are listed is checked, not their order.
    listed.sort();
    QStringList expected{top + QStringLiteral("/a b.pdf")};
    if (traverse)
        expected.append(sub + QStringLiteral("/日本語 x.pdf"));
    QCOMPARE(listed, expected);
    // kaputt.pdf is the only rejection in both rows.
    QCOMPARE(*rows, (ReportRows{{top + QStringLiteral("/kaputt.pdf"), "Invalid PDF"}}));
    QVERIFY(!progress()->isVisible());
    const AppSettings saved = savedSettings();
    // Both the folder and the state of the box are remembered for the next Add Folder.
    QCOMPARE(saved.lastAddFolder, top);
    QCOMPARE(saved.addSubfolders, traverse);
}

void TestAddFiles::cancelDuringFolderSearchAddsNothing()
{
    // A tree large enough that the search is still running when Cancel is pressed, with a folder
    // nobody may read (root reads it all the same).
    const int folders = qEnvironmentVariableIntValue("ORVANE_TEST_TREE_FOLDERS") > 0
                            ? qEnvironmentVariableIntValue("ORVANE_TEST_TREE_FOLDERS")
                            : 2000;
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    for (int i = 0; i < folders; ++i) {
        // With the default of 2000, folder i lies at d(i/20)/e(i), so e45 is under d2; that makes
        // 100 d folders with 20 each.
        const QString folder = root + QStringLiteral("/d%1/e%2").arg(i / 20).arg(i);
        QVERIFY(QDir().mkpath(folder));
        // Every 100th folder (20 with the default) gets one good and one bad PDF, so a search that
        // finished would both list and report something.
        if (i % 100 == 0) {
            QVERIFY(QFile::copy(corpus("minimal-document.pdf"), folder + QStringLiteral("/p.pdf")));
            QVERIFY(QFile::copy(corpus("smile-png-renamed.pdf"), folder + QStringLiteral("/bad.pdf")));
        }
    }
    const QString locked = root + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(locked));
    // With no permissions at all, the search meets a folder it cannot read.
    QFile::setPermissions(locked, QFileDevice::Permissions());

    // Sub-folders are on, so the whole tree is searched.
    chooseFolder(root, true);
    // The search runs beside the window: Cancel at the first turn after the dialog shows is mid-search.
    bool clicked = false;
    QElapsedTimer sinceCancel;
    QElapsedTimer sinceLastTurn;
    qint64 longestGap = 0;
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        ProgressDialog* dlg = progress();
        if (!dlg || !dlg->isVisible())
            return;
        // The longest time between two turns shows how long the event loop was held during the
        // search; it is only logged.
        if (sinceLastTurn.isValid())
            longestGap = qMax(longestGap, sinceLastTurn.elapsed());
        sinceLastTurn.start();
        // A maximum of 0 puts the bar in its busy state; Cancel is pressed on the first turn that
        // sees it.
        if (!clicked && dlg->progressBar()->maximum() == 0) {
            clicked = true;
            sinceCancel.start();
            dlg->findChild<QPushButton*>("cancelButton")->click();
        }
    });
    poll->start(0);
    trigger("actionAddFolder");
    // -1 when Cancel was never pressed.
    const qint64 afterCancel = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    delete poll;
    // Owner rights are given back so the temporary tree can be listed and removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(clicked, "the search ended before Cancel could be pressed");
    qInfo("%d folders: command ended %lld ms after Cancel; longest gap between event turns %lld ms", folders,
          static_cast<long long>(afterCancel), static_cast<long long>(longestGap));
    // Although the tree holds PDFs, none enters the list after a cancel during the search.
    QVERIFY(listedPaths().isEmpty());
    QVERIFY(!progress()->isVisible());
    QVERIFY(!QApplication::activeModalWidget()); // no report
}

void TestAddFiles::cancelAfterSomeFilesKeepsThemWithoutReport()
{
    QTemporaryDir dir;
    // Forty files: even ones are PDFs and odd ones renamed images, so 20 could be added.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(QFile::copy(corpus(i % 2 ? "smile-png-renamed.pdf" : "minimal-document.pdf"),
                            dir.filePath(QStringLiteral("f%1.pdf").arg(i))));
    }
    chooseFolder(dir.path(), false);
    bool clicked = false;
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        ProgressDialog* dlg = progress();
        // Cancel is pressed once the bar shows at least three files done.
        if (!clicked && dlg && dlg->isVisible() && dlg->progressBar()->value() >= 3) {
            clicked = true;
            dlg->findChild<QPushButton*>("cancelButton")->click();
        }
    });
    poll->start(0);
    trigger("actionAddFolder");
    delete poll;

    QVERIFY(clicked);
    const int added = static_cast<int>(listedPaths().size());
    // At least the three counted files stay. Fewer than 20, the number of valid PDFs, shows that
    // the cancel stopped the add before it finished.
    QVERIFY2(added >= 3 && added < 20, qPrintable(QString::number(added)));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!progress()->isVisible());
}

void TestAddFiles::dropFilesAndFolders()
{
    QTemporaryDir dir;
    // A folder with a dot in its name, a PDF inside, a damaged and a protected one, and a sub-folder.
    const QString folder = dir.filePath(QStringLiteral("Scans v1.2"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/unter")));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), folder + QStringLiteral("/m.pdf")));
    QVERIFY(QFile::copy(corpus("smile-png-renamed.pdf"), folder + QStringLiteral("/bad.pdf")));
    QVERIFY(
        QFile::copy(corpus("libreoffice-writer-password.pdf"), folder + QStringLiteral("/unter/locked.pdf")));
    // Files dropped directly: non-ASCII name with blanks, a name far beyond 254 characters, upper case
    // extension (taken as any other PDF), something that is not a PDF, a name that does not exist.
    const QString unicode = dir.filePath(QStringLiteral("ünïcödé 日本語 habibi.pdf"));
    QVERIFY(QFile::copy(corpus("ünïcödé-日本語-habibi.pdf"), unicode));
    QString deep = dir.path();
    // Four levels of 80 repeated letters, a to d, add 324 characters to the temporary path.
    for (int i = 0; i < 4; ++i)
        deep += QLatin1Char('/') + QString(80, QLatin1Char('a' + i));
    QVERIFY(QDir().mkpath(deep));
    const QString longName = deep + QStringLiteral("/long name.pdf");
    QVERIFY(longName.size() > 254);
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), longName));
    const QString upper = dir.filePath(QStringLiteral("REPORT.PDF"));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), upper));
    const QString text = dir.filePath(QStringLiteral("readme.txt"));
    QVERIFY(QFile::copy(corpus("MANIFEST.tsv"), text));
    const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
    QVERIFY(QFile::copy(corpus("truncated-lorem-ipsum.pdf"), damaged));

    // m.pdf is listed before the drop, so finding it in the dropped folder reports it as existing.
    wparts::listModel(m_form)->append(folder + QStringLiteral("/m.pdf"), 1);
    auto rows = catchReport(this);
    bool accepted = false;
    // Of the eight items, unicode, longName and upper enter after the listed m.pdf, and readme.txt
    // and the https URL are neither listed nor reported. The folder is searched down into unter,
    // which yields the existing m.pdf, bad.pdf and the locked file.
    dropOnList({QUrl::fromLocalFile(unicode), QUrl::fromLocalFile(folder), QUrl::fromLocalFile(longName),
                QUrl::fromLocalFile(upper), QUrl::fromLocalFile(text), QUrl::fromLocalFile(damaged),
                QUrl(QStringLiteral("https://example.org/remote.pdf")),
                QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.pdf")))},
               &accepted);
    // The drag is taken although some of its items cannot be.
    QVERIFY(accepted);
    // The drop is handled once the drop event has returned.
    QTRY_VERIFY_WITH_TIMEOUT(listedPaths().size() == 4 && !rows->isEmpty(), 20000);
    // The add itself must have ended before the final checks.
    QTRY_VERIFY(!wparts::isAdding(m_form));

    QCOMPARE(listedPaths(), (QStringList{folder + QStringLiteral("/m.pdf"), unicode, longName, upper}));
    QCOMPARE(m_prompt.asked, 1);
    const ReportRows expected = {{folder + QStringLiteral("/m.pdf"), "Existing PDF"},
                                 {damaged, "Invalid PDF"},
                                 {dir.filePath(QStringLiteral("gone.pdf")), "File not found"},
                                 {folder + QStringLiteral("/bad.pdf"), "Invalid PDF"},
                                 {folder + QStringLiteral("/unter/locked.pdf"), "No password given"}};
    ReportRows sortedRows = *rows;
    ReportRows sortedExpected = expected;
    // Sorted copies compare the rows as a set, since only the place of the first row is fixed.
    std::sort(sortedRows.begin(), sortedRows.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    QCOMPARE(sortedRows, sortedExpected);
    QCOMPARE(rows->first(), expected.first()); // existing ones come first
    QVERIFY(!progress()->isVisible());
}

void TestAddFiles::dropTakesAnyLetterCaseOfPdf()
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("SCAN.PDF"));
    const QString mixed = dir.filePath(QStringLiteral("Brief.Pdf"));
    const QString locked = dir.filePath(QStringLiteral("LOCKED.PDF"));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), upper));
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), mixed));
    QVERIFY(QFile::copy(corpus("libreoffice-writer-password.pdf"), locked));

    bool accepted = false;
    dropOnList({QUrl::fromLocalFile(upper)}, &accepted);
    QVERIFY(accepted);
    // Only the upper-case file is dropped in this first round.
    QTRY_COMPARE_WITH_TIMEOUT(listedPaths(), QStringList{upper}, 20000);
    QTRY_VERIFY(!wparts::isAdding(m_form));

    // A listed file dropped again is reported before anything is counted: its password is not asked.
    wparts::listModel(m_form)->append(locked, 1);
    auto rows = catchReport(this);
    // mixed is dropped before locked, yet it comes after locked in the list because locked was
    // appended directly.
    dropOnList({QUrl::fromLocalFile(mixed), QUrl::fromLocalFile(locked)}, &accepted);
    QVERIFY(accepted);
    QTRY_VERIFY_WITH_TIMEOUT(!rows->isEmpty(), 20000);
    QTRY_VERIFY(!wparts::isAdding(m_form));
    QCOMPARE(listedPaths(), (QStringList{upper, locked, mixed}));
    QCOMPARE(*rows, (ReportRows{{locked, "Existing PDF"}}));
    // The password prompt is never reached.
    QCOMPARE(m_prompt.asked, 0);
}

void TestAddFiles::dropRefusesWhatItCannotTake_data()
{
    QTest::addColumn<QStringList>("items"); // "<tmp>" stands for a folder of the test
    // The https and smb schemes do not name local files.
    QTest::newRow("remote URLs") << QStringList{"https://example.org/a.pdf", "smb://server/share/b.pdf"};
    // A JPEG name and a .PDFX extension are neither a PDF nor a folder, though REPORT.PDF lies
    // beside them.
    QTest::newRow("no PDF, no folder") << QStringList{"<tmp>/photo.jpg", "<tmp>/REPORT.PDFX"};
}

void TestAddFiles::dropRefusesWhatItCannotTake()
{
    QFETCH(QStringList, items);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(corpus("minimal-document.pdf"), dir.filePath(QStringLiteral("REPORT.PDF"))));
    QVERIFY(QFile::copy(corpus("smile-png-renamed.pdf"), dir.filePath(QStringLiteral("photo.jpg"))));
    QList<QUrl> urls;
    // Each item is a copy, so <tmp> can be replaced; absolute paths become file URLs, and other
    // items are parsed as URLs.
    for (QString item : items) {
        item.replace(QStringLiteral("<tmp>"), dir.path());
        urls.append(item.startsWith(u'/') ? QUrl::fromLocalFile(item) : QUrl(item));
    }
    // Starts true, so only a refusal sets it false.
    bool accepted = true;
    dropOnList(urls, &accepted);
    QVERIFY(!accepted);
    // A short wait lets anything queued by the drop run before the list is checked.
    QTest::qWait(50);
    QVERIFY(listedPaths().isEmpty());
    QVERIFY(!wparts::isAdding(m_form));
    // The progress dialog may not exist yet, since no add has run.
    QVERIFY(!progress() || !progress()->isVisible());
}

void TestAddFiles::aboutWithAndWithoutProgramData()
{
    // Without program data the start says so once, and About again.
    QTemporaryDir noData;
    // Two OK answers: one for the message at start and one for About.
    MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok});
    {
        // In its own scope, so this window is gone before the records are taken.
        MainWindow bare(nullptr, wparts::programFolder(noData, {}));
        bare.findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    }
    const auto records = MessageBox::takeRecords();
    // Exactly two boxes, from the start and from About; the last one is checked.
    QCOMPARE(records.size(), 2);
    QCOMPARE(
        records.last().text,
        QStringLiteral(
            "The program data file (data/const.dat) is missing or damaged. Please reinstall the program."));
    QCOMPARE(records.last().type, MessageType::Error);
    MessageBox::resetTestHooks();

    QTemporaryDir named;
    // Program data built for the test; its AppName line is replaced so that the About caption has
    // a known name.
    QByteArray data = wparts::buildConstDat();
    data.replace("AppName=Orvane VUV ar Uvu Duriravuv", "AppName=Orvane");
    MainWindow window(nullptr, wparts::programFolder(named, data));
    QString caption;
    // The handler is set before About is triggered, since the dialog is modal.
    onModal<AboutDialog>(this, [&](AboutDialog* dlg) {
        caption = dlg->windowTitle();
        dlg->findChild<QPushButton*>("okButton")->click();
    });
    window.findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    QCOMPARE(caption, QStringLiteral("About Orvane"));
    // With valid program data, no message box appears.
    QVERIFY(MessageBox::takeRecords().isEmpty());
}

QTEST_MAIN(TestAddFiles)
#include "tst_addfiles.moc"
