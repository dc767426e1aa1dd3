#pragma once

#include <QApplication>

// The program's application object. An exception that no handler caught ends up here: it is shown
// in an error box and the program goes on with the next event.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows one uncaught error over the active window.
    static void showUncaughtError(const QString& text);
};
