/*
 * Alert texts go to the batch handler in batch mode; otherwise each one opens a modal box through
 * appPrompts over whichever window is active when the alert comes.
 */
#include "app/templatealerts.h"

#include "app/batch/programstart.h"
#include "foundation/widgets/appprompts.h"
#include "publish/html5/templatescript.h"

#include <QApplication>

void installTemplateAlerts(bool batch)
{
    if (batch) {
        installBatchTemplateAlerts();
        return;
    }
    TemplateScript::setAlertHandler([](const QString &text) {
        appPrompts().message(QApplication::activeWindow(), QMessageBox::Information, QStringLiteral("HTML"), text,
                             QMessageBox::Ok, QMessageBox::Ok);
    });
}
