#pragma once

#include "dialogtestsupport.h"
#include "image/bwimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

// A project of the given grid whose slots are PNG pictures "p<index>.png" of
// the given size in `dir`, grey with a gradient; `hotspots` is the text of
// the hotspots element.
inline std::unique_ptr<BwObjectProject> hotspotProject(const QTemporaryDir &dir, int columns, int rows, int states,
                                                       QSize size, const QByteArray &hotspots = QByteArray())
{
    initObjectConfigMaps();
    auto project = std::make_unique<BwObjectProject>();
    const QString xml = QStringLiteral("<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows>"
                                       "<states>%3</states></input>%4</object></spinforgeconfig>")
                            .arg(columns)
                            .arg(rows)
                            .arg(states)
                            .arg(QString::fromUtf8(hotspots));
    if (project->initFromConfigString(xml) != 0)
        return nullptr;
    project->init(columns, rows, states, 1);
    for (int i = 0; i < project->images.size(); ++i) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 4) & 255, (y * 4) & 255, (i * 40) & 255));
        const QString name = QDir(dir.path()).filePath(QStringLiteral("p%1.png").arg(i));
        picture.save(name);
        project->images[i]->fileName = name;
    }
    return project;
}

// The raw word of a working mask; 0 means untouched.
inline quint32 maskWord(const QImage &mask, int x, int y)
{
    return reinterpret_cast<const quint32 *>(mask.constScanLine(y))[x];
}

// The area numbers of a mask file, one byte per pixel; null when unreadable.
inline QImage maskFileIndexes(const QString &fileName)
{
    QImage image(fileName);
    if (image.isNull() || image.format() != QImage::Format_Indexed8)
        return QImage();
    return image;
}
