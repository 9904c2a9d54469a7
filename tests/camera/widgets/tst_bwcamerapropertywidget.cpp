/*
 * Qt Test cases for BwCameraPropertyWidget and its kinds, each bound by
 * connectCameraProperty(setting, camera) to a driver of a SimulatedCamera. A case first waits with
 * SimulatedCamera::settled until the setting is known. It then checks the combo box and the label,
 * values written through to the simulated device, changes made on the device coming back, and what
 * happens when the driver is destroyed or the widget is bound again. The round trips are
 * asynchronous, so QTRY_ macros poll until the expected value appears.
 */
#include "simulatedcamera.h"

#include "camera/widgets/bwcamerapropertywidget.h"
#include "camera/widgets/bwcamerapropertywidgetkinds.h"
#include "camera/widgets/bwexposureindicatorwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Setting widgets bound to settings of the simulated camera.
class TestBwCameraPropertyWidget : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void editableFollowsAndWrites();
    void refillNeverWrites();
    void readOnlyWhiteBalanceShowsText();
    void whiteBalanceIcons();
    void batteryPictures_data();
    void batteryPictures();
    void unbindsWhenCameraGoes();
    void rebindDropsOldSetting();
    void exposureIndicatorFollows();
};

void TestBwCameraPropertyWidget::texts_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("text");
    // Without a camera the label shows "-". With a camera but no setting it shows "n/a". In both
    // rows the combo box stays hidden.
    QTest::newRow("no camera") << false << "-";
    QTest::newRow("camera without the setting") << true << "n/a";
}

void TestBwCameraPropertyWidget::texts()
{
    QFETCH(bool, camera);
    QFETCH(QString, text);
    BwCameraControl cam;
    BwCameraPropertyWidget widget(true);
    // The setting is always null here, so only the camera pointer decides the text.
    widget.connectCameraProperty(nullptr, camera ? &cam : nullptr);
    QCOMPARE(widget.valueLabel()->text(), text);
    QVERIFY(widget.comboBox()->isHidden());
    BwCameraPropertyWidgetFocalLength focal;
    focal.connectCameraProperty(nullptr, camera ? &cam : nullptr);
    // The focal-length kind differs here: with a camera and no setting it shows empty text, not
    // "n/a".
    QCOMPARE(focal.valueLabel()->text(), camera ? QString() : QStringLiteral("-"));
}

void TestBwCameraPropertyWidget::editableFollowsAndWrites()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *iso = sim.driver->iso();
    QVERIFY(SimulatedCamera::settled(iso));
    BwCameraPropertyWidget widget(true);
    widget.connectCameraProperty(iso, sim.driver.get());
    // The generic simulated camera offers four ISO choices and starts at 200. The label is hidden
    // while the combo box can be edited.
    QCOMPARE(widget.comboBox()->count(), 4);
    QCOMPARE(widget.comboBox()->currentText(), QStringLiteral("200"));
    QVERIFY(widget.valueLabel()->isHidden());
    // The user's choice reaches the camera; the camera's change comes back.
    widget.comboBox()->setCurrentIndex(3);
    // Index 3 is the choice 800. QTRY waits until the device has received it.
    QTRY_COMPARE(sim.device->propertyValue(Ptp::ExposureIndex).toInt(), 800);
    // A change made on the device side moves the combo box to index 0. It also updates the label's
    // text, even though the label is hidden.
    sim.device->changePropertyValue(Ptp::ExposureIndex, 100);
    QTRY_COMPARE(widget.comboBox()->currentIndex(), 0);
    QCOMPARE(widget.valueLabel()->text(), QStringLiteral("100"));
}

void TestBwCameraPropertyWidget::refillNeverWrites()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *iso = sim.driver->iso();
    QVERIFY(SimulatedCamera::settled(iso));
    BwCameraPropertyWidget widget(true);
    // The device log is cleared before binding, so only what binding and setupWidget send is
    // counted.
    sim.device->clearReceived();
    widget.connectCameraProperty(iso, sim.driver.get());
    widget.setupWidget();
    // roundTrip lets pending exchanges finish first. After that, the absence of a
    // SetDevicePropValue shows that filling the combo box wrote nothing.
    sim.roundTrip();
    QVERIFY(!sim.device->receivedOperations().contains(Ptp::SetDevicePropValue));
}

void TestBwCameraPropertyWidget::readOnlyWhiteBalanceShowsText()
{
    // A Nikon device with this identity reports its white balance as a setting that can only be
    // read. The widget shows it as text with an empty, hidden combo box.
    auto device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    device->setIdentity(QStringLiteral("Nikon Corporation"), QStringLiteral("D200"), QStringLiteral("1"), QStringLiteral("1"));
    SimulatedCamera sim(Ptp::Nikon, true, device);
    QVERIFY(SimulatedCamera::settled(sim.driver->whiteBalance()));
    BwCameraPropertyWidgetWB widget(true);
    widget.connectCameraProperty(sim.driver->whiteBalance(), sim.driver.get());
    QVERIFY(widget.comboBox()->isHidden());
    QCOMPARE(widget.comboBox()->count(), 0);
    QCOMPARE(widget.valueLabel()->text(), QStringLiteral("Automatic"));
}

