#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// The questions, messages, file choices and opened addresses of every
// window. Each goes through a replaceable function, so tests answer them
// without a real dialog; the defaults are the real ones. The boxes show
// their texts as written, never as markup (TextMessageBox).
struct AppPrompts
{
    // A question box; with the default button NoButton the box has none, so
    // that Enter answers nothing.
    std::function<QMessageBox::StandardButton(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        question;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warning;
    // A message box with any icon, its default button as for question;
    // returns the button pressed.
    std::function<QMessageBox::StandardButton(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                              const QString &text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        message;
    // The file and folder choices are empty when cancelled.
    std::function<QString(QWidget *parent, const QString &caption, const QString &start)> existingDirectory;
    std::function<QString(QWidget *parent, const QString &caption, const QString &start, const QString &filter)>
        openFileName;
    std::function<QStringList(QWidget *parent, const QString &caption, const QString &start,
                              const QString &filter)>
        openFileNames;
    std::function<QString(QWidget *parent, const QString &caption, const QString &start, const QString &filter)>
        saveFileName;
    // Empty when cancelled.
    std::function<QString(QWidget *parent, const QString &title, const QString &label)> text;
    // Information with a "Do not warn again" box remembered under id.
    std::function<void(const QString &text, const QString &id)> notice;
    std::function<void(const QUrl &url)> openUrl;
    std::function<void(QWidget *parent, const QString &path)> reveal;

    AppPrompts();
};

// The prompts in use; tests assign to its members and reset it with AppPrompts().
AppPrompts &appPrompts();
