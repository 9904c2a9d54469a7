#pragma once

// A small project for the Flash tests: a grid of distinct JPEG pictures, an
// area-hotspot mask beside each (hotspot 1 in the left half, its title with a
// line-break tag), and one Flash output item writing "out/movie.swf" with its page.

#include "publishfixture.h"
#include "image/io/bwpicturehelpers.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"

#include <QImage>

#include <memory>

namespace FlashFixture {

inline QImage hotspotMask(int w, int h, int index)
{
    QImage mask(w, h, QImage::Format_Indexed8);
    QVector<QRgb> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(MacPalette[i][0], MacPalette[i][1], MacPalette[i][2]);
    mask.setColorTable(colours);
    mask.fill(0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w / 2; ++x)
            mask.setPixel(x, y, uint(index));
    }
    return mask;
}

// extra: more elements of the flash item; control: the project's control node.
inline std::unique_ptr<BwObjectProject> makeProject(const QString &folder, int columns, int rows, int w, int h,
                                                    int version, const QString &extra = QString(),
                                                    const QString &control = QString())
{
    const QString config = QStringLiteral(
        "<spinforgeconfig><object><input><columns>%1</columns><rows>%2</rows></input>%7"
        "<hotspots><enabled>1</enabled><hotspot><type>area</type><id>1</id><title>Left &lt;br/&gt;third &amp; more</title>"
        "<url>https://example.com/left</url><target>_blank</target></hotspot></hotspots>"
        "<output><flash><filename>out/movie.swf</filename><version>%3</version>"
        "<windowwidth>%4</windowwidth><windowheight>%5</windowheight>%6"
        "<html><filename>out/$n.html</filename></html></flash></output></object></spinforgeconfig>")
        .arg(columns).arg(rows).arg(version).arg(w).arg(h).arg(extra, control);
    return PublishFixture::projectFromConfig(config, folder, columns, rows, w, h, [&](int i) {
        hotspotMask(w, h, 1).save(folder + QStringLiteral("/pictures/p%1_hs.png").arg(i), "PNG");
    });
}

inline SfgConfigObjectOutputFlash *flashItem(BwObjectProject *project)
{
    return qobject_cast<SfgConfigObjectOutputFlash *>(project->config->output->items.value(0));
}

} // namespace FlashFixture
