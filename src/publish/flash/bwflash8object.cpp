/*
 * Builds a Flash 8 object movie from a bundled SWF template and writes it straight into the output
 * file. The template's pre_dummy.png tag is replaced by a DoAction that carries the player
 * variables, and by the loading picture when there is one. The dummy.png tag marks where the views
 * go. Views are streamed from the project's raw cache, nearest to the start view first, each
 * written as a JPEG tag, an export name and a frame. When hotspots are on, one greyscale mask per
 * slot follows, then the template's remaining tags. Every failure goes through fail, which
 * reports, stops progress and returns 1.
 */
#include "publish/flash/bwflash8object.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/outputsizes.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspotitem.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputflashloadbar.h"
#include "project/sfgconfigobjectoutputflashloadimage.h"
#include "project/sfgconfigobjectoutputflashloadtext.h"
#include "project/sfgconfigobjectuserdata.h"
#include "project/sortimageorder.h"
#include "publish/flash/flashactions.h"
#include "publish/flash/flashfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every failure in this file returns 1. With a null progress the message is dropped.
int fail(BwProgress *progress, const QString &message)
{
    if (progress) {
        progress->reportError(message);
        progress->stop();
    }
    return 1;
}

qint32 opaqueRgb(const QColor &c)
{
    // Forces full alpha over the 24-bit colour, so #336699 becomes 0xFF336699. Transparency is
    // passed separately by percentAlpha.
    return qint32(0xFF000000u | (c.rgb() & 0xFFFFFFu));
}

qint32 percentAlpha(const QColor &c)
{
    // Scales 0–255 alpha to 0–100 with truncation: 128 gives 50, 255 gives 100.
    return c.alpha() * 100 / 255;
}

// The player variables of the loading screen and the user data.
QByteArray loadingVariables(BwObjectProject *project, SfgConfigObjectOutputFlash *flash)
{
    const SfgConfigObjectUserdata *u = project->config->userdata;
    const SfgConfigObjectOutputFlashLoading *loading = flash->loading;
    QByteArray a;
    // The title variable is always set empty.
    a += fmSetVarStr("Main.title_string", QString());
    a += fmSetVarStr("Main.userdata_copyright", u->copyright());
    a += fmSetVarStr("Main.userdata_author", u->author());
    a += fmSetVarStr("Main.userdata_source", u->source());
    a += fmSetVarStr("Main.userdata_date", u->dateTime());
    a += fmSetVarStr("Main.userdata_title", u->title());
    a += fmSetVarStr("Main.userdata_comment", u->comment());
    a += fmSetVarStr("Main.userdata_description", u->description());
    a += fmSetVarStr("Main.userdata_information", u->information());
    a += fmSetVarBool("pre_enabled", loading->enabled());
    a += fmSetVarInt("pre_bar_bgcolor", opaqueRgb(loading->bar->backColor()));
    a += fmSetVarInt("pre_bar_bgalpha", percentAlpha(loading->bar->backColor()));
    a += fmSetVarInt("pre_bar_color", opaqueRgb(loading->bar->color()));
    a += fmSetVarInt("pre_bar_alpha", percentAlpha(loading->bar->color()));
    a += fmSetVarInt("pre_text_fmt.color", opaqueRgb(loading->text->color()));
    a += fmSetVarInt("pre_text_rect.left", loading->text->left());
    a += fmSetVarInt("pre_text_rect.top", loading->text->top());
    a += fmSetVarInt("pre_bar_rect.left", loading->bar->left());
    a += fmSetVarInt("pre_bar_rect.top", loading->bar->top());
    a += fmSetVarInt("pre_bar_rect.width", loading->bar->width());
    a += fmSetVarInt("pre_bar_rect.height", loading->bar->height());
    return a;
}

} // namespace

