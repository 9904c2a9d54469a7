#pragma once

#include "image/bwimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"

#include <QString>

#include <memory>

// A project of columns x rows with the given "imageprocessing" contents.
inline std::unique_ptr<BwObjectProject> processingProject(const QString &processing, int columns = 4,
                                                          int rows = 3)
{
    initObjectConfigMaps();
    auto project = std::make_unique<BwObjectProject>();
    const QString xml = QStringLiteral("<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows>"
                                       "</input><imageprocessing>%3</imageprocessing></object></spinforgeconfig>")
                            .arg(columns)
                            .arg(rows)
                            .arg(processing);
    if (project->initFromConfigString(xml) != 0)
        return nullptr;
    return project;
}

// An 8-bit picture with a smooth colour ramp, different in every pixel area.
inline BwImage *rampPicture(int width, int height)
{
    auto *picture = new BwImage(width, height, BwImageFormat8, BwColor(0, 0, 0, 1));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->setPixel(x, y, float(x) / width, float(y) / height, 0.5f * float(x + y) / (width + height),
                              1.0f);
    return picture;
}

// Largest difference of one colour channel (0..255) between two pictures of one size; 255 when the sizes differ.
inline int maxChannelDifference(BwImage *a, BwImage *b)
{
    if (!a || !b || a->width != b->width || a->height != b->height)
        return 255;
    int worst = 0;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x) {
            const BwColor p = a->pixel(x, y), q = b->pixel(x, y);
            for (float d : {p.r - q.r, p.g - q.g, p.b - q.b})
                worst = qMax(worst, int(qAbs(d) * 255.0f + 0.5f));
        }
    return worst;
}
