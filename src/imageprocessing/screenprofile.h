#pragma once

#include <QByteArray>

class QWidget;

// ICC profile of the screen showing `widget`: the X11 root window's
// "_ICC_PROFILE" property when the display has one, else the image engine's
// choice (sRGB unless the user named a profile file).
QByteArray screenIccProfile(QWidget *widget);
