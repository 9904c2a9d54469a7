// Feeds fuzzer input to the PTP readers: as a DeviceInfo dataset and as
// every property description and value the driver then asks for, as a
// bulk-in stream of USB containers, and to the plain data readers.
#include "camera/bwptpcameracontrol.h"
#include "camera/bwptpcameraproperty.h"
#include "camera/bwptpdata.h"
#include "camera/bwptpusblink.h"
#include "fuzzquiet.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace {

// Answers every transaction with the fuzzer input.
class EchoCamera : public BwPtpCameraControl
{
public:
    explicit EchoCamera(QByteArray data) : m_data(std::move(data)) {}
    int ptpCommand(quint16, const QList<quint32> &, const QByteArray &, QList<quint32> *, QByteArray *dataIn,
                   int) override
    {
        if (dataIn)
            *dataIn = m_data;
        return 0x2001;
    }
    using BwPtpCameraControl::ptpCommand;

private:
    QByteArray m_data;
};

// Hands out the input as bulk-in transfers of varying length.
class StreamPort : public BwUsbPort
{
public:
    explicit StreamPort(QByteArray data) : m_data(std::move(data)) {}
    bool open() override { return true; }
    void close() override {}
    int maxPacketSize() const override { return 64; }
    Status bulkOut(const QByteArray &, int) override { return Ok; }
    Status bulkIn(char *buffer, int maxLength, int *received, int) override
    {
        const qint64 n = std::min({qint64(maxLength), qint64(m_data.size() - m_pos), 1 + (m_pos % 97)});
        if (n <= 0) {
            *received = 0;
            return Timeout;
        }
        std::memcpy(buffer, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        *received = int(n);
        return Ok;
    }
    Status interruptIn(QByteArray *data, int, int) override
    {
        *data = m_data.left(24);
        return Ok;
    }
    Status classRequest(quint8, const QByteArray &, int) override { return Ok; }
    void clearHalt() override {}

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // for the deferred deletion of answered commands
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    fuzzQuiet();
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));

    qint64 pos = 0;
    bwReadPtpUint16Array(data, &pos);
    pos = 0;
    bwReadPtpString(data, &pos);
    for (quint16 type : {0x0001, 0x0004, 0x0006, 0x0008, 0x000A, 0xFFFF, 0x4004}) {
        pos = 0;
        bwReadPtpVariant(type, data, &pos);
    }
    BwPtpCameraControl::liveViewFrame(data);

    {
        EchoCamera camera(data);
        camera.getDeviceProperties(); // settings read their description and value from the same bytes
        camera.pollEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    BwPtpUsbLink link(std::make_unique<StreamPort>(data));
    link.open();
    BwPtpTransaction transaction;
    transaction.operation = 0x1009;
    for (int i = 0; i < 3 && !link.gone(); ++i)
        link.transact(transaction);
    BwPtpEvent event;
    link.readEvent(&event, 0);
    return 0;
}
