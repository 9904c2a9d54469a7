#include "foundation/bwscriptwatchdog.h"

BwScriptWatchdog::BwScriptWatchdog(std::function<void(bool)> interrupt)
    : m_interrupt(std::move(interrupt)), m_thread([this] { run(); })
{
}

BwScriptWatchdog::~BwScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void BwScriptWatchdog::arm(int milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
        m_fired = false;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    }
    m_wake.notify_one();
}

bool BwScriptWatchdog::disarm()
{
    bool fired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        fired = m_fired;
    }
    if (fired)
        m_interrupt(false);
    return fired;
}

void BwScriptWatchdog::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        if (!m_armed) {
            m_wake.wait(lock);
        } else if (std::chrono::steady_clock::now() >= m_deadline) {
            m_interrupt(true);
            m_fired = true;
            m_armed = false;
        } else {
            m_wake.wait_until(lock, m_deadline);
        }
    }
}
