#include "MainWindow.h"

#include "PasswordDialog.h"

#include "AppInfo.h"
#include "Application.h"
#include "ProgressDialog.h"
#include "PageSelection.h"
#include "LanguageManager.h"
#include "FileUtils.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QUrl>
#include <algorithm>
#include <exception>

namespace
{
enum class ToolIcon { Add, Remove };

// Tool bar icons of our own: a page with a green plus or a red minus.
QIcon MakeToolIcon(ToolIcon kind)
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 24.0, side / 24.0);

        QPainterPath page;
        page.moveTo(4.5, 2.5);
        page.lineTo(14, 2.5);
        page.lineTo(18.5, 7);
        page.lineTo(18.5, 21.5);
        page.lineTo(4.5, 21.5);
        page.closeSubpath();
        p.setPen(QPen(QColor(110, 118, 130), 1));
        p.setBrush(QColor(252, 252, 252));
        p.drawPath(page);
        p.setBrush(QColor(214, 220, 228));
        p.drawPolygon(QPolygonF({QPointF(14, 2.5), QPointF(14, 7), QPointF(18.5, 7)}));
        p.setPen(QPen(QColor(190, 60, 50), 1.4));
        for (const qreal y : {10.0, 13.0})
            p.drawLine(QPointF(7, y), QPointF(13, y));

        const QColor badge = kind == ToolIcon::Add ? QColor(46, 150, 70) : QColor(200, 55, 45);
        p.setPen(QPen(badge.darker(130), 1));
        p.setBrush(badge);
        p.drawEllipse(QPointF(16.5, 16.5), 6, 6);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.5, 16.5), QPointF(19.5, 16.5));
        if (kind == ToolIcon::Add)
            p.drawLine(QPointF(16.5, 13.5), QPointF(16.5, 19.5));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Round half to even of numerator / denominator for non-negative values.
int RoundHalfEven(long long numerator, long long denominator)
{
    long long q = numerator / denominator;
    const long long twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && (q % 2) != 0))
        ++q;
    return static_cast<int>(q);
}
} // namespace

MainWindow::MainWindow(QWidget* parent, const QString& exeFolder)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()),
      m_programFolder(exeFolder.isEmpty() ? executableFolder() : withTrailingSlash(exeFolder))
{
    ui->setupUi(this);
    setWindowTitle(AppInfo::title()); // until a language gives its own
    createForm();
}

MainWindow::~MainWindow()
{
    // A window destroyed without being closed first must not leave the worker using it.
    stopConversionForClose();
}

// ---- frame ----------------------------------------------------------------------------------------

void MainWindow::createForm()
{
    initData();
    // An error in one step (an unreadable file, a settings folder that cannot be made) is shown
    // like any uncaught error; the window still comes up with what the other steps loaded.
    for (void (MainWindow::*step)() : {&MainWindow::loadProgramData, &MainWindow::loadSettings, &MainWindow::createLanguageMenu}) {
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            Application::showUncaughtError(QString::fromLocal8Bit(e.what()));
        }
    }
}

void MainWindow::initData()
{
    m_passwordPrompt = std::make_unique<PasswordDialogPrompt>(this);
    m_pageCounter = std::make_unique<PageCounter>(m_passwordPrompt.get());
    // The one progress dialog, hidden until a conversion or an add command shows it.
    m_progressDialog = new ProgressDialog(this);
    m_progressDialog->hide();

    m_skinPath = m_programFolder + QStringLiteral("skin/2010Silver_Aero.skn");
    loadSkin(m_skinPath);

    m_sortAscending = true;
    m_sortColumn = 0;
    m_listModel = new PdfListModel(this);
    ui->fileList->setModel(m_listModel);
    QHeaderView* header = ui->fileList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(30);
    header->setTextElideMode(Qt::ElideRight);
    ui->fileList->verticalHeader()->setDefaultSectionSize(ui->fileList->fontMetrics().height() + 8);
    ui->fileList->setTextElideMode(Qt::ElideMiddle);
    const QList<int> widths = {100, 105, 80, 110};
    for (int c = 0; c < widths.size(); ++c)
        header->resizeSection(c, widths[c]);

    ui->addButton->setIcon(MakeToolIcon(ToolIcon::Add));
    ui->removeButton->setIcon(MakeToolIcon(ToolIcon::Remove));
    ui->convertButton->setCursor(Qt::PointingHandCursor);
    buildPopupMenus();
    setUpShortcuts();
    updateActions();

    // Drops arrive at the list view's viewport; the add unit handles them.
    ui->fileList->viewport()->setAcceptDrops(true);
    ui->fileList->viewport()->installEventFilter(this);
    ui->fileList->installEventFilter(this);
    // The layout resizes the two columns one after the other; either one may be the later.
    ui->optionsPanel->installEventFilter(this);
    ui->fileListPanel->installEventFilter(this);
    ui->pageSelectionEdit->installEventFilter(this);
    ui->resolutionEdit->installEventFilter(this);
    if (ui->destinationCombo->lineEdit())
        ui->destinationCombo->lineEdit()->installEventFilter(this);

    ui->formatOptionsStack->setCurrentIndex(0);
    const int panels =
        ui->pagesGroup->minimumSizeHint().height() + ui->optionsGroup->minimumSizeHint().height() + 8;
    ui->optionsPanel->setMinimumHeight(panels);

    connectSignals();
}

