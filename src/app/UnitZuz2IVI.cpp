/*
 * Runs the main window of a PDF-to-image converter: a list of PDF files, each with its own page
 * selection, plus output format, quality and destination controls. The window's records live in
 * FPDFInfoList, which the list model wraps by pointer, so the model's edits and the form's direct
 * reads see one shared list. Selection changes and model resets both go to SelectionChanged, which
 * copies the selected record's page text into the page controls; edits to those controls write
 * back through UpdateSelectedPage. Key, drop, resize and focus events reach the form through one
 * event filter installed on the list, the panels and the text fields. Startup runs InitData first,
 * then the data, settings and language steps, and closing stops any conversion before saving
 * settings.
 */
#include "app/UnitZuz2IVI.h"

#include "app/TOrvaneApplication.h"
#include "dialogs/UnitProcessDlg.h"
#include "pdf/PdfErrors.h"
#include "support/TLanguageManager.h"
#include "support/UnitUtility.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitZuz2IVI.h"

#include <QAction>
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
#include <QUrl>
#include <exception>
#include <vector>

namespace
{
// Text put back into the page field when it is left empty or holds an invalid range.
const QString kPageFieldDefault = kDefaultPagesText;

enum class ToolIcon { Add, Remove };

// Tool bar icons of our own: a page with a green plus or a red minus.
QIcon MakeToolIcon(ToolIcon kind)
{
    // Each pixmap is drawn on a 24-unit grid scaled to its own size, so one drawing serves all
    // four sizes and Qt picks the closest one.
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
    // Example: 7/2 gives q 3 with twiceRest 2, equal to the denominator and q odd, so 4; 5/2 gives
    // q 2, even, so it stays 2.
    long long q = numerator / denominator;
    const long long twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && (q % 2) != 0))
        ++q;
    return static_cast<int>(q);
}

// The file-name sort key: only the ASCII letters are lowered.
QString AsciiLower(const QString& text)
{
    // Non-ASCII letters keep their case, so they compare by their code unit after the ASCII ones
    // are lowered.
    QString key = text;
    for (QChar& c : key) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}
} // namespace

TForm2::TForm2(QWidget* parent, const QString& exeFolder)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm2>()),
      FExeFolder(exeFolder.isEmpty() ? GetExeFolder() : AddTrailingSeparator(exeFolder))
{
    ui->setupUi(this);
    FormCreate();
}

TForm2::~TForm2()
{
    // A window destroyed without being closed first must not leave the worker using it.
    StopConvertForClose();
    TLanguageManager& manager = LanguageManager();
    // Drops the manager's callback so a later language switch does not call into this destroyed
    // window.
    manager.OnLanguageChanged = nullptr;
}

// ---- frame ----------------------------------------------------------------------------------------

void TForm2::FormCreate()
{
    InitData();
    // An error in one step (an unreadable file, a settings folder that cannot be made) is shown
    // like any uncaught error; the window still comes up with what the other steps loaded.
    for (void (TForm2::*step)() : {&TForm2::LoadData, &TForm2::LoadConfig, &TForm2::CreateLanguageMenu}) {
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            TOrvaneApplication::ShowUncaughtError(QString::fromLocal8Bit(e.what()));
        }
    }
}

void TForm2::InitData()
{
    // The conversion worker is owned by the window and lives as long as it does.
    FProc = std::make_unique<TQXPdfProcess>(this);
    // The one progress dialog, hidden until a conversion or an add command shows it.
    processDlg = new TprocessDlg(this);
    processDlg->hide();

    FSknpath = FExeFolder + QStringLiteral("skin/2010Silver_Aero.skn");
    LoadSkin(FSknpath);

    FPDFInfoList.clear();
    FIsAsc = true;
    FColumnClicked = 0;
    // The model takes the address of FPDFInfoList, so the list must outlive the model and is
    // changed only through the model where rows change.
    FFileListModel = new TPdfFileListModel(&FPDFInfoList, this);
    ui->sklv_FileList->setModel(FFileListModel);
    QHeaderView* header = ui->sklv_FileList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(30);
    header->setTextElideMode(Qt::ElideRight);
    // Rows get eight pixels more than the font height.
    ui->sklv_FileList->verticalHeader()->setDefaultSectionSize(ui->sklv_FileList->fontMetrics().height() + 8);
    ui->sklv_FileList->setTextElideMode(Qt::ElideMiddle);
    // Starting widths only; sklv_FileListResize replaces them once the viewport has a size.
    const QList<int> widths = {100, 105, 80, 110};
    for (int c = 0; c < widths.size(); ++c)
        header->resizeSection(c, widths[c]);

    ui->btn_Add->setIcon(MakeToolIcon(ToolIcon::Add));
    ui->btn_Remove->setIcon(MakeToolIcon(ToolIcon::Remove));
    ui->img_convert->setCursor(Qt::PointingHandCursor);
    BuildPopupMenus();
    UpdateMenuUI();

    // Drops arrive at the list view's viewport; the add unit handles them.
    ui->sklv_FileList->viewport()->setAcceptDrops(true);
    // Both the viewport (drops, resizes) and the view itself (Delete key) are filtered, since key
    // events and drop events arrive at different widgets.
    ui->sklv_FileList->viewport()->installEventFilter(this);
    ui->sklv_FileList->installEventFilter(this);
    // The layout resizes the two columns one after the other; either one may be the later.
    ui->pnl_Right->installEventFilter(this);
    ui->pnl_FileList->installEventFilter(this);
    ui->edt_partPages->installEventFilter(this);
    ui->edt_dpi->installEventFilter(this);
    if (ui->Edit_Dir->lineEdit())
        ui->Edit_Dir->lineEdit()->installEventFilter(this);

    ui->pgcntrl_FormatSetting->setCurrentIndex(0);
    // The right column must hold both option panels at their minimum heights plus the eight-pixel
    // gap used by FormResize.
    const int panels =
        ui->xpnl_SelectPages->minimumSizeHint().height() + ui->xpnl_Option->minimumSizeHint().height() + 8;
    ui->pnl_Right->setMinimumHeight(panels);

    ConnectHandlers();
}

