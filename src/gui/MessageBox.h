#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Modal results, numbered as the rest of the program compares them.
enum ModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7
};

enum class MessageType
{
    Error,
    Warning,
    Information,
    Confirmation
};

// The program's one message box: titled by its type in the active language, buttons in the active
// language, centred on the window it belongs to. Returns the modal result of the button pressed.
class MessageBox
{
public:
    static int show(QWidget* owner, const QString& text, MessageType type, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Centre `box` on `owner`'s window (or on its screen when there is none).
    static void centreOn(QWidget* box, QWidget* owner);

    // For tests: while answers are queued, show() records the box and returns the next answer
    // without showing anything.
    struct Record
    {
        QString text;
        MessageType type;
        QMessageBox::StandardButtons buttons;
    };
    static void queueAnswers(const QList<int>& answers);
    static QList<Record> takeRecords();
    static void resetTestHooks();
};
