/*
 * Exposes how the viewer turns the object and where it starts, as typed values kept in one
 * configuration element. Each macro line supplies the getter and setter named in the matching
 * Q_PROPERTY, so editors can also reach every value by name through Qt's property system. The
 * quoted word is the key used in the element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// How the viewer turns the object and where it starts, element "control".
class SfgConfigObjectControl : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool wrapHorizontal READ wrapHorizontal WRITE setWrapHorizontal)
    Q_PROPERTY(bool wrapVertical READ wrapVertical WRITE setWrapVertical)
    Q_PROPERTY(bool reverseHorizontal READ reverseHorizontal WRITE setReverseHorizontal)
    Q_PROPERTY(bool reverseVertical READ reverseVertical WRITE setReverseVertical)
    Q_PROPERTY(bool swapVerticalHorizontal READ swapVerticalHorizontal WRITE setSwapVerticalHorizontal)
    Q_PROPERTY(int startColumn READ startColumn WRITE setStartColumn)
    Q_PROPERTY(int startRow READ startRow WRITE setStartRow)
    Q_PROPERTY(int startState READ startState WRITE setStartState)
    Q_PROPERTY(int controlType READ controlType WRITE setControlType)

public:
    explicit SfgConfigObjectControl(const QDomNode &node) : BwConfigNode(node) {}

    // wrapHorizontal is the only flag here that defaults to 1, so horizontal wrapping is on unless
    // the element turns it off. controlType is stored under the key "type" and translated through
    // objectControlTypeMap, with "grabber" as its default word.
    SFG_BOOL_VALUE(wrapHorizontal, setWrapHorizontal, "wraphorizontal", 1)
    SFG_BOOL_VALUE(wrapVertical, setWrapVertical, "wrapvertical", 0)
    SFG_BOOL_VALUE(reverseHorizontal, setReverseHorizontal, "reversehorizontal", 0)
    SFG_BOOL_VALUE(reverseVertical, setReverseVertical, "reversevertical", 0)
    SFG_BOOL_VALUE(swapVerticalHorizontal, setSwapVerticalHorizontal, "swapverticalhorizontal", 0)
    SFG_INT_VALUE(startColumn, setStartColumn, "startcolumn", 0)
    SFG_INT_VALUE(startRow, setStartRow, "startrow", 0)
    SFG_INT_VALUE(startState, setStartState, "startstate", 0)
    SFG_ENUM_VALUE(ObjectControlType, controlType, setControlType, "type", objectControlTypeMap, "grabber", 0)
};
