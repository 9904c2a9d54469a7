#pragma once

// A small project for the publishing tests: a grid of distinct JPEG
// pictures in a folder, and one HTML5 output item writing into "out/".

#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "skin/skinconfigmaps.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace PublishFixture {

inline void initMaps()
{
    static bool done = false;
    if (!done) {
        initConfigMaps();
        initObjectConfigMaps();
        done = true;
    }
}

// Picture of slot i: a colour of its own with a white bar whose position tells the slot.
inline QImage picture(int i, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((i * 47) % 360, 200, 180));
    QPainter painter(&image);
    painter.fillRect(QRect((i * 7) % qMax(1, w - 4), 0, 4, h), Qt::white);
    return image;
}

// A project set up from config with columns x rows pictures in
// folder/pictures; picturePlaced(i) runs after picture i is written.
inline std::unique_ptr<BwObjectProject> projectFromConfig(const QString &config, const QString &folder, int columns,
                                                          int rows, int w, int h,
                                                          const std::function<void(int)> &picturePlaced = {})
{
    initMaps();
    auto project = std::make_unique<BwObjectProject>();
    if (project->initFromConfigString(config) != 0)
        return nullptr;
    project->fileName = folder + QStringLiteral("/movie.sfgr");
    project->setBasePath(folder);
    project->init(columns, rows, 1, 1);
    QDir().mkpath(folder + QStringLiteral("/pictures"));
    for (int i = 0; i < columns * rows; ++i) {
        const QString file = folder + QStringLiteral("/pictures/p%1.jpg").arg(i);
        picture(i, w, h).save(file, "JPG", 95);
        project->images[i]->fileName = file;
        if (picturePlaced)
            picturePlaced(i);
    }
    return project;
}

inline std::unique_ptr<BwObjectProject> makeProject(const QString &folder, int columns, int rows, int w, int h,
                                                    const QString &extraOutput = QString())
{
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows></input>"
        "<output><htmlcss><filename>out/object.xml</filename>%3"
        "<html><filename>out/$n.html</filename></html></htmlcss></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(extraOutput);
    return projectFromConfig(config, folder, columns, rows, w, h);
}

inline SfgConfigObjectOutputHtmlCss *htmlItem(BwObjectProject *project)
{
    return qobject_cast<SfgConfigObjectOutputHtmlCss *>(project->config->output->items.value(0));
}

} // namespace PublishFixture
