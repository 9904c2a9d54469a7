#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the test programs find the source tree and the built program, so
// that the test files themselves hold no path of the folder they were built in.
namespace TestPaths {

// A file or folder under the source tree, "tests/skin/data/x.xml" for example.
QString source(const QString &relative);

// The built spinforge executable.
QString program();

// The environment to run the program in: no display, and home as its home
// folder, so its settings and caches stay out of the user's.
QProcessEnvironment programEnvironment(const QString &home);

} // namespace TestPaths
