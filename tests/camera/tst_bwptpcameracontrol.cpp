/*
 * Drives the PTP camera driver against a simulated camera through the threaded transport, using
 * the SimulatedCamera helper. Its second argument decides whether settings are built. The tests
 * cover parsing device info, including malformed data, and capture with vendor-specific operations
 * and fallbacks. They also cover timeouts and late replies, loss of the device during a transfer,
 * replies that arrive after the driver is gone, live view for Nikon and Canon, Nikon event polling
 * and save-to-RAM handling. Many results arrive asynchronously, so the tests poll with QTRY or
 * qWaitFor, or wait for settings to settle.
 */
#include "simulatedcamera.h"

#include "camera/bwptpcameraproperty.h"
#include "camera/bwptpcodes.h"
#include "camera/bwptptransport.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Needed so Ptp::Vendor can be used as a QTest data column.
Q_DECLARE_METATYPE(Ptp::Vendor)

// The PTP driver against the simulated camera through the threaded transport.
class TestBwPtpCameraControl : public QObject
{
    Q_OBJECT

private slots:
    void deviceInfo_data();
    void deviceInfo();
    void deviceInfoWithoutSettingsBuildsNone();
    void malformedDeviceInfo_data();
    void malformedDeviceInfo();
    void captureAndDownload_data();
    void captureAndDownload();
    void takeImageFallbacks_data();
    void takeImageFallbacks();
    void downloadThatCannotStart();
    void synchronousTimeoutThenLateReply();
    void cameraVanishesMidTransfer();
    void replyAfterDriverDeleted();
    void nikonLiveView();
    void canonLiveViewSwitch();
    void liveViewFrame_data();
    void liveViewFrame();
    void prohibitionText();
    void nikonEventPoll();
    void saveToRamByVendor();
    void sessionOpeningWaitsThenPollsWhenReady();
};

void TestBwPtpCameraControl::deviceInfo_data()
{
    QTest::addColumn<Ptp::Vendor>("vendor");
    QTest::addColumn<int>("expectedVendor");
    QTest::addColumn<QString>("model");
    QTest::newRow("generic") << Ptp::Generic << int(Ptp::Generic) << "PTP Cam 1";
    QTest::newRow("canon") << Ptp::Canon << int(Ptp::Canon) << "Canon Model 50";
    QTest::newRow("nikon") << Ptp::Nikon << int(Ptp::Nikon) << "Sim 90";
}

void TestBwPtpCameraControl::deviceInfo()
{
    QFETCH(Ptp::Vendor, vendor);
    QFETCH(int, expectedVendor);
    QFETCH(QString, model);
    SimulatedCamera sim(vendor);
    // SimulatedCamera opens the session on construction, so the device already reports an open
    // session.
    QVERIFY(sim.device->sessionOpen());
    QVERIFY(sim.driver->isReady());
    QCOMPARE(sim.driver->vendor(), expectedVendor);
    QCOMPARE(sim.driver->getModel(), model);
    QVERIFY(!sim.driver->getDeviceSerial().isEmpty());
    QCOMPARE(sim.driver->getProtocol(), QStringLiteral("PTP"));
    // Settings fill in asynchronously; settled waits until the property has its value.
    QVERIFY(SimulatedCamera::settled(sim.driver->aperature()));
    // The aperture value is held in hundredths, so 560 shows as "5.6" (and 800 as "8" in
    // nikonEventPoll).
    QCOMPARE(sim.driver->aperature()->value().toInt(), 560);
    QCOMPARE(sim.driver->aperature()->strValue(), QStringLiteral("5.6"));
    // Aperture values are shown sorted ascending, whatever the camera's order.
    QCOMPARE(sim.driver->aperature()->allowedValues().first().toInt(), 280);
    QVERIFY(!sim.driver->aperature()->isReadOnly());
    QVERIFY(SimulatedCamera::settled(sim.driver->battery()));
    QVERIFY(sim.driver->battery()->isReadOnly());
    QCOMPARE(sim.driver->battery()->strValue(), QStringLiteral("80%"));
    QVERIFY(SimulatedCamera::settled(sim.driver->imageFormat()));
    QCOMPARE(sim.driver->imageFormat()->value().toString(), QStringLiteral("4288x2848"));
    // Only the Nikon driver builds an exposure indicator.
    QCOMPARE(sim.driver->exposureIndicate() != nullptr, vendor == Ptp::Nikon);
}

