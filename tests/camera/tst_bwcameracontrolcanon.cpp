/*
 * Drives BwCameraControlCanon against BwSimulatedEdsSdk. The simulator records the commands sent,
 * holds each camera's property values and allowed elements, counts live objects, and can make a
 * named call fail with a chosen error. The tests cover opening a session and which property
 * objects exist afterwards, device info, capture and download, error logging, live view, lens
 * drive parameters, event logging, property signals and the keep-alive command. Each test builds
 * its own simulator with one camera, and sdk.camera(ref) gives access to that camera's state.
 */
#include "camera/bwcameracontrolcanon.h"
#include "camera/bwcanoncameraproperty.h"
#include "camera/simulation/bwsimulatededssdk.h"

#include <QSignalSpy>
#include <QTest>

// The Canon driver on the simulated Canon camera layer.
class TestBwCameraControlCanon : public QObject
{
    Q_OBJECT

private slots:
    void openSessionAcceptsInternalError_data();
    void openSessionAcceptsInternalError();
    void deviceInfo();
    void deviceInfoFailure();
    void captureAndDownload_data();
    void captureAndDownload();
    void downloadFailures();
    void liveView();
    void lensDrive_data();
    void lensDrive();
    void eventsOnlyLogged();
    void propertyEvents();
    void keepAlive();
};

void TestBwCameraControlCanon::openSessionAcceptsInternalError_data()
{
    QTest::addColumn<quint32>("error");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("settings");
    // "error" is injected into the openSession call, "result" is the expected return value, and
    // "settings" is how many of the seven listed properties are non-null afterwards.
    QTest::newRow("ok") << quint32(Eds::Ok) << 0 << 7;
    // An internal error still returns 0 and creates all seven properties.
    QTest::newRow("internal error counts as open") << quint32(Eds::InternalError) << 0 << 7;
    // Device busy returns 1, creates no properties and logs "Error: Device busy" once.
    QTest::newRow("device busy") << quint32(Eds::DeviceBusy) << 1 << 0;
}

void TestBwCameraControlCanon::openSessionAcceptsInternalError()
{
    QFETCH(quint32, error);
    QFETCH(int, result);
    QFETCH(int, settings);
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    sdk.failCall(QStringLiteral("openSession"), error);
    QSignalSpy errors(&canon, &BwCameraControl::errorLog);
    QCOMPARE(canon.openSession(), result);
    // focalLength, compression and exposureIndicate stay null even after a successful open.
    const QList<BwCameraProperty *> all = {canon.battery(), canon.aperature(), canon.shutter(), canon.iso(),
                                           canon.programMode(), canon.whiteBalance(), canon.imageFormat()};
    // count_if counts the pointers that are not null.
    QCOMPARE(int(std::count_if(all.begin(), all.end(), [](BwCameraProperty *p) { return p; })), settings);
    QCOMPARE(errors.size(), result ? 1 : 0);
    if (result)
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Error: Device busy"));
    QVERIFY(!canon.focalLength() && !canon.compression() && !canon.exposureIndicate());
}

void TestBwCameraControlCanon::deviceInfo()
{
    BwSimulatedEdsSdk sdk;
    // The name given to addCamera becomes the model. The manufacturer is always "Canon", and the
    // serial comes from the simulator.
    BwCameraControlCanon canon(&sdk, sdk.addCamera("Canon Model 7"));
    canon.getDeviceInfo();
    QCOMPARE(canon.getModel(), QStringLiteral("Canon Model 7"));
    QCOMPARE(canon.getManufacture(), QStringLiteral("Canon"));
    QCOMPARE(canon.getDeviceSerial(), QStringLiteral("0420101234"));
    QCOMPARE(canon.getProtocol(), QStringLiteral("Canon"));
}

void TestBwCameraControlCanon::deviceInfoFailure()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    sdk.failCall(QStringLiteral("getDeviceInfo"), Eds::DeviceNotFound);
    sdk.failCall(QStringLiteral("getPropertyData"), Eds::DeviceNotFound);
    QSignalSpy errors(&canon, &BwCameraControl::errorLog);
    canon.getDeviceInfo();
    QCOMPARE(canon.getModel(), QStringLiteral("???"));
    QCOMPARE(canon.getDeviceSerial(), QStringLiteral("???"));
    QCOMPARE(canon.getManufacture(), QStringLiteral("Canon"));
    QCOMPARE(errors.size(), 2);
}

void TestBwCameraControlCanon::captureAndDownload_data()
{
    QTest::addColumn<bool>("toHost");
    QTest::newRow("to the card") << false;
    QTest::newRow("to the computer") << true;
}

void TestBwCameraControlCanon::captureAndDownload()
{
    QFETCH(bool, toHost);
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    // The folder part "../" is dropped, so the emitted name is just "IMG_0042.JPG".
    sdk.camera(ref).pictureName = "../IMG_0042.JPG";
    BwCameraControlCanon canon(&sdk, ref);
    QCOMPARE(canon.openSession(), 0);
    QVERIFY(canon.setSaveToRam(toHost));
    // The simulator's SaveTo value becomes 2 for the computer and 1 for the card.
    QCOMPARE(sdk.camera(ref).values.value(Eds::SaveTo), toHost ? 2u : 1u);
    QSignalSpy images(&canon, &BwCameraControl::newImage);
    QCOMPARE(canon.takeImage(), 0);
    // The image arrives after takeImage returns, so the check waits while events run.
    QTRY_COMPARE(images.size(), 1);
    QCOMPARE(images.first().at(0).toByteArray(), sdk.camera(ref).picture);
    QCOMPARE(images.first().at(1).toString(), QStringLiteral("IMG_0042.JPG"));
    QCOMPARE(sdk.liveObjects(), 0); // the memory stream was released
    sdk.failCall(QStringLiteral("sendCommand"), Eds::DeviceBusy);
    // When sendCommand fails with device busy, takeImage returns 2.
    QCOMPARE(canon.takeImage(), 2);
}

