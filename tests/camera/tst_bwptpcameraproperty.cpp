/*
 * Checks the PTP property classes against a simulated camera and against descriptions built by
 * hand. The value-text rows turn raw values into display text with no camera traffic. The other
 * tests let SimulatedCamera settle a property, then watch its signals, the transactions the device
 * received and the driver's debug log. The same pattern runs through them: a change goes out as
 * SetDevicePropValue, and the property's value only moves once the camera's reply is read back. No
 * write is sent when the index is out of range, when the change guard is set, or when the camera
 * identity makes every setting read-only.
 */
#include "simulatedcamera.h"

#include "camera/bwptpcameraproperty.h"
#include "camera/bwptpdata.h"

#include <QSignalSpy>
#include <QTest>

// PTP settings: descriptions, writes, guards and value texts.
class TestBwPtpCameraProperty : public QObject
{
    Q_OBJECT

private slots:
    void valueTexts_data();
    void valueTexts();
    void icons();
    void firstDescription();
    void sameDescriptionTwiceEmitsOnce();
    void rangeDescription();
    void writeSendsTypedBytes_data();
    void writeSendsTypedBytes();
    void valueChangesOnlyWhenCameraReports();
    void changeIndexGuards();
    void failedWriteKeepsValue();
    void d200AllReadOnly_data();
    void d200AllReadOnly();
    void exposureIndicatorFallback();
};

using PropertyFactory = BwPtpCameraProperty *(*)(BwPtpCameraControl *);
// Registers the factory pointer type so QTest data columns can hold it. make<T> builds each
// property class with the same code, because only its value formatting is compared.
Q_DECLARE_METATYPE(PropertyFactory)

template <typename T>
BwPtpCameraProperty *make(BwPtpCameraControl *camera) { return new T(camera, 0x5000); }

void TestBwPtpCameraProperty::valueTexts_data()
{
    QTest::addColumn<PropertyFactory>("factory");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    const PropertyFactory aperture = make<BwPtpCameraPropertyAperature>;
    const PropertyFactory shutter = make<BwPtpCameraPropertyShutter>;
    const PropertyFactory focal = make<BwPtpCameraPropertyFocalLength>;
    const PropertyFactory battery = make<BwPtpCameraPropertyBattery>;
    const PropertyFactory exposure = make<BwPtpCameraPropertyExposureIndicate>;
    const PropertyFactory compression = make<BwPtpCameraPropertyCompression>;
    const PropertyFactory wb = make<BwPtpCameraPropertyWhiteBalance>;
    const PropertyFactory program = make<BwPtpCameraPropertyProgramMode>;
    const PropertyFactory plain = make<BwPtpCameraProperty>;
    // Aperture values are hundredths of an f-number and focal lengths are hundredths of a
    // millimetre. So 560 reads 5.6 and 1850 reads 18.5mm, and whole values drop the decimals: 1100
    // is 11 and 5000 is 50mm.
    QTest::newRow("aperture 5.6") << aperture << QVariant(560) << "5.6";
    QTest::newRow("aperture 11") << aperture << QVariant(1100) << "11";
    QTest::newRow("focal 50") << focal << QVariant(5000) << "50mm";
    QTest::newRow("focal 18.5") << focal << QVariant(1850) << "18.5mm";
    QTest::newRow("battery") << battery << QVariant(80) << "80%";
    // Exposure indications count sixths of a stop, so -3 gives -0.5, and zero still keeps one
    // decimal.
    QTest::newRow("exposure -0.5") << exposure << QVariant(-3) << "-0.5 EV";
    QTest::newRow("exposure 0") << exposure << QVariant(0) << "0.0 EV";
    // The rows 4, 80, 2500, 25000 and 300000 fit tenths of a millisecond: 80 is 0.008 s, shown as
    // 1/125, and 2500 is shown as 1/4.0. From one second up the seconds are shown directly. 62
    // would be about 1/161.3 but is expected as 1/160, 0 shows a dash and the all-ones value shows
    // bulb.
    QTest::newRow("shutter none") << shutter << QVariant(0) << "-";
    QTest::newRow("shutter table") << shutter << QVariant(62) << "1/160 s";
    QTest::newRow("shutter 1/2500") << shutter << QVariant(4) << "1/2500 s";
    QTest::newRow("shutter 1/125") << shutter << QVariant(80) << "1/125 s";
    QTest::newRow("shutter 1/4.0") << shutter << QVariant(2500) << "1/4.0 s";
    QTest::newRow("shutter 2.5") << shutter << QVariant(25000) << "2.5 s";
    QTest::newRow("shutter 30") << shutter << QVariant(300000) << "30 s";
    QTest::newRow("shutter bulb") << shutter << QVariant(0xFFFFFFFFu) << "bulb";
    // Unknown codes fall back to a question mark and the code in decimal, as with 9 and with
    // 0x8020, which prints as 32800.
    QTest::newRow("compression fine") << compression << QVariant(2) << "JPEG (fine)";
    QTest::newRow("compression unknown") << compression << QVariant(9) << "? 9";
    QTest::newRow("white balance") << wb << QVariant(0x8012) << "Color temperature setting";
    QTest::newRow("white balance unknown") << wb << QVariant(0x8020) << "? 32800";
    QTest::newRow("program scene") << program << QVariant(0x8016) << "[Scene mode] Flash prohibition AUTO";
    QTest::newRow("plain") << plain << QVariant(200) << "200";
}

