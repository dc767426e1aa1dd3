// The destination folder controls and the settings file.

#include "app/TAppConfig.h"
#include "app/TOrvaneApplication.h"
#include "app/UnitZuz2IVI.h"
#include "dialogs/UnitSelectFolderDlg.h"
#include "support/UnitUtility.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitZuz2IVI.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

namespace
{
// Replaces the items of the recent-folders box without touching the destination text.
void setRecentFolders(QComboBox* box, const QStringList& folders)
{
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(folders);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Puts a folder into the destination box with its start in view: a long path would show only its end.
void showDestination(QComboBox* box, const QString& folder)
{
    box->setEditText(folder);
    if (QLineEdit* edit = box->lineEdit())
        edit->setCursorPosition(0);
}

QStringList recentFolders(const QComboBox* box)
{
    QStringList folders;
    for (int i = 0; i < box->count(); ++i)
        folders << box->itemText(i);
    return folders;
}

bool endsInSeparator(const QString& text)
{
    return !text.isEmpty() && IsPathSeparator(text.back());
}

// Builds the settings folder when missing; false when it still does not exist. A level the system
// refuses to make is shown in the program's error box, and the window goes on with what it has: at
// close the error must not leave the close handler half done.
bool ensureFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (!QFileInfo(folder).isDir()) {
        try {
            CreateFolderPath(folder);
        } catch (const EInOutError& e) {
            TOrvaneApplication::ShowUncaughtError(e.Path() + QStringLiteral(": ") + e.SystemText());
            return false;
        }
    }
    return QFileInfo(folder).isDir();
}
} // namespace

QString TForm2::SettingsFolder() const
{
    return TAppConfig::SettingsFolder(FProgramInfo ? std::optional<QString>(FProgramInfo->appName)
                                                   : std::nullopt);
}

void TForm2::LoadConfig()
{
    // Typed folders join the list only through a conversion.
    ui->Edit_Dir->setInsertPolicy(QComboBox::NoInsert);

    const QString folder = SettingsFolder();
    if (!ensureFolder(folder))
        return;
    const TAppSettings s = TAppConfig(TAppConfig::SettingsFile(folder)).Load();
    setRecentFolders(ui->Edit_Dir, s.Folders);
    FLastConvertFolder = s.LastConvertFolder;
    FLastSelFolder = s.LastSelFolder;
    FIsAlwaysShow = s.IsAlwaysShow;

    showDestination(ui->Edit_Dir, FLastConvertFolder);
    if (FLastConvertFolder.isEmpty()) {
        showDestination(ui->Edit_Dir, GetSpecialFolder(CSIDL_PERSONAL));
        FLastConvertFolder = ui->Edit_Dir->currentText();
    }
    ui->mi_IsAlwaysShow->setChecked(FIsAlwaysShow);
}

void TForm2::SaveConfig()
{
    const QString folder = SettingsFolder();
    if (!ensureFolder(folder))
        return;
    TAppSettings s;
    s.Folders = recentFolders(ui->Edit_Dir);
    s.LastConvertFolder = FLastConvertFolder;
    s.LastSelFolder = FLastSelFolder;
    s.IsAlwaysShow = FIsAlwaysShow;
    TAppConfig(TAppConfig::SettingsFile(folder)).Save(s);
}

void TForm2::AddMRUItem()
{
    if (ui->cb_originalFolder->isChecked())
        return;
    QStringList folders = recentFolders(ui->Edit_Dir);
    RecentFolders::AddMRU(folders, ui->Edit_Dir->currentText());
    setRecentFolders(ui->Edit_Dir, folders);
}

void TForm2::Edit_DirKeyPress(QChar& Key)
{
    if (IsPathSeparator(Key) && endsInSeparator(ui->Edit_Dir->currentText()))
        Key = QChar();
}

void TForm2::btn_BrowseClick()
{
    const QString typed = DestinationFolder();
    QString start = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : FLastConvertFolder;
    start.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Stripping the separators of the root would leave no folder at all.
    start = start.startsWith(QLatin1Char('/')) && RemoveTrailingSeparators(start).isEmpty()
                ? QStringLiteral("/")
                : RemoveTrailingSeparators(start);
    bool traverse = false; // the box is not shown (option 14)
    if (ShowSelectFolderDialog(start, traverse, FSknpath,
                               ShowNewFolderButton | ShowOkButton | ShowCancelButton, SelectFolderMsg, this))
        showDestination(ui->Edit_Dir, start);
}

void TForm2::btn_openDirClick()
{
    const QString folder = DestinationFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        OpenUrl(QUrl::fromLocalFile(folder).toString());
    else
        ShowMsg(DestFolderNotExistMsg, MsgType::Error, QMessageBox::Ok);
}

void TForm2::cb_originalFolderClick()
{
    SetDstFolderControlEnable(!ui->cb_originalFolder->isChecked());
}

void TForm2::SetDstFolderControlEnable(bool able)
{
    ui->lbl_DstFolder->setEnabled(able);
    ui->Edit_Dir->setEnabled(able);
    ui->btn_Browse->setEnabled(able);
    ui->btn_openDir->setEnabled(able);
}
