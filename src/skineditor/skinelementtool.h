#pragma once

// The canvas tools; each creation tool makes one element kind.
struct SkinElementTools
{
    enum ElementTool {
        ToolSelect = 0,
        ToolRectangle,
        ToolText,
        ToolContainer,
        ToolImage,
        ToolButton,
        ToolSvg,
        ToolSwf,
        ToolExternal,
        ToolHotspot,
        ToolMarker
    };
};
