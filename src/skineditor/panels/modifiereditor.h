#pragma once

#include <QDialog>

class EditTable;
class QComboBox;
class QDoubleSpinBox;
class SkinElementModifier;

// Dialog "Modifier Settings": edits one modifier of the table's element,
// or a new one for a row past the last.
class ModifierEditor : public QDialog
{
    Q_OBJECT

public:
    ModifierEditor(int row, EditTable *table);

signals:
    // The modifier built from the dialog; the receiver owns it.
    void signalCommitModifier(SkinElementModifier *modifier);

public slots:
    void accept() override;

private:
    EditTable *m_table;
    QComboBox *m_source;
    QComboBox *m_type;
    QDoubleSpinBox *m_offset;
    QDoubleSpinBox *m_factor;
    // The loaded values; kept unless the user changes the field, since
    // the fields show them rounded and clamped.
    float m_loadedOffset = 0.0f;
    float m_loadedFactor = 1.0f;
    bool m_offsetEdited = true;
    bool m_factorEdited = true;
};
