#pragma once

#include <QString>
#include <QStringList>

// Options that change what the batch export does with each project.
enum BatchFlag {
    BatchAskProcess = 0x01,
    BatchAskViewingParameters = 0x02,
    BatchAskUserData = 0x04,
    BatchCreateProjectFile = 0x08,
    BatchNoOutput = 0x20,
    // Outputs may be written outside the project's folder.
    BatchAllowOutside = 0x40,
    // The options that ask the user with a dialog.
    BatchConfirmationFlags = BatchAskProcess | BatchAskViewingParameters | BatchAskUserData
};

// What the program was asked to do on its command line.
struct CommandLine
{
    bool batchMode = false;
    bool debugLog = false;
    int flags = 0;
    QString templateProject;
    // Files and folders in the order given; a folder named before -x stands
    // for its picture, movie and project files.
    QStringList paths;
    // The first path when it names a folder outside batch mode: the window
    // opens its pictures.
    QString firstFolder;
};

// Reads the arguments after the program name.
CommandLine parseCommandLine(const QStringList &arguments);

// True when the arguments ask for batch mode; readable before the
// application object exists.
bool isBatchCommandLine(int argc, char **argv);
