#pragma once

class BwObjectProject;
class BwProgress;
class SfgConfigObjectOutputFlash;

// Writes the Flash 8 output of an item: the stored ActionScript 2 player
// with one block of player variables and calls, one JPEG view per frame and
// the hotspot pictures. 0 on success; otherwise the failure has been
// reported to progress (may be null) and no movie is left behind.
int createFlash8Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash, BwProgress *progress);
