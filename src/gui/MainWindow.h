#pragma once

#include "PdfListModel.h"
#include "ProgramInfo.h"
#include "MessageBox.h"
#include "ConversionJob.h"
#include "PageCounter.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class PasswordPrompt;
class QAction;
class QFileDialog;
class QMenu;
class ProgressDialog;
class ExistingImageDialog;
class MainWindowConversionHost;

namespace Ui {
class MainWindow;
}

// The main window: file list, page and output options, destination, Convert, menus.
// Handlers keep the names of the controls and events they serve.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `exeFolder` (with a trailing separator) replaces the executable's folder when looking for
    // data/ and skin/; tests pass the build's bin folder.
    explicit MainWindow(QWidget* parent = nullptr, const QString& exeFolder = QString());
    ~MainWindow() override;

    // ---- frame ----------------------------------------------------------------------------------
    void createForm();
    void initData();
    void fitToSize();
    void updateActions();
    void setRemoveEnabled(bool able);
    void setControlsEnabled(bool Able);
    void setOptionControlsEnabled(bool able);
    QPoint centreOfWindow() const;
    void centreBox(int& AX, int& AY, int AWidth, int AHeight) const;
    // The program's message box (FSknMsgDlg), centred on this window; returns the modal result.
    int showMessage(const QString& text, MessageType type, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QString programFolder() const { return m_programFolder; }

    // ---- file list ------------------------------------------------------------------------------
    // Appends a record and its row; a page count of -1 or -2 adds nothing.
    void addEntry(const QString& FileName, const QString& TotalPages);
    // True when no record has exactly this path.
    bool isNotListed(const QString& src) const;
    // True when a row is selected; enables the single-row commands to match.
    bool hasSelection();
    int selectedRow() const;
    void selectRow(int row);
    void swapRows(int First, int second);
    void refreshRows();
    void showEntriesInList();
    void sortByName();
    void sortBySize();
    void sortByPageCount();
    // The four column widths for a list view W pixels wide.
    static QList<int> columnWidthsFor(int W);

    void removeSelectedFiles();
    void removeAllFiles();
    void fileListKeyPressed(int key);
    void sortByColumn(int column);
    void fileListDoubleClicked();
    void showFileListMenu(const QPoint& pos);
    void fitColumnsToWidth();
    void openSelectedPdf();
    void openSelectedPdfFolder();

    const QList<PdfListEntry>& entries() const { return m_entries; }
    PdfListModel* listModel() const { return m_listModel; }
    bool sortAscending() const { return m_sortAscending; }
    int sortColumn() const { return m_sortColumn; }
    PageCounter* Proc() const { return m_pageCounter.get(); }

    // ---- pages and output options ---------------------------------------------------------------
    void showSelectedRowPages();
    void allPagesChosen();
    void somePagesChosen();
    void pageSelectionEdited();
    // Key filters: clear `Key` to drop the typed character.
    void filterPageSelectionKey(QChar& Key);
    void checkPageSelectionOnLeave();
    void checkPageSelection();
    bool pageFieldIsValid() const;
    PageArray selectedPagesOf(int i) const;
    void writePageSelection();
    void updateFormatOptions();
    void formatChanged();
    QString formatExtension() const;
    void qualitySliderMoved();
    void qualitySpinBoxChanged();
    void filterResolutionKey(QChar& Key);

    // ---- program data, menus, language and skin -------------------------------------------------
    void loadProgramData();
    void createLanguageMenu();
    void languageChanged();
    void languageChosen(QAction* item);
    void openHelp();
    void openHomePage();
    void openFeedback();
    void chooseSkin();
    void toggleShowCompletion();
    void exitProgram();
    // Applies a skin file (a style sheet) to the whole program; a missing file leaves the style.
    static bool loadSkin(const QString& path);
    const ProgramInfo* programInfo() const { return m_programInfo.get(); }
    bool showCompletion() const { return m_showCompletion; }

    // ---- adding files (UnitZuz2IVI_Add.cpp) -----------------------------------------------------
    void addFiles();
    void addFolder();
    // Drag-and-drop events of the list view's viewport; true when the event was handled.
    bool handleDragEvent(QEvent* event);
    // The dropped local names (taken whole), handled once the drop itself has finished.
    void dropFiles(const QStringList& names);
    // Prepares the progress dialog for an add command (text `Title`, gauge 0..Total) and shows it
    // modal, so that nothing else changes the list while files are counted.
    void startAddProgress(const QString& Title, int Total);
    // What an add command could not take, in the order met.
    struct AddRejects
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
    // m_lastAddFolder becomes the first one's folder. False when the user cancelled.
    bool addChosenFiles(const QStringList& files, AddRejects& rejected);
    // Searches every folder (sub-folders too when `traverse`), then counts and lists what was found
    // under the progress dialog. False when the user cancelled.
    bool addFolderFiles(const QStringList& folders, bool traverse, AddRejects& rejected);
    // One report per command, only when something was rejected.
    void reportRejected(const AddRejects& rejected);
    void showAbout();
    // An add command is running (drops are refused meanwhile).
    bool m_adding = false;
    // The "Include sub-directory" choice of the last Add Folder, shown again next time.
    bool m_addFolderSubfolders = false;

    // ---- command-line files (UnitZuz2IVI_CommandLine.cpp) ----------------------------------------
    // Paths from the command line or from a later start: files enter as the Add command takes them,
    // folders as Add Folder with sub-folders; one rejection report. Does nothing during a run or an add.
    void addCommandLinePaths(const QStringList& paths);

    // ---- conversion (UnitZuz2IVI_Convert.cpp) ---------------------------------------------------
    void convert();
    void askExistingImageNow();
    void conversionFinished();
    void buildJob();
    QString outputBaseFor(const QString& FileName) const;
    bool checkDestination();
    void reportCompletion(int converted, int total);
    QString freeFileName(const QString& FileName, const QString& Ext);
    int pagesToRender() const;
    void setConvertedCount(int I);
    void setJob(const ConversionJob& param);
    // Closing or Exit during a run: stop the worker and wait for it before anything goes away.
    void stopConversionForClose();
    // True from the start of a worker until it has ended.
    bool isConverting() const;
    // The destination text as the folder check and the output names use it: blanks around it
    // dropped, every backslash a slash.
    QString destinationFolder() const;
    // The worker's same-name question, on the window thread: prepares the dialog and runs askExistingImageNow.
    int askExistingImageQuestion(const QString& OutputPath);
    // Last same-name answer and "Apply to all" state of the current run.
    int SameNameAnswer = 0;
    bool m_applyToAll = false;
    // Created at the first question and reused for every later one.
    ExistingImageDialog* m_existingImageDialog = nullptr;
    // The worker's window side (UnitZuz2IVI_Convert.cpp); owned by this window.
    MainWindowConversionHost* m_conversionHost = nullptr;

    // ---- destination and settings (MainWindowSettings.cpp) ---------------------------------------
    void loadSettings();
    void saveSettings();
    void filterDestinationKey(QChar& Key);
    void browseDestination();
    void openDestination();
    void sameFolderToggled();
    void addRecentDestination();
    void setDestinationEnabled(bool able);
    // The folder that holds config.ini (see SettingsStore); empty when there is none.
    QString settingsFolder() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSignals();
    void buildPopupMenus();
    void retranslate();
    void selectionChanged();
    bool openUrl(const QString& address) const;
    // Applies the selection sort of one column with its direction and tie rules.
    template <typename KeyOf, typename Better>
    void sortEntries(int column, KeyOf keyOf, Better better);

    std::unique_ptr<Ui::MainWindow> ui;

public:
    // Shared with the handlers of the other units of this window.
    ConversionJob m_job;
    QPointer<QFileDialog> m_openDialog;
    std::unique_ptr<PasswordPrompt> m_passwordPrompt;
    std::unique_ptr<PageCounter> m_pageCounter;
    QString m_skinPath;
    QList<PdfListEntry> m_entries;
    bool m_showCompletion = true;
    bool m_sortAscending = true;
    int m_sortColumn = 0;
    std::unique_ptr<ProgramInfo> m_programInfo;
    QString m_lastAddFolder;
    QString m_lastDestination;
    // The one progress dialog of the program (created when the dialog unit exists).
    ProgressDialog* m_progressDialog = nullptr;

private:
    QString m_programFolder;
    PdfListModel* m_listModel = nullptr;
    QMenu* m_addMenu = nullptr;
    QMenu* m_removeMenu = nullptr;
    QMenu* m_fileListMenu = nullptr;
    // The row whose selected pages the page controls show and write.
    bool m_loadingRow = false;
    bool m_checkingPages = false;
};
