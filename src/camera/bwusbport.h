#pragma once

#include <QByteArray>

// The endpoints of one USB still-image interface, used from one thread.
class BwUsbPort
{
public:
    enum Status { Ok, Timeout, Error, Gone };

    virtual ~BwUsbPort() = default;

    virtual bool open() = 0;
    virtual void close() = 0;
    // Bulk-in packet size; a transfer that fills whole packets ends with a
    // zero-length packet.
    virtual int maxPacketSize() const = 0;
    virtual Status bulkOut(const QByteArray &data, int timeoutMs) = 0;
    // Reads one transfer of at most maxLength bytes into buffer (ends at a
    // short packet); the buffer holds maxLength rounded up to whole packets.
    virtual Status bulkIn(char *buffer, int maxLength, int *received, int timeoutMs) = 0;
    virtual Status interruptIn(QByteArray *data, int maxLength, int timeoutMs) = 0;
    // Class request to the interface: Cancel (0x64, data out) or Device
    // Reset (0x66, no data).
    virtual Status classRequest(quint8 request, const QByteArray &data, int timeoutMs) = 0;
    // Clears a halt on both bulk endpoints after a stall or reset.
    virtual void clearHalt() = 0;
};
