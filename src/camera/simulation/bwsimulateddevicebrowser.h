#pragma once

#include "camera/bwptpdevicebrowser.h"
#include "camera/simulation/bwsimulatedptpcamera.h"

// A device browser whose devices are simulated cameras plugged in and out
// by the caller.
class BwSimulatedDeviceBrowser : public BwPtpDeviceBrowser
{
    Q_OBJECT

public:
    using BwPtpDeviceBrowser::BwPtpDeviceBrowser;

    // Adds a device; the driver appears in the camera list.
    BwPtpCameraControlDevice *plug(const QString &deviceId, const std::shared_ptr<BwSimulatedPtpCamera> &camera,
                                   const QString &name = QString());
    // The device goes away: its link reports it gone, its driver is deleted.
    void unplug(const QString &deviceId);

private:
    QHash<QString, std::shared_ptr<BwSimulatedPtpCamera>> m_cameras;
};
