/*
 * Starts xdg-open on the address without waiting, and shows a warning prompt when it fails. The
 * process and a buffer of its error output live on the heap and are freed by whichever handler
 * ends the run. errorOccurred handles a failed start and falls back to QDesktopServices. finished
 * takes the last error line, or the exit code, as the reason for a nonzero exit.
 */
#include "foundation/widgets/bwurlopener.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>

namespace {

// What is kept of the handler's error output: its last lines say why.
constexpr qsizetype KeptErrorBytes = 4096;

void reportFailure(const QUrl &url, const QString &reason)
{
    // Local files are shown as native paths, other addresses without their user name and password.
    const QString address = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                              : url.toString(QUrl::RemoveUserInfo);
    appPrompts().warning(nullptr, QCoreApplication::translate("BwUrlOpener", "Web Browser"),
                         QCoreApplication::translate("BwUrlOpener", "The web browser could not be started for %1.\n%2")
                             .arg(leftToRightRun(address), reason));
}

} // namespace

void openUrlWithDesktop(const QUrl &url)
{
    // The handler may run as long as the browser it starts: it is neither
    // waited for nor ended, and its output is drained so it never blocks.
    auto *process = new QProcess;
    auto *errors = new QByteArray;
    process->setProgram(QStringLiteral("xdg-open"));
    // A local file is passed as a path, anything else fully encoded.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    // Standard output is discarded; only error output is kept.
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::readyReadStandardError, process, [process, errors] {
        errors->append(process->readAllStandardError());
        // Keeps the last 4096 bytes: a buffer grown to 5000 drops its first 904.
        if (errors->size() > KeptErrorBytes)
            errors->remove(0, errors->size() - KeptErrorBytes);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, errors, url](QProcess::ProcessError error) {
        // A crash ends in finished, which reports it; only a failed start is handled here.
        if (error != QProcess::FailedToStart)
            return;
        const QString reason = process->errorString();
        // deleteLater, because this runs inside the process's own signal.
        process->deleteLater();
        delete errors;
        // The handler's failure is reported only if Qt's own way fails as well.
        if (!QDesktopServices::openUrl(url))
            reportFailure(url, reason);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, errors, url](int exitCode, QProcess::ExitStatus status) {
        errors->append(process->readAllStandardError());
        const QStringList lines = QString::fromLocal8Bit(*errors).trimmed().split(QLatin1Char('\n'));
        process->deleteLater();
        delete errors;
        if (status == QProcess::NormalExit && exitCode == 0)
            return;
        // split always yields at least one line, so last() exists; empty output falls back to the
        // exit code.
        const QString reason = lines.last().trimmed().isEmpty()
            ? QCoreApplication::translate("BwUrlOpener", "The handler ended with code %1.").arg(exitCode)
            : lines.last().trimmed();
        reportFailure(url, reason);
    });
    process->start();
}
