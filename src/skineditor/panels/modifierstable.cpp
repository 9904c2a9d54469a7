/*
 * Lists the element's modifiers as four text columns and turns edits into signals that carry the
 * element. The modal ModifierEditor's result goes through commitFor, while delete and rearrange
 * requests name the modifier at the row.
 */
#include "skineditor/panels/modifierstable.h"

#include "skin/skinelement.h"
#include "skin/skinelementmodifier.h"
#include "skineditor/panels/modifiereditor.h"
#include "skineditor/panels/skinproperties.h"

ModifiersTable::ModifiersTable(SkinModel2 *model, QWidget *window)
    : EditTable(model, window)
{
    m_rowName = tr("Modifier");
    m_modifiers = true;
    addColumn(tr("Target"), 100);
    addColumn(tr("Source"), 100);
    addColumn(tr("Factor"), 100);
    addColumn(tr("Offset"), 100);
}

int ModifiersTable::itemCount() const
{
    // Reads the element without a check; EditTable calls this only once an element is set.
    return m_element->modifiers.size();
}

SkinElementModifier *ModifiersTable::modifierAt(int row) const
{
    return itemAt(m_element ? m_element->modifiers : QVector<SkinElementModifier *>(), row);
}

QVector<SkinElementModifier *> ModifiersTable::getSelectedModifiers() const
{
    return selectedItems(m_element ? m_element->modifiers : QVector<SkinElementModifier *>());
}

QString ModifiersTable::getValueForRowColumn(int row, int column)
{
    // Rows from the cached count on, including the row past the last, show empty text; factor and
    // offset show two decimals, so 1.234 appears as 1.23.
    const SkinElementModifier *modifier = row < m_rowCount ? modifierAt(row) : nullptr;
    if (!modifier)
        return QString();
    switch (column) {
    case 0: return SkinProperties::getModifierTypeString(modifier->type);
    case 1: return SkinProperties::getModifierSourceString(modifier->source);
    case 2: return QString::number(modifier->factor, 'f', 2);
    case 3: return QString::number(modifier->offset, 'f', 2);
    default: return QString();
    }
}

void ModifiersTable::openEditor(int row)
{
    if (!m_element)
        return;
    ModifierEditor editor(row, this);
    connect(&editor, &ModifierEditor::signalCommitModifier, this, &ModifiersTable::slotSendCommitModifier);
    editor.exec();
}

void ModifiersTable::slotSendCommitModifier(SkinElementModifier *commitModifier)
{
    // Create and Modify hand the new modifier to the signal and return. Delete and Discard fall
    // through and free it, so a type or source of None on the row past the last leaves nothing
    // behind.
    switch (commitFor(commitModifier->type == ModifierNone || commitModifier->source == ModifierSourceNone)) {
    case Commit::Create:
        emit signalCreateModifier(m_element, commitModifier);
        return;
    case Commit::Modify:
        emit signalModifyModifier(m_element, commitModifier, m_element->modifiers.at(m_editRow));
        return;
    case Commit::Delete:
        emit signalDeleteModifier(m_element, m_element->modifiers.at(m_editRow));
        break;
    case Commit::Discard:
        break;
    }
    delete commitModifier;
}

void ModifiersTable::deleteElement(int row)
{
    if (SkinElementModifier *modifier = modifierAt(row))
        emit signalDeleteModifier(m_element, modifier);
}

void ModifiersTable::rearrangeElement(int from, int to)
{
    if (SkinElementModifier *modifier = modifierAt(from))
        emit signalRearrangeModifier(m_element, modifier, to);
}

// Modifiers name no canvas target, so hovering outlines nothing.
void ModifiersTable::highlightElement(int, int)
{
}
