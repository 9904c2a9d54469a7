#pragma once

#include "foundation/bwconfignode.h"
#include "skin/slmconfigproperty.h"

#include <QVector>

class SlmConfigSkinElement;
class SlmConfigSkinSound;

// The root <skin> element of skin.xml: the skin's values, the <elements>
// record of the element tree and the <sound> records.
class SlmConfigSkin : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int marginLeft READ marginLeft WRITE setMarginLeft)
    Q_PROPERTY(int marginRight READ marginRight WRITE setMarginRight)
    Q_PROPERTY(int marginTop READ marginTop WRITE setMarginTop)
    Q_PROPERTY(int marginBottom READ marginBottom WRITE setMarginBottom)
    Q_PROPERTY(int grid READ grid WRITE setGrid)
    Q_PROPERTY(int version READ version WRITE setVersion)

public:
    // Creates <elements> when the element has none.
    explicit SlmConfigSkin(const QDomNode &node);
    ~SlmConfigSkin() override;

    void deleteCfgChilds() override;
    void createCfgChilds() override;

    // New empty <sound> appended as the last child; owned by this node.
    SlmConfigSkinSound *addNewSound();
    // Takes the sound's element out of the document and the node out of the
    // list; the node object stays owned by this node.
    void removeSound(SlmConfigSkinSound *sound);
    void removeAllSounds();

    SLM_INT(width, setWidth, "width", 640)
    SLM_INT(height, setHeight, "height", 480)
    SLM_INT(marginLeft, setMarginLeft, "marginleft", 0)
    SLM_INT(marginRight, setMarginRight, "marginright", 0)
    SLM_INT(marginTop, setMarginTop, "margintop", 0)
    SLM_INT(marginBottom, setMarginBottom, "marginbottom", 0)
    SLM_INT(grid, setGrid, "grid", 1)
    SLM_INT(version, setVersion, "version", 0)

    QVector<SlmConfigSkinSound *> sounds;
    SlmConfigSkinElement *elementsNode = nullptr;
};
