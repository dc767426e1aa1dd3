#include "ProgressDialog.h"

#include "ConversionJob.h"
#include "DialogPlacement.h"
#include "MessageBox.h"
#include "ui_ProgressDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <utility>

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
    m_runFiles.clear();
    m_underWay.clear();
    m_shown = {-1, 0};
    ui->messageLabel->setText(text);
    ui->messageLabel->setToolTip(QString());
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

void ProgressDialog::setRunFiles(const ConversionJob& job)
{
    m_runFiles.clear();
    const bool oneImage = job.options.multipageTiff();
    for (const ConversionFile& file : job.files)
        m_runFiles.push_back({QFileInfo(file.path).fileName(), file.pageCount, oneImage});
}

void ProgressDialog::pageStarted(int fileIndex, int page)
{
    m_underWay.push_back({fileIndex, page});
    if (m_underWay.size() == 1) {
        m_shown = m_underWay.constFirst();
        showText();
    }
}

void ProgressDialog::pageEnded(int fileIndex, int page)
{
    m_underWay.removeOne(std::pair<int, int>(fileIndex, page));
    // Between two pages the last one stays named rather than the text flickering back.
    if (!m_underWay.isEmpty() && m_underWay.constFirst() != m_shown) {
        m_shown = m_underWay.constFirst();
        showText();
    }
}

void ProgressDialog::showText()
{
    QLabel* label = ui->messageLabel;
    if (m_shown.first < 0 || m_shown.first >= m_runFiles.size()) {
        label->setText(m_text);
        label->setToolTip(QString());
        return;
    }
    const RunFile& file = m_runFiles.at(m_shown.first);
    const auto textFor = [&](const QString& name) {
        return file.oneImage ? tr("Converting %1").arg(name)
                             : tr("Converting %1, page %2 of %3").arg(name).arg(m_shown.second).arg(file.pageCount);
    };
    const QString full = textFor(file.name);
    // A long name is cut in its middle so the dialog keeps its width; the tip has it whole.
    const int room = ui->progressBar->minimumWidth() + ui->gridLayout->horizontalSpacing() +
                     ui->cancelButton->minimumWidth();
    const QFontMetrics metrics = label->fontMetrics();
    const int over = metrics.horizontalAdvance(full) - room;
    QString shown = full;
    if (over > 0) {
        const int nameRoom = std::max(metrics.averageCharWidth() * 6, metrics.horizontalAdvance(file.name) - over);
        shown = textFor(metrics.elidedText(file.name, Qt::ElideMiddle, nameRoom));
    }
    label->setText(shown);
    label->setToolTip(shown == full ? QString() : full);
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
        setWindowTitle(m_text);
        showText();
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
