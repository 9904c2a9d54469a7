/*
 * Simulates the USB transport of a PTP camera so the container framing is exercised end to end.
 * bulkOut records each write made while the camera is present in the shared state and keeps the
 * last command and data containers. The first bulkIn with nothing queued turns them into a
 * transaction for the simulated camera and queues a data container and a response container, which
 * later reads hand out in pieces no larger than the caller's buffer. interruptIn turns camera
 * events into event containers, and classRequest drops any exchange in progress. A fault scripted
 * in the shared state strikes the next transaction of its operation once, bending or withholding
 * the queued replies.
 */
#include "camera/simulation/bwsimulatedusbport.h"

#include "camera/bwptpdata.h"
#include "camera/bwptpusblink.h"

#include <QThread>

#include <cstring>

BwSimulatedUsbPort::BwSimulatedUsbPort(std::shared_ptr<BwSimulatedPtpCamera> camera, std::shared_ptr<Shared> shared,
                                       int maxPacket)
    : m_camera(std::move(camera)), m_shared(std::move(shared)), m_maxPacket(maxPacket)
{
}

// Only one fault can be pending: a new script replaces the previous one, whatever operation it
// named.
void BwSimulatedUsbPort::scriptFault(Shared &shared, Fault fault, quint16 operation)
{
    QMutexLocker lock(&shared.mutex);
    shared.fault = fault;
    shared.faultOperation = operation;
}

// The pending fault goes only to its own operation and is cleared when taken, so it strikes once;
// other operations pass and leave it waiting.
BwSimulatedUsbPort::Fault BwSimulatedUsbPort::takeFault(quint16 operation)
{
    QMutexLocker lock(&m_shared->mutex);
    if (m_shared->fault == NoFault || m_shared->faultOperation != operation)
        return NoFault;
    const Fault fault = m_shared->fault;
    m_shared->fault = NoFault;
    return fault;
}

bool BwSimulatedUsbPort::open() { return !m_camera->gone(); }

void BwSimulatedUsbPort::close() {}

BwUsbPort::Status BwSimulatedUsbPort::bulkOut(const QByteArray &data, int)
{
    if (m_camera->gone())
        return Gone;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->written.append(data);
    }
    if (data.isEmpty())
        return Ok; // zero-length packet ending a transfer
    // The container type sits at byte 4 of the 12-byte header; types other than command and data
    // are only recorded.
    const quint16 type = bwBaUint16(data, 4);
    if (type == BwPtpUsbLink::Command) {
        // A command starts a new exchange, so earlier data and any unread replies are dropped.
        m_command = data;
        m_data.clear();
        m_transfers.clear();
        m_readOffset = 0;
    } else if (type == BwPtpUsbLink::Data) {
        m_data = data;
    }
    return Ok;
}

void BwSimulatedUsbPort::answer()
{
    // The operation code is at byte 6 and the transaction id at byte 8 of the command header.
    const quint16 operation = bwBaUint16(m_command, 6);
    const quint32 id = bwBaUint32(m_command, 8);
    BwPtpTransaction transaction;
    transaction.operation = operation;
    transaction.parameters = BwPtpUsbLink::containerParameters(m_command, 5);
    // Drops the data container's 12-byte header; empty when no data container was written.
    transaction.dataOut = m_data.mid(12);
    // Clearing the command keeps later reads from answering the same transaction again.
    m_command.clear();
    m_data.clear();

    const Fault fault = takeFault(operation);
    // Returns before the camera sees the transaction, so nothing is queued and the reads time out.
    if (fault == StallAfterCommand)
        return;
    if (const int delay = m_camera->delayFor(operation))
        QThread::msleep(ulong(delay));
    const BwPtpReply reply = m_camera->handle(transaction);
    if (reply.code == 0)
        return; // the device went away
    qint64 dataBytes = 0;
    if (!reply.dataIn.isEmpty()) {
        // The header declares the payload that follows it.
        QByteArray head = BwPtpUsbLink::container(BwPtpUsbLink::Data, operation, id, QByteArray());
        QByteArray length;
        // The length field covers header and payload: a 1000-byte payload gives 1012.
        bwAppendUint32(length, quint32(12 + reply.dataIn.size()));
        head.replace(0, 4, length);
        dataBytes = head.size() + reply.dataIn.size();
        m_transfers.enqueue({head, reply.dataIn});
    }
    // Half the data phase, rounded down: 1012 bytes gives 506. With no data phase this is 0 and
    // the device goes on the first read.
    if (fault == VanishInData)
        m_vanishAt = dataBytes / 2;
    QByteArray response =
        BwPtpUsbLink::container(BwPtpUsbLink::Response, reply.code, id, BwPtpUsbLink::parameterBytes(reply.parameters));
    // Each fault replaces the normal response: 28 zero parameter bytes make it 40 bytes long, the
    // id is off by 7, the type says event, or only the 8 bytes before the transaction id remain.
    switch (fault) {
    case OversizedResponse:
        response = BwPtpUsbLink::container(BwPtpUsbLink::Response, reply.code, id, QByteArray(28, '\0'));
        break;
    case WrongTransactionId:
        response = BwPtpUsbLink::container(BwPtpUsbLink::Response, reply.code, id + 7, QByteArray());
        break;
    case WrongContainerType:
        response = BwPtpUsbLink::container(BwPtpUsbLink::Event, reply.code, id, QByteArray());
        break;
    case ShortHeader:
        response = response.left(8);
        break;
    default:
        break;
    }
    // Queued after the data container, so the reader sees the data phase first.
    m_transfers.enqueue({response, QByteArray()});
}

