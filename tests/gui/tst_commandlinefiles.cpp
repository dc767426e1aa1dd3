// Files from the command line and from later starts, on the real window: they enter as the add commands
// take them, and never while the window is busy with something else.

#include "AppInfo.h"
#include "AddFilesTestSupport.h"
#include "WindowParts.h"
#include "DesktopIntegration.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "RejectedFilesDialog.h"
#include "ProgressDialog.h"
#include "PasswordPrompt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace addtest;

// Holds the add on its password question until `release` is set, then cancels.
// A password question that runs `whileAsking` before it answers (leaving the file out): whatever that
// checks happens while an add command is under way.
class HeldPrompt : public PasswordPrompt
{
public:
    bool ask(const QString&, const QString&, QString&) override
    {
        if (whileAsking)
            whileAsking();
        return false;
    }
    std::function<void()> whileAsking;
};

class tst_commandlinefiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        if (!QFileInfo::exists(corpus("MANIFEST.tsv")))
            QSKIP("the PDF corpus (ORVANE_CORPUS_DIR) is not available");
        QVERIFY(m_dir.isValid());
        MessageBox::resetTestHooks();
        m_form = new MainWindow(nullptr, QStringLiteral(ORVANE_BIN_DIR));
        m_form->show();
        m_prompt.asked = 0;
        wparts::pageCounter(m_form)->setPasswordPrompt(&m_prompt);
    }

    void cleanup()
    {
        closeModals();
        delete m_form;
        m_form = nullptr;
    }

    void startNamesTheDesktopEntryAndIcon()
    {
        DesktopIntegration desktop(m_dir.filePath(QStringLiteral("names.socket")));
        QVERIFY(desktop.start({QStringLiteral("orvane")}, Corpus));
        QCOMPARE(QGuiApplication::desktopFileName(), AppInfo::desktopId());
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    void filesAsAddFoldersAsAddFolderOneReport()
    {
        const QString plain = corpus("minimal-document.pdf");
        const QString locked = corpus("libreoffice-writer-password.pdf");
        const QString missing = m_dir.filePath(QStringLiteral("gone.pdf"));
        const QString tree = m_dir.filePath(QStringLiteral("Bücher"));
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/tief")));
        const QString nested = tree + QStringLiteral("/tief/a b.pdf");
        QVERIFY(QFile::copy(corpus("Lorem Ipsum - Andrew Jackson.pdf"), nested));
        QVERIFY(QFile::copy(corpus("smile-png-renamed.pdf"), tree + QStringLiteral("/kaputt.pdf")));

        auto rows = catchReport(this);
        QSignalSpy ended(m_form, &MainWindow::filesAdded);
        m_form->addCommandLinePaths({plain, tree, missing, plain, locked});
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 20000);

        QCOMPARE(listedPaths(), (QStringList{plain, nested}));
        QCOMPARE(wparts::entries(m_form).at(1).pageCount, 2);
        QCOMPARE(m_prompt.asked, 1);
        // Files first (in the given order), then what the folder search found.
        const ReportRows expected = {{plain, "Existing PDF"},
                                     {missing, "File not found"},
                                     {tree + QStringLiteral("/kaputt.pdf"), "Invalid PDF"},
                                     {locked, "No password given"}};
        QCOMPARE(*rows, expected);
        QVERIFY(!wparts::progressDialog(m_form)->isVisible());
        QVERIFY(!wparts::isAdding(m_form));
    }

    void laterStartWaitsWhileWindowIsBusy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("a dialog is open") << "dialog";
        QTest::newRow("an add command runs") << "adding";
    }

    void laterStartWaitsWhileWindowIsBusy()
    {
        QFETCH(QString, busy);
        const QString first = corpus("minimal-document.pdf");
        const QString later = corpus("ünïcödé-日本語-habibi.pdf");

        DesktopIntegration desktop(m_dir.filePath(QStringLiteral("hand-off.socket")));
        QVERIFY(desktop.start({QStringLiteral("orvane"), first}, Corpus));
        QCOMPARE(desktop.role(), SingleInstance::Role::Primary);
        desktop.attach(m_form);
        QTRY_COMPARE(listedPaths(), QStringList{first});

        // The second start, as its own client: it returns once the window has the paths, and nothing
        // enters the list while the window is busy.
        const auto secondStartWaits = [&] {
            std::atomic<bool> handedOff{false};
            std::thread second([&] {
                SingleInstance start(m_dir.filePath(QStringLiteral("hand-off.socket")));
                handedOff = start.handOffOrListen({later}) == SingleInstance::Role::HandedOff;
            });
            const auto join = qScopeGuard([&] { second.join(); });
            QTRY_VERIFY(handedOff);
            // Let the queued delivery and a few retries pass: nothing may enter meanwhile.
            for (int i = 0; i < 3; ++i)
                QTest::qWait(250);
            QCOMPARE(listedPaths(), QStringList{first});
        };

        if (busy == QLatin1String("dialog")) {
            QDialog dialog(m_form);
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
            secondStartWaits();
            dialog.close();
        } else {
            // An add that asks for a password: the second start comes while the question is open.
            HeldPrompt held;
            bool checked = false;
            held.whileAsking = [&] {
                secondStartWaits();
                checked = true;
            };
            wparts::pageCounter(m_form)->setPasswordPrompt(&held);
            auto rows = catchReport(this); // the file left out is reported when the add ends
            m_form->addCommandLinePaths({corpus("libreoffice-writer-password.pdf")});
            QTRY_VERIFY_WITH_TIMEOUT(checked, 30000);
        }
        QTRY_COMPARE(listedPaths(), (QStringList{first, later}));
    }

    void keyboardReachesTheWindowAfterAHandOver()
    {
        // The second start came from another window (a terminal, a file manager); once its files are
        // in, the keys act in the list again without a click.
        const QString first = corpus("minimal-document.pdf");
        const QString later = corpus("Lorem Ipsum - Andrew Jackson.pdf");
        DesktopIntegration desktop(m_dir.filePath(QStringLiteral("keys.socket")));
        QVERIFY(desktop.start({QStringLiteral("orvane"), first}, Corpus));
        desktop.attach(m_form);
        QTRY_COMPARE(listedPaths(), QStringList{first});

        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(elsewhere.isActiveWindow(), 20000); // a loaded machine activates late
        QSignalSpy ended(m_form, &MainWindow::filesAdded);
        std::thread second([&] {
            SingleInstance start(m_dir.filePath(QStringLiteral("keys.socket")));
            start.handOffOrListen({later});
        });
        const auto join = qScopeGuard([&] { second.join(); });
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 1, 20000);
        QCOMPARE(listedPaths(), (QStringList{first, later}));

        QTRY_VERIFY_WITH_TIMEOUT(m_form->isActiveWindow(), 20000);
        auto* list = m_form->findChild<QAbstractItemView*>(QStringLiteral("fileList"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), list, 20000);
        wparts::selectRow(m_form, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(wparts::currentRow(m_form), 1);
    }

private:
    QStringList listedPaths() const
    {
        return addtest::listedPaths(m_form);
    }

    QTemporaryDir m_dir;
    MainWindow* m_form = nullptr;
    CancelPrompt m_prompt;
};

QTEST_MAIN(tst_commandlinefiles)
#include "tst_commandlinefiles.moc"