void TestBwCameraPropertyWidget::whiteBalanceIcons()
{
    SimulatedCamera sim(Ptp::Generic);
    QVERIFY(SimulatedCamera::settled(sim.driver->whiteBalance()));
    BwCameraPropertyWidgetWB widget(true);
    widget.connectCameraProperty(sim.driver->whiteBalance(), sim.driver.get());
    // The generic camera lists seven white balance modes. Each one must have an icon that yields a
    // 16x16 pixmap.
    QCOMPARE(widget.comboBox()->count(), 7);
    for (int i = 0; i < widget.comboBox()->count(); ++i)
        QVERIFY(!widget.comboBox()->itemIcon(i).pixmap(16, 16).isNull());
}

void TestBwCameraPropertyWidget::batteryPictures_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("picture");
    // Rows sit on both sides of each edge: 76 and 75 split pictures 4 and 3, while 6 and 5 split
    // pictures 1 and 0.
    QTest::newRow("76") << 76 << "battery_4";
    QTest::newRow("75") << 75 << "battery_3";
    QTest::newRow("50") << 50 << "battery_2";
    QTest::newRow("25") << 25 << "battery_1";
    QTest::newRow("6") << 6 << "battery_1";
    QTest::newRow("5") << 5 << "battery_0";
}

void TestBwCameraPropertyWidget::batteryPictures()
{
    QFETCH(int, level);
    QFETCH(QString, picture);
    const QString path = BwCameraPropertyWidgetBattery::pictureFor(level);
    QCOMPARE(path, QStringLiteral(":/images/%1.png").arg(picture));
    // Each path names a 32x16 picture in the resources.
    QCOMPARE(QImage(path).size(), QSize(32, 16));
}

void TestBwCameraPropertyWidget::unbindsWhenCameraGoes()
{
    auto sim = std::make_unique<SimulatedCamera>(Ptp::Generic);
    QVERIFY(SimulatedCamera::settled(sim->driver->iso()));
    BwCameraPropertyWidget widget(true);
    BwCameraPropertyWidgetBattery battery;
    widget.connectCameraProperty(sim->driver->iso(), sim->driver.get());
    battery.connectCameraProperty(sim->driver->battery(), sim->driver.get());
    // The driver is destroyed while both widgets are still bound. Each widget must drop its
    // setting without being told.
    sim->driver.reset(); // the camera is unplugged
    QVERIFY(!widget.property());
    QCOMPARE(widget.valueLabel()->text(), QStringLiteral("-"));
    QVERIFY(widget.comboBox()->isHidden());
    widget.comboBox()->setCurrentIndex(0); // reaches nothing
    QVERIFY(!battery.property());
}

void TestBwCameraPropertyWidget::rebindDropsOldSetting()
{
    SimulatedCamera first(Ptp::Generic);
    SimulatedCamera second(Ptp::Generic);
    QVERIFY(SimulatedCamera::settled(first.driver->iso()));
    QVERIFY(SimulatedCamera::settled(second.driver->iso()));
    BwCameraPropertyWidget widget(true);
    widget.connectCameraProperty(first.driver->iso(), first.driver.get());
    // The second bind replaces the first. The write below reaches only the second device (index 2
    // is 400), and the first device records no SetDevicePropValue.
    widget.connectCameraProperty(second.driver->iso(), second.driver.get());
    first.device->clearReceived();
    widget.comboBox()->setCurrentIndex(2);
    QTRY_COMPARE(second.device->propertyValue(Ptp::ExposureIndex).toInt(), 400);
    QVERIFY(!first.device->receivedOperations().contains(Ptp::SetDevicePropValue));
    // The first camera's own change reaches its driver but not the widget.
    const QVariant before = first.driver->iso()->value();
    first.device->changePropertyValue(Ptp::ExposureIndex, 800);
    // Waiting until the first driver really changed proves the change arrived before the widget is
    // checked. The widget still shows 400.
    QTRY_VERIFY(first.driver->iso()->value() != before);
    QCOMPARE(widget.comboBox()->currentText(), QStringLiteral("400"));
}

void TestBwCameraPropertyWidget::exposureIndicatorFollows()
{
    // The Nikon simulation provides the exposure indicator setting that the generic one does not
    // use here.
    SimulatedCamera sim(Ptp::Nikon);
    BwCameraProperty *exposure = sim.driver->exposureIndicate();
    QVERIFY(SimulatedCamera::settled(exposure));
    BwCameraPropertyWidgetExposureIndicator widget;
    widget.connectCameraProperty(exposure, sim.driver.get());
    QVERIFY(!widget.indicator()->isHidden());
    // A raw status of -3 on the device shows as -0.5 on the scale and as "-0.5 EV" in the label.
    sim.device->changePropertyValue(Ptp::NikonExposureIndicateStatus, -3);
    QTRY_COMPARE(widget.indicator()->value(), -0.5);
    QCOMPARE(widget.valueLabel()->text(), QStringLiteral("-0.5 EV"));
}

QTEST_MAIN(TestBwCameraPropertyWidget)
#include "tst_bwcamerapropertywidget.moc"
