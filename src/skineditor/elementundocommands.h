#pragma once

#include <QUndoCommand>

class SkinElement;
class SkinElementButton;
class SkinElementImage;
class SkinElementResizable;
class SkinModel2;

// Undo commands that change the element tree or an element's place and size.
// An element a command holds out of the tree belongs to the command.

class DeleteElementUndoCommand : public QUndoCommand
{
public:
    DeleteElementUndoCommand(SkinModel2 *model, SkinElement *element, QUndoCommand *parent = nullptr);
    ~DeleteElementUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    SkinElement *m_oldParent;
    bool m_removed = false;
    int m_index = -1;
};

// Adds an element made by the caller as the parent's last child (the root
// when parentElement is null), selected.
class PasteElementUndoCommand : public QUndoCommand
{
public:
    PasteElementUndoCommand(SkinModel2 *model, SkinElement *element,
                            SkinElement *parentElement = nullptr, QUndoCommand *parent = nullptr);
    ~PasteElementUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    SkinElement *m_parent;
    bool m_owned = false;
};

class MoveElementUndoCommand : public QUndoCommand
{
public:
    MoveElementUndoCommand(SkinModel2 *model, SkinElement *element, int dx, int dy,
                           QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void moveBy(int dx, int dy);

    SkinModel2 *m_model;
    SkinElement *m_element;
    int m_dx;
    int m_dy;
};

// Changes the size by (dw, dh); no side becomes smaller than 10.
class ResizeElementUndoCommand : public QUndoCommand
{
public:
    ResizeElementUndoCommand(SkinModel2 *model, SkinElementResizable *element, int dw, int dh,
                             QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElementResizable *m_element;
    int m_dw;
    int m_dh;
    int m_oldWidth;
    int m_oldHeight;
};

// Makes the element the new parent's last child, keeping its canvas position.
class ReparentElementUndoCommand : public QUndoCommand
{
public:
    ReparentElementUndoCommand(SkinModel2 *model, SkinElement *element, SkinElement *newParent,
                               QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    SkinElement *m_newParent;
    SkinElement *m_oldParent;
    int m_oldIndex;
};

// Moves the element in front of the sibling at index (counted before the
// move; the number of children puts it last).
class RearrangeElementUndoCommand : public QUndoCommand
{
public:
    RearrangeElementUndoCommand(SkinModel2 *model, SkinElement *element, int index,
                                QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinElement *m_element;
    SkinElement *m_parent;
    int m_index;
    int m_oldIndex;
    int m_effectiveIndex = -1;
};

// Puts a button with the image's settings, children, actions and modifiers
// in the image's place; both share those objects, only one is in the tree.
class ConvertToButtonUndoCommand : public QUndoCommand
{
public:
    ConvertToButtonUndoCommand(SkinModel2 *model, SkinElementImage *image,
                               QUndoCommand *parent = nullptr);
    ~ConvertToButtonUndoCommand() override;
    void undo() override;
    void redo() override;

    SkinElementButton *button() const { return m_button; }

private:
    void swap(SkinElement *out, SkinElement *in);

    SkinModel2 *m_model;
    SkinElement *m_parent;
    SkinElementImage *m_image;
    SkinElementButton *m_button;
    bool m_buttonOut = true;
};
