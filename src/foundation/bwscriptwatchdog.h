#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Stops a script that runs past its deadline: a thread of its own calls
// interrupt(true) when the deadline passes while armed; disarm() undoes it
// with interrupt(false) on the caller's thread.
class BwScriptWatchdog
{
public:
    explicit BwScriptWatchdog(std::function<void(bool)> interrupt);
    ~BwScriptWatchdog();

    BwScriptWatchdog(const BwScriptWatchdog &) = delete;
    BwScriptWatchdog &operator=(const BwScriptWatchdog &) = delete;

    void arm(int milliseconds);
    // Returns whether the script was interrupted; leaves it runnable again.
    bool disarm();

private:
    void run();

    std::function<void(bool)> m_interrupt;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_armed = false;
    bool m_fired = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;
};
