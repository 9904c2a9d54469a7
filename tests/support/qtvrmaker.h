#pragma once

// Runs the independent QuickTime VR object movie writer (qtvr_make.py) of
// the tests; see that script for its options.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "testpaths.h"

namespace QtvrMaker {

inline QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Writes `out` from `pictures` (files) with the further options; the
// script's error text, empty on success.
inline QString make(const QString &out, const QStringList &pictures, const QStringList &options = {})
{
    QStringList arguments{TestPaths::source(QStringLiteral("tests/quicktime/qtvr_make.py")), out};
    for (const QString &picture : pictures)
        arguments << QStringLiteral("--picture") << picture;
    arguments << options;
    QProcess process;
    process.start(python(), arguments);
    if (!process.waitForFinished(-1))
        return QStringLiteral("qtvr_make.py did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace QtvrMaker
