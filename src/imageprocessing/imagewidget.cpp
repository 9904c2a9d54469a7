/*
 * Shows the processed picture converted to the screen colour profile and draws the overlay of
 * whichever editing mode is on over it: crop frame and handles, transform frame, individual and
 * dewobble offsets, mask polygons and ruler guides. The crop rectangle, individual offsets and
 * dewobble offsets are copied from the project config into members. setRowColumnState and the
 * slots refresh those copies, and paintOverlay mostly reads them together with the mode flags. A
 * picture point becomes a widget point by subtracting the scroll position, multiplying by m_zoom
 * and adding margin minus the gap; getMouseCoordinatesOnImage maps a point back.
 */
#include "imageprocessing/imagewidget.h"

#include "image/bwimage.h"
#include "imageprocessing/guide.h"
#include "imageprocessing/screenprofile.h"
#include "project/bwmaskpoly.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjecttransform.h"

#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// Loaded into m_cursors in this order by the constructor.
const char *const cursorFiles[] = {
    ":/images/cursors/size_all_cursor_mac.png", ":/images/cursors/size_bdiag_cursor_mac.png",
    ":/images/cursors/size_fdiag_cursor_mac.png", ":/images/cursors/size_hor_cursor_mac.png",
    ":/images/cursors/size_ver_cursor_mac.png"};

// Inclusive rectangle: x 10 with width 100 gives right 109, so the width is right + 1 - left.
QRect readCropRect(const SfgConfigObjectCrop *crop)
{
    const int x = crop->xpos(), y = crop->ypos();
    return QRect(QPoint(x, y), QPoint(x + crop->width() - 1, y + crop->height() - 1));
}

