/*
 * Lets a caller plug and unplug simulated cameras as USB-style devices. Each plug registers a
 * driver that builds its own link to the shared camera.
 */
#include "camera/simulation/bwsimulateddevicebrowser.h"

BwPtpCameraControlDevice *BwSimulatedDeviceBrowser::plug(const QString &deviceId,
                                                         const std::shared_ptr<BwSimulatedPtpCamera> &camera,
                                                         const QString &name)
{
    m_cameras.insert(deviceId, camera);
    // The factory runs once for each driver the base class creates, so each driver gets a new link
    // that talks to the same shared camera object.
    addDevice(deviceId, name, [camera] { return std::make_unique<BwSimulatedPtpLink>(camera); });
    return driverFor(deviceId);
}

void BwSimulatedDeviceBrowser::unplug(const QString &deviceId)
{
    // The camera is marked gone before its device is removed, so a link still in use reports the
    // device as gone instead of answering.
    if (auto camera = m_cameras.take(deviceId))
        camera->unplug();
    removeDevice(deviceId);
}
