#pragma once

#include "foundation/widgets/bwprogressdialog.h"

#include <QStringList>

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
