#pragma once

#include <condition_variable>
#include <mutex>

// Holds the conversion worker between two pages while the progress dialog asks whether to stop.
// The worker waits only here, holding nothing the window thread needs.
class PauseGate
{
public:
    void pause();
    void resume();
    // Returns at once when open; otherwise blocks until resume().
    void waitWhilePaused();
    bool isPaused() const;

private:
    mutable std::mutex FMutex;
    std::condition_variable FOpened;
    bool FPaused = false;
};
