#pragma once

#include <QPoint>
#include <QSize>

class QCoreApplication;
class QWidget;

// A first-start size for window: preferred, grown to the size its layout
// needs to show every control, within the available area of the screen.
QSize initialWindowSize(const QWidget *window, const QSize &preferred);

// A window's top-left position, moved so that the window of this size (its
// title bar above all) lies on the available area of the screen nearest to
// it; the size is first shrunk to that area.
QPoint keptOnScreen(const QPoint &position, const QSize &size);

// Shrinks window (down to its minimum size) and moves it so that its frame
// lies on the available area of the screen it opens on.
void fitOnScreen(QWidget *window);

// Has every window the application shows fitted on its screen as it is shown.
void fitWindowsOnScreen(QCoreApplication *application);