void TForm2::ConnectHandlers()
{
    // Adding files.
    connect(ui->btn_Add, &QToolButton::clicked, this, &TForm2::btn_AddClick);
    // The tool button, its drop-down item, the list popup and the main menu each have their own
    // action, all routed to one handler.
    for (QAction* a : {ui->add1, ui->pmi_Add, ui->Add2})
        connect(a, &QAction::triggered, this, &TForm2::btn_AddClick);
    for (QAction* a : {ui->addfolder1, ui->pmi_AddFolder, ui->AddFolder2})
        connect(a, &QAction::triggered, this, &TForm2::addFolder1Click);

    // File list.
    connect(ui->btn_Remove, &QToolButton::clicked, this, &TForm2::btn_RemoveClick);
    for (QAction* a : {ui->mi_remove, ui->pmi_RemoveItem, ui->mmi_Remove})
        connect(a, &QAction::triggered, this, &TForm2::btn_RemoveClick);
    for (QAction* a : {ui->mi_removeall, ui->pmi_RemoveAllItem, ui->mmi_RemoveAll})
        connect(a, &QAction::triggered, this, &TForm2::mi_removeallClick);
    connect(ui->pmi_OpenPdfFile, &QAction::triggered, this, &TForm2::pmi_OpenPdfFileClick);
    connect(ui->pmi_OpenPdfFolder, &QAction::triggered, this, &TForm2::pmi_OpenPdfFolderClick);
    connect(ui->sklv_FileList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TForm2::sklv_FileListColumnClick);
    connect(ui->sklv_FileList, &QAbstractItemView::doubleClicked, this, &TForm2::sklv_FileListDblClick);
    connect(ui->sklv_FileList, &QWidget::customContextMenuRequested, this,
            &TForm2::sklv_FileListContextPopup);
    // The page controls follow the selected row however it changes (mouse, keys, removal, sort).
    connect(ui->sklv_FileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm2::SelectionChanged);
    // A reset (sort, clear) drops the selection without a selectionChanged signal, so the reset
    // signal also refreshes the page controls.
    connect(FFileListModel, &QAbstractItemModel::modelReset, this, &TForm2::SelectionChanged);
    // Opening either menu refreshes which selection-dependent items are enabled.
    connect(ui->File1, &QMenu::aboutToShow, this, &TForm2::CheckSelected);
    connect(ui->Help1, &QMenu::aboutToShow, this, &TForm2::CheckSelected);

    // Pages and options.
    connect(ui->cb_allPages, &QRadioButton::clicked, this, &TForm2::cb_allPagesClick);
    connect(ui->cb_partPages, &QRadioButton::clicked, this, &TForm2::cb_partPagesClick);
    connect(ui->edt_partPages, &QLineEdit::textChanged, this, &TForm2::edt_partPagesChange);
    connect(ui->cbb_Format, &QComboBox::currentIndexChanged, this, &TForm2::cbb_FormatChange);
    connect(ui->sldr_quality, &QSlider::valueChanged, this, &TForm2::sldr_qualityChanged);
    connect(ui->spndt_jpgQuality, &QSpinBox::valueChanged, this, &TForm2::spndt_jpgQualityChange);

    // Program data, menus, language and skin.
    connect(ui->Help2, &QAction::triggered, this, &TForm2::Help2Click);
    connect(ui->HomePage1, &QAction::triggered, this, &TForm2::HomePage1Click);
    connect(ui->submitFeedBack1, &QAction::triggered, this, &TForm2::submitFeedBack1Click);
    connect(ui->ChooseSkin1, &QAction::triggered, this, &TForm2::ChooseSkin1Click);
    connect(ui->mi_IsAlwaysShow, &QAction::triggered, this, &TForm2::mi_IsAlwaysShowClick);
    connect(ui->mi_Exit, &QAction::triggered, this, &TForm2::mi_ExitClick);
    connect(ui->About1, &QAction::triggered, this, &TForm2::About1Click);

    // Conversion, destination and settings.
    connect(ui->img_convert, &QAbstractButton::clicked, this, &TForm2::img_convertClick);
    connect(ui->btn_Browse, &QPushButton::clicked, this, &TForm2::btn_BrowseClick);
    connect(ui->btn_openDir, &QPushButton::clicked, this, &TForm2::btn_openDirClick);
    connect(ui->cb_originalFolder, &QCheckBox::clicked, this, &TForm2::cb_originalFolderClick);
}

