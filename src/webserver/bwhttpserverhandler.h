#pragma once

#include <QMap>
#include <QString>

class QTcpSocket;

// Request hook of the preview web server. Hooks run on the server's serving
// threads, several at once.
// A hook that answers writes its whole response (status line, headers,
// blank line, body) to the socket and returns true; one that returns false
// must not have written anything.
class BwHttpServerHandler
{
public:
    virtual ~BwHttpServerHandler() = default;

    virtual bool handlePost(QTcpSocket *socket, const QString &path,
                            const QMap<QString, QString> &params);
    virtual bool handleGet(QTcpSocket *socket, const QString &path,
                           const QMap<QString, QString> &params);
};
