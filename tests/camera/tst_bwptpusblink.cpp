/*
 * Runs the PTP driver over BwPtpUsbLink on top of a simulated USB port and checks the container
 * traffic it produces. UsbCamera wires a simulated camera to the link and records each container
 * written in state shared under a mutex. Scripted port faults make single transactions go wrong.
 * The tests compare a full session with the direct simulation, check container headers and
 * zero-length packets, and confirm that malformed replies, stalls and a vanished device are either
 * recovered from or reported. The last two tests parse event and response containers with no
 * simulated camera behind them.
 */
#include "simulatedcamera.h"

#include "camera/bwptpdata.h"
#include "camera/bwptptransport.h"
#include "camera/bwptpusblink.h"
#include "camera/simulation/bwsimulatedusbport.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(BwSimulatedUsbPort::Fault)

namespace {

// A driver whose transactions go through USB containers to the simulation.
struct UsbCamera
{
    // Device and port state are shared pointers, so both the port built in the constructor and the
    // test can reach them.
    std::shared_ptr<BwSimulatedPtpCamera> device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    std::shared_ptr<BwSimulatedUsbPort::Shared> usb = std::make_shared<BwSimulatedUsbPort::Shared>();
    std::unique_ptr<BwPtpCameraControlDevice> driver;

    explicit UsbCamera(int maxPacket = 512, int transferTimeoutMs = 10000)
    {
        // The port gets the shared state and the packet size; the link owns the port, and the
        // driver owns the link.
        auto link = std::make_unique<BwPtpUsbLink>(std::make_unique<BwSimulatedUsbPort>(device, usb, maxPacket));
        // Short timeouts let a stalled transfer give up quickly, as stalledReadIsCancelled does
        // with 200 ms.
        link->setTransferTimeout(transferTimeoutMs);
        driver = std::make_unique<BwPtpCameraControlDevice>(std::move(link), QStringLiteral("usb:sim"), QString());
        // Opening the session and reading device info here makes them the first two containers
        // written, which containerFraming relies on.
        driver->openSession();
        driver->getDeviceInfo();
    }

    QList<QByteArray> written()
    {
        // Copies the list while holding the shared mutex, as the other reads of the port state in
        // this file do.
        QMutexLocker lock(&usb->mutex);
        return usb->written;
    }
};

// The same session on any driver: settings, a change, a capture, a frame.
QList<QByteArray> runSession(BwPtpCameraControl *driver)
{
    QList<QByteArray> results;
    driver->getDeviceProperties();
    // If the ISO setting never settles, no result is collected and the caller's size check fails.
    if (!SimulatedCamera::settled(driver->iso()))
        return results;
    driver->iso()->setValue(800);
    QTest::qWaitFor([driver] { return driver->iso()->value().toInt() == 800; }, 5000);
    // The results are the ISO text after the change, the captured image bytes and one live-view
    // frame. Each is added only if it arrived in time.
    results.append(driver->iso()->strValue().toLatin1());
    QSignalSpy images(driver, &BwCameraControl::newImage);
    driver->setSaveToRam(false);
    driver->takeImage();
    if (QTest::qWaitFor([&] { return !images.isEmpty(); }, 5000))
        results.append(images.first().first().toByteArray());
    driver->startLiveView();
    QSignalSpy frames(driver, &BwCameraControl::newLiveViewImage);
    driver->requestLiveViewImage();
    if (QTest::qWaitFor([&] { return !frames.isEmpty(); }, 5000))
        results.append(frames.first().first().toByteArray());
    driver->stopLiveView();
    QTest::qWait(300); // the settings re-read after the last change
    return results;
}

} // namespace

// PTP over USB containers against the container-level simulation.
class TestBwPtpUsbLink : public QObject
{
    Q_OBJECT

private slots:
    void sameResultsAsDirectLink();
    void containerFraming();
    void zeroLengthPacketAfterWholePackets_data();
    void zeroLengthPacketAfterWholePackets();
    void zeroLengthPacketEndsReply_data();
    void zeroLengthPacketEndsReply();
    void malformedResponses_data();
    void malformedResponses();
    void stalledReadIsCancelled();
    void vanishInDataPhase();
    void eventContainers_data();
    void eventContainers();
    void responseParametersBounded();
};

