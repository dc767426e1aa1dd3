#include "PasswordDialog.h"

#include "DialogPlacement.h"
#include "ui_PasswordDialog.h"

#include <QEvent>

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::PasswordDialog>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::prepare(const QString& caption, const QString& prompt)
{
    setWindowTitle(caption);
    ui->promptLabel->setText(prompt);
    ui->passwordEdit->clear();
    ui->passwordEdit->setFocus();
    adjustSize();
    centreOnParent(this);
}

QString PasswordDialog::entry() const
{
    return ui->passwordEdit->text();
}

void PasswordDialog::changeEvent(QEvent* event)
{
    // Caption and prompt come from the caller; only the button texts belong to the form.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

PasswordDialogPrompt::PasswordDialogPrompt(QWidget* parent) : m_parent(parent)
{
}

bool PasswordDialogPrompt::ask(const QString& caption, const QString& prompt, QString& entry)
{
    PasswordDialog dlg(m_parent);
    dlg.prepare(caption, prompt);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    entry = dlg.entry();
    return true;
}
