#pragma once

#include "support/TLanguageDialog.h"

#include <QPointer>
#include <QString>
#include <memory>

class QFileSystemModel;
class QModelIndex;
class QTimer;
class QTreeView;
class TFolderNameDelegate;

namespace Ui
{
class TselectFolderDlg;
}

// Option bits of ShowSelectFolderDialog: a control whose bit is clear is hidden.
enum SelectFolderOption : int {
    ShowTraverseBox = 1,
    ShowNewFolderButton = 2,
    ShowOkButton = 4,
    ShowCancelButton = 8
};

// The modal folder picker. Path: in, the folder to start at; out, the chosen folder. Traverse: in,
// the state of "Include sub-directory"; out, its final state. Both change only when the result is
// true (closed with OK). `owner` defaults to the main window.
bool ShowSelectFolderDialog(QString& Path, bool& Traverse, const QString& SkinName, int Options,
                            const QString& Title, QWidget* owner = nullptr);

// A tree of the file system's folders with OK, Cancel, an optional New Folder button (the new
// folder's name is edited in place) and an optional "Include sub-directory" box.
class TselectFolderDlg : public TLanguageDialog
{
    Q_OBJECT
public:
    explicit TselectFolderDlg(QWidget* parent = nullptr);
    ~TselectFolderDlg() override;

    void Initialize(const QString& SkinName);
    // Shows and hides the controls by the option bits, sets caption and check state.
    void Configure(int Options, const QString& Title, bool Traverse);
    // Selects the loaded node whose path equals Path letter for letter (only a root matches a path
    // with a trailing separator), as focused current node.
    void SelectPath(const QString& Path);

    // The selected folder's path (no trailing separator except for the root); empty when none.
    QString TreePath() const;
    // Selects and expands the folder `path`; false when the model has no such folder.
    bool SetTreePath(const QString& path);
    bool Traverse() const;

    QTreeView* TreeView() const;
    // A name is being edited in place.
    bool IsEditing() const;

public slots:
    void btn_newFolderClick();
    void TreeViewChange();

protected:
    void Retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TselectFolderDlg> ui;
    QTreeView* FTree = nullptr;
    QFileSystemModel* FModel = nullptr;
    TFolderNameDelegate* FDelegate = nullptr;
    QString FTitle;
    // The folder to keep in view until the user moves elsewhere.
    QString FScrollTarget;
    QTimer* FScrollTimer = nullptr;
};
