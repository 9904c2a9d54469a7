/*
 * Keeps the ImageWidget's visible image in step with scrolling, zoom, crop and the editing modes.
 * Every layout change goes through setScrollBars, which sizes the content, shows or hides the bars
 * and rebuilds the image. Bar moves come back through scrollBarsChanged. generateVisibleImage
 * works out the visible extent and the picture origin from the scroll position, the framing and
 * the per-slot offsets, feeds the rulers and, when asked to build, has buildRegion run the project
 * pipeline on just that region. generateVisibleBackImage does the same for the second picture used
 * by the transform and dewobble modes. Most widget editing signals are re-emitted unchanged.
 */
#include "imageprocessing/bwobjectimageviewer.h"

#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "imageprocessing/imagewidget.h"
#include "imageprocessing/screenprofile.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjecttransform.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Margin in screen pixels around the picture on each side; content sizes add it twice, and
// dividing by the zoom turns it into picture pixels.
constexpr int M = ImageWidget::margin;

// Delegates to the widget's rounding so that scroll and extent values here land on the same pixels
// the widget computes.
double halfAway(double x)
{
    return ImageWidget::round(x);
}

} // namespace

BwObjectImageViewer::BwObjectImageViewer(ImageWidget *widget, BwObjectProject *project, QWidget *parent)
    : QFrame(parent)
    , m_project(project)
    , m_widget(widget)
    , m_zoomedPicture(new BwImage)
    , m_visibleImage(new BwImage)
    , m_zoomedBackPicture(new BwImage)
    , m_visibleBackImage(new BwImage)
{
    // Read first, so that setImage's empty-crop check sees the configured values.
    readCropRect();
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both bars start hidden; only setScrollBars decides when they show.
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    layout->addWidget(m_widget, 0, 0);
    layout->addWidget(m_vBar, 0, 1);
    layout->addWidget(m_hBar, 1, 0);
    m_vBar->hide();
    m_hBar->hide();
    // Programmatic range and value changes also fire valueChanged; scrollBarsChanged drops those
    // while m_updating is set.
    connect(m_vBar, &QScrollBar::valueChanged, this, &BwObjectImageViewer::scrollBarsChanged);
    connect(m_hBar, &QScrollBar::valueChanged, this, &BwObjectImageViewer::scrollBarsChanged);

    connect(m_widget, &ImageWidget::signalCropChanged, this, &BwObjectImageViewer::slotEmitCropChanged);
    connect(m_widget, &ImageWidget::signalCropFinished, this, &BwObjectImageViewer::slotCropFinished);
    connect(m_widget, &ImageWidget::signalCreateMaskPoly, this, &BwObjectImageViewer::slotCreateMaskPoly);
    connect(m_widget, &ImageWidget::signalDeleteMaskPoly, this, &BwObjectImageViewer::slotDeleteMaskPoly);
    connect(m_widget, &ImageWidget::signalModifyMaskPoly, this, &BwObjectImageViewer::slotModifyMaskPoly);
    connect(m_widget, &ImageWidget::signalMaskPolySelected, this, &BwObjectImageViewer::slotMaskPolySelected);
    connect(m_widget, &ImageWidget::signalIndTransChanged, this, &BwObjectImageViewer::slotEmitIndTransChanged);
    connect(m_widget, &ImageWidget::signalDewobbleTransformChanged, this,
            &BwObjectImageViewer::slotEmitDewobbleTransformChanged);
    // Both signals refresh the back image, but slotIndTransChanging only refreshes the rulers and
    // does not rebuild the front image.
    for (auto signal : {&ImageWidget::signalDewobbleChanged, &ImageWidget::signalIndOffChanged}) {
        connect(m_widget, signal, this, &BwObjectImageViewer::generateVisibleBackImage);
        connect(m_widget, signal, this, &BwObjectImageViewer::slotIndTransChanging);
    }
    connect(m_widget, &ImageWidget::signalColorSampled, this, &BwObjectImageViewer::slotEmitColorSampled);
    connect(m_widget, &ImageWidget::signalCropChanging, this, &BwObjectImageViewer::slotCropChanging);

    // StrongFocus lets the frame receive the keys that keyPressEvent turns into zoom and
    // navigation.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::StyledPanel);
    setLineWidth(1);
}