// One-pixel pen with square caps and bevel joins, used for the dashed frame and guide lines.
QPen guidePen(const QColor &colour, Qt::PenStyle style)
{
    QPen pen(colour, 1, style, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

ImageWidget::ImageWidget(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    // Drawn centred on each vertex of the selected mask polygon.
    m_handleImage = QImage(QStringLiteral(":/images/resizehandle.png"))
                        .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The crop rectangle is read before setRowColumnState, which loads polygons, individual
    // offsets and dewobble offsets for row 0, column 0, state 0.
    m_cropRect = readCropRect(m_project->config->imageProcessing->crop);
    setRowColumnState(0, 0, 0);
    // Mouse tracking delivers move events even with no button held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);
    for (const char *file : cursorFiles)
        m_cursors.append(new QCursor(QPixmap(QString::fromLatin1(file)), -1, -1));
}

ImageWidget::~ImageWidget()
{
    // Cursors and mask polygons are deleted here; guides in m_guides are not.
    qDeleteAll(m_cursors);
    qDeleteAll(m_polys);
}

double ImageWidget::round(double x)
{
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

void ImageWidget::setVisibleImage(BwImage *image)
{
    m_visibleImage = image;
    // The screen conversion is done once here, so the cached copy is only current until the image
    // changes without another call. A null image clears it, and paintEvent then draws nothing.
    m_screenVisible = QImage();
    if (image) {
        qDebug() << "visible image profile:" << image->iccProfileDescription();
        m_screenVisible = screenImage(image);
    }
}

void ImageWidget::setUnprocessedImage(BwImage *image)
{
    m_unprocessedImage = image;
}

void ImageWidget::setVisibleDewobbleBackImage(BwImage *image)
{
    m_backImage = image;
    m_screenBack = QImage();
    // Only BwImageFormat8 is handled, read as 4 bytes per pixel; any other format leaves
    // m_screenBack empty.
    if (!image || image->format != BwImageFormat8)
        return;
    for (int y = 0; y < image->height; ++y) {
        uchar *p = image->scanLine(y);
        // Rewrites the alpha of every non-transparent pixel of the caller's image in place.
        // setHelperAlpha therefore has to come before this call to take effect.
        for (int x = 0; x < image->width; ++x, p += 4)
            if (p[3] != 0)
                p[3] = uchar(m_helperAlpha);
    }
    m_screenBack = screenImage(image);
}

void ImageWidget::setHelperAlpha(int percent)
{
    // Percent to 0..255: 50 gives 127.5, stored as 127. Out-of-range percentages are clamped.
    m_helperAlpha = qBound(0, int(percent / 100.0 * 255.0), 255);
}

void ImageWidget::setImageDimensions(int width, int height)
{
    m_pictureWidth = width;
    m_pictureHeight = height;
}

void ImageWidget::setZoom(float zoom)
{
    m_zoom = zoom;
}

void ImageWidget::setEyedropperMode(bool on)
{
    m_eyedropperMode = on;
}

void ImageWidget::setCropMode(bool on)
{
    m_cropMode = on;
}

void ImageWidget::setCropTransformMode(bool on)
{
    m_cropTransformMode = on;
}

void ImageWidget::setIndividualTransformMode(bool on)
{
    m_indTransMode = on;
}

void ImageWidget::setMaskMode(bool on)
{
    m_maskMode = on;
    // Entering mask mode also starts polygon creation; leaving it stops creation.
    m_polyCreation = on;
}

void ImageWidget::setDewobbleMode(bool on, DewobbleType type)
{
    m_dewobbleMode = on;
    m_dewobbleType = type;
    // Offsets are refreshed only when the mode is turned on. Turning it off keeps the last values.
    if (on)
        setDewobbleTransform();
}

void ImageWidget::setRowColumnState(int row, int column, int state)
{
    m_row = row;
    m_column = column;
    m_state = state;
    // Polygons, then individual offsets, then dewobble offsets are reloaded for the new row,
    // column and state.
    setCurrentPolys();
    setIndividualOffsets();
    setDewobbleTransform();
    update();
}

void ImageWidget::setCurrentPolys()
{
    // The selection is kept across the reload by matching ids. If the selected id is missing
    // afterwards, a null selection is signalled. An unfinished polygon and any vertex drag are
    // dropped.
    const QString selectedId = m_selectedPoly ? m_selectedPoly->id : QString();
    m_selectedPoly = nullptr;
    m_drawing = false;
    m_vertexDrag = false;
    m_project->loadMaskPolygons(&m_polys, m_column, m_row, m_state);
    for (BwMaskPoly *poly : std::as_const(m_polys))
        if (!selectedId.isEmpty() && poly->id == selectedId)
            m_selectedPoly = poly;
    if (!selectedId.isEmpty() && !m_selectedPoly)
        emit signalMaskPolySelected(nullptr);
    update();
}

void ImageWidget::setIndividualOffsets()
{
    // Zero when no individual transform exists for this row, column and state.
    m_indOffX = m_indOffY = 0;
    if (const auto *item = m_project->config->imageProcessing->transform->getIndividualTransformByRowColumnState(
            m_row, m_column, m_state)) {
        m_indOffX = item->offX();
        m_indOffY = item->offY();
    }
}

void ImageWidget::setDewobbleTransform()
{
    const SfgConfigObjectTransform *transform = m_project->config->imageProcessing->transform;
    m_anchorImage = 0;
    m_majorOffset = m_minorOffset = m_rowOffset = QPoint();
    // Without a dewobble entry for the row and state, the anchor is column 0 and all three offsets
    // are zero.
    if (const auto *dewobble = transform->getDewobbleTransformByRowState(m_row, m_state)) {
        m_anchorImage = dewobble->anchorImage();
        m_majorOffset = QPoint(dewobble->majorOffX(), dewobble->majorOffY());
        m_minorOffset = QPoint(dewobble->minorOffX(), dewobble->minorOffY());
        m_rowOffset = QPoint(dewobble->rowOffX(), dewobble->rowOffY());
    }
    m_frontOffset = m_backOffset = QPoint();
    // At least 1, so the modulo below never divides by zero.
    const int columns = qMax(1, m_project->columns);
    int frontRow = m_row, frontColumn = m_column;
    switch (m_dewobbleType) {
    case DewobbleMajor:
        frontColumn = m_anchorImage;
        m_backRow = m_row;
        // Columns 8 with anchor 2: major pairs front column 2 with back column (2 + 4) % 8 = 6.
        m_backColumn = (m_anchorImage + columns / 2) % columns;
        break;
    case DewobbleMinor:
        // Columns 8 with anchor 2: minor pairs front column (2 + 2) % 8 = 4 with back column (2 +
        // 6) % 8 = 0.
        frontColumn = (m_anchorImage + columns / 4) % columns;
        m_backRow = m_row;
        m_backColumn = (m_anchorImage + 3 * columns / 4) % columns;
        break;
    case DewobbleRow:
        // Row dewobble compares the current picture with the same column one row back. Row 0 wraps
        // to the last row.
        m_backRow = m_row == 0 ? m_project->rows - 1 : m_row - 1;
        m_backColumn = m_column;
        break;
    }
    auto individual = [&](int row, int column) {
        const auto *item = transform->getIndividualTransformByRowColumnState(row, column, m_state);
        return item ? QPoint(item->offX(), item->offY()) : QPoint();
    };
    m_frontOffset = individual(frontRow, frontColumn);
    m_backOffset = individual(m_backRow, m_backColumn);
    // For row dewobble, the back picture also carries its own row offset.
    if (m_dewobbleType == DewobbleRow)
        if (const auto *back = transform->getDewobbleTransformByRowState(m_backRow, m_state))
            m_backOffset += QPoint(back->rowOffX(), back->rowOffY());
    update();
}

void ImageWidget::slotCropChanged()
{
    m_cropRect = readCropRect(m_project->config->imageProcessing->crop);
    update();
}

void ImageWidget::slotIndTransChanged()
{
    m_indOffX = m_indOffY = 0;
    setIndividualOffsets();
    update();
}

void ImageWidget::addNewGuide(Guide *guide)
{
    // Only the pointer is stored; the widget does not delete it.
    m_guides.append(guide);
}

void ImageWidget::moveGuide(const QString &id, double position)
{
    // Changes only the first guide with this id. An unknown id is ignored.
    for (Guide *guide : std::as_const(m_guides))
        if (guide->id == id) {
            guide->position = position;
            return;
        }
}

void ImageWidget::deleteGuide(const QString &id)
{
    for (int i = 0; i < m_guides.size(); ++i)
        if (m_guides[i]->id == id) {
            // Removes the pointer from the list without deleting the guide.
            m_guides.removeAt(i);
            return;
        }
}

void ImageWidget::getIndOff(int &x, int &y) const
{
    x = m_indOffX;
    y = m_indOffY;
}

void ImageWidget::getDewobbleOffset(int &x, int &y) const
{
    activeDewobbleOffset(x, y);
}

void ImageWidget::getDewobbleIndOffset(int &x, int &y) const
{
    x = m_frontOffset.x();
    y = m_frontOffset.y();
}

void ImageWidget::getDewobbleBackIndOffset(int &x, int &y) const
{
    x = m_backOffset.x();
    y = m_backOffset.y();
}

void ImageWidget::activeDewobbleOffset(int &x, int &y) const
{
    // Row offset is used for DewobbleRow, and for any type other than major or minor.
    const QPoint p = m_dewobbleType == DewobbleMajor   ? m_majorOffset
                     : m_dewobbleType == DewobbleMinor ? m_minorOffset
                                                       : m_rowOffset;
    x = p.x();
    y = p.y();
}

void ImageWidget::setActiveDewobbleOffset(int x, int y)
{
    // Changes only the widget's copy. The config entry is left as it is.
    QPoint &p = m_dewobbleType == DewobbleMajor   ? m_majorOffset
                : m_dewobbleType == DewobbleMinor ? m_minorOffset
                                                  : m_rowOffset;
    p = QPoint(x, y);
}

void ImageWidget::setScrollPosition(int x, int y)
{
    m_scrollX = x;
    m_scrollY = y;
}

void ImageWidget::setGaps(int left, int top)
{
    m_gapX = left;
    m_gapY = top;
}

bool ImageWidget::cropEnabled() const
{
    return m_project->config->imageProcessing->crop->enable();
}

bool ImageWidget::transformEnabled() const
{
    return m_project->config->imageProcessing->transform->enable();
}

bool ImageWidget::masksEnabled() const
{
    return m_project->config->imageProcessing->masks->enable();
}

bool ImageWidget::editing() const
{
    return m_eyedropperMode || m_cropMode || m_cropTransformMode || m_maskMode || m_indTransMode
           || m_dewobbleMode;
}

bool ImageWidget::fullFraming() const
{
    // Crop mode frames the whole picture on its own. The transform modes do so only while
    // transforms are enabled.
    return m_cropMode || (transformEnabled() && (m_cropTransformMode || m_indTransMode || m_dewobbleMode));
}

QRect ImageWidget::getZoomedCropRect() const
{
    const int left = int(m_cropRect.left() * m_zoom);
    const int top = int(m_cropRect.top() * m_zoom);
    // The extent uses right - left, one less than the width. Example: left 100, right 299, zoom
    // 0.5 give left 50 and right 50 + floor(99.5) - 1 = 148.
    const int right = left + int(std::floor(float(m_cropRect.right() - m_cropRect.left()) * m_zoom)) - 1;
    const int bottom = top + int(std::floor(float(m_cropRect.bottom() - m_cropRect.top()) * m_zoom)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect ImageWidget::getZoomedAndPannedCropRect() const
{
    // Scroll is in picture pixels and is subtracted before zooming; the margin and gap are in
    // screen pixels and are added after it.
    const int left = int(float(m_cropRect.left() - m_scrollX) * m_zoom + float(margin - m_gapX));
    const int top = int(float(m_cropRect.top() - m_scrollY) * m_zoom + float(margin - m_gapY));
    const int right = left + int(std::floor(float(m_cropRect.right() - m_cropRect.left()) * m_zoom)) - 1;
    const int bottom = top + int(std::floor(float(m_cropRect.bottom() - m_cropRect.top()) * m_zoom)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect ImageWidget::getEnabledCropRect(bool clip, int row, int column, int state) const
{
    int ox = 0, oy = 0;
    // A row of -1 means the current row, column and state.
    if (row == -1)
        m_project->getCombinedOffsets(ox, oy, m_row, m_column, m_state);
    else
        m_project->getCombinedOffsets(ox, oy, row, column, state);
    // With crop disabled the rectangle is the whole picture, moved by the same combined offsets.
    QRect rect = cropEnabled()
                     ? m_cropRect.translated(ox, oy)
                     : QRect(QPoint(ox, oy), QPoint(ox + m_pictureWidth - 1, oy + m_pictureHeight - 1));
    if (clip) {
        // Clipping trims only the right and bottom edges to the picture.
        rect.setRight(qMin(rect.right(), m_pictureWidth - 1));
        rect.setBottom(qMin(rect.bottom(), m_pictureHeight - 1));
    }
    return rect;
}

void ImageWidget::getMouseCoordinatesOnImage(int &x, int &y, QPoint pos, bool toPicture) const
{
    const float z = m_zoom;
    // In the framing modes, coordinates are relative to the whole zoomed picture and clamped to
    // 0..picture size * zoom.
    if (m_cropMode || m_cropTransformMode || m_indTransMode || m_dewobbleMode) {
        x = int(float(pos.x() - margin) + float(m_scrollX) * z);
        y = int(float(pos.y() - margin) + float(m_scrollY) * z);
        x = qBound(0, x, int(float(m_pictureWidth) * z));
        y = qBound(0, y, int(float(m_pictureHeight) * z));
    } else {
        // Otherwise, coordinates are relative to the enabled crop rectangle. The left and top
        // edges are clamped unclipped, and the right and bottom edges are clamped to the clipped
        // rectangle plus one pixel.
        const QRect e = getEnabledCropRect(false, -1, -1, -1);
        x = int(float(pos.x() - margin) + float(e.left() + m_scrollX) * z);
        y = int(float(pos.y() - margin) + float(e.top() + m_scrollY) * z);
        if (float(x) < float(e.left()) * z)
            x = int(float(e.left()) * z);
        if (float(y) < float(e.top()) * z)
            y = int(float(e.top()) * z);
        const QRect f = getEnabledCropRect(true, -1, -1, -1);
        if (float(x) > float(f.right() + 1) * z)
            x = int(float(f.right() + 1) * z);
        if (float(y) > float(f.bottom() + 1) * z)
            y = int(float(f.bottom() + 1) * z);
    }
    if (toPicture) {
        // Division by the zoom truncates: x 15 at zoom 2 gives picture x 7.
        x = int(float(x) / z);
        y = int(float(y) / z);
    }
}

QImage ImageWidget::screenImage(BwImage *image)
{
    return image->toQImageCms(screenIccProfile(this));
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    if (!m_visibleImage)
        return;
    QPainter painter(this);
    // The gaps shift everything, so the clip and overlays below work in picture-on-screen
    // coordinates.
    painter.translate(m_gapX, m_gapY);
    painter.drawImage(0, 0, m_screenVisible);
    // Keeps the back image and the overlays inside the visible image.
    painter.setClipRect(0, 0, m_visibleImage->width, m_visibleImage->height);
    // The half-transparent back image is shown only while editing individual or dewobble offsets.
    if ((m_dewobbleMode || m_indTransMode) && m_backImage)
        painter.drawImage(0, 0, m_screenBack);
    paintOverlay(painter);
}

void ImageWidget::paintOverlay(QPainter &painter)
{
    const bool crop = cropEnabled();
    const bool transform = transformEnabled();
    const QRect r = getZoomedAndPannedCropRect();
    const float z = m_zoom;
    // Only the first matching mode draws, and crop mode takes precedence. Guides are painted after
    // the chosen overlay.
    if (m_cropMode && crop) {
        drawRectOverlay(r, &painter);
        drawGuides(r, &painter);
        const int l = r.left(), t = r.top();
        const int w = r.right() + 1 - l, h = r.bottom() + 1 - t;
        // Four corners, then the midpoints of the top, left, right and bottom edges. l + w is
        // right + 1, one past the frame.
        const QPoint handles[] = {{l, t},         {l + w, t},         {l, t + h},     {l + w, t + h},
                                  {l + w / 2, t}, {l, t + h / 2},     {l + w, t + h / 2}, {l + w / 2, t + h}};
        // Difference mode keeps the 10x10 handle squares visible on both light and dark picture
        // areas. SourceOver is restored afterwards for later drawing.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(QPen(QColor(Qt::darkGray), 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        for (const QPoint &p : handles)
            painter.drawRect(QRect(QPoint(p.x() - 5, p.y() - 5), QPoint(p.x() + 4, p.y() + 4)));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (m_cropTransformMode && transform) {
        drawRectOverlay(r, &painter);
        drawGuides(r, &painter);
    } else if ((m_indTransMode || (m_dewobbleMode && m_dewobbleType == DewobbleRow)) && transform) {
        int px = 0, py = 0, qx = 0, qy = 0;
        m_project->getDewobbleOffset(px, py, m_row, m_column, m_state);
        if (m_indTransMode)
            m_project->getDewobbleRowOffset(qx, qy, m_row, m_column, m_state);
        else {
            qx = m_rowOffset.x();
            qy = m_rowOffset.y();
        }
        QRect f = r;
        f.moveTo(int(float(r.left()) + float(m_indOffX + px + qx) * z),
                 int(float(r.top()) + float(m_indOffY + py + qy) * z));
        drawRectOverlay(f, &painter);
        drawGuides(f, &painter);
        // Shades the crop area except where it overlaps itself moved by the individual offset.
        drawOffsetOverlay(r, int(float(m_indOffX) * z), int(float(m_indOffY) * z), &painter, false);
    } else if (m_dewobbleMode && transform) {
        // Only major and minor dewobble reach here, since row dewobble is caught by the branch
        // above.
        const QPoint a = m_dewobbleType == DewobbleMajor ? m_majorOffset : m_minorOffset;
        QRect q1 = r;
        q1.moveTo(int(float(r.left()) + float(m_frontOffset.x()) * z),
                  int(float(r.top()) + float(m_frontOffset.y()) * z));
        QRect q2 = q1;
        q2.moveTo(int(float(q1.left()) + float(a.x()) * z), int(float(q1.top()) + float(a.y()) * z));
        drawRectOverlay(q2, &painter);
        drawGuides(q2, &painter);
        const QRegion clip = painter.clipRegion();
        // q2 is clipped out while shading the front frame, so the moved frame is left unshaded.
        // The clip is restored after.
        painter.setClipRegion(QRegion(painter.clipRegion()).subtracted(QRegion(q2)));
        drawOffsetOverlay(r, int(float(m_frontOffset.x()) * z), int(float(m_frontOffset.y()) * z), &painter,
                          false);
        painter.setClipRegion(clip);
        // Stronger shade for the part of the front frame outside its copy moved by the active
        // offset.
        drawOffsetOverlay(q1, int(float(a.x()) * z), int(float(a.y()) * z), &painter, true);
    } else if (m_maskMode && masksEnabled()) {
        for (BwMaskPoly *poly : std::as_const(m_polys))
            drawPolygon(&poly->points, poly == m_selectedPoly, poly == m_selectedPoly, &painter, -1, -1, -1);
    }
    // Guides are left off in dewobble and individual modes.
    if (m_showGuides && !m_dewobbleMode && !m_indTransMode)
        paintGuides(painter, r);
}

void ImageWidget::drawRectOverlay(QRect q, QPainter *painter)
{
    if (!m_visibleImage)
        return;
    const int width = m_visibleImage->width, height = m_visibleImage->height;
    const QColor dim(128, 128, 128, 128);
    // Four bands: full-width strips above and below q, and side strips only over q's rows, so no
    // pixel is dimmed twice.
    painter->fillRect(QRect(QPoint(0, 0), QPoint(width - 1, q.top() - 1)), dim);
    painter->fillRect(QRect(QPoint(0, q.top()), QPoint(q.left() - 1, q.bottom())), dim);
    painter->fillRect(QRect(QPoint(q.right() + 1, q.top()), QPoint(width - 1, q.bottom())), dim);
    painter->fillRect(QRect(QPoint(0, q.bottom() + 1), QPoint(width - 1, height - 1)), dim);
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    painter->setPen(guidePen(QColor(Qt::lightGray), Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(q);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ImageWidget::drawGuides(QRect q, QPainter *painter)
{
    const int w = q.right() + 1 - q.left(), h = q.bottom() + 1 - q.top();
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    painter->setPen(guidePen(QColor(Qt::lightGray), Qt::DashLine));
    const int cx = q.left() + w / 2, cy = q.top() + h / 2;
    painter->drawLine(cx, q.top(), cx, q.bottom() + 1);
    painter->drawLine(q.left(), cy, q.right() + 1, cy);
    // Centre lines are dashed; quarter lines use a two-on, two-off dash.
    QPen quarter = guidePen(QColor(Qt::lightGray), Qt::CustomDashLine);
    quarter.setDashPattern({2, 2});
    painter->setPen(quarter);
    // Width 200 from left 0 gives the centre at 100 and quarter lines at 50 and 150.
    const int xs[] = {q.left() + w / 4, int(q.left() + w * 3 * 0.25)};
    const int ys[] = {int(q.top() + 0.25 * h), int(q.top() + h * 3 * 0.25)};
    for (int x : xs)
        painter->drawLine(x, q.top(), x, q.bottom() + 1);
    for (int y : ys)
        painter->drawLine(q.left(), y, q.right() + 1, y);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ImageWidget::drawOffsetOverlay(QRect q, int dx, int dy, QPainter *painter, bool strong)
{
    const QRegion clip = painter->clipRegion();
    const bool hadClip = painter->hasClipping();
    // With no clip set, the base region is q itself. The shaded part is therefore q minus q moved
    // by (dx, dy).
    const QRegion base = hadClip ? clip : QRegion(q);
    painter->setClipRegion(base.subtracted(QRegion(q.translated(dx, dy))));
    painter->fillRect(q, QColor(128, 128, 128, strong ? 128 : 64));
    painter->setClipRegion(clip);
    // Restores both the region and whether clipping was on, since setClipRegion above switches
    // clipping on.
    painter->setClipping(hadClip);
}

void ImageWidget::drawPolygon(QPolygon *polygon, bool selected, bool withRubberBand, QPainter *painter, int row,
                              int column, int state)
{
    const QRect e = getEnabledCropRect(true, row, column, state);
    const double ox = margin - m_gapX, oy = margin - m_gapY;
    QPolygon shown;
    // Points are picture coordinates. Each one is moved by scroll and the enabled crop corner,
    // zoomed and rounded half away from zero.
    for (const QPoint &p : std::as_const(*polygon))
        shown << QPoint(int(ox + round(double(float(p.x() - m_scrollX - e.left()) * m_zoom))),
                        int(oy + round(double(float(p.y() - m_scrollY - e.top()) * m_zoom))));
    // While a polygon is being drawn, the cursor point closes its outline.
    if (withRubberBand && m_drawing)
        shown << QPoint(int(float(m_rubberBand.x() - m_scrollX - e.left()) * m_zoom + float(ox)),
                        int(float(m_rubberBand.y() - m_scrollY - e.top()) * m_zoom + float(oy)));
    const QColor colour = selected ? QColor(242, 47, 47) : QColor(46, 72, 202);
    QColor fill = colour;
    fill.setAlpha(128);
    painter->setPen(QPen(colour));
    painter->setBrush(QBrush(fill));
    // Odd-even fill leaves the overlapping parts of a self-crossing polygon unfilled.
    painter->drawPolygon(shown, Qt::OddEvenFill);
    painter->setBrush(Qt::NoBrush);
    if (!selected)
        return;
    for (const QPoint &p : std::as_const(*polygon)) {
        // Handle positions are truncated, not rounded like the outline points.
        const QRect target(int(float(p.x() - m_scrollX - e.left()) * m_zoom - 6 + float(ox)),
                           int(float(p.y() - m_scrollY - e.top()) * m_zoom - 6 + float(oy)), 12, 12);
        painter->drawImage(target, m_handleImage);
    }
}

void ImageWidget::paintGuides(QPainter &painter, QRect r)
{
    if (!m_visibleImage || m_guides.isEmpty())
        return;
    // A pen width of 0 draws a one-pixel cosmetic line.
    painter.setPen(QPen(QColor(115, 255, 247), 0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool transform = transformEnabled();
    const bool full = m_cropMode || (m_cropTransformMode && transform);
    const bool centred = full || m_cropTransformMode;
    const float z = m_zoom;
    const int visibleWidth = m_visibleImage->width, visibleHeight = m_visibleImage->height;
    const QList<Guide *> guides = m_guides;
    for (const Guide *guide : guides) {
        const bool vertical = guide->orientation == Qt::Vertical;
        const int scroll = vertical ? m_scrollX : m_scrollY;
        const int picture = vertical ? m_pictureWidth : m_pictureHeight;
        const int cropStart = vertical ? m_cropRect.left() : m_cropRect.top();
        const int cropSize = vertical ? m_cropRect.right() + 1 - m_cropRect.left()
                                      : m_cropRect.bottom() + 1 - m_cropRect.top();
        const int rStart = vertical ? r.left() : r.top();
        const int rEnd = vertical ? r.right() : r.bottom();
        const int gap = vertical ? m_gapX : m_gapY;
        const int across = vertical ? visibleHeight : visibleWidth;
        // Ruler value in pixels from the crop centre, taken against the crop size along this axis.
        const int p = guide->getPixelPosition(cropSize);
        // Full framing: base is the scroll minus half the picture, zoomed. Otherwise: the zoomed
        // scroll minus half the frame's extent.
        const int b0 = full ? int(float(scroll) * z + float(picture) * z * -0.5f)
                            : int(float(scroll) * z - float((rEnd + 1 - rStart) / 2));
        // Distance from the picture centre to the crop centre, zoomed. Picture 1000 with crop
        // start 100 and size 600 gives 500 - 100 - 300 = 100.
        const float s = centred ? float(picture / 2 - cropStart - cropSize / 2) * z : 0.0f;
        const int pz = int(float(p) * z);
        // Continuing that example with full framing, scroll 0 and zoom 1: b0 is -500, so value 0
        // lands at margin - gap + 400, the crop centre.
        const int pos = (margin - gap) + int(float(pz) - s) - b0;
        const int lo = full ? rStart : 0;
        const int hi = full ? rEnd + 1 : (vertical ? visibleWidth : visibleHeight);
        // Guides strictly outside the frame (full framing) or outside the visible image are
        // skipped.
        if (!(lo < pos && pos < hi))
            continue;
        // The line spans the visible image across the guide's axis.
        auto line = [&](int at) {
            if (vertical)
                painter.drawLine(at, 0, at, across);
            else
                painter.drawLine(0, at, across, at);
        };
        line(pos);
        // A mirrored guide also draws at the negated ruler value. Only the first line's position
        // is range-checked.
        if (guide->mirrored)
            line((margin - gap) + int(float(-pz) - s) - b0);
    }
}
