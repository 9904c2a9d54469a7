#pragma once

#include "foundation/bwprogress.h"

#include <QStringList>

// Progress of the batch export: labels and errors go to standard error and,
// when a progress window is shown, labels to that window's level. Errors never
// wait for a click; they are kept for one summary at the end.
class BwBatchProgress : public BwMirrorProgress
{
    Q_OBJECT

public:
    // shown: the level of a progress window to mirror, may be null.
    explicit BwBatchProgress(BwProgress *shown = nullptr, QObject *parent = nullptr);

    void setLabel(const QString &label) override;
    void reportError(const QString &message) override;
    // One level further down, owned by this object.
    BwProgress *getSubProgress() override;

    int errorCount() const { return int(m_top->m_errors.size()); }
    // Every error of this object and its sub-levels, in order.
    QStringList errors() const { return m_top->m_errors; }

private:
    BwBatchProgress *m_sub = nullptr;
    BwBatchProgress *m_top = this;
    QStringList m_errors;
};
