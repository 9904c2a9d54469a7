#pragma once

#include <QByteArray>
#include <QList>

// One PTP transaction as it crosses to a device: request and reply.
struct BwPtpTransaction
{
    quint16 operation = 0;
    QList<quint32> parameters;
    QByteArray dataOut;
    qint32 expectedSize = 0;
};

struct BwPtpReply
{
    quint16 code = 0; // 0: no response came
    QList<quint32> parameters;
    QByteArray dataIn;
};

struct BwPtpEvent
{
    quint16 code = 0;
    QList<quint32> parameters;
};

// Blocking connection to one PTP device, used only on the transport's worker
// thread. A link that loses its device reports gone() from then on.
class BwPtpLink
{
public:
    virtual ~BwPtpLink() = default;

    virtual bool open() = 0;
    virtual void close() = 0;
    // Runs one transaction; a reply with code 0 when nothing usable came.
    virtual BwPtpReply transact(const BwPtpTransaction &transaction) = 0;
    // Waits up to timeoutMs for one event.
    virtual bool readEvent(BwPtpEvent *event, int timeoutMs) = 0;
    virtual bool gone() const = 0;
};

