/*
 * Implements the PTP driver backed by a real or simulated device link. The constructor wraps the
 * link in a transport that this driver owns. It forwards the transport's events to ptpEvent with a
 * log line and marks the driver not ready when the link is lost. Whether the transport started is
 * kept in m_started and gates both session calls. openSession submits an asynchronous
 * SessionCommand and pumps the event loop until its reply sets m_ready or the timeout passes.
 * closeSession submits without waiting. Synchronous transactions submit a command that lives on
 * the stack and copy its reply out.
 */
#include "camera/bwptpcameracontroldevice.h"

#include "camera/bwcameracodenames.h"
#include "camera/bwptpcommand.h"
#include "camera/bwptptransport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// Session opening and closing, answered on the GUI thread.
class SessionCommand : public BwPtpCommand
{
public:
    // OpenSession is sent with the single parameter 1 and CloseSession with none. Marking the
    // command asynchronous lets the transport answer it later through replyReady.
    SessionCommand(BwPtpCameraControl *camera, quint16 operation, std::function<void(int)> onReply)
        : BwPtpCommand(camera, operation, operation == Ptp::OpenSession ? QList<quint32>{1} : QList<quint32>{}),
          m_onReply(std::move(onReply))
    {
        asynchronous = true;
    }
    void replyReady() override
    {
        // The command frees itself only after replyReady returns to the event loop; the response
        // code reaches the callback by value.
        deleteLater();
        m_onReply(responseCode);
    }

private:
    std::function<void(int)> m_onReply;
};

} // namespace

BwPtpCameraControlDevice::BwPtpCameraControlDevice(std::unique_ptr<BwPtpLink> link, const QString &deviceId,
                                                   const QString &deviceName)
    : m_transport(new BwPtpTransport(std::move(link), this)), m_deviceId(deviceId), m_deviceName(deviceName)
{
    // Both lambdas use this as their context, so the connections end when this driver is
    // destroyed.
    connect(m_transport, &BwPtpTransport::ptpEvent, this, [this](quint16 code, quint32 parameter) {
        emit debugLog(QStringLiteral("PTP Event: %1").arg(code));
        ptpEvent(code, parameter);
    });
    connect(m_transport, &BwPtpTransport::lost, this, [this] {
        m_ready = false;
        reportError(QStringLiteral("Device Error"));
    });
    m_started = m_transport->start();
    // When the transport fails to start, both session calls return 0 without touching it.
    if (!m_started)
        reportError(QStringLiteral("Device Error"));
}

BwPtpCameraControlDevice::~BwPtpCameraControlDevice()
{
    // The transport goes first, so no reply reaches the settings deleted below.
    delete m_transport;
    m_transport = nullptr;
}

int BwPtpCameraControlDevice::openSession()
{
    if (!m_started)
        return 0;
    m_transport->submit(new SessionCommand(this, Ptp::OpenSession, [this](int r) { sessionReply(r, true); }));
    QDeadlineTimer deadline(m_sessionTimeoutMs);
    // Pumps events in 1 ms slices so the reply can arrive on the GUI thread. It returns 1 even on
    // timeout or refusal, and callers read isReady for the outcome.
    while (!m_ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return 1;
}

int BwPtpCameraControlDevice::closeSession()
{
    if (!m_started)
        return 0;
    // Does not wait for the reply, so m_ready stays true until sessionReply clears it.
    m_transport->submit(new SessionCommand(this, Ptp::CloseSession, [this](int r) { sessionReply(r, false); }));
    return 1;
}

void BwPtpCameraControlDevice::sessionReply(int response, bool opening)
{
    // A session already open counts as opened.
    const bool ok = response == Ptp::Ok || (opening && response == Ptp::SessionAlreadyOpen);
    if (!ok)
        reportError(opening ? QStringLiteral("Failed to open a session") : QStringLiteral("Failed to close a session"));
    // A close, or a failed open, always clears m_ready.
    m_ready = opening && ok;
}

int BwPtpCameraControlDevice::ptpCommand(quint16 operation, const QList<quint32> &parameters,
                                         const QByteArray &dataOut, QList<quint32> *responseParameters,
                                         QByteArray *dataIn, int expectedSize)
{
    // The command lives on the stack, so this relies on submit finishing it before it returns.
    BwPtpCommand command(this, operation, parameters, dataOut, expectedSize);
    const int response = m_transport->submit(&command);
    if (responseParameters)
        *responseParameters = command.responseParameters;
    if (dataIn)
        *dataIn = command.dataIn;
    return response;
}

int BwPtpCameraControlDevice::ptpCommand(BwPtpCommand *command) { return m_transport->submit(command); }

QString BwPtpCameraControlDevice::getModel()
{
    // Falls back to the base model when the device gave no name.
    return m_deviceName.isEmpty() ? BwPtpCameraControl::getModel() : m_deviceName;
}

void BwPtpCameraControlDevice::pollEvents()
{
    // Polling is skipped before the session opens and after the link is lost.
    if (m_ready)
        BwPtpCameraControl::pollEvents();
}
