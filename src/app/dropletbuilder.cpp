/*
 * Writes a droplet folder with three files: a copy of the project, a POSIX shell launcher that
 * runs the program in batch mode on each dropped item, and a desktop entry that starts the
 * launcher with the dropped files. build() writes all three into a temporary folder beside the
 * target. It renames that folder to the target only when every step succeeded, so a failed build
 * leaves no half-made droplet. launcherScript() and desktopEntry() produce the file contents and
 * quote their arguments with shellQuote() and desktopExecQuote().
 */
#include "app/dropletbuilder.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "project/bwobjectproject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    // Because && stops at the first false, the permissions are set only after the write succeeded.
    return BwSafeFile::writeFile(path, bytes) && QFile::setPermissions(path, permissions);
}

// In octal, readable is 0644 and executable is 0755.
const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions executable =
    readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

} // namespace

QString DropletBuilder::shellQuote(const QString &word)
{
    // Each single quote ends the quoted run, adds an escaped quote and starts a new run, so it's
    // becomes 'it'\''s'.
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString DropletBuilder::desktopExecQuote(const QString &argument)
{
    QString quoted;
    // Characters reserved inside a quoted Exec argument get a backslash. For example, a"b becomes
    // a\"b here and a\\"b after the doubling below, and 50% becomes 50%%.
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The whole value is then a desktop-entry string, in which a backslash
    // is written twice and a percent sign stands for itself only when doubled.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray DropletBuilder::launcherScript(const QString &program, const QStringList &options)
{
    QStringList quotedOptions;
    for (const QString &option : options)
        quotedOptions.append(shellQuote(option));
    // Each option is quoted, and the list ends with a space so it joins the fixed arguments that
    // follow. For example, ["a b"] gives 'a b' and a space. With no options nothing is inserted.
    const QString optionText = quotedOptions.isEmpty() ? QString() : quotedOptions.join(QLatin1Char(' ')) + QLatin1Char(' ');

    QString script;
    script += QStringLiteral("#!/bin/sh\n");
    script += QStringLiteral("# Spinforge droplet: exports every file or folder handed to it through\n");
    script += QStringLiteral("# the project beside this script; without any, opens that project.\n");
    script += QStringLiteral("program=%1\n").arg(shellQuote(program));
    // Sets here to the script's own folder as an absolute path. The empty CDPATH stops cd from
    // searching other folders and printing, and a failed cd ends the script with status 1.
    script += QStringLiteral("here=$(CDPATH= cd -- \"$(dirname -- \"$0\")\" && pwd) || exit 1\n");
    script += QStringLiteral("project=\"$here/droplet.sfgr\"\n");
    // With no arguments, the program replaces the script and opens the project.
    script += QStringLiteral("if [ $# -eq 0 ]; then\n  exec \"$program\" \"$project\"\nfi\n");
    script += QStringLiteral("status=0\n");
    script += QStringLiteral("for item in \"$@\"; do\n");
    // Each item is exported by its own run. A failure sets status to 1, but the loop goes on with
    // the remaining items.
    script += QStringLiteral("  \"$program\" %1-x -t \"$project\" \"$item\" || status=1\n").arg(optionText);
    script += QStringLiteral("done\n");
    script += QStringLiteral("exit $status\n");
    return script.toUtf8();
}

QByteArray DropletBuilder::desktopEntry(const QString &launcher)
{
    QString entry;
    entry += QStringLiteral("[Desktop Entry]\n");
    entry += QStringLiteral("Type=Application\n");
    entry += QStringLiteral("Name=Spinforge Droplet\n");
    entry += QStringLiteral("Icon=spinforge\n");
    // %F is where the desktop inserts the dropped files as separate arguments.
    entry += QStringLiteral("Exec=%1 %F\n").arg(desktopExecQuote(launcher));
    entry += QStringLiteral("MimeType=inode/directory;image/jpeg;image/png;image/tiff;application/x-spinforge;\n");
    entry += QStringLiteral("Terminal=false\n");
    return entry.toUtf8();
}

bool DropletBuilder::build(const QString &target, BwObjectProject *project, const QStringList &options,
                           const QString &program, QString *error)
{
    // error must point to a string, since it is written on every failure.
    const QFileInfo targetInfo(target);
    // A dangling symbolic link also counts as taken, because exists() follows links and reports
    // false for it.
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        *error = QCoreApplication::translate("DlgCreateObjectDroplet", "Droplet '%1' already exists! Please select a different name.").arg(isolatedPath(target));
        return false;
    }
    // The work folder is created in the target's own folder, so the final rename stays within one
    // file system.
    QTemporaryDir work(targetInfo.absolutePath() + QStringLiteral("/.spinforge-droplet-XXXXXX"));
    if (!work.isValid()) {
        *error = QCoreApplication::translate("DlgCreateObjectDroplet", "Error creating Droplet '%1'!").arg(isolatedPath(target));
        return false;
    }
    const QDir folder(work.path());
    // The launcher path names the final folder rather than the temporary one, because the folder
    // is renamed only after the entry is written.
    const QString launcher = targetInfo.absoluteFilePath() + QStringLiteral("/droplet");

    // The project as it is in memory, saved or not.
    const bool complete =
        project->saveConfigAs(folder.filePath(QStringLiteral("droplet.sfgr"))) == 0
        && writeFile(folder.filePath(QStringLiteral("droplet")), launcherScript(program, options), executable)
        && writeFile(folder.filePath(QStringLiteral("Spinforge Droplet.desktop")), desktopEntry(launcher), executable)
        && QFile::setPermissions(work.path(), executable);
    // The steps run in order and stop at the first failure, and the project counts as saved only
    // when saving returns 0. The folder gets 0755 so it can be entered and listed. On failure,
    // QTemporaryDir removes the work folder and everything written into it.
    if (!complete || !QDir().rename(work.path(), targetInfo.absoluteFilePath())) {
        *error = QCoreApplication::translate("DlgCreateObjectDroplet", "Error creating Droplet '%1'!").arg(isolatedPath(target));
        return false;
    }
    // After the rename the folder belongs to the target name, so auto-removal is turned off to
    // keep the destructor away from that path.
    work.setAutoRemove(false);
    return true;
}
