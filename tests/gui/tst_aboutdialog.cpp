#include "ProgramInfo.h"
#include "AboutDialog.h"
#include "MessageCatalogue.h"

#include <QLabel>
#include <QUrl>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void withoutProgramData();
    void textsFromProgramData();
    void links();

private:
    static ProgramInfo sample()
    {
        ProgramInfo info;
        info.appName = QStringLiteral("Orvane");
        info.versionInfo = QStringLiteral("2.0");
        info.versionBuild = QStringLiteral("7");
        info.appCopyright = QStringLiteral("Copyright (C) 2026 Orvane");
        info.appPublisherURL = QStringLiteral("https://orvane.example/");
        info.appSupportURL = QString();
        return info;
    }
};

void TestAboutDialog::cleanup()
{
    AboutDialog::setUrlOpenerForTests(nullptr);
}

void TestAboutDialog::withoutProgramData()
{
    AboutDialog dlg;
    const QString before = dlg.findChild<QLabel*>("versionLabel")->text();
    QVERIFY(!dlg.prepare(nullptr, QString()));
    QCOMPARE(dlg.findChild<QLabel*>("versionLabel")->text(), before);
}

void TestAboutDialog::textsFromProgramData()
{
    TitleMsg = QStringLiteral("Orvane VUV ar Uvu Duriravuv");
    const ProgramInfo info = sample();
    AboutDialog dlg;
    QVERIFY(dlg.prepare(&info, QString()));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Orvane"));
    QCOMPARE(dlg.findChild<QLabel*>("programNameLabel")->text(), TitleMsg);
    QCOMPARE(dlg.findChild<QLabel*>("versionLabel")->text(), QStringLiteral("Version 2.0(Build 7)"));
    QCOMPARE(dlg.findChild<QLabel*>("copyrightLabel")->text(), info.appCopyright);
    QCOMPARE(dlg.findChild<QLabel*>("homePageLabel")->text(), QStringLiteral("Homepage:"));
    QCOMPARE(dlg.findChild<QLabel*>("supportLabel")->text(), QStringLiteral("Support:"));
    QCOMPARE(dlg.findChild<QLabel*>("homePageLink")->text(), info.appPublisherURL);
    TitleMsg.clear();
}

void TestAboutDialog::links()
{
    QList<QUrl> opened;
    AboutDialog::setUrlOpenerForTests([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const ProgramInfo info = sample();
    AboutDialog dlg;
    QVERIFY(dlg.prepare(&info, QString()));
    dlg.show();
    auto* home = dlg.findChild<QLabel*>("homePageLink");
    auto* support = dlg.findChild<QLabel*>("supportLink");
    auto* image = dlg.findChild<QLabel*>("programImage");
    QCOMPARE(AboutDialog::linkTarget(image), info.appPublisherURL);
    QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(support, Qt::LeftButton);
    QVERIFY(opened.isEmpty()); // empty support address: nothing happens
    QTest::mouseClick(home, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], QUrl(info.appPublisherURL));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
