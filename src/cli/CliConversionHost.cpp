/*
 * Serves the conversion worker on a terminal: progress and prompts go to stderr, answers come from
 * standard input, and a process-wide flag set by SIGINT or SIGTERM reports cancellation.
 * installInterruptHandler must run before the conversion for isCancelled to turn true, and the
 * flag is never cleared. A same-name question is answered first by the fixed answer, then by a
 * remembered capital-letter answer until resetApplyToAll, and only then by a prompt.
 */
#include "CliConversionHost.h"

#include "ConversionJob.h"

#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace
{

// sig_atomic_t keeps the handler's write and the later reads valid.
volatile std::sig_atomic_t gInterrupted = 0;

void OnInterrupt(int)
{
    gInterrupted = 1;
}

} // namespace

CliConversionHost::CliConversionHost(int FixedAnswer, int TotalPages) : FFixedAnswer(FixedAnswer), FTotalPages(TotalPages)
{
}

void CliConversionHost::installInterruptHandler()
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
}

bool CliConversionHost::isCancelled()
{
    return gInterrupted != 0;
}

void CliConversionHost::showProgress(int PagesDone)
{
    std::fprintf(stderr, "page %d/%d\n", PagesDone, FTotalPages);
}

void CliConversionHost::resetApplyToAll()
{
    FSameNameApplyAll = false;
}

int CliConversionHost::askExistingImage(const QString& OutputPath)
{
    // A nonzero fixed answer returns at once, without reading input or changing the remembered
    // answer.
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
        // End of input gives Skip without setting apply-to-all, so the next question reads again
        // and gets Skip again.
        if (!std::getline(std::cin, line)) {
            // Input gone: leave the existing image alone.
            FSameNameAnswer = SameNameSkip;
            return FSameNameAnswer;
        }
        const QString answer = QString::fromStdString(line).trimmed();
        // Anything but one non-blank character, such as an empty line or "yes", repeats the
        // prompt.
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
        // Example: "R" returns Rename, and every later call returns Rename unasked until
        // resetApplyToAll; "r" counts for this image only.
        FSameNameApplyAll = c.isUpper();
        return FSameNameAnswer;
    }
}

void CliConversionHost::setConvertedCount(int N)
{
    FConvertNum = N;
}

void CliConversionHost::endAfterCancelAnswer()
{
    FSameNameCancelled = true;
    std::fprintf(stderr, "Conversion cancelled.\n");
}

void CliConversionHost::conversionComplete()
{
    if (gInterrupted)
        std::fprintf(stderr, "Conversion stopped.\n");
}
