#pragma once

class BwObjectProject;
class BwProgress;
class SfgConfigObjectOutputQtvr;

// Writes a project as the QuickTime VR object movie of an output item:
// 0, or a QuickTimeFile result (empty name, cannot open, write failed,
// cancelled). progress may be null.
int createQtvrObject(BwObjectProject *project, SfgConfigObjectOutputQtvr *output, BwProgress *progress);
