#pragma once

#include "conversion/IConvertHost.h"

#include <csignal>

// The worker's window side on a terminal or in a script: progress on stderr, same-name answers
// from --existing or asked on the terminal, Ctrl+C as a confirmed stop.
class TCliHost : public IConvertHost
{
public:
    // 0: ask on the terminal; otherwise the answer given to every question.
    TCliHost(int FixedAnswer, int TotalPages);

    bool IsCancel() override;
    void ShowProgress(int PagesDone) override;
    void ClearSameNameApplyAll() override;
    int AskSameName(const QString& OutputPath) override;
    void IncConvertNum(int N) override;
    void EndAfterSameNameCancel() override;
    void ConvertComplete() override;

    int ConvertNum() const
    {
        return FConvertNum;
    }
    bool EndedBySameNameCancel() const
    {
        return FSameNameCancelled;
    }

    // Makes Ctrl+C a confirmed stop instead of killing the run mid-page.
    static void InstallInterruptHandler();

private:
    int FFixedAnswer;
    int FTotalPages;
    int FSameNameAnswer = 0;
    bool FSameNameApplyAll = false;
    int FConvertNum = 0;
    bool FSameNameCancelled = false;
};
