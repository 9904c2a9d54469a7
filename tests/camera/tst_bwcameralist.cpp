/*
 * Exercises the shared cameraList with a simulated device browser for PTP devices and a simulated
 * Canon SDK. Devices are plugged and unplugged, and Canon cameras are scanned through refresh().
 * init attaches a fresh browser and SDK before each test. cleanup deletes the browser, removes and
 * deletes the Canon drivers, then detaches the SDK and requires the list to be empty, so each test
 * starts from nothing. The tests separate allCameras, which holds every known driver, from
 * visibleCameras, which holds only those offered to the user.
 */
#include "camera/bwcameracontrolcanon.h"
#include "camera/bwcameralist.h"
#include "camera/bwptpcameracontroldevice.h"
#include "camera/simulation/bwsimulateddevicebrowser.h"
#include "camera/simulation/bwsimulatededssdk.h"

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
    void canonScan();
    void canonListFailureHidesAll();
    void canonAloneIsHidden();
    void canonTwinHidesPtpEntry_data();
    void canonTwinHidesPtpEntry();

private:
    // Collects the Canon drivers the list currently knows, in list order, by filtering allCameras
    // with qobject_cast.
    QList<BwCameraControlCanon *> canonDrivers() const;

    BwSimulatedDeviceBrowser *m_browser = nullptr;
    std::unique_ptr<BwSimulatedEdsSdk> m_sdk;
};

QList<BwCameraControlCanon *> TestBwCameraList::canonDrivers() const
{
    QList<BwCameraControlCanon *> drivers;
    for (BwCameraControl *camera : cameraList.allCameras())
        if (auto *canon = qobject_cast<BwCameraControlCanon *>(camera))
            drivers.append(canon);
    return drivers;
}

void TestBwCameraList::init()
{
    m_browser = new BwSimulatedDeviceBrowser;
    cameraList.setDeviceBrowser(m_browser);
    m_sdk = std::make_unique<BwSimulatedEdsSdk>();
    cameraList.setCanonSdk(m_sdk.get());
}

void TestBwCameraList::cleanup()
{
    // Deleting the browser must take its PTP drivers out of the list, because the check at the end
    // of cleanup expects an empty list.
    delete m_browser;
    // The list never deletes Canon drivers; the test does.
    for (BwCameraControlCanon *canon : canonDrivers()) {
        cameraList.remove(canon);
        delete canon;
    }
    cameraList.setCanonSdk(nullptr);
    m_sdk.reset();
    QVERIFY(cameraList.allCameras().isEmpty());
}

void TestBwCameraList::listOperations()
{
    BwCameraControl a, b;
    QSignalSpy updated(&cameraList, &BwCameraList::listUpdated);
    cameraList.append(&a);
    cameraList.append(&b);
    // removeList only hides a camera: it stays in allCameras but leaves visibleCameras.
    cameraList.removeList(&a);
    QCOMPARE(cameraList.allCameras(), (QList<BwCameraControl *>{&a, &b}));
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{&b}));
    cameraList.removeList(&a); // not visible: still announced
    // Two appends and two removeList calls give four announcements; hiding an already hidden
    // camera still emits listUpdated.
    QCOMPARE(updated.size(), 4);
    cameraList.showAgain(&a);
    // showAgain puts the camera back at the end of the visible list, after b.
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{&b, &a}));
    cameraList.remove(&a);
    cameraList.remove(&b);
    QVERIFY(cameraList.visibleCameras().isEmpty());
}

void TestBwCameraList::plugAndUnplug()
{
    QSignalSpy updated(&cameraList, &BwCameraList::listUpdated);
    auto camera = BwSimulatedPtpCamera::create(Ptp::Nikon);
    // A QPointer is used so the test can see the driver being deleted when the device is
    // unplugged.
    QPointer<BwPtpCameraControlDevice> driver = m_browser->plug(QStringLiteral("usb:1-2"), camera, QStringLiteral("Sim 90"));
    QVERIFY(driver);
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{driver.data()}));
    driver->openSession();
    QVERIFY(camera->sessionOpen());
    updated.clear();
    m_browser->unplug(QStringLiteral("usb:1-2"));
    // Unplugging deletes the driver object and removes it from both lists.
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
    // A device plugged again at the same port gets a working driver that is visible, not one left
    // hidden by the earlier unplug.
    QCOMPARE(cameraList.visibleCameras(), (QList<BwCameraControl *>{driver}));
    driver->openSession();
    QVERIFY(again->sessionOpen());
}