BwUsbPort::Status BwSimulatedUsbPort::bulkIn(char *buffer, int maxLength, int *received, int timeoutMs)
{
    *received = 0;
    if (m_camera->gone())
        return Gone;
    if (m_transfers.isEmpty() && !m_command.isEmpty())
        answer();
    // Answering can leave the camera gone, so presence is checked again.
    if (m_camera->gone())
        return Gone;
    if (m_transfers.isEmpty()) {
        // Waits at most 50 ms whatever timeout was asked for.
        QThread::msleep(ulong(qMin(timeoutMs, 50)));
        return Timeout;
    }
    const Transfer &transfer = m_transfers.head();
    if (m_readOffset == transfer.size()) {
        // The zero-length packet that ends a transfer of whole packets.
        m_transfers.dequeue();
        m_readOffset = 0;
        return Ok;
    }
    // With a vanish point, reads are capped so exactly that many bytes arrive; the next read
    // unplugs the camera and returns Gone. With 506 left and 512-byte reads, one read gets 506 and
    // the next fails.
    qint64 length = qMin<qint64>(maxLength, transfer.size() - m_readOffset);
    if (m_vanishAt >= 0) {
        if (m_vanishAt == 0) {
            m_camera->unplug();
            m_vanishAt = -1;
            return Gone;
        }
        length = qMin(length, m_vanishAt);
        m_vanishAt -= length;
    }
    // Positions below the header size come from the header, the rest from the body shifted back by
    // the header size, so at most two copies run.
    for (qint64 done = 0; done < length;) {
        const qint64 at = m_readOffset + done;
        const QByteArray &piece = at < transfer.head.size() ? transfer.head : transfer.body;
        const qint64 from = at < transfer.head.size() ? at : at - transfer.head.size();
        const qint64 n = qMin(length - done, piece.size() - from);
        std::memcpy(buffer + done, piece.constData() + from, size_t(n));
        done += n;
    }
    *received = int(length);
    m_readOffset += length;
    // A transfer of whole packets ends with a zero-length packet, as on a
    // real device: it ends this read when the host asked for more, else it
    // waits for the next read.
    const bool zeroLengthPacket = transfer.size() % m_maxPacket == 0;
    if (m_readOffset >= transfer.size() && (!zeroLengthPacket || length < maxLength)) {
        m_transfers.dequeue();
        m_readOffset = 0;
    }
    return Ok;
}

BwUsbPort::Status BwSimulatedUsbPort::interruptIn(QByteArray *data, int, int timeoutMs)
{
    data->clear();
    if (m_camera->gone())
        return Gone;
    BwPtpEvent event;
    if (!m_camera->takeEvent(&event)) {
        // Waits at most 5 ms before reporting a timeout.
        QThread::msleep(ulong(qMin(timeoutMs, 5)));
        return Timeout;
    }
    *data = BwPtpUsbLink::container(BwPtpUsbLink::Event, event.code, 0, BwPtpUsbLink::parameterBytes(event.parameters));
    return Ok;
}

BwUsbPort::Status BwSimulatedUsbPort::classRequest(quint8 request, const QByteArray &, int)
{
    if (m_camera->gone())
        return Gone;
    // Records the request and discards the command, data, queued replies and read position, so the
    // next command starts fresh.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->classRequests.append(request);
    m_transfers.clear();
    m_readOffset = 0;
    m_command.clear();
    m_data.clear();
    return Ok;
}
