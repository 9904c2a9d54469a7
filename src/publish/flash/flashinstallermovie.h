#pragma once

#include <QByteArray>

// The movie the Flash pages name as their installer ("expressInstall.swf"):
// embedded in place of the object movie where the browser's Flash Player is
// older than the movie needs, it says so. A Flash 6 movie, so that old
// players show it.
QByteArray buildFlashInstallerMovie();
