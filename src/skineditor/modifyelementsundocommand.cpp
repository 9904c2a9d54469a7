/*
 * Implements the property-copy command. Redo snapshots each target with shallowCopyElement, then
 * copies the property from the source. Undo restores only that property from the snapshots,
 * pairing them with targets by position. Snapshots are rebuilt on every redo, so an undo returns
 * to the state just before the latest redo. A merge folds a newer command's source value into this
 * one's source.
 */
#include "skineditor/modifyelementsundocommand.h"

#include "skineditor/skinelementcopy.h"
#include "skineditor/skinmodel2.h"
#include "skin/skinelement.h"

namespace {

using P = SkinPropertyIds;

// Bitmaps, SVG and SWF data are never merged; sound values are not ours.
bool mergeable(P::PropertiesElements property)
{
    switch (property) {
    case P::PropImage:
    case P::PropImageOver:
    case P::PropImageActive:
    case P::PropSvgImage:
    case P::PropSvgImageOver:
    case P::PropSvgImageActive:
    case P::PropSwfData:
        return false;
    default:
        // Besides the listed kinds, any property after PropActiveCloneId in the enum's order is
        // never merged.
        return property <= P::PropActiveCloneId;
    }
}

} // namespace

// Targets are fixed here: the given element, or a copy of the selection as it is now.
ModifyElementsUndoCommand::ModifyElementsUndoCommand(SkinModel2 *model, SkinElement *source,
                                                     P::PropertiesElements property,
                                                     SkinElement *target, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model),
      m_targets(target ? QList<SkinElement *>{target} : model->selection()), m_source(source),
      m_property(property)
{
}

ModifyElementsUndoCommand::~ModifyElementsUndoCommand()
{
    // The command owns the source and every snapshot.
    delete m_source;
    clearTempElements();
}

void ModifyElementsUndoCommand::clearTempElements()
{
    for (SkinElement *snapshot : qAsConst(m_snapshots))
        deleteShallowCopy(snapshot);
    m_snapshots.clear();
}

void ModifyElementsUndoCommand::redo()
{
    // Old snapshots are deleted first so a repeated redo does not pile them up.
    clearTempElements();
    for (SkinElement *target : qAsConst(m_targets)) {
        m_snapshots.append(shallowCopyElement(target));
        copyElementProperty(target, m_source, m_property);
    }
    emit m_model->changed();
}

void ModifyElementsUndoCommand::undo()
{
    for (int i = 0; i < m_targets.size() && i < m_snapshots.size(); ++i)
        restoreElementProperty(m_targets.at(i), m_snapshots.at(i), m_property);
    emit m_model->changed();
}

int ModifyElementsUndoCommand::id() const
{
    // The property number is the id, so QUndoStack only offers commands on the same property for
    // merging.
    return m_property;
}

bool ModifyElementsUndoCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const ModifyElementsUndoCommand *>(other);
    // Targets compare as ordered lists; the same elements in another order do not merge.
    if (!newer || newer->m_property != m_property || newer->m_targets != m_targets
        || !mergeable(m_property))
        return false;
    // Only the source is updated; this command's snapshots stay, so one undo returns to the values
    // before the first merged edit.
    copyElementProperty(m_source, newer->m_source, m_property);
    return true;
}
