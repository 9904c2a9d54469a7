/*
 * Builds a test project from a config string with a QuickTime VR output, gives each picture slot a
 * JPEG of one plain colour, and finds the project's output item. Tests compare decoded pictures
 * against colour(i) to tell which slot a frame came from.
 */
#pragma once

// A small project with a QuickTime VR output: distinct plain-coloured JPEG
// pictures, so that frames can be told apart after decoding.

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputqtvr.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <memory>

namespace QtvrFixture {

// Colour of grid slot i.
inline QColor colour(int i)
{
    // Hues step by 53 degrees: slots 0 to 6 get 0, 53, 106, 159, 212, 265 and 318, and slot 7
    // wraps to 11.
    return QColor::fromHsv((i * 53) % 360, 255, 220);
}

inline std::unique_ptr<BwObjectProject> makeProject(const QString &folder, int columns, int rows, int states,
                                                    int frames, const QString &rest = QString())
{
    initObjectConfigMaps();
    auto project = std::make_unique<BwObjectProject>();
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows><states>%3</states></input>%4"
        "<output><qtvr><filename>out/movie.mov</filename><windowwidth>64</windowwidth><windowheight>48</windowheight>"
        "<html><enabled>0</enabled></html></qtvr></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(states).arg(rest);
    // A config that does not parse gives nullptr. The grid is set afterwards by init, not taken
    // from the string alone.
    if (project->initFromConfigString(config) != 0)
        return nullptr;
    project->fileName = folder + QStringLiteral("/movie.sfgr");
    project->setBasePath(folder);
    project->init(columns, rows, states, frames);
    QDir().mkpath(folder + QStringLiteral("/pictures"));
    for (int i = 0; i < project->images.size(); ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour(i));
        const QString file = folder + QStringLiteral("/pictures/p%1.jpg").arg(i);
        // Quality 95 keeps the plain colour close enough to read back by hue after JPEG
        // compression.
        image.save(file, "JPG", 95);
        project->images[i]->fileName = file;
    }
    return project;
}

inline SfgConfigObjectOutputQtvr *qtvrItem(BwObjectProject *project)
{
    // Null when there is no output item, or when the first one is not a QuickTime VR item.
    return qobject_cast<SfgConfigObjectOutputQtvr *>(project->config->output->items.value(0));
}

} // namespace QtvrFixture
