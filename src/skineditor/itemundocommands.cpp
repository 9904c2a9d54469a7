/*
 * Implements the action and modifier list commands once, as templates over Item. The explicit
 * instantiations at the end build them for SkinElementAction and SkinElementModifier, so the
 * header needs no bodies. listOf<Item> picks the element's actions or modifiers vector by overload
 * resolution on a typed null pointer. Each redo and undo edits that vector in place and emits the
 * model's changed signal. An ownership flag in each command decides which item its destructor
 * deletes.
 */
#include "skineditor/itemundocommands.h"

#include "skineditor/listrearrange.h"
#include "skineditor/skinmodel2.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"

namespace {

// The second parameter is only a tag for choosing the overload; its value is never read.
QVector<SkinElementAction *> &itemList(SkinElement *e, SkinElementAction *)
{
    return e->actions;
}

QVector<SkinElementModifier *> &itemList(SkinElement *e, SkinElementModifier *)
{
    return e->modifiers;
}

template<typename Item>
QVector<Item *> &listOf(SkinElement *e)
{
    // A null pointer cast to Item* selects the matching itemList overload; an Item other than the
    // two handled does not compile.
    return itemList(e, static_cast<Item *>(nullptr));
}

} // namespace

template<typename Item>
CreateItemUndoCommand<Item>::CreateItemUndoCommand(SkinModel2 *model, SkinElement *element,
                                                   Item *item, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_item(item)
{
}

template<typename Item>
CreateItemUndoCommand<Item>::~CreateItemUndoCommand()
{
    // The item is deleted only while undo has taken it out of the list; a command never redone
    // leaves it to the caller.
    if (m_owned)
        delete m_item;
}

template<typename Item>
void CreateItemUndoCommand<Item>::redo()
{
    listOf<Item>(m_element).append(m_item);
    m_owned = false;
    emit m_model->changed();
}

template<typename Item>
void CreateItemUndoCommand<Item>::undo()
{
    // removeOne drops the first occurrence of the item, which undo then owns.
    listOf<Item>(m_element).removeOne(m_item);
    m_owned = true;
    emit m_model->changed();
}

template<typename Item>
DeleteItemUndoCommand<Item>::DeleteItemUndoCommand(SkinModel2 *model, SkinElement *element,
                                                   Item *item, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_item(item)
{
}

template<typename Item>
DeleteItemUndoCommand<Item>::~DeleteItemUndoCommand()
{
    if (m_owned)
        delete m_item;
}

template<typename Item>
void DeleteItemUndoCommand<Item>::redo()
{
    // The index is looked up on each redo, so an item moved since construction is put back where
    // it was just before this removal.
    m_index = listOf<Item>(m_element).indexOf(m_item);
    // An item not in the list is left alone and never owned.
    if (m_index < 0)
        return;
    listOf<Item>(m_element).removeAt(m_index);
    m_owned = true;
    emit m_model->changed();
}

template<typename Item>
void DeleteItemUndoCommand<Item>::undo()
{
    // Undo only restores an item that redo actually removed.
    if (!m_owned)
        return;
    // The item is absent, so removeOne does nothing and the clamped insert puts it at m_index, or
    // last if the list got shorter.
    moveBackInList(listOf<Item>(m_element), m_item, m_index);
    m_owned = false;
    emit m_model->changed();
}

template<typename Item>
ModifyItemUndoCommand<Item>::ModifyItemUndoCommand(SkinModel2 *model, SkinElement *element,
                                                   Item *newItem, Item *oldItem,
                                                   QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_newItem(newItem),
      m_oldItem(oldItem)
{
}

template<typename Item>
ModifyItemUndoCommand<Item>::~ModifyItemUndoCommand()
{
    // m_newIn, set by redo and undo, tells which item is out of the list; that one is deleted.
    delete (m_newIn ? m_oldItem : m_newItem);
}

template<typename Item>
void ModifyItemUndoCommand<Item>::replace(Item *out, Item *in)
{
    QVector<Item *> &list = listOf<Item>(m_element);
    const int i = list.indexOf(out);
    // When out is not found, nothing is replaced, but changed is still emitted.
    if (i >= 0)
        list[i] = in;
    emit m_model->changed();
}

template<typename Item>
void ModifyItemUndoCommand<Item>::redo()
{
    m_newIn = true;
    replace(m_oldItem, m_newItem);
}

template<typename Item>
void ModifyItemUndoCommand<Item>::undo()
{
    m_newIn = false;
    replace(m_newItem, m_oldItem);
}

// The item's index is taken here, at construction; index counts positions before the move.
template<typename Item>
RearrangeItemUndoCommand<Item>::RearrangeItemUndoCommand(SkinModel2 *model, SkinElement *element,
                                                         Item *item, int index,
                                                         QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_item(item),
      m_oldIndex(listOf<Item>(element).indexOf(item)), m_index(index)
{
}

template<typename Item>
void RearrangeItemUndoCommand<Item>::redo()
{
    if (m_oldIndex < 0)
        return;
    // Example: [A, B, C, D], item D at 3, index 1. takeAt leaves [A, B, C]. Since 3 is not less
    // than 1, the place stays 1, giving [A, D, B, C].
    m_effectiveIndex = moveInList(listOf<Item>(m_element), m_oldIndex, m_index);
    emit m_model->changed();
}

template<typename Item>
void RearrangeItemUndoCommand<Item>::undo()
{
    if (m_oldIndex < 0)
        return;
    moveBackInList(listOf<Item>(m_element), m_item, m_oldIndex);
    emit m_model->changed();
}

// These eight instantiations are the only forms of the templates that link, since the bodies live
// in this file.
template class CreateItemUndoCommand<SkinElementAction>;
template class DeleteItemUndoCommand<SkinElementAction>;
template class ModifyItemUndoCommand<SkinElementAction>;
template class RearrangeItemUndoCommand<SkinElementAction>;
template class CreateItemUndoCommand<SkinElementModifier>;
template class DeleteItemUndoCommand<SkinElementModifier>;
template class ModifyItemUndoCommand<SkinElementModifier>;
template class RearrangeItemUndoCommand<SkinElementModifier>;