BwObjectImageViewer::~BwObjectImageViewer()
{
    // The widget is told first, so that it never paints a deleted picture.
    m_widget->setVisibleImage(nullptr);
    m_widget->setVisibleDewobbleBackImage(nullptr);
    m_widget->setUnprocessedImage(nullptr);
    delete m_visibleImage;
    delete m_visibleBackImage;
    delete m_zoomedPicture;
    delete m_zoomedBackPicture;
    delete m_widget;
}

void BwObjectImageViewer::readCropRect()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    const int x = crop->xpos(), y = crop->ypos();
    // Both corners are inclusive, so x 10 and width 100 give right 109 and width() 100; a zero
    // width gives right 9, which setImage treats as an empty crop.
    m_cropRect = QRect(QPoint(x, y), QPoint(x + crop->width() - 1, y + crop->height() - 1));
}

bool BwObjectImageViewer::transformEnabled() const
{
    return m_project->config->imageProcessing->transform->enable();
}

bool BwObjectImageViewer::fullFraming() const
{
    // Crop editing always frames the whole picture; the transform-based modes do so only while the
    // transform tool is enabled.
    return m_cropMode || (transformEnabled() && (m_cropTransformMode || m_indTransMode || m_dewobbleMode));
}

void BwObjectImageViewer::replaceScaled(BwImage *&zoomed, BwImage *source)
{
    // The zoomed copy is always replaced, but only filled when zooming out; at zoom 1 or above it
    // stays an empty image, which buildRegion never reads.
    auto *copy = new BwImage;
    if (source && m_zoom < 1.0f)
        copy->scaled(source, nullptr, unsigned(float(source->width) * m_zoom),
                     unsigned(float(source->height) * m_zoom));
    delete zoomed;
    zoomed = copy;
}

void BwObjectImageViewer::setImage(BwImage *image)
{
    m_picture = image;
    m_widget->setImageDimensions(image ? image->width : 0, image ? image->height : 0);
    m_widget->setUnprocessedImage(image);
    // A zero-sized crop rectangle (right + 1 equal to left) is widened to the whole picture,
    // keeping its position.
    if (image && m_cropRect.right() + 1 == m_cropRect.left() && m_cropRect.bottom() + 1 == m_cropRect.top())
        m_cropRect = QRect(m_cropRect.left(), m_cropRect.top(), image->width, image->height);
    replaceScaled(m_zoomedPicture, image);
    setScrollBars();
}

void BwObjectImageViewer::setDewobbleBackImage(BwImage *image)
{
    m_backPicture = image;
    replaceScaled(m_zoomedBackPicture, image);
}

void BwObjectImageViewer::setZoom(float zoom)
{
    m_zoom = zoom;
    m_widget->setZoom(zoom);
    emit signalRulerZoom(zoom);
    if (m_picture && zoom < 1.0f) {
        replaceScaled(m_zoomedPicture, m_picture);
        if (m_backPicture)
            replaceScaled(m_zoomedBackPicture, m_backPicture);
    }
    setScrollBars();
}

void BwObjectImageViewer::scrollToCrop()
{
    if (!m_picture)
        return;
    // In full framing the scroll range covers the picture, else the crop.
    QRect target = m_cropRect;
    if (!fullFraming())
        target = QRect(QPoint(0, 0), m_widget->getEnabledCropRect(true, -1, -1, -1).size());
    // Converts the target centre to screen pixels; a 200 by 100 target at zoom 2 has centre (200,
    // 100), so a 300-pixel-wide view gets horizontal value M + 200 − 150.
    const QPointF centre = QRectF(target).center() * double(m_zoom);
    if (!m_hBar->isHidden())
        m_hBar->setValue(int(double(M) + centre.x()) - m_widget->width() / 2);
    if (!m_vBar->isHidden())
        m_vBar->setValue(int(double(M) + centre.y()) - m_viewHeight / 2);
}

