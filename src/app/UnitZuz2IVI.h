#pragma once

#include "app/TPdfFileListModel.h"
#include "app/TProgramInfo.h"
#include "dialogs/TSkinMessageBox.h"
#include "pdf/UnitPdfProcess.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QAction;
class QFileDialog;
class QMenu;
class TprocessDlg;
class TSameNameMsgDlg;
class TForm2ConvertHost;

namespace Ui {
class TForm2;
}

// The main window: file list, page and output options, destination, Convert, menus.
// Handlers keep the names of the controls and events they serve.
class TForm2 : public QMainWindow
{
    Q_OBJECT
public:
    // `exeFolder` (with a trailing separator) replaces the executable's folder when looking for
    // data/ and skin/; tests pass the build's bin folder.
    explicit TForm2(QWidget* parent = nullptr, const QString& exeFolder = QString());
    ~TForm2() override;

    // ---- frame ----------------------------------------------------------------------------------
    void FormCreate();
    void InitData();
    void FormResize();
    void UpdateMenuUI();
    void SetRemoveEnable(bool able);
    void SetMainFormControlsEnable(bool Able);
    void SetSettingControlEnable(bool able);
    QPoint CalcCenterPos() const;
    void OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const;
    // The program's message box (FSknMsgDlg), centred on this window; returns the modal result.
    int ShowMsg(const QString& text, MsgType type, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QString ExeFolder() const { return FExeFolder; }

    // ---- file list ------------------------------------------------------------------------------
    // Appends a record and its row; a page count of -1 or -2 adds nothing.
    void addFileListItem(const QString& FileName, const QString& TotalPages);
    // True when no record has exactly this path.
    bool CheckRepeat(const QString& src) const;
    // True when a row is selected; enables the single-row commands to match.
    bool CheckSelected();
    int GetSelectedIndex() const;
    void SelectRow(int row);
    void ExchangeItems(int First, int second);
    void UpdateListItems();
    void MakeInterfaceSameWithData();
    void SortByFileName();
    void SortBySize();
    void SortByTotalPages();
    // The four column widths for a list view W pixels wide.
    static QList<int> ColumnWidthsFor(int W);

    void btn_RemoveClick();
    void mi_removeallClick();
    void sklv_FileListKeyDown(int key);
    void sklv_FileListColumnClick(int column);
    void sklv_FileListDblClick();
    void sklv_FileListContextPopup(const QPoint& pos);
    void sklv_FileListResize();
    void pmi_OpenPdfFileClick();
    void pmi_OpenPdfFolderClick();

    const QList<TQXPDFFileInfoNode>& PDFInfoList() const { return FPDFInfoList; }
    TPdfFileListModel* FileListModel() const { return FFileListModel; }
    bool IsAsc() const { return FIsAsc; }
    int ColumnClicked() const { return FColumnClicked; }
    TQXPdfProcess* Proc() const { return FProc.get(); }

    // ---- pages and output options ---------------------------------------------------------------
    void sklv_FileListClick();
    void cb_allPagesClick();
    void cb_partPagesClick();
    void edt_partPagesChange();
    // Key filters: clear `Key` to drop the typed character.
    void edt_partPagesKeyPress(QChar& Key);
    void edt_partPagesExit();
    void CheckPageRangeIsAvailable();
    bool CheckPageRange() const;
    PageArray GetSelectedPageArray(int i) const;
    void UpdateSelectedPage();
    void UpdateSettingUI();
    void cbb_FormatChange();
    QString CaseExt() const;
    void sldr_qualityChanged();
    void spndt_jpgQualityChange();
    void edt_dpiKeyPress(QChar& Key);

    // ---- program data, menus, language and skin -------------------------------------------------
    void LoadData();
    void CreateLanguageMenu();
    void LanguageChanged();
    void LanguageItemClick(QAction* item);
    void Help2Click();
    void HomePage1Click();
    void submitFeedBack1Click();
    void ChooseSkin1Click();
    void mi_IsAlwaysShowClick();
    void mi_ExitClick();
    // Applies a skin file (a style sheet) to the whole program; a missing file leaves the style.
    static bool LoadSkin(const QString& path);
    const TProgramInfo* ProgramInfo() const { return FProgramInfo.get(); }
    bool IsAlwaysShow() const { return FIsAlwaysShow; }

    // ---- adding files (UnitZuz2IVI_Add.cpp) -----------------------------------------------------
    void btn_AddClick();
    void addFolder1Click();
    // Drag-and-drop events of the list view's viewport; true when the event was handled.
    bool DragFileProc(QEvent* event);
    // The dropped local names (taken whole), handled once the drop itself has finished.
    void DropFiles(const QStringList& names);
    // Prepares the progress dialog for an add command (text `Title`, gauge 0..Total) and shows it
    // modal, so that nothing else changes the list while files are counted.
    void InitConvertDlg(const QString& Title, int Total);
    // What an add command could not take, in the order met.
    struct TAddRejects
    {
        QStringList existFiles;
        QStringList invalidFiles;
        QStringList InvalidPassword;
        bool isEmpty() const
        {
            return existFiles.isEmpty() && invalidFiles.isEmpty() && InvalidPassword.isEmpty();
        }
    };
    // Counts and lists chosen files under the progress dialog, one gauge step per listed file;
    // FLastSelFolder becomes the first one's folder. False when the user cancelled.
    bool AddChosenFiles(const QStringList& files, TAddRejects& rejected);
    // Searches every folder (sub-folders too when `traverse`), then counts and lists what was found
    // under the progress dialog. False when the user cancelled.
    bool AddFolderFiles(const QStringList& folders, bool traverse, TAddRejects& rejected);
    // One report per command, only when something was rejected.
    void ReportRejected(const TAddRejects& rejected);
    void About1Click();
    // An add command is running (drops are refused meanwhile).
    bool FAdding = false;
    // The "Include sub-directory" choice of the last Add Folder, shown again next time.
    bool FAddFolderTraverse = false;

    // ---- command-line files (UnitZuz2IVI_CommandLine.cpp) ----------------------------------------
    // Paths from the command line or from a later start: files enter as the Add command takes them,
    // folders as Add Folder with sub-folders; one rejection report. Does nothing during a run or an add.
    void AddCommandLinePaths(const QStringList& paths);

    // ---- conversion (UnitZuz2IVI_Convert.cpp) ---------------------------------------------------
    void img_convertClick();
    void OnSameName();
    void OnComplete();
    void InitConvertParam();
    QString GetOutFileName(const QString& FileName) const;
    bool CheckFolder();
    void CompletedHinnt(int converted, int total);
    QString RenameFile(const QString& FileName, const QString& Ext);
    int GetConvertImageCount() const;
    void IncConvertNum(int I);
    void SetConvertParam(const TQXThreadParam& param);
    // Closing or Exit during a run: stop the worker and wait for it before anything goes away.
    void StopConvertForClose();
    // True from the start of a worker until it has ended.
    bool IsConverting() const;
    // The destination text as the folder check and the output names use it: blanks around it
    // dropped, every backslash a slash.
    QString DestinationFolder() const;
    // The worker's same-name question, on the window thread: prepares the dialog and runs OnSameName.
    int AskSameNameQuestion(const QString& OutputPath);
    // Last same-name answer and "Apply to all" state of the current run.
    int SameNameAnswer = 0;
    bool SameNameApplyAll = false;
    // Created at the first question and reused for every later one.
    TSameNameMsgDlg* SameNameMsgDlg = nullptr;
    // The worker's window side (UnitZuz2IVI_Convert.cpp); owned by this window.
    TForm2ConvertHost* FConvertHost = nullptr;

    // ---- destination and settings (UnitZuz2IVI_Settings.cpp) ------------------------------------
    void LoadConfig();
    void SaveConfig();
    void Edit_DirKeyPress(QChar& Key);
    void btn_BrowseClick();
    void btn_openDirClick();
    void cb_originalFolderClick();
    void AddMRUItem();
    void SetDstFolderControlEnable(bool able);
    // The folder that holds config.ini (see TAppConfig); empty when there is none.
    QString SettingsFolder() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectHandlers();
    void BuildPopupMenus();
    void Retranslate();
    void SelectionChanged();
    bool OpenUrl(const QString& address) const;
    // Applies the selection sort of one column with its direction and tie rules.
    template <typename KeyOf, typename Better>
    void SortRecords(int column, KeyOf keyOf, Better better);

    std::unique_ptr<Ui::TForm2> ui;

public:
    // Shared with the handlers of the other units of this window.
    TQXThreadParam FConvertParam;
    QPointer<QFileDialog> FOpenDlg;
    std::unique_ptr<TQXPdfProcess> FProc;
    QString FSknpath;
    QList<TQXPDFFileInfoNode> FPDFInfoList;
    bool FIsAlwaysShow = true;
    bool FIsAsc = true;
    int FColumnClicked = 0;
    std::unique_ptr<TProgramInfo> FProgramInfo;
    QString FLastSelFolder;
    QString FLastConvertFolder;
    // The one progress dialog of the program (created when the dialog unit exists).
    TprocessDlg* processDlg = nullptr;

private:
    QString FExeFolder;
    TPdfFileListModel* FFileListModel = nullptr;
    QMenu* skpm_add = nullptr;
    QMenu* skpm_remove = nullptr;
    QMenu* skpm_listmenu = nullptr;
    // The row whose selected pages the page controls show and write.
    bool FLoadingRow = false;
    bool FChecking = false;
};
