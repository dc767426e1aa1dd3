/*
 * A modal dialog asks what to do with a file whose name is already taken, and each of its four
 * buttons ends the dialog with its own answer code. Initialize stores the tip and decides whether
 * the "apply to all" box is offered. SetFileName fits the name into at most two lines of the label
 * and keeps the shown text. Retranslate reloads the form's texts, then puts back that shown name,
 * the translated tip and the box's visibility.
 */
#include "dialogs/UnitSameNameMessage.h"

#include "ui_UnitSameNameMessage.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace
{
// Smallest n (1..len) whose first n characters are wider than `width`; len + 1 when none is.
int firstOverflow(const QString& s, const QFontMetrics& fm, int width)
{
    // Each prefix is measured whole, so kerning between neighbours counts, at a cost that grows
    // with the square of the length. For example, when "abcd" fits and "abcde" does not, the
    // result is 5.
    for (int n = 1; n <= s.size(); ++n) {
        if (fm.horizontalAdvance(s.left(n)) > width)
            return n;
    }
    return s.size() + 1;
}

// Never split a surrogate pair: a cut after a high surrogate moves one back.
int safeCut(const QString& s, int n)
{
    // For n = 3 with a high surrogate at index 2 the result is 2, so the whole pair moves to the
    // next piece.
    if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate())
        return n - 1;
    return n;
}
} // namespace

TSameNameMsgDlg::TSameNameMsgDlg(QWidget* parent)
    : TLanguageDialog(parent), ui(std::make_unique<Ui::TSameNameMsgDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("SameNameMsgDlg"));
    // The window has a title bar but none of the usual close or minimise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    const QFontMetrics fm(ui->lbl_fileName->font());
    // Reserves room for two lines before any name is set.
    ui->lbl_fileName->setMinimumHeight(2 * fm.lineSpacing() + 2);
    // done() ends exec() with the button's own answer code.
    connect(ui->btn_Rename, &QPushButton::clicked, this, [this] { done(AnswerRename); });
    connect(ui->btn_Overwrite, &QPushButton::clicked, this, [this] { done(AnswerOverwrite); });
    connect(ui->btn_Skip, &QPushButton::clicked, this, [this] { done(AnswerSkip); });
    connect(ui->btn_Cancel, &QPushButton::clicked, this, [this] { done(AnswerCancel); });
}

TSameNameMsgDlg::~TSameNameMsgDlg() = default;

void TSameNameMsgDlg::Initialize(const QString& skinName, const QString& tip, bool applyToAll)
{
    Q_UNUSED(skinName);
    FTip = tip;
    ui->lbl_tip->setText(tip);
    ui->cb_applytoall->setVisible(applyToAll);
    ui->cb_applytoall->setChecked(false);
}

QString TSameNameMsgDlg::ShortenToTwoLines(const QString& fileName, const QFontMetrics& fm, int width)
{
    // A name that fits is returned unchanged, on one line.
    if (fm.horizontalAdvance(fileName) <= width)
        return fileName;
    // k is the count of characters that fit: when the 21st overflows, k is 20, or 19 if the 20th
    // is a high surrogate. When even the first character is too wide, k is 0 and the first line is
    // empty.
    const int k = safeCut(fileName, firstOverflow(fileName, fm, width) - 1);
    const QString first = fileName.left(k);
    QString rest = fileName.mid(k);
    if (fm.horizontalAdvance(rest) > width) {
        const int m = firstOverflow(rest, fm, width);
        // The second line keeps four characters fewer than fit, then the dots. With m = 31 it
        // keeps 26 characters; with m of 5 or less only "..." remains.
        rest = (m > 5 ? rest.left(safeCut(rest, m - 5)) : QString()) + QStringLiteral("...");
    }
    return first + QLatin1Char('\n') + rest;
}

void TSameNameMsgDlg::SetFileName(const QString& fileName)
{
    QLabel* label = ui->lbl_fileName;
    label->setWordWrap(true);
    // The skin's style sheet may set the label's font: measure with the font it will draw with.
    label->ensurePolished();
    const QFontMetrics fm(label->font());
    label->setMinimumHeight(2 * fm.lineSpacing() + 2);
    const QMargins m = label->contentsMargins();
    // The text is fitted to the label's minimum width, less its content margins and its margin on
    // both sides, not to its current width.
    const int width = label->minimumWidth() - m.left() - m.right() - 2 * label->margin();
    FShown = ShortenToTwoLines(fileName, fm, width);
    label->setText(FShown);
    SendLanguageChanged();
}

bool TSameNameMsgDlg::GetApplyToALL() const
{
    return ui->cb_applytoall->isChecked();
}

void TSameNameMsgDlg::Retranslate()
{
    // Read before retranslateUi so the box keeps the state Initialize gave it.
    const bool applyVisible = !ui->cb_applytoall->isHidden();
    ui->retranslateUi(this);
    if (!FTip.isEmpty())
        ui->lbl_tip->setText(QCoreApplication::translate("TSameNameMsgDlg", FTip.toUtf8().constData()));
    // Puts back the shortened name after the form's texts are reloaded.
    ui->lbl_fileName->setText(FShown);
    ui->cb_applytoall->setVisible(applyVisible);
}

void TSameNameMsgDlg::reject()
{
    // Closing the window without a button counts as Cancel, as a modal form's close does.
    done(AnswerCancel);
}

void TSameNameMsgDlg::showEvent(QShowEvent* event)
{
    TLanguageDialog::showEvent(event);
    // Runs after the base class's show, so Overwrite has the focus each time the dialog appears.
    ui->btn_Overwrite->setFocus(Qt::OtherFocusReason);
}
