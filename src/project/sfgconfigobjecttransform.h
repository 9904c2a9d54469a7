/*
 * Holds the transform switch and two lists: picture offsets keyed by row, column and state, and
 * row dewobble offsets keyed by row and state. Going through the add, remove and clear methods
 * keeps the node lists and the element's children in step.
 */
#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjecttransformindividual.h"
#include "project/sfgconfigobjecttransformdewobble.h"

// Alignment offsets, element "transform": lists of per-picture and dewobble offsets.
class SfgConfigObjectTransform : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable)

public:
    explicit SfgConfigObjectTransform(const QDomNode &node);

    SFG_BOOL_VALUE(enable, setEnable, "enable", 0)

    SfgConfigObjectTransformIndividual *addNewIndividualTransform(int row, int column, int state);
    // A null item does nothing.
    void removeIndividualTransform(SfgConfigObjectTransformIndividual *item);
    void clearIndividualTransforms();
    SfgConfigObjectTransformIndividual *getIndividualTransformByRowColumnState(int row, int column,
                                                                                int state) const;

    SfgConfigObjectTransformDewobble *addNewDewobbleTransform(int row, int state);
    void removeDewobbleTransform(SfgConfigObjectTransformDewobble *item);
    void clearDewobbleTransforms();
    SfgConfigObjectTransformDewobble *getDewobbleTransformByRowState(int row, int state) const;

    // Public and writable; editing these vectors directly skips the element updates that the add
    // and remove methods make.
    QVector<SfgConfigObjectTransformIndividual *> individualTransforms;
    QVector<SfgConfigObjectTransformDewobble *> dewobbleTransforms;
};
