#pragma once

#include "skin/skinelementresizable.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// An SVG picture or button: normal, mouse-over and pressed sources.
class SkinElementSvg : public SkinElementResizable
{
public:
    explicit SkinElementSvg(Skin *skin) : SkinElementResizable(skin) {}
    SkinElementSvg(const SkinElementSvg &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeSvg; }

    // Renders the three sources at their own sizes into the previews.
    void updatePreview();

    bool firstframe = false;
    QByteArray image;
    QByteArray imageover;
    QByteArray imageactive;
    QImage preview;
    QImage previewover;
    QImage previewactive;

private:
    // A member that is no SVG picture is left out, and the skin is told.
    QByteArray loadSvgMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key) const;
};

// Every picture drawn from a skin's contents (the pictures of SVG elements
// for the players, previews and the skin editor) holds at most this many
// pixels and this many on a side; larger ones are drawn scaled down to fit,
// their shape kept. The players show them at the element's size.
constexpr qint64 MaxSkinPicturePixels = qint64(4096) * 4096;
constexpr int MaxSkinPictureSide = 16384;
// The size a skin picture wanted at size is drawn at: size itself, or
// scaled down to the limits above; empty for an empty size.
QSize skinPictureSize(QSize size);

// Renders SVG data into a transparent ARGB32 picture of size, or of the
// document's own size when size is not at least 1 x 1, within
// skinPictureSize(). Null for null data and an SVG without any size.
QImage svgToImage(const QByteArray &data, QSize size);