void TForm2::BuildPopupMenus()
{
    skpm_add = new QMenu(this);
    skpm_add->setObjectName(QStringLiteral("skpm_add"));
    skpm_add->addAction(ui->add1);
    skpm_add->addAction(ui->addfolder1);
    // With a menu set, the button shows the add-file and add-folder items as a drop-down.
    ui->btn_Add->setMenu(skpm_add);

    skpm_remove = new QMenu(this);
    skpm_remove->setObjectName(QStringLiteral("skpm_remove"));
    skpm_remove->addAction(ui->mi_remove);
    skpm_remove->addAction(ui->mi_removeall);
    ui->btn_Remove->setMenu(skpm_remove);
    // btn_RemoveShowTrackMenu
    connect(skpm_remove, &QMenu::aboutToShow, this, &TForm2::CheckSelected);

    skpm_listmenu = new QMenu(this);
    skpm_listmenu->setObjectName(QStringLiteral("skpm_listmenu"));
    skpm_listmenu->addAction(ui->pmi_Add);
    skpm_listmenu->addAction(ui->pmi_AddFolder);
    skpm_listmenu->addSeparator();
    skpm_listmenu->addAction(ui->pmi_RemoveItem);
    skpm_listmenu->addAction(ui->pmi_RemoveAllItem);
    skpm_listmenu->addSeparator();
    skpm_listmenu->addAction(ui->pmi_OpenPdfFile);
    skpm_listmenu->addAction(ui->pmi_OpenPdfFolder);
}

void TForm2::FormResize()
{
    // Two panels of equal height with 8 pixels between them share the list panel's height.
    const int width = ui->pnl_Right->width();
    // Example: a list panel 408 high gives each panel 200, the second starting at 208.
    const int h = (ui->pnl_FileList->height() - 8) / 2;
    ui->xpnl_SelectPages->setGeometry(0, 0, width, h);
    ui->xpnl_Option->setGeometry(0, h + 8, width, h);
}

void TForm2::UpdateMenuUI()
{
    // The remove commands are only switched on when the button is disabled at toolbar level, so a
    // full list does not reset them on every call.
    if (FPDFInfoList.isEmpty())
        SetRemoveEnable(false);
    else if (!ui->btn_Remove->isEnabledTo(ui->tlbrx_ToolBar))
        SetRemoveEnable(true);
}

void TForm2::SetRemoveEnable(bool able)
{
    ui->btn_Remove->setEnabled(able);
    // Both the single and the remove-all commands follow this flag; CheckSelected narrows the
    // single-item ones to the selection afterwards.
    for (QAction* a : {ui->mi_remove, ui->mi_removeall, ui->pmi_RemoveItem, ui->pmi_RemoveAllItem,
                       ui->mmi_Remove, ui->mmi_RemoveAll})
        a->setEnabled(able);
}

void TForm2::SetMainFormControlsEnable(bool Able)
{
    // Used around a conversion: everything the user could change mid-run is disabled together.
    for (QWidget* w : std::initializer_list<QWidget*>{menuBar(), ui->tlbrx_ToolBar, ui->pnl_FileList,
                                                      ui->xpnl_SelectPages, ui->xpnl_Option, ui->gp_convert})
        w->setEnabled(Able);
    if (Able) {
        // The remove commands follow the list and its selection as they are now, not as they were.
        UpdateMenuUI();
        CheckSelected();
    }
}

void TForm2::SetSettingControlEnable(bool able)
{
    // The page radio buttons exist only for a selected row; UpdateSettingUI then decides the page
    // field from their new state.
    ui->cb_allPages->setEnabled(able);
    ui->cb_partPages->setEnabled(able);
    UpdateSettingUI();
}

