/*
 * Builds the 1-bit mask picture for one grid slot. loadMaskPolygons picks the configured mask
 * polygons that apply to a column, row and state and turns them into BwMaskPoly objects with
 * parsed points. getMaskImage draws those polygons into a mono image in the slot's output
 * coordinates, then paints any enabled picture edges. The caller owns the returned polygons and
 * must delete them.
 */
#include "project/bwobjectproject.h"

#include "project/bwmaskpoly.h"
#include "project/polystring.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

#include <QPainter>

namespace {

// A polygon applies on an exact column, row and state match, or when a reuse flag frees
// coordinates: reuseRow tests only the column, reuseColumn only the row, reuseState only the
// state. E.g. a node at column 2 with reuseRow applies to column 2 in every row and state.
bool appliesToSlot(const SfgConfigObjectMaskPoly *node, int column, int row, int state)
{
    const int c = node->column();
    const int r = node->row();
    const int s = node->state();
    return (c == column && r == row && s == state) || (c == column && node->reuseRow())
           || (r == row && node->reuseColumn()) || (s == state && node->reuseState());
}

} // namespace

void BwObjectProject::loadMaskPolygons(QVector<BwMaskPoly *> *list, int column, int row, int state)
{
    // Entries left from an earlier call are freed here, so the list must own them.
    qDeleteAll(*list);
    list->clear();
    if (!config)
        return;
    for (const SfgConfigObjectMaskPoly *node : qAsConst(config->imageProcessing->masks->maskPolys)) {
        if (!appliesToSlot(node, column, row, state))
            continue;
        auto *poly = new BwMaskPoly;
        poly->id = node->id();
        poly->column = node->column();
        poly->row = node->row();
        poly->state = node->state();
        poly->reuseColumn = node->reuseColumn();
        poly->reuseRow = node->reuseRow();
        poly->reuseState = node->reuseState();
        parsePolyString(node->polygon(), &poly->points);
        list->append(poly);
    }
}

QImage BwObjectProject::getMaskImage(int column, int row, int state, QSize size, QRect rect, float scale,
                                     QPointF offset)
{
    // A null image, as from an empty size, is returned unchanged; colour index 0 (black) is
    // unmasked and index 1 (white) masked.
    QImage mask(size, QImage::Format_Mono);
    if (mask.isNull())
        return mask;
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    // Without a config the mask stays wholly unmasked.
    if (!config)
        return mask;

    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    // Interior masked, outline left unmasked, as a 1-bit painter draws by default.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // Points are shifted by -offset, then scaled, then shifted by the crop corner, because the
    // step added last applies first. E.g. offset (10,0), scale 0.5, rect left 20: x 50 becomes
    // (50-10)*0.5-20 = 0.
    QTransform transform;
    transform.translate(-rect.left(), -rect.top());
    transform.scale(scale, scale);
    transform.translate(-offset.x(), -offset.y());
    painter.setTransform(transform);

    QVector<BwMaskPoly *> polygons;
    loadMaskPolygons(&polygons, column, row, state);
    for (const BwMaskPoly *poly : qAsConst(polygons))
        painter.drawPolygon(poly->points, Qt::OddEvenFill);
    // loadMaskPolygons handed ownership here, so the polygons are freed once drawn.
    qDeleteAll(polygons);

    // Edges are drawn untransformed, in pixel coordinates, so each enabled side masks the
    // outermost pixel row or column.
    painter.resetTransform();
    painter.setPen(QPen(Qt::white, 1));
    const SfgConfigObjectMasks *masks = config->imageProcessing->masks;
    const int right = mask.width() - 1;
    const int bottom = mask.height() - 1;
    if (masks->maskLeft())
        painter.drawLine(0, 0, 0, bottom);
    if (masks->maskTop())
        painter.drawLine(0, 0, right, 0);
    if (masks->maskRight())
        painter.drawLine(right, 0, right, bottom);
    if (masks->maskBottom())
        painter.drawLine(0, bottom, right, bottom);
    painter.end();
    return mask;
}
