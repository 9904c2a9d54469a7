#pragma once

#include "camera/bwcameraproperty.h"
#include "camera/bwptpcameracontroldevice.h"
#include "camera/simulation/bwsimulatedptpcamera.h"

#include <QCoreApplication>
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
        // The session's answer comes from the link's thread, late on a loaded machine.
        driver->setSessionTimeout(30000);
        driver->openSession();
        driver->getDeviceInfo();
        if (readSettings)
            driver->getDeviceProperties();
    }

    // One synchronous transaction through the driver's queue: once it is
    // answered, every command the driver queued before has reached the
    // camera. The camera records it as a GetObjectInfo.
    void roundTrip()
    {
        QCoreApplication::processEvents();
        driver->getPtpObjectSize(0);
    }

    // Waits until the setting's first value has arrived.
    static bool settled(BwCameraProperty *property)
    {
        return property && QTest::qWaitFor([property] { return property->value().isValid(); }, 5000);
    }
};