void BwObjectImageViewer::updateImage()
{
    setScrollBars();
}

void BwObjectImageViewer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    setScrollBars();
}

void BwObjectImageViewer::setRowColumnState(int row, int column, int state)
{
    m_widget->setRowColumnState(row, column, state);
}

void BwObjectImageViewer::setCurrentPolys()
{
    m_widget->setCurrentPolys();
}

void BwObjectImageViewer::setEyedropperMode(bool on)
{
    m_widget->setEyedropperMode(on);
}

void BwObjectImageViewer::setMaskMode(bool on)
{
    m_maskMode = on;
    m_widget->setMaskMode(on);
    m_widget->update();
}

void BwObjectImageViewer::setCropMode(bool on)
{
    m_cropMode = on;
    m_widget->setCropMode(on);
    // Switching the mode changes fullFraming, and with it the content size and the scroll ranges.
    setScrollBars();
    if (on)
        m_widget->setFocus();
    // The rulers show crop coordinates while either crop mode is on.
    emit signalRulersCropMode(on || m_cropTransformMode);
}

void BwObjectImageViewer::setCropTransformMode(bool on)
{
    m_cropTransformMode = on;
    m_widget->setCropTransformMode(on);
    setScrollBars();
    if (on)
        m_widget->setFocus();
    emit signalRulersCropMode(m_cropMode || on);
}

void BwObjectImageViewer::setIndividualTransformMode(bool on)
{
    m_indTransMode = on;
    // The back image is built before the widget enters the mode, so it has one to draw.
    if (on)
        generateVisibleBackImage();
    m_widget->setIndividualTransformMode(on);
    setScrollBars();
    emit signalRulersCropMode(m_cropMode || m_cropTransformMode);
}

void BwObjectImageViewer::setDewobbleMode(bool on, DewobbleType type)
{
    m_dewobbleMode = on;
    m_dewobbleType = type;
    if (on)
        generateVisibleBackImage();
    m_widget->setDewobbleMode(on, type);
    m_widget->update();
    emit signalRulersCropMode(m_cropMode || m_cropTransformMode);
}

void BwObjectImageViewer::setHelperAlpha(int percent)
{
    m_widget->setHelperAlpha(percent);
    // The back image is rebuilt with the new alpha even when no helper mode is active.
    generateVisibleBackImage();
    m_widget->update();
}

void BwObjectImageViewer::setDisplayMode(DisplayMode mode)
{
    m_displayMode = mode;
    // Rebuilding applies the new mode in applyDisplayMode.
    generateVisibleImage(true);
}

void BwObjectImageViewer::slotCropChanged()
{
    // Re-reads the committed crop; setScrollBars then resizes the content and rebuilds the image.
    readCropRect();
    m_widget->slotCropChanged();
    emit signalCropChanging(m_cropRect);
    setScrollBars();
}

void BwObjectImageViewer::slotCropChanging(QRect cropRect)
{
    // During a drag only the rulers follow; the image is rebuilt when the crop is committed.
    m_cropRect = cropRect;
    generateVisibleImage(false);
    emit signalCropChanging(cropRect);
}

void BwObjectImageViewer::slotCropFinished()
{
    emit signalCropFinished();
}

void BwObjectImageViewer::slotEmitCropChanged(int dx, int dy, int dwidth, int dheight)
{
    emit signalCropChanged(dx, dy, dwidth, dheight);
}

void BwObjectImageViewer::slotIndTransChanged()
{
    m_widget->slotIndTransChanged();
    // Both layers are rebuilt, since the individual offset moves the front image against the back
    // one.
    generateVisibleImage(false);
    generateVisibleBackImage();
    m_widget->update();
}

void BwObjectImageViewer::slotIndTransChanging()
{
    generateVisibleImage(false);
}

