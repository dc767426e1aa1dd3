#include "CompletionDialog.h"

#include "MessageBox.h"
#include "ui_CompletionDialog.h"

CompletionDialog::CompletionDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::CompletionDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("convertCompletedDlg"));
    // Only a close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect(ui->yesButton, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(ui->noButton, &QPushButton::clicked, this, [this] { done(mrNo); });
}

CompletionDialog::~CompletionDialog() = default;

void CompletionDialog::prepare(const QString& skinName, const QString& info)
{
    Q_UNUSED(skinName);
    FInfo = info;
    ui->resultLabel->setText(info);
    applyLanguage();
}

bool CompletionDialog::showNextTime() const
{
    return !ui->dontShowAgainCheckBox->isChecked();
}

void CompletionDialog::useSingleButton()
{
    FSingleButton = true;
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
    ui->resultLabel->setText(FInfo);
    if (FSingleButton)
        ui->noButton->setText(tr("OK"));
}

void CompletionDialog::reject()
{
    // The frame's close button and Escape give Cancel (2): no folder is opened.
    done(mrCancel);
}
