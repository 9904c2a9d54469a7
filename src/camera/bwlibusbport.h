#pragma once

#include "camera/bwusbport.h"

struct libusb_device;
struct libusb_device_handle;

// The still-image interface of one USB device through libusb.
class BwLibusbPort : public BwUsbPort
{
public:
    struct Endpoints
    {
        int interfaceNumber = -1;
        quint8 bulkIn = 0;
        quint8 bulkOut = 0;
        quint8 interruptIn = 0;
        int maxPacket = 512;
    };

    // Takes a reference on the device.
    BwLibusbPort(libusb_device *device, const Endpoints &endpoints);
    ~BwLibusbPort() override;

    // The still-image interface of the device, if it has one.
    static bool findEndpoints(libusb_device *device, Endpoints *endpoints);

    bool open() override;
    void close() override;
    int maxPacketSize() const override { return m_endpoints.maxPacket; }
    Status bulkOut(const QByteArray &data, int timeoutMs) override;
    Status bulkIn(char *buffer, int maxLength, int *received, int timeoutMs) override;
    Status interruptIn(QByteArray *data, int maxLength, int timeoutMs) override;
    Status classRequest(quint8 request, const QByteArray &data, int timeoutMs) override;
    void clearHalt() override;

private:

    libusb_device *m_device;
    libusb_device_handle *m_handle = nullptr;
    Endpoints m_endpoints;
};