QPoint TForm2::CalcCenterPos() const
{
    const QRect frame = frameGeometry();
    // Integer halves, so an odd width puts the centre on the left pixel.
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void TForm2::OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    // Example: a frame at (100,50) sized 800x600 has centre (500,350); a 300x200 window is placed
    // at (350,250).
    const QPoint center = CalcCenterPos();
    AX = center.x() - AWidth / 2;
    AY = center.y() - AHeight / 2;
}

int TForm2::ShowMsg(const QString& text, MsgType type, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton defaultButton)
{
    return TSkinMessageBox::Show(this, text, type, buttons, defaultButton);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The worker is stopped before the settings are written, so a half-finished run cannot change
    // them after saving.
    StopConvertForClose();
    SaveConfig();
    event->accept();
}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void TForm2::Retranslate()
{
    ui->retranslateUi(this);
    FFileListModel->Retranslate();
    // retranslateUi resets the window title to the form's own text, so the translated title is put
    // back.
    if (!TitleMsg.isEmpty())
        setWindowTitle(TitleMsg);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == ui->sklv_FileList->viewport()) {
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            // DragFileProc decides whether the drop is consumed; otherwise the view's normal
            // handling goes on.
            if (DragFileProc(event))
                return true;
        } else if (type == QEvent::Resize) {
            sklv_FileListResize();
        }
    } else if (watched == ui->sklv_FileList) {
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            sklv_FileListKeyDown(key);
            // Delete is consumed so the view does not act on it again after the row has gone.
            if (key == Qt::Key_Delete)
                return true;
        }
    } else if (watched == ui->pnl_Right || watched == ui->pnl_FileList) {
        if (type == QEvent::Resize)
            FormResize();
    } else if (type == QEvent::KeyPress &&
               (watched == ui->edt_partPages || watched == ui->edt_dpi ||
                (ui->Edit_Dir->lineEdit() && watched == ui->Edit_Dir->lineEdit()))) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QString text = keyEvent->text();
        // Backspace is turned into character 8 so the key handlers can accept or reject it like a
        // typed character.
        if (keyEvent->key() == Qt::Key_Backspace)
            text = QString(QChar(8));
        // Keys without a printable character (arrows, shortcuts) are not typed characters.
        if (text.size() != 1 || (text.at(0).category() == QChar::Other_Control && text.at(0) != QChar(8)))
            return QMainWindow::eventFilter(watched, event);
        // The handler receives the character by reference and clears it to reject the key.
        QChar key = text.at(0);
        if (watched == ui->edt_partPages)
            edt_partPagesKeyPress(key);
        else if (watched == ui->edt_dpi)
            edt_dpiKeyPress(key);
        else
            Edit_DirKeyPress(key);
        // A cleared character means the key was refused, so the event is eaten and the field never
        // sees it.
        if (key.isNull())
            return true;
    } else if (watched == ui->edt_partPages && type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the field for another control, not a menu or another window.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            edt_partPagesExit();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- file list --------------------------------------------------------------------------------------

void TForm2::addFileListItem(const QString& FileName, const QString& TotalPages)
{
    bool isNumber = false;
    // The page count comes as text; its negative codes mark files that cannot be listed.
    const int pages = TotalPages.toInt(&isNumber);
    // Not a PDF (-1) or its password prompt was cancelled (-2): the file does not enter the list.
    if (!isNumber || pages == -1 || pages == -2)
        return;
    TQXPDFFileInfoNode node;
    // The shown name always ends in lower-case .pdf whatever the real extension; Path keeps the
    // full original name.
    node.FileName = ExtractBaseName(FileName) + QStringLiteral(".pdf");
    node.Path = FileName;
    node.SelectedPages = kAllPagesText;
    node.TotalPages = pages;
    // New rows start with all pages selected and with the size read from disk.
    node.Size = QueryFileSize(FileName);
    FFileListModel->Append(node);
    MakeInterfaceSameWithData();
}

// Returns true when the path is not yet in the list and false when it is, comparing the whole path
// case-sensitively.
bool TForm2::CheckRepeat(const QString& src) const
{
    for (const TQXPDFFileInfoNode& node : FPDFInfoList) {
        if (node.Path == src)
            return false;
    }
    return true;
}

bool TForm2::CheckSelected()
{
    // Refreshes only the actions that need one selected row; the remove-all items are left to
    // SetRemoveEnable.
    const bool selected = GetSelectedIndex() >= 0;
    for (QAction* a :
         {ui->mi_remove, ui->pmi_RemoveItem, ui->pmi_OpenPdfFile, ui->pmi_OpenPdfFolder, ui->mmi_Remove})
        a->setEnabled(selected);
    return selected;
}

int TForm2::GetSelectedIndex() const
{
    const QItemSelectionModel* selection = ui->sklv_FileList->selectionModel();
    if (!selection)
        return -1;
    // With several rows selected, the lowest row number counts as the selection; -1 means none.
    int first = -1;
    for (const QModelIndex& index : selection->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

void TForm2::SelectRow(int row)
{
    QItemSelectionModel* selection = ui->sklv_FileList->selectionModel();
    // An out-of-range row, such as -1, clears the selection instead.
    if (row < 0 || row >= FPDFInfoList.size()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = FFileListModel->index(row, 0);
    // Setting the current index too keeps keyboard navigation starting from the newly selected
    // row.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->sklv_FileList->scrollTo(index);
}

void TForm2::ExchangeItems(int First, int second)
{
    // Swaps the shared records directly; the model is only told afterwards, through
    // UpdateListItems.
    FPDFInfoList.swapItemsAt(First, second);
}

void TForm2::UpdateListItems()
{
    FFileListModel->RecordsChanged();
}

void TForm2::MakeInterfaceSameWithData()
{
    // The view draws the records themselves, so rows and records cannot drift apart; a repaint is all.
    ui->sklv_FileList->viewport()->update();
}

// Sorts the shared list in place by selection sort, picking for each position the best remaining
// key by the given comparison.
template <typename KeyOf, typename Better> void TForm2::SortRecords(int column, KeyOf keyOf, Better better)
{
    // A click on another column always starts ascending; repeat clicks on the same column flip the
    // order.
    if (FColumnClicked != column)
        FIsAsc = true;
    // Keys are worked out once and exchanged together with their records.
    using Key = decltype(keyOf(FPDFInfoList.first()));
    // Keys are taken once, and swapped in step with the records, so each node's key is computed
    // only once.
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(FPDFInfoList.size()));
    for (const TQXPDFFileInfoNode& node : FPDFInfoList)
        keys.push_back(keyOf(node));
    const int count = static_cast<int>(keys.size());
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i; j < count; ++j) {
            // Whether equal keys replace the current best is up to the comparison, which sets how
            // ties end up ordered.
            if (better(keys[static_cast<size_t>(j)], keys[static_cast<size_t>(best)], FIsAsc))
                best = j;
        }
        if (best != i) {
            ExchangeItems(i, best);
            std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(best)]);
        }
    }
    // The flip is stored for the next click, so FIsAsc names the order the next sort of this
    // column will use.
    FIsAsc = !FIsAsc;
    FColumnClicked = column;
    UpdateListItems();
    // The selected index stays; the controls now show the record that moved under it.
    SelectionChanged();
}

