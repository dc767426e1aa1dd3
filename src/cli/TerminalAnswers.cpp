#include "TerminalAnswers.h"

#include <QSocketNotifier>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <poll.h>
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

// The pipe the signal handler reports through (only async-signal-safe calls there), and the signal.
int gInterruptPipe[2] = {-1, -1};
volatile sig_atomic_t gInterruptSignal = 0;
constexpr int kStoppingSignals[] = {SIGINT, SIGTERM};

void onInterrupt(int signal)
{
    gInterruptSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gInterruptPipe[1], &byte, 1);
}

bool isIgnored(int signal)
{
    struct sigaction current
    {
    };
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// One line from standard input, read byte by byte so that nothing after it is taken; empty when the
// input ended, or a signal stopped the run while waiting (`interrupted` set then).
std::optional<std::string> readAnswerLine(bool& interrupted)
{
    std::string line;
    interrupted = false;
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {gInterruptPipe[0], POLLIN, 0}};
        const int ready = ::poll(fds, gInterruptPipe[0] >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (gInterruptSignal != 0) {
            interrupted = true;
            return std::nullopt;
        }
        if (ready < 0)
            return std::nullopt;
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return line.empty() ? std::nullopt : std::optional<std::string>(line);
        if (c == '\n')
            return line;
        line += c;
    }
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
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previous[i]);
        // A signal inherited as ignored stays ignored here too.
        if (previous[i].sa_handler != SIG_IGN)
            ::sigaction(kEndingSignals[i], &ending, nullptr);
    }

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
        bool interrupted = false;
        const std::optional<std::string> line = readAnswerLine(interrupted);
        if (!line) {
            applyToAll = false;
            if (interrupted)
                std::fputc('\n', stderr);
            return interrupted ? ExistingImageAnswer::Cancel : ExistingImageAnswer::Skip;
        }
        const QString answer = QString::fromStdString(*line).trimmed();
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
        emit interrupted();
    });
    struct sigaction stopping
    {
    };
    stopping.sa_handler = onInterrupt;
    sigemptyset(&stopping.sa_mask);
    // The first signal asks for a stop; the handler goes with it, so a second one ends the program.
    stopping.sa_flags = SA_RESETHAND;
    for (const int signal : kStoppingSignals) {
        if (!isIgnored(signal))
            ::sigaction(signal, &stopping, nullptr);
    }
}

InterruptNotifier::~InterruptNotifier()
{
    for (const int signal : kStoppingSignals) {
        if (!isIgnored(signal))
            std::signal(signal, SIG_DFL);
    }
    if (gInterruptPipe[0] >= 0) {
        ::close(gInterruptPipe[0]);
        ::close(gInterruptPipe[1]);
        gInterruptPipe[0] = gInterruptPipe[1] = -1;
    }
}

bool InterruptNotifier::wasInterrupted() const
{
    return gInterruptSignal != 0;
}

void InterruptNotifier::endAsInterrupted()
{
    const int signal = gInterruptSignal;
    if (signal == 0)
        return;
    std::fflush(nullptr);
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal); // not reached: the default action of both ends the program
}