void TestBwPtpCameraControl::deviceInfoWithoutSettingsBuildsNone()
{
    // With settings turned off, device info is still read but no properties are created.
    SimulatedCamera sim(Ptp::Nikon, false);
    QCOMPARE(sim.driver->getModel(), QStringLiteral("Sim 90"));
    QVERIFY(!sim.driver->aperature());
    QVERIFY(!sim.driver->battery());
    QVERIFY(!sim.driver->exposureIndicate());
}

void TestBwPtpCameraControl::malformedDeviceInfo_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<int>("operations");
    // Version fields, empty description, mode, then an operations array.
    const QByteArray head = QByteArray::fromHex("6400" "06000000" "6400" "00" "0000");
    QTest::newRow("empty") << QByteArray("") << 0;
    // The count claims far more codes than follow, so parsing must stop at the end of the data and
    // keep only the two whole codes.
    QTest::newRow("huge count, two codes") << head + QByteArray::fromHex("ffffff7f" "0110" "0210") << 2;
    // An all-ones count must yield no codes at all.
    QTest::newRow("negative count") << head + QByteArray::fromHex("ffffffff" "0110") << 0;
    // Three codes are announced but only one is whole before the data ends, so one is kept.
    QTest::newRow("cut inside a code") << head + QByteArray::fromHex("03000000" "0110" "02") << 1;
}

void TestBwPtpCameraControl::malformedDeviceInfo()
{
    QFETCH(QByteArray, info);
    QFETCH(int, operations);
    auto device = BwSimulatedPtpCamera::create(Ptp::Generic);
    device->setRawDeviceInfo(info);
    SimulatedCamera sim(Ptp::Generic, true, device);
    QCOMPARE(sim.driver->supportedOperations().size(), operations);
    // Whatever the data, the vendor falls back to generic and the model stays empty.
    QCOMPARE(sim.driver->vendor(), int(Ptp::Generic));
    QVERIFY(sim.driver->getModel().isEmpty());
}

void TestBwPtpCameraControl::captureAndDownload_data()
{
    QTest::addColumn<Ptp::Vendor>("vendor");
    QTest::addColumn<bool>("toRam");
    QTest::addColumn<quint16>("operation");
    QTest::newRow("generic") << Ptp::Generic << false << quint16(Ptp::InitiateCapture);
    QTest::newRow("canon") << Ptp::Canon << false << quint16(Ptp::CanonRemoteRelease);
    QTest::newRow("nikon to card") << Ptp::Nikon << false << quint16(Ptp::InitiateCapture);
    QTest::newRow("nikon to RAM") << Ptp::Nikon << true << quint16(Ptp::NikonInitiateCaptureRecInSdram);
}

void TestBwPtpCameraControl::captureAndDownload()
{
    QFETCH(Ptp::Vendor, vendor);
    QFETCH(bool, toRam);
    QFETCH(quint16, operation);
    SimulatedCamera sim(vendor);
    // Only Nikon accepts save-to-RAM; the other vendors return false.
    QCOMPARE(sim.driver->setSaveToRam(toRam), vendor == Ptp::Nikon);
    QSignalSpy notify(sim.driver.get(), &BwCameraControl::newImageNotify);
    QSignalSpy images(sim.driver.get(), &BwCameraControl::newImage);
    // Received operations are cleared so the check sees only what takeImage sent.
    sim.device->clearReceived();
    QCOMPARE(sim.driver->takeImage(), 0);
    QVERIFY(sim.device->receivedOperations().contains(operation));
    // takeImage returns before the download finishes, so the image signal is polled for up to five
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!images.isEmpty(), 5000);
    QCOMPARE(notify.size(), 1);
    // The expected bytes are read from the simulated camera's object at that handle.
    const QByteArray expected = sim.device->object(0x10001).data;
    QVERIFY(!expected.isEmpty());
    QCOMPARE(images.first().at(0).toByteArray(), expected);
    QCOMPARE(images.first().at(1).toString(), QStringLiteral("DSC_0001.JPG"));
    QVERIFY(!QImage::fromData(images.first().at(0).toByteArray()).isNull());
}

