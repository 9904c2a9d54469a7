#include "app/batch/batchprogress.h"

#include "foundation/bwtexthelpers.h"

#include <cstdio>

namespace {

// Standard error gets plain text: the isolates that keep paths in order in
// a right-to-left window are left out.
void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", withoutIsolates(line).toLocal8Bit().constData());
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
    // Some reasons come with the prefix already (a project file that is no
    // XML); a line says it once.
    const QString pattern = tr("Error: %1");
    const QString prefix = pattern.left(pattern.indexOf(QLatin1String("%1")));
    const bool prefixed = (!prefix.isEmpty() && message.startsWith(prefix)) || message.startsWith(QLatin1String("Error: "));
    printLine(prefixed ? message : pattern.arg(message));
}

BwProgress *BwBatchProgress::getSubProgress()
{
    if (!m_sub) {
        m_sub = new BwBatchProgress(shown ? shown->getSubProgress() : nullptr, this);
        m_sub->m_top = m_top;
    }
    return m_sub;
}
