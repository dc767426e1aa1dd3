#include "MainWindow.h"

#include "AppInfo.h"
#include "Application.h"
#include "FileUtils.h"
#include "LanguageManager.h"
#include "NamePattern.h"
#include "PageSelection.h"
#include "PasswordDialog.h"
#include "ProgressDialog.h"
#include "Settings.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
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
      m_programFolder(exeFolder.isEmpty() ? programDataFolder() : withTrailingSlash(exeFolder))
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
    fitMinimumSize();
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
    ui->pageSelectionEdit->installEventFilter(this);
    ui->resolutionEdit->installEventFilter(this);
    ui->namePatternExample->installEventFilter(this);
    if (ui->destinationCombo->lineEdit())
        ui->destinationCombo->lineEdit()->installEventFilter(this);

    // The controls hold resolution, quality and size to what renders; an empty or too small
    // resolution can still be typed on the way to another value, so Convert checks it again.
    ui->resolutionEdit->setValidator(new QIntValidator(kMinDpi, kMaxDpi, ui->resolutionEdit));
    ui->qualitySlider->setRange(kMinQuality, kMaxQuality);
    ui->qualitySpinBox->setRange(kMinQuality, kMaxQuality);
    for (QSpinBox* box : {ui->widthSpinBox, ui->heightSpinBox})
        box->setRange(0, kMaxOutputPixels); // 0 shows as "-": not bounded
    // The recent folders are offered in a list the user picks from; typing never fills in the rest
    // of a folder name, which would convert into a folder that was not typed.
    if (QCompleter* completer = ui->destinationCombo->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setCaseSensitivity(Qt::CaseSensitive);
    }

    ui->formatOptionsStack->setCurrentIndex(0);
    connectSignals();
    outputSizeChosen();
    formatChanged();
    updateNamePatternExample();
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
    // Keys move the current row after the selection: the controls then show the new current row.
    connect(ui->fileList->selectionModel(), &QItemSelectionModel::currentChanged, this,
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
    connect(ui->resolutionRadio, &QRadioButton::toggled, this, &MainWindow::outputSizeChosen);
    connect(ui->namePatternEdit, &QLineEdit::textChanged, this, &MainWindow::updateNamePatternExample);
    // The example names the first image: it follows the list, its pages and the format.
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &MainWindow::updateNamePatternExample);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_listModel, changed, this, &MainWindow::updateNamePatternExample);
    connect(m_listModel, &QAbstractItemModel::modelReset, this, &MainWindow::updateNamePatternExample);
    connect(m_listModel, &QAbstractItemModel::layoutChanged, this, &MainWindow::updateNamePatternExample);
    connect(m_listModel, &QAbstractItemModel::dataChanged, this, &MainWindow::updateNamePatternExample);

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