void TestBwPtpCameraProperty::valueTexts()
{
    QFETCH(PropertyFactory, factory);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    BwPtpCameraControl camera;
    // The unique_ptr owns the property, and the camera is declared first, so it outlives the
    // property.
    std::unique_ptr<BwPtpCameraProperty> property(factory(&camera));
    QCOMPARE(property->valueAsStr(value), text);
}

void TestBwPtpCameraProperty::icons()
{
    BwPtpCameraControl camera;
    BwPtpCameraPropertyWhiteBalance wb(&camera, 0x5005);
    BwPtpCameraPropertyProgramMode program(&camera, 0x500E);
    // White balance and program mode return icons only for codes they list; 99 and 0 give null
    // icons.
    QVERIFY(!wb.getIcon(4).isNull());
    QVERIFY(wb.getIcon(99).isNull());
    QVERIFY(!program.getIcon(0x8019).isNull());
    QVERIFY(program.getIcon(0).isNull());
    BwPtpCameraPropertyExposureIndicate exposure(&camera, 0xD1B1);
    // valueAsFloat uses the same sixth-of-a-stop scale as the text, so -3 becomes -0.5.
    QCOMPARE(exposure.valueAsFloat(-3), -0.5);
}

void TestBwPtpCameraProperty::firstDescription()
{
    SimulatedCamera sim(Ptp::Generic, false);
    BwPtpCameraPropertyAperature aperture(sim.driver.get(), Ptp::FNumber);
    // A freshly built property reports read-only until update() has read its description.
    QVERIFY(aperture.isReadOnly());
    QSignalSpy changedEnum(&aperture, &BwCameraProperty::changedEnum);
    QSignalSpy index(&aperture, &BwCameraProperty::changedIndex);
    aperture.update();
    QVERIFY(SimulatedCamera::settled(&aperture));
    QCOMPARE(changedEnum.size(), 1);
    QVERIFY(!aperture.isReadOnly());
    // Form flag 2 is the PTP enumeration form. The index emitted is 2 into the five values, that
    // is 560.
    QCOMPARE(aperture.formFlag(), quint8(2));
    QCOMPARE(aperture.allowedValues(), (QList<QVariant>{280, 400, 560, 800, 1100}));
    QCOMPARE(index.first().first().toInt(), 2);
}

