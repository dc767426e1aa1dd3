#include "dialogs/UnitProcessDlg.h"

#include "conversion/TPauseGate.h"
#include "dialogs/TSkinMessageBox.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitProcessDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>

TprocessDlg::TprocessDlg(QWidget* parent) : TLanguageDialog(parent), ui(std::make_unique<Ui::TprocessDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("processDlg"));
    // Fixed frame without caption buttons. It stays above the main window as its dialog, but not
    // above everything: the password and same-name questions that open meanwhile must not be covered.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &TprocessDlg::btn_cancelClick);
}

TprocessDlg::~TprocessDlg() = default;

void TprocessDlg::InitDialog(int count, const QString& str, const QString& skinName, bool convert)
{
    Q_UNUSED(skinName);
    bConvert = convert;
    bCancel = false;
    FText = str;
    FPrepared = true;
    ui->lbl_tip->setText(str);
    setWindowTitle(str);
    ui->sg_progress->setTextVisible(true);
    ui->sg_progress->setFormat(QStringLiteral("%p%"));
    ui->sg_progress->setMaximum(count);
    ui->sg_progress->setMinimum(0);
    ui->sg_progress->setValue(0);
    adjustSize();
    TSkinMessageBox::CenterOn(this, MainWindow());
    update();
    SendLanguageChanged();
}

bool TprocessDlg::IsCancel() const
{
    return bCancel.load();
}

void TprocessDlg::ProgressBarStep(int inc)
{
    ui->lbl_tip->repaint();
    ui->sg_progress->setValue(ui->sg_progress->value() + inc);
    ui->sg_progress->repaint();
}

QProgressBar* TprocessDlg::Gauge() const
{
    return ui->sg_progress;
}

QLabel* TprocessDlg::TipLabel() const
{
    return ui->lbl_tip;
}

void TprocessDlg::SetPauseGate(TPauseGate* gate)
{
    FGate = gate;
}

void TprocessDlg::SetProgressValue(int value)
{
    ui->sg_progress->setValue(value);
}

void TprocessDlg::btn_cancelClick()
{
    if (!bConvert) {
        bCancel = true;
        emit cancelRequested();
        return;
    }
    if (bAsking)
        return;
    bAsking = true;
    // The worker starts no page while the question is open and goes on where it was afterwards.
    if (FGate)
        FGate->Pause();
    const int answer = TSkinMessageBox::Show(this, BeSureStopConvert, MsgType::Confirmation,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == mrYes) {
        bCancel = true;
        hide();
        if (QWidget* main = MainWindow()) {
            main->activateWindow();
            main->setFocus();
        }
        emit cancelRequested();
    }
    if (FGate)
        FGate->Resume();
    bAsking = false;
}

void TprocessDlg::OnSetPos(int& AX, int& AY, int AWidth, int AHeight) const
{
    QWidget* main = MainWindow();
    if (!main)
        return;
    const QRect r = main->frameGeometry();
    const int left = r.left();
    const int top = r.top();
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    AX = left + (right - left - AWidth) / 2;
    AY = top + (bottom - top - AHeight) / 2;
}

QWidget* TprocessDlg::MainWindow() const
{
    if (QWidget* p = parentWidget())
        return p->window();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("TForm2"))
            return w;
    }
    return nullptr;
}

void TprocessDlg::Retranslate()
{
    ui->retranslateUi(this);
    // The text of the current operation comes from the caller's catalogue text, not from the form.
    if (FPrepared) {
        ui->lbl_tip->setText(FText);
        setWindowTitle(FText);
    }
}

void TprocessDlg::reject()
{
    // Escape must not hide the dialog behind the back of the operation it serves.
}

void TprocessDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

bool TprocessDlg::event(QEvent* event)
{
    // The stop question is this dialog's own box; place it on the main window, as OnSetPos says.
    if (event->type() == QEvent::ChildPolished) {
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (auto* box = qobject_cast<QMessageBox*>(child))
            box->installEventFilter(this);
    }
    return TLanguageDialog::event(event);
}

bool TprocessDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            const QSize size = box->frameGeometry().size();
            int x = box->x();
            int y = box->y();
            OnSetPos(x, y, size.width(), size.height());
            box->move(x, y);
        }
    }
    return TLanguageDialog::eventFilter(watched, event);
}
