/*
 * Feeds IntakeRejects into RejectedFilesDialog and checks that each rejected path becomes one row
 * with its reason. Rows follow a fixed order of kinds, under a heading worded for one file or for
 * several. A language change must leave the heading and reasons set from the list in place, and OK
 * accepts the dialog.
 */
#include "RejectedFilesDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Needed so that QTest::addColumn and QFETCH can carry IntakeRejects as test data.
Q_DECLARE_METATYPE(IntakeRejects)

class TestRejectedFilesDialog : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndHeading_data();
    void rowsAndHeading();
    void okCloses();
};

void TestRejectedFilesDialog::rowsAndHeading_data()
{
    QTest::addColumn<IntakeRejects>("rejects");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("heading");
    const QString many = QStringLiteral("These PDF files could not be added:");
    IntakeRejects one;
    one.unreadable = {"/d/bad.pdf"};
    QTest::newRow("one file: singular heading")
        << one << QStringList{"/d/bad.pdf"} << QStringList{"Invalid PDF"} << "This PDF file could not be added:";
    IntakeRejects all;
    all.alreadyListed = {"/d/a.pdf", "/d/b.pdf"};
    all.missing = {"/d/gone.pdf"};
    all.unreadable = {"/d/bad.pdf"};
    all.noPages = {"/d/empty.pdf"};
    all.passwordCancelled = {"/d/locked.pdf"};
    all.passwordSkipped = {"/d/later.pdf"};
    // Rows follow the kinds in this order: already listed, missing, unreadable, no pages,
    // cancelled, skipped; two files of one kind give two rows.
    QTest::newRow("all kinds in order")
        << all
        << QStringList{"/d/a.pdf", "/d/b.pdf", "/d/gone.pdf", "/d/bad.pdf", "/d/empty.pdf", "/d/locked.pdf",
                       "/d/later.pdf"}
        << QStringList{"Existing PDF", "Existing PDF",      "File not found",    "Invalid PDF",
                       "No pages",     "No password given", "Skipped (password)"}
        << many;
    IntakeRejects skipped;
    skipped.passwordSkipped = {"/x/1.pdf", "/x/2.pdf"};
    QTest::newRow("skip all") << skipped << QStringList{"/x/1.pdf", "/x/2.pdf"}
                              << QStringList{"Skipped (password)", "Skipped (password)"} << many;
}

void TestRejectedFilesDialog::rowsAndHeading()
{
    QFETCH(IntakeRejects, rejects);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, types);
    QFETCH(QString, heading);
    RejectedFilesDialog dlg;
    dlg.setFiles(rejects);
    auto* lv = dlg.findChild<QTreeWidget*>("rejectedList");
    // One row per rejected path, with the path in column 0 and the reason in column 1.
    QCOMPARE(lv->topLevelItemCount(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        QCOMPARE(lv->topLevelItem(i)->text(0), paths[i]);
        QCOMPARE(lv->topLevelItem(i)->text(1), types[i]);
    }
    QCOMPARE(dlg.findChild<QLabel*>("introLabel")->text(), heading);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Files Not Added"));
    // A later re-translation keeps what the list set.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(dlg.findChild<QLabel*>("introLabel")->text(), heading);
    // Checks the last row, whose reason comes from the last kind in the order.
    QCOMPARE(lv->topLevelItem(paths.size() - 1)->text(1), types.last());
}

void TestRejectedFilesDialog::okCloses()
{
    RejectedFilesDialog dlg;
    IntakeRejects rejects;
    rejects.alreadyListed = {"/a.pdf"};
    dlg.setFiles(rejects);
    // open() shows the dialog without blocking, so the click can follow at once.
    dlg.open();
    dlg.findChild<QPushButton*>("okButton")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestRejectedFilesDialog)
#include "tst_rejectedfilesdialog.moc"
