#pragma once

#include <QWidget>

// 23 x 23 picker of one of nine anchor cells: ids 0 to 8 row by row from the
// top left, -1 for none.
class BwAnchorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BwAnchorWidget(QWidget *parent = nullptr);

    int currentId() const { return m_currentId; }
    // Ids outside 0..8 become -1; emits idChanged when the id changes.
    void setCurrentId(int id);

signals:
    void idChanged(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pickAt(const QPoint &pos);

    int m_currentId = -1;
};
