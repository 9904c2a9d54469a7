#pragma once

// A project whose pictures come from a QuickTime VR object movie: the movie
// is written from plain pictures of distinct colours, one per grid slot,
// then a project file with the movie as its input is opened. Its slots have
// no file names; their pictures are the movie's frames.

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "publish/quicktime/qtvrobjectwriter.h"
#include "skin/skinconfigmaps.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <memory>

namespace MovieProjectFixture {

constexpr int Width = 64;
constexpr int Height = 48;

// Colour of the frame of grid slot i.
inline QColor colour(int i)
{
    return QColor::fromHsv((i * 53) % 360, 255, 220);
}

// Whether `picture` shows the colour of slot i at its centre.
inline bool shows(const QImage &picture, int i, int tolerance = 16)
{
    if (picture.isNull())
        return false;
    const QColor got = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    const QColor want = colour(i);
    return qAbs(got.red() - want.red()) <= tolerance && qAbs(got.green() - want.green()) <= tolerance
           && qAbs(got.blue() - want.blue()) <= tolerance;
}

// Writes folder/source/movie.mov and opens folder/movie.sfgr, a project with
// that movie as input and `output` (elements inside "output"); null when
// either fails.
inline std::unique_ptr<BwObjectProject> make(const QString &folder, int columns, int rows, const QString &output)
{
    initConfigMaps();
    initObjectConfigMaps();
    const QString source = folder + QStringLiteral("/source");
    if (!QDir().mkpath(source))
        return nullptr;
    BwObjectProject pictures;
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows></input>"
        "<output><qtvr><filename>movie.mov</filename><windowwidth>%3</windowwidth><windowheight>%4</windowheight>"
        "<html><enabled>0</enabled></html></qtvr></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(Width).arg(Height);
    if (pictures.initFromConfigString(config) != 0)
        return nullptr;
    pictures.fileName = source + QStringLiteral("/pictures.sfgr");
    pictures.setBasePath(source);
    pictures.init(columns, rows, 1, 1);
    for (int i = 0; i < pictures.images.size(); ++i) {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(colour(i));
        const QString file = source + QStringLiteral("/p%1.png").arg(i);
        if (!image.save(file, "PNG"))
            return nullptr;
        pictures.images[i]->fileName = file;
    }
    auto *item = qobject_cast<SfgConfigObjectOutputQtvr *>(pictures.config->output->items.value(0));
    if (!item || createQtvrObject(&pictures, item, nullptr) != 0)
        return nullptr;

    const QString name = folder + QStringLiteral("/movie.sfgr");
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object>"
                              "<filename>source/movie.mov</filename><input><type>qtvr</type></input>"
                              "<output>%1</output></object></spinforgeconfig>\n")
                   .arg(output)
                   .toUtf8());
    file.close();
    auto project = std::make_unique<BwObjectProject>();
    if (project->load(name, nullptr) != 0 || !project->qtvrMovie || project->images.size() != columns * rows)
        return nullptr;
    return project;
}

} // namespace MovieProjectFixture
