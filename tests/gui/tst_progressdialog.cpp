/*
 * Checks the progress dialog used both for adding files and for converting. prepare sets the step
 * count, the text, and whether the run is a conversion; that last flag alone decides whether
 * Cancel asks before stopping. init builds a fresh main window with the dialog under it, and
 * cleanup closes any modal widget left open and deletes the window. MessageBox's test hooks are
 * reset at both ends, so queued answers and records never pass from one test to the next. For
 * conversions, setRunFiles hands over the job's files so that pageStarted and pageEnded can name
 * the file and page in the message label.
 */
#include "ConversionJob.h"
#include "MessageBox.h"
#include "ProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addCommandCancelRaisesFlagWithoutQuestion();
    void conversionStopQuestion_data();
    void conversionStopQuestion();
    void preparingAgainClearsStopRequest();
    void operationTextSurvivesRetranslation();
    void progressStepsAndEmptyRun();
    void escapeDoesNotHide();
    void namesTheFirstPageUnderWay();
    void longNameKeepsTheWidth();
    void multipageImageNamesTheFile();

private:
    QMainWindow* m_main = nullptr;
    ProgressDialog* m_dlg = nullptr;
};

void TestProgressDialog::init()
{
    MessageBox::resetTestHooks();
    m_main = new QMainWindow;
    m_main->setGeometry(100, 80, 900, 700);
    m_main->show();
    // m_dlg is not deleted on its own; cleanup only deletes m_main and clears this pointer.
    m_dlg = new ProgressDialog(m_main);
}

void TestProgressDialog::cleanup()
{
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
    MessageBox::resetTestHooks();
    delete m_main;
    m_main = nullptr;
    m_dlg = nullptr;
}

void TestProgressDialog::addCommandCancelRaisesFlagWithoutQuestion()
{
    // The last argument false marks an add rather than a conversion.
    m_dlg->prepare(10, QStringLiteral("Loading PDF files..."), false);
    m_dlg->show();
    QVERIFY(!m_dlg->isCancelled());
    QSignalSpy spy(m_dlg, &ProgressDialog::cancelRequested);
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QVERIFY(m_dlg->isCancelled());
    QCOMPARE(spy.count(), 1);
    // No question for an add command; the command hides the dialog itself.
    QVERIFY(MessageBox::takeRecords().isEmpty());
    // Still visible: for an add, cancelling only raises the flag and emits the signal.
    QVERIFY(m_dlg->isVisible());
}

void TestProgressDialog::conversionStopQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No: the run goes on") << false;
    QTest::newRow("Yes: stop and hide") << true;
}

void TestProgressDialog::conversionStopQuestion()
{
    QFETCH(bool, yes);
    m_dlg->prepare(20, QStringLiteral("Converting..."), true);
    m_dlg->show();
    // The run is held while the question is open; a confirmed stop comes before it is let go.
    QStringList requests;
    connect(m_dlg, &ProgressDialog::pauseRequested, this, [&] { requests << QStringLiteral("pause"); });
    connect(m_dlg, &ProgressDialog::cancelRequested, this, [&] { requests << QStringLiteral("stop"); });
    connect(m_dlg, &ProgressDialog::resumeRequested, this, [&] { requests << QStringLiteral("resume"); });

    bool seen = false;
    QStringList requestsDuringQuestion;
    QPoint boxCentre;
    // Fires inside the question box's event loop once the Cancel click below opens the box, so it
    // sees the requests sent before the answer.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        requestsDuringQuestion = requests;
        boxCentre = box->frameGeometry().center();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // click() returns only after the question is answered, so each check below sees the final
    // state.
    m_dlg->findChild<QPushButton*>("cancelButton")->click();

    QVERIFY(seen);
    QCOMPARE(requestsDuringQuestion, QStringList{QStringLiteral("pause")});
    QCOMPARE(requests, (yes ? QStringList{"pause", "stop", "resume"} : QStringList{"pause", "resume"}));
    // The question box is centred on the main window to within 2 pixels of x plus y.
    QVERIFY((m_main->frameGeometry().center() - boxCentre).manhattanLength() <= 2);
    QCOMPARE(m_dlg->isCancelled(), yes);
    QCOMPARE(m_dlg->isVisible(), !yes);
}

