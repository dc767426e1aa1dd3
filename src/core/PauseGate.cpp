#include "PauseGate.h"

void PauseGate::pause()
{
    std::lock_guard<std::mutex> lock(FMutex);
    FPaused = true;
}

void PauseGate::resume()
{
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FPaused = false;
    }
    FOpened.notify_all();
}

void PauseGate::waitWhilePaused()
{
    std::unique_lock<std::mutex> lock(FMutex);
    FOpened.wait(lock, [this] { return !FPaused; });
}

bool PauseGate::isPaused() const
{
    std::lock_guard<std::mutex> lock(FMutex);
    return FPaused;
}
