/*
 * Connects the conversion worker's IConvertHost calls to a terminal: progress and prompts go to
 * stderr, and answers are read from standard input. A process-wide flag, set once SIGINT or
 * SIGTERM arrives, is what IsCancel reports, so InstallInterruptHandler must run before the
 * conversion starts. AskSameName checks the fixed answer first, then a remembered capital-letter
 * answer until ClearSameNameApplyAll, and only then prompts.
 */
#include "TCliHost.h"

#include "conversion/ConvertJob.h"

#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace
{

// Only OnInterrupt writes this. It is never reset, so a stop holds for the rest of the process.
volatile std::sig_atomic_t gInterrupted = 0;

void OnInterrupt(int)
{
    gInterrupted = 1;
}

} // namespace

TCliHost::TCliHost(int FixedAnswer, int TotalPages) : FFixedAnswer(FixedAnswer), FTotalPages(TotalPages)
{
}

void TCliHost::InstallInterruptHandler()
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

bool TCliHost::IsCancel()
{
    return gInterrupted != 0;
}

void TCliHost::ShowProgress(int PagesDone)
{
    std::fprintf(stderr, "page %d/%d\n", PagesDone, FTotalPages);
}

void TCliHost::ClearSameNameApplyAll()
{
    FSameNameApplyAll = false;
}

int TCliHost::AskSameName(const QString& OutputPath)
{
    // A nonzero answer from the constructor wins every time, and the prompt is never shown.
    if (FFixedAnswer != 0)
        return FFixedAnswer;
    if (FSameNameApplyAll)
        return FSameNameAnswer;
    for (;;) {
        std::fprintf(stderr,
                     "%s already exists: [o]verwrite, [r]ename, [s]kip or [c]ancel the run "
                     "(capital letter: same answer for the rest of the run)? ",
                     qPrintable(OutputPath));
        std::fflush(stderr);
        std::string line;
        // Closed input gives Skip without setting apply-all, so each later question hits end of
        // input and again gets Skip.
        if (!std::getline(std::cin, line)) {
            // Input gone: leave the existing image alone.
            FSameNameAnswer = SameNameSkip;
            return FSameNameAnswer;
        }
        const QString answer = QString::fromStdString(line).trimmed();
        // Blank lines, words and unknown letters fall through to another prompt.
        if (answer.size() != 1)
            continue;
        const QChar c = answer.at(0);
        switch (c.toLower().unicode()) {
        case 'o':
            FSameNameAnswer = SameNameOverwrite;
            break;
        case 'r':
            FSameNameAnswer = SameNameRename;
            break;
        case 's':
            FSameNameAnswer = SameNameSkip;
            break;
        case 'c':
            FSameNameAnswer = SameNameCancel;
            break;
        default:
            continue;
        }
        // Example: "S" skips this image and every later one without asking; "s" skips only this
        // one.
        FSameNameApplyAll = c.isUpper();
        return FSameNameAnswer;
    }
}

void TCliHost::IncConvertNum(int N)
{
    // Stores N as the value that ConvertNum() returns; it is not added to the old value.
    FConvertNum = N;
}

void TCliHost::EndAfterSameNameCancel()
{
    FSameNameCancelled = true;
    std::fprintf(stderr, "Conversion cancelled.\n");
}

void TCliHost::ConvertComplete()
{
    if (gInterrupted)
        std::fprintf(stderr, "Conversion stopped.\n");
}
