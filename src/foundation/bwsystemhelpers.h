#pragma once

#include <QDir>
#include <QString>
#include <QtGlobal>

class QWidget;

// The user's application data folder (XDG data folder), created when missing.
QDir getAppDataDirectory();

// Physical memory in bytes; 0 when the system does not tell.
qint64 getTotalSystemMemory();

// Number of worker jobs to start, at least 1; computed once.
int getCpuCount();

// Blocks the calling thread; values below 1 return at once.
void bwSleep(int milliseconds);

// Shows the file selected in the desktop's file manager, or opens its folder.
// The widget is not used. Failures are not reported.
void showInFinder(QWidget *widget, const QString &path);

// Copies a folder tree (also out of the resources), replacing files of the
// same name; errors of single copies are skipped.
void copyDirectory(const QDir &source, const QDir &destination);

// Qt's INI files store the settings group "general" as "[%General]", which
// reads back as "General": moves those keys back under "general", where the
// program reads and writes them. Call once after the application's name is set.
void restoreGeneralSettingsGroup();
