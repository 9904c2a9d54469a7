#include "app/batch/messagelog.h"

#include "foundation/bwtexthelpers.h"

#include <QFile>

#include <cstdlib>

QString messageLogLine(QtMsgType type, const QString &message)
{
    // The log is plain text, as standard error is.
    const QString text = withoutIsolates(message);
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return QStringLiteral("Debug: %1\n").arg(text);
    case QtWarningMsg:
        return QStringLiteral("Warning: %1\n").arg(text);
    case QtCriticalMsg:
        return QStringLiteral("Critical: %1\n").arg(text);
    case QtFatalMsg:
        break;
    }
    return QStringLiteral("Fatal: %1\n").arg(text);
}

void nullMessageOutput(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

void messageOutputFile(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Opened and closed for every message, so that the file is complete
    // whenever the process ends.
    QFile file(QStringLiteral("spinforge.log"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        file.write(messageLogLine(type, message).toUtf8());
        file.close();
    }
    if (type == QtFatalMsg)
        std::abort();
}
