/*
 * Checks ExistingImageDialog. Each button closes the dialog and sets its own answer. A fresh
 * prepare resets the answer to Cancel and unticks the apply-to-all box, and prepare's second
 * argument shows or hides that box. Initial focus and the left-to-right order of the buttons are
 * checked. setFileName fits a path into the label width: whole if it fits, wrapped over two full
 * lines, or cut with "..." when two lines are not enough. cleanup closes any modal widget that is
 * still open, so a failed test does not leave a dialog over the next one.
 */
#include "ExistingImageDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestExistingImageDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buttonsGiveAnswers_data();
    void buttonsGiveAnswers();
    void closingCountsAsCancel();
    void focusStartsOnOverwrite();
    void applyToAllStartsUnchecked();
    void shortening_data();
    void shortening();

private:
    // This is the width text may use. For example, a minimum width of 400 with contents margins of
    // 5 and 5 and a margin of 2 gives 400-10-4 = 386 pixels.
    static int labelWidth(QLabel* label)
    {
        const QMargins m = label->contentsMargins();
        return label->minimumWidth() - m.left() - m.right() - 2 * label->margin();
    }
};

void TestExistingImageDialog::cleanup()
{
    while (QWidget* w = QApplication::activeModalWidget())
        w->close();
}

void TestExistingImageDialog::buttonsGiveAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ExistingImageAnswer>("answer");
    // Each row gives the button's object name, its English text with the & mnemonic, and the
    // answer it must set.
    QTest::newRow("Rename") << "renameButton"
                            << "&Rename" << ExistingImageAnswer::Rename;
    QTest::newRow("Overwrite") << "overwriteButton"
                               << "&Overwrite" << ExistingImageAnswer::Overwrite;
    QTest::newRow("Skip") << "skipButton"
                          << "&Skip" << ExistingImageAnswer::Skip;
    QTest::newRow("Stop") << "cancelButton"
                          << "S&top Conversion" << ExistingImageAnswer::Cancel;
}

void TestExistingImageDialog::buttonsGiveAnswers()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(ExistingImageAnswer, answer);
    ExistingImageDialog dlg;
    dlg.prepare(QStringLiteral("The file already exists"), true);
    dlg.setFileName(QStringLiteral("/tmp/out/report_2.png"));
    // open() returns at once, unlike exec(), so the test can click while the dialog is showing.
    dlg.open();
    auto* pushButton = dlg.findChild<QPushButton*>(button);
    QCOMPARE(pushButton->text(), text);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.answer(), answer);
}

void TestExistingImageDialog::closingCountsAsCancel()
{
    ExistingImageDialog dlg;
    dlg.prepare(QStringLiteral("The file already exists"), true);
    dlg.open();
    QTest::mouseClick(dlg.findChild<QPushButton*>("skipButton"), Qt::LeftButton);
    QCOMPARE(dlg.answer(), ExistingImageAnswer::Skip);
    // A new question starts from Cancel again; Escape answers it so.
    dlg.prepare(QStringLiteral("The file already exists"), true);
    dlg.open();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.answer(), ExistingImageAnswer::Cancel);
}

void TestExistingImageDialog::focusStartsOnOverwrite()
{
    ExistingImageDialog dlg;
    dlg.prepare(QStringLiteral("The file already exists"), true);
    dlg.open();
    QCOMPARE(dlg.focusWidget(), dlg.findChild<QPushButton*>("overwriteButton"));
    // Left to right: Rename, Overwrite, Skip, Cancel.
    const QStringList order = {"renameButton", "overwriteButton", "skipButton", "cancelButton"};
    for (int i = 1; i < order.size(); ++i)
        QVERIFY(dlg.findChild<QPushButton*>(order[i - 1])->x() < dlg.findChild<QPushButton*>(order[i])->x());
}

void TestExistingImageDialog::applyToAllStartsUnchecked()
{
    ExistingImageDialog dlg;
    auto* box = dlg.findChild<QCheckBox*>("applyToAllCheckBox");
    dlg.prepare(QStringLiteral("The file already exists"), true);
    // The box is ticked so that the next prepare has something to reset.
    box->setChecked(true);
    QVERIFY(dlg.applyToAll());
    dlg.prepare(QStringLiteral("The file already exists"), true);
    QVERIFY(!dlg.applyToAll());
    QVERIFY(!box->isHidden());
    // With false the box is hidden. A later setFileName re-translates the dialog, and the box must
    // stay hidden after that.
    dlg.prepare(QStringLiteral("The file already exists"), false);
    QVERIFY(box->isHidden());
    dlg.setFileName(QStringLiteral("a.png")); // re-translation keeps the box hidden
    QVERIFY(box->isHidden());
}

void TestExistingImageDialog::shortening_data()
{
    QTest::addColumn<QString>("unit");  // repeated to build the name
    QTest::addColumn<double>("widths"); // how many label widths the name spans
    // With 0.0 the loop never runs, because no width is below 0. The name is then
    // "/tmp/a_1.png_12.png", which fits on one line.
    QTest::newRow("short path, one line") << "/tmp/a_1.png" << 0.0;
    QTest::newRow("slightly too long, two full lines") << "/srv/Bilder für Ämter/" << 1.2;
    QTest::newRow("too long for two lines") << "/home/用户/长文件名 with blanks" << 3.5;
}

void TestExistingImageDialog::shortening()
{
    QFETCH(QString, unit);
    QFETCH(double, widths);
    ExistingImageDialog dlg;
    auto* label = dlg.findChild<QLabel*>("fileNameLabel");
    const QFontMetrics fm(label->font());
    const int w = labelWidth(label);
    QString name = unit;
    // Repeats unit until the name reaches widths label widths. For example, with w = 300 and 1.2
    // the name grows to at least 360 pixels before "_12.png" is added.
    while (fm.horizontalAdvance(name) < widths * w)
        name += unit;
    name += QStringLiteral("_12.png");

    dlg.setFileName(name);
    const QString shown = label->text();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // No shown line may be wider than the label, whichever case applies.
    for (const QString& line : lines)
        QVERIFY2(fm.horizontalAdvance(line) <= w, qPrintable(line));

    // A name that fits is shown exactly as given, with no line break.
    if (fm.horizontalAdvance(name) <= w) {
        QCOMPARE(shown, name);
        return;
    }
    QCOMPARE(lines.size(), 2);
    // The first line is as full as it can be.
    QVERIFY(name.startsWith(lines[0]));
    // One more character would overflow, so the break falls at the last character that fits, not
    // at a separator.
    QVERIFY(fm.horizontalAdvance(name.left(lines[0].size() + 1)) > w);
    if (widths < 2) {
        QCOMPARE(lines[0] + lines[1], name);
    } else {
        QVERIFY(lines[1].endsWith(QStringLiteral("...")));
        QVERIFY(!shown.contains(QStringLiteral(".png")));
        const QString kept = lines[1].chopped(3);
        QVERIFY(name.mid(lines[0].size()).startsWith(kept));
    }
}

QTEST_MAIN(TestExistingImageDialog)
#include "tst_existingimagedialog.moc"
