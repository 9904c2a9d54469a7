#pragma once

// Writes 0 … count − 1 into order, sorted by their distance from centre,
// nearest first; equal distances keep the smaller index first.
void sortImageOrder(int *order, int count, int centre);
