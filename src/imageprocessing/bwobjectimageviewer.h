/*
 * Declares the viewer and the state its methods share. The viewer owns the widget, the zoomed
 * copies and the visible images and deletes them in its destructor, while the pictures passed to
 * setImage and setDewobbleBackImage are only referenced. Scroll positions are kept in picture
 * pixels and bar values in screen pixels, converted through m_zoom. The crop rectangle, the mode
 * flags and the transform switch in the config together decide whether the view frames the whole
 * picture or only the enabled crop.
 */
#pragma once

#include "imageprocessing/imageprocessingtypes.h"
#include "project/bwmaskpoly.h"

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QRect>

class BwImage;
class BwObjectProject;
class Guide;
class ImageWidget;
class QScrollBar;

// The scrollable, zoomable frame around an ImageWidget. It builds the
// widget's visible image: only the on-screen part of the current picture,
// run through the project's pipeline at the current zoom (below zoom 1 from
// a copy scaled once per zoom). It turns wheel, keys and Control-drags into
// zoom, navigation and panning, feeds the rulers and relays the widget's
// editing signals.
class BwObjectImageViewer : public QFrame
{
    Q_OBJECT

public:
    BwObjectImageViewer(ImageWidget *widget, BwObjectProject *project, QWidget *parent);
    ~BwObjectImageViewer() override;

    ImageWidget *imageWidget() const { return m_widget; }
    BwImage *visibleImage() const { return m_visibleImage; }
    float zoom() const { return m_zoom; }
    QRect cropRect() const { return m_cropRect; }
    int scrollX() const { return m_scrollX; }
    int scrollY() const { return m_scrollY; }
    QScrollBar *horizontalScrollBar() const { return m_hBar; }
    QScrollBar *verticalScrollBar() const { return m_vBar; }

    void setImage(BwImage *image);
    void setDewobbleBackImage(BwImage *image);
    void setZoom(float zoom);
    // Scrolls the crop area (the whole processed picture outside crop
    // editing) to the middle of the view.
    void scrollToCrop();
    void updateImage();
    void setRowColumnState(int row, int column, int state);
    void setCurrentPolys();
    void setEyedropperMode(bool on);
    // Call after any change of picture, zoom, crop, mode or size; it ends by rebuilding the
    // visible image.
    void setScrollBars();
    // Call before enableVScrollbar, which relies on the view height this one adjusts.
    void enableHScrollbar(bool on);
    void enableVScrollbar(bool on);
    // With false only the rulers are updated, which is what the drag-time slots use.
    void generateVisibleImage(bool build);

public slots:
    void setCropMode(bool on);
    void setCropTransformMode(bool on);
    void setMaskMode(bool on);
    void setIndividualTransformMode(bool on);
    void setDewobbleMode(bool on, DewobbleType type);
    void setHelperAlpha(int percent);
    void setDisplayMode(DisplayMode mode);
    void slotCropChanged();
    void slotCropFinished();
    void slotDewobbleTransformChanged();
    void slotCreateMaskPoly(BwMaskPoly *maskPoly);
    void slotDeleteMaskPoly(BwMaskPoly *maskPoly);
    void slotModifyMaskPoly(BwMaskPoly *maskPoly);
    void slotMaskPolySelected(BwMaskPoly *maskPoly);
    void slotIndTransChanged();
    void slotAddNewGuide(Guide *guide);
    void slotMoveGuide(const QString &id, double position);
    void slotDeleteGuide(const QString &id);
    void slotShowGuides(bool on);

signals:
    void signalZoomIn();
    void signalZoomOut();
    void signalZoom100();
    void signalColumnChanged(int step);
    void signalRowChanged(int step);
    void signalStateChanged(int step);
    void signalCropChanged(int dx, int dy, int dwidth, int dheight);
    void signalCropChanging(QRect cropRect);
    void signalCropFinished();
    void signalRulersCropMode(bool crop);
    void signalCreateMaskPoly(BwMaskPoly *maskPoly);
    void signalDeleteMaskPoly(BwMaskPoly *maskPoly);
    void signalModifyMaskPoly(BwMaskPoly *maskPoly);
    void signalMaskPolySelected(BwMaskPoly *maskPoly);
    void signalIndTransChanged(int dx, int dy, int row, int column, int state);
    void signalDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY, int dMinorX, int dMinorY,
                                        int dRowX, int dRowY);
    void signalColorSampled(QColor originalColor, QColor processedColor);
    void signalRulerLimitsHor(int low, int high, int offset);
    void signalRulerLimitsVert(int low, int high, int offset);
    void signalRulerZoom(float zoom);

protected slots:
    void scrollBarsChanged();
    void slotEmitCropChanged(int dx, int dy, int dwidth, int dheight);
    void slotCropChanging(QRect cropRect);
    void slotEmitIndTransChanged(int dx, int dy, int row, int column, int state);
    void slotIndTransChanging();
    void slotEmitDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY, int dMinorX, int dMinorY,
                                          int dRowX, int dRowY);
    void slotEmitColorSampled(QColor originalColor, QColor processedColor);
    void generateVisibleBackImage();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The on-screen extent of the current framing.
    struct Extent
    {
        int left = 0, top = 0;      // gaps L, T
        // On-screen size in screen pixels.
        int screenW = 0, screenH = 0;
        // The same extent in picture pixels, the screen size divided by the zoom.
        int pictureW = 0, pictureH = 0;
    };
    Extent visibleExtent(const QRect &enabled, bool full) const;
    bool transformEnabled() const;
    bool fullFraming() const;
    void readCropRect();
    // The visible part of `picture` (or its zoomed copy) at `origin`, processed
    // for slot (column, row, state) and zoomed to the extent.
    BwImage *buildRegion(BwImage *picture, BwImage *zoomed, QPoint origin, const Extent &extent, int column,
                         int row, int state, bool withMetaData);
    void applyDisplayMode(BwImage *image);
    void replaceScaled(BwImage *&zoomed, BwImage *source);

    BwObjectProject *m_project;
    ImageWidget *m_widget;
    // Only referenced, never deleted here; null until setImage.
    BwImage *m_picture = nullptr;
    // Filled only when zoomed out; an empty image otherwise.
    BwImage *m_zoomedPicture;
    // Handed to the widget, and replaced only after the widget holds its successor.
    BwImage *m_visibleImage;
    // Only referenced; null leaves the back image unbuilt.
    BwImage *m_backPicture = nullptr;
    BwImage *m_zoomedBackPicture;
    BwImage *m_visibleBackImage;
    float m_zoom = 1.0f;
    // Inclusive corners from the config, or the live rectangle during a crop drag.
    QRect m_cropRect;
    QScrollBar *m_hBar;
    QScrollBar *m_vBar;
    // Zoomed picture or crop plus two margins, in screen pixels.
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    // The widget height, corrected for the horizontal bar showing or hiding.
    int m_viewHeight = 0;
    // In picture pixels; reset to 0 when the bar hides.
    int m_scrollX = 0;
    int m_scrollY = 0;
    // Global position of the last pan step.
    QPoint m_panAnchor;
    bool m_cropMode = false;
    bool m_cropTransformMode = false;
    bool m_maskMode = false;
    bool m_indTransMode = false;
    bool m_dewobbleMode = false;
    DewobbleType m_dewobbleType = DewobbleMajor;
    DisplayMode m_displayMode = DisplayNormal;
    // Set while the bars are changed in code, so scrollBarsChanged ignores them.
    bool m_updating = false;
};
