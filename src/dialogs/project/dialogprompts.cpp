/*
 * Routes the project dialogs' file choosers and message boxes through one object. instance()
 * returns the replacement installed by setInstance() when there is one, otherwise a function-local
 * default whose methods call QFileDialog and QMessageBox directly. Callers fetch instance() at
 * each use, so installing or clearing a replacement takes effect on the next prompt.
 */
#include "dialogs/project/dialogprompts.h"

#include <QFileDialog>

namespace {

// The replacement set by setInstance(); null means the built-in dialogs answer.
DialogPrompts *installed = nullptr;

} // namespace

DialogPrompts::~DialogPrompts() = default;

QString DialogPrompts::existingDirectory(QWidget *parent, const QString &caption, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

QString DialogPrompts::openFileName(QWidget *parent, const QString &caption, const QString &start,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QStringList DialogPrompts::openFileNames(QWidget *parent, const QString &caption, const QString &start,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, start, filter);
}

QMessageBox::StandardButton DialogPrompts::message(QWidget *parent, QMessageBox::Icon icon,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    // A local box is used so that defaultButton can be set before exec(); exec() returns the
    // pressed standard button's value, which the cast turns back into the enum.
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

DialogPrompts *DialogPrompts::instance()
{
    static DialogPrompts real;
    return installed ? installed : &real;
}

void DialogPrompts::setInstance(DialogPrompts *prompts)
{
    installed = prompts;
}
