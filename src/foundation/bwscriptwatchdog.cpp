/*
 * The constructor starts the watchdog thread, which sleeps until arm() sets a deadline and a
 * memory ceiling above the current resident size. While armed, the thread wakes at least every 5
 * ms and compares the clock and /proc/self/statm against them. When either limit is crossed, it
 * calls the interrupt callback with true from its own thread, records why and disarms. disarm() on
 * the script's thread then reads that reason and clears the interrupt. m_mutex guards every field
 * the two threads share.
 */
#include "foundation/bwscriptwatchdog.h"

#include <atomic>
#include <cstdio>
#include <pthread.h>
#include <unistd.h>

namespace {

// How often the memory is looked at while a script runs.
constexpr auto memoryPoll = std::chrono::milliseconds(5);

// A budget that applies to the whole process; 0 means the default. It is atomic so it can be set
// from any thread.
std::atomic<qint64> budget{0};

} // namespace

namespace {

// Turns a POSIX clock reading into a steady_clock point, so deadlines compare the same way
// whichever clock produced them.
std::chrono::steady_clock::time_point timeOf(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
}

} // namespace

// m_thread is declared last, so every other member is set up before run() starts.
BwScriptWatchdog::BwScriptWatchdog(std::function<void(bool)> interrupt, Clock clock)
    : m_interrupt(std::move(interrupt)), m_clock(clock), m_thread([this] { run(); })
{
}

qint64 BwScriptWatchdog::threadTimeMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(timeOf(CLOCK_THREAD_CPUTIME_ID).time_since_epoch()).count();
}

BwScriptWatchdog::TimePoint BwScriptWatchdog::now() const
{
    return m_clock == RealTime ? std::chrono::steady_clock::now() : timeOf(m_threadClock);
}

BwScriptWatchdog::~BwScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so run() cannot check m_quit and then miss this wake-up.
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

qint64 BwScriptWatchdog::memoryBudget()
{
    const qint64 bytes = budget;
    return bytes > 0 ? bytes : defaultMemoryBudget;
}

void BwScriptWatchdog::setMemoryBudget(qint64 bytes)
{
    budget = bytes;
}

qint64 BwScriptWatchdog::residentMemory()
{
    FILE *file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long long size = 0;
    long long resident = 0;
    const int read = std::fscanf(file, "%lld %lld", &size, &resident);
    std::fclose(file);
    // The second field counts resident pages; 30000 pages of 4096 bytes gives 122880000 bytes.
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

void BwScriptWatchdog::arm(int milliseconds, qint64 memoryBytes)
{
    const qint64 resident = residentMemory();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Without a processor clock for this thread, the deadline falls back to monotonic real
        // time.
        if (m_clock == ScriptThreadTime && pthread_getcpuclockid(pthread_self(), &m_threadClock) != 0)
            m_threadClock = CLOCK_MONOTONIC;
        m_armed = true;
        m_paused = false;
        m_fired = NotStopped;
        m_deadline = now() + std::chrono::milliseconds(milliseconds);
        // The ceiling is absolute. Resident 100 MB plus a 512 MB budget stops the script above 612
        // MB. When the resident size is unknown, the memory check is off.
        m_memoryLimit = resident > 0 ? resident + (memoryBytes > 0 ? memoryBytes : memoryBudget()) : 0;
    }
    m_wake.notify_one();
}

BwScriptWatchdog::Stop BwScriptWatchdog::disarm()
{
    Stop fired;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        fired = m_fired;
    }
    // The interrupt is cleared only when the watchdog itself set it.
    if (fired != NotStopped)
        m_interrupt(false);
    return fired;
}

void BwScriptWatchdog::pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_armed && !m_paused) {
        m_paused = true;
        m_pausedAt = now();
    }
}

void BwScriptWatchdog::resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_paused)
            return;
        m_paused = false;
        // Moves the deadline later by the paused time; a 3 s pause moves it 3 s later.
        m_deadline += now() - m_pausedAt;
    }
    m_wake.notify_one();
}

void BwScriptWatchdog::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        if (!m_armed || m_paused) {
            m_wake.wait(lock);
            continue;
        }
        const TimePoint time = now();
        Stop stop = time >= m_deadline ? TimeLimit : NotStopped;
        // Memory is read only while time remains.
        if (stop == NotStopped && m_memoryLimit > 0 && residentMemory() > m_memoryLimit)
            stop = MemoryLimit;
        if (stop != NotStopped) {
            m_interrupt(true);
            m_fired = stop;
            m_armed = false;
        } else {
            // A thread's time runs no faster than real time.
            m_wake.wait_for(lock, std::min<std::chrono::steady_clock::duration>(m_deadline - time, memoryPoll));
        }
    }
}
