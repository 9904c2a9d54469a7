/*
 * Fixed 24-pixel-high label that emits signalImageChanged only when its picture really changes.
 */
#include "skineditor/panels/imagelabel.h"

ImageLabel::ImageLabel(QWidget *parent)
    : QLabel(parent)
{
    setFixedHeight(24);
    setMinimumWidth(24);
}

void ImageLabel::setImagePixmap(const QPixmap &pixmap)
{
    const QPixmap shown = this->pixmap();
    if (pixmap.isNull()) {
        // Clearing an empty label is no change.
        if (shown.isNull())
            return;
        clear();
    } else {
        // Pixels are compared in one format, so an equal picture in another format counts as no
        // change.
        if (!shown.isNull()
            && pixmap.toImage().convertToFormat(QImage::Format_ARGB32)
                   == shown.toImage().convertToFormat(QImage::Format_ARGB32))
            return;
        setPixmap(pixmap);
    }
    emit signalImageChanged();
}
