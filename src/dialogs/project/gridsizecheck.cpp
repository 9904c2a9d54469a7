/*
 * Checks a proposed grid size against the project's limit and, when the grid is too large, warns
 * through the app's prompt object and returns false.
 */
#include "dialogs/project/gridsizecheck.h"

#include "foundation/widgets/appprompts.h"
#include "project/bwobjectproject.h"

#include <QCoreApplication>

bool checkGridSize(QWidget *parent, const QString &title, int columns, int rows, int states, int animations)
{
    // The animation count goes into the limit check but not into the message, which names only
    // columns, rows and states.
    if (BwObjectProject::gridFits(columns, rows, states, animations))
        return true;
    // The light table's message, with its translations.
    appPrompts().message(parent, QMessageBox::Warning, title,
                         QCoreApplication::translate("DialogObjectLightTable",
                                                     "A grid of %1 x %2 x %3 pictures is too large.")
                             .arg(columns)
                             .arg(rows)
                             .arg(states),
                         QMessageBox::Ok, QMessageBox::Ok);
    return false;
}
