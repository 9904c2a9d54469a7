#pragma once

class BwObjectProject;
class BwProgress;
class SfgConfigObjectOutputItem;

// The one entry through which an output item of a project is created: picks
// the writer by the item's type, then makes the item's page or package.
// Returns 0 on success; failures are also reported to progress (may be null).
namespace BwObjectExport {
int exportFile(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress);
}
