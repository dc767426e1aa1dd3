// The main window's keyboard shortcuts, pressed on the shown window.

#include "LanguageManager.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "PdfListModel.h"
#include "TestSupport.h"
#include "WindowParts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{
// Program folder passed to each MainWindow and used for its translations.
const QString kBin = QStringLiteral(ORVANE_BIN_DIR);

// Receives the addresses the window asks the desktop to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order the window asked for them.
    QList<QUrl> urls;
public slots:
    // Called by name through QDesktopServices::setUrlHandler, so the slot name must match the
    // string given there.
    void openUrl(const QUrl& url)
    {
        urls.append(url);
    }
};
} // namespace

// A fresh window is shown before each data row and destroyed after it, and the dialog and message
// box hooks are cleared, so no row sees state left by another.
class tst_keyboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> w;
    QTemporaryDir m_dir;

    // Finds a descendant by object name; a missing one is logged with its name and returned as
    // null for the caller's check.
    template <typename T> T* child(const char* name) const
    {
        T* found = w->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    // 100 bytes of 'x' under the temporary folder; it is appended with a stated page count, so the
    // list never has to read it as a PDF.
    QString makeFile(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        testsupport::WriteFile(path, QByteArray(100, 'x'));
        return path;
    }

private slots:
    void initTestCase()
    {
        // Test mode sends settings to test locations, away from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        LanguageManager::instance().setFolder(kBin + QStringLiteral("/Langs"));
    }

    void init()
    {
        MessageBox::resetTestHooks();
        w = std::make_unique<MainWindow>(nullptr, kBin);
        w->show();
        QApplication::setActiveWindow(w.get());
        // Window-wide shortcuts only reach an active window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

    void cleanup()
    {
        w.reset();
        OpenFileDialog::clearNextFileNames();
        MessageBox::resetTestHooks();
    }

    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("running");

        // Rows default to focus on the file list and no run in progress.
        const auto row = [&](const char* name, const QKeySequence& keys, const char* command,
                             bool running = false, const QString& focus = QStringLiteral("fileList")) {
            QTest::newRow(name) << keys << focus << QString::fromLatin1(command) << running;
        };
        row("Ctrl+O adds files", QKeySequence::Open, "add files");
        row("Ctrl+Shift+O adds a folder", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), "add folder");
        row("Delete removes the selected row", QKeySequence::Delete, "remove");
        // The same key as the row above, but the page field takes it, so no list row may go.
        row("Delete in the page field deletes text", QKeySequence::Delete, "delete text", false,
            QStringLiteral("pageSelectionEdit"));
        row("Ctrl+Return converts", QKeySequence(Qt::CTRL | Qt::Key_Return), "convert");
        row("Ctrl+Enter converts", QKeySequence(Qt::CTRL | Qt::Key_Enter), "convert");
        row("F1 opens the help", QKeySequence::HelpContents, "help");
        row("Ctrl+Q quits", QKeySequence(Qt::CTRL | Qt::Key_Q), "quit");
        row("Ctrl+O is off during a run", QKeySequence::Open, "add files", true);
        row("Delete is off during a run", QKeySequence::Delete, "remove", true);
        row("Ctrl+Return is off during a run", QKeySequence(Qt::CTRL | Qt::Key_Return), "convert", true);
    }
    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focus);
        QFETCH(QString, command);
        QFETCH(bool, running);

        // Two rows, the first selected; the page field edits it.
        PdfListModel* model = wparts::listModel(w.get());
        model->append(makeFile(QStringLiteral("a.pdf")), 3);
        model->append(makeFile(QStringLiteral("b.pdf")), 3);
        // The convert rows need an empty list, so that without a run the key ends in the "list is
        // empty" message box.
        if (command == QLatin1String("convert"))
            model->clear();
        if (running) {
            if (!testsupport::HaveCorpus())
                QSKIP("the PDF corpus (ORVANE_CORPUS_DIR) is not available");
            // The running rows need a real conversion in progress, hence the corpus.
            QVERIFY(wparts::startLongRun(w.get(), m_dir.filePath(QStringLiteral("out"))));
        }
        // By the model: keyboard modifiers left by an earlier row would extend it.
        wparts::selectRow(w.get(), 0);
        auto* pages = child<QLineEdit>("pageSelectionEdit");
        if (command == QLatin1String("delete text")) {
            child<QRadioButton>("somePagesRadio")->click();
            // With the cursor at 0, Delete removes the character after it: "12-3" becomes "2-3".
            pages->setText(QStringLiteral("12-3"));
            pages->setCursorPosition(0);
        }
        QWidget* target = child<QWidget>(focus.toLatin1().constData());
        QVERIFY(target);
        target->setFocus();

        UrlSink sink;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "openUrl");
        // The file dialog returns at once, choosing nothing.
        OpenFileDialog::setNextFileNames({});
        // Answers the one message box a command may show without a run; a run must show none.
        if (!running)
            MessageBox::queueAnswers({QMessageBox::Ok});
        // The folder picker is modal: note which dialog opened and close it.
        QString modal;
        if (command == QLatin1String("add folder")) {
            // A zero-delay timer fires inside the modal dialog's own event loop; closing the
            // dialog lets keySequence return.
            QTimer::singleShot(0, this, [&modal] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    modal = dialog->objectName();
                    dialog->close();
                }
            });
        }

        const int rowsBefore = model->count();
        // Sent to the focused widget, so the page field row tests the field's own handling of the
        // key.
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), keys);
        // Taken before stopRun, so only boxes caused by the key press are counted.
        const QList<MessageBox::Record> boxes = MessageBox::takeRecords();
        if (running)
            QVERIFY(wparts::stopRun(w.get()));
        // The sink is local; leaving it registered would point the handler at a destroyed object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        if (command == QLatin1String("add files")) {
            // The file dialog exists only if the shortcut acted; during a run it must not appear.
            QCOMPARE(w->findChild<QFileDialog*>(QStringLiteral("openFileDialog")) != nullptr, !running);
            QVERIFY(boxes.isEmpty());
        } else if (command == QLatin1String("add folder")) {
            QCOMPARE(modal, QStringLiteral("FolderPickerDialog"));
        } else if (command == QLatin1String("remove")) {
            // One press, one row.
            QCOMPARE(model->count(), running ? rowsBefore : rowsBefore - 1);
        } else if (command == QLatin1String("delete text")) {
            QCOMPARE(pages->text(), QStringLiteral("2-3"));
            QCOMPARE(model->count(), rowsBefore);
        } else if (command == QLatin1String("convert")) {
            QCOMPARE(boxes.size(), running ? 0 : 1);
            if (!running)
                QCOMPARE(boxes.first().text,
                         QStringLiteral("The file list is empty. Please add PDF files first."));
        } else if (command == QLatin1String("help")) {
            QCOMPARE(sink.urls.size(), 1);
            QCOMPARE(sink.urls.first(), QUrl(QStringLiteral("https://orvane.example.org/help/")));
        } else if (command == QLatin1String("quit")) {
            QVERIFY(!w->isVisible());
        } else {
            // A data row with a command not handled here fails instead of passing unchecked.
            QFAIL("unknown command");
        }
    }
};

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
