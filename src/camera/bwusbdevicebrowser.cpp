/*
 * Finds PTP cameras on USB by polling libusb once a second. Each pass keeps the devices for which
 * findEndpoints succeeds and builds each one's id from bus, port path, address, vendor and
 * product. It then adds a driver for ids not yet known and removes drivers whose ids have
 * vanished.
 */
#include "camera/bwusbdevicebrowser.h"

#include "camera/bwlibusbport.h"
#include "camera/bwptpusblink.h"

#include <QTimer>

#include <libusb.h>

namespace {

QString deviceId(libusb_device *device, const libusb_device_descriptor &descriptor)
{
    quint8 ports[8];
    // A negative result on error leaves the port path empty. As an example, bus 1, ports 2 and 3,
    // address 7, vendor 0x1234 and product 0xab give "usb:1-2.3:7:1234:00ab". Because the address
    // is part of the id, a device that is reattached counts as a new one.
    const int depth = libusb_get_port_numbers(device, ports, 8);
    QStringList path;
    for (int i = 0; i < depth; ++i)
        path.append(QString::number(ports[i]));
    return QStringLiteral("usb:%1-%2:%3:%4:%5")
        .arg(libusb_get_bus_number(device))
        .arg(path.join(QLatin1Char('.')))
        .arg(libusb_get_device_address(device))
        .arg(descriptor.idVendor, 4, 16, QLatin1Char('0'))
        .arg(descriptor.idProduct, 4, 16, QLatin1Char('0'));
}

QString deviceName(libusb_device *device, const libusb_device_descriptor &descriptor)
{
    QString name;
    libusb_device_handle *handle = nullptr;
    // With no product string, or when the device cannot be opened, the name stays empty and the
    // caller falls back to a vendor and product label.
    if (descriptor.iProduct && libusb_open(device, &handle) == LIBUSB_SUCCESS) {
        unsigned char text[256];
        const int length = libusb_get_string_descriptor_ascii(handle, descriptor.iProduct, text, sizeof text);
        if (length > 0)
            name = QString::fromLatin1(reinterpret_cast<const char *>(text), length);
        libusb_close(handle);
    }
    return name;
}

} // namespace

BwPtpDeviceBrowser *BwPtpDeviceBrowser::createDefault(QObject *parent) { return new BwUsbDeviceBrowser(parent); }

BwUsbDeviceBrowser::BwUsbDeviceBrowser(QObject *parent) : BwPtpDeviceBrowser(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &BwUsbDeviceBrowser::enumerate);
}

BwUsbDeviceBrowser::~BwUsbDeviceBrowser()
{
    removeAllDevices();
    if (m_context)
        libusb_exit(m_context);
}

void BwUsbDeviceBrowser::start()
{
    if (m_timer->isActive())
        return;
    // On failure the context is reset and the timer is not started, so a later start() tries
    // again.
    if (!m_context && libusb_init(&m_context) != LIBUSB_SUCCESS) {
        m_context = nullptr;
        return; // no USB here: no devices
    }
    m_timer->start();
    enumerate();
}

void BwUsbDeviceBrowser::enumerate()
{
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &list);
    if (count < 0)
        return;
    QSet<QString> present;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device *device = list[i];
        libusb_device_descriptor descriptor;
        if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
            continue;
        BwLibusbPort::Endpoints endpoints;
        if (!BwLibusbPort::findEndpoints(device, &endpoints))
            continue; // not a camera
        const QString id = deviceId(device, descriptor);
        present.insert(id);
        // A known id keeps its existing driver; its name is not read again.
        if (driverFor(id))
            continue;
        QString name = deviceName(device, descriptor);
        if (name.isEmpty())
            name = tr("USB camera %1:%2")
                       .arg(descriptor.idVendor, 4, 16, QLatin1Char('0'))
                       .arg(descriptor.idProduct, 4, 16, QLatin1Char('0'));
        // The factory runs inside addDevice, before the list is freed below, so the captured
        // device pointer is still held by the list when the port is made.
        addDevice(id, name, [device, endpoints] {
            return std::make_unique<BwPtpUsbLink>(std::make_unique<BwLibusbPort>(device, endpoints));
        });
    }
    // deviceIds() returns a copy, so removing entries while looping is allowed.
    for (const QString &id : deviceIds())
        if (!present.contains(id))
            removeDevice(id);
    libusb_free_device_list(list, 1);
}
