#include "MainWindow.h"

#include "AboutDialog.h"
#include "AppInfo.h"
#include "Application.h"
#include "FileAdder.h"
#include "FileUtils.h"
#include "LanguageManager.h"
#include "PageCounter.h"
#include "PasswordDialog.h"
#include "PdfListModel.h"
#include "ProgressDialog.h"
#include "ToolIcons.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <exception>

MainWindow::MainWindow(QWidget* parent, const QString& exeFolder)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()),
      m_programFolder(exeFolder.isEmpty() ? programDataFolder() : withTrailingSlash(exeFolder))
{
    ui->setupUi(this);
    setWindowTitle(AppInfo::title()); // until a language gives its own
    initData();
    // An error in one step (an unreadable file, a settings folder that cannot be made) is shown
    // like any uncaught error; the window still comes up with what the other steps loaded.
    for (void (MainWindow::*step)() :
         {&MainWindow::loadProgramData, &MainWindow::loadSettings, &MainWindow::createLanguageMenu}) {
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            Application::showUncaughtError(QString::fromLocal8Bit(e.what()));
        }
    }
    applySkin(m_silverSkin);
    fitMinimumSize();
}

MainWindow::~MainWindow()
{
    // A window destroyed without being closed first must not leave the worker using it.
    stopConversionForClose();
}

// ---- frame ----------------------------------------------------------------------------------------

void MainWindow::initData()
{
    m_passwordPrompt = std::make_unique<PasswordDialogPrompt>(this);
    m_pageCounter = std::make_unique<PageCounter>(m_passwordPrompt.get());
    // The one progress dialog, hidden until a conversion or an add command shows it.
    m_progressDialog = new ProgressDialog(this);
    m_progressDialog->hide();
    m_adder = new FileAdder(ui->fileListPanel->model(), m_pageCounter.get(), this);
    m_adder->setObjectName(QStringLiteral("fileAdder"));
    m_adder->setProgressDialog(m_progressDialog);

    ui->addButton->setIcon(ToolIcons::add());
    ui->removeButton->setIcon(ToolIcons::remove());
    // The tool bar is for the mouse: its commands are in the File menu and have keys.
    ui->addButton->setFocusPolicy(Qt::NoFocus);
    ui->removeButton->setFocusPolicy(Qt::NoFocus);
    ui->optionsScrollArea->setWidgetResizable(true);

    setUpActions();
    connectSignals();
    setUpTabOrder();
    showCurrentRow();
    updateActions();
    updateNameExample();
}

void MainWindow::setUpActions()
{
    auto* addMenu = new QMenu(this);
    addMenu->setObjectName(QStringLiteral("addMenu"));
    addMenu->addActions({ui->actionAddFiles, ui->actionAddFolder});
    ui->addButton->setMenu(addMenu);
    connect(ui->addButton, &QToolButton::clicked, ui->actionAddFiles, &QAction::trigger);

    auto* removeMenu = new QMenu(this);
    removeMenu->setObjectName(QStringLiteral("removeMenu"));
    removeMenu->addActions({ui->actionRemove, ui->actionRemoveAll});
    ui->removeButton->setMenu(removeMenu);
    connect(ui->removeButton, &QToolButton::clicked, ui->actionRemove, &QAction::trigger);

    m_fileListMenu = new QMenu(this);
    m_fileListMenu->setObjectName(QStringLiteral("fileListMenu"));
    m_fileListMenu->addAction(ui->listMenuPickPages);
    m_fileListMenu->addSeparator();
    m_fileListMenu->addActions({ui->actionAddFiles, ui->actionAddFolder});
    m_fileListMenu->addSeparator();
    m_fileListMenu->addActions({ui->actionRemove, ui->actionRemoveAll});
    m_fileListMenu->addSeparator();
    m_fileListMenu->addActions({ui->listMenuOpenPdf, ui->listMenuOpenFolder});
    ui->fileListPanel->setContextMenu(m_fileListMenu);

    m_skinGroup = new QActionGroup(this);
    m_skinGroup->addAction(ui->actionSkinSystem);
    m_skinGroup->addAction(ui->actionSkinSilver);

    // The window's own actions: a shortcut is off whenever its action or the menu bar is (during a
    // run or an add command).
    ui->actionAddFiles->setShortcut(QKeySequence::Open);
    ui->actionAddFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    ui->actionRemove->setShortcut(QKeySequence::Delete);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    ui->actionQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Return on the main keys and Enter on the keypad.
    ui->actionConvert->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    for (QAction* a : {ui->actionAddFiles, ui->actionAddFolder, ui->actionRemove, ui->actionQuit, ui->actionConvert,
                       ui->actionStop, ui->actionHelp})
        addAction(a); // the keys work with the menu bar hidden by a platform menu too
    ui->actionAddFiles->setIcon(ToolIcons::add());
    ui->actionRemove->setIcon(ToolIcons::remove());
    ui->actionQuit->setIcon(QIcon::fromTheme(QStringLiteral("application-exit")));
    ui->actionStop->setIcon(QIcon::fromTheme(QStringLiteral("process-stop")));
    ui->actionHelp->setIcon(QIcon::fromTheme(QStringLiteral("help-contents")));
    ui->actionAbout->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
}