void BwObjectImageViewer::slotDewobbleTransformChanged()
{
    m_widget->setDewobbleTransform();
    generateVisibleImage(false);
    generateVisibleBackImage();
    m_widget->update();
}

void BwObjectImageViewer::slotEmitIndTransChanged(int dx, int dy, int row, int column, int state)
{
    emit signalIndTransChanged(dx, dy, row, column, state);
}

void BwObjectImageViewer::slotEmitDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY,
                                                           int dMinorX, int dMinorY, int dRowX, int dRowY)
{
    emit signalDewobbleTransformChanged(row, state, dMajorX, dMajorY, dMinorX, dMinorY, dRowX, dRowY);
}

void BwObjectImageViewer::slotEmitColorSampled(QColor originalColor, QColor processedColor)
{
    emit signalColorSampled(originalColor, processedColor);
}

void BwObjectImageViewer::slotCreateMaskPoly(BwMaskPoly *maskPoly)
{
    emit signalCreateMaskPoly(maskPoly);
    // The new mask changes the processed output, so the visible image is rebuilt after the signal
    // has been handled.
    generateVisibleImage(true);
}

void BwObjectImageViewer::slotDeleteMaskPoly(BwMaskPoly *maskPoly)
{
    emit signalDeleteMaskPoly(maskPoly);
    generateVisibleImage(true);
}

void BwObjectImageViewer::slotModifyMaskPoly(BwMaskPoly *maskPoly)
{
    emit signalModifyMaskPoly(maskPoly);
    generateVisibleImage(true);
}

void BwObjectImageViewer::slotMaskPolySelected(BwMaskPoly *maskPoly)
{
    emit signalMaskPolySelected(maskPoly);
}

void BwObjectImageViewer::slotAddNewGuide(Guide *guide)
{
    m_widget->addNewGuide(guide);
    m_widget->update();
}

void BwObjectImageViewer::slotMoveGuide(const QString &id, double position)
{
    m_widget->moveGuide(id, position);
    m_widget->update();
}

void BwObjectImageViewer::slotDeleteGuide(const QString &id)
{
    m_widget->deleteGuide(id);
    m_widget->update();
}

void BwObjectImageViewer::slotShowGuides(bool on)
{
    m_widget->setShowGuides(on);
}

void BwObjectImageViewer::setScrollBars()
{
    if (!m_picture)
        return;
    // Must run after any change of picture, zoom, crop, mode or size, since it recomputes the
    // ranges and rebuilds the image.
    const QRect e = m_widget->getEnabledCropRect(true, -1, -1, -1);
    const float z = m_zoom;
    // Outside full framing the content is the smaller of picture and enabled crop: a 4000-wide
    // picture with a 1000-wide crop at zoom 0.5 gives 2M + 500.
    if (fullFraming()) {
        m_contentWidth = int(2 * M + halfAway(float(m_picture->width) * z));
        m_contentHeight = int(2 * M + halfAway(float(m_picture->height) * z));
    } else {
        m_contentWidth = int(2 * M + halfAway(qMin(float(m_picture->width) * z, float(e.width()) * z)));
        m_contentHeight = int(2 * M + halfAway(qMin(float(m_picture->height) * z, float(e.height()) * z)));
    }
    // Reset to the widget height each time; enableHScrollbar then adjusts it for the horizontal
    // bar.
    m_viewHeight = m_widget->height();
    // The horizontal bar goes first because enableVScrollbar reads the view height it adjusts and
    // corrects the horizontal maximum.
    enableHScrollbar(m_contentWidth > m_widget->width());
    enableVScrollbar(m_contentHeight > m_widget->height());
    generateVisibleImage(true);
}

