/*
 * SVG elements keep their three sources as raw bytes; this code checks them on load, renders them
 * into size-capped pictures and writes them back as media. Every render goes through
 * skinPictureSize, so pictures stay within MaxSkinPicturePixels and MaxSkinPictureSide. Sources
 * read from an archive that the renderer rejects are dropped and reported to the skin.
 */
#include "skin/skinelementsvg.h"

#include "skin/slmconfigskinelement.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Why data can't be drawn as an SVG picture; empty when it can.
QString svgProblem(const QByteArray &data)
{
    // Accepted data needs no reason; otherwise an XML parse tells a malformed document from a
    // well-formed one that is no SVG.
    if (QSvgRenderer(data).isValid())
        return QString();
    QXmlStreamReader reader(data);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString()
                             : QCoreApplication::translate("BwPictureFile", "it is not a picture file the program reads");
}

} // namespace

QSize skinPictureSize(QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        return QSize();
    // Smallest of 1, the pixel ratio's root and the two side ratios: 8192 x 8192 gives
    // sqrt(16777216 / 67108864) = 0.5, so 4096 x 4096.
    const double scale = std::min({1.0, std::sqrt(double(MaxSkinPicturePixels) / (double(size.width()) * size.height())),
                                   double(MaxSkinPictureSide) / size.width(),
                                   double(MaxSkinPictureSide) / size.height()});
    if (scale >= 1.0)
        return size;
    // Rounded down, but not below what the limits hold exactly.
    int width = std::max(1, int(std::floor(size.width() * scale + 1e-6)));
    int height = std::max(1, int(std::floor(size.height() * scale + 1e-6)));
    // The 1e-6 allowance can round a side past the limit; the longer side loses a pixel at a time
    // until the product fits.
    while (qint64(width) * height > MaxSkinPicturePixels)
        width >= height ? --width : --height;
    return QSize(width, height);
}

QImage svgToImage(const QByteArray &data, QSize size)
{
    if (data.isNull())
        return QImage();
    QSvgRenderer renderer(data);
    // No usable size asked for: the document's own size is used, and one without a size ends empty
    // below.
    if (size.width() < 1 || size.height() < 1)
        size = renderer.defaultSize();
    size = skinPictureSize(size);
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // A new QImage is uninitialised, so it is cleared to transparent first.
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
    // The normal source is written even when empty; the other two only when they hold data.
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
    image = loadSvgMedium(node, zip, "image");
    imageover = loadSvgMedium(node, zip, "imageover");
    imageactive = loadSvgMedium(node, zip, "imageactive");
}

QByteArray SkinElementSvg::loadSvgMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key) const
{
    const QByteArray data = loadDataMedium(node, zip, key);
    // A member the archive skipped is told by the archive.
    if (!zip || data.isEmpty())
        return data;
    const QString reason = svgProblem(data);
    if (reason.isEmpty())
        return data;
    reportUnreadPicture(node->readValueString(key, QString()), reason);
    return QByteArray();
}
