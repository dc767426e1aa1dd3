// The main window over real files, real language files and the real program data.

#include "TestSupport.h"
#include "MainWindow.h"
#include "WindowParts.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "PasswordPrompt.h"
#include "LanguageManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace
{
// Drives the main window through its real widgets, language files and program data, one freshly
// shown window per test function. Rows reach the list in one of two ways: straight into the list
// model through the wparts helpers, or through the Add command, which queues file names for the
// file dialog and waits for filesAdded. MessageBox takes queued answers and keeps a record of each
// box, so a test queues answers before an action and reads the records after it. init wipes stored
// settings before every window, because options carry over between windows. cleanup closes
// leftover modal widgets before the window is destroyed.
const QString kCorpus = QStringLiteral(ORVANE_CORPUS_DIR);
const QString kBin = QStringLiteral(ORVANE_BIN_DIR);
// Exact English warning, compared with box records. It is kept as a char pointer so that
// languageSwitch can also pass it to MainWindow::tr as a source text.
const char* const kInvalidRange =
    "The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.";
// The window title is expected unchanged in both languages, so the tests compare it without
// translation.
const QString kTitle = QStringLiteral("Orvane VUV ar Uvu Duriravuv");
// Prefix of the error shown when a web address cannot be opened. The tests either append the
// address that was tried or compare the prefix alone.
const QString kCannotOpenUrl = QStringLiteral("The web page could not be opened: ");
// Text shared by several open failures in openPdfFileAndFolder, including the case where the file
// is checked before its folder.
const QString kPdfMissing = QStringLiteral("The PDF file no longer exists.");


// Receives the addresses the window asks the desktop to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Every address handed to the slot, in call order, so the tests can compare both the addresses
    // and how many were opened.
    QList<QUrl> urls;
public slots:
    // Registered by name with QDesktopServices::setUrlHandler, which calls it with the address. It
    // must stay a slot so that the call by name finds it.
    void openUrl(const QUrl& url)
    {
        urls.append(url);
    }
};
} // namespace

// Each private slot runs as one test function, with init before it and cleanup after it. A slot
// ending in _data supplies the rows for the function of the same name.
class tst_mainwindow : public QObject
{
    Q_OBJECT

private:
    // The window under test. Some tests replace it with a window built over another program
    // folder, and cleanup resets it.
    std::unique_ptr<MainWindow> w;
    // One temporary folder for the whole run, shared by all tests. A file made again under the
    // same name is truncated and resized, so it takes the new size.
    QTemporaryDir FDir;