void MainWindow::fitMinimumSize()
{
    // The designed minimum holds the English texts; a language with longer or taller texts, or
    // more options than it had, may need more. The panel widens for texts, never for the list.
    // Texts just changed have not reached the layouts yet (that waits for the event loop).
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    ui->optionsPanel->setMinimumWidth(qMax(269, ui->optionsPanel->layout()->minimumSize().width()));
    // The list is at least as wide as its columns' texts need.
    int columns = 0;
    for (int c = 0; c < PdfListModel::ColumnCount; ++c)
        columns += neededColumnWidth(c);
    // A long list's scroll bar takes its width from the columns.
    ui->fileList->setMinimumWidth(columns + 2 * ui->fileList->frameWidth() +
                                  ui->fileList->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ui->optionsPanel->setMaximumWidth(ui->optionsPanel->minimumWidth());
    layout()->invalidate();
    setMinimumSize(QSize(590, 560).expandedTo(layout()->totalMinimumSize()));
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
    for (QWidget* w :
         std::initializer_list<QWidget*>{menuBar(), ui->toolBar, ui->fileListPanel, ui->pagesGroup,
                                         ui->optionsGroup, ui->outputGroup, ui->destinationGroup})
        w->setEnabled(enabled);
    // Each option control is switched itself too: the skin greys only some kinds of control that are
    // merely inside a disabled group, so a run left the format and quality controls looking usable.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->formatLabel, ui->formatCombo, ui->qualityLabel, ui->qualitySlider, ui->qualitySpinBox,
             ui->smoothCheckBox, ui->grayCheckBox, ui->resolutionRadio, ui->sizeRadio, ui->namePatternLabel,
             ui->namePatternEdit, ui->namePatternExample})
        w->setEnabled(enabled);
    if (enabled) {
        // Controls that depend on another choice come back as that choice says.
        formatChanged();
        outputSizeChosen();
    } else {
        for (QWidget* w :
             std::initializer_list<QWidget*>{ui->transparentCheckBox, ui->resolutionEdit, ui->dpiLabel,
                                             ui->widthSpinBox, ui->byLabel, ui->heightSpinBox, ui->pxLabel})
            w->setEnabled(false);
    }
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
    // retranslateUi resets texts that live state changed; put them back.
    const QString pages = ui->pageSelectionEdit->text();
    const QString pattern = ui->namePatternEdit->text();
    const QString resolution = ui->resolutionEdit->text();
    {
        const QSignalBlocker blockPages(ui->pageSelectionEdit);
        const QSignalBlocker blockPattern(ui->namePatternEdit);
        ui->retranslateUi(this);
        ui->pageSelectionEdit->setText(pages);
        ui->namePatternEdit->setText(pattern);
        ui->resolutionEdit->setText(resolution);
    }
    updateNamePatternExample();
    m_listModel->retranslate();
    fitMinimumSize();
    fitColumnsToWidth();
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
    } else if (watched == ui->namePatternExample) {
        if (type == QEvent::Resize)
            updateNamePatternExample();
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
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), {}))
        return current.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> MainWindow::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel* selection = ui->fileList->selectionModel();
    if (!selection)
        return rows;
    for (const QModelIndex& index : selection->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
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
    const QList<int> rows = selectedRows();
    // From the bottom up, so that the row numbers still to go stay put.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_listModel->remove(*row);
    // The row that moved up into the first removed place, else the new last row.
    const int i = rows.first();
    const int count = m_listModel->count();
    if (i < count)
        selectRow(i);
    else if (i == count && i > 0)
        selectRow(i - 1);
    else
        selectRow(-1);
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

int MainWindow::neededColumnWidth(int column) const
{
    QHeaderView* header = ui->fileList->horizontalHeader();
    const QFontMetrics headerFont = header->fontMetrics();
    const QFontMetrics cellFont = ui->fileList->fontMetrics();
    // Text plus the header's and the cell's padding.
    constexpr int kPadding = 16;
    int width = headerFont.horizontalAdvance(
                    m_listModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) +
                kPadding;
    // The widest values a cell of the column shows: a size such as 3072MB, a page count, a page list
    // is elided like the name.
    if (column == PdfListModel::SizeColumn)
        width = qMax(width, cellFont.horizontalAdvance(QStringLiteral("8888MB")) + kPadding);
    else if (column == PdfListModel::PageCountColumn)
        width = qMax(width, cellFont.horizontalAdvance(QStringLiteral("88888")) + kPadding);
    else if (column == PdfListModel::NameColumn)
        width = cellFont.horizontalAdvance(QStringLiteral("abcdefghij.pdf")) + kPadding;
    return qMax(header->minimumSectionSize(), width);
}

void MainWindow::fitColumnsToWidth()
{
    QHeaderView* header = ui->fileList->horizontalHeader();
    const int W = ui->fileList->viewport()->width();
    QList<int> widths = columnWidthsFor(W);
    // No header or number is cut: the size, count and pages columns get at least what their texts
    // need, taken from the name column, which elides in the middle and shows the whole path on hover.
    for (int c = PdfListModel::SizeColumn; c < widths.size(); ++c)
        widths[c] = qMax(widths[c], neededColumnWidth(c));
    if (W - widths[1] - widths[2] - widths[3] < neededColumnWidth(PdfListModel::NameColumn)) {
        // Too narrow for the shares: the three columns keep just what they need.
        for (int c = PdfListModel::SizeColumn; c < widths.size(); ++c)
            widths[c] = neededColumnWidth(c);
    }
    // The shares add up to 520/518 of the view; the last column gives up the surplus so that no
    // horizontal scroll bar appears until the user widens a column.
    widths[0] = qMax(neededColumnWidth(PdfListModel::NameColumn),
                     qMin(widths[0], W - widths[1] - widths[2] - widths[3]));
    widths.last() = qMax(neededColumnWidth(PdfListModel::PagesColumn), W - widths[0] - widths[1] - widths[2]);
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
    const PdfListEntry& entry = m_listModel->entry(i);
    // The field shows the row's own pages: its list, or for every page the last list it had.
    QString text = entry.pages.isAllPages() ? entry.lastValidPages.text() : entry.pages.text();
    if (entry.pages.isAllPages() && text.isEmpty())
        text = kDefaultPagesText;
    m_showingRow = true;
    (entry.pages.isAllPages() ? ui->allPagesRadio : ui->somePagesRadio)->setChecked(true);
    ui->pageSelectionEdit->setText(text);
    m_showingRow = false;
    updateFormatOptions();
}

void MainWindow::allPagesChosen()
{
    updateFormatOptions();
    if (ui->pageSelectionEdit->text().isEmpty()) {
        m_showingRow = true;
        ui->pageSelectionEdit->setText(kDefaultPagesText);
        m_showingRow = false;
    }
    writePageSelection();
    keepValidPages();
}

void MainWindow::somePagesChosen()
{
    updateFormatOptions();
    // Every selected row takes the list the field shows.
    writePageSelection();
    keepValidPages();
}

void MainWindow::pageSelectionEdited()
{
    if (!m_showingRow)
        writePageSelection();
}

void MainWindow::filterPageSelectionKey(QChar& key)
{
    const bool separator = key == u',' || key == u'-';
    if (!(key == QChar(8) || key == u' ' || (key >= u'0' && key <= u'9') || separator)) {
        key = QChar();
        return;
    }
    if (separator) {
        // Blanks between items are fine ("3, 5, 7"); a separator after a separator is not.
        const QString text = ui->pageSelectionEdit->text().trimmed();
        if (text.isEmpty() || text.endsWith(u',') || text.endsWith(u'-'))
            key = QChar();
    }
}

QString MainWindow::noPageText(const QList<int>& rows) const
{
    QStringList lines;
    for (const int row : rows) {
        const PdfListEntry& entry = m_listModel->entry(row);
        lines << tr("%1: \"%2\" names no page of this file, which has pages 1 to %3.")
                     .arg(entry.name, entry.pages.text().trimmed(), QString::number(entry.pageCount));
    }
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::keepValidPages()
{
    for (const int row : selectedRows()) {
        // Only lists: "All Pages" keeps the list the row had, for when the user comes back to it.
        const PdfListEntry& entry = m_listModel->entry(row);
        if (!entry.pages.isAllPages() && entry.pages.namesPageOf(entry.pageCount))
            m_listModel->setLastValidPages(row, entry.pages);
    }
}

void MainWindow::checkPageSelectionOnLeave()
{
    if (m_checkingPages || ui->allPagesRadio->isChecked())
        return;
    QString text = ui->pageSelectionEdit->text();
    const QString trimmed = text.trimmed();
    // A trailing hyphen stays: "4-" runs to the last page.
    if (trimmed.endsWith(u',')) {
        text = trimmed.chopped(1);
        ui->pageSelectionEdit->setText(text);
    }
    const QList<int> rows = selectedRows();
    QList<int> refused;
    QString warning;
    if (text.trimmed().isEmpty() || !PageSelection::parse(text).isValid()) {
        refused = rows;
        warning = tr("The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.");
    } else {
        for (const int row : rows) {
            if (!m_listModel->entry(row).pages.namesPageOf(m_listModel->entry(row).pageCount))
                refused << row;
        }
        warning = noPageText(refused);
    }
    keepValidPages();
    if (refused.isEmpty())
        return;
    m_checkingPages = true;
    showMessage(warning, MessageType::Warning, QMessageBox::Ok);
    // Each refused file gets back its own last valid pages.
    for (const int row : refused)
        m_listModel->setPages(row, m_listModel->entry(row).lastValidPages);
    showSelectedRowPages();
    m_checkingPages = false;
}

void MainWindow::checkPageSelection()
{
    if (ui->pageSelectionEdit->text().isEmpty()) {
        m_showingRow = true;
        ui->pageSelectionEdit->setText(kDefaultPagesText);
        m_showingRow = false;
    }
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
    const PageSelection pages = ui->allPagesRadio->isChecked()
                                    ? PageSelection()
                                    : PageSelection::parse(ui->pageSelectionEdit->text());
    for (const int row : selectedRows())
        m_listModel->setPages(row, pages);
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
    // Only PNG images carry transparency; the choice stays for when PNG comes back.
    ui->transparentCheckBox->setEnabled(formatExtension() == QLatin1String("png") &&
                                        ui->optionsGroup->isEnabled());
}

void MainWindow::outputSizeChosen()
{
    const bool byResolution = ui->resolutionRadio->isChecked();
    const bool able = ui->outputGroup->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->resolutionEdit, ui->dpiLabel})
        w->setEnabled(able && byResolution);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->widthSpinBox, ui->byLabel, ui->heightSpinBox, ui->pxLabel})
        w->setEnabled(able && !byResolution);
}

