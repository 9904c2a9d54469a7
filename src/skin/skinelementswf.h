/*
 * Declares the Flash kind, a resizable box holding the movie's bytes, a first-frame flag and an
 * unload-on-hide flag that starts set.
 */
#pragma once

#include "skin/skinelementresizable.h"

#include <QByteArray>

// An embedded Flash movie.
class SkinElementSwf : public SkinElementResizable
{
public:
    explicit SkinElementSwf(Skin *skin) : SkinElementResizable(skin) {}
    SkinElementSwf(const SkinElementSwf &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeSwf; }

    bool firstframe = false;
    bool unloadonhide = true;
    QByteArray swfdata;
};