void TForm2::SortByFileName()
{
    // Ties take the last of the equal keys.
    SortRecords(
        0, [](const TQXPDFFileInfoNode& node) { return AsciiLower(node.FileName); },
        [](const QString& candidate, const QString& best, bool asc) {
            // With <= and >= an equal later key takes over, so among equal names the later one is
            // placed first each round.
            const int order = candidate.compare(best, Qt::CaseSensitive);
            return asc ? order <= 0 : order >= 0;
        });
}

void TForm2::SortBySize()
{
    // Ties keep the first of the equal keys.
    SortRecords(
        1, [](const TQXPDFFileInfoNode& node) { return node.Size; },
        [](std::int64_t candidate, std::int64_t best, bool asc) {
            // Strict comparisons keep the earlier of equal sizes in place.
            return asc ? candidate < best : candidate > best;
        });
}

void TForm2::SortByTotalPages()
{
    SortRecords(
        2, [](const TQXPDFFileInfoNode& node) { return node.TotalPages; },
        [](std::int32_t candidate, std::int32_t best, bool asc) {
            return asc ? candidate < best : candidate > best;
        });
}

QList<int> TForm2::ColumnWidthsFor(int W)
{
    QList<int> widths;
    // The four factors sum to 520, so the widths together exceed the viewport by 520/518.
    for (const int factor : {175, 80, 135, 130})
        widths.append(RoundHalfEven(static_cast<long long>(qMax(0, W)) * factor, 518));
    return widths;
}

void TForm2::btn_RemoveClick()
{
    if (!CheckSelected())
        return;
    const int i = GetSelectedIndex();
    // After the removal the row below moves up into index i; if i was the last row the one above
    // is chosen, and an emptied list clears the selection.
    if (i >= 0) {
        FFileListModel->Remove(i);
        const int count = static_cast<int>(FPDFInfoList.size());
        if (i < count)
            SelectRow(i);
        else if (i == count && i > 0)
            SelectRow(i - 1);
        else
            SelectRow(-1);
    }
    MakeInterfaceSameWithData();
    // An emptied list switches off every remove command.
    UpdateMenuUI();
}

void TForm2::mi_removeallClick()
{
    FFileListModel->Clear();
    // Clears the worker's own string list along with the rows, so no file from the old list stays
    // queued.
    FProc->InitstringList();
    UpdateMenuUI();
}

