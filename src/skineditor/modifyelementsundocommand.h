#pragma once

#include "skineditor/skinpropertyids.h"

#include <QList>
#include <QUndoCommand>

class SkinElement;
class SkinModel2;

// Copies one property from a temporary source element into the target (or,
// without one, into every element selected at construction). Consecutive
// edits of the same property on the same targets merge; undo gives each
// target back only that property.
class ModifyElementsUndoCommand : public QUndoCommand
{
public:
    // Takes ownership of source.
    ModifyElementsUndoCommand(SkinModel2 *model, SkinElement *source,
                              SkinPropertyIds::PropertiesElements property,
                              SkinElement *target = nullptr, QUndoCommand *parent = nullptr);
    ~ModifyElementsUndoCommand() override;
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    void clearTempElements();
    const QList<SkinElement *> &targets() const { return m_targets; }

private:
    SkinModel2 *m_model;
    QList<SkinElement *> m_snapshots;
    QList<SkinElement *> m_targets;
    SkinElement *m_source;
    SkinPropertyIds::PropertiesElements m_property;
};
