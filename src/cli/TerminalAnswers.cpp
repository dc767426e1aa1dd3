#include "TerminalAnswers.h"

#include <QSocketNotifier>
#include <QString>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace
{
// The write end of the pipe the signal handler reports through (only async-signal-safe calls there).
int gInterruptPipe[2] = {-1, -1};

void onInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gInterruptPipe[1], &byte, 1);
}
} // namespace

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
