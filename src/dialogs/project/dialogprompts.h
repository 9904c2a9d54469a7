#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// File choosers and message boxes of the project dialogs, in one place so that
// tests can answer them without a window: install a subclass with
// setInstance() and remove it again with setInstance(nullptr).
class DialogPrompts
{
public:
    virtual ~DialogPrompts();

    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &start);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &start,
                                 const QString &filter);
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &start,
                                      const QString &filter);
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);

    static DialogPrompts *instance();
    // Not owned; null goes back to the real dialogs.
    static void setInstance(DialogPrompts *prompts);
};
