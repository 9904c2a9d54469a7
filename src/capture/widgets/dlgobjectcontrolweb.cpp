/*
 * Serves the capture progress over the built-in HTTP server and answers a test POST, both under
 * one URL prefix. registerHook creates the web server dialog if needed, adds this window as a
 * request handler, and registers again whenever that server object is destroyed.
 * updateProgressText builds a compact JSON snapshot of the running sequence and stores it under
 * m_progressMutex. handleGet returns the latest snapshot. handlePost echoes the escaped
 * "sendToValue" parameter inside a fixed JSON reply.
 */
#include "capture/widgets/dlgobjectcontrol.h"

#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/bwturntableview.h"
#include "foundation/bwtexthelpers.h"
#include "webserver/bwhttpserver.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSettings>
#include <QTcpSocket>

namespace {

// Both handlers match by prefix, so any path that starts with this string is claimed, including
// ones with a query or a longer suffix.
const char *const HookPath = "/tt/ajax";

// Builds the full HTTP/1.0 status line and headers, ending with the blank line. The body must
// follow directly after it.
QByteArray headerBlock(const char *contentType)
{
    return QByteArray("HTTP/1.0 200 Ok\r\n"
                      "Server: Brambleworks Software - local test server\r\n"
                      "Cache-Control: no-cache, must-revalidate\r\n"
                      "Expires: Fri, 01 Jan 2010 00:00:00 GMT\r\n"
                      "Pragma: no-cache\r\n"
                      "Accept-Ranges: none\r\n"
                      "Connection: close\r\n")
           + "Content-Type: " + contentType + "; charset=\"utf-8\"\r\n\r\n";
}

// flush pushes the bytes out now, so the reply does not wait for the event loop.
void send(QTcpSocket *socket, const QByteArray &bytes)
{
    socket->write(bytes);
    socket->flush();
}

} // namespace

void DlgObjectControl::registerHook()
{
    // Nothing starts the server for the capture window while it is off.
    if (!dlgWebserver && !QSettings().value(QStringLiteral("webserver/enabled"), true).toBool())
        return;
    // This point is reached only when the server dialog already exists or the setting is on (it
    // defaults to true when unset). An existing dialog is reused even if the setting has since
    // been turned off.
    if (!dlgWebserver)
        dlgWebserver = new BwWebServerDialog(nullptr);
    BwHttpServer *server = dlgWebserver->server();
    // Comparing with m_hookServer stops a repeated call from adding this window twice to the same
    // server.
    if (!server || server == m_hookServer)
        return;
    m_hookServer = server;
    server->addHandler(this);
    // A restart replaces the server and forgets its hooks: register again.
    connect(server, &QObject::destroyed, this, [this] { QMetaObject::invokeMethod(this, &DlgObjectControl::registerHook, Qt::QueuedConnection); });
}

// Fields that describe the sequence appear only while a sequence exists. "percent" is always
// present and is 0 when there is no turntable view.
void DlgObjectControl::updateProgressText()
{
    QJsonObject progress;
    if (m_sequence) {
        progress.insert(QStringLiteral("state"), m_sequence->stateAsString());
        progress.insert(QStringLiteral("column"), m_sequence->capturePos.column);
        progress.insert(QStringLiteral("row"), m_sequence->capturePos.row);
        progress.insert(QStringLiteral("columns"), m_sequence->capturePos.columns);
        progress.insert(QStringLiteral("rows"), m_sequence->capturePos.rows);
        progress.insert(QStringLiteral("finished"), m_sequence->seqState() == BwTurntableSequence::Finished);
        progress.insert(QStringLiteral("aborted"), m_sequence->seqState() == BwTurntableSequence::Aborted);
    }
    progress.insert(QStringLiteral("percent"), m_turntableView ? m_turntableView->percent() : 0.0);
    // The JSON is serialized before the lock is taken, so the mutex is held only for the
    // assignment that the handlers read from.
    const QByteArray json = QJsonDocument(progress).toJson(QJsonDocument::Compact);
    QMutexLocker lock(&m_progressMutex);
    m_progressJson = json;
}

bool DlgObjectControl::handleGet(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &)
{
    if (!path.startsWith(QLatin1String(HookPath)))
        return false;
    QByteArray body;
    {
        // The snapshot is copied under the lock and sent after it is released, so a slow socket
        // never blocks updateProgressText.
        QMutexLocker lock(&m_progressMutex);
        body = m_progressJson;
    }
    send(socket, headerBlock("text/html") + body);
    return true;
}

bool DlgObjectControl::handlePost(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &params)
{
    if (!path.startsWith(QLatin1String(HookPath)))
        return false;
    // The value is escaped before it goes inside the JSON string, so quotes or backslashes in the
    // parameter cannot end the string early.
    send(socket, headerBlock("text/plain") + "{\"returnFromValue\":\"This is returned from Bramble :"
                     + escapeJson(params.value(QStringLiteral("sendToValue"))) + "\"}");
    return true;
}
