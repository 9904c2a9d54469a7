/*
 * Declares the Flash output as named properties: player settings, skin and controller files,
 * scaling, network and smoothing flags, and a custom menu entry. It also has two fixed child
 * sections. These are made by createCfgChilds in the constructor and removed by deleteCfgChilds in
 * the destructor, so loading and cursor are set for the whole life of the object.
 */
#pragma once

#include "project/sfgconfigobjectoutputplayer.h"
#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputflashloading.h"
#include "project/sfgconfigobjectoutputflashcursor.h"

// The Flash output, element "flash", with its loading screen and cursor.
class SfgConfigObjectOutputFlash : public SfgConfigObjectOutputPlayer
{
    Q_OBJECT
    Q_PROPERTY(int version READ version WRITE setVersion)
    Q_PROPERTY(int framerate READ framerate WRITE setFramerate)
    Q_PROPERTY(QString skinFile READ skinFile WRITE setSkinFile)
    Q_PROPERTY(QString controllerFile READ controllerFile WRITE setControllerFile)
    Q_PROPERTY(int controllerAlpha READ controllerAlpha WRITE setControllerAlpha)
    Q_PROPERTY(int controllerAnchor READ controllerAnchor WRITE setControllerAnchor)
    Q_PROPERTY(int scaling READ scaling WRITE setScaling)
    Q_PROPERTY(bool networkAccess READ networkAccess WRITE setNetworkAccess)
    Q_PROPERTY(bool bitmapSmoothing READ bitmapSmoothing WRITE setBitmapSmoothing)
    Q_PROPERTY(bool fullscreenContext READ fullscreenContext WRITE setFullscreenContext)
    Q_PROPERTY(QString customMenuText READ customMenuText WRITE setCustomMenuText)
    Q_PROPERTY(QString customMenuLink READ customMenuLink WRITE setCustomMenuLink)

public:
    explicit SfgConfigObjectOutputFlash(const QDomNode &node);

    // Defaults include version 9, framerate 50, controllerAlpha 100 and bitmap smoothing on.
    // scaling is stored as a word through flashScalingTypeMap, with "stage" as its default word.
    SFG_INT_VALUE(version, setVersion, "version", 9)
    SFG_INT_VALUE(framerate, setFramerate, "framerate", 50)
    SFG_STRING_VALUE(skinFile, setSkinFile, "skinfile", "")
    SFG_STRING_VALUE(controllerFile, setControllerFile, "controllerfile", "")
    SFG_INT_VALUE(controllerAlpha, setControllerAlpha, "controlleralpha", 100)
    SFG_INT_VALUE(controllerAnchor, setControllerAnchor, "controlleranchor", 0)
    SFG_ENUM_VALUE(FlashScalingType, scaling, setScaling, "scaling", flashScalingTypeMap, "stage", 1)
    SFG_BOOL_VALUE(networkAccess, setNetworkAccess, "networkaccess", 0)
    SFG_BOOL_VALUE(bitmapSmoothing, setBitmapSmoothing, "bitmapsmoothing", 1)
    SFG_BOOL_VALUE(fullscreenContext, setFullscreenContext, "fullscreencontext", 0)
    SFG_STRING_VALUE(customMenuText, setCustomMenuText, "custommenutext", "")
    SFG_STRING_VALUE(customMenuLink, setCustomMenuLink, "custommenulink", "")

    ~SfgConfigObjectOutputFlash() override;

    // These overrides make and remove the loading and cursor children; the constructor and
    // destructor each call one of them once.
    void createCfgChilds() override;
    void deleteCfgChilds() override;

    // Null until createCfgChilds has run.
    SfgConfigObjectOutputFlashLoading *loading = nullptr;
    SfgConfigObjectOutputFlashCursor *cursor = nullptr;
};
