/*
 * Builds the picture processing settings. The five fixed child sections are made when the object
 * is built and destroyed with it. Ruler guides are kept in a list that can grow, shrink and be
 * searched by id.
 */
#include "project/sfgconfigobjectimageprocessing.h"

#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

SfgConfigObjectImageProcessing::SfgConfigObjectImageProcessing(const QDomNode &node)
    : BwConfigNode(node)
{
    // createCfgChilds is virtual, but inside a constructor only this class's version runs.
    createCfgChilds();
    SfgList::read(this, QStringLiteral("guide"), guides);
}

SfgConfigObjectImageProcessing::~SfgConfigObjectImageProcessing()
{
    deleteCfgChilds();
}

void SfgConfigObjectImageProcessing::createCfgChilds()
{
    crop = SfgChild::create<SfgConfigObjectCrop>(this, "crop");
    levels = SfgChild::create<SfgConfigObjectLevels>(this, "levels");
    sharpen = SfgChild::create<SfgConfigObjectSharpen>(this, "sharpen");
    masks = SfgChild::create<SfgConfigObjectMasks>(this, "masks");
    transform = SfgChild::create<SfgConfigObjectTransform>(this, "transform");
}

void SfgConfigObjectImageProcessing::deleteCfgChilds()
{
    SfgChild::destroy(crop);
    SfgChild::destroy(levels);
    SfgChild::destroy(sharpen);
    SfgChild::destroy(masks);
    SfgChild::destroy(transform);
}

SfgConfigObjectGuide *SfgConfigObjectImageProcessing::addNewGuide()
{
    return SfgList::add(this, QStringLiteral("guide"), guides);
}

void SfgConfigObjectImageProcessing::removeGuide(SfgConfigObjectGuide *guide)
{
    SfgList::remove(this, guides, guide);
}

// Searches linearly and returns the first guide whose id matches, or nullptr when none does. With
// duplicate ids the earlier guide wins.
SfgConfigObjectGuide *SfgConfigObjectImageProcessing::getGuideById(const QString &id) const
{
    for (SfgConfigObjectGuide *guide : guides) {
        if (guide->id() == id)
            return guide;
    }
    return nullptr;
}
