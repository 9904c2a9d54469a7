/*
 * Builds the modal modifier dialog and loads the modifier at the given row when the table's
 * element has one. On OK it builds a new modifier from the fields and emits it before closing. The
 * edited flags start true, are reset after loading and set again by the spin boxes' valueChanged,
 * so only a touched field replaces the loaded value.
 */
#include "skineditor/panels/modifiereditor.h"

#include "skin/skinelement.h"
#include "skin/skinelementmodifier.h"
#include "skineditor/panels/edittable.h"
#include "skineditor/panels/skinproperties.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Type codes in display order: None, Move X, Move Y, Scale, Scale X, Scale Y, Rotate; each entry
// keeps its code as item data.
const int modifierTypeOrder[] = {0, 5, 6, 2, 3, 4, 1};
// Source codes in display order: None, Pan, Pan North, Tilt, FoV, then cos(Pan), cos(Tilt) and the
// rest in code order.
const int modifierSourceOrder[] = {0, 1, 2, 4, 6, 3, 5, 7, 8, 9, 10, 11};

// A value not among the items leaves the combo on its first entry, None.
void selectData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

ModifierEditor::ModifierEditor(int row, EditTable *table)
    : QDialog(table)
    , m_table(table)
{
    setWindowTitle(tr("Modifier Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *group = new QGroupBox(tr("Modifier"), this);
    layout->addWidget(group);
    auto *grid = new QGridLayout(group);

    m_type = new QComboBox(group);
    for (int value : modifierTypeOrder)
        m_type->addItem(SkinProperties::getModifierTypeString(SkinElementModifierType(value)), value);
    m_source = new QComboBox(group);
    for (int value : modifierSourceOrder)
        m_source->addItem(SkinProperties::getModifierSourceString(SkinElementModifierSource(value)), value);
    m_factor = new QDoubleSpinBox(group);
    m_factor->setRange(-999, 999);
    m_factor->setDecimals(3);
    m_factor->setValue(1.0);
    m_offset = new QDoubleSpinBox(group);
    m_offset->setRange(-9999, 9999);
    m_offset->setDecimals(1);
    m_offset->setValue(0.0);
    m_type->setObjectName(QStringLiteral("type"));
    m_source->setObjectName(QStringLiteral("source"));
    m_factor->setObjectName(QStringLiteral("factor"));
    m_offset->setObjectName(QStringLiteral("offset"));

    grid->addWidget(new QLabel(tr("Target:"), group), 0, 0);
    grid->addWidget(m_type, 0, 1);
    grid->addWidget(new QLabel(tr("Source:"), group), 1, 0);
    grid->addWidget(m_source, 1, 1);
    grid->addWidget(new QLabel(tr("Factor:"), group), 2, 0);
    grid->addWidget(m_factor, 2, 1);
    grid->addWidget(new QLabel(tr("Offset:"), group), 3, 0);
    grid->addWidget(m_offset, 3, 1);
    grid->setRowStretch(4, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ModifierEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ModifierEditor::reject);

    SkinElement *element = table->element();
    // A row past the last keeps the defaults: first type and source, factor 1, offset 0. Its
    // edited flags stay true, so the boxes' values are used.
    if (element && row >= 0 && row < element->modifiers.size()) {
        const SkinElementModifier *modifier = element->modifiers.at(row);
        selectData(m_type, modifier->type);
        selectData(m_source, modifier->source);
        m_factor->setValue(modifier->factor);
        m_offset->setValue(modifier->offset);
        m_loadedFactor = modifier->factor;
        m_loadedOffset = modifier->offset;
        m_factorEdited = false;
        m_offsetEdited = false;
    }
    // Connected only after loading, so filling the boxes does not mark them edited. A loaded
    // offset of 12345 shows as 9999 but is kept unless changed.
    connect(m_factor, &QDoubleSpinBox::valueChanged, this, [this] { m_factorEdited = true; });
    connect(m_offset, &QDoubleSpinBox::valueChanged, this, [this] { m_offsetEdited = true; });
}

void ModifierEditor::accept()
{
    auto *modifier = new SkinElementModifier(m_table->element());
    modifier->type = SkinElementModifierType(m_type->currentData().toInt());
    modifier->source = SkinElementModifierSource(m_source->currentData().toInt());
    modifier->factor = m_factorEdited ? float(m_factor->value()) : m_loadedFactor;
    modifier->offset = m_offsetEdited ? float(m_offset->value()) : m_loadedOffset;
    emit signalCommitModifier(modifier);
    QDialog::accept();
}
