#pragma once

#include <QStringList>

// Script lines of one element's event code, one list per event source.
struct JavaScriptEvent
{
    QStringList init;
    QStringList viewerInit;
    QStringList click;
    QStringList doubleClick;
    QStringList mouseDown;
    QStringList mouseUp;
    QStringList mouseOver;
    QStringList mouseOut;
    QStringList touchEnd;
    QStringList pressed;
    QStringList over;
    QStringList activate;
    QStringList deactivate;
    QStringList loaded;
    QStringList reloaded;
    QStringList loadedLevels;
    QStringList reloadedLevels;
    QStringList enterFullscreen;
    QStringList exitFullscreen;
};
