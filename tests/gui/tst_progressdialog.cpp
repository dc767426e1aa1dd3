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
    m_dlg->prepare(10, QStringLiteral("Loading PDF files..."), false);
    m_dlg->show();
    QVERIFY(!m_dlg->isCancelled());
    QSignalSpy spy(m_dlg, &ProgressDialog::cancelRequested);
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QVERIFY(m_dlg->isCancelled());
    QCOMPARE(spy.count(), 1);
    // No question for an add command; the command hides the dialog itself.
    QVERIFY(MessageBox::takeRecords().isEmpty());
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
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        requestsDuringQuestion = requests;
        boxCentre = box->frameGeometry().center();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    m_dlg->findChild<QPushButton*>("cancelButton")->click();

    QVERIFY(seen);
    QCOMPARE(requestsDuringQuestion, QStringList{QStringLiteral("pause")});
    QCOMPARE(requests, (yes ? QStringList{"pause", "stop", "resume"} : QStringList{"pause", "resume"}));
    QVERIFY((m_main->frameGeometry().center() - boxCentre).manhattanLength() <= 2);
    QCOMPARE(m_dlg->isCancelled(), yes);
    QCOMPARE(m_dlg->isVisible(), !yes);
}

void TestProgressDialog::preparingAgainClearsStopRequest()
{
    MessageBox::queueAnswers({QMessageBox::Yes});
    m_dlg->prepare(3, QStringLiteral("Converting..."), true);
    m_dlg->requestCancel();
    QVERIFY(m_dlg->isCancelled());
    QCOMPARE(MessageBox::takeRecords().size(), 1);
    m_dlg->prepare(3, QStringLiteral("Converting..."), true);
    QVERIFY(!m_dlg->isCancelled());
}

void TestProgressDialog::operationTextSurvivesRetranslation()
{
    // The mode comes from the caller, not from comparing the text.
    m_dlg->prepare(4, QStringLiteral("Converting..."), false);
    m_dlg->requestCancel();
    QVERIFY(MessageBox::takeRecords().isEmpty());
    QVERIFY(m_dlg->isCancelled());

    const QString text = QStringLiteral("Loading PDF files...");
    m_dlg->prepare(4, text, false);
    QCOMPARE(m_dlg->messageLabel()->text(), text);
    QCOMPARE(m_dlg->windowTitle(), text);
    QEvent change(QEvent::LanguageChange);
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
    QCOMPARE(gauge->text(), QStringLiteral("50%"));
    m_dlg->prepare(0, QStringLiteral("x"), true);
    QCOMPARE(gauge->maximum(), 0);
    QCOMPARE(gauge->minimum(), 0);
}

void TestProgressDialog::escapeDoesNotHide()
{
    m_dlg->prepare(4, QStringLiteral("x"), false);
    m_dlg->show();
    QTest::keyClick(m_dlg, Qt::Key_Escape);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_dlg->isCancelled());
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
