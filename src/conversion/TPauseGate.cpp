/*
 * A mutex-guarded flag with a condition variable: Pause sets it, Resume clears it and wakes every
 * waiter, and WaitWhilePaused blocks until it is clear.
 */
#include "TPauseGate.h"

void TPauseGate::Pause()
{
    std::lock_guard<std::mutex> lock(FMutex);
    FPaused = true;
}

void TPauseGate::Resume()
{
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FPaused = false;
    }
    FOpened.notify_all();
}

void TPauseGate::WaitWhilePaused()
{
    std::unique_lock<std::mutex> lock(FMutex);
    FOpened.wait(lock, [this] { return !FPaused; });
}

bool TPauseGate::IsPaused() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FPaused;
}
