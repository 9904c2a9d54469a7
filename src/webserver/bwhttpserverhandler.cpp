/*
 * Default hooks decline every request, so a subclass overrides only the one it answers.
 */
#include "webserver/bwhttpserverhandler.h"

bool BwHttpServerHandler::handlePost(QTcpSocket *, const QString &, const QMap<QString, QString> &)
{
    return false;
}

bool BwHttpServerHandler::handleGet(QTcpSocket *, const QString &, const QMap<QString, QString> &)
{
    return false;
}
