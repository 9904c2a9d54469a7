#pragma once

#include <QUndoCommand>

class SkinElement;
class SkinElementAction;
class SkinElementModifier;
class SkinModel2;

// Undo commands on an element's action list or modifier list; Item is
// SkinElementAction or SkinElementModifier. An item a command holds out of
// the list belongs to the command.

// Appends an item made by the caller.
template<typename Item>
class CreateItemUndoCommand : public QUndoCommand
{
public:
    CreateItemUndoCommand(SkinModel2 *model, SkinElement *element, Item *item,
                          QUndoCommand *parent = nullptr);
    ~CreateItemUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    Item *m_item;
    bool m_owned = false;
};

template<typename Item>
class DeleteItemUndoCommand : public QUndoCommand
{
public:
    DeleteItemUndoCommand(SkinModel2 *model, SkinElement *element, Item *item,
                          QUndoCommand *parent = nullptr);
    ~DeleteItemUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    Item *m_item;
    bool m_owned = false;
    int m_index = -1;
};

// Puts newItem (made by the caller) in oldItem's place in the list.
template<typename Item>
class ModifyItemUndoCommand : public QUndoCommand
{
public:
    ModifyItemUndoCommand(SkinModel2 *model, SkinElement *element, Item *newItem, Item *oldItem,
                          QUndoCommand *parent = nullptr);
    ~ModifyItemUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    void replace(Item *out, Item *in);

    SkinModel2 *m_model;
    SkinElement *m_element;
    Item *m_newItem;
    Item *m_oldItem;
    bool m_newIn = true;
};

// Moves the item in front of the one at index (counted before the move).
template<typename Item>
class RearrangeItemUndoCommand : public QUndoCommand
{
public:
    RearrangeItemUndoCommand(SkinModel2 *model, SkinElement *element, Item *item, int index,
                             QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    Item *m_item;
    int m_oldIndex;
    int m_index;
    int m_effectiveIndex = -1;
};

using CreateActionUndoCommand = CreateItemUndoCommand<SkinElementAction>;
using DeleteActionUndoCommand = DeleteItemUndoCommand<SkinElementAction>;
using ModifyActionUndoCommand = ModifyItemUndoCommand<SkinElementAction>;
using RearrangeActionUndoCommand = RearrangeItemUndoCommand<SkinElementAction>;
using CreateModifierUndoCommand = CreateItemUndoCommand<SkinElementModifier>;
using DeleteModifierUndoCommand = DeleteItemUndoCommand<SkinElementModifier>;
using ModifyModifierUndoCommand = ModifyItemUndoCommand<SkinElementModifier>;
using RearrangeModifierUndoCommand = RearrangeItemUndoCommand<SkinElementModifier>;
