#pragma once

#include "skineditor/skinpropertyids.h"

#include <QByteArray>
#include <QString>
#include <QUndoCommand>

class SkinModel2;
class SkinSound;

// Undo commands on the skin's sound list. A sound a command holds out of
// the list belongs to the command.

// Appends a new sound with the id and MP3 data (level 1, loop 1).
class CreateSoundUndoCommand : public QUndoCommand
{
public:
    CreateSoundUndoCommand(SkinModel2 *model, const QString &id, QUndoCommand *parent = nullptr);
    ~CreateSoundUndoCommand() override;
    void undo() override;
    void redo() override;

    void setMp3Data(const QByteArray &data) { m_mp3Data = data; }
    SkinSound *sound() const { return m_sound; }

private:
    SkinModel2 *m_model;
    SkinSound *m_sound = nullptr;
    QString m_id;
    QByteArray m_mp3Data;
    bool m_owned = false;
};

class DeleteSoundUndoCommand : public QUndoCommand
{
public:
    DeleteSoundUndoCommand(SkinModel2 *model, SkinSound *sound, QUndoCommand *parent = nullptr);
    ~DeleteSoundUndoCommand() override;
    void undo() override;
    void redo() override;

private:
    SkinModel2 *m_model;
    SkinSound *m_sound;
    int m_index;
    bool m_owned = false;
};

// Makes the sound a copy of edited (a full copy with one value changed,
// taken over). Consecutive edits of the same value of one sound merge.
class ModifySoundUndoCommand : public QUndoCommand
{
public:
    ModifySoundUndoCommand(SkinModel2 *model, SkinSound *sound, SkinSound *edited,
                           SkinPropertyIds::PropertiesElements property,
                           QUndoCommand *parent = nullptr);
    ~ModifySoundUndoCommand() override;
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    SkinModel2 *m_model;
    SkinSound *m_sound;
    SkinSound *m_edited;
    SkinSound *m_backup;
    SkinPropertyIds::PropertiesElements m_property;
};
