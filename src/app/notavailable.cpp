#include "app/notavailable.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace {
const char *const notAvailableProperty = "notAvailable";

QString notAvailableText()
{
    return QCoreApplication::translate("ObjectMainWindow", "Not available yet.");
}
} // namespace

void markNotAvailable(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(QString());
    action->setStatusTip(notAvailableText());
}

void markNotAvailable(QWidget *widget)
{
    widget->setProperty(notAvailableProperty, true);
    widget->setEnabled(false);
    widget->setStatusTip(notAvailableText());
}

void setEnabledIfAvailable(QWidget *widget, bool enabled)
{
    widget->setEnabled(enabled && !widget->property(notAvailableProperty).toBool());
}
