#pragma once

#include <QString>

class BwObjectProject;
class SfgConfigObjectOutputPlayer;

// Bounds of a player output's window and pictures, and the one way its
// writers turn computed sizes into pixels.
namespace OutputSizes {

// The longest side of a player window and of its pictures: the pictures and
// the package preview are made at the window's size, and a JPEG file holds
// no larger picture.
constexpr int maxSide = 65500;

// A size computed in floating point, rounded down and held within 0 ...
// INT_MAX (not a number gives 0): sizes beyond every picture stay beyond it
// instead of wrapping.
int clampedSide(double side);

// Why the player's window (a side that is no whole number of pixels from 1
// up, or too large) or fixed picture width can't be published for project,
// or empty. Translated.
QString problem(BwObjectProject *project, const SfgConfigObjectOutputPlayer *player);

} // namespace OutputSizes