void TestBwPtpCameraControl::takeImageFallbacks_data()
{
    QTest::addColumn<Ptp::Vendor>("vendor");
    QTest::addColumn<QList<quint16>>("failing");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("errorLines");
    // Where every capture operation fails, takeImage returns 2 and logs one error line. Where a
    // fallback operation succeeds, it returns 0 and logs none.
    QTest::newRow("generic fails") << Ptp::Generic << QList<quint16>{Ptp::InitiateCapture} << 2 << 1;
    QTest::newRow("canon release fails, capture works")
        << Ptp::Canon << QList<quint16>{Ptp::CanonRemoteRelease} << 0 << 0;
    QTest::newRow("nikon RAM captures fail, capture works")
        << Ptp::Nikon
        << QList<quint16>{Ptp::NikonInitiateCaptureRecInSdram, Ptp::NikonAfAndCaptureRecInSdram} << 0 << 0;
    QTest::newRow("nikon all fail")
        << Ptp::Nikon
        << QList<quint16>{Ptp::NikonInitiateCaptureRecInSdram, Ptp::NikonAfAndCaptureRecInSdram,
                          Ptp::InitiateCapture}
        << 2 << 1;
}

void TestBwPtpCameraControl::takeImageFallbacks()
{
    QFETCH(Ptp::Vendor, vendor);
    QFETCH(QList<quint16>, failing);
    QFETCH(int, result);
    QFETCH(int, errorLines);
    // Save-to-RAM is forced on for every vendor, so Nikon first tries its SDRAM captures.
    SimulatedCamera sim(vendor, false);
    sim.driver->setSaveToRam(true);
    for (quint16 op : failing)
        sim.device->failOperation(op, Ptp::GeneralError);
    QSignalSpy errors(sim.driver.get(), &BwCameraControl::errorLog);
    QSignalSpy debug(sim.driver.get(), &BwCameraControl::debugLog);
    QCOMPARE(sim.driver->takeImage(), result);
    QCOMPARE(errors.size(), errorLines);
    if (errorLines)
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Take image error: 0x2002, General Error"));
    if (vendor == Ptp::Nikon) {
        int sdramLines = 0;
        for (const QList<QVariant> &line : debug)
            sdramLines += line.first().toString().startsWith(QLatin1String("Take image to SDRam"));
        QCOMPARE(sdramLines, 2);
    }
}

void TestBwPtpCameraControl::downloadThatCannotStart()
{
    SimulatedCamera sim(Ptp::Generic, false);
    QSignalSpy notify(sim.driver.get(), &BwCameraControl::newImageNotify);
    QSignalSpy images(sim.driver.get(), &BwCameraControl::newImage);
    // Handle 0 is ignored by newImageRaw, but downloadImageRaw still announces both handles.
    sim.driver->newImageRaw(0); // ignored by the interface
    QCOMPARE(notify.size(), 0);
    sim.driver->downloadImageRaw(0);
    sim.driver->downloadImageRaw(0x777); // no such object: size 0
    QCOMPARE(notify.size(), 2);
    // roundTrip and processEvents let any queued reply arrive before checking that no image was
    // produced.
    sim.roundTrip();
    QCoreApplication::processEvents();
    QCOMPARE(images.size(), 0);
    QVERIFY(sim.driver->getImage(quint64(0x777)).isEmpty());
}

void TestBwPtpCameraControl::synchronousTimeoutThenLateReply()
{
    SimulatedCamera sim(Ptp::Generic, false);
    // A 100 ms timeout against a 400 ms delay makes the size query give up and return 0.
    sim.driver->transport()->setTimeout(100);
    sim.device->delayOperation(Ptp::GetObjectInfo, 400);
    const quint32 handle = sim.device->addObject({QStringLiteral("late.jpg"), 0x3801, "xyz"}, false);
    QCOMPARE(sim.driver->getPtpObjectSize(handle), 0u);
    // The late reply arrives after its command is gone and reaches nothing;
    // the next command, queued behind it, gets its own answer.
    sim.device->delayOperation(Ptp::GetObjectInfo, 0);
    sim.driver->transport()->setTimeout(30000);
    // With the delay removed and a long timeout, the same query returns the object's 3 bytes.
    QCOMPARE(sim.driver->getPtpObjectSize(handle), 3u);
}

