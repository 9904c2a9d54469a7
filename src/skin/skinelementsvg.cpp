#include "skin/skinelementsvg.h"

#include "skin/slmconfigskinelement.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// Larger renderings are refused rather than allocated.
constexpr qint64 MaxRenderPixels = qint64(16384) * 16384;

} // namespace

QImage svgToImage(const QByteArray &data, QSize size)
{
    if (data.isNull())
        return QImage();
    QSvgRenderer renderer(data);
    if (size.width() < 1 || size.height() < 1)
        size = renderer.defaultSize();
    if (size.width() < 1 || size.height() < 1
        || qint64(size.width()) * size.height() > MaxRenderPixels)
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
