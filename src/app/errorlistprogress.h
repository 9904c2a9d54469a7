#pragma once

#include "foundation/bwprogress.h"
#include "foundation/widgets/bwprogressdialog.h"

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

// A progress window that keeps the errors reported to it instead of showing
// a box for each, so the caller can show them together once it has gone.
class ErrorListProgressDialog : public BwProgressDialog
{
    Q_OBJECT

public:
    using BwProgressDialog::BwProgressDialog;

    void reportError(const QString &message) override { errors.append(message); }

    QStringList errors;
};
