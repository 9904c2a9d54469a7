#include "app/templatealerts.h"

#include "foundation/widgets/appprompts.h"
#include "publish/html5/templatescript.h"

#include <QApplication>

#include <cstdio>

void installTemplateAlerts(bool batch)
{
    if (batch) {
        TemplateScript::setAlertHandler([](const QString &text) {
            std::fprintf(stderr, "HTML: %s\n", text.toLocal8Bit().constData());
            std::fflush(stderr);
        });
        return;
    }
    TemplateScript::setAlertHandler([](const QString &text) {
        appPrompts().message(QApplication::activeWindow(), QMessageBox::Information, QStringLiteral("HTML"), text,
                             QMessageBox::Ok, QMessageBox::Ok);
    });
}
