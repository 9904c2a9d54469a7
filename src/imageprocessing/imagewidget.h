#pragma once

#include "imageprocessing/imageprocessingtypes.h"
#include "project/bwmaskpoly.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QVector>
#include <QWidget>

class BwImage;
class BwObjectProject;
class Guide;
class QCursor;

// Plain vector of three components, for the edge hit test.
template <typename T>
struct BwVector3d
{
    T x = 0;
    T y = 0;
    T z = 0;

    static T VectorDotProduct(BwVector3d<T> a, BwVector3d<T> b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

// The drawing surface of the image-processing editor: paints the visible part
// of one grid slot's processed picture, already zoomed by the frame around it
// (BwObjectImageViewer), and the overlay of the active editing mode. Mouse and
// key edits change only the widget's own mirrors of the configuration and are
// reported as signals; the widget never writes the configuration.
//
// Coordinates: picture pixels; zoomed coordinates (picture pixels x zoom);
// view coordinates (widget pixels); overlay coordinates (view minus the gaps).
class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    // Border of screen pixels kept around the picture.
    static constexpr int margin = 20;

    ImageWidget(BwObjectProject *project, QWidget *parent);
    ~ImageWidget() override;

    // Halves round away from zero.
    static double round(double x);

    void setVisibleImage(BwImage *image);
    void setUnprocessedImage(BwImage *image);
    void setVisibleDewobbleBackImage(BwImage *image);
    void setHelperAlpha(int percent);
    int helperAlpha() const { return m_helperAlpha; }
    void setImageDimensions(int width, int height);
    void setZoom(float zoom);
    float zoom() const { return m_zoom; }

    void setEyedropperMode(bool on);
    void setCropMode(bool on);
    void setCropTransformMode(bool on);
    void setIndividualTransformMode(bool on);
    void setMaskMode(bool on);
    void setDewobbleMode(bool on, DewobbleType type);

    void setRowColumnState(int row, int column, int state);
    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }
    int currentState() const { return m_state; }
    void setCurrentPolys();
    void setIndividualOffsets();
    void setDewobbleTransform();

    void addNewGuide(Guide *guide);
    void moveGuide(const QString &id, double position);
    void deleteGuide(const QString &id);
    const QList<Guide *> &guides() const { return m_guides; }

    void getIndOff(int &x, int &y) const;
    void getDewobbleOffset(int &x, int &y) const;
    void getDewobbleIndOffset(int &x, int &y) const;
    void getDewobbleBackIndOffset(int &x, int &y) const;
    int backRow() const { return m_backRow; }
    int backColumn() const { return m_backColumn; }

    // Scroll position (picture pixels), gaps (view pixel of the visible
    // image's corner) and the show-guides flag, set by the frame.
    void setScrollPosition(int x, int y);
    void setGaps(int left, int top);
    int gapX() const { return m_gapX; }
    int gapY() const { return m_gapY; }
    void setShowGuides(bool on) { m_showGuides = on; }

    QRect cropRect() const { return m_cropRect; }
    const QVector<BwMaskPoly *> &currentPolys() const { return m_polys; }
    BwMaskPoly *selectedPoly() const { return m_selectedPoly; }

    QRect getZoomedCropRect() const;
    QRect getZoomedAndPannedCropRect() const;
    QRect getEnabledCropRect(bool clip, int row, int column, int state) const;
    void getMouseCoordinatesOnImage(int &x, int &y, QPoint pos, bool toPicture) const;

    void drawPolygon(QPolygon *polygon, bool selected, bool withRubberBand, QPainter *painter, int row,
                     int column, int state);
    void drawRectOverlay(QRect rect, QPainter *painter);
    void drawOffsetOverlay(QRect rect, int dx, int dy, QPainter *painter, bool strong);
    void drawGuides(QRect rect, QPainter *painter);

