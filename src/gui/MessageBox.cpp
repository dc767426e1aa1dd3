#include "MessageBox.h"

#include "LanguageManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {
QList<int> g_answers;
QList<MessageBox::Record> g_records;

QString titleFor(MessageType type)
{
    // The captions live in the language files under the message-box caption keys.
    const LanguageManager& lang = LanguageManager::instance();
    switch (type) {
    case MessageType::Error:
        return lang.buttonCaption(QStringLiteral("lng_MsgDlgError"));
    case MessageType::Warning:
        return lang.buttonCaption(QStringLiteral("lng_MsgDlgWarning"));
    case MessageType::Information:
        return lang.buttonCaption(QStringLiteral("lng_MsgDlgInformation"));
    case MessageType::Confirmation:
        return lang.buttonCaption(QStringLiteral("lng_MsgDlgConfirm"));
    }
    return {};
}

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
    for (const auto& n : names) {
        if (QAbstractButton* b = box.button(n.button))
            b->setText(LanguageManager::instance().buttonCaption(QString::fromLatin1(n.key)));
    }
}
} // namespace

int MessageBox::show(QWidget* owner, const QString& text, MessageType type,
                          QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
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
    centreOn(&box, owner);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    // Closing with Escape or the title bar gives the escape button's result.
    return resultFor(pressed == QMessageBox::NoButton ? QMessageBox::Cancel : pressed);
}

void MessageBox::centreOn(QWidget* box, QWidget* owner)
{
    QRect area;
    if (owner && owner->window()->isVisible())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isNull())
        return;
    const QSize size = box->frameGeometry().size().expandedTo(box->sizeHint());
    box->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void MessageBox::queueAnswers(const QList<int>& answers)
{
    g_answers.append(answers);
}

QList<MessageBox::Record> MessageBox::takeRecords()
{
    return std::exchange(g_records, {});
}

void MessageBox::resetTestHooks()
{
    g_answers.clear();
    g_records.clear();
}
