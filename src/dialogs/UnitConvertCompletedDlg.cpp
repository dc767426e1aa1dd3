/*
 * Reports the result of a run. Initialize sets the info text; Yes and No close with mrYes and
 * mrNo, closing or Escape with mrCancel. UseSingleButtonForm turns the dialog into a one-button
 * notice.
 */
#include "dialogs/UnitConvertCompletedDlg.h"

#include "dialogs/TSkinMessageBox.h"
#include "ui_UnitConvertCompletedDlg.h"

TconvertCompletedDlg::TconvertCompletedDlg(QWidget* parent)
    : TLanguageDialog(parent), ui(std::make_unique<Ui::TconvertCompletedDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("convertCompletedDlg"));
    // Only a close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    connect(ui->btn_yes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(ui->btn_no, &QPushButton::clicked, this, [this] { done(mrNo); });
}

TconvertCompletedDlg::~TconvertCompletedDlg() = default;

void TconvertCompletedDlg::Initialize(const QString& skinName, const QString& info)
{
    Q_UNUSED(skinName);
    // Kept for Retranslate, which would otherwise lose it to the designed text.
    FInfo = info;
    ui->lbl_info->setText(info);
    SendLanguageChanged();
}

bool TconvertCompletedDlg::AlwaysShow() const
{
    // Inverted: checked means the dialog should not be shown after later runs.
    return !ui->cb_alwysShow->isChecked();
}

void TconvertCompletedDlg::UseSingleButtonForm()
{
    FSingleButton = true;
    ui->btn_yes->hide();
    ui->lbl_tip->hide();
    // The remaining button is still No, so OK returns mrNo.
    ui->btn_no->setText(tr("OK"));
    // The info line takes the place of the question.
    ui->verticalLayout->setContentsMargins(15, 24, 10, 10);
    ui->btn_no->setFocus();
    ui->btn_no->setDefault(true);
}

void TconvertCompletedDlg::Retranslate()
{
    ui->retranslateUi(this);
    ui->lbl_info->setText(FInfo);
    // retranslateUi restores the No caption, so the single-button form needs OK set again.
    if (FSingleButton)
        ui->btn_no->setText(tr("OK"));
}

void TconvertCompletedDlg::reject()
{
    // The frame's close button and Escape give Cancel (2): no folder is opened.
    done(mrCancel);
}