void BwObjectImageViewer::enableHScrollbar(bool on)
{
    const bool wasVisible = !m_hBar->isHidden();
    const int ww = m_widget->width();
    if (on) {
        // Suppresses scrollBarsChanged so the intermediate values set here do not overwrite
        // m_scrollX.
        m_updating = true;
        m_hBar->setRange(0, m_contentWidth - ww);
        m_hBar->setPageStep(ww);
        // m_scrollX is in picture pixels and the bar in screen pixels: 150 at zoom 2 gives bar
        // value 300.
        m_hBar->setValue(int(float(m_scrollX) * m_zoom));
        m_updating = false;
    } else {
        // Without a bar the view is not scrolled horizontally, so the widget is moved back to the
        // left edge.
        m_scrollX = 0;
        m_widget->setScrollPosition(0, m_scrollY);
    }
    // The view height is corrected by the bar's height when it appears or goes, so that the
    // vertical range matches the space left for the picture.
    if (wasVisible && !on)
        m_viewHeight += m_hBar->sizeHint().height();
    else if (!wasVisible && on)
        m_viewHeight -= m_hBar->sizeHint().height();
    m_hBar->setVisible(on);
}

void BwObjectImageViewer::enableVScrollbar(bool on)
{
    const bool wasVisible = !m_vBar->isHidden();
    m_updating = true;
    if (on) {
        m_vBar->setRange(0, m_contentHeight - m_viewHeight);
        m_vBar->setPageStep(m_viewHeight);
        m_vBar->setValue(int(float(m_scrollY) * m_zoom));
    } else {
        m_scrollY = 0;
        m_widget->setScrollPosition(m_scrollX, 0);
    }
    // The horizontal range was set for the full widget width; a vertical bar appearing narrows the
    // view by its width, so the range grows by the same amount, and shrinks again when it goes.
    if (!m_hBar->isHidden()) {
        const int width = m_vBar->sizeHint().width();
        if (wasVisible && !on)
            m_hBar->setMaximum(m_hBar->maximum() - width);
        else if (!wasVisible && on)
            m_hBar->setMaximum(m_hBar->maximum() + width);
    }
    m_updating = false;
    m_vBar->setVisible(on);
}

void BwObjectImageViewer::scrollBarsChanged()
{
    // Ignores the valueChanged signals caused by enableHScrollbar and enableVScrollbar.
    if (m_updating)
        return;
    // Converts screen pixels back to picture pixels: bar value 300 at zoom 2 gives 150, and 10 at
    // zoom 0.25 gives 40.
    if (!m_hBar->isHidden())
        m_scrollX = int(halfAway(m_hBar->value() / double(m_zoom)));
    if (!m_vBar->isHidden())
        m_scrollY = int(halfAway(m_vBar->value() / double(m_zoom)));
    m_widget->setScrollPosition(m_scrollX, m_scrollY);
    generateVisibleImage(true);
}

BwObjectImageViewer::Extent BwObjectImageViewer::visibleExtent(const QRect &enabled, bool full) const
{
    const float z = m_zoom;
    const int ww = m_widget->width();
    Extent x;
    // The left gap is the part of the margin still on screen; once the view scrolls past the
    // margin it is 0.
    x.left = qMax(0, int(float(M) - float(m_scrollX) * z));
    x.top = qMax(0, int(float(M) - float(m_scrollY) * z));
    // The right gap grows as the view nears the end of the content; at the maximum scroll it is M,
    // and 0 earlier.
    const float right = qMax(0.0f, float(M) + float(m_scrollX) * z + float(ww - m_contentWidth));
    const float bottom = qMax(0.0f, float(M) + float(m_scrollY) * z + float(m_viewHeight - m_contentHeight));
    // With a bar the screen width is what the gaps leave: a 600-wide view, 2000-wide content,
    // scroll 0 and zoom 1 gives left M, right 0, screenW 600 − M, pictureW the same.
    if (!m_hBar->isHidden()) {
        x.screenW = ww - x.left - int(right);
        x.pictureW = int(halfAway(x.screenW / double(z)));
    } else {
        // Without a bar the whole picture or enabled crop fits: 1000 picture pixels at zoom 0.5
        // give screenW 500.
        x.pictureW = full ? m_picture->width : enabled.width();
        x.screenW = int(halfAway(float(x.pictureW) * z));
    }
    if (!m_vBar->isHidden()) {
        x.screenH = m_viewHeight - x.top - int(bottom);
        x.pictureH = int(halfAway(x.screenH / double(z)));
    } else {
        x.pictureH = full ? m_picture->height : enabled.height();
        x.screenH = int(halfAway(float(x.pictureH) * z));
    }
    return x;
}

