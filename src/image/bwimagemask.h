#pragma once

#include "image/bwcolor.h"

#include <QImage>

#include <vector>

class BwImage;

// Paints a colour over the masked pixels of a picture with a soft edge: the
// colour's opacity falls linearly with the Euclidean distance to the mask and
// reaches 0 at the feather distance. Use: init, calcDistanceMap, maskImage.
class BwImageMask
{
public:
    BwImageMask();
    ~BwImageMask();

    // Takes the mask picture (indexed; a non-zero index is masked) and sizes the buffers.
    void init(QImage mask);
    bool isMask(int x, int y);
    // Exact Euclidean distance of every pixel to the nearest masked pixel.
    void calcDistanceMap();
    // The picture must have the mask's size; other pictures are left alone.
    void maskImage(BwImage *image, float feather, BwColor colour);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // Distance of pixel (x, y) after calcDistanceMap.
    float distance(int x, int y) const { return distanceMap[size_t(y) * size_t(width) + size_t(x)]; }

private:
    QImage mask;
    std::vector<qint32> columnDistance;
    std::vector<float> distanceMap;
    int width = 0;
    int height = 0;
};
