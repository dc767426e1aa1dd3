#pragma once

#include <condition_variable>
#include <mutex>

// Holds the conversion worker between two pages while the user is asked whether to stop.
// The worker waits only here, holding nothing another thread needs.
class PauseGate
{
public:
    void pause();
    void resume();
    // Returns at once when open; otherwise blocks until resume().
    void waitWhilePaused();
    bool isPaused() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_paused = false;
};
