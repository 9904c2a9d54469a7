#pragma once

#include "camera/bwusbport.h"
#include "camera/simulation/bwsimulatedptpcamera.h"

#include <QList>
#include <QMutex>
#include <QQueue>

#include <memory>

// The USB side of a simulated camera: parses the containers written to the
// bulk-out endpoint, answers with data and response containers on bulk-in
// and sends events on the interrupt endpoint, so the framing itself is
// exercised. Faults of the exchange can be scripted.
class BwSimulatedUsbPort : public BwUsbPort
{
public:
    enum Fault {
        NoFault,
        OversizedResponse, // a 40-byte response container
        WrongTransactionId,
        WrongContainerType,
        ShortHeader,       // a response of 8 bytes
        VanishInData,      // the device goes after half of the data phase
        StallAfterCommand, // nothing comes back: the read times out
    };

    struct Shared
    {
        QMutex mutex;
        QList<QByteArray> written; // every bulk-out transfer, in order
        QList<quint8> classRequests;
        Fault fault = NoFault;
        quint16 faultOperation = 0;
    };

    BwSimulatedUsbPort(std::shared_ptr<BwSimulatedPtpCamera> camera, std::shared_ptr<Shared> shared,
                       int maxPacket = 512);

    // The next transaction of `operation` suffers the fault once.
    static void scriptFault(Shared &shared, Fault fault, quint16 operation);

    bool open() override;
    void close() override;
    int maxPacketSize() const override { return m_maxPacket; }
    Status bulkOut(const QByteArray &data, int timeoutMs) override;
    Status bulkIn(char *buffer, int maxLength, int *received, int timeoutMs) override;
    Status interruptIn(QByteArray *data, int maxLength, int timeoutMs) override;
    Status classRequest(quint8 request, const QByteArray &data, int timeoutMs) override;
    void clearHalt() override {}

private:
    void answer();
    Fault takeFault(quint16 operation);

    std::shared_ptr<BwSimulatedPtpCamera> m_camera;
    std::shared_ptr<Shared> m_shared;
    int m_maxPacket;
    QByteArray m_command;
    QByteArray m_data;
    // A bulk-in transfer waiting to be read: container header and payload
    // kept apart, so a large object is copied once, into the reader's buffer.
    struct Transfer
    {
        QByteArray head;
        QByteArray body;
        qint64 size() const { return head.size() + body.size(); }
    };
    QQueue<Transfer> m_transfers;
    qint64 m_readOffset = 0;        // bytes of the first one already read
                                    // (its size: only the zero-length packet is left)
    qint64 m_vanishAt = -1;         // bytes of bulk-in after which the device goes
};
