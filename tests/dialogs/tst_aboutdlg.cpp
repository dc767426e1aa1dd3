#include "app/TProgramInfo.h"
#include "dialogs/UnitAboutDlg.h"
#include "support/UnitVad2EzozMsg.h"

#include <QLabel>
#include <QUrl>
#include <QtTest>

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void withoutProgramData();
    void textsFromProgramData();
    void links();

private:
    // The sample leaves the support address empty so that links() can show a click on it opens
    // nothing.
    static TProgramInfo sample()
    {
        TProgramInfo info;
        info.appName = QStringLiteral("Orvane");
        info.versionInfo = QStringLiteral("2.0");
        info.VersionBuild = QStringLiteral("7");
        info.appCopyright = QStringLiteral("Copyright (C) 2026 Orvane");
        info.appPublisherURL = QStringLiteral("https://orvane.example/");
        info.appSupportURL = QString();
        return info;
    }
};

void TestAboutDlg::cleanup()
{
    // links() installs a lambda that captures its local list by reference; clearing the opener
    // after each test keeps it from being called once that list is gone.
    TFormAboutDlg::SetUrlOpenerForTests(nullptr);
}

void TestAboutDlg::withoutProgramData()
{
    TFormAboutDlg dlg;
    const QString before = dlg.findChild<QLabel*>("lbl_version")->text();
    QVERIFY(!dlg.Initialize(nullptr, QString()));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_version")->text(), before);
}

void TestAboutDlg::textsFromProgramData()
{
    TitleMsg = QStringLiteral("Orvane VUV ar Uvu Duriravuv");
    const TProgramInfo info = sample();
    TFormAboutDlg dlg;
    QVERIFY(dlg.Initialize(&info, QString()));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Orvane"));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_programName")->text(), TitleMsg);
    // The version line joins versionInfo and VersionBuild as "Version 2.0(Build 7)", with no space
    // before the parenthesis.
    QCOMPARE(dlg.findChild<QLabel*>("lbl_version")->text(), QStringLiteral("Version 2.0(Build 7)"));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_copyright")->text(), info.appCopyright);
    QCOMPARE(dlg.findChild<QLabel*>("lbl_homepage")->text(), QStringLiteral("Homepage:"));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_support")->text(), QStringLiteral("Support:"));
    QCOMPARE(dlg.findChild<QLabel*>("lbl_homepageURL")->text(), info.appPublisherURL);
    TitleMsg.clear();
}

void TestAboutDlg::links()
{
    QList<QUrl> opened;
    TFormAboutDlg::SetUrlOpenerForTests([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const TProgramInfo info = sample();
    TFormAboutDlg dlg;
    QVERIFY(dlg.Initialize(&info, QString()));
    dlg.show();
    auto* home = dlg.findChild<QLabel*>("lbl_homepageURL");
    auto* support = dlg.findChild<QLabel*>("lbl_supprotURL");
    auto* image = dlg.findChild<QLabel*>("img_program");
    // The program image links to the publisher address, like the homepage label.
    QCOMPARE(TFormAboutDlg::LinkTarget(image), info.appPublisherURL);
    QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(support, Qt::LeftButton);
    QVERIFY(opened.isEmpty()); // empty support address: nothing happens
    QTest::mouseClick(home, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    // Only the homepage label and the image open anything, and the first URL recorded is the
    // publisher address.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], QUrl(info.appPublisherURL));
}

QTEST_MAIN(TestAboutDlg)
#include "tst_aboutdlg.moc"
