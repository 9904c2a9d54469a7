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
};

// Renders SVG data into a transparent ARGB32 picture of size, or of the
// document's own size when size is not at least 1 x 1. Null for null data
// and for sizes too large to allocate sensibly.
QImage svgToImage(const QByteArray &data, QSize size);