void TestBwPtpCameraProperty::sameDescriptionTwiceEmitsOnce()
{
    BwPtpCameraControl camera;
    BwPtpCameraPropertyAperature aperture(&camera, Ptp::FNumber);
    // Hand-built description: property code 0x5007 and type 0x0004 in little-endian order, get/set
    // flag 1, then default and current both 0x0230 (560). After them come form flag 2 and a count
    // of 3, followed by the three uint16 values appended below.
    QByteArray desc = QByteArray::fromHex("0750" "0400" "01" "3002" "3002" "02" "0300");
    for (int v : {1100, 560, 280})
        bwAppendUint16(desc, quint16(v));
    QSignalSpy changedEnum(&aperture, &BwCameraProperty::changedEnum);
    // Feeding the identical reply twice emits changedEnum only once. The values come back sorted
    // ascending although the reply lists them descending.
    aperture.updateEnumFromReply(desc);
    aperture.updateEnumFromReply(desc);
    QCOMPARE(changedEnum.size(), 1);
    QCOMPARE(aperture.allowedValues(), (QList<QVariant>{280, 560, 1100}));
    // A count beyond the reply stops at its end.
    QByteArray cut = QByteArray::fromHex("0750" "0400" "01" "3002" "3002" "02" "ffff" "1801");
    // Here the count is 0xffff but only one value, 0x0118 (280), follows; that single value
    // replaces the earlier list.
    aperture.updateEnumFromReply(cut);
    QCOMPARE(aperture.allowedValues(), (QList<QVariant>{280}));
}

void TestBwPtpCameraProperty::rangeDescription()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *battery = sim.driver->battery();
    QVERIFY(SimulatedCamera::settled(battery));
    // The battery is described as a range from 0 to 100 and cannot be written.
    QCOMPARE(battery->rangeMinimum().toInt(), 0);
    QCOMPARE(battery->rangeMaximum().toInt(), 100);
    QVERIFY(battery->isReadOnly());
}

void TestBwPtpCameraProperty::writeSendsTypedBytes_data()
{
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");
    // The same number 0x8012 goes out as two or four little-endian bytes, depending on the type in
    // the camera's description. A string goes out as a count byte of 3, covering A, B and the
    // terminator, then three UTF-16 units.
    QTest::newRow("uint16 white balance") << quint16(Ptp::WhiteBalance) << QVariant(0x8012) << QByteArray::fromHex("1280");
    QTest::newRow("uint32 shutter") << quint16(Ptp::ExposureTime) << QVariant(0x8012) << QByteArray::fromHex("12800000");
    QTest::newRow("string image size") << quint16(Ptp::ImageSize) << QVariant("AB") << QByteArray::fromHex("03410042000000");
}

void TestBwPtpCameraProperty::writeSendsTypedBytes()
{
    QFETCH(quint16, code);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    SimulatedCamera sim(Ptp::Generic);
    BwPtpCameraProperty *property = sim.driver->property(code);
    QVERIFY(SimulatedCamera::settled(property));
    // Clears the transactions logged while settling, so first() is the write itself.
    sim.device->clearReceived();
    QVERIFY(property->setValue(value));
    QVERIFY(QTest::qWaitFor([&] { return !sim.device->receivedTransactions().isEmpty(); }));
    const BwPtpTransaction sent = sim.device->receivedTransactions().first();
    QCOMPARE(sent.operation, quint16(Ptp::SetDevicePropValue));
    QCOMPARE(sent.parameters, QList<quint32>{code});
    QCOMPARE(sent.dataOut, bytes);
}

void TestBwPtpCameraProperty::valueChangesOnlyWhenCameraReports()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *iso = sim.driver->iso();
    QVERIFY(SimulatedCamera::settled(iso));
    QSignalSpy index(iso, &BwCameraProperty::changedIndex);
    // Delaying the description read holds the reported value at 200 long enough to check it right
    // after the change.
    sim.device->delayOperation(Ptp::GetDevicePropDesc, 200);
    iso->changeIndex(2);
    QCOMPARE(iso->value().toInt(), 200); // not yet reported
    QTRY_VERIFY_WITH_TIMEOUT(!index.isEmpty(), 5000);
    QCOMPARE(iso->value().toInt(), 400);
    QCOMPARE(sim.device->propertyValue(Ptp::ExposureIndex).toInt(), 400);
    QCOMPARE(index.size(), 1); // the change read back is not written again
}

