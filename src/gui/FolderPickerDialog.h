#pragma once

#include "RetranslatableDialog.h"

#include <QPointer>
#include <QString>
#include <memory>

class QFileSystemModel;
class QModelIndex;
class QTimer;
class QTreeView;
class FolderNameDelegate;

namespace Ui
{
class FolderPickerDialog;
}

// Option bits of pickFolder: a control whose bit is clear is hidden.
enum SelectFolderOption : int {
    ShowTraverseBox = 1,
    ShowNewFolderButton = 2,
    ShowOkButton = 4,
    ShowCancelButton = 8
};

// The modal folder picker, centred on `owner`'s window. path: in, the folder to start at; out, the
// chosen folder. traverse: in, the state of "Include sub-directory"; out, its final state. Both
// change only when the result is true (closed with OK). An empty title keeps the form's caption.
bool pickFolder(QString& path, bool& traverse, int options, const QString& title, QWidget* owner = nullptr);

// A tree of the file system's folders with OK, Cancel, an optional New Folder button (the new
// folder's name is edited in place) and an optional "Include sub-directory" box.
class FolderPickerDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit FolderPickerDialog(QWidget* parent = nullptr);
    ~FolderPickerDialog() override;

    // Shows and hides the controls by the option bits, sets caption (empty: the form's) and check
    // state.
    void configure(int options, const QString& title, bool traverse);
    // Selects the loaded node whose path equals `path` letter for letter (only a root matches a path
    // with a trailing separator), as focused current node.
    void selectPath(const QString& path);

    // The selected folder's path (no trailing separator except for the root); empty when none.
    QString currentPath() const;
    // Selects and expands the folder `path`; false when the model has no such folder.
    bool setCurrentPath(const QString& path);
    bool includeSubfolders() const;

    QTreeView* treeView() const;
    // A name is being edited in place.
    bool isEditing() const;

public slots:
    void createNewFolder();
    void currentFolderChanged();

protected:
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::FolderPickerDialog> m_ui;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    FolderNameDelegate* m_delegate = nullptr;
    QString m_title;
    // The folder to keep in view until the user moves elsewhere.
    QString m_scrollTarget;
    QTimer* m_scrollTimer = nullptr;
};
