#pragma once

#include "skineditor/skinpropertyids.h"

#include <QUndoCommand>

class Skin;
class SkinModel2;

// Changes one canvas setting (window size, grid, a margin). Consecutive
// changes of the same setting merge.
class ModifySkinSettingsCommand : public QUndoCommand
{
public:
    ModifySkinSettingsCommand(SkinModel2 *model, int value,
                              SkinPropertyIds::CanvasProperties setting,
                              QUndoCommand *parent = nullptr);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    // The setting's value in the skin; 0 for an unknown setting.
    static int value(const Skin *skin, SkinPropertyIds::CanvasProperties setting);

private:
    void write(int value);

    SkinModel2 *m_model;
    SkinPropertyIds::CanvasProperties m_setting;
    int m_newValue;
    int m_oldValue;
};
