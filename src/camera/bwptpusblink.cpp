#include "camera/bwptpusblink.h"

#include "camera/bwptpcodes.h"
#include "camera/bwptpdata.h"

#include <cstring>

namespace {

constexpr int HeaderSize = 12;
constexpr quint8 CancelRequest = 0x64;
constexpr quint8 ResetRequest = 0x66;
constexpr quint16 CancelEvent = 0x4001;
// Largest single bulk-in read.
constexpr int ChunkSize = 1 << 20;

} // namespace

BwPtpUsbLink::BwPtpUsbLink(std::unique_ptr<BwUsbPort> port) : m_port(std::move(port)) {}

bool BwPtpUsbLink::open()
{
    m_gone = !m_port->open();
    return !m_gone;
}

void BwPtpUsbLink::close() { m_port->close(); }

QByteArray BwPtpUsbLink::container(ContainerType type, quint16 code, quint32 transactionId, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + payload.size());
    bwAppendUint32(bytes, quint32(HeaderSize + payload.size()));
    bwAppendUint16(bytes, type);
    bwAppendUint16(bytes, code);
    bwAppendUint32(bytes, transactionId);
    bytes += payload;
    return bytes;
}

QByteArray BwPtpUsbLink::parameterBytes(const QList<quint32> &parameters)
{
    QByteArray bytes;
    for (quint32 p : parameters.mid(0, 5))
        bwAppendUint32(bytes, p);
    return bytes;
}

QList<quint32> BwPtpUsbLink::containerParameters(const QByteArray &container, int maxCount)
{
    const qint64 length = qMin<qint64>(bwBaUint32(container, 0), container.size());
    const qint64 count = qBound<qint64>(0, (length - HeaderSize) / 4, qint64(maxCount));
    QList<quint32> parameters;
    for (qint64 i = 0; i < count; ++i)
        parameters.append(bwBaUint32(container, HeaderSize + 4 * i));
    return parameters;
}

bool BwPtpUsbLink::send(const QByteArray &bytes)
{
    BwUsbPort::Status status = m_port->bulkOut(bytes, m_timeoutMs);
    // A transfer of whole packets is ended by a zero-length packet.
    if (status == BwUsbPort::Ok && bytes.size() % m_port->maxPacketSize() == 0)
        status = m_port->bulkOut(QByteArray(), m_timeoutMs);
    if (status == BwUsbPort::Gone)
        m_gone = true;
    return status == BwUsbPort::Ok;
}

// Rounds up to whole bulk packets (the most one transfer may write).
int BwPtpUsbLink::packetRounded(qint64 length) const
{
    const int packet = m_port->maxPacketSize();
    return int(((length + packet - 1) / packet) * packet);
}

bool BwPtpUsbLink::receiveContainer(QByteArray *header, QByteArray *payload, qint64 limit)
{
    header->clear();
    payload->clear();
    if (m_chunk.size() < packetRounded(ChunkSize))
        m_chunk.resize(packetRounded(ChunkSize));
    int received = m_carried;
    m_carried = 0;
    BwUsbPort::Status status = BwUsbPort::Ok;
    if (received == 0)
        status = m_port->bulkIn(m_chunk.data(), ChunkSize, &received, m_timeoutMs);
    if (status != BwUsbPort::Ok) {
        m_gone = m_gone || status == BwUsbPort::Gone;
        return false;
    }
    // Whether the last read ended because it was full rather than at a
    // short or zero-length packet.
    bool full = received == ChunkSize;
    if (received < HeaderSize)
        return false;
    const quint32 declared = bwBaUint32(m_chunk, 0);
    if (declared < HeaderSize || declared > limit)
        return false;
    *header = m_chunk.left(HeaderSize);
    const qint64 expected = qint64(declared) - HeaderSize;
    qint64 have = qMin<qint64>(received - HeaderSize, expected);
    // The declared length is the peer's word: the buffer grows towards it in
    // steps, and later transfers land in it directly.
    qint64 capacity = qMin<qint64>(expected, 64 << 20);
    payload->resize(packetRounded(capacity));
    std::memcpy(payload->data(), m_chunk.constData() + HeaderSize, size_t(have));
    while (have < expected) {
        if (have + ChunkSize > payload->size()) {
            capacity = qMin<qint64>(expected, qMax<qint64>(capacity * 2, have + ChunkSize));
            payload->resize(packetRounded(capacity));
        }
        const int want = int(qMin<qint64>(ChunkSize, expected - have));
        status = m_port->bulkIn(payload->data() + have, want, &received, m_timeoutMs);
        if (status != BwUsbPort::Ok) {
            m_gone = m_gone || status == BwUsbPort::Gone;
            return false;
        }
        if (received == 0)
            return false; // short transfer before the declared end
        have += qMin<qint64>(received, want);
        full = received == want;
    }
    payload->resize(expected);
    // A container of whole packets ends with a zero-length packet; when the
    // reads took exactly the container, that packet is still to come, and
    // left there it would pass for the next container. A device that sends
    // none sends the next container instead: it is kept for the next read.
    if (full && declared % quint32(m_port->maxPacketSize()) == 0) {
        status = m_port->bulkIn(m_chunk.data(), ChunkSize, &received, m_timeoutMs);
        if (status == BwUsbPort::Gone) {
            m_gone = true;
            return false;
        }
        if (status == BwUsbPort::Ok)
            m_carried = received;
    }
    return true;
}