BwImage *BwObjectImageViewer::buildRegion(BwImage *picture, BwImage *zoomed, QPoint origin, const Extent &extent,
                                          int column, int row, int state, bool withMetaData)
{
    const float z = m_zoom;
    // An empty extent yields an empty image, never null.
    if (extent.screenW <= 0 || extent.screenH <= 0)
        return new BwImage;
    // Zooming out reads the pre-scaled copy, so the origin is scaled too: (100, 40) at zoom 0.5
    // starts at (50, 20).
    if (z < 1.0f) {
        const QRect region(int(float(origin.x()) * z), int(float(origin.y()) * z), extent.screenW, extent.screenH);
        return m_project->processImage(zoomed, region, z, column, row, state, QPointF(0, 0));
    }
    // At zoom 1 or above the region is processed at full resolution and enlarged afterwards: 300
    // picture pixels at zoom 2 become about 600 on screen.
    const QRect region(origin.x(), origin.y(), extent.pictureW, extent.pictureH);
    BwImage *processed = m_project->processImage(picture, region, 1.0f, column, row, state, QPointF(0, 0));
    // At exactly zoom 1 or on a null result, the processed region is returned as it is.
    if (z == 1.0f || !processed)
        return processed;
    auto *enlarged = new BwImage;
    enlarged->fastScaled(processed, nullptr, unsigned(extent.screenW), unsigned(extent.screenH));
    // Metadata is copied from the front picture, and only when the caller asks for it.
    if (withMetaData)
        enlarged->copyMetaData(m_picture);
    // The unenlarged region is freed only after the enlarged copy has been made from it.
    delete processed;
    return enlarged;
}

void BwObjectImageViewer::applyDisplayMode(BwImage *image)
{
    // Only the highlights mode alters the image, and null or empty images are passed over.
    if (m_displayMode != DisplayHighlights || !image || image->isNull())
        return;
    image->fromQImage(highKeyMask(image->toQImageCms(screenIccProfile(this))));
}

