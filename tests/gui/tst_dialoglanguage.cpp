/*
 * Checks that dialogs and message boxes show the active language. initTestCase points
 * LanguageManager at the Langs folder beside the binary and makes zh_CN active. Some tests switch
 * to en, so cleanup switches back to zh_CN and every test starts in Chinese. Dialogs are built
 * directly, and their child widgets are read by object name through text. The message box tests
 * use a zero-delay single-shot timer, which fires inside the modal box's event loop. The timer
 * records what the box shows and then answers it, so the blocking call can return.
 */
#include "AboutDialog.h"
#include "CompletionDialog.h"
#include "ExistingImageDialog.h"
#include "FolderPickerDialog.h"
#include "LanguageManager.h"
#include "MessageBox.h"
#include "ProgramInfo.h"
#include "ProgressDialog.h"
#include "RejectedFilesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Every dialog and message box shows the active language when it is prepared, keeps the texts
// its caller set, and follows a later switch.
class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sameNameDialog();
    void rejectedPdfDialogFollowsSwitch();
    void progressDialog();
    void folderDialogCaption();
    void completionAndAbout();
    void messageBox_data();
    void messageBox();
    void questionWithVerbs();

private:
    // Labels are tried before buttons. If no child has the name, a "<missing name>" marker comes
    // back, so QCOMPARE prints the absent child instead of dereferencing a null pointer.
    static QString text(QWidget* dlg, const char* name)
    {
        if (auto* label = dlg->findChild<QLabel*>(name))
            return label->text();
        if (auto* button = dlg->findChild<QAbstractButton*>(name))
            return button->text();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
};

void TestDialogLanguage::initTestCase()
{
    LanguageManager::instance().setFolder(QStringLiteral(ORVANE_BIN_DIR "/Langs"));
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
}

void TestDialogLanguage::cleanup()
{
    // Puts Chinese back after tests that switch to en, so test order does not change what the next
    // test sees.
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
}

void TestDialogLanguage::sameNameDialog()
{
    ExistingImageDialog dlg;
    // The message is passed in English but the label must show it in Chinese, so prepare
    // translates it. The file name with non-ASCII folders must appear unchanged.
    dlg.prepare(QStringLiteral("The file already exists"), true);
    dlg.setFileName(QStringLiteral("/tmp/输出/report_2.png"));
    QCOMPARE(text(&dlg, "messageLabel"), QStringLiteral("该文件已经存在"));
    QCOMPARE(text(&dlg, "overwriteButton"), QStringLiteral("覆盖(&O)"));
    QCOMPARE(text(&dlg, "applyToAllCheckBox"), QStringLiteral("全部应用(&A)"));
    QCOMPARE(text(&dlg, "fileNameLabel"), QStringLiteral("/tmp/输出/report_2.png"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("图像已存在"));
}

void TestDialogLanguage::rejectedPdfDialogFollowsSwitch()
{
    RejectedFilesDialog dlg;
    IntakeRejects rejects;
    // Only the unreadable list is filled. The row shows the path in column 0 and the reason in
    // column 1.
    rejects.unreadable = {QStringLiteral("/d/bad.pdf")};
    dlg.setFiles(rejects);
    // The row pointer is taken before the switch. The later checks therefore need the existing
    // item to be re-translated in place, not replaced.
    auto* row = dlg.findChild<QTreeWidget*>("rejectedList")->topLevelItem(0);
    QCOMPARE(text(&dlg, "introLabel"), QStringLiteral("此 PDF 文件无法添加："));
    QCOMPARE(row->text(1), QStringLiteral("无效的 PDF 文件"));
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
    QCOMPARE(text(&dlg, "introLabel"), QStringLiteral("This PDF file could not be added:"));
    QCOMPARE(row->text(1), QStringLiteral("Invalid PDF"));
    QCOMPARE(row->text(0), QStringLiteral("/d/bad.pdf"));
}

void TestDialogLanguage::progressDialog()
{
    ProgressDialog dlg;
    // A message that is already in Chinese is shown as given, while the cancel button comes from
    // the translation.
    dlg.prepare(3, QStringLiteral("正在加载 PDF 文件，请稍候..."), false);
    QCOMPARE(text(&dlg, "cancelButton"), QStringLiteral("取消"));
    QCOMPARE(text(&dlg, "messageLabel"), QStringLiteral("正在加载 PDF 文件，请稍候..."));
}

void TestDialogLanguage::folderDialogCaption()
{
    // Without a caption of the caller's the form's own shows, in the active language.
    FolderPickerDialog dlg;
    // An empty caption means the dialog uses its own translated title.
    dlg.configure(13, QString(), false);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("选择文件夹"));
    QCOMPARE(text(&dlg, "includeSubfoldersCheckBox"), QStringLiteral("包含子文件夹(&I)"));
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select A Folder"));

    // The caller's caption stays through a switch.
    dlg.configure(14, QStringLiteral("选择目标文件夹"), false);
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("选择目标文件夹"));
    QCOMPARE(text(&dlg, "okButton"), QStringLiteral("确定"));
}

