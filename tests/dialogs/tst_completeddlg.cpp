/*
 * Checks the conversion-completed dialog in two ways. The first is the result each way of leaving
 * it gives, and how ticking its checkbox flips AlwaysShow. The second is the single-button form:
 * Yes and the tip are hidden, No is captioned "OK", and that caption and the info text survive a
 * language change.
 */
#include "dialogs/TSkinMessageBox.h"
#include "dialogs/UnitConvertCompletedDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestCompletedDlg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void answers_data();
    void answers();
    void singleButtonForm();
};

void TestCompletedDlg::cleanup()
{
    // Closes any modal window that a failed check left open, so the next test starts with none.
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

void TestCompletedDlg::answers_data()
{
    QTest::addColumn<QString>("button"); // empty: the frame's close
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    QTest::newRow("Yes") << "btn_yes" << false << int(mrYes);
    QTest::newRow("No, box ticked") << "btn_no" << true << int(mrNo);
    // Closing through the frame gives mrCancel, yet the tick still takes effect: answers then
    // expects AlwaysShow to be false.
    QTest::newRow("closed, box ticked") << "" << true << int(mrCancel);
}

void TestCompletedDlg::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, tick);
    QFETCH(int, result);
    TconvertCompletedDlg dlg;
    dlg.Initialize(QString(), QStringLiteral("3/3 files converted."));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_info")->text(), QStringLiteral("3/3 files converted."));
    QVERIFY(dlg.AlwaysShow());
    dlg.open();
    // AlwaysShow starts true, as checked above, so one click unticks the box.
    if (tick)
        dlg.findChild<QCheckBox*>("cb_alwysShow")->click();
    if (button.isEmpty())
        dlg.close();
    else
        dlg.findChild<QPushButton*>(button)->click();
    QCOMPARE(dlg.result(), result);
    // AlwaysShow follows the box whichever way the dialog ends: a tick in the data means an
    // unticked box and false here.
    QCOMPARE(dlg.AlwaysShow(), !tick);
}

void TestCompletedDlg::singleButtonForm()
{
    TconvertCompletedDlg dlg;
    dlg.Initialize(QString(), QStringLiteral("1/1"));
    dlg.UseSingleButtonForm();
    dlg.open();
    auto* yes = dlg.findChild<QPushButton*>("btn_yes");
    auto* no = dlg.findChild<QPushButton*>("btn_no");
    QVERIFY(!yes->isVisible());
    QVERIFY(!dlg.findChild<QLabel*>("lbl_tip")->isVisible());
    QVERIFY(no->isVisible());
    QCOMPARE(no->text(), QStringLiteral("OK"));
    // A language change must not bring back the two-button caption; No keeps reading "OK".
    dlg.WMLanguageChanged();
    QCOMPARE(no->text(), QStringLiteral("OK"));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_info")->text(), QStringLiteral("1/1"));
    no->click();
    // In the single-button form the remaining button still reports mrNo.
    QCOMPARE(dlg.result(), int(mrNo));
}

QTEST_MAIN(TestCompletedDlg)
#include "tst_completeddlg.moc"
