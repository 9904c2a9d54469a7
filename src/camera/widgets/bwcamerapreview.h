#pragma once

#include <QImage>
#include <QWidget>

#include <array>

// The last shot or live-view frame, fitted or zoomed, with composition
// guides, an RGB histogram and highlight or shadow masks.
class BwCameraPreview : public QWidget
{
    Q_OBJECT

public:
    enum DisplayMode { Normal = 0, Highlights = 1, Shadows = 2 };
    Q_ENUM(DisplayMode)

    explicit BwCameraPreview(QWidget *parent = nullptr);

    // column, row and state are -1 for a live-view frame.
    void setImage(const QImage &image, int column, int row, int state);
    void setZoom(double zoom);
    void setDisplayMode(DisplayMode mode);
    void rotateImage(int degrees);
    void toggleHistogramSize();

    double zoom() const { return m_zoom; }
    DisplayMode displayMode() const { return m_displayMode; }
    QImage shot() const { return m_shot; }
    QImage shownImage() const { return m_shown; }
    QImage histogramImage() const { return m_histogramImage; }
    // Where the picture is drawn in a widget of the given size.
    QRect pictureArea(const QSize &widgetSize) const;

public slots:
    void setZoomMenu();
    void setDisplayModeMenu();

signals:
    void isReviewImage(int column, int row, int state);
    void changeZoom(double v);
    void changeDisplayMode(BwCameraPreview::DisplayMode mode);
    void changeColumnRowState(int deltacolumn, int deltarow, int deltastate);
    void changeFocusPoint(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateSize();
    void updateShown();
    void countHistograms();
    void renderHistogram();

    int m_focusRangeX = -1;
    int m_focusRangeY = -1;
    int m_drawnWidth = -1;
    int m_drawnHeight = -1;
    QImage m_shown;
    QImage m_shot;
    QImage m_histogramImage;
    DisplayMode m_displayMode = Normal;
    double m_zoom = 0;
    bool m_largeHistogram = false;
    std::array<std::array<quint32, 256>, 3> m_histograms{};
};
