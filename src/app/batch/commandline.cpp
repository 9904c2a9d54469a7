/*
 * Turns the program's arguments into a CommandLine: an argument starting with "-" and at least two
 * characters long sets a field or a flag, and every other argument becomes a path, with a folder
 * named before -x replaced by its matching files. isBatchCommandLine() repeats just enough of the
 * same scan on raw argv to find -x before any application object exists, skipping the values of
 * --swf and -t the same way parseCommandLine() does, so that such a value is never taken for -x.
 */
#include "app/batch/commandline.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// Only plain files whose names match the patterns are listed, case-insensitively since no
// CaseSensitive filter is set, sorted by name ignoring case and given as absolute paths; a missing
// or empty folder gives an empty list.
QStringList expandFolder(const QString &path)
{
    static const QStringList patterns{
        QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.tif"),
        QStringLiteral("*.tiff"), QStringLiteral("*.mov"), QStringLiteral("*.sfgr")};
    QDir dir(path);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList files;
    for (const QFileInfo &info : dir.entryInfoList())
        files.append(info.absoluteFilePath());
    return files;
}

// The caller lower-cases the name, so --AskVP also matches; an unknown name gives 0, which leaves
// the flags unchanged when OR-ed in.
int flagOfOption(const QString &name)
{
    if (name == QLatin1String("askprocess"))
        return BatchAskProcess;
    if (name == QLatin1String("askvp"))
        return BatchAskViewingParameters;
    if (name == QLatin1String("askud"))
        return BatchAskUserData;
    if (name == QLatin1String("createprojectfile"))
        return BatchCreateProjectFile;
    if (name == QLatin1String("nooutput"))
        return BatchNoOutput;
    if (name == QLatin1String("allowoutside"))
        return BatchAllowOutside;
    return 0;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        qDebug().noquote() << QStringLiteral("arg \"%1\"").arg(argument);
        if (argument.size() >= 2 && argument.at(0) == QLatin1Char('-')) {
            const QChar second = argument.at(1);
            if (second == QLatin1Char('-')) {
                const QString name = argument.mid(2).toLower();
                if (name == QLatin1String("swf"))
                    ++i;
                else if (name == QLatin1String("debug"))
                    result.debugLog = true;
                else
                    result.flags |= flagOfOption(name);
            } else if (second == QLatin1Char('x')) {
                result.batchMode = true;
            } else if (second == QLatin1Char('t')) {
                // A trailing -t with nothing after it is ignored; --swf above always swallows the
                // argument that follows.
                if (i + 1 < arguments.size())
                    result.templateProject = arguments.at(++i);
            }
            continue;
        }
        // A folder is expanded only until -x has been seen; after it the folder stays a single
        // path. firstFolder is set only when the folder is the very first path, so "a.jpg shots"
        // leaves it empty.
        if (!result.batchMode && QFileInfo(argument).isDir()) {
            if (result.paths.isEmpty() && result.firstFolder.isEmpty())
                result.firstFolder = argument;
            result.paths += expandFolder(argument);
        }
        else
            result.paths.append(argument);
    }
    return result;
}

bool isBatchCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-' && qstricmp(argument + 2, "swf") == 0)
            ++i;
        else if (argument[0] == '-' && argument[1] == 't' && i + 1 < argc)
            ++i;
        else if (argument[0] == '-' && argument[1] == 'x')
            return true;
    }
    return false;
}