void TestBwCameraControlCanon::downloadFailures()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    QSignalSpy errors(&canon, &BwCameraControl::errorLog);
    // An unknown handle gives the name "unknown" and empty bytes, and each lookup logs one error.
    QCOMPARE(canon.getImageName(0x9999), QStringLiteral("unknown"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(canon.getImage(quint64(0x9999)).isEmpty());
    QCOMPARE(errors.size(), 2);
}

void TestBwCameraControlCanon::liveView()
{
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    BwCameraControlCanon canon(&sdk, ref);
    QVERIFY(canon.hasLiveView());
    QVERIFY(!canon.inLiveView());
    QSignalSpy frames(&canon, &BwCameraControl::newLiveViewImage);
    QVERIFY(canon.requestLiveViewImage()); // not in live view: nothing
    QCOMPARE(frames.size(), 0);
    canon.startLiveView();
    QVERIFY(canon.inLiveView());
    // Starting live view sets the simulator's EvfOutputDevice to 3.
    QCOMPARE(sdk.camera(ref).values.value(Eds::EvfOutputDevice), 3u);
    // In live view, each request emits one frame holding the simulator's liveViewFrame bytes.
    QVERIFY(canon.requestLiveViewImage());
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().first().toByteArray(), sdk.camera(ref).liveViewFrame);
    canon.stopLiveView();
    QVERIFY(!canon.inLiveView());
    // After stopping, no simulator objects remain alive.
    QCOMPARE(sdk.liveObjects(), 0);
}

void TestBwCameraControlCanon::lensDrive_data()
{
    QTest::addColumn<bool>("far");
    QTest::addColumn<uint>("steps");
    QTest::addColumn<int>("parameter");
    // Near with 9 steps sends 1, and near with 10 or 99 sends 2. Far sends 0x8003 for 100 and
    // 0x8001 for 0, both with 0x8000 set, which the near rows never have.
    QTest::newRow("near 9") << false << 9u << 1;
    QTest::newRow("near 10") << false << 10u << 2;
    QTest::newRow("near 99") << false << 99u << 2;
    QTest::newRow("far 100") << true << 100u << 0x8003;
    QTest::newRow("far 0") << true << 0u << 0x8001;
}

void TestBwCameraControlCanon::lensDrive()
{
    QFETCH(bool, far);
    QFETCH(uint, steps);
    QFETCH(int, parameter);
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    canon.manualFocus(far, steps);
    // Each manualFocus sends EvfAf with 0 first, then DriveLensEvf with the parameter.
    QCOMPARE(sdk.sentCommands(), (QList<QPair<quint32, qint32>>{{Eds::EvfAf, 0}, {Eds::DriveLensEvf, parameter}}));
}

void TestBwCameraControlCanon::eventsOnlyLogged()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    QSignalSpy debug(&canon, &BwCameraControl::debugLog);
    QSignalSpy notify(&canon, &BwCameraControl::newImageNotify);
    // Raw events and property events only add debug lines: two lines, and no image notification.
    canon.edsEvent(0x0205, 0x42);
    canon.edsPropertyEvent(Eds::PropertyChanged, 0x0107, 0);
    QCOMPARE(notify.size(), 0);
    QCOMPARE(debug.size(), 2);
    QCOMPARE(debug.at(0).first().toString(), QStringLiteral("EDS Event: 0x205,0x42"));
    // Event values are logged in hex without padding.
    QCOMPARE(debug.at(1).first().toString(), QStringLiteral("EDS Property Event: 0x101, 0x107, 0x0"));
}

void TestBwCameraControlCanon::propertyEvents()
{
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    BwCameraControlCanon canon(&sdk, ref);
    // Opening the session is what creates the iso property.
    canon.openSession();
    BwCameraProperty *iso = canon.iso();
    QSignalSpy changedEnum(iso, &BwCameraProperty::changedEnum);
    QSignalSpy text(iso, &BwCameraProperty::changedText);
    sdk.camera(ref).values[Eds::IsoSpeed] = 0x58;
    // A PropertyChanged event rereads the value, and 0x58 is emitted as the text "400".
    sdk.emitPropertyEvent(ref, Eds::PropertyChanged, Eds::IsoSpeed);
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.first().first().toString(), QStringLiteral("400"));
    sdk.camera(ref).elements[Eds::IsoSpeed] = {0x48, 0x58};
    // A PropertyDescChanged event reloads the allowed list, emitting changedEnum once and leaving
    // two allowed values.
    sdk.emitPropertyEvent(ref, Eds::PropertyDescChanged, Eds::IsoSpeed);
    QCOMPARE(changedEnum.size(), 1);
    QCOMPARE(iso->allowedValues().size(), 2);
}

void TestBwCameraControlCanon::keepAlive()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    canon.pollEvents(); // the first tick sends one
    for (int i = 0; i < 99; ++i)
        canon.pollEvents();
    // The next 99 ticks send nothing more. The 101st tick sends the second command, so there is
    // one command every 100 polls.
    QCOMPARE(sdk.sentCommands().size(), 1);
    canon.pollEvents();
    QCOMPARE(sdk.sentCommands().size(), 2);
    // The command sent is ExtendShutDownTimer with parameter 0.
    QCOMPARE(sdk.sentCommands().first(), (QPair<quint32, qint32>{Eds::ExtendShutDownTimer, 0}));
}

QTEST_MAIN(TestBwCameraControlCanon)
#include "tst_bwcameracontrolcanon.moc"
