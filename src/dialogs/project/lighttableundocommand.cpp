/*
 * Snapshots the grids of a set of projects before and after an edit, and restores one snapshot or
 * the other on undo and redo. record() wraps an edit so that an edit which changes no grid leaves
 * nothing on the stack.
 */
#include "dialogs/project/lighttableundocommand.h"

#include <QUndoStack>

#include <algorithm>

LightTableUndoCommand::LightTableUndoCommand(const QList<BwObjectProject *> &projects, const QString &text)
    : QUndoCommand(text)
{
    for (BwObjectProject *project : projects) {
        // Null and repeated projects are skipped, so each project is captured and restored once
        // even when callers pass the same one twice.
        if (project && std::none_of(m_before.cbegin(), m_before.cend(),
                                    [project](const ProjectGrid &grid) { return grid.project == project; }))
            m_before.append(capture(project));
    }
}

LightTableUndoCommand::ProjectGrid LightTableUndoCommand::capture(BwObjectProject *project)
{
    return ProjectGrid{project, project->grid()};
}

bool LightTableUndoCommand::captureAfter()
{
    m_after.clear();
    for (const ProjectGrid &grid : qAsConst(m_before))
        m_after.append(capture(grid.project));
    return m_after != m_before;
}

void LightTableUndoCommand::restore(const QList<ProjectGrid> &grids)
{
    for (const ProjectGrid &grid : grids)
        grid.project->restoreGrid(grid.grid);
}

void LightTableUndoCommand::undo()
{
    restore(m_before);
}

void LightTableUndoCommand::redo()
{
    // QUndoStack::push() calls redo() right away, but the edit has already run, so that first call
    // only clears the flag.
    if (m_done) {
        m_done = false;
        return;
    }
    restore(m_after);
}

void LightTableUndoCommand::record(QUndoStack *stack, const QList<BwObjectProject *> &projects, const QString &text,
                                   const std::function<void()> &edit)
{
    if (!stack) {
        edit();
        return;
    }
    auto *command = new LightTableUndoCommand(projects, text);
    edit();
    if (command->captureAfter())
        stack->push(command);
    else
        delete command;
}
