#pragma once

#include <QLabel>

// Small label showing one picture of an element; reports a picture that
// differs from the one it shows.
class ImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ImageLabel(QWidget *parent = nullptr);

    void setImagePixmap(const QPixmap &pixmap);

signals:
    void signalImageChanged();
};