void MainWindow::connectSignals()
{
    FileListPanel* list = ui->fileListPanel;
    PdfListModel* model = list->model();
    connect(ui->actionAddFiles, &QAction::triggered, this, &MainWindow::addFiles);
    connect(ui->actionAddFolder, &QAction::triggered, this, &MainWindow::addFolder);
    connect(ui->actionRemove, &QAction::triggered, list, &FileListPanel::removeSelected);
    connect(ui->actionRemoveAll, &QAction::triggered, this, &MainWindow::removeAllFiles);
    connect(ui->listMenuOpenPdf, &QAction::triggered, this, &MainWindow::openSelectedPdf);
    connect(ui->listMenuOpenFolder, &QAction::triggered, this, &MainWindow::openSelectedPdfFolder);
    connect(ui->listMenuPickPages, &QAction::triggered, this, &MainWindow::pickPages);
    connect(list, &FileListPanel::filesDropped, this, &MainWindow::dropFiles);
    connect(list, &FileListPanel::rowActivated, this, &MainWindow::pickPages);
    connect(list, &FileListPanel::currentRowChanged, this, &MainWindow::showCurrentRow);
    connect(list, &FileListPanel::rowsChanged, this, &MainWindow::updateActions);
    connect(m_adder, &FileAdder::finished, this, &MainWindow::addFinished);

    PageSelectionPanel* pages = ui->pageSelectionPanel;
    connect(pages, &PageSelectionPanel::selectionEdited, this, &MainWindow::pagesEdited);
    connect(pages, &PageSelectionPanel::fieldLeft, this, &MainWindow::checkPagesOnLeave);
    connect(pages, &PageSelectionPanel::pickPagesRequested, this, &MainWindow::pickPages);

    // The name example shows the list's first image.
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, changed, this, &MainWindow::updateNameExample);
    connect(model, &QAbstractItemModel::modelReset, this, &MainWindow::updateNameExample);
    connect(model, &QAbstractItemModel::layoutChanged, this, &MainWindow::updateNameExample);
    connect(model, &QAbstractItemModel::dataChanged, this, &MainWindow::updateNameExample);

    connect(ui->actionHelp, &QAction::triggered, this, [this] { openProgramAddress(&ProgramInfo::appHelpURL); });
    connect(ui->actionHomePage, &QAction::triggered, this,
            [this] { openProgramAddress(&ProgramInfo::appPublisherURL); });
    connect(ui->actionFeedback, &QAction::triggered, this, [this] { openProgramAddress(&ProgramInfo::feedbackURL); });
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(ui->actionShowCompletion, &QAction::toggled, this, [this](bool on) { m_showCompletion = on; });
    connect(ui->actionSkinSystem, &QAction::triggered, this, [this] { applySkin(false); });
    connect(ui->actionSkinSilver, &QAction::triggered, this, [this] { applySkin(true); });
    // Quit leaves the way closing the window does: a run is stopped first, the settings are saved.
    connect(ui->actionQuit, &QAction::triggered, this, &QWidget::close);

    connect(ui->convertButton, &QAbstractButton::clicked, this, &MainWindow::convert);
    connect(ui->actionConvert, &QAction::triggered, this, &MainWindow::convert);
    connect(ui->actionStop, &QAction::triggered, this, [this] {
        if (isConverting() && m_progressDialog)
            m_progressDialog->requestCancel();
    });
}

