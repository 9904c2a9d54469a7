/*
 * Builds a dialog that edits one action of the element shown in an EditTable. Two combo boxes list
 * sources and types in the order of the tables below, each item carrying its number as data.
 * Changing the type relabels, shows or hides the value, second value and target fields through
 * rowTexts. When the type's target kind differs, it also refills the target list with element ids
 * or sound ids. On OK a new SkinElementAction is built from the fields and sent out through
 * signalCommitAction; the dialog changes no element itself.
 */
#include "skineditor/panels/actioneditor.h"

#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skineditor/panels/edittable.h"
#include "skineditor/panels/skinproperties.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Display order of the source and type combo boxes; each number is passed to SkinProperties for
// its text and stored as the item's data.
const int actionSourceOrder[] = {0, 3, 4, 5, 10, 6, 7, 8, 9, 1, 2, 11, 12, 15, 16, 13, 14};
const int actionTypeOrder[] = {0,  1,  2,  3,  4,  5,  6,  51, 52, 53, 13, 14, 12, 23, 24, 25, 9,  10,
                         11, 7,  8,  15, 16, 17, 18, 19, 20, 21, 22, 33, 32, 41, 29, 30, 31, 26,
                         27, 28, 42, 43, 44, 46, 45, 47, 48, 49, 50, 34, 35, 36, 37, 38};

// Labels for the value, second value and target rows; an empty label hides that row. targetKind 1
// fills the target list with sound ids, 0 with element ids.
struct RowTexts
{
    QString value;
    QString value2;
    QString target;
    int targetKind = 0;
};

// Types sharing a case share one layout; a type not listed gets all-empty texts, hiding all three
// rows. The tr disambiguation strings let translators tell apart the labels that are reused with
// different meanings.
RowTexts rowTexts(int type)
{
    const QString speed = ActionEditor::tr("Speed:");
    const QString target = ActionEditor::tr("Target:");
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 10: case 23:
        return {speed, {}, {}, 0};
    case 7: return {ActionEditor::tr("URL:"), ActionEditor::tr("Target:", "goto url"), {}, 0};
    case 8: return {ActionEditor::tr("URL:"), ActionEditor::tr("Pan/Tilt/FoV:", "goto next"), {}, 0};
    case 11: return {ActionEditor::tr("Pan/Tilt/FoV:"), speed, {}, 0};
    case 15: case 16: case 17: return {ActionEditor::tr("Offset X/Y:"), {}, target, 0};
    case 18: case 19: return {ActionEditor::tr("Offset X/Y (/Limit X/Y):"), {}, target, 0};
    case 20: case 21: case 22: return {ActionEditor::tr("Angle:"), {}, target, 0};
    case 26: case 27: case 28: return {ActionEditor::tr("Scale X/Y:"), {}, target, 0};
    case 29: case 30: case 31: return {ActionEditor::tr("Alpha:"), {}, target, 0};
    case 32: case 33: case 41: case 42: return {{}, {}, target, 0};
    case 43: return {ActionEditor::tr("Text:"), {}, target, 0};
    case 44: case 47: return {QStringLiteral("Loop:"), {}, target, 1};
    case 45: case 46: return {{}, {}, target, 1};
    case 48: return {QStringLiteral("Mode:"), {}, target, 1};
    case 49: case 50: return {ActionEditor::tr("Level:"), {}, target, 1};
    case 51: return {ActionEditor::tr("State:"), speed, {}, 0};
    case 52: case 53: return {ActionEditor::tr("Mode:"), {}, {}, 0};
    default: return {};
    }
}

} // namespace