void MainWindow::connectSignals()
{
    // Adding files.
    connect(ui->addButton, &QToolButton::clicked, this, &MainWindow::addFiles);
    for (QAction* a : {ui->addMenuAddFiles, ui->listMenuAddFiles, ui->actionAddFiles})
        connect(a, &QAction::triggered, this, &MainWindow::addFiles);
    for (QAction* a : {ui->addMenuAddFolder, ui->listMenuAddFolder, ui->actionAddFolder})
        connect(a, &QAction::triggered, this, &MainWindow::addFolder);

    // File list.
    connect(ui->removeButton, &QToolButton::clicked, this, &MainWindow::removeSelectedFiles);
    for (QAction* a : {ui->removeMenuRemove, ui->listMenuRemove, ui->actionRemove})
        connect(a, &QAction::triggered, this, &MainWindow::removeSelectedFiles);
    for (QAction* a : {ui->removeMenuRemoveAll, ui->listMenuRemoveAll, ui->actionRemoveAll})
        connect(a, &QAction::triggered, this, &MainWindow::removeAllFiles);
    connect(ui->listMenuOpenPdf, &QAction::triggered, this, &MainWindow::openSelectedPdf);
    connect(ui->listMenuOpenFolder, &QAction::triggered, this, &MainWindow::openSelectedPdfFolder);
    connect(ui->fileList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MainWindow::sortByColumn);
    connect(ui->fileList, &QAbstractItemView::doubleClicked, this, &MainWindow::fileListDoubleClicked);
    connect(ui->fileList, &QWidget::customContextMenuRequested, this,
            &MainWindow::showFileListMenu);
    // The page controls follow the selected row however it changes (mouse, keys, removal, sort).
    connect(ui->fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::selectionChanged);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, &MainWindow::selectionChanged);
    // The remove commands follow the list, whoever changed it.
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_listModel, changed, this, &MainWindow::updateActions);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, &MainWindow::updateActions);
    // A sort keeps the selected row number, so the controls show the entry that moved under it.
    connect(m_listModel, &QAbstractItemModel::layoutChanged, this, &MainWindow::selectionChanged);
    connect(ui->fileMenu, &QMenu::aboutToShow, this, &MainWindow::hasSelection);
    connect(ui->helpMenu, &QMenu::aboutToShow, this, &MainWindow::hasSelection);

    // Pages and options.
    connect(ui->allPagesRadio, &QRadioButton::clicked, this, &MainWindow::allPagesChosen);
    connect(ui->somePagesRadio, &QRadioButton::clicked, this, &MainWindow::somePagesChosen);
    connect(ui->pageSelectionEdit, &QLineEdit::textChanged, this, &MainWindow::pageSelectionEdited);
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &MainWindow::formatChanged);
    connect(ui->qualitySlider, &QSlider::valueChanged, this, &MainWindow::qualitySliderMoved);
    connect(ui->qualitySpinBox, &QSpinBox::valueChanged, this, &MainWindow::qualitySpinBoxChanged);

    // Program data, menus, language and skin.
    connect(ui->actionHelp, &QAction::triggered, this, &MainWindow::openHelp);
    connect(ui->actionHomePage, &QAction::triggered, this, &MainWindow::openHomePage);
    connect(ui->actionFeedback, &QAction::triggered, this, &MainWindow::openFeedback);
    connect(ui->actionChooseSkin, &QAction::triggered, this, &MainWindow::chooseSkin);
    connect(ui->actionShowCompletion, &QAction::triggered, this, &MainWindow::toggleShowCompletion);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);

    // Conversion, destination and settings.
    connect(ui->convertButton, &QAbstractButton::clicked, this, &MainWindow::convert);
    connect(ui->browseButton, &QPushButton::clicked, this, &MainWindow::browseDestination);
    connect(ui->openDestinationButton, &QPushButton::clicked, this, &MainWindow::openDestination);
    connect(ui->sameFolderCheckBox, &QCheckBox::clicked, this, &MainWindow::sameFolderToggled);
    setUpPagePicker();
}

