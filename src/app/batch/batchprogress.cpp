#include "app/batch/batchprogress.h"

#include <cstdio>

namespace {

void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

BwBatchProgress::BwBatchProgress(BwProgress *shown, QObject *parent)
    : BwProgress(parent)
    , m_shown(shown)
{
}

void BwBatchProgress::setMaximum(int maximum)
{
    BwProgress::setMaximum(maximum);
    if (m_shown)
        m_shown->setMaximum(maximum);
}

void BwBatchProgress::setLabel(const QString &label)
{
    BwProgress::setLabel(label);
    if (!label.isEmpty())
        printLine(label);
    if (m_shown)
        m_shown->setLabel(label);
}

bool BwBatchProgress::canceled()
{
    return BwProgress::canceled() || (m_shown && m_shown->canceled());
}

void BwBatchProgress::setCanceled(bool canceled)
{
    BwProgress::setCanceled(canceled);
    if (m_shown)
        m_shown->setCanceled(canceled);
}

void BwBatchProgress::setValue(int value)
{
    BwProgress::setValue(value);
    if (m_shown)
        m_shown->setValue(value);
}

void BwBatchProgress::start()
{
    if (m_shown)
        m_shown->start();
}

void BwBatchProgress::stop()
{
    if (m_shown)
        m_shown->stop();
}

void BwBatchProgress::reportError(const QString &message)
{
    m_top->m_errors.append(message);
    printLine(tr("Error: %1").arg(message));
}

BwProgress *BwBatchProgress::getSubProgress()
{
    if (!m_sub) {
        m_sub = new BwBatchProgress(m_shown ? m_shown->getSubProgress() : nullptr, this);
        m_sub->m_top = m_top;
    }
    return m_sub;
}
