#pragma once

#include "skin/skinelementaction.h"
#include "skineditor/panels/edittable.h"

#include <QVector>

// The actions of the active element. Every change leaves as a signal that
// the window turns into an undo command.
class ActionsTable : public EditTable
{
    Q_OBJECT

public:
    ActionsTable(SkinModel2 *model, QWidget *window);

    QVector<SkinElementAction *> getSelectedActions() const;
    // The text of the Target cell: the target only for types that use one.
    static bool showsTarget(int type);

signals:
    void signalCreateAction(SkinElement *element, SkinElementAction *newAction);
    void signalModifyAction(SkinElement *element, SkinElementAction *newAction, SkinElementAction *oldAction);
    void signalRearrangeAction(SkinElement *element, SkinElementAction *action, int to);
    void signalDeleteAction(SkinElement *element, SkinElementAction *action);

protected:
    int itemCount() const override;
    QString getValueForRowColumn(int row, int column) override;
    void openEditor(int row) override;
    void deleteElement(int row) override;
    void rearrangeElement(int from, int to) override;
    void highlightElement(int row, int column) override;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void slotSendCommitAction(SkinElementAction *commitAction);

private:
    SkinElementAction *actionAt(int row) const;
    // The mime format of the targets the row's action takes, or empty.
    QString dropFormat(int row) const;
};