    bool polyPickTest(QPolygon *polygon, int x, int y) const;
    bool lineClickTest(int x1, int y1, int x2, int y2, int px, int py) const;
    void stopDrawingMaskPoly();
    void sampleColor(QMouseEvent *event);

public slots:
    void slotCropChanged();
    void slotIndTransChanged();

signals:
    void signalCropChanged(int dx, int dy, int dwidth, int dheight);
    void signalCropChanging(QRect cropRect);
    void signalCropFinished();
    void signalCreateMaskPoly(BwMaskPoly *maskPoly);
    void signalDeleteMaskPoly(BwMaskPoly *maskPoly);
    void signalModifyMaskPoly(BwMaskPoly *maskPoly);
    void signalMaskPolySelected(BwMaskPoly *maskPoly);
    void signalIndTransChanged(int dx, int dy, int row, int column, int state);
    void signalDewobbleTransformChanged(int row, int state, int dMajorX, int dMajorY, int dMinorX, int dMinorY,
                                        int dRowX, int dRowY);
    void signalDewobbleChanged();
    void signalIndOffChanged();
    void signalColorSampled(QColor originalColor, QColor processedColor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Flags of the configuration, read afresh on every use.
    bool cropEnabled() const;
    bool transformEnabled() const;
    bool masksEnabled() const;
    // An editing mode is on.
    bool editing() const;
    bool fullFraming() const;

    // State shared with derived views.
    BwObjectProject *m_project;
    float m_zoom = 1.0f;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_gapX = margin;
    int m_gapY = margin;
    BwImage *m_visibleImage = nullptr;
    int m_row = 0;
    int m_column = 0;
    int m_state = 0;
    bool m_polyCreation = false;
    bool m_drawing = false;
    QPoint m_rubberBand;
    bool m_vertexDrag = false;
    int m_vertexIndex = 0;

private:
    enum CropDrag { NoDrag, DragTopLeft, DragTopRight, DragBottomLeft, DragBottomRight, DragTop, DragLeft,
                    DragRight, DragBottom, DragMove };
    enum CursorKind { CursorSizeAll, CursorBDiag, CursorFDiag, CursorHor, CursorVer };

    // First crop handle within reach of zoomed point (mx, my); NoDrag for none.
    CropDrag cropHandleAt(int mx, int my) const;
    void cropDragTo(int dx, int dy, Qt::KeyboardModifiers modifiers);
    void activeDewobbleOffset(int &x, int &y) const;
    void setActiveDewobbleOffset(int x, int y);
    void emitDewobbleChange(int dx, int dy);
    // Control without Shift pans instead of editing.
    static bool panning(Qt::KeyboardModifiers modifiers);
    void panCursor(QMouseEvent *event, bool move);
    // Outside editing or with the pan keys held, a press or move pans (with
    // Control) or is left to the viewer; true when the event is handled so.
    bool pannedOrIgnored(QMouseEvent *event, bool move);
    void pressMask(QMouseEvent *event);
    void paintOverlay(QPainter &painter);
    void paintGuides(QPainter &painter, QRect r);
    // The visible images converted for the screen.
    QImage screenImage(BwImage *image);

    BwImage *m_unprocessedImage = nullptr;
    BwImage *m_backImage = nullptr;
    QImage m_screenVisible;
    QImage m_screenBack;
    int m_helperAlpha = 51;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    bool m_eyedropperMode = false;
    bool m_cropMode = false;
    bool m_cropTransformMode = false;
    bool m_maskMode = false;
    bool m_indTransMode = false;
    bool m_dewobbleMode = false;
    DewobbleType m_dewobbleType = DewobbleMajor;
    QRect m_cropRect;
    int m_indOffX = 0;
    int m_indOffY = 0;
    int m_anchorImage = 0;
    QPoint m_majorOffset;
    QPoint m_minorOffset;
    QPoint m_rowOffset;
    int m_backRow = 0;
    int m_backColumn = 0;
    QPoint m_frontOffset;
    QPoint m_backOffset;
    QVector<BwMaskPoly *> m_polys;
    BwMaskPoly *m_selectedPoly = nullptr;
    QList<Guide *> m_guides;
    bool m_showGuides = false;
    QList<QCursor *> m_cursors;
    QImage m_handleImage;

    CropDrag m_cropDrag = NoDrag;
    bool m_offsetDrag = false;
    bool m_dewobbleDrag = false;
    QPoint m_pressPoint;
    QRect m_cropAtPress;
    QPoint m_offsetAtPress;
    QPoint m_dewobbleAtPress;
};
