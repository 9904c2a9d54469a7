/*
 * Describes the input grid size, how pictures are found and the pattern for sequence file names,
 * as named properties of one configuration element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

class SfgConfigObjectInputImages;

// How the pictures are found and how the grid is sized, element "input".
class SfgConfigObjectInput : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(int states READ states WRITE setStates)
    Q_PROPERTY(int animations READ animations WRITE setAnimations)
    Q_PROPERTY(int inputType READ inputType WRITE setInputType)
    Q_PROPERTY(QString sequencePattern READ sequencePattern WRITE setSequencePattern)

public:
    explicit SfgConfigObjectInput(const QDomNode &node);

    // The grid defaults to 12 columns, 1 row and 1 state. sequencePattern's default is an
    // expression that builds a name from row and column, such as image_2_3.jpg for row 2 and
    // column 3.
    SFG_INT_VALUE(columns, setColumns, "columns", 12)
    SFG_INT_VALUE(rows, setRows, "rows", 1)
    SFG_INT_VALUE(states, setStates, "states", 1)
    SFG_INT_VALUE(animations, setAnimations, "animations", 1)
    SFG_ENUM_VALUE(ObjectInputType, inputType, setInputType, "type", objectInputTypeMap, "images", 0)
    SFG_STRING_VALUE(sequencePattern, setSequencePattern, "sequencepattern", "'image_'+ (row) + '_' + (column) + '.jpg'")

    ~SfgConfigObjectInput() override;

    // The picture list; made in the constructor.
    SfgConfigObjectInputImages *images = nullptr;
};
