/*
 * Declares the modifiers table: four outgoing signals for create, modify, rearrange and delete,
 * and the EditTable hooks it overrides.
 */
#pragma once

#include "skin/skinelementmodifier.h"
#include "skineditor/panels/edittable.h"

#include <QVector>

// The modifiers of the active element. Every change leaves as a signal
// that the window turns into an undo command.
class ModifiersTable : public EditTable
{
    Q_OBJECT

public:
    ModifiersTable(SkinModel2 *model, QWidget *window);

    QVector<SkinElementModifier *> getSelectedModifiers() const;

signals:
    void signalCreateModifier(SkinElement *element, SkinElementModifier *newModifier);
    // oldModifier is the element's entry at the edited row; newModifier is a fresh object built by
    // the editor.
    void signalModifyModifier(SkinElement *element, SkinElementModifier *newModifier,
                              SkinElementModifier *oldModifier);
    // to is the target row, passed through unchanged from the drag.
    void signalRearrangeModifier(SkinElement *element, SkinElementModifier *modifier, int to);
    void signalDeleteModifier(SkinElement *element, SkinElementModifier *modifier);

protected:
    int itemCount() const override;
    QString getValueForRowColumn(int row, int column) override;
    void openEditor(int row) override;
    void deleteElement(int row) override;
    void rearrangeElement(int from, int to) override;
    void highlightElement(int row, int column) override;

private slots:
    void slotSendCommitModifier(SkinElementModifier *commitModifier);

private:
    // Null without an element or for a row outside the list.
    SkinElementModifier *modifierAt(int row) const;
};
