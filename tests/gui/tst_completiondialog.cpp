/*
 * Checks CompletionDialog mostly on its own, without a main window. prepare() puts the result line
 * in its label and open() shows the dialog. The Yes, No or close answer sets result(), while the
 * don't-show-again box alone sets showNextTime(). Other tests cover the single-button form,
 * opening centred on a parent window, and the font-warning label and list, which appear only while
 * there are lines.
 */
#include "CompletionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TestCompletionDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void answers_data();
    void answers();
    void singleButtonForm();
    void opensCentredOnItsWindow();
    void fontWarnings();
};

void TestCompletionDialog::cleanup()
{
    // Closes modal widgets one after another until none is active, so a failed test leaves no
    // dialog for the next one.
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

void TestCompletionDialog::answers_data()
{
    QTest::addColumn<QString>("button"); // empty: the frame's close
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    QTest::newRow("Yes") << "yesButton" << false << int(QDialog::Accepted);
    QTest::newRow("No, box ticked") << "noButton" << true << int(QDialog::Rejected);
    // Closing through the frame rejects, as No does, and the ticked box still counts.
    QTest::newRow("closed, box ticked") << "" << true << int(QDialog::Rejected);
}

void TestCompletionDialog::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, tick);
    QFETCH(int, result);
    CompletionDialog dlg;
    dlg.prepare(QStringLiteral("3/3 files converted."));
    QCOMPARE(dlg.findChild<QLabel*>("resultLabel")->text(), QStringLiteral("3/3 files converted."));
    // Before any tick, the dialog will show next time.
    QVERIFY(dlg.showNextTime());
    dlg.open();
    if (tick)
        dlg.findChild<QCheckBox*>("dontShowAgainCheckBox")->click();
    if (button.isEmpty())
        dlg.close();
    else
        dlg.findChild<QPushButton*>(button)->click();
    QCOMPARE(dlg.result(), result);
    // The box alone decides this, whatever the answer.
    QCOMPARE(dlg.showNextTime(), !tick);
}

void TestCompletionDialog::singleButtonForm()
{
    CompletionDialog dlg;
    dlg.prepare(QStringLiteral("1/1"));
    dlg.useSingleButton();
    dlg.open();
    auto* yes = dlg.findChild<QPushButton*>("yesButton");
    auto* no = dlg.findChild<QPushButton*>("noButton");
    QVERIFY(!yes->isVisible());
    QVERIFY(!dlg.findChild<QLabel*>("messageLabel")->isVisible());
    QVERIFY(no->isVisible());
    QCOMPARE(no->text(), QStringLiteral("OK"));
    // A language change re-translates the dialog, yet the single button still reads OK and the
    // result line stays.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(no->text(), QStringLiteral("OK"));
    QCOMPARE(dlg.findChild<QLabel*>("resultLabel")->text(), QStringLiteral("1/1"));
    no->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void TestCompletionDialog::opensCentredOnItsWindow()
{
    QWidget window;
    window.setGeometry(60, 40, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* dlg = new CompletionDialog(&window);
    // Deleted on close; the window is its parent as well.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->prepare(QStringLiteral("1/1"));
    dlg->open();
    const QPoint offset = dlg->frameGeometry().center() - window.frameGeometry().center();
    // The centres may differ by at most 2 pixels in x plus y, allowing for rounding.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    dlg->close();
}

void TestCompletionDialog::fontWarnings()
{
    CompletionDialog dlg;
    dlg.prepare(QStringLiteral("2/2"));
    dlg.open();
    auto* label = dlg.findChild<QLabel*>("fontWarningLabel");
    auto* list = dlg.findChild<QListWidget*>("fontWarningList");
    QVERIFY(!label->isVisible());
    QVERIFY(!list->isVisible());

    const QStringList lines{QStringLiteral("/docs/a.pdf: fonts not embedded, substituted: ArialMT"),
                            QStringLiteral("/docs/b.pdf: fonts not embedded, substituted: Tahoma, Verdana")};
    dlg.setFontWarnings(lines);
    QVERIFY(label->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), lines.at(1));
    QCOMPARE(list->item(1)->toolTip(), lines.at(1));
    // A language change re-translates the dialog and keeps the lines.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(list->count(), 2);
    QVERIFY(!label->text().isEmpty());

    // Wrapped lines show whole; many scroll.
    QTRY_COMPARE(list->verticalScrollBar()->maximum(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(1))));
    // Eight copies of the long line overflow the list.
    dlg.setFontWarnings(QStringList(8, lines.at(1)));
    QVERIFY(list->verticalScrollBar()->maximum() > 0);

    // An empty list hides the label and the list and clears the items.
    dlg.setFontWarnings({});
    QVERIFY(!label->isVisible());
    QVERIFY(!list->isVisible());
    QCOMPARE(list->count(), 0);
}

QTEST_MAIN(TestCompletionDialog)
#include "tst_completiondialog.moc"
