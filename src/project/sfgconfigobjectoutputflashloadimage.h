/*
 * Gives a loading-screen picture's position and file name as properties of one configuration
 * element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// A picture on the loading screen, element "image".
class SfgConfigObjectOutputFlashLoadImage : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
    Q_PROPERTY(QString filename READ filename WRITE setFilename)

public:
    explicit SfgConfigObjectOutputFlashLoadImage(const QDomNode &node) : BwConfigNode(node) {}

    // The picture's default position is (10, 10).
    SFG_INT_VALUE(left, setLeft, "left", 10)
    SFG_INT_VALUE(top, setTop, "top", 10)
    SFG_STRING_VALUE(filename, setFilename, "filename", "")
};
