/*
 * Fills every member of AppPrompts with the real dialog, message box or desktop call, and keeps
 * one instance of it for the whole program. The question, warning and message members share
 * runBox, which shows a TextMessageBox. The file, folder and text choices go straight to the
 * static QFileDialog and QInputDialog calls. appPrompts builds its instance on first use, so
 * anything assigned to its members stays in force until it is assigned again.
 */
#include "foundation/widgets/appprompts.h"

#include "foundation/bwsystemhelpers.h"
#include "foundation/widgets/bwmessagebox.h"
#include "foundation/widgets/bwurlopener.h"
#include "foundation/widgets/textmessagebox.h"

#include <QFileDialog>
#include <QInputDialog>

namespace {

// Modal: blocks until the box is closed, then turns the exec result back into the button that was
// pressed.
QMessageBox::StandardButton runBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                   const QString &text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    TextMessageBox box(icon, title, text, buttons, parent);
    box.setDefault(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

AppPrompts::AppPrompts()
{
    question = [](QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton) {
        return runBox(parent, QMessageBox::Question, title, text, buttons, defaultButton);
    };
    warning = [](QWidget *parent, const QString &title, const QString &text) {
        runBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
    };
    // runBox has exactly the signature of message, so it is stored as it is, without a wrapping
    // lambda.
    message = runBox;
    existingDirectory = [](QWidget *parent, const QString &caption, const QString &start) {
        // ShowDirsOnly keeps files out of the list while a folder is being chosen.
        return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
    };
    openFileName = [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, start, filter);
    };
    openFileNames = [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileNames(parent, caption, start, filter);
    };
    saveFileName = [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    };
    text = [](QWidget *parent, const QString &title, const QString &label) {
        return QInputDialog::getText(parent, title, label);
    };
    notice = [](const QString &text, const QString &id) { BwMessageBox::showMessage(text, id); };
    openUrl = [](const QUrl &url) { openUrlWithDesktop(url); };
    reveal = [](QWidget *parent, const QString &path) { showInFinder(parent, path); };
}

AppPrompts &appPrompts()
{
    // A function-local static: built once on the first call and kept until the program ends.
    static AppPrompts prompts;
    return prompts;
}
