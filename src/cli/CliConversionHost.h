#pragma once

#include "ConversionHost.h"

#include <csignal>

// The worker's window side on a terminal or in a script: progress on stderr, same-name answers
// from --existing or asked on the terminal, Ctrl+C as a confirmed stop.
class CliConversionHost : public ConversionHost
{
public:
    // 0: ask on the terminal; otherwise the answer given to every question.
    CliConversionHost(int FixedAnswer, int TotalPages);

    bool isCancelled() override;
    void showProgress(int PagesDone) override;
    void resetApplyToAll() override;
    int askExistingImage(const QString& OutputPath) override;
    void setConvertedCount(int N) override;
    void endAfterCancelAnswer() override;
    void conversionComplete() override;

    int convertedCount() const
    {
        return FConvertNum;
    }
    bool endedByCancelAnswer() const
    {
        return FSameNameCancelled;
    }

    // Makes Ctrl+C a confirmed stop instead of killing the run mid-page.
    static void installInterruptHandler();

private:
    int FFixedAnswer;
    int FTotalPages;
    int FSameNameAnswer = 0;
    bool FSameNameApplyAll = false;
    int FConvertNum = 0;
    bool FSameNameCancelled = false;
};
