#pragma once

#include "pdf/IPasswordPrompt.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TPasswordDlg;
}

// The password box: a modal dialog with the prompt as a word-wrapped label, one masked edit of at
// most 255 characters, and OK and Cancel.
class TPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
    ~TPasswordDlg() override;

    // Caption and prompt of the next showing; the edit starts empty and has the focus; the box is
    // centred on the screen of its parent's window.
    void Prepare(const QString& caption, const QString& prompt);
    // What was typed, unchanged.
    QString Entry() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TPasswordDlg> ui;
};

// The program's password prompt: one TPasswordDlg per question, over `parent`'s window.
class TPasswordDlgPrompt : public IPasswordPrompt
{
public:
    explicit TPasswordDlgPrompt(QWidget* parent = nullptr);
    bool Ask(const QString& caption, const QString& prompt, QString& entry) override;

private:
    QPointer<QWidget> m_parent;
};
