#include "app/batch/batchprogress.h"

#include <cstdio>

namespace {

// Standard error gets plain text: the isolates that keep paths in order in
// a right-to-left window are left out.
void printLine(QString line)
{
    line.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

BwBatchProgress::BwBatchProgress(BwProgress *shown, QObject *parent)
    : BwMirrorProgress(shown, parent)
{
}

void BwBatchProgress::setLabel(const QString &label)
{
    if (!label.isEmpty())
        printLine(label);
    BwMirrorProgress::setLabel(label);
}

void BwBatchProgress::reportError(const QString &message)
{
    m_top->m_errors.append(message);
    printLine(tr("Error: %1").arg(message));
}

BwProgress *BwBatchProgress::getSubProgress()
{
    if (!m_sub) {
        m_sub = new BwBatchProgress(shown ? shown->getSubProgress() : nullptr, this);
        m_sub->m_top = m_top;
    }
    return m_sub;
}