    // Looks the object up by name anywhere under the window. A missing one gives a warning naming
    // it and returns null, and the callers use the result without a further check.
    template <typename T> T* child(const char* name) const
    {
        T* found = w->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    QTableView* list() const
    {
        return child<QTableView>("fileList");
    }
    // Reads the view's display text from the model, not the record, so formatted sizes and
    // translated texts are what gets compared.
    QString cell(int row, int column) const
    {
        return list()->model()->index(row, column).data().toString();
    }
    QString corpus(const char* name) const
    {
        return kCorpus + QLatin1Char('/') + QString::fromUtf8(name);
    }
    // Skips the calling test when the corpus folder set for the build lacks its marker file. Every
    // test that needs real PDFs calls this first.
    void requireCorpus() const
    {
        if (!QFileInfo::exists(corpus("minimal-document.pdf")))
            QSKIP("The PDF corpus is not available (ORVANE_CORPUS_DIR)");
    }
    // A file of `size` bytes named `name` in the test's folder.
    QString makeFile(const QString& name, qint64 size)
    {
        const QString path = FDir.filePath(name);
        QFile f(path);
        // Truncate comes first so an older file of the same name ends up at the new size. resize
        // then sets the length without writing data; for example, 3LL << 30 gives a file of
        // 3221225472 bytes.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(size))
            qWarning("cannot make %s", qPrintable(path));
        return path;
    }
    // A row for a counted file, straight into the list's model (the add commands have their own tests).
    void addRow(const QString& path, int pageCount)
    {
        // Skips counting, so the page count is whatever the test passes. The shown size still
        // follows the file on disk, and a missing path shows 0 bytes.
        wparts::listModel(w.get())->append(path, pageCount);
    }
    // Adds a file through the Add command and its file dialog.
    void addCounted(const QString& path)
    {
        // The name must be queued before the command runs, because the dialog takes it when the
        // Add command opens it.
        OpenFileDialog::setNextFileNames({path});
        trigger("actionAddFiles");
    }
    QStringList names() const
    {
        // Built from the records, not the view, so order checks see the model's own order after
        // each sort or removal.
        QStringList out;
        for (const PdfListEntry& n : wparts::entries(w.get()))
            out << n.name;
        return out;
    }
    // Selects a row as a click would; -1 clears the selection.
    void selectRow(int row)
    {
        if (row < 0)
            list()->clearSelection();
        else
            list()->selectRow(row);
    }
    void clickHeader(int section)
    {
        QHeaderView* header = list()->horizontalHeader();
        // Clicks 5 pixels inside the section's left edge at mid height, through the header's
        // viewport, so the header's own click and sort handling runs as it does for a user.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    // Triggers an action; an add command is waited for to its end.
    void trigger(const char* action)
    {
        QAction* a = child<QAction>(action);
        // A failed check here returns from this helper only; the calling test goes on to its next
        // step.
        QVERIFY2(a && a->isEnabled(), action);
        // The spy is made before the trigger so a filesAdded sent during the trigger is counted.
        QSignalSpy ended(w.get(), &MainWindow::filesAdded);
        a->trigger();
        // Only actions whose name starts with actionAdd are waited for, up to 30 seconds, until
        // exactly one filesAdded has arrived.
        if (QByteArray(action).startsWith("actionAdd"))
            QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 30000);
    }

private slots:
    void initTestCase()
    {
        // Test mode points the standard locations at test-only folders, so the settings removed in
        // init are not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(FDir.isValid());
        // Languages are read from the program folder's Langs, the same files a real run uses.
        LanguageManager::instance().setFolder(kBin + QStringLiteral("/Langs"));
    }

    void init()
    {
        // Clears queued answers and records left by an earlier test.
        MessageBox::resetTestHooks();
        // Every window starts from no settings: options are remembered across windows.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).removeRecursively();
        // Built with no parent over the real program folder.
        w = std::make_unique<MainWindow>(nullptr, kBin);
        w->show();
        // Waits until the window is exposed, so that clicks land, geometry is laid out and
        // visibility checks hold.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A start-up box would mean the program data could not be read, as in missingProgramData.
        QVERIFY2(MessageBox::takeRecords().isEmpty(), "start-up showed a message box");
    }

    void cleanup()
    {
        // Closes any modal widget still open, for example after a test failed midway. The loop
        // repeats because closing one may make another the active modal.
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        w.reset();
        // Drops queued dialog names that were not used, so they cannot feed the next test's Add
        // command.
        OpenFileDialog::clearNextFileNames();
        MessageBox::resetTestHooks();
    }

    // Checks the defaults of a window that starts with no stored settings.
    void startsAsDesigned()
    {
        // What the layout needs, so that no control is cut.
        QVERIFY(w->minimumSize().width() >= w->centralWidget()->minimumSizeHint().width());
        // Four columns: name, size, page count and selected pages, as the cells read in
        // rowsAfterAdds show.
        QCOMPARE(list()->model()->columnCount(), 4);
        QCOMPARE(list()->model()->rowCount(), 0);
        QVERIFY(child<QRadioButton>("allPagesRadio")->isChecked());
        // "All Pages" is checked even with no row, yet both radio buttons stay disabled until a
        // row is selected.
        QVERIFY(!child<QRadioButton>("allPagesRadio")->isEnabled());
        QVERIFY(!child<QRadioButton>("somePagesRadio")->isEnabled());
        // No row: nothing of a row shows.
        QCOMPARE(child<QLineEdit>("pageSelectionEdit")->text(), QString());
        QVERIFY(!child<QLineEdit>("pageSelectionEdit")->isEnabled());
        // Default resolution is 300, format index 0 (jpg, per the codes in
        // formatQualityAndResolution), and quality 80 in both linked controls.
        QCOMPARE(child<QLineEdit>("resolutionEdit")->text(), QStringLiteral("300"));
        QCOMPARE(child<QComboBox>("formatCombo")->currentIndex(), 0);
        QCOMPARE(child<QSlider>("qualitySlider")->value(), 80);
        QCOMPARE(child<QSpinBox>("qualitySpinBox")->value(), 80);
        // The desktop's look, the silver skin on offer.
        QVERIFY(child<QAction>("actionSkinSystem")->isChecked());
        QVERIFY(child<QAction>("actionSkinSilver")->isEnabled());
        // An empty application style sheet is what the system skin leaves.
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(child<QAction>("actionShowCompletion")->isChecked());
        // Convert is the window's default button, drawn by the style like every other.
        QVERIFY(child<QPushButton>("convertButton")->isDefault());
        // The context and toolbar menus are looked up by object name.
        for (const char* name : {"addMenu", "removeMenu", "fileListMenu"})
            QVERIFY2(w->findChild<QMenu*>(QLatin1String(name)), name);
    }

    // Uses real corpus files through the whole Add path, including counting pages.
    void rowsAfterAdds()
    {
        requireCorpus();
        addCounted(corpus("minimal-document.pdf"));
        addCounted(corpus("GeoTopo-komprimiert.pdf"));
        // A name with non-ASCII letters is added and shown as it stands.
        addCounted(corpus("ünïcödé-日本語-habibi.pdf"));
        QCOMPARE(names(), QStringList({"minimal-document.pdf", "GeoTopo-komprimiert.pdf",
                                       "ünïcödé-日本語-habibi.pdf"}));
        QCOMPARE(cell(0, 0), QStringLiteral("minimal-document.pdf"));
        // Sizes use 1024-based units. For example, 1793479 bytes / 1048576 = 1.7104, shown as 1.71
        // MB.
        QCOMPARE(cell(0, 1), QStringLiteral("16.58 kB"));
        QCOMPARE(cell(0, 2), QStringLiteral("1"));
        QCOMPARE(cell(0, 3), QStringLiteral("All Pages"));
        QCOMPARE(cell(1, 1), QStringLiteral("1.71 MB"));
        QCOMPARE(cell(1, 2), QStringLiteral("117"));
        QCOMPARE(cell(2, 0), QStringLiteral("ünïcödé-日本語-habibi.pdf"));
        // The stored path is the one given to the dialog, and the stored size is the exact byte
        // count.
        QCOMPARE(wparts::entries(w.get()).at(1).path, corpus("GeoTopo-komprimiert.pdf"));
        QCOMPARE(wparts::entries(w.get()).at(1).size, qint64(1793479));
        QCOMPARE(wparts::entries(w.get()).at(1).pageCount, 117);
        // A newly added row selects all pages by default.
        QVERIFY(wparts::entries(w.get()).at(1).pages.isAllPages());

        // Identity is the exact path.
        QVERIFY(wparts::listModel(w.get())->contains(corpus("minimal-document.pdf")));
        // Identity is compared with case, even where the file system would find the same file.
        QVERIFY(!wparts::listModel(w.get())->contains(corpus("MINIMAL-document.pdf")));

        // The shown extension is always ".pdf"; a vanished file shows 0 bytes.
        addRow(FDir.filePath(QStringLiteral("gone.PDF")), 4);
        QCOMPARE(cell(3, 0), QStringLiteral("gone.pdf"));
        QCOMPARE(cell(3, 1), QStringLiteral("0 bytes"));
    }

    void largeFilesShowAndSortBy64BitSize()
    {
        // 3 << 30 is 3221225472 bytes, past the range of a 32-bit int.
        const QString big = makeFile(QStringLiteral("big.pdf"), 3LL << 30);
        const QString small = makeFile(QStringLiteral("small.pdf"), 2000);
        addRow(big, 1);
        addRow(small, 1);
        // 3221225472 / 1073741824 = 3.00, shown as GB.
        QCOMPARE(cell(0, 1), QStringLiteral("3.00 GB"));
        clickHeader(1); // ascending
        // The sort compares the full 64-bit sizes: 2000 < 3221225472. Cut to 32 bits, the big size
        // would read as -1073741824 and sort first.
        QCOMPARE(names(), QStringList({QStringLiteral("small.pdf"), QStringLiteral("big.pdf")}));
    }

    void removeControlsFollowRows()
    {
        // The states of, in order, the Remove tool button, the Remove action and the Remove All
        // action.
        auto removeItems = [this] {
            return QList<bool>{child<QToolButton>("removeButton")->isEnabled(),
                               child<QAction>("actionRemove")->isEnabled(),
                               child<QAction>("actionRemoveAll")->isEnabled()};
        };
        QCOMPARE(removeItems(), QList<bool>(3, false));
        addRow(makeFile(QStringLiteral("x.pdf"), 10), 1);
        // Remove All takes any row; Remove needs a selected one.
        QCOMPARE(removeItems(), (QList<bool>{true, false, true}));
        selectRow(0);
        QCOMPARE(removeItems(), QList<bool>(3, true));
        // Remove All is expected to empty the list and switch all three items off again.
        trigger("actionRemoveAll");
        QCOMPARE(list()->model()->rowCount(), 0);
        QCOMPARE(removeItems(), QList<bool>(3, false));
    }

    // The prompt answers once. The page counter then keeps that password per path until Remove
    // All.
    void removeAllForgetsPasswords()
    {
        requireCorpus();
        // The queued prompt from TestSupport hands out its answers in order.
        testsupport::QueuedPasswordPrompt prompt;
        prompt.answers << QStringLiteral("openpassword");
        // Installed before the Add command so the counter asks this prompt when the file needs a
        // password.
        wparts::pageCounter(w.get())->setPasswordPrompt(&prompt);
        const QString path = corpus("libreoffice-writer-password.pdf");
        addCounted(path);
        QCOMPARE(list()->model()->rowCount(), 1);
        QCOMPARE(wparts::pageCounter(w.get())->passwordFor(path), QStringLiteral("openpassword"));
        trigger("actionRemoveAll");
        QCOMPARE(wparts::pageCounter(w.get())->passwordFor(path), QString());
        // Detached before the local prompt goes out of scope, since the counter holds a pointer to
        // it.
        wparts::pageCounter(w.get())->setPasswordPrompt(nullptr);
    }

    // Columns: number of rows, index removed, expected current row after (-1 for none), and
    // whether the Delete key or the Remove button does it.
    void selectionAfterRemove_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<bool>("deleteKey");
        // Removing row 2 of 3 leaves rows 0 and 1, so the selection moves to the new last row, 1.
        QTest::newRow("last of three selects the new last") << 3 << 2 << 1 << false;
        QTest::newRow("first of three selects the new first") << 3 << 0 << 0 << false;
        QTest::newRow("middle of three selects the next") << 3 << 1 << 1 << false;
        QTest::newRow("the only row leaves no selection") << 1 << 0 << -1 << false;
        QTest::newRow("Delete key, last of three") << 3 << 2 << 1 << true;
        QTest::newRow("Delete key, the only row") << 1 << 0 << -1 << true;
    }
    void selectionAfterRemove()
    {
        QFETCH(int, rows);
        QFETCH(int, removed);
        QFETCH(int, selectedAfter);
        QFETCH(bool, deleteKey);
        // Files r0 to r(n-1), each with its own size of 100 + i bytes and a page count of i + 1.
        for (int i = 0; i < rows; ++i)
            addRow(makeFile(QStringLiteral("r%1.pdf").arg(i), 100 + i), i + 1);
        selectRow(removed);
        if (deleteKey)
            QTest::keyClick(list(), Qt::Key_Delete);
        else
            child<QToolButton>("removeButton")->click();
        QCOMPARE(list()->model()->rowCount(), rows - 1);
        QCOMPARE(wparts::currentRow(w.get()), selectedAfter);
        QStringList expected;
        for (int i = 0; i < rows; ++i) {
            if (i != removed)
                expected << QStringLiteral("r%1.pdf").arg(i);
        }
        QCOMPARE(names(), expected);
        // The button stays enabled only while a row is still selected; removing the only row
        // leaves none.
        QCOMPARE(child<QToolButton>("removeButton")->isEnabled(), rows > 1);
    }

