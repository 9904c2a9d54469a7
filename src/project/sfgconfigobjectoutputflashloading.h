/*
 * Declares the loading screen: whether it is shown, its anchor and the about box flag, plus fixed
 * text, bar and image sections.
 */
#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputflashloadtext.h"
#include "project/sfgconfigobjectoutputflashloadbar.h"
#include "project/sfgconfigobjectoutputflashloadimage.h"

// The loading screen of the Flash player, element "loading".
class SfgConfigObjectOutputFlashLoading : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(bool hideAboutBox READ hideAboutBox WRITE setHideAboutBox)

public:
    explicit SfgConfigObjectOutputFlashLoading(const QDomNode &node);

    SFG_BOOL_VALUE(enabled, setEnabled, "enabled", 0)
    SFG_INT_VALUE(anchor, setAnchor, "anchor", 0)
    SFG_BOOL_VALUE(hideAboutBox, setHideAboutBox, "hideaboutbox", 0)

    ~SfgConfigObjectOutputFlashLoading() override;

    void createCfgChilds() override;
    void deleteCfgChilds() override;

    // Set by createCfgChilds, which the constructor calls, and freed by deleteCfgChilds in the
    // destructor.
    SfgConfigObjectOutputFlashLoadBar *bar = nullptr;
    SfgConfigObjectOutputFlashLoadText *text = nullptr;
    SfgConfigObjectOutputFlashLoadImage *image = nullptr;
};
