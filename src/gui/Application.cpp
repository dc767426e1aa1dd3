/*
 * Wraps each event delivery in a try block, so an exception escaping a handler shows an error box
 * instead of ending the program. A file-level flag makes errors raised while that box is up go
 * only to the log.
 */
#include "Application.h"

#include "MessageBox.h"

#include <QDebug>
#include <exception>

namespace
{
bool g_showingError = false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showUncaughtError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showUncaughtError(tr("An unknown error occurred."));
    }
    // Reached only after an exception, so that event counts as unhandled.
    return false;
}

void Application::showUncaughtError(const QString& text)
{
    // An error raised while an error box is open waits for no second box.
    if (g_showingError) {
        qWarning().noquote() << text;
        return;
    }
    // Held around the call so that errors during the box are only logged.
    g_showingError = true;
    MessageBox::show(QApplication::activeWindow(), text, MessageType::Error, QMessageBox::Ok);
    g_showingError = false;
}
