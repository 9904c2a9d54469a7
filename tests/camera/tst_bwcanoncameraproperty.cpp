/*
 * Tests the Canon settings built on a simulated Canon SDK. Each texts row uses a factory to build
 * one property subclass with its SDK property code, then checks the text shown for a raw code.
 * Other tests open a session so the camera's allowed values are loaded. They then check sorting,
 * selection by index, the guard that blocks a setting change started while another is running, and
 * the error lines logged when SDK calls fail.
 */
#include "camera/bwcameracontrolcanon.h"
#include "camera/bwcanoncameraproperty.h"
#include "camera/simulation/bwsimulatededssdk.h"

#include <QSignalSpy>
#include <QTest>

// Canon settings: texts, allowed values and selection by index.
class TestBwCanonCameraProperty : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void icons();
    void allowedValues();
    void changeIndex_data();
    void changeIndex();
    void guardBlocksNestedChanges();
    void valueErrors();
};

using Factory = BwCanonCameraProperty *(*)(BwCameraControlCanon *);
Q_DECLARE_METATYPE(Factory)

template <typename T, quint32 Id>
BwCanonCameraProperty *make(BwCameraControlCanon *camera) { return new T(camera, Id); }

void TestBwCanonCameraProperty::texts_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text");
    const Factory av = make<BwCanonCameraPropertyAperature, Eds::Av>;
    const Factory tv = make<BwCanonCameraPropertyShutter, Eds::Tv>;
    const Factory iso = make<BwCanonCameraPropertyIso, Eds::IsoSpeed>;
    const Factory battery = make<BwCanonCameraPropertyBattery, Eds::BatteryLevel>;
    const Factory wb = make<BwCanonCameraPropertyWB, Eds::WhiteBalance>;
    const Factory program = make<BwCanonCameraPropertyProgramMode, Eds::AeMode>;
    const Factory quality = make<BwCanonCameraPropertyImageFormat, Eds::ImageQuality>;
    QTest::newRow("aperture 0x0d") << av << 0x0Du << "1.2";
    // Codes with no text fall back to "? " and the code in hex for aperture and shutter.
    QTest::newRow("aperture unknown") << av << 0x71u << "? 0x71";
    QTest::newRow("shutter bulb") << tv << 0x0Cu << "Bulb";
    QTest::newRow("shutter 1/125") << tv << 0x70u << "1/125 s";
    QTest::newRow("shutter unknown") << tv << 0xA3u << "? 0xa3";
    QTest::newRow("iso 400") << iso << 0x58u << "400";
    // ISO and white balance print unknown codes in decimal instead, so 0x29 shows as 41.
    QTest::newRow("iso unknown") << iso << 0x29u << "? 41";
    // An all-ones battery level shows "AC" rather than a percentage.
    QTest::newRow("battery AC") << battery << 0xFFFFFFFFu << "AC";
    QTest::newRow("battery 80") << battery << 80u << "80%";
    QTest::newRow("white balance 7") << wb << 7u << "? 7";
    QTest::newRow("white balance PC-2") << wb << 11u << "Custom PC-2";
    QTest::newRow("program creative auto") << program << 19u << "Creative Auto";
    QTest::newRow("quality L JPEG fine") << quality << 0x0013000Fu << "L, JPEG fine";
    QTest::newRow("quality RAW and JPEG") << quality << 0x00640013u << "L, CR2 lossless & L, JPEG";
    // An image-quality code whose compression part has no name shows "?" and a number for that
    // part.
    QTest::newRow("quality no compression word") << quality << 0x0210000Fu << "S, JPEG ?0";
    QTest::newRow("quality all-ones size") << quality << 0xFF13000Fu << "? 4095, JPEG fine";
}

void TestBwCanonCameraProperty::texts()
{
    QFETCH(Factory, factory);
    QFETCH(quint32, code);
    QFETCH(QString, text);
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    BwCanonCameraProperty *property = factory(&canon);
    // Texts come from the code alone; no session is opened for these rows.
    QCOMPARE(property->valueAsStr(QVariant(code)), text);
}

void TestBwCanonCameraProperty::icons()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    auto *wb = new BwCanonCameraPropertyWB(&canon, Eds::WhiteBalance);
    // Icons are compared as rendered 16-pixel images, since QIcon objects themselves are not
    // compared by content.
    QCOMPARE(wb->getIcon(10u).pixmap(16).toImage(), QIcon(QStringLiteral(":/images/wb_custom.png")).pixmap(16).toImage());
    QVERIFY(wb->getIcon(7u).isNull());
    auto *program = new BwCanonCameraPropertyProgramMode(&canon, Eds::AeMode);
    QVERIFY(program->getIcon(4u).isNull());
    QVERIFY(!program->getIcon(20u).pixmap(16).isNull());
}

