// The page picker opened from the main window over real corpus files: opening it three ways, choosing
// pages with the mouse and the keys, and what OK and Cancel leave in the page controls and the row.

#include "LanguageManager.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "PageGridView.h"
#include "PagePickerDialog.h"
#include "TestSupport.h"
#include "ThumbnailRenderer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using testsupport::Corpus;

namespace
{
// Directory holding the built program, with a trailing slash so file names can be appended; it is
// passed to each MainWindow and used to find the Langs folder.
const QString kBin = QStringLiteral(ORVANE_BIN_DIR "/");
const QString kBook = QStringLiteral("GeoTopo-komprimiert.pdf"); // 117 pages
} // namespace

// Each test function gets a new MainWindow from init(), and cleanup() destroys it, so no rows,
// choices or open dialogs carry over between tests.
class tst_pagepicker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> w;
    // Answers password questions from the queued `answers` and counts them in `asked`; init()
    // resets both before each test.
    testsupport::QueuedPasswordPrompt m_prompt;
    // Holds files the tests write themselves; gone.pdf only ever has its path taken here and is
    // never written.
    QTemporaryDir m_dir;

    // Looks a child up by object name at any depth; a missing name is logged before the null
    // result makes the caller fail.
    template <typename T> T* child(QObject* parent, const char* name) const
    {
        T* found = parent->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    QTableView* fileList() const
    {
        return child<QTableView>(w.get(), "fileList");
    }
    QLineEdit* pageField() const
    {
        return child<QLineEdit>(w.get(), "pageSelectionEdit");
    }
    // The queued name makes the next open-file dialog return it without asking; selecting row
    // count-1 selects the new row only if the model appends at the end.
    void add(const QString& path)
    {
        OpenFileDialog::setNextFileNames({path});
        child<QAction>(w.get(), "actionAddFiles")->trigger();
        fileList()->selectRow(w->listModel()->count() - 1);
    }
    // The open picker, once it is on screen.
    PagePickerDialog* picker() const
    {
        // A picker that is closed but not yet deleted is hidden, so it counts as gone here;
        // close() waits separately for deletion.
        auto* dialog = w->findChild<PagePickerDialog*>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    PageGridView* grid() const
    {
        return child<PageGridView>(picker(), "pageGrid");
    }
    void clickPage(int page, Qt::KeyboardModifiers modifiers = {})
    {
        // Pages are 1-based and model rows 0-based, so page 2 is row 1. Scrolling first brings the
        // cell into the viewport so that the click lands on it.
        const QModelIndex index = grid()->model()->index(page - 1, 0);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, grid()->visualRect(index).center());
    }
    void clickButton(const char* name)
    {
        auto* button = child<QPushButton>(picker(), name);
        // A failed check here returns from this helper only; the calling test keeps running but is
        // already marked failed.
        QVERIFY2(button && button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void openByButton()
    {
        auto* button = child<QPushButton>(w.get(), "pickPagesButton");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Polls rather than checking once, so the picker may also appear after events are
        // processed.
        QTRY_VERIFY(picker());
    }
    // Closes the picker with `button` and waits until it is gone.
    void close(const char* button)
    {
        // The QPointer becomes null only when the dialog object is destroyed, so the wait below
        // covers deletion, not just hiding.
        QPointer<PagePickerDialog> dialog = picker();
        clickButton(button);
        QTRY_VERIFY(!dialog);
    }

private slots:
    void initTestCase()
    {
        // Every test needs corpus files, so without them the whole class is skipped.
        if (!testsupport::HaveCorpus())
            QSKIP("The PDF corpus is not available (ORVANE_CORPUS_DIR)");
        // Redirects standard paths to test locations so that settings written by the window stay
        // out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        LanguageManager::instance().setFolder(kBin + QStringLiteral("Langs"));
    }

    void init()
    {
        MessageBox::resetTestHooks();
        m_prompt.answers.clear();
        m_prompt.asked = 0;
        w = std::make_unique<MainWindow>(nullptr, kBin);
        // Routes the page counter's password questions to m_prompt so no real dialog blocks the
        // test.
        w->pageCounter()->setPasswordPrompt(&m_prompt);
        w->show();
        // Waits until the window is on screen so that the simulated clicks and keys reach it.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        // Closes any modal dialog a failed test left open before the window that owns it is
        // destroyed.
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        w.reset();
        // Drops any file names not used, so they do not answer the next test's open-file dialog.
        OpenFileDialog::clearNextFileNames();
        MessageBox::resetTestHooks();
    }

    void choosesPagesByClicks()
    {
        add(Corpus(kBook));
        openByButton();
        QVERIFY(picker()->isModal());
        QCOMPARE(picker()->pageCount(), 117);
        // Every page to start with, as the row has it ("All Pages").
        QCOMPARE(picker()->selectedPages().size(), 117);
        QCOMPARE(child<QLabel>(picker(), "selectionLabel")->text(),
                 QStringLiteral("Selected pages: 117 of 117"));

        // Trace: a plain click gives {2}; Shift+4 spans 2..4; Ctrl+7 adds 7 and Ctrl+3 takes 3
        // out, leaving {2, 4, 7}.
        clickPage(2);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{2}));
        clickPage(4, Qt::ShiftModifier);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{2, 3, 4}));
        clickPage(7, Qt::ControlModifier);
        clickPage(3, Qt::ControlModifier);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{2, 4, 7}));
        // Ctrl+3 puts 3 back and makes it the anchor, so Ctrl+Shift+12 adds 3..12 to {2, 3, 4, 7}.
        clickPage(3, Qt::ControlModifier);
        // Shift+click runs in page order from the last page clicked (3), across grid rows; with Ctrl it
        // adds to what is chosen.
        clickPage(12, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // Without Ctrl the range replaces the choice and keeps anchor 3, giving {3, 4, 5}; Ctrl+7
        // and Ctrl+2 then make {2, 3, 4, 5, 7}, five pages.
        clickPage(5, Qt::ShiftModifier);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{3, 4, 5}));
        clickPage(7, Qt::ControlModifier);
        clickPage(2, Qt::ControlModifier);
        QCOMPARE(child<QLabel>(picker(), "selectionLabel")->text(),
                 QStringLiteral("Selected pages: 5 of 117"));

        // OK writes the choice back in compressed form: 2..5 becomes "2-5". It reaches the radio
        // button, the field, the entry and column 3 of the list.
        close("okButton");
        QVERIFY(child<QRadioButton>(w.get(), "somePagesRadio")->isChecked());
        QVERIFY(pageField()->isEnabled());
        QCOMPARE(pageField()->text(), QStringLiteral("2-5, 7"));
        QCOMPARE(w->entries().at(0).pages.text(), QStringLiteral("2-5, 7"));
        QCOMPARE(fileList()->model()->index(0, 3).data().toString(), QStringLiteral("2-5, 7"));
    }

    void thumbnailsFollowTheScreen()
    {
        add(Corpus(kBook));
        openByButton();
        // The renderer's indexes are 0-based: index 116 is page 117.
        ThumbnailRenderer* renderer = picker()->renderer();
        // The first screenful is drawn; the last page is not asked for until it is on screen.
        QTRY_VERIFY_WITH_TIMEOUT(renderer->isCached(0), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(renderer->isCached(5), 30000);
        QVERIFY(!renderer->isCached(116));
        grid()->scrollToBottom();
        QTRY_VERIFY_WITH_TIMEOUT(renderer->isCached(116), 30000);
        // Jumping to the bottom skips the middle pages, so fewer than all 117 are cached.
        QVERIFY(renderer->cachedCount() < 117);
    }

    void reopeningShowsTheChoiceAndCancelKeepsIt()
    {
        add(Corpus(kBook));
        child<QRadioButton>(w.get(), "somePagesRadio")->click();
        // The text is deliberately out of order, so the picker's sorted view can be told apart
        // from the row's own text.
        pageField()->setText(QStringLiteral("9, 3, 5-6"));

        // A double click on the row opens it on the row's choice.
        emit fileList()->doubleClicked(fileList()->model()->index(0, 1));
        QTRY_VERIFY(picker());
        QCOMPARE(picker()->selectedPages(), (QVector<int>{3, 5, 6, 9}));
        // The current cell is row 2, page 3, the lowest page in the choice.
        QCOMPARE(grid()->currentIndex().row(), 2);
        clickButton("selectNoneButton");
        QVERIFY(picker()->selectedPages().isEmpty());
        // Nothing chosen leaves nothing to convert.
        QVERIFY(!child<QPushButton>(picker(), "okButton")->isEnabled());
        clickPage(1);
        close("cancelButton");
        // Cancel leaves the unsorted text as typed, even though page 1 was chosen in between, so
        // nothing is written back.
        QCOMPARE(pageField()->text(), QStringLiteral("9, 3, 5-6"));
        QCOMPARE(w->entries().at(0).pages.text(), QStringLiteral("9, 3, 5-6"));

        // The row's menu opens it too; every page chosen is "All Pages".
        auto* menuItem = child<QAction>(w.get(), "listMenuPickPages");
        QVERIFY(child<QMenu>(w.get(), "fileListMenu")->actions().contains(menuItem));
        QVERIFY(menuItem->isEnabled());
        menuItem->trigger();
        QTRY_VERIFY(picker());
        QCOMPARE(picker()->selectedPages(), (QVector<int>{3, 5, 6, 9}));
        clickButton("selectAllButton");
        close("okButton");
        // Choosing every page turns the row back to all pages: the field is disabled instead of
        // holding "1-117".
        QVERIFY(child<QRadioButton>(w.get(), "allPagesRadio")->isChecked());
        QVERIFY(!pageField()->isEnabled());
        QVERIFY(w->entries().at(0).pages.isAllPages());

        openByButton();
        QCOMPARE(picker()->selectedPages().size(), 117);
        close("cancelButton");
        QVERIFY(w->entries().at(0).pages.isAllPages());
    }

    void choosesPagesByKeys()
    {
        add(Corpus(kBook));
        child<QRadioButton>(w.get(), "somePagesRadio")->click();
        pageField()->setText(QStringLiteral("1"));
        openByButton();
        PageGridView* view = grid();
        QCOMPARE(picker()->selectedPages(), (QVector<int>{1}));
        // From the current page 1, each Shift+Right extends the range by one page.
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{1, 2, 3}));
        // A plain arrow moves to page 4 and makes it the only choice; Space then toggles the
        // current page off and on.
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{4}));
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(picker()->selectedPages().isEmpty());
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{4}));
        // Shift+Down runs on in page order to the page below.
        const int columns = view->viewport()->width() / view->gridSize().width();
        QVERIFY(columns > 1);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(picker()->selectedPages().size(), columns + 1);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(picker()->selectedPages().size(), 117);
        // End moves to the last page and, with no modifier, chooses it alone.
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(picker()->selectedPages(), (QVector<int>{117}));
        // Return on the dialog closes it and writes the choice, as OK does.
        QTest::keyClick(picker(), Qt::Key_Return);
        QTRY_VERIFY(!picker());
        QCOMPARE(pageField()->text(), QStringLiteral("117"));
    }

    void protectedFileOpensWithItsPassword()
    {
        m_prompt.answers = {QStringLiteral("openpassword")};
        add(Corpus(QStringLiteral("libreoffice-writer-password.pdf")));
        // The password is asked once, when the row is added.
        QCOMPARE(m_prompt.asked, 1);
        openByButton();
        QCOMPARE(picker()->pageCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(picker()->renderer()->isCached(0), 30000);
        // The picker and its renderer open the file without a second question.
        QCOMPARE(m_prompt.asked, 1); // not asked again
    }

    void followsTheLanguage()
    {
        add(Corpus(kBook));
        openByButton();
        clickPage(3);
        // Page 3 was clicked before the switch, so the label is checked with one page chosen and
        // the choice must survive both switches.
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
        QTRY_COMPARE(picker()->windowTitle(), QStringLiteral("选择页面"));
        QCOMPARE(child<QLabel>(picker(), "selectionLabel")->text(), QStringLiteral("已选页面：1 / 117"));
        QCOMPARE(child<QPushButton>(picker(), "selectAllButton")->text(), QStringLiteral("全选(&A)"));
        // The file name is shown as it is and is not translated.
        QCOMPARE(child<QLabel>(picker(), "fileLabel")->text(), kBook);
        QCOMPARE(grid()->model()->index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("第 3 页"));
        QCOMPARE(child<QPushButton>(w.get(), "pickPagesButton")->text(), QStringLiteral("选页(&G)..."));
        QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
        QTRY_COMPARE(picker()->windowTitle(), QStringLiteral("Choose Pages"));
        QCOMPARE(child<QLabel>(picker(), "selectionLabel")->text(),
                 QStringLiteral("Selected pages: 1 of 117"));
        QCOMPARE(picker()->selectedPages(), (QVector<int>{3}));
    }

    void closesAtOnceOnAPageThatNeverEnds()
    {
        const QString endless = m_dir.filePath(QStringLiteral("endless.pdf"));
        testsupport::WriteFile(endless, testsupport::EndlessPdf());
        add(endless);
        QCOMPARE(w->entries().size(), 1);
        QCOMPARE(w->entries().at(0).pageCount, 1);
        openByButton();
        ThumbnailRenderer* renderer = picker()->renderer();
        // Its one page is on screen and a helper is stuck in it.
        QTRY_VERIFY_WITH_TIMEOUT(renderer->isDrawing(0), 30000);
        const QList<qint64> helpers = renderer->helperProcessIds();
        QVERIFY(!helpers.isEmpty());

        QElapsedTimer clock;
        clock.start();
        QPointer<PagePickerDialog> dialog = picker();
        clickButton("cancelButton");
        // The picker is hidden by the time the click returns, and its helpers must already be
        // dead, within a second of the click.
        QVERIFY(!picker());
        for (const qint64 pid : helpers)
            QVERIFY2(!testsupport::ProcessIsAlive(pid), qPrintable(QString::number(pid)));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // Deleting the dialog object may happen later, so that part is polled.
        QTRY_VERIFY(!dialog);
        // The window goes on: the picker opens again.
        openByButton();
        close("cancelButton");
        // Cancel left the row's choice at the default PageSelection.
        QCOMPARE(w->entries().at(0).pages, PageSelection());
    }

    void needsARowAndAReadableFile()
    {
        auto* button = child<QPushButton>(w.get(), "pickPagesButton");
        // With no row selected the button is disabled.
        QVERIFY(!button->isEnabled());
        const QString gone = m_dir.filePath(QStringLiteral("gone.pdf"));
        // Rows appended directly with a page count of 3, bypassing the open-file path: one file
        // that does not exist and one that is not a PDF.
        w->listModel()->append(gone, 3);
        const QString notPdf = m_dir.filePath(QStringLiteral("fake.pdf"));
        testsupport::WriteFile(notPdf, "not a PDF");
        w->listModel()->append(notPdf, 3);
        QVERIFY(!button->isEnabled());

        // One OK is queued for each of the two expected message boxes.
        MessageBox::queueAnswers({QMessageBox::Ok, QMessageBox::Ok});
        QList<MessageBox::Record> boxes;
        for (int row : {0, 1}) {
            fileList()->selectRow(row);
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!picker());
            // The helper reads the file; its answer comes through the event loop.
            QTRY_COMPARE_WITH_TIMEOUT((boxes += MessageBox::takeRecords()).size(), row + 1, 30000);
            QVERIFY(!picker());
        }
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(0).text, QStringLiteral("The PDF file no longer exists."));
        QCOMPARE(boxes.at(1).text, QStringLiteral("The pages of this PDF file could not be read."));
        // The failed open leaves row 1's choice at the default.
        QCOMPARE(w->entries().at(1).pages, PageSelection());

        fileList()->clearSelection();
        // Clearing the selection disables the button again, even with rows in the list.
        QVERIFY(!button->isEnabled());
    }
};

QTEST_MAIN(tst_pagepicker)
#include "tst_pagepicker.moc"
