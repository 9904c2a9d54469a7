#pragma once

#include "imageprocessing/imagewidget.h"

#include <QImage>

class BwObjectProject;
class HotspotRecords;
struct BwPointHotspot;
struct BwPolyHotspot;
struct BwPolyHotspotItem;

// The picture view of the point and polygon hotspots: selects hotspots by
// clicking, drags markers and polygon vertices, inserts and deletes
// vertices, draws polygons, shows hints of the selected point hotspot from
// neighbouring columns and rows and turns a dropped tour-node link into a
// point hotspot. It edits the editor's records in place.
class HotspotImageWidget : public ImageWidget
{
    Q_OBJECT

public:
    HotspotImageWidget(BwObjectProject *project, QWidget *parent);

    // The records edited; not owned.
    void setRecords(HotspotRecords *records) { m_records = records; }

    BwPointHotspot *currentPointHotspot() const { return m_currentPoint; }
    BwPolyHotspot *currentPolyHotspot() const { return m_currentPoly; }
    // Makes one hotspot current and clears the other kind.
    void setCurrentPointHotspot(BwPointHotspot *hotspot);
    void setCurrentPolyHotspot(BwPolyHotspot *hotspot);

    void stopDrawingPolyHS();
    // The item of the current polygon hotspot on the current picture itself.
    BwPolyHotspotItem *currentPolyItem() const;

    void setHints(bool columns, bool rows);

signals:
    void currentHotspotChanged();
    void createPointHotspot(const QString &id);
    void pointHSDataUpdated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPoint picturePoint(const QPoint &viewPosition) const;
    // Position in the painter frame of the base view (translated by the gaps).
    QPointF framePoint(const QPoint &picture) const;
    bool vertexHit(const QPoint &vertex, const QPoint &p) const;
    bool markerHit(int x, int y, const QPoint &p) const;
    bool pressOnCurrentPolygon(const QPoint &p, Qt::MouseButton button);
    void paintHints(QPainter &painter);

    HotspotRecords *m_records = nullptr;
    BwPointHotspot *m_currentPoint = nullptr;
    BwPolyHotspot *m_currentPoly = nullptr;
    QImage m_blueMarker;
    QImage m_redMarker;
    QImage m_greyMarker;
    bool m_markerDrag = false;
    bool m_columnHints = false;
    bool m_rowHints = false;
    QPolygon *m_currentPolygon = nullptr;
    BwPolyHotspotItem *m_currentPolyItem = nullptr;
};
