#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectguide.h"

class SfgConfigObjectCrop;
class SfgConfigObjectLevels;
class SfgConfigObjectSharpen;
class SfgConfigObjectMasks;
class SfgConfigObjectTransform;

// Processing settings of every picture, element "imageprocessing": fixed children
// crop, levels, sharpen, masks and transform, and a list of ruler guides.
class SfgConfigObjectImageProcessing : public BwConfigNode
{
    Q_OBJECT

public:
    explicit SfgConfigObjectImageProcessing(const QDomNode &node);


    ~SfgConfigObjectImageProcessing() override;

    void createCfgChilds() override;
    void deleteCfgChilds() override;

    SfgConfigObjectGuide *addNewGuide();
    void removeGuide(SfgConfigObjectGuide *guide);
    SfgConfigObjectGuide *getGuideById(const QString &id) const;

    SfgConfigObjectCrop *crop = nullptr;
    SfgConfigObjectLevels *levels = nullptr;
    SfgConfigObjectSharpen *sharpen = nullptr;
    SfgConfigObjectMasks *masks = nullptr;
    SfgConfigObjectTransform *transform = nullptr;
    QVector<SfgConfigObjectGuide *> guides;
};
