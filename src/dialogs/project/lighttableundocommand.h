#pragma once

#include "project/bwobjectproject.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

class QUndoStack;

// One edit of the light table: the grids of the projects it touched, before
// and after. Pictures keep their identity, so restoring a grid puts the same
// picture objects (with their thumbnails) back into their slots.
class LightTableUndoCommand : public QUndoCommand
{
public:
    // Takes the grids as they are before the edit.
    LightTableUndoCommand(const QList<BwObjectProject *> &projects, const QString &text);

    // Takes the grids after the edit; false when no grid changed.
    bool captureAfter();

    // Runs edit; with a stack, records on it what edit changed in the grids
    // of the projects (null entries are skipped).
    static void record(QUndoStack *stack, const QList<BwObjectProject *> &projects, const QString &text,
                       const std::function<void()> &edit);

    void undo() override;
    void redo() override;

private:
    struct ProjectGrid
    {
        BwObjectProject *project = nullptr;
        BwObjectProject::Grid grid;

        bool operator==(const ProjectGrid &other) const { return project == other.project && grid == other.grid; }
    };
    static ProjectGrid capture(BwObjectProject *project);
    static void restore(const QList<ProjectGrid> &grids);

    QList<ProjectGrid> m_before;
    QList<ProjectGrid> m_after;
    // The edit itself already did what the first redo would do.
    bool m_done = true;
};
