/*
 * Shows the program's message boxes. Show builds a QMessageBox with the type's icon and caption
 * and gives its buttons the language file's captions. It centres the box on the owner's window and
 * maps the pressed button to an mr result. A test can queue answers; while any remain, Show shows
 * nothing and records each call instead, and TakeRecords and ResetTestHooks read and empty that
 * shared state.
 */
#include "dialogs/TSkinMessageBox.h"

#include "support/TLanguageManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {
// Answers handed out first in, first out by Show; one list shared by every call in the process.
QList<int> g_answers;
// One entry per call answered from g_answers, in call order, kept until TakeRecords or
// ResetTestHooks.
QList<TSkinMessageBox::Record> g_records;

QString titleFor(MsgType type)
{
    // The captions live in the language files under the message-box caption keys.
    const TLanguageManager& lang = LanguageManager();
    switch (type) {
    case MsgType::Error:
        return lang.MsgDlgCaption(QStringLiteral("lng_MsgDlgError"));
    case MsgType::Warning:
        return lang.MsgDlgCaption(QStringLiteral("lng_MsgDlgWarning"));
    case MsgType::Information:
        return lang.MsgDlgCaption(QStringLiteral("lng_MsgDlgInformation"));
    case MsgType::Confirmation:
        return lang.MsgDlgCaption(QStringLiteral("lng_MsgDlgConfirm"));
    }
    return {};
}

QMessageBox::Icon iconFor(MsgType type)
{
    switch (type) {
    case MsgType::Error:
        return QMessageBox::Critical;
    case MsgType::Warning:
        return QMessageBox::Warning;
    case MsgType::Information:
        return QMessageBox::Information;
    case MsgType::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int resultFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Cancel:
        return mrCancel;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    // Any other button, such as Abort or Retry, gives mrNone.
    default:
        return mrNone;
    }
}

void translateButtons(QMessageBox& box)
{
    const struct
    {
        QMessageBox::StandardButton button;
        const char* key;
    } names[] = {
        {QMessageBox::Yes, "lng_MsgBtnYes"},
        {QMessageBox::No, "lng_MsgBtnNo"},
        {QMessageBox::Ok, "lng_MsgBtnOK"},
        {QMessageBox::Cancel, "lng_MsgBtnCancel"},
    };
    // Only the buttons the box was built with are renamed; button() gives null for the others.
    for (const auto& n : names) {
        if (QAbstractButton* b = box.button(n.button))
            b->setText(LanguageManager().MsgDlgCaption(QString::fromLatin1(n.key)));
    }
}
} // namespace

int TSkinMessageBox::Show(QWidget* owner, const QString& text, MsgType type,
                          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // A queued answer skips the dialog entirely, so the default button, captions and placement
    // play no part.
    if (!g_answers.isEmpty()) {
        g_records.append({text, type, buttons});
        return g_answers.takeFirst();
    }
    QMessageBox box(iconFor(type), titleFor(type), text, buttons, owner);
    box.setObjectName(QStringLiteral("FSknMsgDlg"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    translateButtons(box);
    box.adjustSize();
    CenterOn(&box, owner);
    // For a box built from standard buttons, exec() returns the StandardButton value of the one
    // pressed.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // Closing with Escape or the title bar gives the escape button's result.
    return resultFor(pressed == QMessageBox::NoButton ? QMessageBox::Cancel : pressed);
}

void TSkinMessageBox::CenterOn(QWidget* box, QWidget* owner)
{
    QRect area;
    if (owner && owner->window()->isVisible())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isNull())
        return;
    // Takes the larger of frame size and size hint in each dimension. Example: an area centred at
    // (500, 400) and a 300 x 100 box move the box's corner to (350, 350).
    const QSize size = box->frameGeometry().size().expandedTo(box->sizeHint());
    box->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TSkinMessageBox::QueueAnswers(const QList<int>& answers)
{
    g_answers.append(answers);
}

QList<TSkinMessageBox::Record> TSkinMessageBox::TakeRecords()
{
    // Hands back the records and leaves the list empty, so the next call sees only later ones.
    return std::exchange(g_records, {});
}

void TSkinMessageBox::ResetTestHooks()
{
    g_answers.clear();
    g_records.clear();
}
