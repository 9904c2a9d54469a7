/*
 * Implements the undo commands that change the element tree and an element's place or size. Each
 * redo and undo edits the parent's children list and the element's parent pointer directly, then
 * emits the model's changed signal so views refresh. Commands that can hold an element outside the
 * tree track this with a flag (m_removed, m_owned, m_buttonOut). Their destructor deletes only
 * what is outside the tree at that moment, which relies on redo and undo alternating as a
 * QUndoStack calls them. Child order is put back through moveInList and moveBackInList.
 */
#include "skineditor/elementundocommands.h"

#include "skineditor/listrearrange.h"
#include "skineditor/skinelementcopy.h"
#include "skineditor/skinmodel2.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementresizable.h"
#include "skin/skinelementmodifier.h"

#include <algorithm>

// Only the old parent is recorded here; the index is looked up in redo, so the element is found
// wherever it sits when the command runs.
DeleteElementUndoCommand::DeleteElementUndoCommand(SkinModel2 *model, SkinElement *element,
                                                   QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_oldParent(element->parent)
{
}

DeleteElementUndoCommand::~DeleteElementUndoCommand()
{
    // After redo the tree no longer lists the element, so the command deletes it; after undo the
    // tree holds it again and it is left alone.
    if (m_removed)
        delete m_element;
}

void DeleteElementUndoCommand::redo()
{
    // An element with no parent (the root) is never removed; m_removed stays false, so undo and
    // the destructor do nothing either.
    if (!m_oldParent)
        return;
    m_index = m_oldParent->children.indexOf(m_element);
    // If the element has left its old parent's list since construction, redo does nothing and
    // nothing is owned.
    if (m_index < 0)
        return;
    m_oldParent->children.removeAt(m_index);
    m_element->parent = nullptr;
    m_removed = true;
    // Called after the element is detached and before changed is emitted.
    m_model->forgetElement(m_element);
    emit m_model->changed();
}

void DeleteElementUndoCommand::undo()
{
    if (!m_oldParent || !m_removed)
        return;
    // The clamp covers siblings removed since redo: with m_index 3 and only 2 children left, the
    // element is inserted at 2, the end.
    m_oldParent->children.insert(std::clamp(m_index, 0, int(m_oldParent->children.size())),
                                 m_element);
    m_element->parent = m_oldParent;
    m_removed = false;
    emit m_model->changed();
}

// A null parentElement falls back to the model's root, fixed here at construction.
PasteElementUndoCommand::PasteElementUndoCommand(SkinModel2 *model, SkinElement *element,
                                                 SkinElement *parentElement, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element),
      m_parent(parentElement ? parentElement : model->root)
{
}

PasteElementUndoCommand::~PasteElementUndoCommand()
{
    // m_owned is true only after undo; a command destroyed before any redo leaves the element to
    // its caller.
    if (m_owned)
        delete m_element;
}

void PasteElementUndoCommand::redo()
{
    // Always appended, so each redo after an undo puts the element last again.
    m_parent->children.append(m_element);
    m_element->parent = m_parent;
    m_owned = false;
    m_model->selectElement(m_element);
    // The pasted element becomes active only when nothing else is.
    if (!m_model->activeElement())
        m_model->setActiveElement(m_element);
    emit m_model->changed();
}

void PasteElementUndoCommand::undo()
{
    m_parent->children.removeOne(m_element);
    // Read before forgetElement so it is known whether the element was active. Its replacement is
    // the first selected element, or null when the selection is empty because value(0) returns a
    // default value.
    const bool wasActive = m_model->activeElement() == m_element;
    m_model->forgetElement(m_element);
    if (wasActive)
        m_model->setActiveElement(m_model->selection().value(0));
    m_owned = true;
    emit m_model->changed();
}

MoveElementUndoCommand::MoveElementUndoCommand(SkinModel2 *model, SkinElement *element, int dx,
                                               int dy, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_dx(dx), m_dy(dy)
{
}

void MoveElementUndoCommand::moveBy(int dx, int dy)
{
    // Relative steps let undo apply the negated deltas. Edits to the position made by other
    // commands in between are kept.
    m_element->setX(m_element->x() + dx, false);
    m_element->setY(m_element->y() + dy, false);
    emit m_model->changed();
}

void MoveElementUndoCommand::redo()
{
    moveBy(m_dx, m_dy);
}

void MoveElementUndoCommand::undo()
{
    moveBy(-m_dx, -m_dy);
}

ResizeElementUndoCommand::ResizeElementUndoCommand(SkinModel2 *model, SkinElementResizable *element,
                                                   int dw, int dh, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_dw(dw), m_dh(dh),
      m_oldWidth(element->w()), m_oldHeight(element->h())
{
}

void ResizeElementUndoCommand::redo()
{
    // Each side is clamped to at least 10: w 15 with dw -20 gives max(-5, 10) = 10. Because of the
    // clamp, undo writes back the size saved at construction instead of subtracting the deltas.
    m_element->setW(std::max(m_element->w() + m_dw, 10), false);
    m_element->setH(std::max(m_element->h() + m_dh, 10), false);
    emit m_model->changed();
}

void ResizeElementUndoCommand::undo()
{
    m_element->setW(m_oldWidth, false);
    m_element->setH(m_oldHeight, false);
    emit m_model->changed();
}

ReparentElementUndoCommand::ReparentElementUndoCommand(SkinModel2 *model, SkinElement *element,
                                                       SkinElement *newParent, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_newParent(newParent),
      m_oldParent(element->parent),
      m_oldIndex(element->parent ? element->parent->children.indexOf(element) : -1)
{
}

void ReparentElementUndoCommand::redo()
{
    // Position is read before setParent and written back after it, so the element reports the same
    // x and y under the new parent.
    const int x = m_element->x();
    const int y = m_element->y();
    m_element->setParent(m_newParent);
    m_element->setX(x, false);
    m_element->setY(y, false);
    emit m_model->changed();
}

void ReparentElementUndoCommand::undo()
{
    const int x = m_element->x();
    const int y = m_element->y();
    m_element->setParent(m_oldParent);
    // setParent puts the element somewhere in the old parent's list; moveBackInList takes it out
    // and reinserts it at the index saved at construction.
    if (m_oldParent)
        moveBackInList(m_oldParent->children, m_element, m_oldIndex);
    m_element->setX(x, false);
    m_element->setY(y, false);
    emit m_model->changed();
}

RearrangeElementUndoCommand::RearrangeElementUndoCommand(SkinModel2 *model, SkinElement *element,
                                                         int index, QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_element(element), m_parent(element->parent),
      m_index(index),
      m_oldIndex(element->parent ? element->parent->children.indexOf(element) : -1)
{
}

void RearrangeElementUndoCommand::redo()
{
    // Without a parent, or when the element was not in its parent's list at construction, redo and
    // undo do nothing.
    if (!m_parent || m_oldIndex < 0)
        return;
    // Example: children [A, B, C, D], A at 0, index 3. takeAt leaves [B, C, D], the effective
    // place is 3 - 1 = 2, giving [B, C, A, D] with A in front of D.
    m_effectiveIndex = moveInList(m_parent->children, m_oldIndex, m_index);
    emit m_model->changed();
}

void RearrangeElementUndoCommand::undo()
{
    if (!m_parent || m_oldIndex < 0)
        return;
    // Undo finds the element by pointer wherever it is now, then reinserts it at its original
    // index.
    moveBackInList(m_parent->children, m_element, m_oldIndex);
    emit m_model->changed();
}

// The button is copied from the image at once but stays out of the tree until redo; m_buttonOut
// starts true to match.
ConvertToButtonUndoCommand::ConvertToButtonUndoCommand(SkinModel2 *model, SkinElementImage *image,
                                                       QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_parent(image->parent), m_image(image),
      m_button(new SkinElementButton(*image))
{
}

ConvertToButtonUndoCommand::~ConvertToButtonUndoCommand()
{
    // Only the element currently outside the tree is deleted, through deleteShallowCopy. The
    // children, actions and modifiers it still lists are shared with the element that is in the
    // tree.
    deleteShallowCopy(m_buttonOut ? static_cast<SkinElement *>(m_button) : m_image);
}

// Puts in at out's place in the tree and the editing state; in takes over
// out's children, actions and modifiers, which out goes on listing.
void ConvertToButtonUndoCommand::swap(SkinElement *out, SkinElement *in)
{
    in->children = out->children;
    in->actions = out->actions;
    in->modifiers = out->modifiers;
    for (SkinElement *child : in->children)
        child->parent = in;
    for (SkinElementAction *action : in->actions)
        action->owner = in;
    for (SkinElementModifier *modifier : in->modifiers)
        modifier->owner = in;
    // If out is not in the parent's list, in still gets the parent pointer but is placed in no
    // list.
    const int i = m_parent ? m_parent->children.indexOf(out) : -1;
    if (i >= 0)
        m_parent->children[i] = in;
    in->parent = m_parent;
    out->parent = nullptr;
    m_model->replaceElement(out, in);
    emit m_model->changed();
}

void ConvertToButtonUndoCommand::redo()
{
    // The flag is set before swap so the destructor always knows which element is out of the tree.
    m_buttonOut = false;
    swap(m_image, m_button);
}

void ConvertToButtonUndoCommand::undo()
{
    m_buttonOut = true;
    swap(m_button, m_image);
}
