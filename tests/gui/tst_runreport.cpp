// What the window tells about a run while it goes and when it ends: the page under way, what the
// report says of each file, and the notice of an end that happens while the user works elsewhere.

#include "ConvertTestSupport.h"

#include <QDBusConnection>
#include <QLabel>
#include <QProcess>

using namespace convtest;
using testsupport::PdfOfObjects;
using testsupport::PdfStream;

namespace
{
// Written PDFs of the kinds one renderer loses (as the command line's renderer tests write them).
const QByteArray kText = "BT /F1 24 Tf 72 700 Td (Hello world) Tj ET\n";
// With page(), these make up a one-page document. Page 3 refers to its contents as 4 0 R and to
// font F1 as 5 0 R, so each object list puts the stream fourth and kFont fifth.
const QByteArray kCatalog = "<< /Type /Catalog /Pages 2 0 R >>";
const QByteArray kOnePage = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
const QByteArray kFont = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";



// Stand-in for a desktop's notification server, registered on the test's own session bus.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Each Notify call appends one entry to all three lists, so equal indexes belong to the same
    // notice.
    QStringList summaries;
    QStringList bodies;
    QStringList desktopEntries;

public slots:
    // The parameter list matches the freedesktop Notify method, which ExportAllSlots publishes on
    // the bus. The returned id is the running count of notices, 1 for the first.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(appName)
        Q_UNUSED(replacesId)
        Q_UNUSED(appIcon)
        Q_UNUSED(actions)
        Q_UNUSED(timeout)
        summaries << summary;
        bodies << body;
        // When the sender gives no desktop-entry hint, an empty string is stored, so the list
        // length still matches summaries.
        desktopEntries << hints.value(QStringLiteral("desktop-entry")).toString();
        return static_cast<uint>(summaries.size());
    }
};

// Every row in this file calls it with the default contents 4 0 R. The page is US Letter (612 x
// 792) and uses the font at object 5 as F1.
QByteArray page(const QByteArray& contents = "4 0 R")
{
    return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " + contents +
           " /Resources << /Font << /F1 5 0 R >> >> >>";
}
} // namespace

