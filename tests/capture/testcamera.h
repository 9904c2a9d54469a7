#pragma once

#include "camera/bwcameracontrol.h"

#include <QBuffer>
#include <QImage>
#include <QTimer>

// A camera whose shots arrive as small JPEG files after a short delay.
class TestCamera : public BwCameraControl
{
    Q_OBJECT

public:
    int takeImage() override
    {
        ++shots;
        if (result == 0)
            QTimer::singleShot(delayMs, this, &TestCamera::deliver);
        return result;
    }

    // Announces and delivers one picture, as a camera event would.
    void deliver()
    {
        emit newImageNotify();
        emit newImage(jpeg(), QStringLiteral("IMG_%1.JPG").arg(++delivered, 4, 10, QLatin1Char('0')));
    }

    static QByteArray jpeg()
    {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }

    int result = 0;
    int delayMs = 5;
    int shots = 0;
    int delivered = 0;
};
