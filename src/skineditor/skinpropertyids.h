#pragma once

// Numbers of the editable properties of skin elements and sounds and of the
// canvas settings. They travel from the property panel to the window and are
// the undo ids of the property, sound and canvas-setting commands.
struct SkinPropertyIds
{
    enum PropertiesElements {
        PropId = 0,
        PropX,
        PropY,
        PropAnchor,
        PropWidth,
        PropHeight,
        PropScaleX,
        PropScaleY,
        PropCenter,
        PropAngle,
        PropVisible,            // 10
        PropAlpha,
        PropHandCursor,
        PropMask,
        PropHotspotProxy,
        PropNotInFlash,
        PropNotInHtml5,
        PropBackgroundEnabled,
        PropBackgroundColor,
        PropBorderWidth,
        PropBorderRadius,       // 20
        PropBorderColor,
        PropText,
        PropTextColor,
        PropTextAlign,
        PropWordWrap,
        PropAutoSize,
        PropScrollbar,
        PropTextExecute,
        PropImage,
        PropFirstFrame,         // 30
        PropImageFormat,
        PropQuality,
        PropImageOver,
        PropImageActive,
        PropSvgImage,
        PropSvgImageOver,
        PropSvgImageActive,
        PropSvgFirstFrame,
        PropSwfFirstFrame,
        PropSwfData,            // 40
        PropSwfUnloadOnHide,
        PropUrl,
        PropExternalUnloadOnHide,
        PropDistort,
        PropDistortDistance,
        PropNodeId,
        PropNormalCloneId,
        PropActiveCloneId,
        PropSoundId,
        PropSoundLevel,         // 50
        PropSoundLoop,
        PropSoundFrame
    };

    enum CanvasProperties {
        CanvasWidth = 0,
        CanvasHeight,
        CanvasGrid,
        CanvasMarginTop,
        CanvasMarginBottom,
        CanvasMarginLeft,
        CanvasMarginRight
    };
};
