// Serves a folder with the preview web server on 127.0.0.1 and prints the
// address of a page in it; runs until interrupted (Ctrl-C).
//   spinforge-previewserve <folder> [page] [port]

#include "webserver/bwhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Accepts one to three arguments after the program name.
    if (arguments.size() < 2 || arguments.size() > 4) {
        std::fprintf(stderr, "usage: spinforge-previewserve <folder> [page] [port]\n");
        return 2;
    }
    const QFileInfo folder(arguments.at(1));
    if (!folder.isDir()) {
        std::fprintf(stderr, "not a folder: %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QString page = arguments.value(2);
    bool portOk = true;
    // Without a port argument, 0 lets the system pick a free port; toUShort rejects text and
    // values above 65535.
    const quint16 port = arguments.size() > 3 ? arguments.at(3).toUShort(&portOk) : 0;
    if (!portOk) {
        std::fprintf(stderr, "not a port: %s\n", qPrintable(arguments.at(3)));
        return 2;
    }

    BwHttpServer server;
    // The canonical path resolves symbolic links and "..", so the prefix comes from the real
    // location.
    const QString path = folder.canonicalFilePath();
    const QString prefix = BwHttpServer::createPrefix(path);
    server.registerFolder(prefix, path);
    if (!server.listen(QHostAddress::LocalHost, port)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Prints the port actually bound, since 0 may have been asked for, and flushes so a reading
    // process sees the line before the event loop blocks.
    std::printf("http://127.0.0.1:%u/%s/%s\n", unsigned(server.serverPort()), qPrintable(prefix), qPrintable(page));
    std::fflush(stdout);
    return app.exec();
}
