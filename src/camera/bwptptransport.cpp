/*
 * Moves PTP commands between the GUI thread and a worker thread. submit gives each command a
 * rising id, hands its transaction to the worker and records the command as pending; once the
 * device is lost, it queues an empty reply instead. The worker's callbacks fill a mutex-guarded
 * inbox and post drainInbox. drainInbox matches replies to pending commands by id, emits events
 * and raises lost once. Synchronous callers spin the event loop until their command is done or the
 * time-out passes.
 */
#include "camera/bwptptransport.h"

#include "camera/bwptpcommand.h"
#include "camera/bwptptransportworker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

BwPtpTransport::BwPtpTransport(std::unique_ptr<BwPtpLink> link, QObject *parent) : QObject(parent)
{
    // The worker leaves what it received in the inbox under its lock and
    // posts a wake-up; the posted call dies with this object.
    auto wake = [this] { QMetaObject::invokeMethod(this, &BwPtpTransport::drainInbox, Qt::QueuedConnection); };
    m_worker = new BwPtpTransportWorker(
        std::move(link),
        [this, wake](quint64 id, const BwPtpReply &reply) {
            // These callbacks run on the worker thread, so the inbox is only touched under
            // m_inboxMutex.
            QMutexLocker lock(&m_inboxMutex);
            m_replies.enqueue({id, reply});
            wake();
        },
        [this, wake](const BwPtpEvent &event) {
            QMutexLocker lock(&m_inboxMutex);
            m_events.enqueue(event);
            wake();
        },
        [this, wake] {
            QMutexLocker lock(&m_inboxMutex);
            m_lostReported = true;
            wake();
        });
}

void BwPtpTransport::drainInbox()
{
    QQueue<QPair<quint64, BwPtpReply>> replies;
    QQueue<BwPtpEvent> events;
    bool lost = false;
    {
        QMutexLocker lock(&m_inboxMutex);
        // The queues are swapped out so delivery runs without the lock held. Delivery can reach
        // submit, which takes the same non-recursive mutex on the lost path.
        replies.swap(m_replies);
        events.swap(m_events);
        // m_lostReported is never cleared; markLost ignores repeats.
        lost = m_lostReported;
    }
    for (const auto &reply : std::as_const(replies))
        deliver(reply.first, reply.second);
    for (const BwPtpEvent &event : std::as_const(events))
        deliverEvent(event);
    if (lost)
        markLost();
}

BwPtpTransport::~BwPtpTransport()
{
    // The worker is deleted first, so no callback can enqueue into this object while it is being
    // destroyed.
    delete m_worker; // stops the thread before posted calls are discarded with this object
    // Asynchronous commands still waiting will never be answered.
    for (const QPointer<BwPtpCommand> &command : std::as_const(m_pending))
        if (command && command->asynchronous)
            delete command.data();
}

bool BwPtpTransport::start()
{
    if (!m_worker->openLink())
        return false;
    m_worker->start();
    return true;
}

int BwPtpTransport::submit(BwPtpCommand *command)
{
    command->responseCode = 0;
    command->done = false;
    // Ids start at 1 and are never reused within this transport.
    const quint64 id = ++m_nextId;
    if (m_lost) {
        // Nothing will answer: complete from the event loop with no response.
        QMutexLocker lock(&m_inboxMutex);
        m_replies.enqueue({id, BwPtpReply()});
        QMetaObject::invokeMethod(this, &BwPtpTransport::drainInbox, Qt::QueuedConnection);
    } else {
        BwPtpTransaction transaction;
        transaction.operation = command->operationCode;
        // At most five parameters are carried. A command with seven sends only the first five.
        transaction.parameters = command->parameters.mid(0, 5);
        transaction.dataOut = command->dataOut;
        transaction.expectedSize = command->expectedSize;
        m_worker->enqueue(id, transaction);
    }
    // Recording the command after the enqueue is enough, because replies are only matched in
    // drainInbox, which runs later on this thread.
    m_pending.insert(id, command);
    if (command->asynchronous)
        return -1;

    // If the command is deleted during the wait, the guard ends the loop and 0 is returned.
    QPointer<BwPtpCommand> guard(command);
    QDeadlineTimer deadline(m_timeoutMs);
    QTimer slice; // wakes the loop so the deadline is seen
    slice.start(10);
    // On a time-out the command stays pending, so a late reply still fills it in when it arrives.
    while (guard && !guard->done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return guard ? guard->responseCode : 0;
}

void BwPtpTransport::deliver(quint64 id, const BwPtpReply &reply)
{
    // take() removes the id, so each reply is delivered at most once.
    const QPointer<BwPtpCommand> command = m_pending.take(id);
    if (!command)
        return; // the command went away before its reply
    command->dataIn = reply.dataIn;
    command->responseParameters = reply.parameters.mid(0, 5);
    command->responseCode = reply.code;
    command->done = true;
    if (command->asynchronous)
        command->replyReady();
}

void BwPtpTransport::deliverEvent(const BwPtpEvent &event)
{
    // Only the first event parameter is passed on; it is 0 when the event has none.
    emit ptpEvent(event.code, event.parameters.value(0));
}

void BwPtpTransport::markLost()
{
    if (m_lost)
        return;
    m_lost = true;
    emit lost();
}
