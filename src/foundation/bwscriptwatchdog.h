#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <time.h>

// Stops a script that runs past its deadline or makes the process grow by
// more than the memory budget while it runs: a thread of its own calls
// interrupt(true) when either happens while armed; disarm() undoes it with
// interrupt(false) on the caller's thread.
// The deadline counts real time, or with ScriptThreadTime the processor time
// of the thread that armed it: a script that only computes then gets its
// full share however busy the machine is.
class BwScriptWatchdog
{
public:
    enum Stop { NotStopped, TimeLimit, MemoryLimit };
    enum Clock { RealTime, ScriptThreadTime };

    explicit BwScriptWatchdog(std::function<void(bool)> interrupt, Clock clock = RealTime);
    ~BwScriptWatchdog();

    BwScriptWatchdog(const BwScriptWatchdog &) = delete;
    BwScriptWatchdog &operator=(const BwScriptWatchdog &) = delete;

    // memoryBytes: the growth that stops the script; 0 for memoryBudget().
    void arm(int milliseconds, qint64 memoryBytes = 0);
    // Why the script was interrupted, if it was; leaves it runnable again.
    Stop disarm();
    // Time between pause() and resume() does not count, for example while a
    // message box of the script waits for the user.
    void pause();
    void resume();

    // Growth of the process's resident memory that stops a script.
    static qint64 memoryBudget();
    // For tests; 0 restores the default.
    static void setMemoryBudget(qint64 bytes);
    static constexpr qint64 defaultMemoryBudget = 512LL * 1024 * 1024;

    // Resident memory of the process, in bytes; 0 when unknown.
    static qint64 residentMemory();

    // Processor time the calling thread has used, in milliseconds.
    static qint64 threadTimeMs();

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    // Now on the watchdog's clock: real time, or the armed thread's time.
    TimePoint now() const;
    void run();

    std::function<void(bool)> m_interrupt;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_armed = false;
    bool m_paused = false;
    Stop m_fired = NotStopped;
    qint64 m_memoryLimit = 0;
    const Clock m_clock;
    clockid_t m_threadClock = 0;
    TimePoint m_deadline;
    TimePoint m_pausedAt;
    std::thread m_thread;
};
