#pragma once

#include "camera/bwptpcameracontrol.h"

#include <memory>

class BwPtpLink;
class BwPtpTransport;

// The PTP driver over a device link (USB, or a simulated camera): runs its
// transactions through a BwPtpTransport and receives the device's events.
class BwPtpCameraControlDevice : public BwPtpCameraControl
{
    Q_OBJECT

public:
    // deviceId identifies the device to its discovery source; deviceName is
    // the name the device gives itself.
    BwPtpCameraControlDevice(std::unique_ptr<BwPtpLink> link, const QString &deviceId, const QString &deviceName);
    ~BwPtpCameraControlDevice() override;

    QString deviceId() const { return m_deviceId; }
    bool isReady() const { return m_ready; }
    BwPtpTransport *transport() const { return m_transport; }

    // Waits up to sessionTimeout() for the session; true when a device is there.
    int openSession() override;
    int closeSession() override;
    int ptpCommand(quint16 operation, const QList<quint32> &parameters, const QByteArray &dataOut,
                   QList<quint32> *responseParameters, QByteArray *dataIn, int expectedSize) override;
    int ptpCommand(BwPtpCommand *command) override;
    QString getModel() override;

    void setSessionTimeout(int milliseconds) { m_sessionTimeoutMs = milliseconds; }

public slots:
    void pollEvents() override;

private:
    void sessionReply(int response, bool opening);

    BwPtpTransport *m_transport;
    QString m_deviceId;
    QString m_deviceName;
    bool m_started = false;
    bool m_ready = false;
    int m_sessionTimeoutMs = 2000;
};
