#include "CompletionDialog.h"

#include "ui_CompletionDialog.h"

#include <algorithm>

namespace
{
// Lines of a list shown without scrolling.
constexpr int kListRows = 5;
} // namespace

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
    setNotes({});
    setFailures({});
}

CompletionDialog::~CompletionDialog() = default;

void CompletionDialog::prepare(const QString& info)
{
    m_info = info;
    m_ui->resultLabel->setText(info);
}

void CompletionDialog::setStopped(bool stopped)
{
    m_stopped = stopped;
    if (stopped)
        setWindowTitle(tr("Conversion Stopped"));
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
    fillList(m_ui->fontWarningList, m_ui->fontWarningLabel, lines);
}

void CompletionDialog::setNotes(const QStringList& lines)
{
    fillList(m_ui->noteList, m_ui->noteLabel, lines);
}

void CompletionDialog::setFailures(const QStringList& lines)
{
    fillList(m_ui->failureList, m_ui->failureLabel, lines);
}

void CompletionDialog::fillList(QListWidget* list, QWidget* label, const QStringList& lines)
{
    list->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list);
        item->setToolTip(line); // a path too long for the row is cut in the middle
    }
    label->setVisible(!lines.isEmpty());
    list->setVisible(!lines.isEmpty());
    fitList(list);
}

void CompletionDialog::fitList(QListWidget* list)
{
    // As tall as its wrapped lines, up to a few; more scroll. Rows wrap to the viewport, whose width
    // is only known once the dialog is laid out, so this runs again when it shows.
    list->doItemsLayout();
    list->scrollToTop();
    const int rows = std::min(list->count(), kListRows);
    const int contents =
        rows == 0 ? 0 : list->visualItemRect(list->item(rows - 1)).bottom() + 1 + list->spacing();
    const int height = 2 * list->frameWidth() + contents;
    list->setFixedHeight(height);
}

void CompletionDialog::showEvent(QShowEvent* event)
{
    RetranslatableDialog::showEvent(event);
    fitList(m_ui->failureList);
    fitList(m_ui->fontWarningList);
    fitList(m_ui->noteList);
}

void CompletionDialog::retranslate()
{
    m_ui->retranslateUi(this);
    m_ui->resultLabel->setText(m_info);
    setStopped(m_stopped);
    if (m_singleButton)
        m_ui->noButton->setText(tr("OK"));
}
