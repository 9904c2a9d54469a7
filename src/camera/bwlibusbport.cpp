/*
 * Implements the USB port of a still-image camera on top of libusb. Callers first run
 * findEndpoints on a device, then construct the port with the endpoints it found, then open it to
 * claim the interface. After that, the bulk, interrupt and control transfers all go through the
 * open handle. Every transfer result is reduced to the port statuses Ok, Timeout, Gone or Error.
 * close can be called any number of times, and the destructor closes the port and then drops the
 * reference on the device.
 */
#include "camera/bwlibusbport.h"

#include <libusb.h>

namespace {

constexpr quint8 StillImageClass = 6;
constexpr quint8 StillImageSubclass = 1;

// Only success, timeout and a missing device have their own status; every other libusb code
// becomes Error.
BwUsbPort::Status statusOf(int result)
{
    switch (result) {
    case LIBUSB_SUCCESS: return BwUsbPort::Ok;
    case LIBUSB_ERROR_TIMEOUT: return BwUsbPort::Timeout;
    case LIBUSB_ERROR_NO_DEVICE: return BwUsbPort::Gone;
    default: return BwUsbPort::Error;
    }
}

} // namespace

// The reference taken here is dropped in the destructor. It keeps the device valid for the life of
// the port even after the caller frees its device list.
BwLibusbPort::BwLibusbPort(libusb_device *device, const Endpoints &endpoints)
    : m_device(libusb_ref_device(device)), m_endpoints(endpoints)
{
}

BwLibusbPort::~BwLibusbPort()
{
    close();
    libusb_unref_device(m_device);
}

bool BwLibusbPort::findEndpoints(libusb_device *device, Endpoints *endpoints)
{
    libusb_config_descriptor *config = nullptr;
    // With no active configuration the search fails, and *endpoints is left untouched.
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS || !config)
        return false;
    bool found = false;
    // Searches interfaces, then alternate settings, in order, and stops at the first still-image
    // setting that has both bulk endpoints. The interrupt endpoint is optional.
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const libusb_interface &interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting && !found; ++a) {
            const libusb_interface_descriptor &alt = interface.altsetting[a];
            if (alt.bInterfaceClass != StillImageClass || alt.bInterfaceSubClass != StillImageSubclass)
                continue;
            Endpoints e;
            e.interfaceNumber = alt.bInterfaceNumber;
            for (int n = 0; n < alt.bNumEndpoints; ++n) {
                const libusb_endpoint_descriptor &ep = alt.endpoint[n];
                const int kind = ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
                const bool in = ep.bEndpointAddress & LIBUSB_ENDPOINT_IN;
                if (kind == LIBUSB_TRANSFER_TYPE_BULK && in) {
                    e.bulkIn = ep.bEndpointAddress;
                    // At least 1, so the rounding in bulkIn never divides by zero; for example, a
                    // wMaxPacketSize of 0 becomes 1.
                    e.maxPacket = qMax(1, int(ep.wMaxPacketSize));
                } else if (kind == LIBUSB_TRANSFER_TYPE_BULK) {
                    e.bulkOut = ep.bEndpointAddress;
                } else if (kind == LIBUSB_TRANSFER_TYPE_INTERRUPT && in) {
                    e.interruptIn = ep.bEndpointAddress;
                }
            }
            // A setting that lacks either bulk endpoint is passed over and the search goes on.
            // *endpoints is written only on a match.
            found = e.bulkIn && e.bulkOut;
            if (found)
                *endpoints = e;
        }
    }
    libusb_free_config_descriptor(config);
    return found;
}

bool BwLibusbPort::open()
{
    if (libusb_open(m_device, &m_handle) != LIBUSB_SUCCESS) {
        // Reset so that close and later calls see that no handle is open.
        m_handle = nullptr;
        return false;
    }
    // Lets the claim succeed when an operating-system driver already holds the interface; libusb
    // reattaches that driver on release where the platform supports it.
    libusb_set_auto_detach_kernel_driver(m_handle, 1);
    if (libusb_claim_interface(m_handle, m_endpoints.interfaceNumber) != LIBUSB_SUCCESS) {
        close();
        return false;
    }
    return true;
}

void BwLibusbPort::close()
{
    // Makes close a no-op when the port is not open, for example when called from the destructor
    // after an earlier close.
    if (!m_handle)
        return;
    libusb_release_interface(m_handle, m_endpoints.interfaceNumber);
    libusb_close(m_handle);
    m_handle = nullptr;
}

BwUsbPort::Status BwLibusbPort::bulkOut(const QByteArray &data, int timeoutMs)
{
    int sent = 0;
    const int result = libusb_bulk_transfer(m_handle, m_endpoints.bulkOut,
                                            reinterpret_cast<unsigned char *>(const_cast<char *>(data.constData())),
                                            int(data.size()), &sent, unsigned(timeoutMs));
    // A short write counts as Error even though libusb reported success; for example, 64 bytes
    // sent out of 100.
    if (result == LIBUSB_SUCCESS && sent != data.size())
        return Error;
    return statusOf(result);
}

BwUsbPort::Status BwLibusbPort::bulkIn(char *buffer, int maxLength, int *received, int timeoutMs)
{
    // Whole packets, so a device that sends more never overflows the buffer.
    const int packet = m_endpoints.maxPacket;
    // Rounds up to a whole number of packets; for example, maxLength 1000 with 512-byte packets
    // gives 1024. The caller's buffer must therefore hold the rounded size, not just maxLength.
    const int size = ((maxLength + packet - 1) / packet) * packet;
    *received = 0;
    return statusOf(libusb_bulk_transfer(m_handle, m_endpoints.bulkIn, reinterpret_cast<unsigned char *>(buffer), size,
                                         received, unsigned(timeoutMs)));
}

BwUsbPort::Status BwLibusbPort::interruptIn(QByteArray *data, int maxLength, int timeoutMs)
{
    // Without an interrupt endpoint the call reports Timeout, so a caller polling for events just
    // sees that nothing arrived.
    if (!m_endpoints.interruptIn)
        return Timeout;
    data->resize(maxLength);
    int received = 0;
    const int result = libusb_interrupt_transfer(m_handle, m_endpoints.interruptIn,
                                                 reinterpret_cast<unsigned char *>(data->data()), maxLength,
                                                 &received, unsigned(timeoutMs));
    // Trims the buffer to the bytes actually received, or empties it on any failure, timeouts
    // included.
    data->resize(result == LIBUSB_SUCCESS ? received : 0);
    return statusOf(result);
}

BwUsbPort::Status BwLibusbPort::classRequest(quint8 request, const QByteArray &data, int timeoutMs)
{
    // A host-to-device class request addressed to the claimed interface, with wValue 0 and wIndex
    // set to the interface number.
    const quint8 type = LIBUSB_ENDPOINT_OUT | LIBUSB_REQUEST_TYPE_CLASS | LIBUSB_RECIPIENT_INTERFACE;
    const int result = libusb_control_transfer(
        m_handle, type, request, 0, quint16(m_endpoints.interfaceNumber),
        reinterpret_cast<unsigned char *>(const_cast<char *>(data.constData())), quint16(data.size()),
        unsigned(timeoutMs));
    // A non-negative result is a byte count, and any count is accepted as Ok without comparing it
    // with the data size.
    return result < 0 ? statusOf(result) : Ok;
}

void BwLibusbPort::clearHalt()
{
    // Both bulk endpoints are cleared, and the results are ignored.
    libusb_clear_halt(m_handle, m_endpoints.bulkIn);
    libusb_clear_halt(m_handle, m_endpoints.bulkOut);
}
