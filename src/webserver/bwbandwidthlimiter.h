#pragma once

#include <QMutex>
#include <QtGlobal>

// Shared byte allowance of all connections together. The allowance accrues
// at the given rate from a time stamp on a monotonic millisecond clock and
// never exceeds one second's worth.
class BwBandwidthLimiter
{
public:
    // How many of the requested bytes may be sent at nowMs with a limit of
    // kBytePerSecond (1 kByte = 1000 bytes; below 1 grants everything).
    quint64 grant(quint64 requested, int kBytePerSecond, qint64 nowMs);

private:
    QMutex m_mutex;
    qint64 m_last = 0;
    bool m_started = false;
};
