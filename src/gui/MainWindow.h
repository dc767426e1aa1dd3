#pragma once

#include "ConversionJob.h"
#include "MessageBox.h"
#include "PdfIntake.h"
#include "ProgramInfo.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class ConversionController;
class ExistingImageDialog;
class FileAdder;
class PageCounter;
class PasswordPrompt;
class ProgressDialog;
class QActionGroup;
class QFileDialog;
class QMenu;

namespace Ui
{
class MainWindow;
}

// The main window: composes the file list, the page selection, the output options and the
// destination; owns the menus, the add commands and the conversion run.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `exeFolder` (with a trailing separator) replaces the executable's folder when looking for
    // data/ and skin/; tests pass the build's bin folder.
    explicit MainWindow(QWidget* parent = nullptr, const QString& exeFolder = QString());
    ~MainWindow() override;

    // Paths from the command line or from a later start: files enter as the Add command takes them,
    // folders as Add Folder with sub-folders; one rejection report. Ignored while the window is busy.
    void addCommandLinePaths(const QStringList& paths);
    // An add command or a run is under way: the list must not change.
    bool isBusy() const;
    // Raises the window, then whatever belongs above it: the progress dialog of a run, an open dialog.
    void bringToFront();
    // The listed paths with their page counts, in list order.
    QList<QPair<QString, int>> listedFiles() const;

    // Applies a skin file (a style sheet) to the whole program; a missing file leaves the style.
    static bool loadSkin(const QString& path);

signals:
    // An add command has ended (its report, if any, closed).
    void filesAdded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Frame, menus, language and skin (MainWindow.cpp).
    void initData();
    void connectSignals();
    void setUpActions();
    void setUpTabOrder();
    void createLanguageMenu();
    void markCurrentLanguage();
    void applySkin(bool silver);
    void retranslate();
    void fitMinimumSize();
    void setControlsEnabled(bool enabled);
    void updateActions();
    QMessageBox::StandardButton showMessage(const QString& text, MessageType type,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    void loadProgramData();
    bool haveProgramData();
    void openProgramAddress(QString ProgramInfo::*address);
    void showAbout();

    // The file list's rows and the page controls (MainWindowPages.cpp).
    void showCurrentRow();
    void pagesEdited(const PageSelection& pages, bool typing);
    void checkPagesOnLeave();
    QString noPageText(const QList<int>& rows) const;
    void keepValidPages();
    void updateNameExample();
    void pickPages();
    void openSelectedPdf();
    void openSelectedPdfFolder();
    void removeAllFiles();

    // Adding files (MainWindowAdd.cpp).
    void addFiles();
    void addFolder();
    void dropFiles(const QStringList& names);
    void startAdd(const QStringList& files, const QStringList& folders, bool subfolders);
    void addFinished(bool completed, const IntakeRejects& rejects);

    // The run (MainWindowConvert.cpp).
    void convert();
    bool checkPages();
    bool checkDestination();
    ConversionJob buildJob();
    bool isConverting() const;
    bool confirmStopForClose();
    void stopConversionForClose();
    void askExistingImage(const QString& outputPath);
    void conversionFinished(const ConversionSummary& summary);
    void reportCompletion(const ConversionSummary& summary);
    void announceEnd(const ConversionSummary& summary);

    // Settings (MainWindowSettings.cpp).
    void loadSettings();
    void saveSettings();
    void applyStartLanguage();

    std::unique_ptr<Ui::MainWindow> ui;
    QString m_programFolder;
    std::unique_ptr<ProgramInfo> m_programInfo;
    std::unique_ptr<PasswordPrompt> m_passwordPrompt;
    std::unique_ptr<PageCounter> m_pageCounter;
    FileAdder* m_adder = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
    ConversionController* m_conversion = nullptr;
    ExistingImageDialog* m_existingImageDialog = nullptr;
    QPointer<QFileDialog> m_openDialog;
    QMenu* m_fileListMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QActionGroup* m_skinGroup = nullptr;
    // The window is closing: the run's end is not reported.
    bool m_closingDuringRun = false;
    // The run's end is being reported (the completion dialog may be open).
    bool m_endingRun = false;
    // From the start of a run until its end has been reported.
    bool m_runActive = false;
    bool m_checkingPages = false;
    bool m_showCompletion = true;
    bool m_silverSkin = false;
    bool m_fittedAfterShow = false;
    bool m_addFolderSubfolders = false;
    // The focus before an add took it to the progress dialog, given back at its end.
    QPointer<QWidget> m_focusBeforeAdd;
    // The image whose existing-image question ended the run with Cancel.
    QString m_cancelledAtImage;
    QString m_lastAddFolder;
    QString m_lastDestination;
    QString m_startLanguage;
};
