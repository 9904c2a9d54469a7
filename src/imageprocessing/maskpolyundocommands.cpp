/*
 * Undo commands that add, remove or rewrite mask polygon nodes in the masks config. Create and
 * Delete mirror each other: one adds a node on redo and removes it by id on undo, the other does
 * the reverse. Modify snapshots the stored node in its constructor, so it must be built before the
 * change reaches the project.
 */
#include "imageprocessing/maskpolyundocommands.h"

#include "project/bwobjectproject.h"
#include "project/polystring.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

namespace {

SfgConfigObjectMasks *masks(BwObjectProject *project)
{
    return project->config->imageProcessing->masks;
}

// Column, row, state, reuse flags and points; the id only when asked.
void writePoly(SfgConfigObjectMaskPoly *node, const BwMaskPoly &poly, bool withId)
{
    // The id is the lookup key, so it is written only on a new node; writeById leaves it alone.
    if (withId)
        node->writeValueString("id", poly.id);
    node->writeValueInteger("column", poly.column);
    node->writeValueInteger("row", poly.row);
    node->writeValueInteger("state", poly.state);
    node->writeValueInteger("reusecolumn", poly.reuseColumn ? 1 : 0);
    node->writeValueInteger("reuserow", poly.reuseRow ? 1 : 0);
    node->writeValueInteger("reusestate", poly.reuseState ? 1 : 0);
    node->writeValueString("polygon", generatePolyString(poly.points));
}

void writeById(BwObjectProject *project, const BwMaskPoly &poly)
{
    // A polygon that is no longer stored is skipped.
    if (SfgConfigObjectMaskPoly *node = masks(project)->getPolygonById(poly.id))
        writePoly(node, poly, false);
}

void removeById(BwObjectProject *project, const QString &id)
{
    if (SfgConfigObjectMaskPoly *node = masks(project)->getPolygonById(id))
        masks(project)->removePolygon(node);
}

} // namespace

CreateMaskPolyUndoCommand::CreateMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_poly(*maskPoly)
{
}

void CreateMaskPolyUndoCommand::redo()
{
    // The reuse flags are written as given, so copies keep theirs.
    writePoly(masks(m_project)->addNewPolygon(), m_poly, true);
}

void CreateMaskPolyUndoCommand::undo()
{
    // Found again by id: a later command may have replaced the node.
    removeById(m_project, m_poly.id);
}

DeleteMaskPolyUndoCommand::DeleteMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_poly(*maskPoly)
{
}

void DeleteMaskPolyUndoCommand::redo()
{
    removeById(m_project, m_poly.id);
}

void DeleteMaskPolyUndoCommand::undo()
{
    // Restores the polygon as it was passed at construction, not as the node looked when it was
    // removed.
    writePoly(masks(m_project)->addNewPolygon(), m_poly, true);
}

ModifyMaskPolyUndoCommand::ModifyMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_after(*maskPoly)
{
    // When no node has this id, m_before stays default-constructed and undo skips it if its id is
    // empty.
    if (const SfgConfigObjectMaskPoly *node = masks(project)->getPolygonById(maskPoly->id)) {
        m_before.id = node->readValueString("id", QString());
        m_before.column = node->readValueInteger("column", 0);
        m_before.row = node->readValueInteger("row", 0);
        m_before.state = node->readValueInteger("state", 0);
        m_before.reuseColumn = node->readValueInteger("reusecolumn", 0) != 0;
        m_before.reuseRow = node->readValueInteger("reuserow", 0) != 0;
        m_before.reuseState = node->readValueInteger("reusestate", 0) != 0;
        parsePolyString(node->readValueString("polygon", QString()), &m_before.points);
    }
}

void ModifyMaskPolyUndoCommand::redo()
{
    writeById(m_project, m_after);
}

void ModifyMaskPolyUndoCommand::undo()
{
    if (!m_before.id.isEmpty())
        writeById(m_project, m_before);
}