void TestDialogLanguage::completionAndAbout()
{
    CompletionDialog done;
    done.prepare(QStringLiteral("2/2"));
    // In single-button mode the remaining button is noButton, and it reads OK in the active
    // language.
    done.useSingleButton();
    QCOMPARE(text(&done, "noButton"), QStringLiteral("确定"));
    QCOMPARE(text(&done, "resultLabel"), QStringLiteral("2/2"));

    ProgramInfo info;
    info.appName = QStringLiteral("Orvane");
    info.versionInfo = QStringLiteral("2.0");
    info.versionBuild = QStringLiteral("7");
    AboutDialog about;
    // The ProgramInfo fields fill the translated templates: "Orvane" goes into the title, and
    // "2.0" and "7" go into the version line.
    QVERIFY(about.prepare(&info));
    QCOMPARE(about.windowTitle(), QStringLiteral("关于 Orvane"));
    QCOMPARE(text(&about, "versionLabel"), QStringLiteral("版本 2.0 (内部版本 7)"));
    QCOMPARE(text(&about, "homePageLabel"), QStringLiteral("主页："));
}

void TestDialogLanguage::messageBox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    // Each row gives a language code and the expected Confirmation caption, plus Yes/No texts with
    // their mnemonics placed as that language writes them.
    QTest::newRow("en") << "en"
                        << "Confirm"
                        << "&Yes"
                        << "&No";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "确认"
                           << "是(&Y)"
                           << "否(&N)";
}

// The real box: caption and buttons in the active language, centred on its window, and the
// button pressed comes back.
void TestDialogLanguage::messageBox()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QVERIFY(LanguageManager::instance().setLanguage(code));
    QWidget window;
    window.setGeometry(100, 80, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString shownTitle;
    QStringList shownButtons;
    QPoint offset;
    // The captures by reference stay valid because MessageBox::show blocks until this lambda
    // clicks Yes.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownTitle = box->windowTitle();
        shownButtons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
        // The difference between the two frame centres is zero when the box sits centred on its
        // window.
        offset = box->frameGeometry().center() - window.frameGeometry().center();
        box->button(QMessageBox::Yes)->click();
    });
    // show returns only after the box is closed, with the button that closed it.
    const QMessageBox::StandardButton answer = MessageBox::show(
        &window, QStringLiteral("?"), MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::Yes);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownButtons, (QStringList{yes, no}));
    // QMessageBox settles its final size only while it shows: allow a few pixels.
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

// A question names what its buttons do; Escape leaves things as they are.
void TestDialogLanguage::questionWithVerbs()
{
    QVERIFY(LanguageManager::instance().setLanguage(QStringLiteral("en")));
    QStringList shownButtons;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            shownButtons << button->text();
        // Escape closes the box, and the answer comes back as No, the value given for the
        // cancel-like "Cancel" button.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const QMessageBox::StandardButton answer =
        MessageBox::ask(nullptr, QStringLiteral("Create it?"), MessageType::Confirmation,
                        QStringLiteral("&Create"), QStringLiteral("Cancel"));
    QCOMPARE(answer, QMessageBox::No);
    // Sorting makes the check independent of the order in which the box lays out its buttons.
    shownButtons.sort();
    QCOMPARE(shownButtons, (QStringList{"&Create", "Cancel"}));
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
