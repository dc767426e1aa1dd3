/*
 * Tests the progress dialog's cancel button in the two modes picked by InitDialog's last argument.
 * For an add command, it raises the cancel flag and emits cancelRequested without asking. For a
 * conversion, it asks through TSkinMessageBox, and the pause gate is held for as long as the
 * question is up. Each test gets a fresh main window and dialog from init. cleanup closes any
 * modal windows, resets the message-box hooks and deletes the window.
 */
#include "conversion/TPauseGate.h"
#include "dialogs/TSkinMessageBox.h"
#include "dialogs/UnitProcessDlg.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestProcessDlg : public QObject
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
    // A child of m_main, so deleting m_main in cleanup deletes it too; the pointer is only set to
    // null.
    TprocessDlg* m_dlg = nullptr;
};

void TestProcessDlg::init()
{
    // Reset in both init and cleanup, so queued answers and records never pass from one test to
    // another.
    TSkinMessageBox::ResetTestHooks();
    m_main = new QMainWindow;
    // A fixed, shown main window gives conversionStopQuestion a known centre to compare the
    // question's position against.
    m_main->setGeometry(100, 80, 900, 700);
    m_main->show();
    m_dlg = new TprocessDlg(m_main);
}

void TestProcessDlg::cleanup()
{
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
    TSkinMessageBox::ResetTestHooks();
    delete m_main;
    m_main = nullptr;
    m_dlg = nullptr;
}

void TestProcessDlg::addCommandCancelRaisesFlagWithoutQuestion()
{
    // false selects the add-command mode, in which cancelling asks nothing.
    m_dlg->InitDialog(10, QStringLiteral("Loading PDF files..."), QString(), false);
    m_dlg->show();
    QVERIFY(!m_dlg->IsCancel());
    QSignalSpy spy(m_dlg, &TprocessDlg::cancelRequested);
    QTest::mouseClick(m_dlg->findChild<QPushButton*>("btn_cancel"), Qt::LeftButton);
    QVERIFY(m_dlg->IsCancel());
    QCOMPARE(spy.count(), 1);
    // No question for an add command; the command hides the dialog itself.
    QVERIFY(TSkinMessageBox::TakeRecords().isEmpty());
    QVERIFY(m_dlg->isVisible());
}

void TestProcessDlg::conversionStopQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No: the run goes on") << false;
    QTest::newRow("Yes: stop and hide") << true;
}

void TestProcessDlg::conversionStopQuestion()
{
    QFETCH(bool, yes);
    TPauseGate gate;
    m_dlg->SetPauseGate(&gate);
    m_dlg->InitDialog(20, QStringLiteral("Converting..."), QString(), true);
    m_dlg->show();

    bool seen = false;
    bool pausedDuringQuestion = false;
    QPoint boxCentre;
    // The click below does not return until the question closes. A zero-delay timer therefore
    // fires inside that question's modal loop, reads the gate while the box is up, and answers it.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        pausedDuringQuestion = gate.IsPaused();
        boxCentre = box->frameGeometry().center();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    m_dlg->findChild<QPushButton*>("btn_cancel")->click();

    QVERIFY(seen);
    QVERIFY(pausedDuringQuestion);
    QVERIFY(!gate.IsPaused());
    // The question is centred on the main window, to within 2 pixels.
    QVERIFY((m_main->frameGeometry().center() - boxCentre).manhattanLength() <= 2);
    QCOMPARE(m_dlg->IsCancel(), yes);
    // Yes stops the run and hides the dialog; No leaves both the flag and the dialog as they were.
    QCOMPARE(m_dlg->isVisible(), !yes);
}

void TestProcessDlg::preparingAgainClearsStopRequest()
{
    // The queued mrYes answers the question without a box being shown, and TakeRecords then lists
    // the one question asked.
    TSkinMessageBox::QueueAnswers({mrYes});
    m_dlg->InitDialog(3, QStringLiteral("Converting..."), QString(), true);
    m_dlg->btn_cancelClick();
    QVERIFY(m_dlg->IsCancel());
    QCOMPARE(TSkinMessageBox::TakeRecords().size(), 1);
    // Preparing again clears the stop request left by the previous run.
    m_dlg->InitDialog(3, QStringLiteral("Converting..."), QString(), true);
    QVERIFY(!m_dlg->IsCancel());
}

void TestProcessDlg::operationTextSurvivesRetranslation()
{
    // The mode comes from the caller, not from comparing the text.
    m_dlg->InitDialog(4, QStringLiteral("Converting..."), QString(), false);
    // With false, even the "Converting..." text asks no question.
    m_dlg->btn_cancelClick();
    QVERIFY(TSkinMessageBox::TakeRecords().isEmpty());
    QVERIFY(m_dlg->IsCancel());

    const QString text = QStringLiteral("Loading PDF files...");
    m_dlg->InitDialog(4, text, QString(), false);
    QCOMPARE(m_dlg->TipLabel()->text(), text);
    QCOMPARE(m_dlg->windowTitle(), text);
    // The tip and title were set from the caller's text, so retranslation leaves both unchanged.
    m_dlg->WMLanguageChanged();
    QCOMPARE(m_dlg->TipLabel()->text(), text);
    QCOMPARE(m_dlg->windowTitle(), text);
}

void TestProcessDlg::progressStepsAndEmptyRun()
{
    m_dlg->InitDialog(4, QStringLiteral("x"), QString(), false);
    QProgressBar* gauge = m_dlg->Gauge();
    QCOMPARE(gauge->maximum(), 4);
    QCOMPARE(gauge->value(), 0);
    m_dlg->ProgressBarStep(1);
    m_dlg->ProgressBarStep(1);
    QCOMPARE(gauge->value(), 2);
    // Two steps of 1 out of a maximum of 4 show as "50%".
    QCOMPARE(gauge->text(), QStringLiteral("50%"));
    // A total of 0 gives a 0..0 range, which QProgressBar shows as a busy indicator instead of a
    // percentage.
    m_dlg->InitDialog(0, QStringLiteral("x"), QString(), true);
    QCOMPARE(gauge->maximum(), 0);
    QCOMPARE(gauge->minimum(), 0);
}

void TestProcessDlg::escapeDoesNotHide()
{
    m_dlg->InitDialog(4, QStringLiteral("x"), QString(), false);
    m_dlg->show();
    // Escape neither hides the dialog nor sets the cancel flag.
    QTest::keyClick(m_dlg, Qt::Key_Escape);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_dlg->IsCancel());
}

QTEST_MAIN(TestProcessDlg)
#include "tst_processdlg.moc"
