/*
 * Edits one guide in a small modal form: orientation, position with a pixel or percent unit,
 * mirroring, project or global storage, and a lock. Given an existing guide, the form is filled
 * from it and the orientation choice is hidden, because the stored orientation and id are kept. On
 * OK, accept builds a new Guide from the form and emits it through guideEdited; Cancel only
 * closes. AddGuideWidget is a 17x17 icon that emits pressed when clicked without the right button.
 */
#include "imageprocessing/editguidedialog.h"

#include "imageprocessing/guide.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// The trailing stretch keeps each row's widgets packed to the left.
QHBoxLayout *line(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

} // namespace

EditGuideDialog::EditGuideDialog(Guide *guide, QWidget *parent)
    : QDialog(parent)
{
    auto *box = new QGroupBox(tr("Guide"), this);
    m_horizontal = new QRadioButton(tr("Horizontal"), box);
    m_vertical = new QRadioButton(tr("Vertical"), box);
    m_horizontal->setChecked(true);
    auto *orientationGroup = new QButtonGroup(box);
    orientationGroup->addButton(m_horizontal);
    orientationGroup->addButton(m_vertical);
    m_position = new QDoubleSpinBox(box);
    // Pixel limits to start with, matching the first unit entry; unitChanged swaps them when the
    // unit changes.
    m_position->setRange(-999999, 999999);
    m_position->setDecimals(0);
    m_unit = new QComboBox(box);
    m_unit->addItem(objectGuideUnitName.value(ObjectGuidePixels, tr("Pixels")), int(ObjectGuidePixels));
    m_unit->addItem(objectGuideUnitName.value(ObjectGuidePercent, tr("Percent")), int(ObjectGuidePercent));
    m_mirrored = new QCheckBox(tr("Mirrored"), box);
    m_project = new QRadioButton(tr("Project"), box);
    m_global = new QRadioButton(tr("Global"), box);
    m_project->setChecked(true);
    auto *storeGroup = new QButtonGroup(box);
    storeGroup->addButton(m_project);
    storeGroup->addButton(m_global);
    m_locked = new QCheckBox(tr("Locked"), box);
    auto *rows = new QVBoxLayout(box);
    rows->addLayout(line({m_horizontal, m_vertical}));
    rows->addLayout(line({new QLabel(tr("Position:"), box), m_position, m_unit}));
    rows->addLayout(line({m_mirrored}));
    rows->addLayout(line({m_project, m_global}));
    rows->addLayout(line({m_locked}));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(box);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &EditGuideDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EditGuideDialog::reject);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &EditGuideDialog::unitChanged);
    // A null guide means a new guide, so the form keeps its defaults: horizontal, pixels, project,
    // unlocked.
    if (!guide)
        return;
    m_existing = true;
    m_id = guide->id;
    m_orientation = guide->orientation;
    m_horizontal->hide();
    m_vertical->hide();
    m_horizontal->setChecked(guide->orientation == Qt::Horizontal);
    // The unit is set before the position: changing the index runs unitChanged, so a percent value
    // such as 12.5 keeps two decimals instead of being rounded under the pixel setting.
    m_unit->setCurrentIndex(m_unit->findData(int(guide->unit)));
    m_position->setValue(guide->position);
    m_mirrored->setChecked(guide->mirrored);
    (guide->global ? m_global : m_project)->setChecked(true);
    m_locked->setChecked(guide->locked);
}

void EditGuideDialog::unitChanged()
{
    // Pixels are whole numbers within plus or minus 999999; percent takes two decimals between 0
    // and 100, and QDoubleSpinBox clamps the value shown to the new range.
    if (m_unit->currentData().toInt() == ObjectGuidePixels) {
        m_position->setDecimals(0);
        m_position->setRange(-999999, 999999);
    } else {
        m_position->setDecimals(2);
        m_position->setRange(0, 100);
    }
}

void EditGuideDialog::accept()
{
    // A fresh Guide is built on every accept; an existing guide keeps its id and its orientation,
    // and a new one gets a new id.
    auto *guide = new Guide;
    if (m_existing) {
        guide->id = m_id;
        guide->orientation = m_orientation;
    } else {
        guide->id = QUuid::createUuid().toString();
        guide->orientation = m_horizontal->isChecked() ? Qt::Horizontal : Qt::Vertical;
    }
    guide->position = m_position->value();
    guide->unit = static_cast<ObjectGuideUnit>(m_unit->currentData().toInt());
    guide->mirrored = m_mirrored->isChecked() ? 1 : 0;
    guide->global = m_global->isChecked();
    guide->locked = m_locked->isChecked();
    emit guideEdited(guide);
    QDialog::accept();
}

void EditGuideDialog::reject()
{
    QDialog::reject();
}

AddGuideWidget::AddGuideWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(17, 17);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Add Guide."));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(this);
    label->setPixmap(QPixmap(QStringLiteral(":/images/add_ruler.png")));
    layout->addWidget(label);
}

void AddGuideWidget::mousePressEvent(QMouseEvent *event)
{
    // Any press made without the right button held emits pressed.
    if (!(event->buttons() & Qt::RightButton))
        emit pressed();
}