void BwObjectImageViewer::generateVisibleImage(bool build)
{
    if (!m_picture)
        return;
    const QRect e = m_widget->getEnabledCropRect(true, -1, -1, -1);
    const bool transform = transformEnabled();
    const bool full = fullFraming();
    // The current row, column and state select the per-slot offsets and the processing.
    const int row = m_widget->currentRow(), column = m_widget->currentColumn(), state = m_widget->currentState();
    int ox = 0, oy = 0;
    // Combined offsets are used only in the crop branch below, where they shift the origin.
    m_project->getCombinedOffsets(ox, oy, row, column, state);
    const float z = m_zoom;
    const Extent x = visibleExtent(e, full);
    // The scroll position minus the margin converted to picture pixels, e.g. scroll 100 at zoom 2
    // gives 100 − round(M / 2).
    const int shiftX = int(m_scrollX - halfAway(M / double(z)));
    const int shiftY = int(m_scrollY - halfAway(M / double(z)));
    int px, py;
    // While part of the margin is still visible the region starts at the framing's origin, 0 or
    // the enabled crop's left edge; once scrolled past it, the region starts at the scroll
    // position.
    if (full) {
        px = x.left == 0 ? shiftX : 0;
        py = x.top == 0 ? shiftY : 0;
    } else {
        px = x.left == 0 ? int(e.left() + m_scrollX - halfAway(M / double(z))) : e.left();
        py = x.top == 0 ? int(e.top() + m_scrollY - halfAway(M / double(z))) : e.top();
    }
    const int cl = m_cropRect.left(), ct = m_cropRect.top();
    const int cw = m_cropRect.width(), ch = m_cropRect.height();
    int lowH = 0, lowV = 0;
    // Ruler values count from the framing's centre: a 1000-wide enabled crop, unscrolled, gives
    // lowH −500 and, with pictureW 1000, high 500.
    if (!full) {
        lowH = px - e.width() / 2 - e.left();
        lowV = py - e.height() / 2 - e.top();
    } else if (m_cropMode || (transform && m_cropTransformMode)) {
        lowH = px - cw / 2 - cl;
        lowV = py - ch / 2 - ct;
        px += ox;
        py += oy;
    } else if (m_indTransMode || (m_dewobbleMode && m_dewobbleType == DewobbleRow)) {
        int iX = 0, iY = 0, dX = 0, dY = 0, rX = 0, rY = 0;
        m_widget->getIndOff(iX, iY);
        m_project->getDewobbleOffset(dX, dY, row, column, state);
        if (m_indTransMode)
            m_project->getDewobbleRowOffset(rX, rY, row, column, state);
        else
            m_widget->getDewobbleOffset(rX, rY);
        lowH = px - cw / 2 - cl - iX - dX - rX;
        lowV = py - ch / 2 - ct - iY - dY - rY;
    } else if (m_dewobbleMode) {
        int eX = 0, eY = 0, fX = 0, fY = 0;
        m_widget->getDewobbleOffset(eX, eY);
        if (m_dewobbleType == DewobbleMajor)
            m_widget->getDewobbleIndOffset(fX, fY);
        lowH = px - cw / 2 - cl - eX - fX;
        lowV = py - ch / 2 - ct - eY - fY;
    }
    // The rulers are updated even when nothing is built, which the drag-time callers rely on.
    emit signalRulerLimitsHor(lowH, lowH + x.pictureW, x.left);
    emit signalRulerLimitsVert(lowV, lowV + x.pictureH, x.top);
    if (!build)
        return;

    BwImage *image = buildRegion(m_picture, m_zoomedPicture, QPoint(px, py), x, column, row, state, true);
    // A null result becomes an empty image, so the widget always receives an object.
    if (!image)
        image = new BwImage;
    applyDisplayMode(image);
    m_widget->setGaps(x.left, x.top);
    m_widget->setVisibleImage(image);
    // The old picture goes only once the widget holds the new one.
    delete m_visibleImage;
    m_visibleImage = image;
    // The back layer is rebuilt with the same scroll position so both layers stay aligned.
    if ((m_indTransMode || m_dewobbleMode) && transform)
        generateVisibleBackImage();
    m_widget->update();
}

void BwObjectImageViewer::generateVisibleBackImage()
{
    // Both pictures are needed; the back image is always framed on the whole picture.
    if (!m_backPicture || !m_picture)
        return;
    const QRect e = m_widget->getEnabledCropRect(true, -1, -1, -1);
    const Extent x = visibleExtent(e, true);
    const float z = m_zoom;
    const int row = m_widget->currentRow(), column = m_widget->currentColumn(), state = m_widget->currentState();
    // Unlike the front image, this origin is clamped at 0.
    const int px = x.left == 0 ? qMax(0, int(m_scrollX - halfAway(M / double(z)))) : 0;
    const int py = x.top == 0 ? qMax(0, int(m_scrollY - halfAway(M / double(z)))) : 0;
    int bx = px, by = py;
    int iX = 0, iY = 0, eX = 0, eY = 0, dX = 0, dY = 0;
    m_widget->getIndOff(iX, iY);
    m_widget->getDewobbleOffset(eX, eY);
    m_project->getDewobbleOffset(dX, dY, row, column, state);
    // Major and minor dewobble place the back picture by the widget's back offset, less twice the
    // widget's dewobble offset.
    if (m_dewobbleMode && m_dewobbleType != DewobbleRow) {
        int gX = 0, gY = 0;
        m_widget->getDewobbleBackIndOffset(gX, gY);
        bx = px + gX - 2 * eX;
        by = py + gY - 2 * eY;
    } else if (m_dewobbleMode) {
        int cX = 0, cY = 0;
        m_project->getCombinedOffsets(cX, cY, row == 0 ? m_project->rows - 1 : row - 1, column, state);
        bx = px + cX - iX - eX - dX;
        by = py + cY - iY - eY - dY;
    } else {
        int cX = 0, cY = 0, rX = 0, rY = 0;
        m_project->getCombinedOffsets(cX, cY, row, column == 0 ? m_project->columns - 1 : column - 1, state);
        m_project->getDewobbleRowOffset(rX, rY, row, column, state);
        bx = px + cX - rX - dX - iX;
        by = py + cY - rY - dY - iY;
    }
    // Processed for the widget's back slot, without metadata.
    BwImage *image = buildRegion(m_backPicture, m_zoomedBackPicture, QPoint(bx, by), x, m_widget->backColumn(),
                                 m_widget->backRow(), state, false);
    if (!image)
        image = new BwImage;
    applyDisplayMode(image);
    m_widget->setVisibleDewobbleBackImage(image);
    delete m_visibleBackImage;
    m_visibleBackImage = image;
}