void TestBwCameraList::driveLetterModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("visible");
    // A model of exactly three characters ending in ":\\" is hidden, while a four-character one is
    // not. The driver is still kept in allCameras in both cases.
    QTest::newRow("three characters ending in :\\") << QStringLiteral("E:\\") << false;
    QTest::newRow("four characters") << QStringLiteral("EE:\\") << true;
    QTest::newRow("ordinary") << QStringLiteral("Sim 90") << true;
}

void TestBwCameraList::driveLetterModels()
{
    QFETCH(QString, model);
    QFETCH(bool, visible);
    m_browser->plug(QStringLiteral("usb:2-1"), BwSimulatedPtpCamera::create(Ptp::Generic), model);
    QCOMPARE(cameraList.visibleCameras().size(), visible ? 1 : 0);
    QCOMPARE(cameraList.allCameras().size(), 1);
}

void TestBwCameraList::canonScan()
{
    // A PTP device keeps the Canon entries visible.
    m_browser->plug(QStringLiteral("usb:9"), BwSimulatedPtpCamera::create(Ptp::Generic), QStringLiteral("Other"));
    const BwEdsRef first = m_sdk->addCamera("Canon Model 7");
    const BwEdsRef second = m_sdk->addCamera("Canon Model 50");
    cameraList.refresh();
    QCOMPARE(canonDrivers().size(), 2);
    // Two Canon entries plus the PTP device make three visible cameras.
    QCOMPARE(cameraList.visibleCameras().size(), 3);
    QCOMPARE(canonDrivers().first()->getModel(), QStringLiteral("Canon Model 7"));
    m_sdk->camera(first).connected = false;
    cameraList.refresh();
    // A Canon camera that is no longer connected keeps its driver after refresh but drops out of
    // visibleCameras.
    QCOMPARE(canonDrivers().size(), 2); // still known
    QCOMPARE(cameraList.visibleCameras().size(), 2);
    QVERIFY(!cameraList.visibleCameras().contains(canonDrivers().first()));
    // Plugged in again: the same driver is offered again.
    m_sdk->camera(first).connected = true;
    cameraList.refresh();
    QCOMPARE(canonDrivers().size(), 2);
    QVERIFY(cameraList.visibleCameras().contains(canonDrivers().first()));
    Q_UNUSED(second);
}

void TestBwCameraList::canonListFailureHidesAll()
{
    m_browser->plug(QStringLiteral("usb:9"), BwSimulatedPtpCamera::create(Ptp::Generic), QStringLiteral("Other"));
    // addCamera can be called without a model name.
    m_sdk->addCamera();
    m_sdk->addCamera("Canon Model 5");
    cameraList.refresh();
    QCOMPARE(cameraList.visibleCameras().size(), 3);
    // If listing Canon cameras fails, refresh hides every Canon entry and only the PTP device
    // stays visible.
    m_sdk->failCall(QStringLiteral("getCameraList"), Eds::DeviceBusy);
    cameraList.refresh();
    QCOMPARE(cameraList.visibleCameras().size(), 1);
    // Even the failing scan must release every SDK object it obtained.
    QCOMPARE(m_sdk->liveObjects(), 0); // camera lists released
}

void TestBwCameraList::canonAloneIsHidden()
{
    m_sdk->addCamera();
    cameraList.refresh();
    QCOMPARE(canonDrivers().size(), 1);
    // The Canon driver exists, but with no PTP device plugged in nothing is visible.
    QVERIFY(cameraList.visibleCameras().isEmpty());
}

void TestBwCameraList::canonTwinHidesPtpEntry_data()
{
    QTest::addColumn<bool>("debugLog");
    QTest::newRow("one entry") << false;
    QTest::newRow("debug log shows both") << true;
}

void TestBwCameraList::canonTwinHidesPtpEntry()
{
    QFETCH(bool, debugLog);
    // The debug-log setting decides whether the PTP entry of a Canon camera that the SDK also
    // reports stays visible.
    QSettings().setValue(QStringLiteral("capture/showdebuglog"), debugLog);
    m_sdk->addCamera("Canon Model 50");
    BwPtpCameraControlDevice *twin =
        m_browser->plug(QStringLiteral("usb:4"), BwSimulatedPtpCamera::create(Ptp::Canon), QStringLiteral("Canon Model 50"));
    QCOMPARE(cameraList.allCameras().size(), 2);
    // Both drivers are always known; the PTP twin is visible only when the debug log is on, while
    // the Canon SDK driver stays visible either way.
    QCOMPARE(cameraList.visibleCameras().contains(twin), debugLog);
    QVERIFY(cameraList.visibleCameras().contains(canonDrivers().first()));
    // The setting is removed so later tests start from the default.
    QSettings().remove(QStringLiteral("capture/showdebuglog"));
}

QTEST_MAIN(TestBwCameraList)
#include "tst_bwcameralist.moc"
