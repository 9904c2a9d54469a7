/*
 * Builds the keyword tables that turn the skin.xml words for element types, action types, action
 * sources, modifier types and modifier sources into enum values and back. initConfigMaps() fills
 * all five global tables on its first call. configKeyword() and configValue() in the header only
 * read them, so initConfigMaps() has to have run before a skin.xml is read or written. Action
 * types 12, 17, 25 and 41 each carry two spellings, and reading accepts either of them.
 */
#include "skin/skinconfigmaps.h"

// Globals shared by every reader and writer of skin.xml; they are empty until initConfigMaps()
// runs.
QMultiMap<SkinElementType, QString> elementTypeMap;
QMultiMap<SkinElementActionType, QString> actionTypeMap;
QMultiMap<SkinElementActionSource, QString> actionSourceMap;
QMultiMap<SkinElementModifierType, QString> modifierTypeMap;
QMultiMap<SkinElementModifierSource, QString> modifierSourceMap;

void initConfigMaps()
{
    // elementTypeMap is filled last, so a non-empty elementTypeMap means every table has been
    // filled, and repeated calls do nothing.
    if (!elementTypeMap.isEmpty())
        return;

    // A second keyword of a value goes in front of the first one, so the
    // keyword added last is the one written.
    bwFillKeywordTable(actionTypeMap, {
        {0, "none"}, {1, "panleft"}, {2, "panright"}, {3, "tiltup"}, {4, "tiltdown"},
        {5, "zoomin"}, {6, "zoomout"}, {7, "gotourl"}, {8, "gotonext"}, {9, "home"},
        {10, "movehome"}, {11, "moveto"},
        {12, "togglefullscreen"}, {12, "tooglefullscreen"},
        {13, "enterfullscreen"}, {14, "exitfullscreen"}, {15, "setposition"},
        {16, "changeposition"},
        {17, "toggleposition"}, {17, "toogleposition"},
        {18, "setrelativeposition"}, {19, "changerelativeposition"}, {20, "setrotation"},
        {21, "changerotation"}, {22, "togglerotation"}, {23, "startautorotate"},
        {24, "stopautorotate"},
        {25, "toggleautorotate"}, {25, "toogleautorotate"},
        {26, "setscale"}, {27, "changescale"}, {28, "togglescale"}, {29, "setalpha"},
        {30, "changealpha"}, {31, "togglealpha"}, {32, "hide"}, {33, "show"},
        {41, "togglevisible"}, {41, "tooglevisible"},
        {34, "play"}, {35, "stop"}, {36, "pause"}, {37, "forward"}, {38, "rewind"},
        {39, "stepforward"}, {40, "stepbackward"},
        {42, "triggerclick"}, {43, "settext"}, {44, "playsound"}, {45, "stopsound"},
        {46, "pausesound"}, {47, "playpausesound"}, {48, "activatesound"},
        {49, "setvolume"}, {50, "changevolume"}, {51, "changeviewstate"},
        {52, "changeviewermode"}, {53, "changepolygonmode"},
        {1000, "rotatepan"}, {1001, "rotatetilt"}, {1002, "rotatefov"},
        {1003, "scalexpan"}, {1004, "scaleypan"}, {1005, "scalextilt"},
        {1006, "scaleytilt"}, {1007, "scalexfov"}, {1008, "scaleyfov"},
        {1009, "movexpan"}, {1010, "moveypan"}, {1011, "movextilt"},
        {1012, "moveytilt"}, {1013, "movexfov"}, {1014, "moveyfov"},
    });

    // Entries are listed out of value order. The map orders them by value, so listing order
    // matters only between keywords of the same value.
    bwFillKeywordTable(actionSourceMap, {
        {0, "none"}, {3, "click"}, {4, "doubleclick"}, {5, "pressed"}, {6, "mousedown"},
        {7, "maouseup"}, {8, "enter"}, {9, "leave"}, {10, "over"}, {17, "activate"},
        {18, "deactivate"}, {1, "init"}, {2, "viewerinit"}, {11, "loaded"}, {12, "reload"},
        {15, "enterfullscreen"}, {16, "exitfullscreen"}, {13, "loadedlevels"},
        {14, "reloadlevels"},
    });

    // Neither modifier table has an entry for 0, so configKeyword gives the default text for
    // ModifierNone and ModifierSourceNone.
    bwFillKeywordTable(modifierTypeMap, {
        {5, "movex"}, {6, "movey"}, {1, "rotate"}, {2, "scale"}, {3, "scalex"}, {4, "scaley"},
    });

    bwFillKeywordTable(modifierSourceMap, {
        {1, "pan"}, {2, "pannorth"}, {3, "cospan"}, {4, "tilt"}, {5, "costilt"}, {6, "fov"},
        {7, "tanfov"}, {8, "invtanfov"}, {11, "loading"}, {9, "mousex"}, {10, "mousey"},
    });

    // Filled last, which the emptiness check at the top relies on.
    bwFillKeywordTable(elementTypeMap, {
        {0, "none"}, {1, "element"}, {2, "resizeable"}, {3, "image"}, {4, "button"},
        {5, "rectangle"}, {9, "svg"}, {10, "swf"}, {6, "text"}, {7, "container"},
        {8, "hotspot"}, {11, "external"}, {12, "mark"},
    });
}
