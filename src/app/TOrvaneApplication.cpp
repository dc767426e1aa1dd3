/*
 * Catches any exception that escapes event delivery and shows it in an error box instead of
 * letting it end the program. The event is then reported as not handled.
 */
#include "app/TOrvaneApplication.h"

#include "dialogs/TSkinMessageBox.h"

#include <QDebug>
#include <exception>

namespace
{
// Set while an error box is open, so that an error raised in the meantime is only logged.
bool g_showingError = false;
}

TOrvaneApplication::TOrvaneApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TOrvaneApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowUncaughtError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowUncaughtError(tr("An unknown error occurred."));
    }
    // Reached only after an exception, so the event counts as not handled.
    return false;
}

void TOrvaneApplication::ShowUncaughtError(const QString& text)
{
    // An error raised while an error box is open waits for no second box.
    if (g_showingError) {
        qWarning().noquote() << text;
        return;
    }
    g_showingError = true;
    TSkinMessageBox::Show(QApplication::activeWindow(), text, MsgType::Error, QMessageBox::Ok);
    g_showingError = false;
}
