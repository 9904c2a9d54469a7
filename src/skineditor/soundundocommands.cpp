/*
 * Undo commands that add, remove and edit entries of the model's sound list. A flag records when a
 * sound is held outside the list, and only then does the destructor free it; the modify command
 * owns its edited copy and its backup for its whole life. Every redo and undo ends with the
 * model's changed() so the views refresh.
 */
#include "skineditor/soundundocommands.h"

#include "skineditor/skinmodel2.h"
#include "skin/skinsound.h"

#include <algorithm>

CreateSoundUndoCommand::CreateSoundUndoCommand(SkinModel2 *model, const QString &id,
                                               QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_id(id)
{
}

CreateSoundUndoCommand::~CreateSoundUndoCommand()
{
    if (m_owned)
        delete m_sound;
}

void CreateSoundUndoCommand::redo()
{
    // The sound is made on the first redo only; a redo after an undo puts the same object back.
    if (!m_sound) {
        m_sound = new SkinSound(m_model);
        m_sound->id = m_id;
        m_sound->mp3data = m_mp3Data;
        m_sound->level = 1.0f;
        m_sound->loop = 1;
    }
    m_model->sounds.append(m_sound);
    m_owned = false;
    emit m_model->changed();
}

void CreateSoundUndoCommand::undo()
{
    m_model->sounds.removeOne(m_sound);
    m_model->forgetSound(m_sound);
    m_owned = true;
    emit m_model->changed();
}

// m_index is the position at construction, or -1 when the sound is not in the list; then redo and
// undo only emit changed().
DeleteSoundUndoCommand::DeleteSoundUndoCommand(SkinModel2 *model, SkinSound *sound,
                                               QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_sound(sound), m_index(model->sounds.indexOf(sound))
{
}

DeleteSoundUndoCommand::~DeleteSoundUndoCommand()
{
    if (m_owned)
        delete m_sound;
}

void DeleteSoundUndoCommand::redo()
{
    if (m_index >= 0 && m_model->sounds.removeOne(m_sound)) {
        m_owned = true;
        m_model->forgetSound(m_sound);
    }
    emit m_model->changed();
}

void DeleteSoundUndoCommand::undo()
{
    if (m_owned) {
        // Clamped because the list may have shrunk: index 5 into a list of 3 inserts at 3.
        m_model->sounds.insert(std::clamp(m_index, 0, int(m_model->sounds.size())), m_sound);
        m_owned = false;
    }
    emit m_model->changed();
}

ModifySoundUndoCommand::ModifySoundUndoCommand(SkinModel2 *model, SkinSound *sound,
                                               SkinSound *edited,
                                               SkinPropertyIds::PropertiesElements property,
                                               QUndoCommand *parent)
    : QUndoCommand(parent), m_model(model), m_sound(sound), m_edited(edited),
      m_backup(new SkinSound(model)), m_property(property)
{
}

ModifySoundUndoCommand::~ModifySoundUndoCommand()
{
    delete m_edited;
    delete m_backup;
}

// The backup is taken on each redo just before overwriting, so undo restores the state from the
// moment the command was last applied.
void ModifySoundUndoCommand::redo()
{
    *m_backup = *m_sound;
    *m_sound = *m_edited;
    emit m_model->changed();
}

void ModifySoundUndoCommand::undo()
{
    *m_sound = *m_backup;
    emit m_model->changed();
}

// The property number serves as the merge id, so QUndoStack only tries to merge edits of the same
// property.
int ModifySoundUndoCommand::id() const
{
    return m_property;
}

bool ModifySoundUndoCommand::mergeWith(const QUndoCommand *other)
{
    // Only the named value is copied into m_edited, and a later redo applies it. Example: level
    // 1.0 edited to 0.5 and then to 0.3 becomes one step; undo gives 1.0 and redo gives 0.3.
    const auto *newer = dynamic_cast<const ModifySoundUndoCommand *>(other);
    if (!newer || newer->m_sound != m_sound || newer->m_property != m_property)
        return false;
    switch (m_property) {
    case SkinPropertyIds::PropSoundId: m_edited->id = newer->m_edited->id; return true;
    case SkinPropertyIds::PropSoundLevel: m_edited->level = newer->m_edited->level; return true;
    case SkinPropertyIds::PropSoundLoop: m_edited->loop = newer->m_edited->loop; return true;
    case SkinPropertyIds::PropSoundFrame: m_edited->frame = newer->m_edited->frame; return true;
    default: return false;
    }
}
