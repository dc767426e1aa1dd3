#pragma once

#include "conversion/IConvertHost.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <atomic>

// Window side for worker tests: answers same-name questions from a queue the way the main window
// does (a stored answer and "Apply to all"), records everything the worker reports. Thread-safe,
// so a test can run the worker on its own thread.
class TTestConvertHost : public IConvertHost
{
public:
    bool IsCancel() override
    {
        return Cancel.load();
    }

    void ShowProgress(int PagesDone) override
    {
        Progress.store(PagesDone);
        if (CancelAtPages > 0 && PagesDone >= CancelAtPages)
            Cancel.store(true);
    }

    void ClearSameNameApplyAll() override
    {
        QMutexLocker lock(&Mutex);
        SameNameApplyAll = false;
        ++ClearCalls;
    }

    int AskSameName(const QString& OutputPath) override
    {
        QMutexLocker lock(&Mutex);
        Asked << OutputPath;
        if (SameNameApplyAll)
            return SameNameAnswer;
        ++Shown;
        const QPair<int, bool> next =
            Answers.isEmpty() ? qMakePair(DefaultAnswer, false) : Answers.takeFirst();
        SameNameAnswer = next.first;
        SameNameApplyAll = next.second;
        return SameNameAnswer;
    }

    void IncConvertNum(int N) override
    {
        ConvertNum.store(N);
    }
    void EndAfterSameNameCancel() override
    {
        EndedByCancel.store(true);
    }
    void ConvertComplete() override
    {
        Completed.store(true);
    }

    // Setup
    QList<QPair<int, bool>> Answers; // (answer, "Apply to all") per shown question
    int DefaultAnswer = 5;
    int CancelAtPages = 0; // confirm a stop once this many pages are done

    // Observations
    QMutex Mutex;
    QStringList Asked;
    int Shown = 0;
    int ClearCalls = 0;
    int SameNameAnswer = 0;
    bool SameNameApplyAll = true; // the worker must clear it at the start of a run
    std::atomic<bool> Cancel{false};
    std::atomic<int> Progress{0};
    std::atomic<int> ConvertNum{-1};
    std::atomic<bool> EndedByCancel{false};
    std::atomic<bool> Completed{false};
};
