#include "ProgressDialog.h"

#include "MessageBox.h"
#include "MessageCatalogue.h"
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

void ProgressDialog::prepare(int total, const QString& text, const QString& skinName, bool convert)
{
    Q_UNUSED(skinName);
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
    MessageBox::centreOn(this, ownerWindow());
    update();
    applyLanguage();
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
    const int answer = MessageBox::show(this, BeSureStopConvert, MessageType::Confirmation,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == mrYes) {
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

void ProgressDialog::centreBox(int& x, int& y, int width, int height) const
{
    QWidget* main = ownerWindow();
    if (!main)
        return;
    const QRect r = main->frameGeometry();
    x = r.left() + (r.width() - width) / 2;
    y = r.top() + (r.height() - height) / 2;
}

QWidget* ProgressDialog::ownerWindow() const
{
    if (QWidget* p = parentWidget())
        return p->window();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("MainWindow"))
            return w;
    }
    return nullptr;
}

void ProgressDialog::retranslate()
{
    ui->retranslateUi(this);
    // The text of the current operation comes from the caller's catalogue text, not from the form.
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

bool ProgressDialog::event(QEvent* event)
{
    // The stop question is this dialog's own box; place it on the main window, as centreBox says.
    if (event->type() == QEvent::ChildPolished) {
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (auto* box = qobject_cast<QMessageBox*>(child))
            box->installEventFilter(this);
    }
    return RetranslatableDialog::event(event);
}

bool ProgressDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            const QSize size = box->frameGeometry().size();
            int x = box->x();
            int y = box->y();
            centreBox(x, y, size.width(), size.height());
            box->move(x, y);
        }
    }
    return RetranslatableDialog::eventFilter(watched, event);
}
