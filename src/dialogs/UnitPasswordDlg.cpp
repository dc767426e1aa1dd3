/*
 * Asks for a PDF password. TPasswordDlgPrompt creates one TPasswordDlg per question, and Prepare
 * sets its caption and prompt and centres it. Ask returns the typed text only when OK was pressed.
 */
#include "dialogs/UnitPasswordDlg.h"

#include "ui_UnitPasswordDlg.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

TPasswordDlg::TPasswordDlg(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TPasswordDlg>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TPasswordDlg::~TPasswordDlg() = default;

void TPasswordDlg::Prepare(const QString& caption, const QString& prompt)
{
    setWindowTitle(caption);
    ui->lbl_Prompt->setText(prompt);
    ui->edt_Password->clear();
    ui->edt_Password->setFocus();
    adjustSize();

    // The screen of the parent's window comes first, then the primary screen; with neither, the
    // box stays where Qt places it.
    QScreen* screen = parentWidget() ? parentWidget()->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Example: a 1920 x 1040 area at the origin has centre (959, 519), so a 400 x 200 box
        // moves to (759, 419).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

QString TPasswordDlg::Entry() const
{
    return ui->edt_Password->text();
}

void TPasswordDlg::changeEvent(QEvent* event)
{
    // Caption and prompt come from the caller; only the button texts belong to the form.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

TPasswordDlgPrompt::TPasswordDlgPrompt(QWidget* parent)
    : m_parent(parent)
{
}

bool TPasswordDlgPrompt::Ask(const QString& caption, const QString& prompt, QString& entry)
{
    // m_parent is a QPointer, so a parent already destroyed gives a dialog without a parent.
    TPasswordDlg dlg(m_parent);
    dlg.Prepare(caption, prompt);
    // Cancel, Escape or closing returns false and leaves entry untouched.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    entry = dlg.Entry();
    return true;
}