void TestBwPtpUsbLink::sameResultsAsDirectLink()
{
    SimulatedCamera direct(Ptp::Nikon, false);
    UsbCamera usb;
    const QList<QByteArray> directResults = runSession(direct.driver.get());
    const QList<QByteArray> usbResults = runSession(usb.driver.get());
    // Three results means the direct session completed every step.
    QCOMPARE(directResults.size(), 3);
    QCOMPARE(usbResults, directResults);
    // The camera saw the same transactions, byte for byte. Reads that
    // events trigger interleave by timing, and the event poll runs on a
    // timer, so they are compared as sets.
    auto transactions = [](const BwSimulatedPtpCamera &camera) {
        QList<QByteArray> list;
        for (const BwPtpTransaction &t : camera.receivedTransactions()) {
            // Event polls are left out because their number depends on timing.
            if (t.operation == Ptp::NikonGetEvent)
                continue;
            // Each transaction is rebuilt as a command container with transaction id 0 plus its
            // outgoing data. Equal operations, parameters and data therefore give equal bytes on
            // both links.
            list.append(BwPtpUsbLink::container(BwPtpUsbLink::Command, t.operation, 0,
                                                BwPtpUsbLink::parameterBytes(t.parameters)) + t.dataOut);
        }
        // Sorting makes the two lists comparable as multisets.
        std::sort(list.begin(), list.end());
        return list;
    };
    QCOMPARE(transactions(*usb.device), transactions(*direct.device));
}

void TestBwPtpUsbLink::containerFraming()
{
    UsbCamera usb;
    usb.driver->setPtpParameter16(Ptp::ExposureIndex, 400);
    const QList<QByteArray> written = usb.written();
    // Each header holds a 32-bit length, a 16-bit type (1 for a command, 2 for data), the
    // operation code and a 32-bit transaction id, all little-endian.
    QVERIFY(written.size() >= 4);
    // OpenSession: transaction 0 with the session id.
    QCOMPARE(written[0], QByteArray::fromHex("10000000" "0100" "0210" "00000000" "01000000"));
    // GetDeviceInfo: transaction 1, no parameters.
    QCOMPARE(written[1], QByteArray::fromHex("0c000000" "0100" "0110" "01000000"));
    // SetDevicePropValue: command, then a data container of the same transaction.
    QCOMPARE(written[2], QByteArray::fromHex("10000000" "0100" "1610" "02000000" "0f500000"));
    // The data container is 14 bytes: the 12-byte header, then 400 written as 9001.
    QCOMPARE(written[3], QByteArray::fromHex("0e000000" "0200" "1610" "02000000" "9001"));
    QCOMPARE(usb.device->propertyValue(Ptp::ExposureIndex).toInt(), 400);
}

void TestBwPtpUsbLink::zeroLengthPacketAfterWholePackets_data()
{
    QTest::addColumn<int>("packet");
    QTest::addColumn<int>("valueBytes");
    QTest::addColumn<bool>("zeroLengthPacket");
    // A data container is its 12-byte header and the value.
    QTest::newRow("16 bytes, 16-byte packets") << 16 << 4 << true;
    // A 16-byte container fills 16- and 8-byte packets exactly, so a zero-length packet must
    // follow. With 14 bytes, or with 32-byte packets, the last packet is short and none is sent.
    QTest::newRow("16 bytes, 8-byte packets") << 8 << 4 << true;
    QTest::newRow("16 bytes, 32-byte packets") << 32 << 4 << false;
    QTest::newRow("14 bytes, 16-byte packets") << 16 << 2 << false;
    QTest::newRow("14 bytes, 8-byte packets") << 8 << 2 << false;
}

void TestBwPtpUsbLink::zeroLengthPacketAfterWholePackets()
{
    QFETCH(int, packet);
    QFETCH(int, valueBytes);
    QFETCH(bool, zeroLengthPacket);
    UsbCamera usb(packet);
    // A 32-bit exposure time makes a 16-byte data container, and a 16-bit ISO makes a 14-byte one.
    const int result = valueBytes == 4 ? usb.driver->setPtpParameter32(Ptp::ExposureTime, 250)
                                       : usb.driver->setPtpParameter16(Ptp::ExposureIndex, 400);
    QCOMPARE(result, int(Ptp::Ok));
    // The event poll runs transactions of its own before and after this one:
    // the setting's data container is looked up, not taken from the end.
    const QList<QByteArray> written = usb.written();
    qsizetype data = -1;
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Bytes 4 and 6 of a container hold its type and code. The loop keeps the last match.
        if (bwBaUint16(written.at(i), 4) == BwPtpUsbLink::Data && bwBaUint16(written.at(i), 6) == Ptp::SetDevicePropValue)
            data = i;
    }
    QVERIFY(data >= 0);
    QCOMPARE(written.at(data).size(), 12 + valueBytes);
    // A zero-length packet is recorded as an empty entry right after the data container.
    QCOMPARE(data + 1 < written.size() && written.at(data + 1).isEmpty(), zeroLengthPacket);
}

