#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

class QKeyEvent;
class QPainter;

// Tools of the area painter; erasing is painting area 0 with any tool.
enum PaintTool { PaintToolNone = 0, PaintToolPen, PaintToolRect, PaintToolRoundedRect, PaintToolEllipse, PaintToolPolygon };

// Paints area numbers into a mask of the picture's size and shows the areas
// tinted over the picture. The owner sets the picture, the mask, the overlay
// and the current number directly, then calls setZoom(0) and hotspotToOverlay().
class HotspotPainter : public QWidget
{
    Q_OBJECT

public:
    HotspotPainter();

    void setTool(PaintTool tool);
    PaintTool tool() const { return m_tool; }
    // Zoom > 0 sets the zoom; any value refits the widget to the picture.
    void setZoom(float zoom);
    float zoom() const { return m_zoom; }

    // Marks the whole overlay stale; the caller repaints.
    void hotspotToOverlay();
    // Recomputes the stale part of the overlay now.
    void hotspotToOverlayUpdate();
    // Draws the active tool's shape from the present points with the
    // painter's pen and brush.
    void paintWithTool(QPainter *painter) const;

    // Picture point of a widget position.
    QPoint toPicture(const QPointF &position) const;

    // Set when the mask was painted since the owner last cleared it.
    bool maskPainted = false;

    quint8 currentHotspot = 0;
    const quint8 penWidth = 10;
    QImage image;
    QImage hotspot;
    QImage overlay;

signals:
    void keyPressed(QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Paints the shape into the mask and ends it.
    void commitShape();
    void dropShape();
    // Bounding rectangle of the shape in picture pixels, pen width included.
    QRect shapeBounds() const;
    QRect toWidget(const QRect &pictureRect) const;

    float m_zoom = 1.0f;
    // Part of the overlay to recompute; empty when it is up to date.
    QRect m_staleRect;
    QVector<QPoint> m_vertices;
    PaintTool m_tool = PaintToolNone;
    bool m_drawing = false;
    QPoint m_start;
    QPoint m_end;
};

// The overlay of the picture and mask inside `rect`: the picture where the
// mask is 0, tinted dark red for the current area and by a table of 16
// colours for the others.
void hotspotOverlay(const QImage &picture, const QImage &mask, quint8 current, const QRect &rect, QImage *overlay);