void BwPtpUsbLink::recover(quint32 transactionId)
{
    m_carried = 0;
    if (m_gone)
        return;
    QByteArray cancel;
    bwAppendUint16(cancel, CancelEvent);
    bwAppendUint32(cancel, transactionId);
    if (m_port->classRequest(CancelRequest, cancel, 1000) != BwUsbPort::Ok)
        m_port->classRequest(ResetRequest, QByteArray(), 1000);
    m_port->clearHalt();
}

BwPtpReply BwPtpUsbLink::transact(const BwPtpTransaction &t)
{
    BwPtpReply reply;
    if (m_gone)
        return reply;
    // OpenSession runs as transaction 0; the ids of a session count from 1.
    quint32 id = 0;
    if (t.operation == Ptp::OpenSession)
        m_nextTransaction = 1;
    else
        id = m_nextTransaction++;

    if (!send(container(Command, t.operation, id, parameterBytes(t.parameters)))) {
        recover(id);
        return reply;
    }
    if (!t.dataOut.isEmpty() && !send(container(Data, t.operation, id, t.dataOut))) {
        recover(id);
        return reply;
    }

    // Data (optional) and then the response, each checked against this
    // transaction; anything else is a broken exchange.
    QByteArray header, payload;
    if (!receiveContainer(&header, &payload, 0xFFFFFFFF)) {
        recover(id);
        return reply;
    }
    if (bwBaUint16(header, 4) == Data) {
        if (bwBaUint32(header, 8) != id) {
            recover(id);
            return reply;
        }
        reply.dataIn = std::move(payload);
        if (!receiveContainer(&header, &payload, HeaderSize + 20)) {
            recover(id);
            return BwPtpReply();
        }
    }
    if (bwBaUint16(header, 4) != Response || bwBaUint32(header, 8) != id) {
        recover(id);
        return BwPtpReply();
    }
    reply.code = bwBaUint16(header, 6);
    reply.parameters = containerParameters(header + payload, 5);
    return reply;
}

bool BwPtpUsbLink::readEvent(BwPtpEvent *event, int timeoutMs)
{
    if (m_gone)
        return false;
    QByteArray bytes;
    const BwUsbPort::Status status = m_port->interruptIn(&bytes, 64, timeoutMs);
    if (status == BwUsbPort::Gone)
        m_gone = true;
    if (status != BwUsbPort::Ok)
        return false;
    // Events are 12 to 24 bytes of type 4; others arrive as code 0.
    const quint32 length = bwBaUint32(bytes, 0);
    const bool accepted = bytes.size() >= HeaderSize && bytes.size() <= 24 && length >= HeaderSize &&
                          length <= 24 && bwBaUint16(bytes, 4) == Event;
    event->code = accepted ? bwBaUint16(bytes, 6) : 0;
    event->parameters = accepted ? containerParameters(bytes, 3) : QList<quint32>();
    return true;
}
