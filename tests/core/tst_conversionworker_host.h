#pragma once

#include "ConversionHost.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <atomic>

// Window side for worker tests: answers same-name questions from a queue the way the main window
// does (a stored answer and "Apply to all"), records everything the worker reports. Thread-safe,
// so a test can run the worker on its own thread.
class TestConversionHost : public ConversionHost
{
public:
    bool isCancelled() override
    {
        return Cancel.load();
    }

    void showProgress(int PagesDone) override
    {
        Progress.store(PagesDone);
        if (CancelAtPages > 0 && PagesDone >= CancelAtPages)
            Cancel.store(true);
    }

    void resetApplyToAll() override
    {
        QMutexLocker lock(&Mutex);
        m_applyToAll = false;
        ++ClearCalls;
    }

    int askExistingImage(const QString& OutputPath) override
    {
        QMutexLocker lock(&Mutex);
        Asked << OutputPath;
        if (m_applyToAll)
            return SameNameAnswer;
        ++Shown;
        const QPair<int, bool> next =
            Answers.isEmpty() ? qMakePair(DefaultAnswer, false) : Answers.takeFirst();
        SameNameAnswer = next.first;
        m_applyToAll = next.second;
        return SameNameAnswer;
    }

    void setConvertedCount(int N) override
    {
        ConvertNum.store(N);
    }
    void endAfterCancelAnswer() override
    {
        EndedByCancel.store(true);
    }
    void conversionComplete() override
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
    bool m_applyToAll = true; // the worker must clear it at the start of a run
    std::atomic<bool> Cancel{false};
    std::atomic<int> Progress{0};
    std::atomic<int> ConvertNum{-1};
    std::atomic<bool> EndedByCancel{false};
    std::atomic<bool> Completed{false};
};
