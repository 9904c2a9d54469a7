/*
 * Runs the transport's link on its own thread. Queued transactions are served first, one at a
 * time, in the order they were enqueued. While the queue is empty, the thread listens for events
 * in 20 ms slices. Once the device is gone, it sleeps on the wait condition instead. Each result
 * leaves through a callback on this thread, and loss is reported once.
 */
#include "camera/bwptptransportworker.h"

namespace {
// How long the worker listens for events before looking at its queue again.
constexpr int EventSliceMs = 20;
}

BwPtpTransportWorker::BwPtpTransportWorker(std::unique_ptr<BwPtpLink> link, ReplyFn onReply, EventFn onEvent,
                                           LostFn onLost)
    : m_link(std::move(link)), m_onReply(std::move(onReply)), m_onEvent(std::move(onEvent)),
      m_onLost(std::move(onLost))
{
}

BwPtpTransportWorker::~BwPtpTransportWorker()
{
    // The thread is stopped before the link is closed, so run() is no longer using it.
    stop();
    m_link->close();
}

bool BwPtpTransportWorker::openLink() { return m_link->open(); }

void BwPtpTransportWorker::enqueue(quint64 id, const BwPtpTransaction &transaction)
{
    QMutexLocker lock(&m_mutex);
    m_queue.enqueue({id, transaction});
    m_wake.wakeOne();
}

void BwPtpTransportWorker::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeOne();
    }
    wait();
}

void BwPtpTransportWorker::run()
{
    bool reportedLost = false;
    for (;;) {
        QPair<quint64, BwPtpTransaction> next;
        bool have = false;
        {
            QMutexLocker lock(&m_mutex);
            // Stop is checked before each item, so transactions still queued at stop get no reply.
            if (m_stop)
                return;
            if (!m_queue.isEmpty()) {
                next = m_queue.dequeue();
                have = true;
            }
        }
        if (have) {
            // A vanished device answers nothing: the reply carries code 0.
            const BwPtpReply reply = m_link->gone() ? BwPtpReply() : m_link->transact(next.second);
            m_onReply(next.first, reply);
        } else if (!m_link->gone()) {
            BwPtpEvent event;
            if (m_link->readEvent(&event, EventSliceMs))
                m_onEvent(event);
        } else {
            QMutexLocker lock(&m_mutex);
            // Without this timed wait, a gone link with an empty queue would busy-loop.
            if (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex, EventSliceMs);
        }
        if (m_link->gone() && !reportedLost) {
            reportedLost = true;
            m_onLost();
        }
    }
}
