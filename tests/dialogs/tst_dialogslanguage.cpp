/*
 * Prepares several dialogs under zh_CN and compares their named labels and buttons with the
 * Chinese texts from the built Langs folder. It also checks that texts passed in by callers stay
 * as given: file names, prompts, counts and a Chinese caption. initTestCase points the language
 * manager at the folder before choosing the code. cleanup selects zh_CN again, because one test
 * switches to English and the next must not inherit it.
 */
#include "app/TProgramInfo.h"
#include "dialogs/UnitAboutDlg.h"
#include "dialogs/UnitConvertCompletedDlg.h"
#include "dialogs/UnitImageExistDlg.h"
#include "dialogs/UnitProcessDlg.h"
#include "dialogs/UnitSameNameMessage.h"
#include "dialogs/UnitSelectFolderDlg.h"
#include "support/TLanguageManager.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Every dialog shows the active language when it is prepared, keeps the texts its caller set,
// and follows a later switch.
class TestDialogsLanguage : public QObject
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

private:
    // Tries a label first, then any button, checkboxes included, so one helper reads both kinds.
    // An unknown name yields "<missing name>", so the comparison fails and shows the name instead
    // of dereferencing null.
    static QString text(QWidget* dlg, const char* name)
    {
        if (auto* label = dlg->findChild<QLabel*>(name))
            return label->text();
        if (auto* button = dlg->findChild<QAbstractButton*>(name))
            return button->text();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
};

void TestDialogsLanguage::initTestCase()
{
    // The folder is set before the code is chosen, so zh_CN is looked up among the files built
    // into ORVANE_BIN_DIR.
    LanguageManager().SetFolder(QStringLiteral(ORVANE_BIN_DIR "/Langs"));
    QVERIFY(LanguageManager().SetLanguageCode(QStringLiteral("zh_CN")));
}

void TestDialogsLanguage::cleanup()
{
    // Runs after every test because rejectedPdfDialogFollowsSwitch leaves English active.
    QVERIFY(LanguageManager().SetLanguageCode(QStringLiteral("zh_CN")));
}

void TestDialogsLanguage::sameNameDialog()
{
    TSameNameMsgDlg dlg;
    // The English message passed in comes back translated in lbl_tip. The file name set next is
    // shown exactly as given, non-ASCII folder included.
    dlg.Initialize(QString(), QStringLiteral("The file already exists"), true);
    dlg.SetFileName(QStringLiteral("/tmp/输出/report_2.png"));
    QCOMPARE(text(&dlg, "lbl_tip"), QStringLiteral("该文件已经存在"));
    QCOMPARE(text(&dlg, "btn_Overwrite"), QStringLiteral("覆盖"));
    QCOMPARE(text(&dlg, "cb_applytoall"), QStringLiteral("全部应用"));
    QCOMPARE(text(&dlg, "lbl_fileName"), QStringLiteral("/tmp/输出/report_2.png"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("文件已存在"));
}

void TestDialogsLanguage::rejectedPdfDialogFollowsSwitch()
{
    TimageExistDlg dlg;
    // Only the second of the three lists holds a file. The one row it yields carries the path in
    // column 0 and the reason in column 1.
    dlg.FillFileList({}, {QStringLiteral("/d/bad.pdf")}, {});
    auto* row = dlg.findChild<QTreeWidget*>("lv1")->topLevelItem(0);
    QCOMPARE(text(&dlg, "lbl_fileList"), QStringLiteral("此 PDF 文件无法添加到列表中。"));
    QCOMPARE(row->text(1), QStringLiteral("无效的 PDF 文件"));
    QVERIFY(LanguageManager().SetLanguageCode(QStringLiteral("en")));
    // QTRY_COMPARE retries until the dialog has caught up with the switch. After it, the row's
    // reason is English too, while the path column stays unchanged.
    QTRY_COMPARE(text(&dlg, "lbl_fileList"), QStringLiteral("Can't add this pdf to pdf list."));
    QCOMPARE(row->text(1), QStringLiteral("Invalid pdf"));
    QCOMPARE(row->text(0), QStringLiteral("/d/bad.pdf"));
}

void TestDialogsLanguage::progressDialog()
{
    TprocessDlg dlg;
    // The tip passed in, already Chinese, is shown unchanged; only the cancel button's own caption
    // comes from the language.
    dlg.InitDialog(3, QStringLiteral("正在加载 PDF 文件，请稍候..."), QString(), false);
    QCOMPARE(text(&dlg, "btn_cancel"), QStringLiteral("取消"));
    QCOMPARE(text(&dlg, "lbl_tip"), QStringLiteral("正在加载 PDF 文件，请稍候..."));
}

void TestDialogsLanguage::folderDialogCaption()
{
    TselectFolderDlg dlg;
    // Configured with 13 and an English caption, the title reads translated after a language
    // change. Configured with 14 and a Chinese caption, that caption stays after the change.
    dlg.Configure(13, QStringLiteral("Select A Folder"), false);
    dlg.WMLanguageChanged();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("选择文件夹"));
    QCOMPARE(text(&dlg, "cb_traverse"), QStringLiteral("包含子文件夹"));
    dlg.Configure(14, QStringLiteral("选择目标文件夹"), false);
    dlg.WMLanguageChanged();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("选择目标文件夹"));
}

void TestDialogsLanguage::completionAndAbout()
{
    TconvertCompletedDlg done;
    done.Initialize(QString(), QStringLiteral("2/2"));
    // The single-button form names No with the translated "OK", and the count text passed in stays
    // as it was.
    done.UseSingleButtonForm();
    QCOMPARE(text(&done, "btn_no"), QStringLiteral("确定"));
    QCOMPARE(text(&done, "lbl_info"), QStringLiteral("2/2"));

    TProgramInfo info;
    info.appName = QStringLiteral("Orvane");
    info.versionInfo = QStringLiteral("2.0");
    info.VersionBuild = QStringLiteral("7");
    TFormAboutDlg about;
    // The title and version line are built from appName, versionInfo and VersionBuild inside
    // translated patterns: "2.0" and "7" give "版本 2.0(内部版本 7)".
    QVERIFY(about.Initialize(&info, QString()));
    QCOMPARE(about.windowTitle(), QStringLiteral("关于 Orvane"));
    QCOMPARE(text(&about, "lbl_version"), QStringLiteral("版本 2.0(内部版本 7)"));
    QCOMPARE(text(&about, "lbl_homepage"), QStringLiteral("主页："));
}

QTEST_MAIN(TestDialogsLanguage)
#include "tst_dialogslanguage.moc"
