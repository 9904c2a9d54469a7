#pragma once

#include "foundation/bwprogress.h"

#include <QStringList>

// Progress without a window that keeps the errors reported to it, so the
// caller can show them once the operation is over.
class ErrorListProgress : public BwProgress
{
    Q_OBJECT

public:
    using BwProgress::BwProgress;

    void reportError(const QString &message) override
    {
        BwProgress::reportError(message);
        errors.append(message);
    }

    QStringList errors;
};
