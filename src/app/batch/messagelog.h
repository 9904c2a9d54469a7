#pragma once

#include <QString>
#include <QtGlobal>

// The program's log. By default every message is dropped; with the
// command-line option --debug each one is appended to "./spinforge.log".
// A fatal message ends the process either way.

void nullMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);
void messageOutputFile(QtMsgType type, const QMessageLogContext &context, const QString &message);

// The line the file logger writes for one message, line break included;
// plain text, without the isolates of paths.
QString messageLogLine(QtMsgType type, const QString &message);