void TestProgressDialog::preparingAgainClearsStopRequest()
{
    // The queued Yes answers the stop question without showing a box; takeRecords then holds one
    // record of that question.
    MessageBox::queueAnswers({QMessageBox::Yes});
    m_dlg->prepare(3, QStringLiteral("Converting..."), true);
    m_dlg->requestCancel();
    QVERIFY(m_dlg->isCancelled());
    QCOMPARE(MessageBox::takeRecords().size(), 1);
    m_dlg->prepare(3, QStringLiteral("Converting..."), true);
    // A new prepare resets the cancelled flag, so a stop from one run never carries into the next.
    QVERIFY(!m_dlg->isCancelled());
}

void TestProgressDialog::operationTextSurvivesRetranslation()
{
    // The mode comes from the caller, not from comparing the text.
    m_dlg->prepare(4, QStringLiteral("Converting..."), false);
    // Although the text reads Converting..., the false flag makes requestCancel cancel at once
    // without asking.
    m_dlg->requestCancel();
    QVERIFY(MessageBox::takeRecords().isEmpty());
    QVERIFY(m_dlg->isCancelled());

    const QString text = QStringLiteral("Loading PDF files...");
    m_dlg->prepare(4, text, false);
    QCOMPARE(m_dlg->messageLabel()->text(), text);
    QCOMPARE(m_dlg->windowTitle(), text);
    QEvent change(QEvent::LanguageChange);
    // A language change must not replace the caller's text with a translated default.
    QCoreApplication::sendEvent(m_dlg, &change);
    QCOMPARE(m_dlg->messageLabel()->text(), text);
    QCOMPARE(m_dlg->windowTitle(), text);
}

void TestProgressDialog::progressStepsAndEmptyRun()
{
    m_dlg->prepare(4, QStringLiteral("x"), false);
    QProgressBar* gauge = m_dlg->progressBar();
    QCOMPARE(gauge->maximum(), 4);
    QCOMPARE(gauge->value(), 0);
    m_dlg->step(1);
    m_dlg->step(1);
    QCOMPARE(gauge->value(), 2);
    // 2 of 4 steps gives 50%.
    QCOMPARE(gauge->text(), QStringLiteral("50%"));
    m_dlg->prepare(0, QStringLiteral("x"), true);
    // Zero steps sets both minimum and maximum to 0, which QProgressBar draws as a busy indicator.
    QCOMPARE(gauge->maximum(), 0);
    QCOMPARE(gauge->minimum(), 0);
}

void TestProgressDialog::escapeDoesNotHide()
{
    m_dlg->prepare(4, QStringLiteral("x"), false);
    m_dlg->show();
    // Escape neither hides the dialog nor cancels the run.
    QTest::keyClick(m_dlg, Qt::Key_Escape);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_dlg->isCancelled());
}

namespace
{
// Builds a job with one file per pair, taking the pair's path and page count; the other addFile
// arguments are left empty or default.
ConversionJob runOf(const QList<std::pair<QString, int>>& files)
{
    ConversionJob job;
    for (const auto& file : files)
        job.addFile(file.first, QString(), PageSelection(), file.second);
    return job;
}
} // namespace