void MainWindow::setUpTabOrder()
{
    // List, then page controls, options, destination and Convert.
    const QStringList order = {
        QStringLiteral("fileList"),        QStringLiteral("allPagesRadio"),        QStringLiteral("somePagesRadio"),
        QStringLiteral("pageSelectionEdit"), QStringLiteral("pickPagesButton"),    QStringLiteral("formatCombo"),
        QStringLiteral("qualitySlider"),   QStringLiteral("qualitySpinBox"),       QStringLiteral("smoothCheckBox"),
        QStringLiteral("grayCheckBox"),    QStringLiteral("transparentCheckBox"),  QStringLiteral("resolutionRadio"),
        QStringLiteral("resolutionEdit"),  QStringLiteral("sizeRadio"),            QStringLiteral("widthSpinBox"),
        QStringLiteral("heightSpinBox"),   QStringLiteral("namePatternEdit"),      QStringLiteral("pageTimeLimitSpinBox"),
        QStringLiteral("destinationCombo"), QStringLiteral("browseButton"),        QStringLiteral("openDestinationButton"),
        QStringLiteral("sameFolderCheckBox"), QStringLiteral("convertButton")};
    QWidget* previous = nullptr;
    for (const QString& name : order) {
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue; // a control another version of a panel does not have
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void MainWindow::fitMinimumSize()
{
    // The options column is as wide as its controls need in the language shown, and as high where
    // the screen allows; on a low screen it scrolls, so that Convert stays on the screen.
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    const QSize options = ui->optionsPanel->sizeHint().expandedTo(ui->optionsPanel->minimumSizeHint());
    const int optionsWidth = options.width() + ui->optionsScrollArea->verticalScrollBar()->sizeHint().width();
    ui->optionsScrollArea->setMinimumWidth(optionsWidth);
    ui->optionsScrollArea->setMaximumWidth(optionsWidth);
    ui->optionsScrollArea->setMinimumHeight(options.height());
    layout()->invalidate();
    QSize minimum = layout()->totalMinimumSize();
    if (const QScreen* screen = this->screen()) {
        // Room for the frame the window manager adds.
        const QSize room = screen->availableSize() - QSize(16, 64);
        if (minimum.height() > room.height()) {
            ui->optionsScrollArea->setMinimumHeight(qMax(120, options.height() - (minimum.height() - room.height())));
            layout()->invalidate();
            minimum = layout()->totalMinimumSize();
        }
        minimum = minimum.boundedTo(room);
        setMinimumSize(minimum);
        // A size kept from a larger screen, or the designed one on a small screen, is cut to fit.
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room));
        return;
    }
    setMinimumSize(minimum);
}

void MainWindow::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Nothing but a window manager keeps a dialog over its window; the window was just raised over
    // them, so they are raised again: the run's progress first, then a dialog that waits for an answer.
    if (m_progressDialog && m_progressDialog->isVisible())
        m_progressDialog->raise();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

bool MainWindow::isBusy() const
{
    return m_adder->isRunning() || isConverting();
}

QList<QPair<QString, int>> MainWindow::listedFiles() const
{
    QList<QPair<QString, int>> files;
    for (const PdfListEntry& entry : ui->fileListPanel->model()->entries())
        files.append({entry.path, entry.pageCount});
    return files;
}

void MainWindow::updateActions()
{
    // Nothing changes the list during a run, whatever the selection does meanwhile.
    const bool listed = !ui->fileListPanel->model()->isEmpty() && !isConverting();
    const bool selected = ui->fileListPanel->currentRow() >= 0 && !isConverting();
    ui->removeButton->setEnabled(listed);
    ui->actionRemoveAll->setEnabled(listed);
    for (QAction* a : {ui->actionRemove, ui->listMenuOpenPdf, ui->listMenuOpenFolder, ui->listMenuPickPages})
        a->setEnabled(selected);
}

void MainWindow::setControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->toolBar, ui->fileListPanel, ui->optionsPanel,
                                                      ui->destinationGroup})
        w->setEnabled(enabled);
    for (QAction* a : {ui->actionAddFiles, ui->actionAddFolder, ui->actionRemoveAll, ui->actionConvert})
        a->setEnabled(enabled);
    ui->actionStop->setEnabled(!enabled && isConverting());
    for (QMenu* menu : {ui->settingsMenu, ui->languageMenu, ui->skinMenu})
        menu->setEnabled(enabled);
    if (enabled) {
        updateActions();
        showCurrentRow();
    } else {
        ui->actionRemove->setEnabled(false);
    }
}