    void removeWithoutSelectionDoesNothing()
    {
        addRow(makeFile(QStringLiteral("s.pdf"), 10), 1);
        selectRow(-1);
        child<QToolButton>("removeButton")->click();
        // Neither the button nor the Delete key removes anything without a selection.
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(list()->model()->rowCount(), 1);
        // Opening a PDF from the list menu also needs a selected row.
        QVERIFY(!child<QAction>("listMenuOpenPdf")->isEnabled());
    }

    // Four rows where a.pdf and A.pdf tie on name, size and page count, so stability shows in
    // every column.
    void sortRules()
    {
        // Names compare as read (letter case aside); equal keys keep their order, so a pair that is
        // equal stays as it stands.
        addRow(makeFile(QStringLiteral("a.pdf"), 5000), 3);
        addRow(makeFile(QStringLiteral("A.pdf"), 5000), 3);
        addRow(makeFile(QStringLiteral("b.pdf"), 1000), 9);
        addRow(makeFile(QStringLiteral("ab.pdf"), 9000), 1);
        FileListPanel* panel = wparts::fileList(w.get());
        QHeaderView* header = list()->horizontalHeader();
        QVERIFY(!header->isSortIndicatorShown()); // no order before the first sort

        clickHeader(0);
        // a.pdf and A.pdf are equal apart from case, so they keep insertion order. ab.pdf follows
        // because a is its prefix.
        QCOMPARE(names(), QStringList({"a.pdf", "A.pdf", "ab.pdf", "b.pdf"}));
        QCOMPARE(panel->sortColumn(), 0);
        QCOMPARE(panel->sortOrder(), Qt::AscendingOrder);
        // The header shows the order.
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickHeader(0);
        // Descending reverses the keys but not the tied pair: b, ab, and then a, A as they were
        // added.
        QCOMPARE(names(), QStringList({"b.pdf", "ab.pdf", "a.pdf", "A.pdf"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);

        clickHeader(1); // another column: ascending
        // Sizes 1000, 5000, 5000 and 9000, with the tied pair in insertion order.
        QCOMPARE(names(), QStringList({"b.pdf", "a.pdf", "A.pdf", "ab.pdf"}));
        QCOMPARE(panel->sortOrder(), Qt::AscendingOrder);
        clickHeader(1);
        // Descending by size: 9000 first, the tied 5000 pair unchanged, 1000 last.
        QCOMPARE(names(), QStringList({"ab.pdf", "a.pdf", "A.pdf", "b.pdf"}));
        QCOMPARE(panel->sortOrder(), Qt::DescendingOrder);

        clickHeader(2); // 1, 3, 3, 9
        QCOMPARE(names(), QStringList({"ab.pdf", "a.pdf", "A.pdf", "b.pdf"}));
        clickHeader(2);
        // Descending by pages: 9, 3, 3, 1, again without reversing the tied pair.
        QCOMPARE(names(), QStringList({"b.pdf", "a.pdf", "A.pdf", "ab.pdf"}));

        // Rows mirror records after every sort.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(cell(i, 0), wparts::entries(w.get()).at(i).name);
    }

    // Digit runs compare as numbers and letter case is ignored: 1 < 2 < 9 < 10 < 100, so F1.pdf
    // comes first and f9b.pdf comes before f10.pdf.
    void namesSortByTheirNumbers()
    {
        for (const char* name : {"f10.pdf", "f2.pdf", "F1.pdf", "f100.pdf", "f9b.pdf"})
            addRow(makeFile(QString::fromLatin1(name), 10), 1);
        clickHeader(0);
        QCOMPARE(names(), QStringList({"F1.pdf", "f2.pdf", "f9b.pdf", "f10.pdf", "f100.pdf"}));
    }

    // Two rows with sizes 3000 and 1000 and page counts 1 and 2.
    void headerClicks()
    {
        addRow(makeFile(QStringLiteral("h1.pdf"), 3000), 1);
        addRow(makeFile(QStringLiteral("h2.pdf"), 1000), 2);
        FileListPanel* panel = wparts::fileList(w.get());
        const auto click = [this](int section) { clickHeader(section); };
        // The first click on size sorts ascending: h2 (1000) before h1 (3000).
        click(1);
        QCOMPARE(names(), QStringList({"h2.pdf", "h1.pdf"}));
        click(1);
        QCOMPARE(names(), QStringList({"h1.pdf", "h2.pdf"}));
        QCOMPARE(panel->sortOrder(), Qt::DescendingOrder);
        // "Selected Pages" changes nothing, not even the sort state.
        click(3);
        QCOMPARE(names(), QStringList({"h1.pdf", "h2.pdf"}));
        QCOMPARE(panel->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(panel->sortColumn(), 1);
        QCOMPARE(list()->horizontalHeader()->sortIndicatorSection(), 1);
        // Moving to another column starts again at ascending order.
        click(0);
        QCOMPARE(panel->sortColumn(), 0);
        QCOMPARE(panel->sortOrder(), Qt::AscendingOrder);
    }

    // Three rows whose sizes, 100, 300 and 200, give a different order by size than by name.
    void pageControlsFollowTheSelectedRow()
    {
        addRow(makeFile(QStringLiteral("p0.pdf"), 100), 10);
        addRow(makeFile(QStringLiteral("p1.pdf"), 300), 10);
        addRow(makeFile(QStringLiteral("p2.pdf"), 200), 10);
        auto* all = child<QRadioButton>("allPagesRadio");
        auto* part = child<QRadioButton>("somePagesRadio");
        auto* field = child<QLineEdit>("pageSelectionEdit");

        // Mouse: click row 1, choose "Page", type 3,5.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(1, 0)).center());
        QCOMPARE(wparts::currentRow(w.get()), 1);
        QVERIFY(all->isEnabled() && all->isChecked());
        QVERIFY(!field->isEnabled());
        // Choosing "Page" enables the field, and the row's text becomes the field's default at
        // once.
        part->click();
        QVERIFY(field->isEnabled());
        QCOMPARE(cell(1, 3), QStringLiteral("1-1")); // the field's text reaches the row at once
        // Cleared and typed key by key, so that every keystroke goes through the key filter and
        // updates the record.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("3,5"));
        QCOMPARE(wparts::entries(w.get()).at(1).pages.text(), QStringLiteral("3,5"));
        QCOMPARE(cell(1, 3), QStringLiteral("3,5"));

        // Keyboard: moving to row 2 loads "All Pages"; the field, disabled, shows that row's own
        // default, not the list of the row before.
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Down);
        QCOMPARE(wparts::currentRow(w.get()), 2);
        QVERIFY(all->isChecked());
        QVERIFY(!field->isEnabled());
        QCOMPARE(field->text(), QStringLiteral("1-1"));
        QCOMPARE(cell(2, 3), QStringLiteral("All Pages"));
        // Going back to row 1 restores its own choice and its own list.
        QTest::keyClick(list(), Qt::Key_Up);
        QVERIFY(part->isChecked());
        QCOMPARE(field->text(), QStringLiteral("3,5"));

        // Sort: the selection keeps its index and the controls show the record now under it.
        clickHeader(1); // p0 (100), p2 (200), p1 (300); row 1 now holds p2
        QCOMPARE(wparts::currentRow(w.get()), 1);
        // Sorting by size gives p0 (100), p2 (200), p1 (300), so row 1 now holds p2, which is
        // still on All Pages.
        QCOMPARE(wparts::entries(w.get()).at(1).name, QStringLiteral("p2.pdf"));
        QVERIFY(all->isChecked());
        QCOMPARE(wparts::entries(w.get()).at(2).pages.text(), QStringLiteral("3,5")); // the choice moved with its file
        // Back and forth: the controls follow every sort, and a choice never reverts.
        clickHeader(1); // p1, p2, p0; row 1 holds p2 again
        QVERIFY(all->isChecked());
        // By name the order is p0, p1, p2, so row 1 holds p1 with its "3,5".
        clickHeader(0); // p0, p1, p2: row 1 now holds p1
        QVERIFY(part->isChecked());
        QCOMPARE(field->text(), QStringLiteral("3,5"));
        QCOMPARE(cell(1, 3), QStringLiteral("3,5"));
        clickHeader(1); // p0, p2, p1
        QVERIFY(all->isChecked());
        QCOMPARE(cell(2, 3), QStringLiteral("3,5"));

        // "All Pages" for a row with a list: the row becomes "All Pages", the field keeps the list.
        selectRow(2);
        QVERIFY(part->isChecked());
        all->click();
        QVERIFY(wparts::entries(w.get()).at(2).pages.isAllPages());
        QCOMPARE(cell(2, 3), QStringLiteral("All Pages"));
        QCOMPARE(field->text(), QStringLiteral("3,5"));

        // No selection: the radio buttons and the field are disabled.
        selectRow(-1);
        // With nothing selected, all three page controls are off.
        QVERIFY(!all->isEnabled() && !part->isEnabled() && !field->isEnabled());
    }

    // Clearing the field and then choosing "All Pages" refills the field with the default 1-1.
    void emptyFieldRestoredByAllPages()
    {
        addRow(makeFile(QStringLiteral("e.pdf"), 100), 10);
        selectRow(0);
        child<QRadioButton>("somePagesRadio")->click();
        child<QLineEdit>("pageSelectionEdit")->clear();
        child<QRadioButton>("allPagesRadio")->click();
        QCOMPARE(child<QLineEdit>("pageSelectionEdit")->text(), QStringLiteral("1-1"));
        // Clicking the checked button again runs its handler again.
        child<QLineEdit>("pageSelectionEdit")->clear();
        child<QRadioButton>("allPagesRadio")->click();
        QCOMPARE(child<QLineEdit>("pageSelectionEdit")->text(), QStringLiteral("1-1"));
    }

    // Columns: text set before typing, caret position, keys typed, and the text expected after.
    void pageFieldKeyFilter_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits, comma and hyphen pass") << "" << 0 << "12,3-4"
                                                       << "12,3-4";
        // Letters other than those of "last" are dropped, while blanks, digits and separators
        // pass.
        QTest::newRow("letters are dropped, blanks pass") << "" << 0 << "1a, b2"
                                                          << "1, 2";
        // The text ends with a comma and a blank, so a further comma is refused: the last
        // character that is not a blank is already a separator.
        QTest::newRow("no separator after a separator and blanks") << "3, " << 3 << ","
                                                                   << "3, ";
        QTest::newRow("comma into an empty field") << "" << 0 << ","
                                                   << "";
        QTest::newRow("hyphen into an empty field") << "" << 0 << "-"
                                                    << "";
        // The comma after the hyphen is refused and the 2 still passes, giving 1-2.
        QTest::newRow("no second separator at the end") << "" << 0 << "1-,2"
                                                        << "1-2";
        // The caret is at 0, but the text ends with a hyphen, so the comma is still refused.
        QTest::newRow("end of text decides, not the caret") << "3-" << 0 << ","
                                                            << "3-";
        // The caret at 2 sits right after the comma, so the hyphen would follow a separator and is
        // refused.
        QTest::newRow("a separator after a separator, anywhere") << "3,4" << 2 << "-"
                                                                 << "3,4";
        // The letters of "last" pass in order, although other letters are dropped.
        QTest::newRow("the word last can be typed") << "" << 0 << "2-last"
                                                    << "2-last";
    }
    void pageFieldKeyFilter()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        addRow(makeFile(QStringLiteral("k.pdf"), 100), 10);
        selectRow(0);
        child<QRadioButton>("somePagesRadio")->click();
        auto* field = child<QLineEdit>("pageSelectionEdit");
        // setText bypasses the filter; only the typed keys are filtered.
        field->setText(start);
        field->setCursorPosition(caret);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), expected);
        // Every accepted key also reaches the row's record.
        QCOMPARE(wparts::entries(w.get()).at(0).pages.text(), expected);
        // Backspace passes.
        field->end(false);
        const int before = field->text().size();
        QTest::keyClick(field, Qt::Key_Backspace);
        // qMax keeps the expected length at 0 when the field is already empty.
        QCOMPARE(field->text().size(), qMax(0, before - 1));
    }

    // Columns: text in the field, text after leaving it, and whether a warning box appears.
    void pageFieldLeaveCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("warned");
        QTest::newRow("valid list") << "2-7,9"
                                    << "2-7,9" << false;
        // One trailing comma is dropped on leaving: "1-3," becomes "1-3".
        QTest::newRow("one trailing comma removed") << "1-3,"
                                                    << "1-3" << false;
        QTest::newRow("trailing hyphen kept: to the last page") << "4-"
                                                                << "4-" << false;
        QTest::newRow("last page by name") << "2, last"
                                           << "2, last" << false;
        // Two trailing separators fail, and the field falls back to the default 1-1 with a
        // warning.
        QTest::newRow("two trailing separators fail") << "1-3,,"
                                                      << "1-1" << true;
        QTest::newRow("empty fails") << ""
                                     << "1-1" << true;
        // Pages must lie in 1 to 9999, as the warning says, so 0 and 10000 both fail.
        QTest::newRow("page 0 fails") << "0"
                                      << "1-1" << true;
        QTest::newRow("page 10000 fails") << "10000"
                                          << "1-1" << true;
    }
    void pageFieldLeaveCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, warned);
        addRow(makeFile(QStringLiteral("l.pdf"), 100), 10);
        selectRow(0);
        child<QRadioButton>("somePagesRadio")->click();
        auto* field = child<QLineEdit>("pageSelectionEdit");
        field->setText(text);
        // Queued before the event because the warning is raised while the focus-out is being
        // handled.
        MessageBox::queueAnswers({QMessageBox::Ok});
        // Focus moves from the field to another control.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(field->text(), after);
        QCOMPARE(wparts::entries(w.get()).at(0).pages.text(), after);
        QCOMPARE(boxes.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(boxes.first().text, QString::fromLatin1(kInvalidRange));
            QCOMPARE(boxes.first().type, MessageType::Warning);
            QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // Drops the unused answer in the cases where no warning came.
        MessageBox::resetTestHooks();
    }

    // Each kind of message gets its icon and the buttons it needs; a question is answered with verbs.
    void messageKinds_data()
    {
        using Answers = QList<QMessageBox::StandardButton>;
        // Columns: which situation to set up, the answers to give in order, and the expected type
        // and buttons of each box.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<MessageType>>("types");
        QTest::addColumn<QList<int>>("buttons");
        // Kept as ints so they can be compared with the recorded buttons cast to int.
        const int ok = QMessageBox::Ok, yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("empty list, Convert")
            << "empty list" << Answers{QMessageBox::Ok} << QList<MessageType>{MessageType::Information}
            << QList<int>{ok};
        QTest::newRow("no destination, Convert")
            << "no destination" << Answers{QMessageBox::Ok} << QList<MessageType>{MessageType::Information}
            << QList<int>{ok};
        QTest::newRow("invalid page range, Convert")
            << "invalid range" << Answers{QMessageBox::Ok} << QList<MessageType>{MessageType::Warning}
            << QList<int>{ok};
        // Saying No to creating the folder ends with the single confirmation box.
        QTest::newRow("missing destination, No")
            << "missing destination" << Answers{QMessageBox::No}
            << QList<MessageType>{MessageType::Confirmation} << QList<int>{yesNo};
        // Yes makes the folder; the invalid range then stops the run before it starts.
        QTest::newRow("missing destination, Yes")
            << "missing destination" << Answers{QMessageBox::Yes, QMessageBox::Ok}
            << QList<MessageType>{MessageType::Confirmation, MessageType::Warning} << QList<int>{yesNo, ok};
        QTest::newRow("web page cannot be opened")
            << "unreachable url" << Answers{QMessageBox::Ok} << QList<MessageType>{MessageType::Error}
            << QList<int>{ok};
    }
    // Each situation is set up through the destination text, the rows and the page range, then
    // Convert or Home Page is used.
    void messageKinds()
    {
        QFETCH(QString, situation);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QList<MessageType>, types);
        QFETCH(QList<int>, buttons);

        // out exists, so its path is a valid destination; "new" under it does not exist yet.
        QTemporaryDir out;
        QString destination = out.path();
        if (situation == QLatin1String("no destination"))
            destination.clear();
        else if (situation == QLatin1String("missing destination"))
            destination = out.filePath(QStringLiteral("new"));
        child<QComboBox>("destinationCombo")->setEditText(destination);
        if (situation != QLatin1String("empty list")) {
            addRow(makeFile(QStringLiteral("m.pdf"), 100), 5);
            // Every situation except "no destination" gets the invalid text "0", so a conversion
            // would stop at the range check. "no destination" keeps All Pages, so only the
            // destination box shows.
            if (situation != QLatin1String("no destination"))
                wparts::listModel(w.get())->setPages(0, PageSelection::parse(QStringLiteral("0")));
        }

        QTemporaryDir program;
        if (situation == QLatin1String("unreachable url")) {
            // Program data without the home page's address.
            QByteArray data = wparts::buildConstDat();
            data.replace("AppPublisherURL=", "Unused=");
            // Replaces the window from init with one built over a temporary program folder holding
            // that data.
            w = std::make_unique<MainWindow>(nullptr, wparts::programFolder(program, data));
        }
        MessageBox::queueAnswers(answers);
        if (situation == QLatin1String("unreachable url")) {
            trigger("actionHomePage");
        } else {
            child<QAbstractButton>("convertButton")->click();
        }
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), types.size());
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i].type, types[i]);
            QCOMPARE(int(boxes[i].buttons), buttons[i]);
            // Yes/No boxes show the verbs Create and Cancel in place of Yes and No.
            if (buttons[i] != QMessageBox::Ok)
                QCOMPARE(boxes[i].buttonTexts, (QStringList{"&Create", "Cancel"}));
        }
        // No situation starts a run.
        QVERIFY(!wparts::isConverting(w.get()));
        if (situation == QLatin1String("missing destination"))
            QCOMPARE(QFileInfo(destination).isDir(), answers.first() == QMessageBox::Yes);
    }

    // Three rows: a 12-page file and two 5-page files, whose page texts are set straight in the
    // model.
    void conversionChecksOverRows()
    {
        addRow(makeFile(QStringLiteral("c0.pdf"), 100), 12);
        addRow(makeFile(QStringLiteral("c1.pdf"), 100), 5);
        addRow(makeFile(QStringLiteral("c2.pdf"), 100), 5);
        // The page ranges a row's selection names within that row's own page count.
        const auto rangesOf = [this](int row) {
            const PdfListEntry& entry = wparts::entries(w.get()).at(row);
            return entry.pages.rangesFor(entry.pageCount);
        };
        QTemporaryDir out;
        child<QComboBox>("destinationCombo")->setEditText(out.path());
        // Row 1 gets an empty text and row 2 a text of blanks only.
        wparts::listModel(w.get())->setPages(1, PageSelection::parse(QString()));
        wparts::listModel(w.get())->setPages(2, PageSelection::parse(QStringLiteral("  ")));
        // Empty and blank texts pass the syntax; an empty one takes the default, blanks name no page.
        MessageBox::queueAnswers({QMessageBox::Ok});
        // Only one box appears, naming c2.pdf, because its blanks name no page. The empty text of
        // row 1 passes.
        child<QAbstractButton>("convertButton")->click();
        QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().text.startsWith(QStringLiteral("c2.pdf: ")), qPrintable(boxes.first().text));
        QVERIFY(!wparts::isConverting(w.get()));
        // On Convert, the empty text is replaced with the default 1-1, and the cell shows it too.
        QCOMPARE(wparts::entries(w.get()).at(1).pages.text(), QStringLiteral("1-1"));
        QCOMPARE(cell(1, 3), QStringLiteral("1-1"));
        // "All Pages" on a 12-page file gives the single range 1 to 12.
        QCOMPARE(rangesOf(0), PageArray({PageRange{1, 12}}));
        QCOMPARE(rangesOf(1), PageArray({PageRange{1, 1}}));
        QCOMPARE(rangesOf(2), PageArray()); // blanks select nothing
        wparts::listModel(w.get())->setPages(2, PageSelection::parse(QStringLiteral("7-3,2")));
        // Ranges keep the order written; 7-3 is kept as from 7 to 3 and not swapped.
        QCOMPARE(rangesOf(2), PageArray({PageRange{7, 3}, PageRange{2, 2}}));
        // The x fails the syntax, which gives the general range warning instead of a message
        // naming a file.
        wparts::listModel(w.get())->setPages(2, PageSelection::parse(QStringLiteral("3,x")));
        MessageBox::queueAnswers({QMessageBox::Ok});
        child<QAbstractButton>("convertButton")->click();
        boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QString::fromLatin1(kInvalidRange));
    }

    void formatQualityAndResolution()
    {
        auto* format = child<QComboBox>("formatCombo");
        auto* pages = child<QStackedWidget>("formatOptionsStack");
        // Combo index order mapped to the extension the output options report.
        const QStringList codes = {"jpg", "bmp", "png", "tif"};
        for (int i = 0; i < 4; ++i) {
            format->setCurrentIndex(i);
            QCOMPARE(pages->currentIndex(), i);
            QCOMPARE(wparts::outputOptions(w.get())->formatExtension(), codes[i]);
            // Transparency is a colour PNG matter.
            QCOMPARE(child<QCheckBox>("transparentCheckBox")->isEnabled(), codes[i] == QLatin1String("png"));
            // Gray output switches transparency off, even for PNG.
            child<QCheckBox>("grayCheckBox")->setChecked(true);
            QVERIFY(!child<QCheckBox>("transparentCheckBox")->isEnabled());
            child<QCheckBox>("grayCheckBox")->setChecked(false);
        }
        // The size fields follow the Resolution | Size choice.
        child<QRadioButton>("sizeRadio")->click();
        QVERIFY(!child<QLineEdit>("resolutionEdit")->isEnabled());
        QVERIFY(child<QSpinBox>("widthSpinBox")->isEnabled() &&
                child<QSpinBox>("heightSpinBox")->isEnabled());
        child<QRadioButton>("resolutionRadio")->click();
        QVERIFY(child<QLineEdit>("resolutionEdit")->isEnabled());
        QVERIFY(!child<QSpinBox>("widthSpinBox")->isEnabled());
        // The format can only be chosen, not typed.
        QVERIFY(!format->isEditable());

        auto* slider = child<QSlider>("qualitySlider");
        auto* spin = child<QSpinBox>("qualitySpinBox");
        // The slider and the spin box follow each other both ways.
        slider->setValue(30);
        QCOMPARE(spin->value(), 30);
        spin->clear();
        QTest::keyClicks(spin, QStringLiteral("55"));
        QCOMPARE(slider->value(), 55);

        auto* dpi = child<QLineEdit>("resolutionEdit");
        dpi->clear();
        // Non-digits are dropped: "1x2.34" leaves 1234.
        QTest::keyClicks(dpi, QStringLiteral("1x2.34"));
        QCOMPARE(dpi->text(), QStringLiteral("1234"));
        // The controls hold resolution and quality to their ranges.
        dpi->clear();
        QTest::keyClicks(dpi, QStringLiteral("240000"));
        // After 2400, the next 0 would make 24000, above the top of the range, so it is refused.
        QCOMPARE(dpi->text(), QStringLiteral("2400"));
        spin->setValue(0);
        // The spin box and the slider both hold quality to 1 to 100.
        QCOMPARE(spin->value(), 1);
        slider->setValue(0);
        QCOMPARE(slider->value(), 1);
        spin->setValue(101);
        QCOMPARE(spin->value(), 100);
    }

    // Every control of the option column gets the room it asks for, at the minimum size and large, in
    // both languages; the groups keep their own height (no rows spread over a tall panel).
    void optionPanelsFit_data()
    {
        // Each row runs the whole layout check in one language.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void optionPanelsFit()
    {
        QFETCH(QString, language);
        // setLanguage returns true on success. The events that follow carry the language change to
        // the widgets before they are measured.
        QVERIFY(LanguageManager::instance().setLanguage(language));
        QCoreApplication::processEvents();
        auto* panel = child<QWidget>("optionsPanel");
        // 10x10 is raised to the window's minimum size, while 1280x900 is a large window.
        for (const QSize& size : {QSize(10, 10), QSize(1280, 900)}) {
            w->resize(size);
            // Waits, because the window system may apply the resize later.
            QTRY_COMPARE(w->size(), size.expandedTo(w->minimumSize()));
            QCoreApplication::processEvents();
            for (QWidget* c : panel->findChildren<QWidget*>()) {
                // A spin box's own editor is laid out by the style inside the box, not by a layout.
                if (!c->isVisibleTo(w.get()) || qobject_cast<QStackedWidget*>(c) ||
                    c->parentWidget() == nullptr || qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
                    continue;
                const QSize need = c->minimumSizeHint();
                QVERIFY2(c->width() >= need.width() && c->height() >= need.height(),
                         qPrintable(c->parentWidget()->objectName() + QLatin1Char('/') + c->objectName() + QStringLiteral(" cut at %1x%2: %3x%4 < %5x%6")
                                                          .arg(size.width())
                                                          .arg(size.height())
                                                          .arg(c->width())
                                                          .arg(c->height())
                                                          .arg(need.width())
                                                          .arg(need.height())));
                // Inside its parent, and the panel inside the window's middle.
                QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
            }
            for (const char* group : {"pagesGroup", "optionsGroup", "outputGroup"}) {
                auto* g = child<QGroupBox>(group);
                // A group taller than its size hint would mean its rows were spread over a tall
                // panel.
                QVERIFY2(g->height() <= g->sizeHint().height(), group);
            }
            // The options stay above the destination; on a low screen they scroll.
            QVERIFY(child<QWidget>("optionsScrollArea")->geometry().bottom() <
                    child<QWidget>("destinationGroup")->geometry().top());
            // The list's headers show whole, with no scrolling sideways.
            QHeaderView* header = list()->horizontalHeader();
            QVERIFY2(
                header->length() <= list()->viewport()->width(),
                qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(list()->viewport()->width())));
            // Columns 1 to 3 must fit their header text plus 8 pixels each.
            for (int c = 1; c < 4; ++c) {
                const QString text = list()->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(text) + 8,
                         qPrintable(text));
            }
        }
        // Switches back to English so later tests compare English texts.
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
    }

    // Several rows selected: the page controls write to all of them, Remove takes all of them.
    void severalRowsAtOnce()
    {
        // Four rows of 10 pages each, all on All Pages.
        for (int i = 0; i < 4; ++i)
            addRow(makeFile(QStringLiteral("s%1.pdf").arg(i), 100), 10);
        auto* field = child<QLineEdit>("pageSelectionEdit");
        const QPoint row1 = list()->visualRect(list()->model()->index(1, 0)).center();
        const QPoint row3 = list()->visualRect(list()->model()->index(3, 0)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row1);
        // Shift-click extends the selection from row 1 to row 3.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ShiftModifier, row3);
        QCOMPARE(wparts::fileList(w.get())->selectedRows(), QList<int>({1, 2, 3}));
        QCOMPARE(wparts::currentRow(w.get()), 3); // the row clicked last is the one shown
        child<QRadioButton>("somePagesRadio")->click();
        field->clear();
        // Typing writes the same text to every selected row, leaving row 0 untouched.
        QTest::keyClicks(field, QStringLiteral("2, 4-6"));
        for (int row : {1, 2, 3})
            QCOMPARE(cell(row, 3), QStringLiteral("2, 4-6"));
        QCOMPARE(cell(0, 3), QStringLiteral("All Pages"));

        // Ctrl+click takes row 2 out; Remove removes rows 1 and 3.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list()->visualRect(list()->model()->index(2, 0)).center());
        QCOMPARE(wparts::fileList(w.get())->selectedRows(), QList<int>({1, 3}));
        // A real mouse click on the button, not click(), so the selection stays as the test set
        // it.
        QTest::mouseClick(child<QToolButton>("removeButton"), Qt::LeftButton);
        QCOMPARE(names(), QStringList({"s0.pdf", "s2.pdf"}));
        QCOMPARE(wparts::fileList(w.get())->selectedRows(), QList<int>({1})); // the row that moved into the first place
    }

    // A refused text gives each file back its own last valid pages, also when several are selected.
    void refusedTextRestoresEachRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refusedForShort"); // refused for the 1-page file only
        QTest::newRow("bad syntax") << "1,,x" << false;
        // 7-2 names pages 7 to 2, which the 12-page file has but the 1-page file lacks.
        QTest::newRow("beyond the end of one file") << "7-2" << true;
        // Page 999 lies beyond both files, so both rows go back and one box is still expected.
        QTest::newRow("beyond the end of both") << "999" << false;
        // 1-50 names page 1 of each file, so it is taken with no box.
        QTest::newRow("partly beyond the end is fine") << "1-50" << false;
    }
    void refusedTextRestoresEachRow()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refusedForShort);
        addRow(makeFile(QStringLiteral("long.pdf"), 100), 12);
        addRow(makeFile(QStringLiteral("short.pdf"), 100), 1);
        auto* field = child<QLineEdit>("pageSelectionEdit");
        // Sends a focus-out to the field, which runs the leave check.
        const auto leave = [field] {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(field, &out);
        };
        // Each row gets a list of its own, checked on leaving.
        selectRow(0);
        child<QRadioButton>("somePagesRadio")->click();
        field->setText(QStringLiteral("3-5"));
        leave();
        selectRow(1);
        child<QRadioButton>("somePagesRadio")->click();
        QCOMPARE(field->text(), QStringLiteral("1-1")); // not the other row's list
        leave();

        // Selects both rows so the typed text goes to both and is checked for each.
        list()->selectAll();
        field->setText(typed);
        MessageBox::queueAnswers({QMessageBox::Ok});
        leave();
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        // Only 1-50 is taken without a box, per the data rows.
        const bool fits = typed == QLatin1String("1-50");
        QCOMPARE(boxes.size(), fits ? 0 : 1);
        if (refusedForShort) {
            QVERIFY2(boxes.first().text.contains(QStringLiteral("short.pdf")),
                     qPrintable(boxes.first().text));
            QVERIFY(!boxes.first().text.contains(QStringLiteral("long.pdf")));
            // The long file accepts 7-2 while the short one is refused, so row 0 keeps the typed
            // text.
            QCOMPARE(cell(0, 3), typed);
        } else if (!fits) {
            QCOMPARE(cell(0, 3), QStringLiteral("3-5"));
        }
        // The short row returns to its last valid list, 1-1, unless the text fits.
        QCOMPARE(cell(1, 3), fits ? typed : QStringLiteral("1-1"));
        // The field shows the shown row's own pages again.
        QCOMPARE(field->text(), wparts::entries(w.get()).at(wparts::currentRow(w.get())).pages.text());

        // Convert refuses a list naming no page of its file, set however it was.
        if (!fits) {
            // Page 5 on a 1-page file is set straight in the model, bypassing the field's check.
            wparts::listModel(w.get())->setPages(1, PageSelection::parse(QStringLiteral("5")));
            // The destination exists, so the page check is what stops Convert.
            child<QComboBox>("destinationCombo")->setEditText(FDir.path());
            MessageBox::queueAnswers({QMessageBox::Ok});
            child<QAbstractButton>("convertButton")->click();
            const QList<MessageBox::Record> refusal = MessageBox::takeRecords();
            QCOMPARE(refusal.size(), 1);
            QVERIFY2(refusal.first().text.contains(QStringLiteral("short.pdf")),
                     qPrintable(refusal.first().text));
            QVERIFY(!wparts::isConverting(w.get()));
        }
    }

    // startLongRun starts a run into a folder under the test folder. stopRun ends it and reports
    // true when it has stopped.
    void wholeWindowEnabledState()
    {
        requireCorpus();
        QVERIFY(wparts::startLongRun(w.get(), FDir.filePath(QStringLiteral("run"))));
        for (const char* name :
             {"toolBar", "fileListPanel", "pagesGroup", "optionsGroup", "outputGroup", "destinationGroup"})
            QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
        QVERIFY(!child<QWidget>("convertButton")->isEnabled());
        // During a run only Stop, Quit and the help are on.
        for (const char* name : {"actionAddFiles", "actionAddFolder", "actionRemove", "actionRemoveAll", "actionConvert"})
            QVERIFY2(!child<QAction>(name)->isEnabled(), name);
        QVERIFY(!child<QMenu>("settingsMenu")->isEnabled());
        for (const char* name : {"actionStop", "actionQuit", "actionAbout"})
            QVERIFY2(child<QAction>(name)->isEnabled(), name);
        QVERIFY(wparts::stopRun(w.get()));
        QVERIFY(child<QWidget>("convertButton")->isEnabled());
        QVERIFY(child<QMenu>("settingsMenu")->isEnabled());
        QVERIFY(!child<QAction>("actionStop")->isEnabled());
    }

    void languageSwitch()
    {
        LanguageManager& lang = LanguageManager::instance();
        QCOMPARE(lang.languageCode(), QStringLiteral("en"));
        QCOMPARE(w->windowTitle(), kTitle);
        // In English, tr gives back the source text.
        QCOMPARE(MainWindow::tr(kInvalidRange), QString::fromLatin1(kInvalidRange));

        auto* menu = child<QMenu>("languageMenu");
        QStringList codes;
        QAction* chinese = nullptr;
        // Each language action carries its code in its data.
        for (QAction* a : menu->actions()) {
            codes << a->data().toString();
            if (a->data().toString() == QLatin1String("zh_CN"))
                chinese = a;
        }
        QCOMPARE(codes, QStringList({"en", "zh_CN"}));
        addRow(makeFile(QStringLiteral("t.pdf"), 100), 1);

        // Switching to Chinese changes the texts of buttons, actions, headers and cells.
        chinese->trigger();
        QCOMPARE(lang.languageCode(), QStringLiteral("zh_CN"));
        QCOMPARE(child<QToolButton>("addButton")->text(), QStringLiteral("添加(&A)"));
        QCOMPARE(child<QAction>("actionQuit")->text(), QStringLiteral("退出(&Q)"));
        QCOMPARE(list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("文件名"));
        QCOMPARE(cell(0, 3), QStringLiteral("所有页面"));
        // The record keeps its All Pages choice; only its shown text is translated.
        QVERIFY(wparts::entries(w.get()).at(0).pages.isAllPages()); // only the shown text changes
        QCOMPARE(w->windowTitle(), kTitle);
        // tr now goes through the installed Chinese translation.
        QVERIFY(MainWindow::tr(kInvalidRange).startsWith(QStringLiteral("页面范围无效")));
        // Live state survives the re-translation.
        QCOMPARE(child<QLineEdit>("pageSelectionEdit")->text(), QString());
        QVERIFY(child<QAction>("actionShowCompletion")->isChecked());

        // The same language again changes nothing visible.
        chinese->trigger();
        QCOMPARE(child<QToolButton>("addButton")->text(), QStringLiteral("添加(&A)"));

        // Setting the language through the manager, not the menu, also re-translates the window.
        QVERIFY(lang.setLanguage(QStringLiteral("en")));
        QCOMPARE(child<QToolButton>("addButton")->text(), QStringLiteral("&Add"));
        QCOMPARE(MainWindow::tr(kInvalidRange), QString::fromLatin1(kInvalidRange));
        // A posted LanguageChange arriving later leaves the English texts in place.
        QCoreApplication::processEvents();
        QCOMPARE(child<QAction>("actionQuit")->text(), QStringLiteral("&Quit"));
    }

    void webCommands()
    {
        UrlSink sink;
        // https addresses go to the sink instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "openUrl");
        // The same data file the window reads; the addresses opened are compared with its fields.
        const std::optional<ProgramInfo> read = ProgramInfo::fromFile(kBin + QStringLiteral("/data/const.dat"));
        QVERIFY(read);
        const ProgramInfo info = *read;
        child<QAction>("actionHelp")->trigger();
        child<QAction>("actionHomePage")->trigger();
        child<QAction>("actionFeedback")->trigger();
        QCOMPARE(sink.urls,
                 QList<QUrl>({QUrl(info.appHelpURL), QUrl(info.appPublisherURL), QUrl(info.feedbackURL)}));
        QVERIFY(MessageBox::takeRecords().isEmpty());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        // An address that cannot be opened: each names the address it tried, with OK.
        QByteArray data = wparts::buildConstDat();
        for (const char* key : {"AppHelpURL=", "AppPublisherURL=", "AppFeedbackURL="})
            data.replace(key, "Unused=");
        QTemporaryDir program;
        w = std::make_unique<MainWindow>(nullptr, wparts::programFolder(program, data));
        // One answer for each of the three error boxes.
        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        child<QAction>("actionHelp")->trigger();
        child<QAction>("actionHomePage")->trigger();
        child<QAction>("actionFeedback")->trigger();
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 3);
        // With the key gone, nothing follows the prefix.
        QCOMPARE(boxes[0].text, kCannotOpenUrl);
        QCOMPARE(boxes[1].text, kCannotOpenUrl);
        for (const auto& box : boxes) {
            QCOMPARE(box.type, MessageType::Error);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    void openFailureIsReported_data()
    {
        QTest::addColumn<QString>("scheme");
        // Object name of the command to use.
        QTest::addColumn<QString>("command"); // an action, or a button when it ends in "Button"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // what the message names after its text
        // Paths are given with native separators, the form the messages show.
        const QString folder = QDir::toNativeSeparators(FDir.path());
        const QString pdf = QDir::toNativeSeparators(FDir.filePath(QStringLiteral("o.pdf")));
        QTest::newRow("Help") << "https" << "actionHelp" << kCannotOpenUrl << QString("help");
        QTest::newRow("open destination") << "file" << "openDestinationButton"
                                          << "The folder could not be opened: " << folder;
        QTest::newRow("list: open folder") << "file" << "listMenuOpenFolder"
                                           << "The folder could not be opened: " << folder;
        QTest::newRow("list: open PDF") << "file" << "listMenuOpenPdf"
                                        << "The PDF file could not be opened. Make sure a PDF viewer is installed."
                                        << QString();
    }

    void openFailureIsReported()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, address);
        // The data row holds only a marker; the full help address is put in here.
        if (address == QLatin1String("help"))
            address = QStringLiteral("https://orvane.example.org/help/");
        addRow(makeFile(QStringLiteral("o.pdf"), 100), 1);
        selectRow(0);
        child<QComboBox>("destinationCombo")->setEditText(FDir.path());
        // The desktop refuses: the handler has no such slot, so opening fails as without a file manager.
        UrlSink sink;
        // The handler names a slot that does not exist, so the call fails and opening reports
        // failure. ignoreMessage both swallows Qt's warning about it and requires that warning to
        // appear.
        QDesktopServices::setUrlHandler(scheme, &sink, "noSuchSlot");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("noSuchSlot")));
        MessageBox::queueAnswers({QMessageBox::Ok});
        // Push buttons are clicked; any other name is triggered as an action.
        if (command.endsWith(QLatin1String("Button")))
            child<QPushButton>(command.toLatin1().constData())->click();
        else
            trigger(command.toLatin1().constData());
        QDesktopServices::unsetUrlHandler(scheme);
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, text + address);
        QCOMPARE(boxes[0].type, MessageType::Error);
        QCOMPARE(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void languageMenuMarksTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Chinese") << "zh_CN";
        QTest::newRow("English again") << "en";
    }

    void languageMenuMarksTheCurrentLanguage()
    {
        QFETCH(QString, code);
        // Codes of the checked language actions; exactly one is expected.
        const auto marked = [this] {
            QStringList codes;
            for (QAction* a : child<QMenu>("languageMenu")->actions()) {
                if (a->isCheckable() && a->isChecked())
                    codes << a->data().toString();
            }
            return codes;
        };
        QCOMPARE(marked(), QStringList{"en"}); // at start
        // Language actions are named "Language_" followed by their code.
        child<QAction>(qPrintable(QStringLiteral("Language_") + code))->trigger();
        QCOMPARE(LanguageManager::instance().languageCode(), code);
        QCOMPARE(marked(), QStringList{code});
        // A switch made elsewhere moves the mark too.
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
        QCOMPARE(marked(), QStringList{"en"});
    }

    // Builds a window over an empty program folder, with no data file.
    void missingProgramData()
    {
        QTemporaryDir empty;
        // The error box comes up inside the constructor, so its answer is queued first.
        MessageBox::queueAnswers({QMessageBox::Ok});
        // A local window, not shown; it is destroyed when the function returns.
        MainWindow bare(nullptr, empty.path());
        const QList<MessageBox::Record> start = MessageBox::takeRecords();
        QCOMPARE(start.size(), 1);
        const QString path = empty.path() + QStringLiteral("/data/const.dat");
        QCOMPARE(start.first().text, QStringLiteral("Can't load program data.\nCheck file \"") + path +
                                         QStringLiteral("\" exists."));
        QCOMPARE(start.first().type, MessageType::Error);

        // Each web command reports the missing data instead of an address error.
        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        for (const char* name : {"actionHelp", "actionHomePage", "actionFeedback"})
            bare.findChild<QAction*>(QString::fromLatin1(name))->trigger();
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 3);
        for (const auto& box : boxes) {
            QCOMPARE(box.text, QStringLiteral("The program data file (data/const.dat) is missing or damaged. "
                                              "Please reinstall the program."));
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    void openPdfFileAndFolder()
    {
        UrlSink sink;
        // file addresses go to the sink instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "openUrl");
        QDir(FDir.path()).mkpath(QStringLiteral("sub"));
        const QString pdf = makeFile(QStringLiteral("sub/o.pdf"), 100);
        addRow(pdf, 1);
        // Row 1 lies in a folder that does not exist; row 2 is missing from a folder that does.
        addRow(FDir.filePath(QStringLiteral("nowhere/x.pdf")), 1);
        addRow(FDir.filePath(QStringLiteral("sub/gone.pdf")), 1);

        selectRow(0);
        trigger("listMenuOpenPdf");
        trigger("listMenuOpenFolder");
        // The folder opened is the PDF's parent folder, sub.
        QCOMPARE(sink.urls,
                 QList<QUrl>({QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(FDir.filePath("sub"))}));
        // A double click chooses the row's pages instead (gui/tst_pagepicker); the file opens from the menu.

        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
        selectRow(1);
        trigger("listMenuOpenPdf");
        trigger("listMenuOpenFolder");
        selectRow(2);
        trigger("listMenuOpenPdf");
        trigger("listMenuOpenFolder");
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        QCOMPARE(boxes.size(), 4);
        QCOMPARE(boxes[0].text, kPdfMissing);
        QCOMPARE(boxes[1].text, QStringLiteral("The folder of this PDF file no longer exists."));
        // Row 2's folder exists, yet opening its folder reports the missing PDF: the file is
        // checked first.
        QCOMPARE(boxes[2].text, kPdfMissing);
        QCOMPARE(boxes[3].text, kPdfMissing);
        for (const auto& box : boxes)
            QCOMPARE(box.type, MessageType::Error);
        // Only the two addresses from row 0 reached the desktop.
        QCOMPARE(sink.urls.size(), 2);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void alwaysShowAndExit()
    {
        // A checkable item; each trigger flips it.
        auto* item = child<QAction>("actionShowCompletion");
        item->trigger();
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());

        // Exit goes through the window's close, as the close button does.
        bool closed = false;
        // Marks that a Close event reached the window and returns false, so the window still
        // handles it.
        struct CloseSpy : QObject
        {
            bool* flag;
            explicit CloseSpy(bool* f) : flag(f)
            {
            }
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    *flag = true;
                return false;
            }
        } spy(&closed);
        w->installEventFilter(&spy);
        child<QAction>("actionQuit")->trigger();
        QVERIFY(closed);
        // The window is hidden but still owned by w, which cleanup destroys.
        QVERIFY(!w->isVisible());
        w->removeEventFilter(&spy);
    }

    void skin()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        // The desktop's look by default; the silver skin when chosen, and remembered.
        QCOMPARE(app->styleSheet(), QString());
        child<QAction>("actionSkinSilver")->trigger();
        // The silver style sheet names the file list by its object name.
        QVERIFY(app->styleSheet().contains(QStringLiteral("fileList")));
        w->close();
        // A new window reads the remembered skin from the settings the first one saved.
        w = std::make_unique<MainWindow>(nullptr, kBin);
        QVERIFY(app->styleSheet().contains(QStringLiteral("fileList")));
        QVERIFY(child<QAction>("actionSkinSilver")->isChecked());
        child<QAction>("actionSkinSystem")->trigger();
        QCOMPARE(app->styleSheet(), QString());
        // A missing skin file leaves the desktop's look, without a message.
        QVERIFY(!MainWindow::loadSkin(FDir.filePath(QStringLiteral("missing.skn"))));
        QVERIFY(!MainWindow::loadSkin(FDir.filePath(QStringLiteral("missing.skn"))));
        QCOMPARE(app->styleSheet(), QString());
        QVERIFY(MessageBox::takeRecords().isEmpty());
        // The real skin file from the program folder loads and sets a style sheet.
        QVERIFY(MainWindow::loadSkin(kBin + QStringLiteral("/skin/2010Silver_Aero.skn")));
        QVERIFY(!app->styleSheet().isEmpty());
    }
};

// Creates the QApplication and runs every test slot in order. The moc include is needed because
// classes with Q_OBJECT are defined in this file.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
