#pragma once

#include "camera/bwptpdevicebrowser.h"

#include <QSet>

class QTimer;
struct libusb_context;

// Finds USB still-image devices by enumerating the bus once a second; a
// device that is no longer listed is removed, one that comes back is added
// with a fresh driver.
class BwUsbDeviceBrowser : public BwPtpDeviceBrowser
{
    Q_OBJECT

public:
    explicit BwUsbDeviceBrowser(QObject *parent = nullptr);
    ~BwUsbDeviceBrowser() override;

    void start() override;

private:
    void enumerate();

    libusb_context *m_context = nullptr;
    QTimer *m_timer;
};
