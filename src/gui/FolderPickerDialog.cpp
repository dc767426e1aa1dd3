/*
 * Modal folder chooser over a QFileSystemModel that lists only folders and drives in a one-column
 * tree. pickFolder picks the start folder (the given path, else the pictures folder, else home),
 * runs the dialog and copies the results back only on OK. FolderNameDelegate remembers the open
 * in-place editor so New Folder can commit a rename and Escape cancel it. A zero-interval timer,
 * restarted by model loading and on show, re-centres the start folder until a key, click or wheel
 * in the tree clears m_scrollTarget. currentFolderChanged keeps OK and New Folder enabled to match
 * the current folder.
 */
#include "FolderPickerDialog.h"

#include "FileUtils.h"
#include "ui_FolderPickerDialog.h"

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
        // However an edit ends, by the view or by finish(), the closeEditor signal clears the
        // remembered editor.
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { m_editor = nullptr; });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // m_editor is mutable because createEditor is const; being a QPointer, it also becomes
        // null if the editor is destroyed.
        m_editor = editor;
        return editor;
    }

    QWidget* editor() const
    {
        return m_editor;
    }

    void finish(bool commit)
    {
        // Copied first: the closeEditor emission below runs the lambda that clears m_editor.
        QWidget* editor = m_editor;
        if (!editor)
            return;
        if (commit)
            emit commitData(editor);
        // On commit, commitData goes out first so the typed name reaches the model, which renames
        // on disk, before the editor closes.
        emit closeEditor(editor, commit ? QAbstractItemDelegate::SubmitModelCache
                                        : QAbstractItemDelegate::RevertModelCache);
        m_editor = nullptr;
    }

private:
    mutable QPointer<QWidget> m_editor;
};

namespace
{
// The model wants paths without a trailing separator, except the root itself.
QString modelPath(const QString& path)
{
    const QString trimmed = withoutTrailingSlashes(path);
    // When trimming leaves nothing of a non-empty path, the path was a root, and "/" is used; an
    // empty path stays empty.
    return trimmed.isEmpty() && !path.isEmpty() ? QStringLiteral("/") : trimmed;
}
} // namespace

FolderPickerDialog::FolderPickerDialog(QWidget* parent)
    : RetranslatableDialog(parent), m_ui(std::make_unique<Ui::FolderPickerDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    m_model = new QFileSystemModel(this);
    m_model->setObjectName(QStringLiteral("FolderModel"));
    // Drives is included so that the roots appear; files never appear.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Changes made on disk by others while the dialog is open are not followed.
    m_model->setOption(QFileSystemModel::DontWatchForChanges, true);
    m_model->setReadOnly(false); // renaming in place goes through the model
    // An empty root path makes the model load from the top of the file system.
    m_model->setRootPath(QString());

    m_tree = new QTreeView(m_ui->folderTree);
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setModel(m_model);
    // Only the name column stays visible.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Renaming only on purpose (F2 or New Folder): a slow second click must not rename a folder on disk.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setAccessibleName(tr("Folders"));
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_delegate = new FolderNameDelegate(m_tree);
    m_tree->setItemDelegate(m_delegate);
    m_tree->installEventFilter(this);
    m_ui->panelLayout->addWidget(m_tree);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderPickerDialog::currentFolderChanged);
    // Folders load in the background and rows arrive in batches: keep the start folder in view
    // until the user takes over the tree.
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setSingleShot(true);
    m_scrollTimer->setInterval(0);
    // Scrolls only while the current node is still the remembered target; once the user has moved
    // away, nothing happens.
    connect(m_scrollTimer, &QTimer::timeout, this, [this] {
        const QModelIndex current = m_tree->currentIndex();
        if (!m_scrollTarget.isEmpty() && current.isValid() && m_model->filePath(current) == m_scrollTarget)
            m_tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
    // Each load event restarts the timer, so a burst of row batches ends in a single re-centring
    // once the event loop is free.
    connect(m_model, &QFileSystemModel::directoryLoaded, m_scrollTimer, qOverload<>(&QTimer::start));
    connect(m_model, &QAbstractItemModel::rowsInserted, m_scrollTimer, qOverload<>(&QTimer::start));
    connect(m_model, &QAbstractItemModel::layoutChanged, m_scrollTimer, qOverload<>(&QTimer::start));
    m_tree->viewport()->installEventFilter(this);
    connect(m_ui->newFolderButton, &QPushButton::clicked, this, &FolderPickerDialog::createNewFolder);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Run once so that both buttons start disabled while nothing is selected.
    currentFolderChanged();
}

FolderPickerDialog::~FolderPickerDialog() = default;

void FolderPickerDialog::configure(int options, const QString& title, bool traverse)
{
    m_title = title;
    // An empty title brings back the form's own caption.
    retranslate();
    m_ui->includeSubfoldersCheckBox->setChecked(traverse);
    m_ui->includeSubfoldersCheckBox->setVisible(options & ShowTraverseBox);
    m_ui->newFolderButton->setVisible(options & ShowNewFolderButton);
    m_ui->okButton->setVisible(options & ShowOkButton);
    m_ui->cancelButton->setVisible(options & ShowCancelButton);
}

QString FolderPickerDialog::currentPath() const
{
    const QModelIndex current = m_tree->currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

bool FolderPickerDialog::setCurrentPath(const QString& path)
{
    // The index is invalid when the model holds no such path, and nothing is selected then.
    const QModelIndex index = m_model->index(modelPath(path));
    if (!index.isValid())
        return false;
    m_tree->setCurrentIndex(index);
    // The model's own spelling is stored, so that the timer's comparison with filePath can match.
    m_scrollTarget = m_model->filePath(index);
    m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_tree->expand(index);
    return true;
}

void FolderPickerDialog::selectPath(const QString& path)
{
    // Walk the nodes loaded so far in index order.
    QList<QModelIndex> pending{m_tree->rootIndex()};
    // Breadth first over rows the model already holds; the whole loaded tree may be walked,
    // stopping at the first exact match.
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        const int rows = m_model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = m_model->index(row, 0, parent);
            if (m_model->filePath(child) == path) {
                m_tree->setCurrentIndex(child);
                m_tree->setFocus(Qt::OtherFocusReason);
                return;
            }
            pending.append(child);
        }
    }
}