ActionEditor::ActionEditor(int row, EditTable *table)
    : QDialog(table)
    , m_table(table)
{
    setWindowTitle(tr("Action Settings"));
    auto *layout = new QVBoxLayout(this);
    // A fixed size constraint makes the dialog shrink and grow as rows are hidden and shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *group = new QGroupBox(tr("Action"), this);
    layout->addWidget(group);
    auto *grid = new QGridLayout(group);

    m_sourceLabel = new QLabel(tr("Source:"), group);
    m_source = new QComboBox(group);
    for (int value : actionSourceOrder)
        m_source->addItem(SkinProperties::getActionSourceString(SkinElementActionSource(value)), value);
    m_actionLabel = new QLabel(tr("Action:"), group);
    m_action = new QComboBox(group);
    for (int value : actionTypeOrder)
        m_action->addItem(SkinProperties::getActionTypeString(SkinElementActionType(value)), value);
    m_valueLabel = new QLabel(group);
    m_value = new QLineEdit(group);
    m_value2Label = new QLabel(group);
    m_value2 = new QLineEdit(group);
    m_targetLabel = new QLabel(group);
    m_target = new QComboBox(group);
    m_target->setEditable(true);
    // Filled with element ids first so that m_targetKind, which starts at 0, matches the list
    // before cbActionChanged compares kinds.
    fillTargets(0);
    m_source->setObjectName(QStringLiteral("source"));
    m_action->setObjectName(QStringLiteral("action"));
    m_value->setObjectName(QStringLiteral("value"));
    m_value2->setObjectName(QStringLiteral("value2"));
    m_target->setObjectName(QStringLiteral("target"));

    grid->addWidget(m_sourceLabel, 0, 0);
    grid->addWidget(m_source, 0, 1);
    grid->addWidget(m_actionLabel, 1, 0);
    grid->addWidget(m_action, 1, 1);
    grid->addWidget(m_valueLabel, 2, 0);
    grid->addWidget(m_value, 2, 1);
    grid->addWidget(m_value2Label, 3, 0);
    grid->addWidget(m_value2, 3, 1);
    grid->addWidget(m_targetLabel, 4, 0);
    grid->addWidget(m_target, 4, 1);
    grid->setRowStretch(5, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ActionEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ActionEditor::reject);
    connect(m_action, &QComboBox::currentIndexChanged, this, &ActionEditor::cbActionChanged);
    // Called once by hand to lay out the rows for the first type; making the connection does not
    // fire the signal.
    cbActionChanged();

    SkinElement *element = table->element();
    // A row outside the element's actions (such as -1) leaves the defaults, so OK makes a new
    // action.
    if (element && row >= 0 && row < element->actions.size()) {
        const SkinElementAction *action = element->actions.at(row);
        // The type is chosen first because changing it fires cbActionChanged, which clears both
        // value fields and may refill the targets. The stored values are written afterwards so
        // they survive. setEditText also shows a target that is not in the list.
        selectValue(m_action, action->type, SkinProperties::getActionTypeString(action->type));
        selectValue(m_source, action->source, SkinProperties::getActionSourceString(action->source));
        m_value->setText(action->actionValue);
        m_value2->setText(action->actionValue2);
        m_target->setEditText(action->actionTarget);
    }
}

void ActionEditor::selectValue(QComboBox *combo, int value, const QString &name)
{
    // A value missing from the combo is appended and chosen, labelled with the name, or "Unknown
    // (99)" for value 99 with an empty name. Loading therefore never falls back silently to the
    // first item.
    int index = combo->findData(value);
    if (index < 0) {
        combo->addItem(name.isEmpty() ? tr("Unknown (%1)").arg(value) : name, value);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void ActionEditor::fillTargets(int kind)
{
    m_target->clear();
    m_target->addItems(kind == 1 ? m_table->soundIds() : m_table->elementIds());
    // m_targetKind records which list is shown so cbActionChanged rebuilds it only on a change of
    // kind.
    m_targetKind = kind;
}

void ActionEditor::cbActionChanged()
{
    const RowTexts texts = rowTexts(m_action->currentData().toInt());
    m_valueLabel->setText(texts.value);
    m_value2Label->setText(texts.value2);
    m_targetLabel->setText(texts.target);

    // The list is rebuilt only when the kind changes, and the typed target is kept. "_main" and
    // "$self" are swapped for each other on the way: "$self" becomes "_main" when moving to a type
    // with a sound target.
    if (texts.targetKind != m_targetKind) {
        QString current = m_target->currentText();
        if (texts.targetKind == 0 && current == QLatin1String("_main"))
            current = QStringLiteral("$self");
        else if (texts.targetKind == 1 && current == QLatin1String("$self"))
            current = QStringLiteral("_main");
        fillTargets(texts.targetKind);
        m_target->setEditText(current);
    }

    m_valueLabel->setVisible(!texts.value.isEmpty());
    m_value->setVisible(!texts.value.isEmpty());
    m_value2Label->setVisible(!texts.value2.isEmpty());
    m_value2->setVisible(!texts.value2.isEmpty());
    m_targetLabel->setVisible(!texts.target.isEmpty());
    m_target->setVisible(!texts.target.isEmpty());
    // Both values are cleared on every type change, since the same field means something else
    // under another type.
    m_value->clear();
    m_value2->clear();
}

void ActionEditor::accept()
{
    auto *action = new SkinElementAction(m_table->element());
    action->source = SkinElementActionSource(m_source->currentData().toInt());
    action->type = SkinElementActionType(m_action->currentData().toInt());
    action->actionValue = m_value->text();
    // isHidden reflects the explicit hide done by cbActionChanged, which isVisible would not
    // report reliably for a dialog not yet shown. A hidden second value is not stored.
    const bool value2Shown = !m_value2->isHidden();
    if (value2Shown)
        action->actionValue2 = m_value2->text();
    // When the target row is hidden, the action's target takes the second value's text instead.
    action->actionTarget = !m_target->isHidden() ? m_target->currentText() : m_value2->text();
    // The dialog keeps no pointer to the new action after emitting it.
    emit signalCommitAction(action);
    QDialog::accept();
}