void TestBwPtpUsbLink::zeroLengthPacketEndsReply_data()
{
    QTest::addColumn<int>("packet");
    QTest::addColumn<int>("containerBytes"); // 12-byte header and the picture
    // The link reads at most 1 MiB at once; a container of whole packets
    // read to its exact end leaves the device's zero-length packet to come.
    const int read = 1 << 20;
    QTest::newRow("four packets") << 512 << 4 * 512;
    QTest::newRow("one read") << 512 << read;
    QTest::newRow("one read and a byte") << 512 << read + 1;
    QTest::newRow("one read and a packet less a byte") << 512 << read + 511;
    // 1 MiB and 1 MiB + 512 are whole packets, while the rows with an extra byte or a packet less
    // a byte end short. The 64-byte row checks a smaller packet size at the same boundary.
    QTest::newRow("one read and a packet") << 512 << read + 512;
    QTest::newRow("two reads") << 512 << 2 * read;
    QTest::newRow("one read and a 64-byte packet") << 64 << read + 64;
}

// Pictures whose data container fills whole packets arrive whole, and the
// next transaction reads its own response, not the zero-length packet.
void TestBwPtpUsbLink::zeroLengthPacketEndsReply()
{
    QFETCH(int, packet);
    QFETCH(int, containerBytes);
    UsbCamera usb(packet);
    // Byte values cycle through 0 to 252, so a dropped or shifted byte breaks the comparison.
    QByteArray picture(containerBytes - 12, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i % 253);
    const quint32 handle = usb.device->addObject({QStringLiteral("big.jpg"), 0x3801, picture}, false);
    QCOMPARE(usb.driver->getImage(quint64(handle)), picture);
    // The size query must read its own response rather than a leftover zero-length packet. The
    // second getImage then repeats the whole transfer.
    QCOMPARE(usb.driver->getPtpObjectSize(handle), quint32(picture.size()));
    QCOMPARE(usb.driver->getImage(quint64(handle)).size(), picture.size());
    QMutexLocker lock(&usb.usb->mutex);
    // An empty class-request list means the link never needed to recover.
    QCOMPARE(usb.usb->classRequests, QList<quint8>{});
}

void TestBwPtpUsbLink::malformedResponses_data()
{
    QTest::addColumn<BwSimulatedUsbPort::Fault>("fault");
    QTest::newRow("40-byte response") << BwSimulatedUsbPort::OversizedResponse;
    QTest::newRow("wrong transaction id") << BwSimulatedUsbPort::WrongTransactionId;
    QTest::newRow("event instead of response") << BwSimulatedUsbPort::WrongContainerType;
    QTest::newRow("short header") << BwSimulatedUsbPort::ShortHeader;
}

void TestBwPtpUsbLink::malformedResponses()
{
    QFETCH(BwSimulatedUsbPort::Fault, fault);
    UsbCamera usb;
    // The fault applies to the next GetObjectInfo.
    BwSimulatedUsbPort::scriptFault(*usb.usb, fault, Ptp::GetObjectInfo);
    const quint32 handle = usb.device->addObject({QStringLiteral("a.jpg"), 0x3801, "12345"}, false);
    // The malformed reply makes the size read fail, giving 0.
    QCOMPARE(usb.driver->getPtpObjectSize(handle), 0u);
    {
        QMutexLocker lock(&usb.usb->mutex);
        // Recovery sends exactly one class request, 0x64.
        QCOMPARE(usb.usb->classRequests, QList<quint8>{0x64});
    }
    // The exchange recovers: the next transaction is answered.
    QCOMPARE(usb.driver->getPtpObjectSize(handle), 5u);
    QCOMPARE(usb.driver->getImage(quint64(handle)), QByteArray("12345"));
}

