#pragma once

#include "PasswordPrompt.h"

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui
{
class PasswordDialog;
}

// The password box: a modal dialog with the prompt as a word-wrapped label, one masked edit of at
// most 255 characters, and OK, Cancel and Skip All. After a wrong password a line above the prompt
// says so.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // exec()'s result for Skip All, beside Accepted and Rejected.
    static constexpr int SkipAll = 2;

    explicit PasswordDialog(QWidget* parent = nullptr);
    ~PasswordDialog() override;

    // Caption and prompt of the next showing; the edit starts empty and has the focus; the box is
    // centred on its parent's window.
    void prepare(const QString& caption, const QString& prompt, bool afterWrongPassword = false);
    // What was typed, unchanged.
    QString entry() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::PasswordDialog> m_ui;
};

// The program's password prompt: one PasswordDialog per question, over `parent`'s window.
class PasswordDialogPrompt : public PasswordPrompt
{
public:
    explicit PasswordDialogPrompt(QWidget* parent = nullptr);
    bool ask(const QString& caption, const QString& prompt, QString& entry) override;
    Answer askPassword(const Question& question, QString& entry) override;

private:
    QPointer<QWidget> m_parent;
};
