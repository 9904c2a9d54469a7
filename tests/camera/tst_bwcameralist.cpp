#include "camera/bwcameralist.h"
#include "camera/bwptpcameracontroldevice.h"
#include "camera/simulation/bwsimulateddevicebrowser.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The camera list with simulated devices plugged in and out.
class TestBwCameraList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listOperations();
    void plugAndUnplug();
    void replugShowsAgain();
    void driveLetterModels_data();
    void driveLetterModels();

private:
    BwSimulatedDeviceBrowser *m_browser = nullptr;
};

void TestBwCameraList::init()
{
    m_browser = new BwSimulatedDeviceBrowser;
    cameraList.setDeviceBrowser(m_browser);
}

void TestBwCameraList::cleanup()
{
    delete m_browser;
    QVERIFY(cameraList.allCameras().isEmpty());
}

void TestBwCameraList::listOperations()
{
    BwCameraControl a, b;
    QSignalSpy updated(&cameraList, &BwCameraList::listUpdated);
    cameraList.append(&a);
    cameraList.append(&b);
    cameraList.removeList(&a);
    QCOMPARE(cameraList.allCameras(), (QList<BwCameraControl *>{&a, &b}));
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{&b}));
    cameraList.removeList(&a); // not visible: still announced
    QCOMPARE(updated.size(), 4);
    cameraList.showAgain(&a);
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{&b, &a}));
    cameraList.remove(&a);
    cameraList.remove(&b);
    QVERIFY(cameraList.visibleCameras().isEmpty());
}

void TestBwCameraList::plugAndUnplug()
{
    QSignalSpy updated(&cameraList, &BwCameraList::listUpdated);
    auto camera = BwSimulatedPtpCamera::create(Ptp::Nikon);
    QPointer<BwPtpCameraControlDevice> driver = m_browser->plug(QStringLiteral("usb:1-2"), camera, QStringLiteral("D90"));
    QVERIFY(driver);
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{driver.data()}));
    driver->openSession();
    QVERIFY(camera->sessionOpen());
    updated.clear();
    m_browser->unplug(QStringLiteral("usb:1-2"));
    QVERIFY(!driver);
    QVERIFY(cameraList.allCameras().isEmpty());
    QVERIFY(cameraList.visibleCameras().isEmpty());
    QVERIFY(!updated.isEmpty());
}

void TestBwCameraList::replugShowsAgain()
{
    auto camera = BwSimulatedPtpCamera::create(Ptp::Generic);
    m_browser->plug(QStringLiteral("usb:1-3"), camera, QStringLiteral("PTP Cam 1"));
    m_browser->unplug(QStringLiteral("usb:1-3"));
    QVERIFY(cameraList.visibleCameras().isEmpty());
    auto again = BwSimulatedPtpCamera::create(Ptp::Generic);
    BwPtpCameraControlDevice *driver = m_browser->plug(QStringLiteral("usb:1-3"), again, QStringLiteral("PTP Cam 1"));
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{driver}));
    driver->openSession();
    QVERIFY(again->sessionOpen());
}

void TestBwCameraList::driveLetterModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("visible");
    QTest::newRow("three characters ending in :\\") << QStringLiteral("E:\\") << false;
    QTest::newRow("four characters") << QStringLiteral("EE:\\") << true;
    QTest::newRow("ordinary") << QStringLiteral("D90") << true;
}

void TestBwCameraList::driveLetterModels()
{
    QFETCH(QString, model);
    QFETCH(bool, visible);
    m_browser->plug(QStringLiteral("usb:2-1"), BwSimulatedPtpCamera::create(Ptp::Generic), model);
    QCOMPARE(cameraList.visibleCameras().size(), visible ? 1 : 0);
    QCOMPARE(cameraList.allCameras().size(), 1);
}

QTEST_MAIN(TestBwCameraList)
#include "tst_bwcameralist.moc"
