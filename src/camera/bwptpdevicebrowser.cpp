/*
 * Keeps the browser's map from device id to driver in step with the shared camera list. Adding an
 * unknown id builds a driver on a link from the given factory and appends it. Removing an id takes
 * the driver out of the list, closes its session and deletes it. Tear-down deletes every driver
 * without refreshing the list.
 */
#include "camera/bwptpdevicebrowser.h"

#include "camera/bwcameralist.h"
#include "camera/bwptpcameracontroldevice.h"
#include "camera/bwptplink.h"

BwPtpDeviceBrowser::BwPtpDeviceBrowser(QObject *parent) : QObject(parent) {}

BwPtpDeviceBrowser::~BwPtpDeviceBrowser() { removeAllDevices(); }

void BwPtpDeviceBrowser::removeAllDevices()
{
    for (BwPtpCameraControlDevice *driver : std::as_const(m_drivers)) {
        cameraList.remove(driver);
        delete driver;
    }
    m_drivers.clear();
}

void BwPtpDeviceBrowser::addDevice(const QString &deviceId, const QString &name, const LinkFactory &makeLink)
{
    // A repeated id returns here before the factory runs, so no second link or driver is made for
    // it.
    if (m_drivers.contains(deviceId))
        return;
    qDebug("Added IccDevice: \"%s\"", qPrintable(name));
    auto *driver = new BwPtpCameraControlDevice(makeLink(), deviceId, name);
    m_drivers.insert(deviceId, driver);
    cameraList.append(driver);
    cameraList.refresh();
}

void BwPtpDeviceBrowser::removeDevice(const QString &deviceId)
{
    BwPtpCameraControlDevice *driver = m_drivers.take(deviceId);
    qDebug("Removed IccDevice: \"%s\"", qPrintable(deviceId));
    if (!driver)
        return;
    cameraList.remove(driver);
    cameraList.refresh();
    driver->closeSession();
    delete driver;
}
