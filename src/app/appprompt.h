#pragma once

#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The questions, warnings, file choices and opened addresses of the
// application windows. Each goes through a replaceable function, so tests
// answer them without a real dialog; the defaults are the real ones.
struct AppPrompts
{
    std::function<QMessageBox::StandardButton(QWidget *parent, const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        question;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> warning;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> information;
    // Empty when cancelled.
    std::function<QString(QWidget *parent, const QString &caption, const QString &start, const QString &filter)>
        openFileName;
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
