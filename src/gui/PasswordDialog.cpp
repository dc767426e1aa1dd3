/*
 * Shows the password dialog and turns its outcome into PasswordPrompt answers.
 * PasswordDialogPrompt builds a fresh dialog for each question, calls prepare before exec, and
 * reads the entry only after OK; Skip All closes the dialog with its own result code.
 */
#include "PasswordDialog.h"

#include "DialogPlacement.h"
#include "ui_PasswordDialog.h"

#include <QEvent>

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::PasswordDialog>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // done(SkipAll) ends exec with 2, which askPassword tells apart from Accepted (1) and Rejected
    // (0).
    connect(m_ui->skipAllButton, &QPushButton::clicked, this, [this] { done(SkipAll); });
    m_ui->wrongPasswordLabel->hide();
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::prepare(const QString& caption, const QString& prompt, bool afterWrongPassword)
{
    setWindowTitle(caption);
    m_ui->wrongPasswordLabel->setVisible(afterWrongPassword);
    m_ui->promptLabel->setText(prompt);
    m_ui->passwordEdit->clear();
    m_ui->passwordEdit->setFocus();
    adjustSize();
    centreOnParent(this);
}

QString PasswordDialog::entry() const
{
    return m_ui->passwordEdit->text();
}

void PasswordDialog::changeEvent(QEvent* event)
{
    // Caption and prompt come from the caller; the button texts and the wrong-password line belong
    // to the form.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

PasswordDialogPrompt::PasswordDialogPrompt(QWidget* parent) : m_parent(parent)
{
}

bool PasswordDialogPrompt::ask(const QString& caption, const QString& prompt, QString& entry)
{
    // The plain question never shows the wrong-password line, and Skip All counts as no entry
    // here, like Cancel.
    return askPassword({caption, prompt, false}, entry) == Answer::Entered;
}

PasswordPrompt::Answer PasswordDialogPrompt::askPassword(const Question& question, QString& entry)
{
    PasswordDialog dlg(m_parent);
    dlg.prepare(question.caption, question.prompt, question.afterWrongPassword);
    switch (dlg.exec()) {
    case QDialog::Accepted:
        entry = dlg.entry();
        return Answer::Entered;
    case PasswordDialog::SkipAll:
        return Answer::SkipAll;
    // Rejected lands here: Cancel, Escape and closing the window all give Cancelled, and the entry
    // is left untouched.
    default:
        return Answer::Cancelled;
    }
}
