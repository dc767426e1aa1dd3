/*
 * A mutex-guarded flag: pause() sets it, resume() clears it and wakes every thread waiting in
 * waitWhilePaused().
 */
#include "PauseGate.h"

void PauseGate::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = true;
}

void PauseGate::resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
    }
    // Notified after unlocking, so woken waiters can take the mutex at once.
    m_opened.notify_all();
}

void PauseGate::waitWhilePaused()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_opened.wait(lock, [this] { return !m_paused; });
}

bool PauseGate::isPaused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paused;
}
