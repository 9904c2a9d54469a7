#pragma once

#include <QByteArray>
#include <QStringList>

// Checks that a movie can serve as a player template of the Flash writers.
// Each returns the problems found; an empty list means the template is fit.

// The ActionScript 3 player: a bytecode block that reads and writes back
// unchanged, the placeholder strings, the image repository with room for the
// generated lookup code, the base classes and namespace of the generated
// classes, character ids below the assets' range and a FileAttributes tag.
// A trial pool is generated into a copy and every generated body checked.
QStringList checkFlash9Template(const QByteArray &movie);

// The ActionScript 2 player: the two marker exports, frame-1 actions before
// the first one, and character ids below the pictures' range.
QStringList checkFlash8Template(const QByteArray &movie);
