#pragma once

#include "skin/skinelement.h"

// A node marker: shows a copy of one element as its normal look and of
// another as its active look.
class SkinElementMarker : public SkinElement
{
public:
    explicit SkinElementMarker(Skin *skin) : SkinElement(skin) {}
    SkinElementMarker(const SkinElementMarker &other) = default;

    QRect selectRect(bool noClones) override;
    // The clones' outlines placed at the marker; its own children do not count.
    QRect outlineRect(bool noClones) override;
    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeMark; }

    QString normalcloneid;
    QString activecloneid;
    QString nodeid;
};