bool FolderPickerDialog::includeSubfolders() const
{
    return m_ui->includeSubfoldersCheckBox->isChecked();
}

QTreeView* FolderPickerDialog::treeView() const
{
    return m_tree;
}

bool FolderPickerDialog::isEditing() const
{
    return m_delegate->editor() != nullptr;
}

void FolderPickerDialog::currentFolderChanged()
{
    const QString path = currentPath();
    // OK is enabled only for an existing folder.
    m_ui->okButton->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
    m_ui->newFolderButton->setEnabled(checkFolderWritable(path) == FolderWritable);
}

void FolderPickerDialog::createNewFolder()
{
    // Pressing New Folder during an edit commits the name instead of making another folder.
    if (isEditing()) {
        m_delegate->finish(true);
        return;
    }
    const QString base = withTrailingSlash(currentPath());
    // No current folder, no place to create one.
    if (base.isEmpty())
        return;
    QString candidate = base + QStringLiteral("New Folder");
    // A file of that name blocks the name as much as a folder does.
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = base + QStringLiteral("New Folder(") + QString::number(counter) + QLatin1Char(')');

    if (createFolderPath(candidate)) {
        const QModelIndex created = m_model->index(candidate);
        if (created.isValid()) {
            // The parent is expanded so the new row is visible before its name editor opens.
            m_tree->expand(created.parent());
            m_tree->setCurrentIndex(created);
            m_tree->scrollTo(created);
            m_tree->edit(created);
        }
    }
    // Runs even when creation failed, so both buttons match the current folder.
    currentFolderChanged();
}

bool FolderPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Escape cancels an edit in progress, otherwise it closes the dialog.
    const QEvent::Type type = event->type();
    // Any key, click or wheel on the tree means the user has taken over, so automatic centring
    // stops.
    if ((watched == m_tree && type == QEvent::KeyPress) ||
        (watched == m_tree->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::Wheel)))
        m_scrollTarget.clear();
    if (watched == m_tree && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (isEditing())
            m_delegate->finish(false);
        else
            reject();
        return true;
    }
    // Enter in the tree chooses the folder, as OK does (the tree would otherwise keep the key).
    if (watched == m_tree && event->type() == QEvent::KeyPress && !isEditing()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_ui->okButton->isVisible() &&
            m_ui->okButton->isEnabled()) {
            m_ui->okButton->click();
            return true;
        }
    }
    return RetranslatableDialog::eventFilter(watched, event);
}

void FolderPickerDialog::showEvent(QShowEvent* event)
{
    // The scroll is queued only after the base class has shown the dialog.
    RetranslatableDialog::showEvent(event);
    // Scrolling before the first layout is lost; bring the selected folder into view once shown.
    m_scrollTimer->start();
}

void FolderPickerDialog::retranslate()
{
    m_ui->retranslateUi(this);
    m_tree->setAccessibleName(tr("Folders"));
    // A caller's caption comes translated from the caller.
    if (!m_title.isEmpty())
        setWindowTitle(m_title);
}

bool pickFolder(QString& path, bool& traverse, int options, const QString& title, QWidget* owner)
{
    // Start in the pictures folder when there is one; nothing is made without being asked.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString home = QDir::homePath();
    // Fallback order is pictures, then home, then nothing, each only if it is an existing folder.
    const QString fallback = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? withTrailingSlash(pictures)
                             : QFileInfo(home).isDir()                          ? withTrailingSlash(home)
                                                                                : QString();
    FolderPickerDialog dlg(owner);
    dlg.configure(options, title, traverse);

    QString start = withoutTrailingSlashes(path);
    // The root keeps its one separator; everything else gets exactly one.
    start = start.isEmpty() && !path.isEmpty() ? QStringLiteral("/") : withTrailingSlash(start);

    if (!start.isEmpty() && QFileInfo(start).isDir()) {
        // selectPath compares the form with a trailing separator, which only a root can match, and
        // then it also gives the tree focus.
        dlg.setCurrentPath(start);
        dlg.selectPath(start);
    }
    // The fallback is used when the start was not a folder or the model had no node for it.
    if (dlg.currentPath().isEmpty() && !fallback.isEmpty())
        dlg.setCurrentPath(fallback);

    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) {
        path = dlg.currentPath();
        traverse = dlg.includeSubfolders();
    }
    // Focus goes back to the owner's window once the modal dialog has closed.
    if (owner)
        owner->activateWindow();
    return ok;
}
