#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

enum class MessageType { Error, Warning, Information, Confirmation };

// The program's one message box: titled by its type, buttons in the active language, centred on
// the window it belongs to. Returns the button pressed; closing it without one gives Cancel.
class MessageBox
{
    Q_DECLARE_TR_FUNCTIONS(MessageBox)

public:
    static QMessageBox::StandardButton
    show(QWidget* owner, const QString& text, MessageType type, QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A question answered with verbs: `yesText` does what it proposes (gives Yes), `noText` leaves it
    // (gives No, also on Escape); closing it gives Cancel.
    static QMessageBox::StandardButton ask(QWidget* owner, const QString& text, MessageType type,
                                           const QString& yesText, const QString& noText,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

    // For tests: while answers are queued, show() records the box and returns the next answer
    // without showing anything.
    struct Record
    {
        QString text;
        MessageType type;
        QMessageBox::StandardButtons buttons;
        QStringList buttonTexts; // the verbs of ask(), Yes then No; none for show()
    };
    static void queueAnswers(const QList<QMessageBox::StandardButton>& answers);
    static QList<Record> takeRecords();
    static void resetTestHooks();

private:
    static QMessageBox::StandardButton run(QWidget* owner, const QString& text, MessageType type,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           const QStringList& verbs);
    static QString title(MessageType type);
    static void translateButtons(QMessageBox& box);
};
