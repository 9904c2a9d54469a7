#pragma once

#include <QByteArray>

// The ActionScript 2 object player ("object8_empty.swf"), assembled from
// action records: frame 1 defines the player object "obj" with the methods
// the Flash 8 writer calls, draws the loading screen while frames arrive and
// holds a placeholder picture exported as "pre_dummy.png"; frame 2 holds the
// placeholder exported as "dummy.png"; frame 3 stops and plays the view
// pictures "img_<row>_<column>": drags by control type, automatic rotation,
// zoom, hotspot links and titles.
QByteArray buildFlash8Template();

// The controller movie ("controller.swf") that the player loads beside the
// movie when the output names it: buttons that turn by a column or row,
// zoom, start or stop the rotation and return to the start view, each
// calling the player's obj.key as the key it stands for.
QByteArray buildFlash8Controller();
