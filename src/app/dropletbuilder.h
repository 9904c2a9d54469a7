#pragma once

#include <QString>
#include <QStringList>

class BwObjectProject;

// Builds a droplet: a folder with the project the dropped files are exported
// through ("droplet.sfgr"), an executable launcher ("droplet") that runs the
// program's batch mode on every file or folder handed to it, and a desktop
// entry ("Spinforge Droplet.desktop") that hands it dropped files.
class DropletBuilder
{
public:
    // Writes the droplet into a temporary folder beside target and renames it
    // to target only when complete. options: batch options put before -x.
    // Returns false with *error set when target exists or a write fails.
    static bool build(const QString &target, BwObjectProject *project, const QStringList &options,
                      const QString &executable, QString *error);

    // The launcher script for an executable and options.
    static QByteArray launcherScript(const QString &executable, const QStringList &options);
    // The desktop entry that runs launcher on the files dropped on it.
    static QByteArray desktopEntry(const QString &launcher);

    // A word quoted for the POSIX shell.
    static QString shellQuote(const QString &word);
    // An argument quoted for a desktop entry's Exec line.
    static QString desktopExecQuote(const QString &argument);
};
