#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class BwPtpCameraControlDevice;
class BwPtpLink;

// Reports PTP devices as they come and go. For each device that arrives it
// creates a driver and appends it to the camera list; when the device goes
// it takes the driver out, closes its session and deletes it. Subclasses
// find the devices (USB, or simulated ones in tests).
class BwPtpDeviceBrowser : public QObject
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<BwPtpLink>()>;

    explicit BwPtpDeviceBrowser(QObject *parent = nullptr);
    ~BwPtpDeviceBrowser() override;

    // The browser of this platform (USB), or null where there is none.
    static BwPtpDeviceBrowser *createDefault(QObject *parent);

    // Starts looking for devices; later calls do nothing.
    virtual void start() {}

    BwPtpCameraControlDevice *driverFor(const QString &deviceId) const { return m_drivers.value(deviceId); }
    QList<QString> deviceIds() const { return m_drivers.keys(); }

    void addDevice(const QString &deviceId, const QString &name, const LinkFactory &makeLink);
    void removeDevice(const QString &deviceId);

protected:
    // Deletes every driver without refreshing the list (tear-down).
    void removeAllDevices();

private:
    QHash<QString, BwPtpCameraControlDevice *> m_drivers;
};
