#include "ProgressDialog.h"

#include "DialogPlacement.h"
#include "MessageBox.h"
#include "ui_ProgressDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>

ProgressDialog::ProgressDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::ProgressDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ProgressDialog"));
    // Fixed frame without caption buttons. It stays above the main window as its dialog, but not
    // above everything: the password and same-name questions that open meanwhile must not be covered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    connect(ui->cancelButton, &QPushButton::clicked, this, &ProgressDialog::requestCancel);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::prepare(int total, const QString& text, bool convert)
{
    m_servesConversion = convert;
    m_cancelled = false;
    m_text = text;
    m_prepared = true;
    ui->messageLabel->setText(text);
    setWindowTitle(text);
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(QStringLiteral("%p%"));
    ui->progressBar->setMaximum(total);
    ui->progressBar->setMinimum(0);
    ui->progressBar->setValue(0);
    adjustSize();
    centreOnParent(this);
    update();
}

bool ProgressDialog::isCancelled() const
{
    return m_cancelled;
}

void ProgressDialog::step(int inc)
{
    ui->messageLabel->repaint();
    ui->progressBar->setValue(ui->progressBar->value() + inc);
    ui->progressBar->repaint();
}

QProgressBar* ProgressDialog::progressBar() const
{
    return ui->progressBar;
}

QLabel* ProgressDialog::messageLabel() const
{
    return ui->messageLabel;
}

void ProgressDialog::setProgress(int value)
{
    ui->progressBar->setValue(value);
}

void ProgressDialog::requestCancel()
{
    if (!m_servesConversion) {
        m_cancelled = true;
        emit cancelRequested();
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    // No page is started while the question is open; the run goes on where it was afterwards.
    emit pauseRequested();
    const QMessageBox::StandardButton answer =
        MessageBox::ask(this, tr("Are you sure you want to stop the conversion?"), MessageType::Confirmation,
                        tr("&Stop"), tr("&Continue"), QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        m_cancelled = true;
        hide();
        if (QWidget* main = ownerWindow()) {
            main->activateWindow();
            main->setFocus();
        }
        emit cancelRequested();
    }
    emit resumeRequested();
    m_asking = false;
}
QWidget* ProgressDialog::ownerWindow() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void ProgressDialog::retranslate()
{
    ui->retranslateUi(this);
    // The text of the current operation comes from the caller, not from the form.
    if (m_prepared) {
        ui->messageLabel->setText(m_text);
        setWindowTitle(m_text);
    }
}

void ProgressDialog::reject()
{
    // Escape must not hide the dialog behind the back of the operation it serves.
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
