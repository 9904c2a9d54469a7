#pragma once

#include "camera/bwcameraproperty.h"
#include "camera/bwptpcameracontroldevice.h"
#include "camera/simulation/bwsimulatedptpcamera.h"

#include <QTest>

#include <memory>

// A driver connected to a simulated camera, session open and, on request,
// the settings read.
struct SimulatedCamera
{
    std::shared_ptr<BwSimulatedPtpCamera> device;
    std::unique_ptr<BwPtpCameraControlDevice> driver;

    explicit SimulatedCamera(Ptp::Vendor vendor, bool readSettings = true,
                             std::shared_ptr<BwSimulatedPtpCamera> preset = nullptr)
        : device(preset ? preset : BwSimulatedPtpCamera::create(vendor))
    {
        driver = std::make_unique<BwPtpCameraControlDevice>(std::make_unique<BwSimulatedPtpLink>(device),
                                                            QStringLiteral("sim:1"), QString());
        driver->openSession();
        driver->getDeviceInfo();
        if (readSettings)
            driver->getDeviceProperties();
    }

    // Waits until the setting's first value has arrived.
    static bool settled(BwCameraProperty *property)
    {
        return property && QTest::qWaitFor([property] { return property->value().isValid(); }, 5000);
    }
};
