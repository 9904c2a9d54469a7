#include "skin/skinelementsvg.h"

#include "skin/slmconfigskinelement.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

QSize skinPictureSize(QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        return QSize();
    const double scale = std::min({1.0, std::sqrt(double(MaxSkinPicturePixels) / (double(size.width()) * size.height())),
                                   double(MaxSkinPictureSide) / size.width(),
                                   double(MaxSkinPictureSide) / size.height()});
    if (scale >= 1.0)
        return size;
    // Rounded down, but not below what the limits hold exactly.
    int width = std::max(1, int(std::floor(size.width() * scale + 1e-6)));
    int height = std::max(1, int(std::floor(size.height() * scale + 1e-6)));
    while (qint64(width) * height > MaxSkinPicturePixels)
        width >= height ? --width : --height;
    return QSize(width, height);
}

QImage svgToImage(const QByteArray &data, QSize size)
{
    if (data.isNull())
        return QImage();
    QSvgRenderer renderer(data);
    if (size.width() < 1 || size.height() < 1)
        size = renderer.defaultSize();
    size = skinPictureSize(size);
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

void SkinElementSvg::updatePreview()
{
    preview = svgToImage(image, QSize());
    previewover = svgToImage(imageover, QSize());
    previewactive = svgToImage(imageactive, QSize());
}

void SkinElementSvg::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    const bool withRecord = *counter >= 0;
    SkinElementResizable::save(node, zip, counter);
    node->setFirstFrame(firstframe);
    if (!withRecord)
        return;
    saveDataMedium(node, zip, "image", ".svg", image);
    if (!imageover.isEmpty())
        saveDataMedium(node, zip, "imageover", "__o.svg", imageover);
    if (!imageactive.isEmpty())
        saveDataMedium(node, zip, "imageactive", "__a.svg", imageactive);
}

void SkinElementSvg::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementResizable::load(node, zip);
    firstframe = node->firstFrame();
    image = loadDataMedium(node, zip, "image");
    imageover = loadDataMedium(node, zip, "imageover");
    imageactive = loadDataMedium(node, zip, "imageactive");
}
