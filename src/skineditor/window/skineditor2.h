/*
 * Declares the canvas widget, whose code is split over painting, drop and interaction sources.
 * Drags preview moves and resizes by changing element geometry directly, then put it back and
 * report the final change as a signal; creation, deletion, text edits and drops are likewise only
 * signalled. Snapping is computed from the model, while the guide state it produces lives in the
 * widget for painting.
 */
#pragma once

#include "skin/skinelement.h"
#include "skineditor/skinelementtool.h"
#include "skineditor/skinpropertyids.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class DialogSkin2;
class QPainter;
class SkinModel2;
class TextBoxEdit;

// The canvas: shows the skin's player window at the zoom factor with every
// element, grid, margins, guides, selection and rubber band, and turns mouse,
// keys and drops into selection changes and requests to the window. All its
// positions are skin pixels.
class SkinEditor2 : public QWidget, public SkinElementTools
{
    Q_OBJECT

public:
    // The order matters: snapPointToGuides picks GuideLeft + i and GuideTop + i for the three
    // lines of each axis.
    enum GuideType { GuideLeft = 0, GuideCenterX, GuideRight, GuideTop, GuideMiddleY, GuideBottom };
    // Chooses the outline colour and image look, and outside StateNormal a drag hovering over an
    // element makes it active.
    enum DisplayState { StateNormal = 0, StateMouseOver, StateSelected };

    SkinEditor2(SkinModel2 *model, DialogSkin2 *dialog);

    ElementTool tool() const { return m_tool; }
    void setTool(ElementTool tool) { m_tool = tool; }
    int displayState() const { return m_displayState; }
    void setDisplayState(int state);
    double zoom() const { return m_zoom; }
    // Sets the zoom factor and the widget size; repaints.
    void setZoom(double zoom);
    int canvasWidth() const { return m_width; }
    int canvasHeight() const { return m_height; }
    // Shows the canvas at a player size until the next model change.
    void setCanvasSize(int width, int height);
    // Only stores the flag; nothing repaints.
    void setSnapToGrid(bool on) { m_snapToGrid = on; }
    void setSnapToGuides(bool on) { m_snapToGuides = on; }
    bool snapToGrid() const { return m_snapToGrid; }
    bool snapToGuides() const { return m_snapToGuides; }
    const QMap<SkinElement *, GuideType> &guides() const { return m_guides; }

    // The element under a point; null on empty canvas.
    SkinElement *findElement(int x, int y, bool exact) const;
    // Nearest multiple of the grid (at least 1), with an exact half rounding down: grid 10 turns
    // 15 into 10 and 16 into 20.
    int roundToGrid(int v) const;
    // Snaps only when the snap setting differs from invert, so holding Control inverts the
    // setting.
    QPoint snapPointToGrid(QPoint p, bool invert) const;
    // Not const: it rebuilds the guide map and centre-line flags that paintGuides draws.
    QPoint snapPointToGuides(QPoint p, bool invert);

public slots:
    void slotUpdateEditor();

signals:
    // Point tools send zero width and height.
    void signalCreateElement(SkinElementTools::ElementTool tool, int x, int y, int w, int h);
    void signalResetTool();
    void signalMoveSelectedElements(int dx, int dy);
    // Position and size deltas in skin pixels, the same for every selected element.
    void signalResizeSelectedElements(int dx, int dy, int dw, int dh);
    void signalDeleteSelectedElements();
    void signalSelectionChanged();
    void signalModifySelectedElements(SkinElement *element, SkinPropertyIds::PropertiesElements property);
    void signalAddDragDropImage(SkinElement *parent, const QImage &image, int x, int y);
    void signalAddDragDropSvgSwf(SkinElement *parent, const QByteArray &data, int x, int y, bool isSvg);
    void signalAddDragDropMarker(SkinElement *parent, const QString &nodeId, int x, int y);
    void signalAddMultipleSounds(const QStringList &files);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void showContextMenu(const QPoint &pos);
    void textBoxEditChanged();
    void closeTextBoxEdit();

private:
    // Painting.
    void paintGrid(QPainter *p);
    void paintMargins(QPainter *p);
    void paintGuides(QPainter *p);
    void paintSkinElement(SkinElement *e, QPainter *p, QPoint offset, bool clone);
    void paintElementOwn(SkinElement *e, QPainter *p, QPoint offset, bool clone);
    void paintMarkerClones(SkinElement *marker, QPainter *p, QPoint offset);

    // Interaction.
    QPoint skinPoint(const QPointF &widgetPoint) const;
    QPoint combinedSnap(QPoint target, bool control);
    bool hasHandles(SkinElement *e) const;
    int handleAt(SkinElement *e, QPoint p) const;
    bool isCurrentToolResizable() const;
    void changeActiveElement(SkinElement *e);
    void moveTopLevelSelected(int dx, int dy);
    QPoint shiftConstrained(int dx, int dy, bool shift) const;
    void bandSelect(bool control);
    void applyResize(QPoint c, bool shift, bool control);
    void restoreResized();
    void clickSelect(QPoint c, bool control);
    void editSkinElementText(SkinElement *text);

    DialogSkin2 *m_dialog;
    SkinModel2 *m_model;
    ElementTool m_tool = ToolSelect;
    int m_width = 640;
    int m_height = 480;
    double m_zoom = 1.0;
    int m_grid = 1;
    int m_displayState = StateNormal;
    bool m_snapToGrid = false;
    bool m_snapToGuides = false;
    bool m_rubberBandActive = false;
    bool m_mouseDown = false;
    bool m_moving = false;
    bool m_resizing = false;
    // Press point in skin pixels; drag deltas are measured from it.
    QPoint m_press;
    // The move offset currently applied as a preview, undone before each new one.
    QPoint m_moveOffset;
    // Last computed resize deltas, emitted on release.
    int m_resizeDx = 0;
    int m_resizeDy = 0;
    int m_resizeDw = 0;
    int m_resizeDh = 0;
    QRect m_rubberBand;
    // Handle index 0 to 7 from handleAt, fixed for the rest of the resize.
    int m_handle = 0;
    // Element newly selected by the current press, so a Control release does not toggle it off
    // again.
    SkinElement *m_pickedElement = nullptr;
    QMap<SkinElement *, GuideType> m_guides;
    // Each selected element's geometry when a resize started; previews and the final restore work
    // from these.
    QMap<SkinElement *, QRect> m_startRects;
    // Becomes null by itself once the box is deleted.
    QPointer<TextBoxEdit> m_editBox;
    bool m_centerLineHorizontal = false;
    bool m_centerLineVertical = false;
};