void BwObjectImageViewer::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // Control with the wheel zooms, one step per event whatever the delta's size.
    if (event->modifiers() & Qt::ControlModifier) {
        // A zero vertical delta (a purely horizontal scroll) is left for the parent.
        if (delta == 0) {
            event->ignore();
            return;
        }
        if (delta > 0)
            emit signalZoomIn();
        else
            emit signalZoomOut();
        event->accept();
        return;
    }
    // A plain wheel scrolls by the raw delta, typically 120 per notch; scrollBarsChanged then
    // moves the view.
    if (!m_vBar->isHidden())
        m_vBar->setValue(m_vBar->value() - delta);
    event->accept();
}

void BwObjectImageViewer::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    // Control with Plus or Equal also zooms in, besides the platform's zoom sequences.
    if (event->matches(QKeySequence::ZoomIn) || (control && (key == Qt::Key_Plus || key == Qt::Key_Equal)))
        emit signalZoomIn();
    else if (event->matches(QKeySequence::ZoomOut) || (control && key == Qt::Key_Minus))
        emit signalZoomOut();
    else if (control && key == Qt::Key_0)
        emit signalZoom100();
    else if (!control) {
        // Without Control, Minus and Plus step the state like PageUp and PageDown; Up raises the
        // row and Down lowers it.
        switch (key) {
        case Qt::Key_Minus:
        case Qt::Key_PageUp: emit signalStateChanged(-1); break;
        case Qt::Key_Plus:
        case Qt::Key_PageDown: emit signalStateChanged(1); break;
        case Qt::Key_Left: emit signalColumnChanged(-1); break;
        case Qt::Key_Right: emit signalColumnChanged(1); break;
        case Qt::Key_Up: emit signalRowChanged(1); break;
        case Qt::Key_Down: emit signalRowChanged(-1); break;
        default: break;
        }
    }
    // The event is ignored even when handled, so it still reaches the parent.
    event->ignore();
}

void BwObjectImageViewer::mousePressEvent(QMouseEvent *event)
{
    // Only Control-drags pan; other presses go to the parent.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    // Global coordinates keep the anchor fixed while the content moves under the pointer.
    m_panAnchor = event->globalPosition().toPoint();
}

void BwObjectImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const QPoint pointer = event->globalPosition().toPoint();
    // The bars move against the pointer: dragging 10 pixels right lowers the horizontal value by
    // 10.
    if (!m_vBar->isHidden())
        m_vBar->setValue(m_vBar->value() + m_panAnchor.y() - pointer.y());
    if (!m_hBar->isHidden())
        m_hBar->setValue(m_hBar->value() + m_panAnchor.x() - pointer.x());
    m_panAnchor = pointer;
}

void BwObjectImageViewer::mouseReleaseEvent(QMouseEvent *)
{
    // The cursor is reset on any release, with or without Control.
    setCursor(Qt::ArrowCursor);
}
