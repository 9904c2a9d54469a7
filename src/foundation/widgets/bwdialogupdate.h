#pragma once

#include <QByteArray>
#include <QObject>

// One binding of a dialog: a widget (or button group) shows the named Qt
// property of a data object.
struct BwDialogUpdate
{
    QObject *widget = nullptr;
    QObject *object = nullptr;
    QByteArray property;
};
