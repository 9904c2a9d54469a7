/*
 * Grants bytes against one shared per-second allowance, kept as a time stamp that moves under a
 * mutex.
 */
#include "webserver/bwbandwidthlimiter.h"

#include <QMutexLocker>
#include <algorithm>

quint64 BwBandwidthLimiter::grant(quint64 requested, int kBytePerSecond, qint64 nowMs)
{
    const qint64 rate = qint64(qMax(kBytePerSecond, 0)) * 1000;
    QMutexLocker lock(&m_mutex);
    // An unset time stamp counts as a full second ago.
    const qint64 last = m_started ? qMax(m_last, nowMs - 1000) : nowMs - 1000;
    m_started = true;
    if (rate == 0) {
        m_last = nowMs;
        return requested;
    }
    const qint64 elapsed = nowMs - last;
    if (elapsed <= 0) {
        m_last = nowMs;
        return 0;
    }
    // At 100 kByte/s (100000 bytes/s) after 250 ms, allowed is 25000 bytes; a request of 5000 then
    // moves the stamp 50 ms forward.
    const quint64 allowed = quint64(elapsed) * quint64(rate) / 1000;
    if (requested > allowed) {
        m_last = nowMs;
        return allowed;
    }
    m_last = last + qint64(requested * 1000 / quint64(rate));
    return requested;
}
