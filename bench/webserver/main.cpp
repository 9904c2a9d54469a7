// Serves a folder or a package (.bwpkg, .zip) on a loopback port for load
// tests. Prints the port and the URL prefix on one line, then serves until
// killed.
#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: bench_webserver <folder | package> [port]\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const quint16 port = argc > 2 ? quint16(QByteArray(argv[2]).toUInt()) : 0;
    BwHttpServer server;
    if (!server.listen(QHostAddress::LocalHost, port)) {
        QTextStream(stderr) << server.errorString() << '\n';
        return 1;
    }
    const QString prefix = BwHttpServer::createPrefix(folder);
    if (QFileInfo(folder).isFile()) {
        QSharedPointer<ZipFile> package(new ZipFile);
        package->open(folder);
        server.registerPackage(prefix, folder, package);
    } else {
        server.registerFolder(prefix, folder);
    }
    QTextStream(stdout) << server.serverPort() << ' ' << prefix << Qt::endl;
    return app.exec();
}
