/*
 * Tests the about dialog. With no program data, prepare() must fail and leave the labels as they
 * were; with a sample ProgramInfo, it must set the title, labels, link targets and the program
 * image. Clicks and key presses on the links are seen through a URL opener installed with the
 * static setUrlOpenerForTests(), and cleanup() removes that opener after each test.
 */
#include "AboutDialog.h"
#include "ProgramInfo.h"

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
    // The support address is left empty, so the support link must stay plain text and clicking it
    // must open nothing.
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
    // links() installs an opener that captures its local `opened` list by reference; resetting it
    // here keeps later tests from writing into that destroyed list.
    AboutDialog::setUrlOpenerForTests(nullptr);
}

void TestAboutDialog::withoutProgramData()
{
    AboutDialog dlg;
    const QString before = dlg.findChild<QLabel*>("versionLabel")->text();
    // The version label is compared with its text from before the call, so a failed prepare() must
    // change nothing.
    QVERIFY(!dlg.prepare(nullptr));
    QCOMPARE(dlg.findChild<QLabel*>("versionLabel")->text(), before);
}

void TestAboutDialog::textsFromProgramData()
{
    const ProgramInfo info = sample();
    AboutDialog dlg;
    QVERIFY(dlg.prepare(&info));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Orvane"));
    QCOMPARE(dlg.findChild<QLabel*>("programNameLabel")->text(),
             QStringLiteral("Orvane VUV ar Uvu Duriravuv"));
    QCOMPARE(dlg.findChild<QLabel*>("versionLabel")->text(), QStringLiteral("Version 2.0 (Build 7)"));
    QCOMPARE(dlg.findChild<QLabel*>("copyrightLabel")->text(), info.appCopyright);
    QCOMPARE(dlg.findChild<QLabel*>("homePageLabel")->text(), QStringLiteral("Homepage:"));
    QCOMPARE(dlg.findChild<QLabel*>("supportLabel")->text(), QStringLiteral("Support:"));
    QCOMPARE(AboutDialog::linkTarget(dlg.findChild<QLabel*>("homePageLink")), info.appPublisherURL);
    QVERIFY(dlg.findChild<QLabel*>("homePageLink")->text().contains(info.appPublisherURL));
    QVERIFY(!dlg.findChild<QLabel*>("supportLink")->text().contains(QStringLiteral("href")));
    // The program image is the application icon compiled into the program.
    const QString image = dlg.findChild<QLabel*>("programImage")->text();
    // indexOf() gives -1 when there is no src=", which makes start -1 + 5 = 4; the next check
    // rejects that case.
    const qsizetype start = image.indexOf(QStringLiteral("src=\"")) + 5;
    QVERIFY(start > 4);
    QVERIFY(QFile::exists(image.mid(start, image.indexOf(QLatin1Char('"'), start) - start)));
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
    QVERIFY(dlg.prepare(&info));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* home = dlg.findChild<QLabel*>("homePageLink");
    auto* support = dlg.findChild<QLabel*>("supportLink");
    auto* image = dlg.findChild<QLabel*>("programImage");
    // The image links to the publisher address, the same target as the home page link.
    QCOMPARE(AboutDialog::linkTarget(image), info.appPublisherURL);

    // The links are the start of a text label and the image at the top right of its own.
    const auto textStart = [](QLabel* label) {
        // The click lands 4 px inside the label's left edge, at its vertical middle, which is on
        // the first characters of the text.
        return QPoint(label->contentsRect().left() + 4, label->contentsRect().center().y());
    };
    QTest::mouseClick(support, Qt::LeftButton, {}, textStart(support));
    QVERIFY(opened.isEmpty()); // empty support address: nothing happens
    QTest::mouseClick(home, Qt::LeftButton, {}, textStart(home));
    // The image is clicked 16 px in from its top right corner.
    QTest::mouseClick(image, Qt::LeftButton, {}, image->contentsRect().topRight() + QPoint(-16, 16));
    // Two openings are expected, home then image, both to the publisher address; the support click
    // added none.
    QCOMPARE(opened, (QList<QUrl>{QUrl(info.appPublisherURL), QUrl(info.appPublisherURL)}));

    // The keyboard reaches a link too.
    opened.clear();
    home->setFocus();
    // Tab moves focus to the link, and Return must open it exactly once.
    QTest::keyClick(home, Qt::Key_Tab);
    QTest::keyClick(home, Qt::Key_Return);
    QCOMPARE(opened, QList<QUrl>{QUrl(info.appPublisherURL)});
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
