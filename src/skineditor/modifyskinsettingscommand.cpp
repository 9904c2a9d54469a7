/*
 * Implements the canvas-setting command by mapping each setting to an int field of the skin. The
 * old value is read at construction; redo writes the new value and undo the old one. Merging keeps
 * this command's old value and takes the newer one's new value, so a run of changes undoes in one
 * step.
 */
#include "skineditor/modifyskinsettingscommand.h"

#include "skineditor/skinmodel2.h"

namespace {

using P = SkinPropertyIds;

// The skin field that holds a setting; null for an unknown one.
int *field(Skin *skin, P::CanvasProperties setting)
{
    switch (setting) {
    case P::CanvasWidth: return &skin->width;
    case P::CanvasHeight: return &skin->height;
    case P::CanvasGrid: return &skin->grid;
    case P::CanvasMarginTop: return &skin->margintop;
    case P::CanvasMarginBottom: return &skin->marginbottom;
    case P::CanvasMarginLeft: return &skin->marginleft;
    case P::CanvasMarginRight: return &skin->marginright;
    }
    // For an unknown setting value() gives 0, and write() stores nothing but still emits changed.
    return nullptr;
}

} // namespace

ModifySkinSettingsCommand::ModifySkinSettingsCommand(SkinModel2 *model, int value,
                                                     P::CanvasProperties setting,
                                                     QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_setting(setting), m_newValue(value),
      m_oldValue(ModifySkinSettingsCommand::value(model, setting))
{
}

int ModifySkinSettingsCommand::value(const Skin *skin, P::CanvasProperties setting)
{
    const int *f = field(const_cast<Skin *>(skin), setting);
    return f ? *f : 0;
}

void ModifySkinSettingsCommand::write(int value)
{
    if (int *f = field(m_model, m_setting))
        *f = value;
    emit m_model->changed();
}

void ModifySkinSettingsCommand::redo()
{
    write(m_newValue);
}

void ModifySkinSettingsCommand::undo()
{
    write(m_oldValue);
}

int ModifySkinSettingsCommand::id() const
{
    // The setting number is the id, so only commands on the same setting are offered for merging.
    return m_setting;
}

bool ModifySkinSettingsCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const ModifySkinSettingsCommand *>(other);
    if (!newer || newer->m_setting != m_setting)
        return false;
    // m_oldValue is untouched; undo still returns to the value before the first merged change.
    m_newValue = newer->m_newValue;
    return true;
}