void TestBwCanonCameraProperty::allowedValues()
{
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    BwCameraControlCanon canon(&sdk, ref);
    canon.openSession();
    // Shutter sorted from the largest code down, aperture from the smallest up.
    QCOMPARE(canon.shutter()->allowedValues(), (QList<QVariant>{0x80u, 0x70u, 0x60u, 0x0Cu}));
    QCOMPARE(canon.aperature()->allowedValues(), (QList<QVariant>{0x20u, 0x30u, 0x38u, 0x48u}));
    // No elements: read-only; elements later: writable, announced once.
    BwCameraProperty *battery = canon.battery();
    QVERIFY(battery->isReadOnly());
    QSignalSpy changedEnum(battery, &BwCameraProperty::changedEnum);
    sdk.camera(ref).elements[Eds::BatteryLevel] = {80, 100};
    battery->update();
    // The second update finds the same list, so changedEnum fires only once.
    battery->update();
    QCOMPARE(changedEnum.size(), 1);
    QVERIFY(!battery->isReadOnly());
}

void TestBwCanonCameraProperty::changeIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("written");
    // Index 0 picks 0x80 from the sorted shutter list. Index 1 is the current 0x70, so nothing is
    // written and no index signal fires. Index 9 is past the end, and index 3 is Bulb (0x0C),
    // which is refused; both leave 0x70.
    QTest::newRow("another value") << 0 << 0x80u;
    QTest::newRow("the current value") << 1 << 0x70u;
    QTest::newRow("past the end") << 9 << 0x70u;
    QTest::newRow("bulb is refused") << 3 << 0x70u;
}

void TestBwCanonCameraProperty::changeIndex()
{
    QFETCH(int, index);
    QFETCH(quint32, written);
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    BwCameraControlCanon canon(&sdk, ref);
    canon.openSession();
    BwCameraProperty *shutter = canon.shutter();
    QSignalSpy changedIndex(shutter, &BwCameraProperty::changedIndex);
    QSignalSpy debug(&canon, &BwCameraControl::debugLog);
    shutter->changeIndex(index);
    QCOMPARE(sdk.camera(ref).values.value(Eds::Tv), written);
    QCOMPARE(changedIndex.size(), written == 0x70u ? 0 : 1);
    // Every call logs its requested index first, whether or not anything is written.
    QCOMPARE(debug.first().first().toString(), QStringLiteral("change idx: %1").arg(index));
}

void TestBwCanonCameraProperty::guardBlocksNestedChanges()
{
    BwSimulatedEdsSdk sdk;
    const BwEdsRef ref = sdk.addCamera();
    BwCameraControlCanon canon(&sdk, ref);
    canon.openSession();
    // A widget following the shutter tries to change the aperture meanwhile.
    connect(canon.shutter(), &BwCameraProperty::changedIndex, canon.aperature(), [&] { canon.aperature()->changeIndex(0); });
    canon.shutter()->changeIndex(0);
    QCOMPARE(sdk.camera(ref).values.value(Eds::Tv), 0x80u);
    // The aperture stays at 0x30 instead of moving to index 0, so the nested change was blocked.
    // After the outer change, the guard is off again.
    QCOMPARE(sdk.camera(ref).values.value(Eds::Av), 0x30u);
    QVERIFY(!canon.settingChangeGuard());
}

void TestBwCanonCameraProperty::valueErrors()
{
    BwSimulatedEdsSdk sdk;
    BwCameraControlCanon canon(&sdk, sdk.addCamera());
    canon.openSession();
    QSignalSpy errors(&canon, &BwCameraControl::errorLog);
    // Each failCall makes the next call of that name fail. A failed read gives an invalid
    // QVariant, a failed write makes setValue return false, and each failure logs one error line.
    sdk.failCall(QStringLiteral("getPropertyData"), Eds::DeviceBusy);
    QVERIFY(!canon.iso()->value().isValid());
    sdk.failCall(QStringLiteral("setPropertyData"), Eds::DeviceBusy);
    QVERIFY(!canon.iso()->setValue(0x48u));
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Error: Device busy"));
}

QTEST_MAIN(TestBwCanonCameraProperty)
#include "tst_bwcanoncameraproperty.moc"
