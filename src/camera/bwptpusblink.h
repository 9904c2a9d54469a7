#pragma once

#include "camera/bwptplink.h"
#include "camera/bwusbport.h"

#include <memory>

// PTP over the USB still-image class: command, data and response
// containers on the bulk endpoints, events on the interrupt endpoint,
// transaction ids, and the class requests to cancel and reset.
class BwPtpUsbLink : public BwPtpLink
{
public:
    enum ContainerType : quint16 { Command = 1, Data = 2, Response = 3, Event = 4 };

    explicit BwPtpUsbLink(std::unique_ptr<BwUsbPort> port);

    bool open() override;
    void close() override;
    BwPtpReply transact(const BwPtpTransaction &transaction) override;
    bool readEvent(BwPtpEvent *event, int timeoutMs) override;
    bool gone() const override { return m_gone; }

    // How long one bulk transfer may take before the transaction is cancelled.
    void setTransferTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // A container: 32-bit length, 16-bit type, 16-bit code, 32-bit
    // transaction id, then payload.
    static QByteArray container(ContainerType type, quint16 code, quint32 transactionId, const QByteArray &payload);
    static QByteArray parameterBytes(const QList<quint32> &parameters);
    // Response or event parameters, bounded by the length and by maxCount.
    static QList<quint32> containerParameters(const QByteArray &container, int maxCount);

private:
    bool send(const QByteArray &bytes);
    // One container: its 12-byte header and its payload.
    bool receiveContainer(QByteArray *header, QByteArray *payload, qint64 limit);
    void recover(quint32 transactionId);
    int packetRounded(qint64 length) const;

    std::unique_ptr<BwUsbPort> m_port;
    quint32 m_nextTransaction = 0;
    int m_timeoutMs = 10000;
    bool m_gone = false;
    QByteArray m_chunk; // first transfer of each container
    int m_carried = 0;  // bytes of it already read, when read ahead
};