void TestBwPtpCameraControl::cameraVanishesMidTransfer()
{
    SimulatedCamera sim(Ptp::Generic, false);
    QSignalSpy images(sim.driver.get(), &BwCameraControl::newImage);
    QSignalSpy errors(sim.driver.get(), &BwCameraControl::errorLog);
    // The simulated camera disappears while the image data is being sent.
    sim.device->unplugDuring(Ptp::GetObject);
    QCOMPARE(sim.driver->takeImage(), 0);
    // takeImage succeeds, but the download then loses the device; the test waits until the
    // transport reports it.
    QVERIFY(QTest::qWaitFor([&] { return sim.driver->transport()->deviceLost(); }, 5000));
    QCOMPARE(images.size(), 0);
    QVERIFY(!errors.isEmpty());
    // Later transactions answer at once with no response.
    QCOMPARE(sim.driver->takeImage(), 2);
}

void TestBwPtpCameraControl::replyAfterDriverDeleted()
{
    auto sim = std::make_unique<SimulatedCamera>(Ptp::Nikon, true);
    sim->device->delayOperation(Ptp::GetDevicePropDesc, 100);
    sim->driver->aperature()->update();
    // getDeviceProperties builds new settings while the delayed property replies are still
    // pending.
    sim->driver->getDeviceProperties(); // replaces the settings while replies are out
    const QPointer<BwCameraProperty> aperture = sim->driver->aperature();
    QVERIFY(aperture);
    sim->driver.reset();
    // The link went with the driver, so nothing is left to carry a late
    // reply, and the settings went too.
    QCOMPARE(sim->device.use_count(), 1L);
    QVERIFY(aperture.isNull());
    // Replies posted before are dropped with their receivers.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The request had already reached the camera before the driver went away.
    QVERIFY(sim->device->receivedOperations().contains(Ptp::GetDevicePropDesc));
}

void TestBwPtpCameraControl::nikonLiveView()
{
    SimulatedCamera sim(Ptp::Nikon, false);
    QVERIFY(sim.driver->hasLiveView());
    QVERIFY(!sim.driver->inLiveView());
    QSignalSpy messages(sim.driver.get(), &BwCameraControl::messageLog);
    sim.driver->startLiveView();
    QVERIFY(messages.contains({QStringLiteral("Live view started.")}));
    QVERIFY(sim.driver->inLiveView());
    // Starting Nikon live view sets the recording-media property to 1, and stopping it sets it
    // back to 0.
    QCOMPARE(sim.device->propertyValue(Ptp::NikonRecordingMedia).toInt(), 1);
    QSignalSpy frames(sim.driver.get(), &BwCameraControl::newLiveViewImage);
    QVERIFY(sim.driver->requestLiveViewImage());
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 5000);
    const QImage frame = QImage::fromData(frames.first().first().toByteArray());
    // The simulated camera sends 160x120 frames.
    QCOMPARE(frame.size(), QSize(160, 120));
    sim.driver->stopLiveView();
    QVERIFY(!sim.driver->inLiveView());
    QCOMPARE(sim.device->propertyValue(Ptp::NikonRecordingMedia).toInt(), 0);
}

void TestBwPtpCameraControl::canonLiveViewSwitch()
{
    SimulatedCamera sim(Ptp::Canon, false);
    QVERIFY(sim.driver->hasLiveView());
    sim.driver->startLiveView();
    QVERIFY(sim.driver->inLiveView());
    // Canon live view is switched on by setting the output device to 2; no frames are requested
    // through this driver.
    QCOMPARE(sim.driver->getPtpCanonProp32(Ptp::CanonEvfOutputDevice), 2u);
    QVERIFY(!sim.driver->requestLiveViewImage());
    sim.driver->stopLiveView();
    QVERIFY(!sim.driver->inLiveView());
    sim.device->failOperation(Ptp::CanonRequestDevPropValue, Ptp::GeneralError);
    // A failed Canon property read returns all ones.
    QCOMPARE(sim.driver->getPtpCanonProp32(Ptp::CanonEvfOutputDevice), 0xFFFFFFFFu);
}

void TestBwPtpCameraControl::liveViewFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("markerAt");
    QTest::addColumn<int>("frameSize");
    // The frame runs from the marker to the end: 700 - 384 = 316. A marker at 512 is taken over
    // one at 384, giving 700 - 512 = 188. With no marker the frame starts at 64: 601 - 64 = 537. A
    // 600-byte reply gives no frame at all.
    QTest::newRow("marker at 384") << 700 << 384 << 316;
    QTest::newRow("marker at 512 wins") << 700 << 512 << 188;
    QTest::newRow("no marker: from 64") << 601 << -1 << 537;
    QTest::newRow("600 bytes: no frame") << 600 << 384 << 0;
}

