#pragma once

#include <QScrollArea>

// The scroll area around the canvas; a press on its background (outside
// the canvas) is reported.
class EditorScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

signals:
    void signalCanvasClicked();

protected:
    void mousePressEvent(QMouseEvent *) override { emit signalCanvasClicked(); }
};
