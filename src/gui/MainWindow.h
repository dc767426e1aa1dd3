#pragma once

#include "PdfListModel.h"
#include "ProgramInfo.h"
#include "MessageBox.h"
#include "ConversionJob.h"
#include "PageCounter.h"
#include "PdfIntake.h"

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
class QActionGroup;
class QFileDialog;
class QMenu;
class ProgressDialog;
class ExistingImageDialog;
class ConversionController;

namespace Ui {
class MainWindow;
}

// The main window: file list, page and output options, destination, Convert, menus.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `exeFolder` (with a trailing separator) replaces the executable's folder when looking for
    // data/ and skin/; tests pass the build's bin folder.
    explicit MainWindow(QWidget* parent = nullptr, const QString& exeFolder = QString());
    ~MainWindow() override;

    // ---- frame ----------------------------------------------------------------------------------
    void updateActions();
    void setRemoveEnabled(bool able);
    void setControlsEnabled(bool enabled);
    void setOptionControlsEnabled(bool able);
    // The program's message box, centred on this window; returns the button pressed.
    QMessageBox::StandardButton
    showMessage(const QString& text, MessageType type, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QString programFolder() const { return m_programFolder; }

    // Raises the window, then whatever belongs above it: the progress dialog of a run, an open dialog.
    void bringToFront();

    // ---- file list ------------------------------------------------------------------------------
    // The row the page controls show: the current row when it is selected, else the first selected.
    int selectedRow() const;
    // Every selected row, in ascending order; the page controls and Remove act on all of them.
    QList<int> selectedRows() const;
    void selectRow(int row);
    // The four column widths for a list view `width` pixels wide.
    static QList<int> columnWidthsFor(int width);

    const QList<PdfListEntry>& entries() const { return m_listModel->entries(); }
    PdfListModel* listModel() const { return m_listModel; }
    // The direction the next click on sortColumn() sorts in.
    bool sortAscending() const { return m_sortAscending; }
    int sortColumn() const { return m_sortColumn; }
    PageCounter* pageCounter() const { return m_pageCounter.get(); }

    // ---- pages and output options ---------------------------------------------------------------
    // Before a run: an empty page field and every row typed empty take the default "1-1".
    void checkPageSelection();
    // Whether every row's page selection is valid.
    bool pageSelectionsAreValid() const;
    QString formatExtension() const;
    // The name of the first image of the list with the name pattern as typed; empty when the pattern
    // cannot name images.
    QString namePatternExample() const;

    // ---- program data, menus, language and skin -------------------------------------------------
    // Applies a skin file (a style sheet) to the whole program; a missing file leaves the style.
    static bool loadSkin(const QString& path);
    const ProgramInfo* programInfo() const { return m_programInfo.get(); }
    // For tests: other program data, or none.
    void setProgramInfo(std::unique_ptr<ProgramInfo> info) { m_programInfo = std::move(info); }
    bool showCompletion() const { return m_showCompletion; }

    // ---- adding files (MainWindowAdd.cpp) ---------------------------------------------------------
    // An add command is running (drops and later starts' files wait meanwhile).
    bool isAdding() const { return m_adding; }
    // For tests: an add command under way, without running one.
    void setAdding(bool adding) { m_adding = adding; }
    // The folder the next Add Folder starts in, and its "Include sub-directory" choice.
    QString lastAddFolder() const { return m_lastAddFolder; }
    void setLastAddFolder(const QString& folder) { m_lastAddFolder = folder; }
    bool addFolderSubfolders() const { return m_addFolderSubfolders; }
    void setAddFolderSubfolders(bool subfolders) { m_addFolderSubfolders = subfolders; }
    // The one progress dialog of the program, shared by add commands and runs; null before the first.
    ProgressDialog* progressDialog() const { return m_progressDialog; }

    // ---- command-line files (MainWindowCommandLine.cpp) -------------------------------------------
    // Paths from the command line or from a later start: files enter as the Add command takes them,
    // folders as Add Folder with sub-folders; one rejection report. Does nothing during a run or an add.
    void addCommandLinePaths(const QStringList& paths);

    // ---- conversion (MainWindowConvert.cpp) ------------------------------------------------------
    // Output base of a listed PDF: in the destination folder, or with "same folder" beside the PDF.
    QString outputBaseFor(const QString& pdfPath) const;
    // True from the start of a run until its end has been reported.
    bool isConverting() const;
    // The destination text as the folder check and the output names use it: blanks around it dropped.
    QString destinationFolder() const;
    // How the last run ended, and the job it ran.
    const ConversionSummary& lastRun() const { return m_lastRun; }
    // The job of the current or last run.
    const ConversionJob& job() const;
    // The destination of the last run started.
    QString lastDestination() const { return m_lastDestination; }

    // ---- destination and settings (MainWindowSettings.cpp) ---------------------------------------
    // The folder that holds config.ini (see SettingsStore); empty when there is none.
    QString settingsFolder() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Program data, menus, language and skin.
    void loadProgramData();
    void createLanguageMenu();
    void languageChosen(QAction* item);
    // The language menu checks the active language.
    void markCurrentLanguage();
    void openHelp();
    void openHomePage();
    void openFeedback();
    void chooseSkin();
    void toggleShowCompletion();
    void exitProgram();

    // Output options.
    void updateFormatOptions();
    void formatChanged();
    // Whether each PDF gives one multi-page TIFF.
    bool multipageTiff() const;
    // Fills the TIFF compression choices (again in the language shown).
    void nameTiffCompressions();

    void qualitySliderMoved();
    void qualitySpinBoxChanged();
    void filterResolutionKey(QChar& key);
    // The size fields follow the Resolution | Size choice.
    void outputSizeChosen();
    void updateNamePatternExample();
    // False, after saying which range applies, when resolution, quality, size or name pattern would
    // not give images.
    bool checkOutputOptions();

    // Conversion (MainWindowConvert.cpp).
    void convert();
    ConversionJob buildJob();

    bool checkDestination();
    void reportCompletion(const ConversionSummary& summary);
    // Closing or Exit during a run: stop the worker and wait for it before anything goes away.
    void stopConversionForClose();
    // Closing or Exit during a run asks the progress dialog's stop question; false when the user
    // keeps the run (the window stays).
    bool confirmStopForClose();

    // The worker's existing-image question: asks it and passes the answer back.
    void askExistingImage(const QString& outputPath);
    // The run is over: hides the progress dialog, reports unless the window is going away.
    void conversionFinished(const ConversionSummary& summary);

    // Destination and settings (MainWindowSettings.cpp).
    void loadSettings();
    void saveSettings();
    void filterDestinationKey(QChar& key);
    void browseDestination();
    void openDestination();
    void showFolderNotOpened(const QString& folder);
    void sameFolderToggled();
    void addRecentDestination();
    void setDestinationEnabled(bool able);
    // The language of the settings file; at the first start the system's when there is a translation.
    void applyStartLanguage();

    // Frame.
    void createForm();
    void initData();
    // The window's minimum size: what its layout needs in the language shown, never below the design.
    void fitMinimumSize();
    void connectSignals();
    void buildPopupMenus();
    void setUpShortcuts();
    void retranslate();
    // The page controls show the selected row (after a click, keys, a removal or a sort).
    void selectionChanged();
    bool openUrl(const QString& address) const;
    // False, after saying so, when the program data could not be read.
    bool haveProgramData();
    // Opens one of the program data's web addresses, or says why not.
    void openProgramAddress(QString ProgramInfo::*address);

    // File list.
    // True when a row is selected; enables the single-row commands to match.
    bool hasSelection();
    void removeSelectedFiles();
    void removeAllFiles();
    // A click on a column header: a new column sorts ascending, the same column again the other way.
    void sortByColumn(int column);
    void fileListDoubleClicked();
    void showFileListMenu(const QPoint& pos);
    void fitColumnsToWidth();
    // The width column `column` needs so that its header and its usual values show whole.
    int neededColumnWidth(int column) const;
    void openSelectedPdf();
    void openSelectedPdfFolder();

    // Page controls.
    void showSelectedRowPages();
    void allPagesChosen();
    void somePagesChosen();
    void pageSelectionEdited();
    // Key filters: clear `key` to drop the typed character.
    void filterPageSelectionKey(QChar& key);
    void checkPageSelectionOnLeave();
    // The selected rows take the page controls' choice.
    void writePageSelection();
    // The selected rows' lists that name a page of their file become their last valid ones.
    void keepValidPages();
    // One line per row whose list names no page of its file.
    QString noPageText(const QList<int>& rows) const;

    // Page picker (MainWindowPages.cpp): chooses the selected row's pages from thumbnails.
    void setUpPagePicker();
    void pickPages();

    // Adding files (MainWindowAdd.cpp).
    void addFiles();
    void addFolder();
    void showAbout();
    // Drag-and-drop events of the list view's viewport; true when the event was handled.
    bool handleDragEvent(QEvent* event);
    // The dropped local names (taken whole), handled once the drop itself has finished.
    void dropFiles(const QStringList& names);
    // Prepares the progress dialog for an add command (text `title`, gauge 0..total) and shows it
    // modal, so that nothing else changes the list while files are counted.
    void startAddProgress(const QString& title, int total);
    // The intake of one add command: it lists into this window's list.
    PdfIntake makeIntake();
    // Keeps the window painting while files are searched and counted; false once Cancel was pressed.
    bool keepAdding();
    // Counts and lists chosen files under the progress dialog, one gauge step per listed file;
    // m_lastAddFolder becomes the first one's folder. False when the user cancelled.
    bool addChosenFiles(const QStringList& files, PdfIntake& intake);
    // Searches every folder (sub-folders too when `subfolders`), then counts and lists what was
    // found under the progress dialog. False when the user cancelled.
    bool addFolderFiles(const QStringList& folders, bool subfolders, PdfIntake& intake);
    // One report per command, only when something was rejected.
    void reportRejected(const IntakeRejects& rejected);

    std::unique_ptr<Ui::MainWindow> ui;

    // An add command is running.
    bool m_adding = false;
    // The "Include sub-directory" choice of the last Add Folder, shown again next time.
    bool m_addFolderSubfolders = false;
    ConversionSummary m_lastRun;
    // Created at the first question and reused for every later one.
    ExistingImageDialog* m_existingImageDialog = nullptr;
    // Runs the conversions; created at the first one.
    ConversionController* m_conversion = nullptr;
    // The window is closing: the run's end is not reported.
    bool m_closingDuringRun = false;
    // The run's end is being reported (the completion dialog may be open).
    bool m_endingRun = false;
    QPointer<QFileDialog> m_openDialog;
    std::unique_ptr<PasswordPrompt> m_passwordPrompt;
    std::unique_ptr<PageCounter> m_pageCounter;
    QString m_skinPath;
    bool m_showCompletion = true;
    bool m_sortAscending = true;
    int m_sortColumn = 0;
    std::unique_ptr<ProgramInfo> m_programInfo;
    QString m_lastAddFolder;
    QString m_lastDestination;
    ProgressDialog* m_progressDialog = nullptr;
    QString m_programFolder;
    PdfListModel* m_listModel = nullptr;
    QMenu* m_addMenu = nullptr;
    QMenu* m_removeMenu = nullptr;
    QMenu* m_fileListMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    bool m_checkingPages = false;
    // The page controls are being set to show a row: their signals write nothing back.
    bool m_showingRow = false;
    // Saved language, or empty at the first start.
    QString m_startLanguage;
    // Settings kept from the file without a control of their own.
    int m_renderJobs = 0;
    int m_pageTimeoutSeconds = 0;
};
