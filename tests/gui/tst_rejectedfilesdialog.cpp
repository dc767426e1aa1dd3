#include "RejectedFilesDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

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
    QTest::addColumn<QStringList>("exist");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QStringList>("password");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("heading");
    const QString many = QStringLiteral("Can't add these PDFs to PDF list.");
    QTest::newRow("one file: singular heading")
        << QStringList() << QStringList{"/d/bad.pdf"} << QStringList() << QStringList{"Invalid PDF"}
        << "Can't add this PDF to PDF list.";
    QTest::newRow("all kinds in order")
        << QStringList{"/d/a.pdf", "/d/b.pdf"} << QStringList{"/d/bad.pdf"} << QStringList{"/d/locked.pdf"}
        << QStringList{"Existing PDF", "Existing PDF", "Invalid PDF", "Invalid password"} << many;
    QTest::newRow("two passwords") << QStringList() << QStringList() << QStringList{"/x/1.pdf", "/x/2.pdf"}
                                   << QStringList{"Invalid password", "Invalid password"} << many;
}

void TestRejectedFilesDialog::rowsAndHeading()
{
    QFETCH(QStringList, exist);
    QFETCH(QStringList, invalid);
    QFETCH(QStringList, password);
    QFETCH(QStringList, types);
    QFETCH(QString, heading);
    RejectedFilesDialog dlg;
    dlg.setFiles(exist, invalid, password);
    auto* lv = dlg.findChild<QTreeWidget*>("rejectedList");
    const QStringList paths = exist + invalid + password;
    QCOMPARE(lv->topLevelItemCount(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        QCOMPARE(lv->topLevelItem(i)->text(0), paths[i]);
        QCOMPARE(lv->topLevelItem(i)->text(1), types[i]);
    }
    QCOMPARE(dlg.findChild<QLabel*>("introLabel")->text(), heading);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Can't Add These PDFs"));
    // A later re-translation keeps what the list set.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(dlg.findChild<QLabel*>("introLabel")->text(), heading);
    QCOMPARE(lv->topLevelItem(paths.size() - 1)->text(1), types.last());
}

void TestRejectedFilesDialog::okCloses()
{
    RejectedFilesDialog dlg;
    dlg.setFiles({"/a.pdf"}, {}, {});
    dlg.open();
    dlg.findChild<QPushButton*>("okButton")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestRejectedFilesDialog)
#include "tst_rejectedfilesdialog.moc"
