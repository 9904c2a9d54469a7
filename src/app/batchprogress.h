#pragma once

#include "foundation/bwprogress.h"

#include <QPointer>

// Progress of the batch export: labels and errors go to standard error and,
// when a progress window is shown, to that window's level. Errors never wait
// for a click.
class BwBatchProgress : public BwProgress
{
    Q_OBJECT

public:
    // shown: the level of a progress window to mirror, may be null.
    explicit BwBatchProgress(BwProgress *shown = nullptr, QObject *parent = nullptr);

    void setMaximum(int maximum) override;
    void setLabel(const QString &label) override;
    bool canceled() override;
    void setCanceled(bool canceled) override;
    void setValue(int value) override;
    void start() override;
    void stop() override;
    void reportError(const QString &message) override;
    // One level further down, owned by this object.
    BwProgress *getSubProgress() override;

    int errorCount() const { return m_errors; }

private:
    QPointer<BwProgress> m_shown;
    BwBatchProgress *m_sub = nullptr;
    BwBatchProgress *m_top = this;
    int m_errors = 0;
};
