#pragma once

#include "skin/skinelementrectangle.h"

// A rectangle showing a text.
class SkinElementText : public SkinElementRectangle
{
public:
    explicit SkinElementText(Skin *skin) : SkinElementRectangle(skin) {}
    SkinElementText(const SkinElementText &other) = default;

    void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter) override;
    void load(SlmConfigSkinElement *node, ZipFile *zip) override;
    SkinElementType elementType() const override { return ElementTypeText; }

    QString text = QStringLiteral("text");
    int textalign = 1;          // 0 left, 1 centre, 2 right, 3 justified
    QColor textcolor;           // invalid until set: reads and writes as black
    bool textexecute = false;
    bool wordwrap = false;
    bool autosize = false;
    bool scrollbar = false;
};
