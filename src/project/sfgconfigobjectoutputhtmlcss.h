/*
 * Adds the HTML5 player's skin, custom menu entry and about-box settings to the player settings it
 * inherits, including the hotspot text and style children that the player constructor creates.
 * Each getter reads its own key with the default given, and each setter writes that key.
 */
#pragma once

#include "project/sfgconfigobjectoutputplayer.h"
#include "project/sfgconfigvalues.h"

// The HTML5 output, element "htmlcss".
class SfgConfigObjectOutputHtmlCss : public SfgConfigObjectOutputPlayer
{
    Q_OBJECT
    Q_PROPERTY(QString skinFile READ skinFile WRITE setSkinFile)
    Q_PROPERTY(QString skinImagePath READ skinImagePath WRITE setSkinImagePath)
    Q_PROPERTY(bool skinSvgToPng READ skinSvgToPng WRITE setSkinSvgToPng)
    Q_PROPERTY(QString customMenuText READ customMenuText WRITE setCustomMenuText)
    Q_PROPERTY(QString customMenuLink READ customMenuLink WRITE setCustomMenuLink)
    Q_PROPERTY(bool hideAboutBox READ hideAboutBox WRITE setHideAboutBox)

public:
    explicit SfgConfigObjectOutputHtmlCss(const QDomNode &node) : SfgConfigObjectOutputPlayer(node) {}

    // Keys are lower case except "skinSvgToPng", which a stored file must match case for case to
    // be read.
    SFG_STRING_VALUE(skinFile, setSkinFile, "skinfile", "")
    SFG_STRING_VALUE(skinImagePath, setSkinImagePath, "skinimagepath", "images")
    SFG_BOOL_VALUE(skinSvgToPng, setSkinSvgToPng, "skinSvgToPng", 0)
    SFG_STRING_VALUE(customMenuText, setCustomMenuText, "custommenutext", "")
    SFG_STRING_VALUE(customMenuLink, setCustomMenuLink, "custommenulink", "")
    SFG_BOOL_VALUE(hideAboutBox, setHideAboutBox, "hideaboutbox", 0)
};
