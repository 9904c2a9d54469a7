#include "camera/bwptptransport.h"

#include "camera/bwptpcommand.h"
#include "camera/bwptptransportworker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

BwPtpTransport::BwPtpTransport(std::unique_ptr<BwPtpLink> link, QObject *parent) : QObject(parent)
{
    // The worker posts to this object; posted calls die with it.
    m_worker = new BwPtpTransportWorker(
        std::move(link),
        [this](quint64 id, const BwPtpReply &reply) {
            QMetaObject::invokeMethod(this, [this, id, reply] { deliver(id, reply); }, Qt::QueuedConnection);
        },
        [this](const BwPtpEvent &event) {
            QMetaObject::invokeMethod(this, [this, event] { deliverEvent(event); }, Qt::QueuedConnection);
        },
        [this] { QMetaObject::invokeMethod(this, [this] { markLost(); }, Qt::QueuedConnection); });
}

BwPtpTransport::~BwPtpTransport()
{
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
    const quint64 id = ++m_nextId;
    if (m_lost) {
        // Nothing will answer: complete at once with no response.
        QMetaObject::invokeMethod(this, [this, id] { deliver(id, BwPtpReply()); }, Qt::QueuedConnection);
    } else {
        BwPtpTransaction transaction;
        transaction.operation = command->operationCode;
        transaction.parameters = command->parameters.mid(0, 5);
        transaction.dataOut = command->dataOut;
        transaction.expectedSize = command->expectedSize;
        m_worker->enqueue(id, transaction);
    }
    m_pending.insert(id, command);
    if (command->asynchronous)
        return -1;

    QPointer<BwPtpCommand> guard(command);
    QDeadlineTimer deadline(m_timeoutMs);
    QTimer slice; // wakes the loop so the deadline is seen
    slice.start(10);
    while (guard && !guard->done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return guard ? guard->responseCode : 0;
}

void BwPtpTransport::deliver(quint64 id, const BwPtpReply &reply)
{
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
    emit ptpEvent(event.code, event.parameters.value(0));
}

void BwPtpTransport::markLost()
{
    if (m_lost)
        return;
    m_lost = true;
    emit lost();
}
