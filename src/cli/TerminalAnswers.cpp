#include "TerminalAnswers.h"

#include <QSocketNotifier>
#include <QString>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace
{
// The terminal's settings while a secret is read with echo off, for the signal handler to restore.
termios gSavedTerminal{};
volatile sig_atomic_t gEchoIsOff = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restoreEchoAndDie(int signal)
{
    if (gEchoIsOff)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTerminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal); // delivered when the handler returns: the program ends as it would have
}

// The write end of the pipe the signal handler reports through (only async-signal-safe calls there).
int gInterruptPipe[2] = {-1, -1};

void onInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gInterruptPipe[1], &byte, 1);
}
} // namespace

std::optional<QString> askSecretLine(const QString& prompt)
{
    struct sigaction ending
    {
    };
    ending.sa_handler = restoreEchoAndDie;
    sigemptyset(&ending.sa_mask);
    struct sigaction previous[std::size(kEndingSignals)];
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &ending, &previous[i]);

    // Echo goes off before the prompt appears, and nothing typed ahead is thrown away.
    if (::tcgetattr(STDIN_FILENO, &gSavedTerminal) == 0) {
        termios silent = gSavedTerminal;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        silent.c_lflag |= ECHONL;
        gEchoIsOff = 1;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::fprintf(stderr, "%s", qPrintable(prompt));
    std::fflush(stderr);
    std::string line;
    const bool answered = static_cast<bool>(std::getline(std::cin, line));
    if (gEchoIsOff) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &gSavedTerminal);
        gEchoIsOff = 0;
    }
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &previous[i], nullptr);
    if (!answered)
        return std::nullopt;
    return QString::fromStdString(line);
}

ExistingImageAnswer askExistingImageOnTerminal(const QString& path, bool& applyToAll)
{
    for (;;) {
        std::fprintf(stderr,
                     "%s already exists: [o]verwrite, [r]ename, [s]kip or [c]ancel the run "
                     "(capital letter: same answer for the rest of the run)? ",
                     qPrintable(path));
        std::fflush(stderr);
        std::string line;
        if (!std::getline(std::cin, line)) {
            applyToAll = false;
            return ExistingImageAnswer::Skip;
        }
        const QString answer = QString::fromStdString(line).trimmed();
        if (answer.size() != 1)
            continue;
        const QChar c = answer.at(0);
        ExistingImageAnswer result;
        switch (c.toLower().unicode()) {
        case 'o':
            result = ExistingImageAnswer::Overwrite;
            break;
        case 'r':
            result = ExistingImageAnswer::Rename;
            break;
        case 's':
            result = ExistingImageAnswer::Skip;
            break;
        case 'c':
            result = ExistingImageAnswer::Cancel;
            break;
        default:
            continue;
        }
        applyToAll = c.isUpper();
        return result;
    }
}

InterruptNotifier::InterruptNotifier(QObject* parent) : QObject(parent)
{
    if (::pipe2(gInterruptPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(gInterruptPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(gInterruptPipe[0], bytes, sizeof bytes) > 0) {
        }
        m_interrupted = true;
        emit interrupted();
    });
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

InterruptNotifier::~InterruptNotifier()
{
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (gInterruptPipe[0] >= 0) {
        ::close(gInterruptPipe[0]);
        ::close(gInterruptPipe[1]);
        gInterruptPipe[0] = gInterruptPipe[1] = -1;
    }
}
