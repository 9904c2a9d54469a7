/*
 * Runs a modal one-entry context menu at a screen position; choosing the entry calls reveal, with
 * parent as the connection's context.
 */
#include "foundation/widgets/bwrevealmenu.h"

#include <QCoreApplication>
#include <QMenu>

void execRevealMenu(const QPoint &globalPos, QWidget *parent, const std::function<void()> &reveal)
{
    QMenu menu(parent);
    QObject::connect(menu.addAction(QCoreApplication::translate("System", "Open in Finder")),
                     &QAction::triggered, parent, reveal);
    menu.exec(globalPos);
}
