#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectinputimage.h"

// The picture list of the grid, element "images": a list of "image" items.
class SfgConfigObjectInputImages : public BwConfigNode
{
    Q_OBJECT

public:
    explicit SfgConfigObjectInputImages(const QDomNode &node);


    SfgConfigObjectInputImage *addNewItem();
    void removeItem(SfgConfigObjectInputImage *item);
    void removeAllItems();

    QVector<SfgConfigObjectInputImage *> items;
};
