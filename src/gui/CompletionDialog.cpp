#include "CompletionDialog.h"

#include "ui_CompletionDialog.h"

CompletionDialog::CompletionDialog(QWidget* parent)
    : RetranslatableDialog(parent), m_ui(std::make_unique<Ui::CompletionDialog>())
{
    m_ui->setupUi(this);
    // Only a close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect(m_ui->yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->noButton, &QPushButton::clicked, this, &QDialog::reject);
    setFontWarnings({});
}

CompletionDialog::~CompletionDialog() = default;

void CompletionDialog::prepare(const QString& info)
{
    m_info = info;
    m_ui->resultLabel->setText(info);
}

bool CompletionDialog::showNextTime() const
{
    return !m_ui->dontShowAgainCheckBox->isChecked();
}

void CompletionDialog::useSingleButton()
{
    m_singleButton = true;
    m_ui->yesButton->hide();
    m_ui->messageLabel->hide();
    m_ui->noButton->setText(tr("OK"));
    // The info line takes the place of the question.
    m_ui->verticalLayout->setContentsMargins(15, 24, 10, 10);
    m_ui->noButton->setFocus();
    m_ui->noButton->setDefault(true);
}

void CompletionDialog::setFontWarnings(const QStringList& lines)
{
    m_ui->fontWarningList->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, m_ui->fontWarningList);
        item->setToolTip(line); // long paths are cut in the middle
    }
    m_ui->fontWarningLabel->setVisible(!lines.isEmpty());
    m_ui->fontWarningList->setVisible(!lines.isEmpty());
}

void CompletionDialog::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->resultLabel->setText(m_info);
    if (m_singleButton)
        m_ui->noButton->setText(tr("OK"));
}
