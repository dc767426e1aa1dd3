#include "FolderPickerDialog.h"

#include "MessageBox.h"
#include "FileUtils.h"
#include "ui_FolderPickerDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

// Remembers the open in-place editor so that New Folder can commit it and Escape cancel it.
class FolderNameDelegate : public QStyledItemDelegate
{
public:
    explicit FolderNameDelegate(QObject* parent) : QStyledItemDelegate(parent)
    {
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { FEditor = nullptr; });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        FEditor = editor;
        return editor;
    }

    QWidget* Editor() const
    {
        return FEditor;
    }

    void Finish(bool commit)
    {
        QWidget* editor = FEditor;
        if (!editor)
            return;
        if (commit)
            emit commitData(editor);
        emit closeEditor(editor, commit ? QAbstractItemDelegate::SubmitModelCache
                                        : QAbstractItemDelegate::RevertModelCache);
        FEditor = nullptr;
    }

private:
    mutable QPointer<QWidget> FEditor;
};

namespace
{
QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("MainWindow"))
            return w;
    }
    return nullptr;
}

// The model wants paths without a trailing separator, except the root itself.
QString modelPath(const QString& path)
{
    const QString trimmed = withoutTrailingSlashes(path);
    return trimmed.isEmpty() && !path.isEmpty() ? QStringLiteral("/") : trimmed;
}
} // namespace

FolderPickerDialog::FolderPickerDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::FolderPickerDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("selectFolderDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    FModel = new QFileSystemModel(this);
    FModel->setObjectName(QStringLiteral("FolderModel"));
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FModel->setOption(QFileSystemModel::DontWatchForChanges, true);
    FModel->setReadOnly(false); // renaming in place goes through the model
    FModel->setRootPath(QString());

    FTree = new QTreeView(ui->folderTree);
    FTree->setObjectName(QStringLiteral("TreeView"));
    FTree->setModel(FModel);
    for (int column = 1; column < FModel->columnCount(); ++column)
        FTree->hideColumn(column);
    FTree->setHeaderHidden(true);
    FTree->setIndentation(19);
    FTree->setUniformRowHeights(true);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FTree->header()->setStretchLastSection(false);
    FDelegate = new FolderNameDelegate(FTree);
    FTree->setItemDelegate(FDelegate);
    FTree->installEventFilter(this);
    ui->panelLayout->addWidget(FTree);

    connect(FTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderPickerDialog::currentFolderChanged);
    // Folders load in the background and rows arrive in batches: keep the start folder in view
    // until the user takes over the tree.
    FScrollTimer = new QTimer(this);
    FScrollTimer->setSingleShot(true);
    FScrollTimer->setInterval(0);
    connect(FScrollTimer, &QTimer::timeout, this, [this] {
        const QModelIndex current = FTree->currentIndex();
        if (!FScrollTarget.isEmpty() && current.isValid() && FModel->filePath(current) == FScrollTarget)
            FTree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    connect(FModel, &QFileSystemModel::directoryLoaded, FScrollTimer, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::rowsInserted, FScrollTimer, qOverload<>(&QTimer::start));
    connect(FModel, &QAbstractItemModel::layoutChanged, FScrollTimer, qOverload<>(&QTimer::start));
    FTree->viewport()->installEventFilter(this);
    connect(ui->newFolderButton, &QPushButton::clicked, this, &FolderPickerDialog::createNewFolder);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    currentFolderChanged();
}

FolderPickerDialog::~FolderPickerDialog() = default;

void FolderPickerDialog::prepare(const QString& SkinName)
{
    Q_UNUSED(SkinName);
}

void FolderPickerDialog::configure(int Options, const QString& Title, bool Traverse)
{
    FTitle = Title;
    setWindowTitle(Title);
    ui->includeSubfoldersCheckBox->setChecked(Traverse);
    ui->includeSubfoldersCheckBox->setVisible(Options & ShowTraverseBox);
    ui->newFolderButton->setVisible(Options & ShowNewFolderButton);
    ui->okButton->setVisible(Options & ShowOkButton);
    ui->cancelButton->setVisible(Options & ShowCancelButton);
}

QString FolderPickerDialog::currentPath() const
{
    const QModelIndex current = FTree->currentIndex();
    return current.isValid() ? FModel->filePath(current) : QString();
}

bool FolderPickerDialog::setCurrentPath(const QString& path)
{
    const QModelIndex index = FModel->index(modelPath(path));
    if (!index.isValid())
        return false;
    FTree->setCurrentIndex(index);
    FScrollTarget = FModel->filePath(index);
    FTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    FTree->expand(index);
    return true;
}

void FolderPickerDialog::selectPath(const QString& Path)
{
    // Walk the nodes loaded so far in index order.
    QList<QModelIndex> pending{FTree->rootIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        const int rows = FModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = FModel->index(row, 0, parent);
            if (FModel->filePath(child) == Path) {
                FTree->setCurrentIndex(child);
                FTree->setFocus(Qt::OtherFocusReason);
                return;
            }
            pending.append(child);
        }
    }
}

bool FolderPickerDialog::includeSubfolders() const
{
    return ui->includeSubfoldersCheckBox->isChecked();
}

QTreeView* FolderPickerDialog::treeView() const
{
    return FTree;
}

bool FolderPickerDialog::isEditing() const
{
    return FDelegate->Editor() != nullptr;
}

void FolderPickerDialog::currentFolderChanged()
{
    const QString path = currentPath();
    ui->okButton->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
    ui->newFolderButton->setEnabled(checkFolderWritable(path) == FolderWritable);
}

void FolderPickerDialog::createNewFolder()
{
    if (isEditing()) {
        FDelegate->Finish(true);
        return;
    }
    const QString base = withTrailingSlash(currentPath());
    if (base.isEmpty())
        return;
    QString candidate = base + QStringLiteral("New Folder");
    // A file of that name blocks the name as much as a folder does.
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = base + QStringLiteral("New Folder(") + QString::number(counter) + QLatin1Char(')');

    if (createFolderPath(candidate)) {
        const QModelIndex created = FModel->index(candidate);
        if (created.isValid()) {
            FTree->expand(created.parent());
            FTree->setCurrentIndex(created);
            FTree->scrollTo(created);
            FTree->edit(created);
        }
    }
    currentFolderChanged();
}

bool FolderPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // TreeViewKeyDown: Escape cancels an edit in progress, otherwise it closes the dialog.
    const QEvent::Type type = event->type();
    if ((watched == FTree && type == QEvent::KeyPress) ||
        (watched == FTree->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::Wheel)))
        FScrollTarget.clear();
    if (watched == FTree && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (isEditing())
            FDelegate->Finish(false);
        else
            reject();
        return true;
    }
    return RetranslatableDialog::eventFilter(watched, event);
}

