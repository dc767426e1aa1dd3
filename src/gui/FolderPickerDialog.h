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

// The modal folder picker. Path: in, the folder to start at; out, the chosen folder. Traverse: in,
// the state of "Include sub-directory"; out, its final state. Both change only when the result is
// true (closed with OK). `owner` defaults to the main window.
bool pickFolder(QString& Path, bool& Traverse, const QString& SkinName, int Options,
                            const QString& Title, QWidget* owner = nullptr);

// A tree of the file system's folders with OK, Cancel, an optional New Folder button (the new
// folder's name is edited in place) and an optional "Include sub-directory" box.
class FolderPickerDialog : public RetranslatableDialog
{
    Q_OBJECT
public:
    explicit FolderPickerDialog(QWidget* parent = nullptr);
    ~FolderPickerDialog() override;

    void prepare(const QString& SkinName);
    // Shows and hides the controls by the option bits, sets caption and check state.
    void configure(int Options, const QString& Title, bool Traverse);
    // Selects the loaded node whose path equals Path letter for letter (only a root matches a path
    // with a trailing separator), as focused current node.
    void selectPath(const QString& Path);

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
    std::unique_ptr<Ui::FolderPickerDialog> ui;
    QTreeView* FTree = nullptr;
    QFileSystemModel* FModel = nullptr;
    FolderNameDelegate* FDelegate = nullptr;
    QString FTitle;
    // The folder to keep in view until the user moves elsewhere.
    QString FScrollTarget;
    QTimer* FScrollTimer = nullptr;
};
