#include "dialogs/project/lighttableundocommand.h"

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QUndoStack>

#include <algorithm>

LightTableUndoCommand::LightTableUndoCommand(const QList<BwObjectProject *> &projects, const QString &text)
    : QUndoCommand(text)
{
    for (BwObjectProject *project : projects) {
        if (project && std::none_of(m_before.cbegin(), m_before.cend(),
                                    [project](const Grid &grid) { return grid.project == project; }))
            m_before.append(capture(project));
    }
}

bool LightTableUndoCommand::Grid::operator==(const Grid &other) const
{
    return project == other.project && images == other.images && columns == other.columns && rows == other.rows
        && states == other.states && animations == other.animations;
}

LightTableUndoCommand::Grid LightTableUndoCommand::capture(BwObjectProject *project)
{
    Grid grid;
    grid.project = project;
    grid.images = project->images;
    grid.columns = project->columns;
    grid.rows = project->rows;
    grid.states = project->states;
    grid.animations = project->animations;
    return grid;
}

bool LightTableUndoCommand::captureAfter()
{
    m_after.clear();
    for (const Grid &grid : qAsConst(m_before))
        m_after.append(capture(grid.project));
    return m_after != m_before;
}

void LightTableUndoCommand::restore(const QList<Grid> &grids)
{
    for (const Grid &grid : grids) {
        BwObjectProject *project = grid.project;
        const bool resized = project->columns != grid.columns || project->rows != grid.rows
            || project->states != grid.states || project->animations != grid.animations;
        project->images = grid.images;
        project->columns = grid.columns;
        project->rows = grid.rows;
        project->states = grid.states;
        project->animations = grid.animations;
        for (const QSharedPointer<BwObjectImage> &picture : grid.images)
            picture->project = project;
        if (resized)
            emit project->columnsRowsChanged();
        project->emitImagesUpdated();
    }
}

void LightTableUndoCommand::undo()
{
    restore(m_before);
}

void LightTableUndoCommand::redo()
{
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
