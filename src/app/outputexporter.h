#pragma once

#include <functional>

class BwObjectProject;
class BwProgress;
class SfgConfigObjectOutputItem;

using OutputExportFunction = std::function<int(BwObjectProject *, SfgConfigObjectOutputItem *, BwProgress *)>;

// Creates one output of a project; 0 on success. The windows create every
// output through here; tests put a writer of their own in its place.
int exportOutput(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress);
// Replaces the writer; an empty function restores the project's export.
void setOutputExporter(OutputExportFunction function);
