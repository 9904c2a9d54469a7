#pragma once

#include <QPoint>
#include <QWidget>

class BwObjectProject;
class QTimer;

// Live preview of the object movie: shows one thumbnail of the project's grid
// and turns through the pictures with the mouse and the keys under the same
// control settings the player uses (grabber, absolute or joystick; wrap,
// reverse and swap per axis). The owner reads and writes the view and control
// members directly and calls update() itself; such changes emit no moved().
class BwObjectPreview : public QWidget
{
    Q_OBJECT

public:
    BwObjectPreview(BwObjectProject *project, QWidget *parent);

    // Pixels the mouse must move before a grabber or joystick step.
    static constexpr int stepDistance = 20;
    static constexpr int joystickIntervalMs = 200;

    void moveImage(int dx, int dy, int dstate);
    // Brings the view back into the grid: wraps or clamps column and row,
    // clamps the state.
    void handleOverflow();
    void absolutePosition(QMouseEvent *event);

    int currentColumn = 0;
    int currentRow = 0;
    int currentState = 0;
    int currentAnimation = 0;
    int controlType = 0;
    bool wrapHorizontal = true;
    bool reverseHorizontal = false;
    bool wrapVertical = false;
    bool reverseVertical = false;
    bool swapVerticalHorizontal = false;

signals:
    void moved();

public slots:
    void joystickStep();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage currentThumbnail() const;

    BwObjectProject *m_project;
    bool m_buttonDown = false;
    QPoint m_referencePoint;
    QPoint m_currentPoint;
    QTimer *m_timer;
};