void FolderPickerDialog::showEvent(QShowEvent* event)
{
    RetranslatableDialog::showEvent(event);
    // Scrolling before the first layout is lost; bring the selected folder into view once shown.
    FScrollTimer->start();
}

void FolderPickerDialog::retranslate()
{
    ui->retranslateUi(this);
    // The language's caption replaces a caption it knows; any other stays as the caller set it.
    if (!FTitle.isEmpty())
        setWindowTitle(QCoreApplication::translate("FolderPickerDialog", FTitle.toUtf8().constData()));
}

bool pickFolder(QString& Path, bool& Traverse, const QString& SkinName, int Options,
                            const QString& Title, QWidget* owner)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString fallback = !pictures.isEmpty() && QDir().mkpath(pictures) ? withTrailingSlash(pictures) : QString();
    if (!owner)
        owner = mainWindow();
    FolderPickerDialog dlg(owner);
    dlg.prepare(SkinName);
    dlg.configure(Options, Title, Traverse);

    QString start = withoutTrailingSlashes(Path);
    // The root keeps its one separator; everything else gets exactly one.
    start = start.isEmpty() && !Path.isEmpty() ? QStringLiteral("/") : withTrailingSlash(start);
    dlg.applyLanguage();

    if (!start.isEmpty() && QFileInfo(start).isDir()) {
        dlg.setCurrentPath(start);
        dlg.selectPath(start);
    }
    if (dlg.currentPath().isEmpty() && !fallback.isEmpty())
        dlg.setCurrentPath(fallback);

    dlg.adjustSize();
    MessageBox::centreOn(&dlg, owner);
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) {
        Path = dlg.currentPath();
        Traverse = dlg.includeSubfolders();
    }
    if (owner)
        owner->activateWindow();
    return ok;
}