void TestBwPtpCameraControl::liveViewFrame()
{
    QFETCH(int, size);
    QFETCH(int, markerAt);
    QFETCH(int, frameSize);
    QByteArray reply(size, '\0');
    if (markerAt >= 0) {
        reply[markerAt] = char(0xFF);
        reply[markerAt + 1] = char(0xD8);
    }
    const QByteArray frame = BwPtpCameraControl::liveViewFrame(reply);
    QCOMPARE(frame.size(), frameSize);
    if (markerAt >= 0 && frameSize)
        QVERIFY(frame.startsWith("\xFF\xD8"));
}

void TestBwPtpCameraControl::prohibitionText()
{
    // 0x4001 has exactly two bits set, as the binary check below confirms. The expected text has
    // two parts joined by ", ".
    QCOMPARE(BwPtpCameraControl::liveViewProhibitionText(0x4001),
             QStringLiteral("Card is not inserted, The recording destination is the CF"));
    QCOMPARE(QString::number(0x4001, 2), QStringLiteral("100000000000001"));
    // The top bit alone has no text, so the result is empty.
    QCOMPARE(BwPtpCameraControl::liveViewProhibitionText(0x80000000u), QString());
}

void TestBwPtpCameraControl::nikonEventPoll()
{
    SimulatedCamera sim(Ptp::Nikon);
    BwCameraProperty *aperture = sim.driver->aperature();
    QVERIFY(SimulatedCamera::settled(aperture));
    QSignalSpy changed(aperture, &BwCameraProperty::changedValue);
    // A change made on the camera is announced and read back.
    sim.device->changePropertyValue(Ptp::FNumber, 800);
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 5000);
    QCOMPARE(aperture->value().toInt(), 800);
    QCOMPARE(aperture->strValue(), QStringLiteral("8"));
}

void TestBwPtpCameraControl::saveToRamByVendor()
{
    SimulatedCamera canon(Ptp::Canon, false);
    QVERIFY(!canon.driver->setSaveToRam(true));
    QVERIFY(!canon.driver->saveToRam());
    // Canon refuses save-to-RAM, and isBusy reports false for it.
    QVERIFY(!canon.driver->isBusy());
    SimulatedCamera nikon(Ptp::Nikon);
    // The recording-media property must be settled before save-to-RAM is switched on.
    QVERIFY(SimulatedCamera::settled(nikon.driver->property(Ptp::NikonRecordingMedia)));
    QVERIFY(nikon.driver->setSaveToRam(true));
    QVERIFY(nikon.driver->saveToRam());
    QVERIFY(QTest::qWaitFor([&] { return nikon.device->propertyValue(Ptp::NikonRecordingMedia).toInt() == 1; }));
    // The device-ready check fails with DeviceBusy only once, so the first isBusy reports busy and
    // the second does not.
    nikon.device->failOperation(Ptp::NikonDeviceReady, Ptp::DeviceBusy, 1);
    QVERIFY(nikon.driver->isBusy());
    QVERIFY(!nikon.driver->isBusy());
}

void TestBwPtpCameraControl::sessionOpeningWaitsThenPollsWhenReady()
{
    auto device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    device->delayOperation(Ptp::OpenSession, 1000);
    // The driver is built directly on a simulated link so the session timeout can be set before
    // the session opens.
    BwPtpCameraControlDevice driver(std::make_unique<BwSimulatedPtpLink>(device), QStringLiteral("sim:2"), QString());
    // A 100 ms session timeout against a 1000 ms delay on OpenSession makes openSession stop
    // waiting before the camera answers.
    driver.setSessionTimeout(100);
    driver.getDeviceInfo(); // Nikon: the event poll would run once ready
    // openSession reports success after its wait even though the session is not ready yet.
    // Readiness comes later, and only then does the Nikon event poll start.
    QCOMPARE(driver.openSession(), 1); // reports success after its wait
    QVERIFY(!driver.isReady());
    QTRY_VERIFY(driver.isReady());
    QTRY_VERIFY(device->receivedOperations().contains(Ptp::NikonGetEvent));
    QSignalSpy errors(&driver, &BwCameraControl::errorLog);
    driver.closeSession();
    QTRY_VERIFY(!driver.isReady());
    // Closing the session after it became ready logs no errors.
    QCOMPARE(errors.size(), 0);
}

QTEST_MAIN(TestBwPtpCameraControl)
#include "tst_bwptpcameracontrol.moc"