void TestBwPtpUsbLink::stalledReadIsCancelled()
{
    UsbCamera usb(512, 200);
    BwSimulatedUsbPort::scriptFault(*usb.usb, BwSimulatedUsbPort::StallAfterCommand, Ptp::GetDevicePropValue);
    // With a 200 ms transfer timeout the stall fails the first property test quickly; the second
    // test of the same property succeeds.
    QVERIFY(!usb.driver->testPtpProperty(Ptp::ExposureIndex));
    QVERIFY(usb.driver->testPtpProperty(Ptp::ExposureIndex));
}

void TestBwPtpUsbLink::vanishInDataPhase()
{
    UsbCamera usb;
    QSignalSpy images(usb.driver.get(), &BwCameraControl::newImage);
    BwSimulatedUsbPort::scriptFault(*usb.usb, BwSimulatedUsbPort::VanishInData, Ptp::GetObject);
    // takeImage returns 0 even though the device vanishes during the GetObject data phase. The
    // loss only shows up later through the transport.
    QCOMPARE(usb.driver->takeImage(), 0);
    QVERIFY(QTest::qWaitFor([&] { return usb.driver->transport()->deviceLost(); }, 5000));
    QCOMPARE(images.size(), 0);
    // After the loss no image is emitted, and the driver is no longer ready.
    QVERIFY(!usb.driver->isReady());
}

void TestBwPtpUsbLink::eventContainers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QList<quint32>>("parameters");
    // An event container is the 12-byte header with type 4, then up to three 32-bit parameters.
    QTest::newRow("object added") << QByteArray::fromHex("10000000" "0400" "0240" "00000000" "05000000")
                                  << quint16(0x4002) << QList<quint32>{5};
    QTest::newRow("three parameters") << QByteArray::fromHex("18000000" "0400" "0640" "00000000" "01000000" "02000000" "03000000")
                                      << quint16(0x4006) << QList<quint32>{1, 2, 3};
    // 28 bytes exceed 12 + 3*4 = 24, and a response of type 3 is not an event. Both yield code 0
    // with no parameters.
    QTest::newRow("too long") << QByteArray(28, '\x1c') << quint16(0) << QList<quint32>{};
    QTest::newRow("not an event") << QByteArray::fromHex("0c000000" "0300" "0120" "00000000") << quint16(0)
                                  << QList<quint32>{};
}

namespace {

// Interrupt endpoint that hands out one fixed transfer.
class OneEventPort : public BwUsbPort
{
public:
    explicit OneEventPort(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool open() override { return true; }
    void close() override {}
    int maxPacketSize() const override { return 512; }
    Status bulkOut(const QByteArray &, int) override { return Ok; }
    // Every bulk read times out with nothing received, so only the interrupt path delivers data.
    Status bulkIn(char *, int, int *received, int) override
    {
        *received = 0;
        return Timeout;
    }
    Status interruptIn(QByteArray *data, int, int) override
    {
        *data = m_bytes;
        return Ok;
    }
    Status classRequest(quint8, const QByteArray &, int) override { return Ok; }
    void clearHalt() override {}

private:
    QByteArray m_bytes;
};

} // namespace

void TestBwPtpUsbLink::eventContainers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint16, code);
    QFETCH(QList<quint32>, parameters);
    BwPtpUsbLink link(std::make_unique<OneEventPort>(bytes));
    QVERIFY(link.open());
    BwPtpEvent event;
    // readEvent succeeds for every row, rejected containers included; the event fields show what
    // was accepted.
    QVERIFY(link.readEvent(&event, 10));
    QCOMPARE(event.code, code);
    QCOMPARE(event.parameters, parameters);
}

void TestBwPtpUsbLink::responseParametersBounded()
{
    // The declared length counts, not the bytes that happen to follow.
    const QByteArray container = QByteArray::fromHex("10000000" "0300" "0120" "01000000" "07000000" "08000000");
    // Declared length 16 leaves room for one parameter, so the trailing 8 is ignored.
    QCOMPARE(BwPtpUsbLink::containerParameters(container, 5), QList<quint32>{7});
    const QByteArray lying = QByteArray::fromHex("ff000000" "0300" "0120" "01000000" "07000000");
    // A declared length of 255, well past the bytes present, still reads only the one parameter
    // actually there.
    QCOMPARE(BwPtpUsbLink::containerParameters(lying, 5), QList<quint32>{7});
}

QTEST_MAIN(TestBwPtpUsbLink)
#include "tst_bwptpusblink.moc"
