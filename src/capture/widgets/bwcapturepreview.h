#pragma once

#include <QImage>
#include <QWidget>

// The capture window's picture view: the last shot or live frame, fitted to
// the widget or at a fixed zoom, optionally marking clipped highlights or
// shadows in red. Arrow keys ask to browse the grid.
class BwCapturePreview : public QWidget
{
    Q_OBJECT

public:
    enum DisplayMode { Normal = 0, Highlights = 1, Shadows = 2 };
    Q_ENUM(DisplayMode)

    explicit BwCapturePreview(QWidget *parent = nullptr);

    // column, row and state -1: a live frame, not a grid picture.
    void setImage(const QImage &image, int column, int row, int state);
    QImage image() const { return m_image; }
    // 0 fits the picture into the widget.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    void setDisplayMode(DisplayMode mode);
    DisplayMode displayMode() const { return m_mode; }
    // Turns the shown picture clockwise by 90, 180 or 270 degrees.
    void rotateImage(int degrees);
    QSize sizeHint() const override;

signals:
    void changeZoom(double zoom);
    void changeDisplayMode(BwCapturePreview::DisplayMode mode);
    void isReviewImage(int column, int row, int state);
    void changeColumnRowState(int column, int row, int state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage shown() const;

    QImage m_image;
    double m_zoom = 0;
    DisplayMode m_mode = Normal;
};
