/*
 * Asks what to do with an existing output file. A button stores its answer and closes the dialog,
 * and closing the window without a button counts as Cancel. prepare sets the question and resets
 * the answer and the "Apply to all" box. setFileName fits the name into two lines of its label.
 * retranslate reapplies the stored question and name after the form's texts change.
 */
#include "ExistingImageDialog.h"

#include "ui_ExistingImageDialog.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace
{
// Smallest n (1..len) whose first n characters are wider than `width`; len + 1 when none is.
int firstOverflow(const QString& s, const QFontMetrics& fm, int width)
{
    for (int n = 1; n <= s.size(); ++n) {
        if (fm.horizontalAdvance(s.left(n)) > width)
            return n;
    }
    // s.size() + 1 means the whole string fits, so the caller's n - 1 keeps every character.
    return s.size() + 1;
}

// Never split a surrogate pair: a cut after a high surrogate moves one back.
int safeCut(const QString& s, int n)
{
    // A cut at 5 whose fifth unit is a high surrogate returns 4, keeping the pair together on the
    // second line.
    if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate())
        return n - 1;
    return n;
}
} // namespace

ExistingImageDialog::ExistingImageDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::ExistingImageDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ExistingImageDialog"));
    // A title bar without the usual window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    const QFontMetrics fm(ui->fileNameLabel->font());
    ui->fileNameLabel->setMinimumHeight(2 * fm.lineSpacing() + 2);
    connect(ui->renameButton, &QPushButton::clicked, this, [this] { finish(ExistingImageAnswer::Rename); });
    connect(ui->overwriteButton, &QPushButton::clicked, this,
            [this] { finish(ExistingImageAnswer::Overwrite); });
    connect(ui->skipButton, &QPushButton::clicked, this, [this] { finish(ExistingImageAnswer::Skip); });
    connect(ui->cancelButton, &QPushButton::clicked, this, [this] { finish(ExistingImageAnswer::Cancel); });
}

ExistingImageDialog::~ExistingImageDialog() = default;

void ExistingImageDialog::prepare(const QString& tip, bool applyToAll)
{
    m_tip = tip;
    // Reset so a reused dialog closed without a button reports Cancel, not the previous answer.
    m_answer = ExistingImageAnswer::Cancel;
    // The tip is its own translation key, and an unknown key yields the tip unchanged.
    ui->messageLabel->setText(QCoreApplication::translate("ExistingImageDialog", tip.toUtf8().constData()));
    ui->applyToAllCheckBox->setVisible(applyToAll);
    ui->applyToAllCheckBox->setChecked(false);
}

QString ExistingImageDialog::shortenToTwoLines(const QString& fileName, const QFontMetrics& fm, int width)
{
    if (fm.horizontalAdvance(fileName) <= width)
        return fileName;
    // If the first 9 characters overflow, k is 8, or 7 when the eighth unit is a high surrogate.
    const int k = safeCut(fileName, firstOverflow(fileName, fm, width) - 1);
    const QString first = fileName.left(k);
    QString rest = fileName.mid(k);
    if (fm.horizontalAdvance(rest) > width) {
        const int m = firstOverflow(rest, fm, width);
        // Five units are given up so "..." fits; when m is at most 5, the second line is "..."
        // alone.
        rest = (m > 5 ? rest.left(safeCut(rest, m - 5)) : QString()) + QStringLiteral("...");
    }
    return first + QLatin1Char('\n') + rest;
}

void ExistingImageDialog::setFileName(const QString& fileName)
{
    QLabel* label = ui->fileNameLabel;
    label->setWordWrap(true);
    // The skin's style sheet may set the label's font: measure with the font it will draw with.
    label->ensurePolished();
    const QFontMetrics fm(label->font());
    label->setMinimumHeight(2 * fm.lineSpacing() + 2);
    const QMargins m = label->contentsMargins();
    // The available width comes from the label's minimum width, less its contents margins and both
    // sides of margin().
    const int width = label->minimumWidth() - m.left() - m.right() - 2 * label->margin();
    m_shown = shortenToTwoLines(fileName, fm, width);
    label->setText(m_shown);
}

bool ExistingImageDialog::applyToAll() const
{
    return ui->applyToAllCheckBox->isChecked();
}

void ExistingImageDialog::retranslate()
{
    // Visibility is read before retranslateUi, which rewrites the form's texts, and restored
    // after.
    const bool applyVisible = !ui->applyToAllCheckBox->isHidden();
    ui->retranslateUi(this);
    if (!m_tip.isEmpty())
        ui->messageLabel->setText(
            QCoreApplication::translate("ExistingImageDialog", m_tip.toUtf8().constData()));
    ui->fileNameLabel->setText(m_shown);
    ui->applyToAllCheckBox->setVisible(applyVisible);
}

void ExistingImageDialog::finish(ExistingImageAnswer answer)
{
    m_answer = answer;
    // Only Cancel yields Rejected, so exec() alone tells a cancel from a decision.
    done(answer == ExistingImageAnswer::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void ExistingImageDialog::reject()
{
    // Closing the window without a button counts as Cancel.
    finish(ExistingImageAnswer::Cancel);
}

void ExistingImageDialog::showEvent(QShowEvent* event)
{
    RetranslatableDialog::showEvent(event);
    // Keyboard focus starts on Overwrite each time the dialog shows.
    ui->overwriteButton->setFocus(Qt::OtherFocusReason);
}
