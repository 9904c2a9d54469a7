#pragma once

#include "camera/bwptplink.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQueue>

#include <memory>

class BwPtpCommand;
class BwPtpTransportWorker;

// Carries PTP transactions of one driver to its device link on a worker
// thread and delivers replies and events on the GUI thread. A synchronous
// submit runs the event loop in slices until the reply or the time-out; an
// asynchronous one returns at once and the command's replyReady() runs
// exactly once. Replies to commands deleted meanwhile are dropped.
class BwPtpTransport : public QObject
{
    Q_OBJECT

public:
    BwPtpTransport(std::unique_ptr<BwPtpLink> link, QObject *parent = nullptr);
    ~BwPtpTransport() override;

    // Opens the link and starts the worker; false when the device can't be opened.
    bool start();
    // -1 for an asynchronous command, else its response code (0 on time-out).
    int submit(BwPtpCommand *command);
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }
    bool deviceLost() const { return m_lost; }

signals:
    void ptpEvent(quint16 code, quint32 parameter);
    void lost();

private:
    void drainInbox();
    void deliver(quint64 id, const BwPtpReply &reply);
    void deliverEvent(const BwPtpEvent &event);
    void markLost();

    BwPtpTransportWorker *m_worker;
    QHash<quint64, QPointer<BwPtpCommand>> m_pending;
    quint64 m_nextId = 0;
    int m_timeoutMs = 10000;
    bool m_lost = false;
    QMutex m_inboxMutex; // guards the three below, filled by the worker
    QQueue<QPair<quint64, BwPtpReply>> m_replies;
    QQueue<BwPtpEvent> m_events;
    bool m_lostReported = false;
};
