/*
 * Fakes a turntable on a pseudo-terminal. The constructor opens the master side, publishes the
 * slave's name, keeps the slave open in raw mode and starts a thread in run. That thread polls the
 * master, cuts the bytes into lines, records each line and, unless the table is silent, answers
 * through handle. The command log, the capabilities and the shoot handler are shared with the
 * test's thread under m_mutex, and the simple flags are atomics. The destructor stops and joins
 * the thread before it closes the descriptors the thread reads.
 */
#include "ptyturntable.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

PtyTurntable::PtyTurntable()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // If any step fails, the port name stays empty and no thread is started. The destructor then
    // closes only what was opened.
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return;
    m_portName = QString::fromLocal8Bit(ptsname(m_master));
    // Held open so that the line stays up while no script has it open.
    m_slave = ::open(ptsname(m_master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    struct termios tio;
    if (m_slave >= 0 && tcgetattr(m_slave, &tio) == 0) {
        // Raw mode turns off echo and line editing on the slave, so each byte passes through
        // unchanged.
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
    }
    m_thread = std::thread([this] { run(); });
}

PtyTurntable::~PtyTurntable()
{
    // The thread notices this within its 20 ms poll timeout, or once the command it is handling
    // has finished.
    m_quit = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QStringList PtyTurntable::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void PtyTurntable::setCaps(const QStringList &caps)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_caps = caps;
}

void PtyTurntable::setShootHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shoot = std::move(handler);
}

void PtyTurntable::run()
{
    QByteArray buffer;
    while (!m_quit) {
        struct pollfd fd{m_master, POLLIN, 0};
        // A timeout or a poll without input loops back to check m_quit again.
        if (poll(&fd, 1, 20) <= 0 || !(fd.revents & POLLIN))
            continue;
        char chunk[256];
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n <= 0)
            continue;
        buffer.append(chunk, int(n));
        qsizetype end;
        // One chunk can hold several lines or only part of one. An unfinished tail stays in the
        // buffer until more bytes arrive.
        while ((end = buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(buffer.left(end)).trimmed();
            buffer.remove(0, end + 1);
            // m_stop is set here, before handling, so it is set even when the table is silent.
            if (line == QLatin1String("STOP"))
                m_stop = true;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_commands.append(line);
            }
            // The line is already in the log, so a silent table still records what it was sent.
            if (!m_silent)
                handle(line);
        }
    }
}

void PtyTurntable::reply(const QString &line)
{
    const QByteArray bytes = line.toLatin1() + '\n';
    // A failed write is dropped, and the script simply receives no answer.
    if (::write(m_master, bytes.constData(), size_t(bytes.size())) < 0)
        return;
}

void PtyTurntable::pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void PtyTurntable::handle(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString command = words.first();
    QStringList caps;
    // The settings are copied under the lock, so the handler and shoot run without holding it. The
    // test can change the settings while a command is running.
    std::function<void()> shoot;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        caps = m_caps;
        shoot = m_shoot;
    }
    // A missing argument reads as 0. The > 0 checks below then turn it into "ERR bad arguments".
    const auto number = [&words](int i) { return i < words.size() ? words.at(i).toInt() : 0; };
    // ID?, CAPS? and STOP are answered whatever the capabilities are. Every other command must be
    // in the list.
    if (command == QLatin1String("ID?")) {
        reply(QStringLiteral("ID Test Stepper 1.0"));
    } else if (command == QLatin1String("CAPS?")) {
        reply(QStringLiteral("CAPS ") + caps.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("STOP")) {
        reply(QStringLiteral("OK"));
    } else if (!caps.contains(command)) {
        reply(QStringLiteral("ERR unknown command ") + command);
    } else if (command == QLatin1String("STEP") && number(1) > 0) {
        m_stop = false;
        pause(m_moveMs);
        // STEP n advances by StepsPerTurn / n. For example, STEP 36 adds 100 and wraps at 3600.
        m_position = (m_position + StepsPerTurn / number(1)) % StepsPerTurn;
        reply(QStringLiteral("DONE"));
    } else if (command == QLatin1String("GOTO") && number(1) > 0) {
        pause(m_moveMs);
        // GOTO n k moves to the k-th of n positions, dividing first. GOTO 36 4 gives 100 * 4 =
        // 400, and GOTO 7 1 gives 514.
        m_position = (StepsPerTurn / number(1) * number(2)) % StepsPerTurn;
        reply(QStringLiteral("DONE"));
    } else if (command == QLatin1String("TILT")) {
        pause(m_moveMs);
        reply(QStringLiteral("DONE"));
    } else if (command == QLatin1String("SHOOT")) {
        if (shoot)
            shoot();
        reply(QStringLiteral("DONE"));
    } else if (command == QLatin1String("SPIN") && number(1) > 0) {
        m_stop = false;
        // SPIN n releases the camera n times with a pause after each. The loop ends early once
        // m_stop is set.
        for (int i = 0; i < number(1) && !m_stop; ++i) {
            if (shoot)
                shoot();
            pause(m_moveMs);
        }
        reply(QStringLiteral("DONE"));
    } else {
        reply(QStringLiteral("ERR bad arguments"));
    }
}
