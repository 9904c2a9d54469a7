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

// Sizes window so that its frame lies on the available area of the screen
// it opens on: larger windows shrink (down to their minimum size), windows
// nobody sized get the size they ask for where the screen has room; windows
// placed by the program are moved onto the area.
void fitOnScreen(QWidget *window);

// Has every window the application shows fitted on its screen as it is shown.
void fitWindowsOnScreen(QCoreApplication *application);