void MainWindow::buildPopupMenus()
{
    m_addMenu = new QMenu(this);
    m_addMenu->setObjectName(QStringLiteral("addMenu"));
    m_addMenu->addAction(ui->addMenuAddFiles);
    m_addMenu->addAction(ui->addMenuAddFolder);
    ui->addButton->setMenu(m_addMenu);

    m_removeMenu = new QMenu(this);
    m_removeMenu->setObjectName(QStringLiteral("removeMenu"));
    m_removeMenu->addAction(ui->removeMenuRemove);
    m_removeMenu->addAction(ui->removeMenuRemoveAll);
    ui->removeButton->setMenu(m_removeMenu);
    // The single-row commands follow the selection each time the menu opens.
    connect(m_removeMenu, &QMenu::aboutToShow, this, &MainWindow::hasSelection);

    m_fileListMenu = new QMenu(this);
    m_fileListMenu->setObjectName(QStringLiteral("fileListMenu"));
    m_fileListMenu->addAction(ui->listMenuAddFiles);
    m_fileListMenu->addAction(ui->listMenuAddFolder);
    m_fileListMenu->addSeparator();
    m_fileListMenu->addAction(ui->listMenuRemove);
    m_fileListMenu->addAction(ui->listMenuRemoveAll);
    m_fileListMenu->addSeparator();
    m_fileListMenu->addAction(ui->listMenuOpenPdf);
    m_fileListMenu->addAction(ui->listMenuOpenFolder);
}

void MainWindow::setUpShortcuts()
{
    // Set on the window's own actions, a shortcut is off whenever its action or the menu bar is
    // (during a run or an add command).
    ui->actionAddFiles->setShortcut(QKeySequence::Open);
    ui->actionAddFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Text fields take Delete for themselves before a window shortcut sees it.
    ui->actionRemove->setShortcut(QKeySequence::Delete);
    ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    // Some platforms' key schemes have no Quit binding; Ctrl+Q then.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    ui->actionExit->setShortcuts(quit.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                                : quit);
    // Return on the main keys and Enter on the keypad; owned by the button so that they are off
    // while it is.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, ui->convertButton);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, ui->convertButton, &QAbstractButton::click);
    }
}

void MainWindow::fitToSize()
{
    // Two panels of equal height with 8 pixels between them share the list panel's height.
    const int width = ui->optionsPanel->width();
    const int h = (ui->fileListPanel->height() - 8) / 2;
    ui->pagesGroup->setGeometry(0, 0, width, h);
    ui->optionsGroup->setGeometry(0, h + 8, width, h);
}

void MainWindow::updateActions()
{
    if (m_listModel->isEmpty())
        setRemoveEnabled(false);
    else if (!ui->removeButton->isEnabledTo(ui->toolBar))
        setRemoveEnabled(true);
}

void MainWindow::setRemoveEnabled(bool able)
{
    ui->removeButton->setEnabled(able);
    for (QAction* a : {ui->removeMenuRemove, ui->removeMenuRemoveAll, ui->listMenuRemove, ui->listMenuRemoveAll,
                       ui->actionRemove, ui->actionRemoveAll})
        a->setEnabled(able);
}

void MainWindow::setControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{menuBar(), ui->toolBar, ui->fileListPanel,
                                                      ui->pagesGroup, ui->optionsGroup, ui->destinationGroup})
        w->setEnabled(enabled);
    // Each option control is switched itself too: the skin greys only some kinds of control that are
    // merely inside a disabled group, so a run left the format and quality controls looking usable.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->resolutionLabel, ui->resolutionEdit, ui->dpiLabel,
                                                      ui->formatLabel, ui->formatCombo, ui->qualityLabel,
                                                      ui->qualitySlider, ui->qualitySpinBox})
        w->setEnabled(enabled);
    if (enabled) {
        // The remove commands and the page controls follow the list and its selection as they are
        // now, not as they were (a selection change during the run saw the page group disabled).
        updateActions();
        setOptionControlsEnabled(hasSelection());
    }
}

