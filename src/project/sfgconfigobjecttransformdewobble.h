/*
 * Binds the offsets applied to one row of one state: an anchor picture index, major and minor x/y
 * offsets and a row offset, all integers that read as 0 when missing. row and state form the key
 * that getDewobbleTransformByRowState matches, and addNewDewobbleTransform sets them when creating
 * the node.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// Dewobble offsets of one row of one state, element "dewobbletransform".
class SfgConfigObjectTransformDewobble : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(int state READ state WRITE setState)
    Q_PROPERTY(int anchorImage READ anchorImage WRITE setAnchorImage)
    Q_PROPERTY(int majorOffX READ majorOffX WRITE setMajorOffX)
    Q_PROPERTY(int majorOffY READ majorOffY WRITE setMajorOffY)
    Q_PROPERTY(int minorOffX READ minorOffX WRITE setMinorOffX)
    Q_PROPERTY(int minorOffY READ minorOffY WRITE setMinorOffY)
    Q_PROPERTY(int rowOffX READ rowOffX WRITE setRowOffX)
    Q_PROPERTY(int rowOffY READ rowOffY WRITE setRowOffY)

public:
    explicit SfgConfigObjectTransformDewobble(const QDomNode &node) : BwConfigNode(node) {}

    // Uniqueness of the row and state pair is not enforced; two elements with the same pair can
    // coexist, and lookup returns the earlier one.
    SFG_INT_VALUE(row, setRow, "row", 0)
    SFG_INT_VALUE(state, setState, "state", 0)
    SFG_INT_VALUE(anchorImage, setAnchorImage, "anchorimage", 0)
    SFG_INT_VALUE(majorOffX, setMajorOffX, "majoroffx", 0)
    SFG_INT_VALUE(majorOffY, setMajorOffY, "majoroffy", 0)
    SFG_INT_VALUE(minorOffX, setMinorOffX, "minoroffx", 0)
    SFG_INT_VALUE(minorOffY, setMinorOffY, "minoroffy", 0)
    SFG_INT_VALUE(rowOffX, setRowOffX, "rowoffx", 0)
    SFG_INT_VALUE(rowOffY, setRowOffY, "rowoffy", 0)
};