void TestBwPtpCameraProperty::changeIndexGuards()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *iso = sim.driver->iso();
    QVERIFY(SimulatedCamera::settled(iso));
    QSignalSpy debug(sim.driver.get(), &BwCameraControl::debugLog);
    sim.device->clearReceived();
    iso->changeIndex(5); // beyond the four values: only logged
    // The out-of-range index is only logged, and the log text carries the index.
    QCOMPARE(debug.size(), 1);
    QCOMPARE(debug.first().first().toString(), QStringLiteral("change idx: 5"));
    sim.driver->setSettingChangeGuard(true); // a widget is being refilled
    iso->changeIndex(1);
    sim.driver->setSettingChangeGuard(false);
    // A negative index is ignored as well.
    iso->changeIndex(-1);
    sim.roundTrip();
    // After the clear only GetObjectInfo reached the device, so none of the three changes sent a
    // SetDevicePropValue.
    QCOMPARE(sim.device->receivedOperations(), QList<quint16>{Ptp::GetObjectInfo});
}

void TestBwPtpCameraProperty::failedWriteKeepsValue()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *iso = sim.driver->iso();
    QVERIFY(SimulatedCamera::settled(iso));
    // The next SetDevicePropValue is answered once with InvalidDevicePropValue.
    sim.device->failOperation(Ptp::SetDevicePropValue, Ptp::InvalidDevicePropValue, 1);
    QSignalSpy debug(sim.driver.get(), &BwCameraControl::debugLog);
    iso->setValue(800);
    QVERIFY(QTest::qWaitFor([&] {
        return debug.contains({QStringLiteral("Property error: Invalid DeviceProp Value")});
    }));
    // The failed write leaves the value at what the camera last reported.
    QCOMPARE(iso->value().toInt(), 200);
}

void TestBwPtpCameraProperty::d200AllReadOnly_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("allReadOnly");
    // Only these exact manufacturer and model strings make every setting read-only; other
    // capitalisation or a trailing blank does not.
    QTest::newRow("D200") << "Nikon Corporation" << "D200" << true;
    QTest::newRow("capitals, trailing blank") << "NIKON" << "D200 " << false;
    QTest::newRow("lower case model") << "Nikon Corporation" << "d200" << false;
}

void TestBwPtpCameraProperty::d200AllReadOnly()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, model);
    QFETCH(bool, allReadOnly);
    auto device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    device->setIdentity(manufacturer, model, QStringLiteral("1.0"), QStringLiteral("1"));
    SimulatedCamera sim(Ptp::Nikon, true, device);
    QVERIFY(SimulatedCamera::settled(sim.driver->aperature()));
    QCOMPARE(sim.driver->aperature()->isReadOnly(), allReadOnly);
    QCOMPARE(sim.driver->allSettingsReadOnly(), allReadOnly);
}

void TestBwPtpCameraProperty::exposureIndicatorFallback()
{
    auto device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    // Answered, but not listed in the device info.
    BwSimulatedPtpCamera::Property status;
    status.type = 0x0001;
    status.value = 3;
    status.factoryDefault = 0;
    // Both properties answer the same int8 value 3.
    device->setProperty(Ptp::NikonExposureIndicateStatus, status, false);
    device->setProperty(Ptp::NikonExposureStatus, status, false);
    SimulatedCamera sim(Ptp::Nikon, true, device);
    auto *indicator = qobject_cast<BwPtpCameraProperty *>(sim.driver->exposureIndicate());
    QVERIFY(indicator);
    // The indicator uses NikonExposureIndicateStatus even though neither property appears in the
    // device info.
    QCOMPARE(indicator->propertyCode(), quint16(Ptp::NikonExposureIndicateStatus));
    QVERIFY(SimulatedCamera::settled(indicator));
    // Three sixths of a stop shows as 0.5 EV.
    QCOMPARE(indicator->strValue(), QStringLiteral("0.5 EV"));
}

QTEST_MAIN(TestBwPtpCameraProperty)
#include "tst_bwptpcameraproperty.moc"
