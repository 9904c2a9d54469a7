#include "imageprocessing/resetslider.h"

#include <QMouseEvent>

void ResetSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (minimum() == maximum())
        return;
    // The handle is 16 pixels wide and hangs in the lower half.
    const int p = int(float(value() - minimum()) * (float(width() - 16) / float(maximum() - minimum())));
    const QPoint pos = event->position().toPoint();
    if (pos.x() > p && pos.x() < p + 16 && pos.y() > height() / 2)
        setValue(0);
}