QMessageBox::StandardButton MainWindow::showMessage(const QString& text, MessageType type,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return MessageBox::show(this, text, type, buttons, defaultButton);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_adder->isRunning() || !confirmStopForClose()) {
        event->ignore();
        return;
    }
    stopConversionForClose();
    saveSettings();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Laid out for the screen, the options column can ask for a line more than estimated before the
    // first show (wrapped hints); measured again once, so that it does not scroll where there is room.
    if (!m_fittedAfterShow) {
        m_fittedAfterShow = true;
        QTimer::singleShot(0, this, &MainWindow::fitMinimumSize);
    }
}

void MainWindow::retranslate()
{
    ui->retranslateUi(this);
    updateNameExample();
    fitMinimumSize();
    // A language switched from anywhere moves the mark.
    markCurrentLanguage();
    setWindowTitle(tr("Orvane VUV ar Uvu Duriravuv"));
}

// ---- program data, menus, language and skin -------------------------------------------------------

void MainWindow::loadProgramData()
{
    const QString path = m_programFolder + QStringLiteral("data/const.dat");
    std::optional<ProgramInfo> info = ProgramInfo::fromFile(path);
    if (!info) {
        showMessage(tr("Can't load program data.\nCheck file \"%1\" exists.").arg(path), MessageType::Error,
                    QMessageBox::Ok);
        m_programInfo.reset();
        return;
    }
    m_programInfo = std::make_unique<ProgramInfo>(std::move(*info));
}

void MainWindow::createLanguageMenu()
{
    LanguageManager& manager = LanguageManager::instance();
    ui->languageMenu->clear();
    delete m_languageGroup;
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    for (const LanguageManager::Language& language : manager.availableLanguages()) {
        auto* item = new QAction(language.name, this);
        item->setObjectName(QStringLiteral("Language_") + language.code);
        item->setData(language.code);
        item->setCheckable(true);
        m_languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] {
            LanguageManager::instance().setLanguage(item->data().toString());
            // A file that failed to load leaves no language marked rather than the one clicked.
            markCurrentLanguage();
        });
        ui->languageMenu->addAction(item);
    }
    applyStartLanguage();
    markCurrentLanguage();
}

void MainWindow::markCurrentLanguage()
{
    if (!m_languageGroup)
        return;
    const QString code = LanguageManager::instance().languageCode();
    for (QAction* item : m_languageGroup->actions())
        item->setChecked(!code.isEmpty() && item->data().toString() == code);
}

void MainWindow::applySkin(bool silver)
{
    // The desktop's look unless the silver skin was chosen; a missing skin file leaves the desktop's.
    m_silverSkin = silver && loadSkin(m_programFolder + QStringLiteral("skin/2010Silver_Aero.skn"));
    if (!m_silverSkin)
        qApp->setStyleSheet(QString());
    (m_silverSkin ? ui->actionSkinSilver : ui->actionSkinSystem)->setChecked(true);
    ui->actionSkinSilver->setEnabled(QFile::exists(m_programFolder + QStringLiteral("skin/2010Silver_Aero.skn")));
}

bool MainWindow::loadSkin(const QString& path)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QFile file(path);
    if (!app || !file.open(QIODevice::ReadOnly))
        return false;
    app->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

bool MainWindow::haveProgramData()
{
    if (m_programInfo)
        return true;
    showMessage(tr("The program data file (data/const.dat) is missing or damaged. Please reinstall the program."),
                MessageType::Error, QMessageBox::Ok);
    return false;
}

void MainWindow::openProgramAddress(QString ProgramInfo::*address)
{
    if (!haveProgramData())
        return;
    const QString text = (*m_programInfo).*address;
    const QUrl url = QUrl::fromUserInput(text);
    if (text.trimmed().isEmpty() || !url.isValid() || !QDesktopServices::openUrl(url))
        showMessage(tr("The web page could not be opened: ") + text, MessageType::Error, QMessageBox::Ok);
}

void MainWindow::showAbout()
{
    if (!haveProgramData())
        return;
    AboutDialog dlg(this);
    if (dlg.prepare(m_programInfo.get()))
        dlg.exec();
}
