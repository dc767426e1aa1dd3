#pragma once

#include "ConversionJob.h"

#include <QObject>
#include <optional>

class QSocketNotifier;

// Reads one line from standard input with the terminal's echo off: a password is never shown. Echo
// comes back on every way out: the answer, the end of the input, and Ctrl+C (SIGINT), SIGTERM,
// SIGHUP or SIGQUIT, which then end the program as they would have. Empty when the input has ended.
std::optional<QString> askSecretLine(const QString& prompt);

// Asks on the terminal what to do with the existing image `path`: one letter, a capital one for the
// rest of the run (sets applyToAll). When the input has gone, the existing image is left alone (Skip).
ExistingImageAnswer askExistingImageOnTerminal(const QString& path, bool& applyToAll);

// Turns Ctrl+C (SIGINT) and SIGTERM into a signal of the event loop, so that they become a confirmed
// stop instead of killing a run mid-page. One instance per program.
class InterruptNotifier : public QObject
{
    Q_OBJECT

public:
    explicit InterruptNotifier(QObject* parent = nullptr);
    ~InterruptNotifier() override;

    bool wasInterrupted() const
    {
        return m_interrupted;
    }

signals:
    void interrupted();

private:
    QSocketNotifier* m_notifier = nullptr;
    bool m_interrupted = false;
};
