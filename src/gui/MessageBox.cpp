/*
 * Sends every message the program shows through one QMessageBox path. While test answers are
 * queued, it instead records the request and returns a queued answer. show() and ask() both go
 * through run(), which takes the icon and title from the message type and relabels the standard
 * buttons with translated text. For ask(), run() then replaces Yes and No with the caller's verbs.
 * The two lists below are shared test state: queueAnswers() fills the answers, run() uses them
 * front first, and takeRecords() drains what was recorded.
 */
#include "MessageBox.h"

#include "DialogPlacement.h"

#include <QPushButton>
#include <utility>

namespace
{
// Answers are used front first by run(); while this list is not empty, no box is shown.
QList<QMessageBox::StandardButton> g_answers;
// Holds what each intercepted call asked for, in call order, until takeRecords() or
// resetTestHooks() empties it.
QList<MessageBox::Record> g_records;

QMessageBox::Icon iconFor(MessageType type)
{
    switch (type) {
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

QString MessageBox::title(MessageType type)
{
    switch (type) {
    case MessageType::Error:
        return tr("Error");
    case MessageType::Warning:
        return tr("Warning");
    case MessageType::Information:
        return tr("Information");
    case MessageType::Confirmation:
        return tr("Confirm");
    }
    return {};
}

void MessageBox::translateButtons(QMessageBox& box)
{
    // The program's own wording (with its accelerators) rather than the platform theme's.
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Yes, tr("&Yes")},
        {QMessageBox::No, tr("&No")},
        {QMessageBox::Ok, tr("OK")},
        {QMessageBox::Cancel, tr("Cancel")},
        {QMessageBox::Abort, tr("&Abort")},
        {QMessageBox::Retry, tr("&Retry")},
        {QMessageBox::Ignore, tr("&Ignore")},
        {QMessageBox::NoToAll, tr("N&o to All")},
        {QMessageBox::YesToAll, tr("Yes to &All")},
        {QMessageBox::Help, tr("&Help")},
        {QMessageBox::Close, tr("&Close")},
    };
    // box.button() gives null for buttons the box lacks, so one table serves every button set and
    // only present buttons are renamed.
    for (const auto& [button, text] : texts) {
        if (QAbstractButton* b = box.button(button))
            b->setText(text);
    }
}

QMessageBox::StandardButton MessageBox::show(QWidget* owner, const QString& text, MessageType type,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return run(owner, text, type, buttons, defaultButton, {});
}

QMessageBox::StandardButton MessageBox::ask(QWidget* owner, const QString& text, MessageType type,
                                            const QString& yesText, const QString& noText,
                                            QMessageBox::StandardButton defaultButton)
{
    return run(owner, text, type, QMessageBox::Yes | QMessageBox::No, defaultButton, {yesText, noText});
}

QMessageBox::StandardButton MessageBox::run(QWidget* owner, const QString& text, MessageType type,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            const QStringList& verbs)
{
    // A queued answer replaces the whole dialog: after queueAnswers({Yes, No}), the first call
    // records its text and returns Yes, the second returns No, and the third shows a real box.
    if (!g_answers.isEmpty()) {
        g_records.append({text, type, buttons, verbs});
        return g_answers.takeFirst();
    }
    QMessageBox box(iconFor(type), title(type), text, buttons, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Standard labels are set first so that the verbs below replace them rather than being
    // overwritten.
    translateButtons(box);
    // Only ask() passes two verbs; show() passes an empty list, so its buttons keep the translated
    // standard labels.
    if (verbs.size() == 2) {
        box.button(QMessageBox::Yes)->setText(verbs.at(0));
        box.button(QMessageBox::No)->setText(verbs.at(1));
        box.setEscapeButton(QMessageBox::No);
    }
    box.adjustSize();
    centreOnParent(&box);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // A NoButton result is turned into Cancel, so callers never receive NoButton.
    return pressed == QMessageBox::NoButton ? QMessageBox::Cancel : pressed;
}

void MessageBox::queueAnswers(const QList<QMessageBox::StandardButton>& answers)
{
    g_answers.append(answers);
}

QList<MessageBox::Record> MessageBox::takeRecords()
{
    // Returns the records and empties the list in one step, so each record is taken only once.
    return std::exchange(g_records, {});
}

void MessageBox::resetTestHooks()
{
    // Clears both lists so that answers left over from one test cannot silence the next test's
    // boxes.
    g_answers.clear();
    g_records.clear();
}