void TForm2::sklv_FileListKeyDown(int key)
{
    if (CheckSelected() && key == Qt::Key_Delete)
        btn_RemoveClick();
}

void TForm2::sklv_FileListColumnClick(int column)
{
    // Any other column, such as the selected-pages column, is not sortable and is ignored.
    switch (column) {
    case TPdfFileListModel::ColFileName:
        SortByFileName();
        break;
    case TPdfFileListModel::ColSize:
        SortBySize();
        break;
    case TPdfFileListModel::ColTotalPages:
        SortByTotalPages();
        break;
    default:
        break;
    }
}

void TForm2::sklv_FileListDblClick()
{
    // A double click on empty space leaves no selection and opens nothing.
    if (GetSelectedIndex() >= 0)
        pmi_OpenPdfFileClick();
}

void TForm2::sklv_FileListContextPopup(const QPoint& pos)
{
    CheckSelected();
    skpm_listmenu->popup(ui->sklv_FileList->viewport()->mapToGlobal(pos));
}

void TForm2::sklv_FileListResize()
{
    QHeaderView* header = ui->sklv_FileList->horizontalHeader();
    const int W = ui->sklv_FileList->viewport()->width();
    QList<int> widths = ColumnWidthsFor(W);
    // The shares add up to 520/518 of the view; the last column gives up the surplus so that no
    // horizontal scroll bar appears until the user widens a column.
    widths.last() = qMax(header->minimumSectionSize(), W - widths[0] - widths[1] - widths[2]);
    for (int c = 0; c < widths.size(); ++c)
        header->resizeSection(c, widths[c]);
}

