/*
 * Every export goes through a replaceable function kept in a function-local static. While that
 * function is empty, the project's own BwObjectExport::exportFile writes the output.
 */
#include "app/outputexporter.h"

#include "publish/bwobjectexport.h"

namespace {
OutputExportFunction &exporter()
{
    static OutputExportFunction function;
    return function;
}
} // namespace

int exportOutput(BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress)
{
    if (exporter())
        return exporter()(project, item, progress);
    return BwObjectExport::exportFile(project, item, progress);
}

void setOutputExporter(OutputExportFunction function)
{
    exporter() = std::move(function);
}