int createFlash8Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash, BwProgress *progress)
{
    const int columns = project->columns;
    const int rows = project->rows;
    if (progress) {
        progress->setLabel(QCoreApplication::translate("Flash Export", "Create Flash output"));
        progress->start();
        progress->setMaximum(rows * columns * project->states + 5);
    }
    // Checked after progress has started, so this failure also stops it.
    if (flash->filename().isEmpty())
        return fail(progress, QCoreApplication::translate("Flash Export", "The output has no file name."));
    const QString templatePath = QStringLiteral(":/resources/flashtemplates/object8_empty.swf");
    FlashFile swf;
    swf.openFile(templatePath);
    int p = swf.findAssetTag("pre_dummy.png");
    // The template must hold pre_dummy.png at index 1 or later, with dummy.png after it. A read
    // error or a missing tag fails here.
    if (!swf.error().isEmpty() || p < 1 || swf.findAssetTag("dummy.png") < p)
        return fail(progress,
                    QCoreApplication::translate("Flash Export", "The Flash player template '%1' cannot be read.")
                        .arg(isolatedPath(templatePath)));
    // After removing the placeholder, p indexes the tag just before it. Inserting at p puts the
    // new tags ahead of that tag.
    swf.tags.removeAt(p);
    --p;

    const int windowWidth = flash->windowWidth();
    const int windowHeight = flash->windowHeight();
    swf.width = windowWidth;
    swf.height = windowHeight;

    QByteArray actions = loadingVariables(project, flash);
    const SfgConfigObjectOutputFlashLoadImage *loadImage = flash->loading->image;
    QByteArray preload;
    if (!loadImage->filename().isEmpty()) {
        actions += fmSetVarInt("pre_image", 1);
        actions += fmSetVarInt("pre_imagex", loadImage->left());
        actions += fmSetVarInt("pre_imagey", loadImage->top());
        actions += fmSetVarInt("pre_image_anchor", flash->loading->anchor());
        preload = "load";
    }
    const SfgConfigObjectControl *control = project->config->control;
    // A start column or row out of range falls back to 0: start column 40 with 36 columns gives 0.
    const int startColumn = control->startColumn() >= 0 && control->startColumn() < columns ? control->startColumn() : 0;
    const int startRow = control->startRow() >= 0 && control->startRow() < rows ? control->startRow() : 0;
    actions += fmSetVarInt("obj.imgMaxX", columns);
    actions += fmSetVarInt("obj.imgMaxY", rows);
    actions += fmSetVarInt("obj.imgStartX", startColumn);
    actions += fmSetVarInt("obj.imgStartY", startRow);

    // The view size.
    const QSize source = project->imageSize(true);
    int tw = windowWidth;
    int th = windowHeight;
    // An explicit tile width sets the height from the source's shape: 600 wide over a 1200 × 800
    // source gives 400.
    if (!flash->tileWidthAuto() && flash->tileWidth() > 0 && source.width() > 0) {
        tw = flash->tileWidth();
        th = OutputSizes::clampedSide(double(qint64(tw) * source.height() / source.width()));
    } else {
        // With zoom, the view is made window × zoomMax, so zooming in still has pixels to show.
        if (flash->allowZoom()) {
            tw = OutputSizes::clampedSide(double(float(windowWidth)) * flash->zoomMax());
            th = OutputSizes::clampedSide(double(float(windowHeight)) * flash->zoomMax());
        }
        // Never larger than the source: a window of 800 with zoomMax 2 asks for 1600, but a 1200 ×
        // 800 source gives 1200 × 800.
        if (tw > source.width() && source.width() > 0) {
            tw = source.width();
            th = source.height();
        } else if (source.width() > 0) {
            // The views keep the pictures' shape; the player fits them in.
            th = int(qint64(tw) * source.height() / source.width());
        }
    }
    if (tw <= 0 || th <= 0)
        return fail(progress,
                    QCoreApplication::translate("Flash Export", "The published pictures would have no size."));
    // Window width over view width: 800 / 1200 ≈ 0.667, so zoomMin is 66.7 percent, and the
    // default and maximum zoom are multiples of it.
    const float scale = float(windowWidth) / float(tw);
    if (flash->allowZoom()) {
        const float zoomMin = 100.0f * scale;
        actions += fmSetVarFloat("obj.zoom", float(double(zoomMin) * flash->zoomDefault()));
        actions += fmSetVarFloat("obj.zoomMin", zoomMin);
        actions += fmSetVarFloat("obj.zoomMax", float(double(zoomMin) * flash->zoomMax()));
        // The centre offsets are passed negated.
        actions += fmSetVarFloat("obj.centerX", float(-flash->centerX()));
        actions += fmSetVarFloat("obj.centerY", float(-flash->centerY()));
    }
    actions += fmSetVarInt("obj.windowWidth", windowWidth);
    actions += fmSetVarInt("obj.windowHeight", windowHeight);
    actions += fmSetVarInt("obj.autoplay", flash->autoPlay());
    actions += fmSetVarBool("obj.wrapX", control->wrapHorizontal());
    actions += fmSetVarBool("obj.wrapY", control->wrapVertical());
    actions += fmSetVarBool("obj.revX", control->reverseHorizontal());
    actions += fmSetVarBool("obj.revY", control->reverseVertical());
    actions += fmSetVarBool("obj.swapXY", control->swapVerticalHorizontal());
    const int controlType = control->controlType();
    // Absolute control maps to 3, joystick to 2, and any other type to 1.
    actions += fmSetVarInt("obj.control", controlType == ObjectControlAbsolute ? 3 : controlType == ObjectControlJoystick ? 2 : 1);
    // A speed of -0.1 would divide by zero: no finite delay, so the player's fastest.
    const double autoDelay = std::floor(10.0 / (flash->autoPlaySpeed() + 0.1));
    // Speed 0.9 gives floor(10 / 1.0) = 10, and speed 0 gives 100. Finite results are clamped to
    // ±1e6.
    actions += fmSetVarInt("obj.autodelay", std::isfinite(autoDelay) ? int(qBound(-1e6, autoDelay, 1e6)) : 0);
    if (!flash->controllerFile().isEmpty()) {
        const int anchor = flash->controllerAnchor();
        actions += fmPushInt(flash->controllerAlpha());
        // Transposes a 3 × 3 anchor index from row-major to column-major: 1 (row 0, column 1)
        // becomes 3, and 5 becomes 7.
        actions += fmPushInt((anchor % 3) * 3 + anchor / 3);
        actions += fmPushStr(flash->controllerFile());
        actions += fmCallMethode("obj", "addController", 3);
    }
    const SfgConfigObjectHotspots *hotspots = project->config->hotspots;
    if (hotspots->enabled()) {
        for (const SfgConfigObjectHotspotItem *hotspot : hotspots->items) {
            // Only area hotspots are registered with the player.
            if (hotspot->itemType() != HotspotItemArea)
                continue;
            actions += fmPushStr(hotspot->target());
            actions += fmPushStr(hotspot->url());
            actions += fmPushStr(hotspot->title());
            // A non-numeric id converts to 0.
            actions += fmPushInt(hotspot->id().toInt());
            actions += fmCallMethode("obj", "addQtHotspot", 4);
        }
        // The reuse type is written only when hotspots are enabled.
        actions += fmSetVarInt("obj.hotspotGroups", hotspots->reuseType());
    }
    // The zero byte ends the action record.
    actions += char(0);
    if (!preload.isEmpty()) {
        const QImage picture(project->expandFilename(loadImage->filename(), true));
        // The loading picture gets id 98. p then advances by two, past the loading picture's tags,
        // so the DoAction comes after them.
        swf.addBmp(p, 98, picture, "preloadimage", false);
        p += 2;
    }
    swf.tags.insert(p, FTag{FlashFile::DoAction, actions});

    // Looked up again because the insertions above shifted the tag indices.
    int q = swf.findAssetTag("dummy.png");
    swf.tags.removeAt(q);
    --q;
    // Sized at least 1 so data() stays valid with zero columns or rows. sortImageOrder then writes
    // nothing.
    std::vector<int> columnOrder(size_t(qMax(columns, 1)));
    std::vector<int> rowOrder(size_t(qMax(rows, 1)));
    sortImageOrder(columnOrder.data(), columns, startColumn);
    sortImageOrder(rowOrder.data(), rows, startRow);

    // The movie is written as its pictures come: the template's tags up to
    // the pictures, a frame per picture, the hotspot pictures, the rest.
    swf.setFrameRate(flash->framerate());
    // One frame per view is added to the template's count before the writer is made from swf.
    swf.frameCount += rows * columns;
    const QString path = project->expandFilename(flash->filename(), true);
    qDebug() << "Save file: " << path;
    BwWriteGuard::makeFolder(QFileInfo(path).absolutePath());
    // Only the commit at the end puts the new file in place, so a failed export leaves the
    // previous movie.
    BwSafeFile file(path);
    const auto cannotWrite = [&] {
        return fail(progress,
                    QCoreApplication::translate("Export", "Can not write file '%1': %2")
                        .arg(isolatedPath(path), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite();
    FlashWriter writer(&file, swf, true);
    // The template's tags before the views.
    for (int i = 0; i < q; ++i)
        writer.write(swf.tags.at(i));
    if (progress)
        progress->setLabel(QCoreApplication::translate("Flash Export", "Adding Images"));
    // The views are the processed pictures at the view size, as every writer
    // publishes them, encoded several at once and written in order.
    struct View
    {
        int row;
        int column;
    };
    QVector<View> views;
    QList<int> order;
    // Rows follow rowOrder on the outside and columns follow columnOrder inside. order holds the
    // matching image indices at state 0, in the same sequence as views.
    for (int ri = 0; ri < rows; ++ri) {
        for (int ci = 0; ci < columns; ++ci) {
            views.append({rowOrder[size_t(ri)], columnOrder[size_t(ci)]});
            order.append(project->imageIndex(views.last().column, views.last().row, 0, 0));
        }
    }
    // View ids start at 100, above the loading picture's 98. The hotspot masks continue from the
    // last view's id.
    int id = 100;
    int next = 0;
    bool written = true;
    bool unreadable = false;
    // The stream stops as soon as this returns false.
    const auto write = [&](const QByteArray &jpeg, const QByteArray &) {
        // A picture that cannot be read (the reason is reported already) stops the movie.
        unreadable = jpeg.isEmpty();
        if (unreadable)
            return false;
        // One step per view written; a cancel stops at the next.
        if (progress) {
            progress->step();
            if (progress->canceled())
                return false;
        }
        // next follows the stream's delivery, which matches the order of views.
        const View &at = views.at(next++);
        // The export name uses the slot's real row and column, not its place in the order.
        const QByteArray name = QStringLiteral("img_%1_%2").arg(at.row).arg(at.column).toLatin1();
        // Any tag that fails to write sets written to false, which stops the stream.
        written = writer.write(FlashFile::jpegTag(id, jpeg)) && writer.write(FlashFile::exportTag(id, name))
                  && writer.write(FTag(FlashFile::ShowFrame));
        ++id;
        return written;
    };
    // Failures are told apart in order: a cancel first, then an unreadable picture, and otherwise
    // a write error.
    if (!project->streamRawCache(flash->quality(), 0, true, QSize(tw, th), QSize(), PreviewNone, order, write, progress)) {
        if (progress && progress->canceled())
            return fail(progress, QCoreApplication::translate("Export", "The export was cancelled."));
        // The movie written before stays.
        if (unreadable)
            return fail(progress, QCoreApplication::translate("Export", "The movie is not written: a picture cannot be read."));
        return cannotWrite();
    }
    if (hotspots->enabled()) {
        const int reuse = hotspots->reuseType();
        // A reuse flag shares one mask row or column across all of them.
        const int maskRows = (reuse & HotspotReuseRow) ? 1 : rows;
        const int maskColumns = (reuse & HotspotReuseColumn) ? 1 : columns;
        // A greyscale colour table for the masks' 8-bit values.
        QVector<QRgb> ramp(256);
        for (int i = 0; i < 256; ++i)
            ramp[i] = qRgb(i, i, i);
        for (int i = 0; i < maskRows; ++i) {
            for (int j = 0; j < maskColumns; ++j) {
                const QSharedPointer<BwObjectImage> slot = project->image(j, i, 0, 0);
                // Cut as the views are; the editor's unsaved mask where there is one.
                std::unique_ptr<BwImage> processed(slot ? slot->getProcessedHotspotImage(progress) : nullptr);
                QImage mask;
                // A slot with no processed hotspot picture gets an empty mask, so every slot still
                // gets a tag and an hs_ name.
                if (processed && !processed->isNull()) {
                    mask = convertToMac(*processed);
                    mask.setColorTable(ramp);
                }
                writer.write(FlashFile::bmpTag(id, mask, false));
                writer.write(FlashFile::exportTag(id++, QStringLiteral("hs_%1_%2").arg(i).arg(j).toLatin1()));
            }
        }
    }
    if (progress) {
        progress->setLabel(QCoreApplication::translate("Flash Export", "Writing File"));
        progress->step();
    }
    // The rest of the template, starting at the dummy's old place.
    for (int i = q; i < swf.tags.size(); ++i)
        writer.write(swf.tags.at(i));
    // A failure in either finish or commit is reported as a write error for the file.
    if (!writer.finish() || !file.commit())
        return cannotWrite();
    // Replaced with just the movie. The caller may append the controller afterwards.
    flash->createdFiles = QStringList{path};
    if (progress)
        progress->stop();
    return 0;
}
