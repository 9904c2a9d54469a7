/*
 * Gives a grid slot its grid coordinates and its expanded file name by asking the project that
 * holds it, and moves the file name to and from a configuration node. Each lookup answers -1 or an
 * empty name once the slot has no project.
 */
#include "project/bwobjectimage.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectinputimage.h"

BwObjectImage::BwObjectImage(BwObjectProject *project)
    : project(project)
{
}

int BwObjectImage::getColumn() const
{
    return project ? project->imageColumnOf(this) : -1;
}

int BwObjectImage::getRow() const
{
    return project ? project->imageRowOf(this) : -1;
}

int BwObjectImage::getState() const
{
    return project ? project->imageStateOf(this) : -1;
}

void BwObjectImage::fromConfig(const SfgConfigObjectInputImage *node)
{
    fileName = node->filename();
}

void BwObjectImage::toConfig(SfgConfigObjectInputImage *node) const
{
    node->setFilename(fileName);
}

QString BwObjectImage::expandFilename() const
{
    return project ? project->expandFilename(fileName, true) : QString();
}
