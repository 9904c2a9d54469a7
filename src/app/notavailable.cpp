/*
 * Disables an action, clears its tool tip and gives it a status text saying it is not available
 * yet.
 */
#include "app/notavailable.h"

#include <QAction>
#include <QCoreApplication>

void markNotAvailable(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(QString());
    action->setStatusTip(QCoreApplication::translate("ObjectMainWindow", "Not available yet."));
}
