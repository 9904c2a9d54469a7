/*
 * Declares the worker thread that owns the PTP link. The transport enqueues transactions from its
 * own thread while run() consumes them, and m_mutex and m_wake guard the queue and the stop flag.
 */
#pragma once

#include "camera/bwptplink.h"

#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

// The transport's thread: runs queued transactions in order on the link and
// listens for events between them.
class BwPtpTransportWorker : public QThread
{
public:
    using ReplyFn = std::function<void(quint64, const BwPtpReply &)>;
    using EventFn = std::function<void(const BwPtpEvent &)>;
    using LostFn = std::function<void()>;

    // All three callbacks are invoked on the worker thread, not the caller's.
    BwPtpTransportWorker(std::unique_ptr<BwPtpLink> link, ReplyFn onReply, EventFn onEvent, LostFn onLost);
    ~BwPtpTransportWorker() override;

    bool openLink();
    void enqueue(quint64 id, const BwPtpTransaction &transaction);
    void stop();

protected:
    void run() override;

private:
    std::unique_ptr<BwPtpLink> m_link;
    ReplyFn m_onReply;
    EventFn m_onEvent;
    LostFn m_onLost;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QQueue<QPair<quint64, BwPtpTransaction>> m_queue;
    bool m_stop = false;
};
