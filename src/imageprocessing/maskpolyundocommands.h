#pragma once

#include "project/bwmaskpoly.h"

#include <QUndoCommand>

class BwObjectProject;

// Undo commands of mask polygons. Each keeps its own copies of the
// polygons and finds the stored "maskpoly" node by its id on every step.

class CreateMaskPolyUndoCommand : public QUndoCommand
{
public:
    CreateMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    BwObjectProject *m_project;
    BwMaskPoly m_poly;
};

class DeleteMaskPolyUndoCommand : public QUndoCommand
{
public:
    DeleteMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    BwObjectProject *m_project;
    BwMaskPoly m_poly;
};

class ModifyMaskPolyUndoCommand : public QUndoCommand
{
public:
    // Reads the stored values of the polygon with maskPoly's id as they are now.
    ModifyMaskPolyUndoCommand(BwObjectProject *project, BwMaskPoly *maskPoly, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    BwObjectProject *m_project;
    BwMaskPoly m_before;
    BwMaskPoly m_after;
};