class tst_runreport : public QObject, private WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the corpus, the whole test case is skipped before any bus is started.
        if (!HaveCorpus())
            QSKIP("The PDF corpus is missing (set ORVANE_CORPUS_DIR).");
        QVERIFY(PrepareHome());
        // A session bus of the test's own, before anything asks for one; none of the user's.
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        // The code waits up to 10 s for that line. If the daemon is missing or says nothing,
        // m_busAddress stays empty and the notification rows skip.
        if (m_bus.waitForStarted() && m_bus.waitForReadyRead(10000))
            m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
        // This runs before anything connects to the session bus. Without a daemon, the address
        // points at a path that does not exist, so the program under test can never reach the
        // user's real bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.isEmpty() ? QByteArray("unix:path=/nonexistent")
                                                                    : m_busAddress.toUtf8());
    }

    void cleanupTestCase()
    {
        // The daemon lives for the whole test case, and it is killed only after every row has run.
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void init()
    {
        QVERIFY(StartTest());
    }

    void cleanup()
    {
        EndTest();
    }

    // The endless file comes first, so the run stays on its only page. The six-page corpus file
    // after it waits. The label must name that page within 60 s.
    void progressNamesTheStuckPage()
    {
        // A page that never ends: the progress says which file and page the run waits for.
        const QString endless = Tmp("endless.pdf");
        testsupport::WriteFile(endless, testsupport::EndlessPdf());
        TWindow w;
        QCOMPARE(w.add(endless), 1);
        QCOMPARE(w.add(Corpus(QStringLiteral("imagemagick-images.pdf"))), 6);
        w.SetOutput(2, 18, Tmp());
        w.Convert();
        // Convert must already have started the run when it returns, before any events are
        // processed.
        QVERIFY(wparts::isConverting(w.Form.get()));
        QLabel* label = w.Progress()->messageLabel();
        QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("Converting endless.pdf, page 1 of 1"), 60000);
        // The run is stopped here; otherwise the endless page would keep the worker busy into
        // cleanup.
        QVERIFY(wparts::stopRun(w.Form.get()));
    }

    void reportSaysWhatTheCommandLineSays_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("notes"); // after "<path>: "
        // qCompress puts a 4-byte length in front of the zlib data, so mid(4) leaves a bare zlib
        // stream whose first byte can then be spoiled.
        QByteArray damagedStream = qCompress(kText).mid(4);
        damagedStream[0] = 'h'; // the zlib header no longer checks
        // The second argument adds /Info 2 0 R, which points the document information entry at the
        // Pages node. The expected note says the older reader drew page 1.
        QTest::newRow("catalog fault: the older reader draws it")
            << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(kText), kFont}, "/Info 2 0 R ")
            << QStringList{QStringLiteral("drawn by Ghostscript's older PDF reader: page 1")};
        // /Count claims 5 pages, but the kids are objects 3 and 6, both built by page(). The note
        // reports the 2 pages that exist.
        QTest::newRow("wrong /Count: the pages that exist")
            << PdfOfObjects({kCatalog, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 5 >>", page(), PdfStream(kText), kFont, page()})
            << QStringList{QStringLiteral("its page tree states a wrong page count; pages it holds: 2")};
        QTest::newRow("damaged content stream: kept with a warning")
            << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(damagedStream, true), kFont})
            << QStringList{QStringLiteral("the PDF is damaged; page 1 may be incomplete")};
        // An empty notes list means CompletedNotes must also be empty.
        QTest::newRow("sound file: nothing to say")
            << PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(kText), kFont}) << QStringList();
    }

    // Notes are compared exactly and in order, each prefixed with the file's path and ": ". A
    // damaged file must still count as converted, with no failures.
    void reportSaysWhatTheCommandLineSays()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, notes);
        const QString path = Tmp("doc.pdf");
        testsupport::WriteFile(path, file);
        QDir().mkpath(Tmp("out"));
        TWindow w;
        QVERIFY(w.add(path) > 0);
        w.SetOutput(2, 36, Tmp("out"));
        DialogDriver driver;
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QTRY_VERIFY(driver.Done());
        QVERIFY2(driver.Unexpected.isEmpty(), qPrintable(driver.Unexpected.join(u',')));
        QCOMPARE(driver.CompletedTexts, QStringList{Completed(1, 1)});
        QStringList expected;
        for (const QString& note : notes)
            expected << path + QStringLiteral(": ") + note;
        QCOMPARE(driver.CompletedNotes, expected);
        QVERIFY(driver.CompletedFailures.isEmpty());
    }

    void endInTheBackgroundIsNotified_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("active");
        QTest::newRow("a notification service runs") << true << false;
        QTest::newRow("the window is active: no notice") << true << true;
        QTest::newRow("no notification service: nothing") << false << false;
    }

    void endInTheBackgroundIsNotified()
    {
        QFETCH(bool, service);
        QFETCH(bool, active);
        // Checked per row, because the address is known only after initTestCase has tried to start
        // the daemon.
        if (m_busAddress.isEmpty())
            QSKIP("dbus-daemon is not installed (package dbus-daemon)");
        FakeNotifications server;
        // A separate named connection makes the fake server its own bus client, apart from
        // whatever connection the program opens.
        QDBusConnection serverBus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("notifications"));
        // The guard runs on every exit, including a failing QVERIFY. It releases the name and the
        // object and drops the named connection, so the next row can register them again.
        const auto release = qScopeGuard([&] {
            serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        });
        // In the row without a service, nobody owns org.freedesktop.Notifications, so the program
        // has nowhere to send a notice.
        if (service) {
            QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                             QDBusConnection::ExportAllSlots));
            QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        }
        QDir().mkpath(Tmp("out"));
        TWindow w;
        QVERIFY(w.add(Corpus(QStringLiteral("minimal-document.pdf"))) > 0);
        w.SetOutput(2, 18, Tmp("out"));
        // The user works in another window meanwhile.
        w.Form->activateWindow();
        // The main window is made active first, so only the dialog handler decides whether it is
        // still active when the run ends.
        QTRY_VERIFY(w.Form->isActiveWindow());
        // The run's end waits for the answer to a question, so the user can go elsewhere meanwhile.
        testsupport::WriteFile(Tmp("out/minimal-document_1.png"), "old");
        QWidget elsewhere;
        DialogDriver driver;
        // When the window should be inactive, another top-level widget is shown. The handler waits
        // until it is active before answering, so the run ends while the user is elsewhere.
        driver.Expect(QStringLiteral("ExistingImageDialog"), [&](QDialog* d) {
            if (!active) {
                elsewhere.show();
                elsewhere.activateWindow();
                QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
            }
            // Overwrite lets the run go on to convert the page and reach its end.
            d->findChild<QPushButton*>(QStringLiteral("overwriteButton"))->click();
            // As a window manager does, the window the question came from is active again.
            if (active)
                w.Form->activateWindow();
        });
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QTRY_VERIFY(driver.Done());
        // A notice is expected only when a service runs and the window was left. Exactly one
        // arrives, with these summary, body and desktop-entry texts.
        if (service && !active) {
            QTRY_COMPARE(server.summaries, QStringList{QStringLiteral("Conversion finished")});
            QCOMPARE(server.bodies, QStringList{QStringLiteral("1 of 1 PDF file converted")});
            QCOMPARE(server.desktopEntries, QStringList{QStringLiteral("io.github.orvane.Orvane")});
        } else {
            // A 200 ms wait gives any stray notice time to arrive before the check that none came.
            QTest::qWait(200);
            QVERIFY(server.summaries.isEmpty());
        }
    }

    // The damaged content stream here is made the same way as in the report rows above.
    void damageIsReportedEvenWithTheReportOff()
    {
        // The user switched the report off; a page that may be incomplete is still told.
        QByteArray damagedStream = qCompress(kText).mid(4);
        damagedStream[0] = 'h';
        const QString path = Tmp("damaged.pdf");
        testsupport::WriteFile(path, PdfOfObjects({kCatalog, kOnePage, page(), PdfStream(damagedStream, true), kFont}));
        QDir().mkpath(Tmp("out"));
        TWindow w;
        QVERIFY(w.add(path) > 0);
        w.SetOutput(2, 36, Tmp("out"));
        // Unchecking this action switches the completion report off.
        w.Child<QAction>("actionShowCompletion")->setChecked(false);
        DialogDriver driver;
        // Even with the report off, the completion dialog is expected, because a damage note must
        // still be shown.
        driver.ExpectCompleted();
        w.Convert();
        QVERIFY(w.WaitForEnd());
        QTRY_VERIFY(driver.Done());
        // Exactly one note, with the same wording the report rows use.
        QCOMPARE(driver.CompletedNotes, QStringList{path + QStringLiteral(": the PDF is damaged; page 1 may be incomplete")});
    }

private:
    // The test's own dbus-daemon, started in initTestCase and killed in cleanupTestCase.
    QProcess m_bus;
    QString m_busAddress;
};

QTEST_MAIN(tst_runreport)
#include "tst_runreport.moc"