void MainWindow::setOptionControlsEnabled(bool able)
{
    ui->allPagesRadio->setEnabled(able);
    ui->somePagesRadio->setEnabled(able);
    updateFormatOptions();
}

QMessageBox::StandardButton MainWindow::showMessage(const QString& text, MessageType type,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return MessageBox::show(this, text, type, buttons, defaultButton);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!confirmStopForClose()) {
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

void MainWindow::retranslate()
{
    ui->retranslateUi(this);
    m_listModel->retranslate();
    // A language switched from anywhere moves the mark.
    markCurrentLanguage();
    // The form's caption stays until a language is loaded.
    setWindowTitle(tr("Orvane VUV ar Uvu Duriravuv"));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->fileList->viewport()) {
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            if (handleDragEvent(event))
                return true;
        } else if (type == QEvent::Resize) {
            fitColumnsToWidth();
        }
    } else if (watched == ui->fileList) {
        // Delete is the Remove action's shortcut; when that fired, no key press follows. A press
        // arriving here (the shortcut did not take it, e.g. the window is not the active one)
        // removes just the same, once.
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            if (hasSelection())
                removeSelectedFiles();
            return true;
        }
    } else if (watched == ui->optionsPanel || watched == ui->fileListPanel) {
        if (type == QEvent::Resize)
            fitToSize();
    } else if (type == QEvent::KeyPress &&
               (watched == ui->pageSelectionEdit || watched == ui->resolutionEdit ||
                (ui->destinationCombo->lineEdit() && watched == ui->destinationCombo->lineEdit()))) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QString text = keyEvent->text();
        if (keyEvent->key() == Qt::Key_Backspace)
            text = QString(QChar(8));
        // Keys without a printable character (arrows, shortcuts) are not typed characters.
        if (text.size() != 1 || (text.at(0).category() == QChar::Other_Control && text.at(0) != QChar(8)))
            return QMainWindow::eventFilter(watched, event);
        QChar key = text.at(0);
        if (watched == ui->pageSelectionEdit)
            filterPageSelectionKey(key);
        else if (watched == ui->resolutionEdit)
            filterResolutionKey(key);
        else
            filterDestinationKey(key);
        if (key.isNull())
            return true;
    } else if (watched == ui->pageSelectionEdit && type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the field for another control, not a menu or another window.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            checkPageSelectionOnLeave();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- file list --------------------------------------------------------------------------------------

bool MainWindow::hasSelection()
{
    const bool selected = selectedRow() >= 0;
    for (QAction* a :
         {ui->removeMenuRemove, ui->listMenuRemove, ui->listMenuOpenPdf, ui->listMenuOpenFolder, ui->actionRemove})
        a->setEnabled(selected);
    return selected;
}

int MainWindow::selectedRow() const
{
    const QItemSelectionModel* selection = ui->fileList->selectionModel();
    if (!selection)
        return -1;
    int first = -1;
    for (const QModelIndex& index : selection->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

void MainWindow::selectRow(int row)
{
    QItemSelectionModel* selection = ui->fileList->selectionModel();
    if (row < 0 || row >= m_listModel->count()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = m_listModel->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->fileList->scrollTo(index);
}

QList<int> MainWindow::columnWidthsFor(int width)
{
    QList<int> widths;
    for (const int factor : {175, 80, 135, 130})
        widths.append(RoundHalfEven(static_cast<long long>(qMax(0, width)) * factor, 518));
    return widths;
}

void MainWindow::removeSelectedFiles()
{
    if (!hasSelection())
        return;
    const int i = selectedRow();
    if (i >= 0) {
        m_listModel->remove(i);
        const int count = m_listModel->count();
        if (i < count)
            selectRow(i);
        else if (i == count && i > 0)
            selectRow(i - 1);
        else
            selectRow(-1);
    }
    updateActions();
}

void MainWindow::removeAllFiles()
{
    m_listModel->clear();
    m_pageCounter->forgetPasswords();
    updateActions();
}

void MainWindow::sortByColumn(int column)
{
    if (column != PdfListModel::NameColumn && column != PdfListModel::SizeColumn
        && column != PdfListModel::PageCountColumn)
        return;
    if (m_sortColumn != column)
        m_sortAscending = true;
    m_listModel->sort(column, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_sortAscending = !m_sortAscending;
    m_sortColumn = column;
}

void MainWindow::fileListDoubleClicked()
{
    if (selectedRow() >= 0)
        pickPages();
}

void MainWindow::showFileListMenu(const QPoint& pos)
{
    hasSelection();
    m_fileListMenu->popup(ui->fileList->viewport()->mapToGlobal(pos));
}

void MainWindow::fitColumnsToWidth()
{
    QHeaderView* header = ui->fileList->horizontalHeader();
    const int W = ui->fileList->viewport()->width();
    QList<int> widths = columnWidthsFor(W);
    // The shares add up to 520/518 of the view; the last column gives up the surplus so that no
    // horizontal scroll bar appears until the user widens a column.
    widths.last() = qMax(header->minimumSectionSize(), W - widths[0] - widths[1] - widths[2]);
    for (int c = 0; c < widths.size(); ++c)
        header->resizeSection(c, widths[c]);
}

bool MainWindow::openUrl(const QString& address) const
{
    if (address.trimmed().isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void MainWindow::openSelectedPdf()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    const QString path = m_listModel->entry(i).path;
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("The PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        showMessage(tr("The PDF file could not be opened. Make sure a PDF viewer is installed."),
                    MessageType::Error, QMessageBox::Ok);
}

void MainWindow::openSelectedPdfFolder()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    const QString path = m_listModel->entry(i).path;
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir()) {
        showMessage(tr("The folder of this PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("The PDF file no longer exists."), MessageType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        showFolderNotOpened(folder);
}

void MainWindow::showFolderNotOpened(const QString& folder)
{
    showMessage(tr("The folder could not be opened: ") + QDir::toNativeSeparators(folder), MessageType::Error,
                QMessageBox::Ok);
}

// ---- pages and output options ---------------------------------------------------------------------

void MainWindow::selectionChanged()
{
    const bool selected = selectedRow() >= 0;
    hasSelection();
    setOptionControlsEnabled(selected);
    if (selected)
        showSelectedRowPages();
}

void MainWindow::showSelectedRowPages()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    const PageSelection pages = m_listModel->entry(i).pages;
    if (pages.isAllPages()) {
        ui->allPagesRadio->setChecked(true);
        allPagesChosen();
    } else {
        ui->somePagesRadio->setChecked(true);
        somePagesChosen();
        ui->pageSelectionEdit->setText(pages.text());
    }
}

void MainWindow::allPagesChosen()
{
    updateFormatOptions();
    writePageSelection();
    if (ui->pageSelectionEdit->text().isEmpty())
        ui->pageSelectionEdit->setText(kDefaultPagesText);
}

void MainWindow::somePagesChosen()
{
    updateFormatOptions();
    const int i = selectedRow();
    if (i < 0)
        return;
    const PageSelection pages = m_listModel->entry(i).pages;
    if (!pages.isAllPages())
        ui->pageSelectionEdit->setText(pages.text());
    else
        writePageSelection(); // the row takes the page field's text
}

void MainWindow::pageSelectionEdited()
{
    writePageSelection();
}

void MainWindow::filterPageSelectionKey(QChar& key)
{
    const bool separator = key == u',' || key == u'-';
    if (!(key == QChar(8) || (key >= u'0' && key <= u'9') || separator)) {
        key = QChar();
        return;
    }
    if (separator) {
        const QString text = ui->pageSelectionEdit->text();
        if (text.isEmpty() || text.endsWith(u',') || text.endsWith(u'-'))
            key = QChar();
    }
}

void MainWindow::checkPageSelectionOnLeave()
{
    if (m_checkingPages)
        return;
    QString text = ui->pageSelectionEdit->text();
    if (text.endsWith(u'-') || text.endsWith(u',')) {
        text.chop(1);
        ui->pageSelectionEdit->setText(text);
    }
    if (!text.isEmpty() && PageSelection::parse(text).isValid())
        return;
    m_checkingPages = true;
    showMessage(tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7 or 2-7."),
                MessageType::Warning, QMessageBox::Ok);
    ui->pageSelectionEdit->setText(kDefaultPagesText);
    m_checkingPages = false;
}

void MainWindow::checkPageSelection()
{
    if (ui->pageSelectionEdit->text().isEmpty())
        ui->pageSelectionEdit->setText(kDefaultPagesText);
    for (int i = 0; i < m_listModel->count(); ++i) {
        const PageSelection& pages = m_listModel->entry(i).pages;
        if (!pages.isAllPages() && pages.text().isEmpty())
            m_listModel->setPages(i, PageSelection::parse(kDefaultPagesText));
    }
}

bool MainWindow::pageSelectionsAreValid() const
{
    const QList<PdfListEntry>& all = m_listModel->entries();
    return std::all_of(all.cbegin(), all.cend(), [](const PdfListEntry& entry) { return entry.pages.isValid(); });
}

void MainWindow::writePageSelection()
{
    const int i = selectedRow();
    if (i < 0)
        return;
    m_listModel->setPages(i, ui->allPagesRadio->isChecked() ? PageSelection()
                                                            : PageSelection::parse(ui->pageSelectionEdit->text()));
}

void MainWindow::updateFormatOptions()
{
    const bool able = !ui->allPagesRadio->isChecked() && ui->somePagesRadio->isEnabled();
    ui->pageSelectionEdit->setEnabled(able);
    ui->pageSyntaxLabel->setEnabled(able);
}

void MainWindow::formatChanged()
{
    const int index = ui->formatCombo->currentIndex();
    if (index >= 0 && index < ui->formatOptionsStack->count())
        ui->formatOptionsStack->setCurrentIndex(index);
}

QString MainWindow::formatExtension() const
{
    switch (ui->formatCombo->currentIndex()) {
    case 0:
        return QStringLiteral("jpg");
    case 1:
        return QStringLiteral("bmp");
    case 2:
        return QStringLiteral("png");
    case 3:
        return QStringLiteral("tif");
    default:
        return {};
    }
}

void MainWindow::qualitySliderMoved()
{
    // Equal values raise no change, so the two controls do not echo each other.
    ui->qualitySpinBox->setValue(ui->qualitySlider->value());
}

void MainWindow::qualitySpinBoxChanged()
{
    ui->qualitySlider->setValue(ui->qualitySpinBox->value());
}

void MainWindow::filterResolutionKey(QChar& key)
{
    if (!(key == QChar(8) || (key >= u'0' && key <= u'9')))
        key = QChar();
}

// ---- program data, menus, language and skin -------------------------------------------------------

void MainWindow::loadProgramData()
{
    const QString path = m_programFolder + QStringLiteral("data/const.dat");
    std::optional<ProgramInfo> info = ProgramInfo::fromFile(path);
    if (!info) {
        showMessage(QStringLiteral("Can't load program data.\n\rCheck file \"") + path +
                    QStringLiteral("\" exists."),
                MessageType::Error, QMessageBox::Ok);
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
    const QList<LanguageManager::Language> languages = manager.availableLanguages();
    for (const LanguageManager::Language& language : languages) {
        auto* item = new QAction(language.name, this);
        item->setObjectName(QStringLiteral("Language_") + language.code);
        item->setData(language.code);
        item->setCheckable(true);
        m_languageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { languageChosen(item); });
        ui->languageMenu->addAction(item);
    }
    manager.setLanguage(QStringLiteral("en"));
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

void MainWindow::languageChosen(QAction* item)
{
    if (!item)
        return;
    LanguageManager::instance().setLanguage(item->data().toString());
    // A file that failed to load leaves no language marked rather than the one clicked.
    markCurrentLanguage();
}

void MainWindow::openHelp()
{
    openProgramAddress(&ProgramInfo::appHelpURL);
}

void MainWindow::openHomePage()
{
    openProgramAddress(&ProgramInfo::appPublisherURL);
}

void MainWindow::openFeedback()
{
    openProgramAddress(&ProgramInfo::feedbackURL);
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
    const QString url = (*m_programInfo).*address;
    if (!openUrl(url))
        showMessage(tr("The web page could not be opened: ") + url, MessageType::Error, QMessageBox::Ok);
}

void MainWindow::chooseSkin()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), m_programFolder + QStringLiteral("skin"),
                                                      QStringLiteral("skin file (*.skn)"));
    if (file.isEmpty())
        return;
    m_skinPath = file;
    loadSkin(m_skinPath);
}

void MainWindow::toggleShowCompletion()
{
    // The checkable item has already inverted its mark.
    m_showCompletion = ui->actionShowCompletion->isChecked();
}

void MainWindow::exitProgram()
{
    // The same way out as closing the window: the settings are saved.
    close();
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