bool TForm2::OpenUrl(const QString& address) const
{
    // A blank address is refused before parsing, since fromUserInput would accept almost anything.
    if (address.trimmed().isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void TForm2::pmi_OpenPdfFileClick()
{
    const int i = GetSelectedIndex();
    if (i < 0)
        return;
    const QString path = FPDFInfoList.at(i).Path;
    // The file's existence is checked first so a missing file gives the specific message rather
    // than the generic open failure.
    if (!QFileInfo(path).isFile()) {
        ShowMsg(PDFFileNotExistMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowMsg(FailtToOpenPDFMsg, MsgType::Error, QMessageBox::Ok);
}

void TForm2::pmi_OpenPdfFolderClick()
{
    const int i = GetSelectedIndex();
    if (i < 0)
        return;
    const QString path = FPDFInfoList.at(i).Path;
    // The folder is checked before the file, so a missing folder gives its own message even when
    // the file is also gone.
    const QString folder = TQXPdfProcess::GetPathNoFilename(path);
    if (!QFileInfo(folder).isDir()) {
        ShowMsg(PDFFolderNotExistMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        ShowMsg(PDFFileNotExistMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// ---- pages and output options ---------------------------------------------------------------------

void TForm2::SelectionChanged()
{
    const bool selected = GetSelectedIndex() >= 0;
    CheckSelected();
    // Without a selection the page radio buttons and field are disabled, and the field keeps
    // whatever text it last had.
    SetSettingControlEnable(selected);
    if (selected)
        sklv_FileListClick();
}

void TForm2::sklv_FileListClick()
{
    const int i = GetSelectedIndex();
    if (FPDFInfoList.isEmpty() || i < 0)
        return;
    const QString pages = FPDFInfoList.at(i).SelectedPages;
    if (pages == kAllPagesText) {
        ui->cb_allPages->setChecked(true);
        // Calling the click handler by hand runs the same updates as a user click, since
        // setChecked does not emit clicked.
        cb_allPagesClick();
    } else {
        ui->cb_partPages->setChecked(true);
        cb_partPagesClick();
        // The text is set after the handler so the field ends up with the row's own range;
        // setText's change signal writes the same text back to the row.
        ui->edt_partPages->setText(pages);
    }
}

void TForm2::cb_allPagesClick()
{
    UpdateSettingUI();
    // With all pages checked, this stores the all-pages marker for the selected row.
    UpdateSelectedPage();
    if (ui->edt_partPages->text().isEmpty())
        ui->edt_partPages->setText(kPageFieldDefault);
}

void TForm2::cb_partPagesClick()
{
    UpdateSettingUI();
    const int i = GetSelectedIndex();
    if (i < 0)
        return;
    const QString pages = FPDFInfoList.at(i).SelectedPages;
    // A row that already has a range shows it; a row still on all pages takes the field's current
    // text as its range.
    if (pages != kAllPagesText)
        ui->edt_partPages->setText(pages);
    else
        UpdateSelectedPage(); // the row takes the page field's text
}

void TForm2::edt_partPagesChange()
{
    UpdateSelectedPage();
}

void TForm2::edt_partPagesKeyPress(QChar& Key)
{
    const bool separator = Key == u',' || Key == u'-';
    // Only digits, backspace, comma and dash are accepted.
    if (!(Key == QChar(8) || (Key >= u'0' && Key <= u'9') || separator)) {
        Key = QChar();
        return;
    }
    if (separator) {
        const QString text = ui->edt_partPages->text();
        // A separator cannot start the text or follow another one; for example after "1-" both ','
        // and '-' are refused.
        if (text.isEmpty() || text.endsWith(u',') || text.endsWith(u'-'))
            Key = QChar();
    }
}

void TForm2::edt_partPagesExit()
{
    // The flag stops a focus-out raised while the warning box is up from starting a second check
    // of the same text.
    if (FChecking)
        return;
    QString text = ui->edt_partPages->text();
    // A dangling separator is trimmed first, so "3-5," is checked as "3-5".
    if (text.endsWith(u'-') || text.endsWith(u',')) {
        text.chop(1);
        ui->edt_partPages->setText(text);
    }
    // A valid non-empty range leaves the field as it is; anything else is warned about and
    // replaced by the default text.
    if (!text.isEmpty() && TQXPdfProcess::CheckPageRange(text))
        return;
    FChecking = true;
    ShowMsg(InvalidRangeMsg, MsgType::Warning, QMessageBox::Ok);
    ui->edt_partPages->setText(kPageFieldDefault);
    FChecking = false;
}

void TForm2::CheckPageRangeIsAvailable()
{
    if (ui->edt_partPages->text().isEmpty())
        ui->edt_partPages->setText(kPageFieldDefault);
    for (int i = 0; i < FPDFInfoList.size(); ++i) {
        // Rows whose page text was left empty get the default text rather than an empty selection.
        if (FPDFInfoList.at(i).SelectedPages.isEmpty())
            FFileListModel->SetSelectedPages(i, kPageFieldDefault);
    }
}

bool TForm2::CheckPageRange() const
{
    for (const TQXPDFFileInfoNode& node : FPDFInfoList) {
        // Rows on all pages need no check; every other row must pass the worker's range check.
        if (node.SelectedPages != kAllPagesText && !TQXPdfProcess::CheckPageRange(node.SelectedPages))
            return false;
    }
    return true;
}

PageArray TForm2::GetSelectedPageArray(int i) const
{
    if (i < 0 || i >= FPDFInfoList.size())
        return {};
    const TQXPDFFileInfoNode& node = FPDFInfoList.at(i);
    // Example: a 12-page file turns the all-pages marker into the range "1-12".
    const QString whole = QStringLiteral("1-") + QString::number(node.TotalPages);
    try {
        if (node.SelectedPages == kAllPagesText)
            return TQXPdfProcess::GetSelectedPages(whole);
        const QString trimmed = node.SelectedPages.trimmed();
        // A text of blanks only selects no page of this file.
        if (trimmed.isEmpty())
            return {};
        return TQXPdfProcess::GetSelectedPages(trimmed);
    } catch (const EConvertError&) {
        // A number that does not convert: the whole file is taken.
        return TQXPdfProcess::GetSelectedPages(whole);
    }
}

void TForm2::UpdateSelectedPage()
{
    const int i = GetSelectedIndex();
    if (i < 0)
        return;
    // Whichever radio button is checked decides what the selected row stores, the marker or the
    // field's text as typed.
    FFileListModel->SetSelectedPages(i, ui->cb_allPages->isChecked() ? kAllPagesText
                                                                     : ui->edt_partPages->text());
}

void TForm2::UpdateSettingUI()
{
    // The page field is usable only when part pages is chosen and the radio buttons themselves are
    // enabled, i.e. a row is selected.
    const bool able = !ui->cb_allPages->isChecked() && ui->cb_partPages->isEnabled();
    ui->edt_partPages->setEnabled(able);
    ui->lbl_samples->setEnabled(able);
}

void TForm2::cbb_FormatChange()
{
    const int index = ui->cbb_Format->currentIndex();
    // The format list and the settings pages are matched by index; a format with no settings page
    // leaves the current page showing.
    if (index >= 0 && index < ui->pgcntrl_FormatSetting->count())
        ui->pgcntrl_FormatSetting->setCurrentIndex(index);
}

QString TForm2::CaseExt() const
{
    // Maps the format list's index to the output extension; no selection or an unknown index gives
    // an empty text.
    switch (ui->cbb_Format->currentIndex()) {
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

void TForm2::sldr_qualityChanged()
{
    // Equal values raise no change, so the two controls do not echo each other.
    ui->spndt_jpgQuality->setValue(ui->sldr_quality->value());
}

void TForm2::spndt_jpgQualityChange()
{
    ui->sldr_quality->setValue(ui->spndt_jpgQuality->value());
}

void TForm2::edt_dpiKeyPress(QChar& Key)
{
    // The DPI field accepts digits and backspace only.
    if (!(Key == QChar(8) || (Key >= u'0' && Key <= u'9')))
        Key = QChar();
}

// ---- program data, menus, language and skin -------------------------------------------------------

void TForm2::LoadData()
{
    FProgramInfo = std::make_unique<TProgramInfo>();
    const QString path = FExeFolder + QStringLiteral("data/const.dat");
    QStringList lines;
    // On a missing or unreadable file the program info is dropped, and the help, home page and
    // feedback commands then show InvalidDataMsg.
    if (!QFileInfo(path).isFile() || !ReadProgramDataLines(path, lines)) {
        ShowMsg(QStringLiteral("Can't load program data.\n\rCheck file \"") + path +
                    QStringLiteral("\" exists."),
                MsgType::Error, QMessageBox::Ok);
        FProgramInfo.reset();
        return;
    }
    ParseProgramData(lines, *FProgramInfo);
}

void TForm2::CreateLanguageMenu()
{
    TLanguageManager& manager = LanguageManager();
    // The manager calls back into this window on each language switch; the destructor removes this
    // hook.
    manager.OnLanguageChanged = [this] { LanguageChanged(); };
    // A code already set before the menu exists is applied at once.
    if (!manager.LanguageCode().isEmpty())
        LanguageChanged();

    ui->Language1->clear();
    QStringList languages;
    manager.GetAvailableLanguages(languages);
    for (const QString& entry : languages) {
        // Each entry is a code and name pair; entries with an empty name get no menu item.
        const QString code = PairName(entry);
        const QString name = PairValue(entry);
        if (name.isEmpty())
            continue;
        auto* item = new QAction(name, this);
        item->setObjectName(QStringLiteral("Language_") + code);
        item->setData(code); // the hint: the language code
        connect(item, &QAction::triggered, this, [this, item] { LanguageItemClick(item); });
        ui->Language1->addAction(item);
    }
    // After the menu is built the language code is set to "en".
    manager.SetLanguageCode(QStringLiteral("en"));
}

void TForm2::LanguageChanged()
{
    TLanguageManager& manager = LanguageManager();
    // The message texts are reloaded before the widgets, so titles and messages used afterwards
    // are in the new language.
    LoadMessageCatalogue();
    manager.Clear(true, false, false);
    manager.LangVCL(this, [this] { Retranslate(); });
    if (!TitleMsg.isEmpty())
        setWindowTitle(TitleMsg);
    // Every other window translates itself now, before the switch returns.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window == this)
            continue;
        // A new event for each window, sent synchronously, so each one's changeEvent has run
        // before this loop ends.
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
}

void TForm2::LanguageItemClick(QAction* item)
{
    if (!item)
        return;
    // The code stored in the item's data picks the language; the manager's callback then runs
    // LanguageChanged.
    LanguageManager().SetLanguageCode(item->data().toString());
}

void TForm2::Help2Click()
{
    if (!FProgramInfo) {
        ShowMsg(InvalidDataMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    if (!OpenUrl(FProgramInfo->appHelpURL))
        ShowMsg(CanotOpenUrlMsg + FProgramInfo->appSupportURL, MsgType::Error, QMessageBox::Ok);
}

void TForm2::HomePage1Click()
{
    if (!FProgramInfo) {
        ShowMsg(InvalidDataMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    if (!OpenUrl(FProgramInfo->appPublisherURL))
        ShowMsg(CanotOpenUrlMsg + FProgramInfo->appPublisherURL, MsgType::Error, QMessageBox::Yes);
}

void TForm2::submitFeedBack1Click()
{
    if (!FProgramInfo) {
        ShowMsg(InvalidDataMsg, MsgType::Error, QMessageBox::Ok);
        return;
    }
    if (!OpenUrl(FProgramInfo->feedbackURL))
        ShowMsg(CanotOpenUrlMsg + FProgramInfo->feedbackURL, MsgType::Error, QMessageBox::Yes);
}

void TForm2::ChooseSkin1Click()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), FExeFolder + QStringLiteral("skin"),
                                                      QStringLiteral("skin file (*.skn)"));
    if (file.isEmpty())
        return;
    FSknpath = file;
    LoadSkin(FSknpath);
}

void TForm2::mi_IsAlwaysShowClick()
{
    // The checkable item has already inverted its mark.
    FIsAlwaysShow = ui->mi_IsAlwaysShow->isChecked();
}

void TForm2::mi_ExitClick()
{
    // The same way out as closing the window: the settings are saved.
    close();
}

bool TForm2::LoadSkin(const QString& path)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QFile file(path);
    // Without a QApplication or a readable file nothing changes and false is returned, keeping the
    // current style.
    if (!app || !file.open(QIODevice::ReadOnly))
        return false;
    app->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
