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
// rest of the run (sets applyToAll). When the input has gone, the existing image is left alone (Skip);
// when Ctrl+C or SIGTERM arrives while it waits (see InterruptNotifier), the run is cancelled.
ExistingImageAnswer askExistingImageOnTerminal(const QString& path, bool& applyToAll);

// Turns Ctrl+C (SIGINT) and SIGTERM into a signal of the event loop, so that they become a confirmed
// stop instead of killing a run mid-page; afterwards endAsInterrupted() lets the program die of that
// signal, so that a shell loop or xargs sees it. A signal the program inherited as ignored stays
// ignored (as nohup and background jobs expect). A second one of the same kind ends the program at
// once. One instance per program.
class InterruptNotifier : public QObject
{
    Q_OBJECT

public:
    explicit InterruptNotifier(QObject* parent = nullptr);
    ~InterruptNotifier() override;

    bool wasInterrupted() const;
    // When a signal stopped the run: the default action of that signal, raised again (does not
    // return). Otherwise nothing.
    static void endAsInterrupted();

signals:
    void interrupted();

private:
    QSocketNotifier* m_notifier = nullptr;
};