void TestProgressDialog::namesTheFirstPageUnderWay()
{
    m_dlg->prepare(120, QStringLiteral("Converting..."), true);
    m_dlg->setRunFiles(runOf({{QStringLiteral("/docs/report.pdf"), 117}, {QStringLiteral("/docs/b.pdf"), 3}}));
    QLabel* label = m_dlg->messageLabel();
    QCOMPARE(label->text(), QStringLiteral("Converting..."));
    m_dlg->pageStarted(0, 12);
    // The label uses the file name without its folder and the file's page count from the job.
    QCOMPARE(label->text(), QStringLiteral("Converting report.pdf, page 12 of 117"));
    // A second helper moves on while page 12 hangs: the page the run waits for stays named.
    for (int page = 13; page <= 20; ++page) {
        m_dlg->pageStarted(0, page);
        m_dlg->pageEnded(0, page);
    }
    QCOMPARE(label->text(), QStringLiteral("Converting report.pdf, page 12 of 117"));
    m_dlg->pageStarted(0, 21);
    // Once page 12 ends, the label moves to page 21, the page still under way.
    m_dlg->pageEnded(0, 12);
    QCOMPARE(label->text(), QStringLiteral("Converting report.pdf, page 21 of 117"));
    // Between two pages the last one named stays.
    m_dlg->pageEnded(0, 21);
    QCOMPARE(label->text(), QStringLiteral("Converting report.pdf, page 21 of 117"));
    // The first argument picks the file: index 1 is b.pdf, with 3 pages.
    m_dlg->pageStarted(1, 1);
    QCOMPARE(label->text(), QStringLiteral("Converting b.pdf, page 1 of 3"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_dlg, &change);
    QCOMPARE(label->text(), QStringLiteral("Converting b.pdf, page 1 of 3"));
    // The window title keeps the operation text while the label names the page.
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Converting..."));
    // The next operation starts from its own text.
    m_dlg->prepare(4, QStringLiteral("Loading PDF files..."), false);
    QCOMPARE(label->text(), QStringLiteral("Loading PDF files..."));
    m_dlg->pageStarted(0, 1);
    // After prepare for an add, page events leave the label unchanged.
    QCOMPARE(label->text(), QStringLiteral("Loading PDF files..."));
}

void TestProgressDialog::longNameKeepsTheWidth()
{
    m_dlg->prepare(10, QStringLiteral("Converting..."), true);
    const QString name = QStringLiteral("a-very-long-name-of-a-yearly-report-%1-final.pdf").arg(QString(80, u'x'));
    m_dlg->setRunFiles(runOf({{QStringLiteral("/docs/short.pdf"), 9}, {QStringLiteral("/docs/") + name, 10}}));
    m_dlg->show();
    m_dlg->pageStarted(0, 1);
    QApplication::processEvents();
    // Width taken while the short name shows, to compare with the width once the long name
    // replaces it.
    const int width = m_dlg->width();
    m_dlg->pageEnded(0, 1);
    m_dlg->pageStarted(1, 10);
    QApplication::processEvents();
    QLabel* label = m_dlg->messageLabel();
    QCOMPARE(m_dlg->width(), width);
    QVERIFY(label->text().startsWith(QStringLiteral("Converting a-very-long")));
    QVERIFY(label->text().endsWith(QStringLiteral("-final.pdf, page 10 of 10")));
    // The long name is shortened with an ellipsis (U+2026), keeping both its start and its end.
    QVERIFY(label->text().contains(QChar(0x2026)));
    // The tooltip keeps the full, unshortened text.
    QCOMPARE(label->toolTip(), QStringLiteral("Converting %1, page 10 of 10").arg(name));
}

void TestProgressDialog::multipageImageNamesTheFile()
{
    // One image holds every page: the helper draws them in turn, so no single page is named.
    ConversionJob job = runOf({{QStringLiteral("/docs/scan.pdf"), 40}});
    job.options.format = QStringLiteral("tif");
    job.options.multipage = true;
    m_dlg->prepare(40, QStringLiteral("Converting..."), true);
    m_dlg->setRunFiles(job);
    m_dlg->pageStarted(0, 1);
    // With multipage tif output, the label names only the file.
    QCOMPARE(m_dlg->messageLabel()->text(), QStringLiteral("Converting scan.pdf"));
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