QString MainWindow::namePatternExample() const
{
    const QString pattern = ui->namePatternEdit->text();
    if (NamePattern::check(pattern) != NamePattern::Error::None)
        return {};
    QString name = tr("document");
    int page = 1;
    if (!m_listModel->isEmpty()) {
        const PdfListEntry& first = m_listModel->entry(0);
        name = baseNameOf(first.path);
        const QVector<int> pages = first.pages.pagesFor(first.pageCount);
        if (!pages.isEmpty())
            page = pages.first();
    }
    return NamePattern::apply(pattern, name, page) + QLatin1Char('.') + formatExtension();
}

void MainWindow::updateNamePatternExample()
{
    QString badToken;
    const NamePattern::Error error = NamePattern::check(ui->namePatternEdit->text(), &badToken);
    const QString text = error == NamePattern::Error::None ? tr("Example: %1").arg(namePatternExample())
                                                           : NamePattern::errorText(error, badToken);
    // One line, so that the panel keeps its height; the whole text is the tooltip.
    QLabel* label = ui->namePatternExample;
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, qMax(label->width(), 40)));
    label->setToolTip(text);
    if (label->property("invalid").toBool() != (error != NamePattern::Error::None)) {
        label->setProperty("invalid", error != NamePattern::Error::None);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

bool MainWindow::checkOutputOptions()
{
    const auto refuse = [this](const QString& text, QWidget* field) {
        showMessage(text, MessageType::Warning, QMessageBox::Ok);
        field->setFocus();
        return false;
    };
    if (ui->resolutionRadio->isChecked() && !ui->resolutionEdit->hasAcceptableInput())
        return refuse(tr("The resolution must be a number from %1 to %2 dpi.").arg(kMinDpi).arg(kMaxDpi),
                      ui->resolutionEdit);
    if (formatExtension() == QLatin1String("jpg") && !ui->qualitySpinBox->hasAcceptableInput())
        return refuse(tr("The quality must be a number from %1 to %2.").arg(kMinQuality).arg(kMaxQuality),
                      ui->qualitySpinBox);
    if (ui->sizeRadio->isChecked() && ui->widthSpinBox->value() == 0 && ui->heightSpinBox->value() == 0)
        return refuse(
            tr("Give a width or a height from 1 to %1 pixels, or choose Resolution.").arg(kMaxOutputPixels),
            ui->widthSpinBox);
    QString badToken;
    const NamePattern::Error error = NamePattern::check(ui->namePatternEdit->text(), &badToken);
    if (error != NamePattern::Error::None)
        return refuse(NamePattern::errorText(error, badToken), ui->namePatternEdit);
    return true;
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
        showMessage(tr("Can't load program data.\nCheck file \"%1\" exists.").arg(path),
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
