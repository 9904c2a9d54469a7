#pragma once

// Which dewobble offset the editor changes: the picture half a turn from the
// anchor (major), a quarter and three quarters of a turn (minor), or the
// offset between rows.
enum DewobbleType {
    DewobbleMajor = 0,
    DewobbleMinor = 1,
    DewobbleRow = 2
};

// How the image-processing view shows the processed picture.
enum DisplayMode {
    DisplayNormal = 0,
    // Near-white pixels tinted, everything else black.
    DisplayHighlights = 1,
    DisplaySeeThrough = 2
};
