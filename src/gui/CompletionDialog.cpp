#include "CompletionDialog.h"

#include "ui_CompletionDialog.h"

CompletionDialog::CompletionDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::CompletionDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("convertCompletedDlg"));
    // Only a close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect(ui->yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->noButton, &QPushButton::clicked, this, &QDialog::reject);
}

CompletionDialog::~CompletionDialog() = default;

void CompletionDialog::prepare(const QString& info)
{
    m_info = info;
    ui->resultLabel->setText(info);
}

bool CompletionDialog::showNextTime() const
{
    return !ui->dontShowAgainCheckBox->isChecked();
}

void CompletionDialog::useSingleButton()
{
    m_singleButton = true;
    ui->yesButton->hide();
    ui->messageLabel->hide();
    ui->noButton->setText(tr("OK"));
    // The info line takes the place of the question.
    ui->verticalLayout->setContentsMargins(15, 24, 10, 10);
    ui->noButton->setFocus();
    ui->noButton->setDefault(true);
}

void CompletionDialog::retranslate()
{
    ui->retranslateUi(this);
    ui->resultLabel->setText(m_info);
    if (m_singleButton)
        ui->noButton->setText(tr("OK"));
}
