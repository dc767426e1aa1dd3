#pragma once

#include <condition_variable>
#include <mutex>

// Holds the conversion worker between two pages while the progress dialog asks whether to stop.
// The worker waits only here, holding nothing the window thread needs.
class TPauseGate
{
public:
    void Pause();
    void Resume();
    // Returns at once when open; otherwise blocks until Resume().
    void WaitWhilePaused();
    bool IsPaused() const;

private:
    mutable std::mutex FMutex;
    std::condition_variable FOpened;
    bool FPaused = false;
};
