/*
 * Builds the transform panel and ties its spin boxes and edit buttons to the project's transform
 * settings for the current row, column and state. Edits in a spin box become differences against
 * the stored crop, individual or dewobble values and are emitted. The update slots reload the spin
 * boxes from the project; a reloaded value equals the store, so it emits no difference. The five
 * checkable edit buttons act as one radio group run by exclusive() under m_guard, and each toggle
 * sets one public mode flag and announces it. Focusing a spin box switches to that box's editing
 * mode.
 */
#include "imageprocessing/transformparams.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjecttransform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The order matches m_offsets and the six difference arguments of signalDewobbleTransformChanged.
const char *const dewobbleKeys[] = {"majoroffx", "majoroffy", "minoroffx", "minoroffy", "rowoffx", "rowoffy"};

SfgConfigObjectTransform *transformNode(BwObjectProject *project)
{
    return project->config->imageProcessing->transform;
}

} // namespace

void FocusSpinBox::focusInEvent(QFocusEvent *event)
{
    // The signal comes before the base handler, so the mode switch runs before the box takes the
    // focus.
    emit focusIn();
    QSpinBox::focusInEvent(event);
}

FocusSpinBox *TransformParams::focusSpin(QWidget *parent, void (TransformParams::*edit)(bool))
{
    auto *spin = new FocusSpinBox(parent);
    spin->setRange(-10000, 10000);
    connect(spin, &FocusSpinBox::focusIn, this, [this, spin, edit] {
        // Focusing the anchor while major mode is on leaves the modes alone. Any other focus calls
        // its edit slot with true.
        if (edit == &TransformParams::slotEditDewobbleMajorToggled && spin == m_anchor && dewobbleMajorMode)
            return;
        (this->*edit)(true);
        // Focus is set again with the box's signals blocked, so a second focusIn from this call
        // does not re-enter the handler.
        const QSignalBlocker blocker(spin);
        spin->setFocus(Qt::OtherFocusReason);
    });
    return spin;
}

TransformParams::TransformParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    const bool enabled = transformNode(project)->enable();
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setChecked(enabled);
    const QIcon editIcon(QStringLiteral(":/images/edit.png"));
    // The buttons are neither default nor auto-default, so Enter in the dialog does not click
    // them.
    auto editButton = [&](QWidget *group) {
        auto *button = new QPushButton(editIcon, QString(), group);
        button->setCheckable(true);
        button->setDefault(false);
        button->setAutoDefault(false);
        return button;
    };
    // An "X:" / "Y:" line with its edit button.
    auto pairLine = [&](QWidget *group, FocusSpinBox *x, FocusSpinBox *y, QPushButton *button) {
        auto *line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("X:"), group));
        line->addWidget(x);
        line->addSpacing(10);
        line->addWidget(new QLabel(QStringLiteral("Y:"), group));
        line->addWidget(y);
        line->addStretch();
        line->addWidget(button);
        return line;
    };
    // Each group goes into m_groups, which the enable box switches as a whole and the layout lists
    // in creation order.
    auto group = [&](const QString &title) {
        auto *box = new QGroupBox(title, this);
        new QVBoxLayout(box);
        m_groups << box;
        return box;
    };

    QGroupBox *crop = group(tr("Crop"));
    m_cropX = focusSpin(crop, &TransformParams::slotEditCropToggled);
    m_cropY = focusSpin(crop, &TransformParams::slotEditCropToggled);
    m_buttons[EditCrop] = editButton(crop);
    static_cast<QVBoxLayout *>(crop->layout())->addLayout(pairLine(crop, m_cropX, m_cropY, m_buttons[EditCrop]));

    QGroupBox *individual = group(tr("Individual Offset"));
    for (auto &spin : m_ind)
        spin = focusSpin(individual, &TransformParams::slotEditIndTransformToggled);
    m_buttons[EditIndividual] = editButton(individual);
    static_cast<QVBoxLayout *>(individual->layout())
        ->addLayout(pairLine(individual, m_ind[0], m_ind[1], m_buttons[EditIndividual]));

    QGroupBox *dewobble = group(tr("Dewobble"));
    auto *dewobbleLayout = static_cast<QVBoxLayout *>(dewobble->layout());
    m_anchor = focusSpin(dewobble, &TransformParams::slotEditDewobbleMajorToggled);
    // The anchor is a column index from 0 to columns - 1; with no columns qMax keeps the range
    // 0..0. Wrapping takes a step past the last column back to 0.
    m_anchor->setRange(0, qMax(0, project->columns - 1));
    m_anchor->setWrapping(true);
    auto *anchorLine = new QHBoxLayout;
    anchorLine->addWidget(new QLabel(tr("Anchor Image:"), dewobble));
    anchorLine->addWidget(m_anchor);
    anchorLine->addStretch();
    dewobbleLayout->addLayout(anchorLine);
    dewobbleLayout->addSpacing(10);
    const QString offsetLabels[] = {tr("Offset Major:"), tr("Offset Minor:")};
    // Indexed by pair: 0 is major, 1 is minor and 2 is row.
    void (TransformParams::*dewobbleEdits[])(bool) = {&TransformParams::slotEditDewobbleMajorToggled,
                                                       &TransformParams::slotEditDewobbleMinorToggled,
                                                       &TransformParams::slotEditDewobbleRowToggled};
    for (int pair = 0; pair < 2; ++pair) {
        dewobbleLayout->addWidget(new QLabel(offsetLabels[pair], dewobble));
        // Pair p fills m_offsets[2p] and [2p + 1] and button EditMajor + p: major uses 0 and 1,
        // minor uses 2 and 3.
        m_offsets[2 * pair] = focusSpin(dewobble, dewobbleEdits[pair]);
        m_offsets[2 * pair + 1] = focusSpin(dewobble, dewobbleEdits[pair]);
        m_buttons[EditMajor + pair] = editButton(dewobble);
        dewobbleLayout->addLayout(
            pairLine(dewobble, m_offsets[2 * pair], m_offsets[2 * pair + 1], m_buttons[EditMajor + pair]));
    }
    // The row group exists only with two or more rows. Otherwise m_offsets[4], m_offsets[5] and
    // m_buttons[EditRow] stay null, and the loops and connections below skip them.
    if (project->rows >= 2) {
        QGroupBox *rowGroup = group(tr("Row Offset"));
        m_offsets[4] = focusSpin(rowGroup, dewobbleEdits[2]);
        m_offsets[5] = focusSpin(rowGroup, dewobbleEdits[2]);
        m_buttons[EditRow] = editButton(rowGroup);
        static_cast<QVBoxLayout *>(rowGroup->layout())
            ->addLayout(pairLine(rowGroup, m_offsets[4], m_offsets[5], m_buttons[EditRow]));
    }
    // Buttons are made square: their width is the crop button's hint height.
    const int side = m_buttons[EditCrop]->sizeHint().height();
    for (QPushButton *button : m_buttons)
        if (button)
            button->setFixedWidth(side);
    for (QGroupBox *box : std::as_const(m_groups))
        box->setEnabled(enabled);

    auto *display = new QGroupBox(tr("Display"), this);
    auto *displayLine = new QHBoxLayout(display);
    m_alphaSlider = new QSlider(Qt::Horizontal, display);
    m_alphaSlider->setFixedWidth(100);
    m_alphaSlider->setRange(0, 100);
    m_alphaSlider->setValue(20);
    auto *alphaSpin = new QSpinBox(display);
    alphaSpin->setRange(0, 100);
    alphaSpin->setSuffix(QStringLiteral("%"));
    alphaSpin->setValue(20);
    displayLine->addWidget(new QLabel(tr("Helper Alpha:"), display));
    displayLine->addWidget(m_alphaSlider);
    displayLine->addWidget(alphaSpin);
    displayLine->addStretch();
    m_groups << display;

    auto *enableRow = new QHBoxLayout;
    enableRow->addWidget(m_enable);
    enableRow->addStretch();
    enableRow->addSpacing(10);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(enableRow);
    // A stretch goes before the display group, which pushes it to the bottom.
    for (QGroupBox *box : std::as_const(m_groups)) {
        if (box == display)
            layout->addStretch();
        layout->addWidget(box);
    }

    // Crop is the first mode, matching cropTransformMode's default. toggled is not connected yet,
    // so nothing is announced.
    m_buttons[EditCrop]->setChecked(true);
    // Crop and current values are loaded before valueChanged is connected, so loading emits no
    // differences.
    slotCropChanged();
    setCurrentData();

    connect(m_enable, &QCheckBox::stateChanged, this, &TransformParams::slotEnableChanged);
    // Crop boxes compare with m_shown, the crop last loaded: shown left 100 and typed 120 emits
    // (20, 0, 0, 0). Width and height are not edited here.
    connect(m_cropX, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != m_shown.left())
            emit signalCropChanged(v - m_shown.left(), 0, 0, 0);
    });
    connect(m_cropY, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != m_shown.top())
            emit signalCropChanged(0, v - m_shown.top(), 0, 0);
    });
    for (int axis = 0; axis < 2; ++axis)
        connect(m_ind[axis], &QSpinBox::valueChanged, this, [this, axis] { individualChanged(axis); });
    connect(m_anchor, &QSpinBox::valueChanged, this, [this](int v) {
        const auto *node = transformNode(m_project)->getDewobbleTransformByRowState(m_row, m_state);
        // A missing dewobble node counts as anchor 0.
        const int stored = node ? node->anchorImage() : 0;
        if (v != stored)
            emit signalDewobbleAnchorImageChanged(m_row, m_state, v - stored);
    });
    for (int i = 0; i < 6; ++i)
        if (m_offsets[i])
            connect(m_offsets[i], &QSpinBox::valueChanged, this, [this, i] { dewobbleChanged(i); });
    connect(m_buttons[EditCrop], &QPushButton::toggled, this, &TransformParams::slotEditCropToggled);
    connect(m_buttons[EditIndividual], &QPushButton::toggled, this, &TransformParams::slotEditIndTransformToggled);
    connect(m_buttons[EditMajor], &QPushButton::toggled, this, &TransformParams::slotEditDewobbleMajorToggled);
    connect(m_buttons[EditMinor], &QPushButton::toggled, this, &TransformParams::slotEditDewobbleMinorToggled);
    if (m_buttons[EditRow])
        connect(m_buttons[EditRow], &QPushButton::toggled, this, &TransformParams::slotEditDewobbleRowToggled);
    // setValue emits only on a change, so the two-way link between slider and spin box stops after
    // one round.
    connect(m_alphaSlider, &QSlider::valueChanged, alphaSpin, &QSpinBox::setValue);
    connect(alphaSpin, &QSpinBox::valueChanged, m_alphaSlider, &QSlider::setValue);
    // Only the slider feeds the signal; spin box edits reach it through the slider.
    connect(m_alphaSlider, &QSlider::valueChanged, this, &TransformParams::signalHelperAlphaChanged);
}

void TransformParams::individualChanged(int axis)
{
    const auto *node = transformNode(m_project)->getIndividualTransformByRowColumnState(m_row, m_column, m_state);
    // A missing node counts as offset 0, e.g. stored offX 5 and spin 8 emits (3, 0, row, column,
    // state).
    const int stored = node ? (axis == 0 ? node->offX() : node->offY()) : 0;
    const int d = m_ind[axis]->value() - stored;
    if (d != 0)
        emit signalIndTransChanged(axis == 0 ? d : 0, axis == 1 ? d : 0, m_row, m_column, m_state);
}

void TransformParams::dewobbleChanged(int index)
{
    const auto *node = transformNode(m_project)->getDewobbleTransformByRowState(m_row, m_state);
    const int stored = node ? node->readValueInteger(dewobbleKeys[index], 0) : 0;
    // Only the edited entry is nonzero: minor y (index 3) going from 2 to -1 gives {0, 0, 0, -3,
    // 0, 0}.
    int d[6] = {0, 0, 0, 0, 0, 0};
    d[index] = m_offsets[index]->value() - stored;
    if (d[index] != 0)
        emit signalDewobbleTransformChanged(m_row, m_state, d[0], d[1], d[2], d[3], d[4], d[5]);
}

void TransformParams::setRowColumnState(int row, int column, int state)
{
    m_row = row;
    m_column = column;
    m_state = state;
    // setCurrentData's setValue calls do fire the change handlers, but they read the same row,
    // column and state, so every difference is 0.
    setCurrentData();
}

void TransformParams::setCurrentData()
{
    const auto *node = transformNode(m_project)->getIndividualTransformByRowColumnState(m_row, m_column, m_state);
    m_ind[0]->setValue(node ? node->offX() : 0);
    m_ind[1]->setValue(node ? node->offY() : 0);
    const auto *dewobble = transformNode(m_project)->getDewobbleTransformByRowState(m_row, m_state);
    m_anchor->setValue(dewobble ? dewobble->anchorImage() : 0);
    for (int i = 0; i < 6; ++i)
        if (m_offsets[i])
            m_offsets[i]->setValue(dewobble ? dewobble->readValueInteger(dewobbleKeys[i], 0) : 0);
}

void TransformParams::slotCropChanged()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    // m_shown is moved before setValue, whose handler compares with m_shown, so the reload gives a
    // difference of 0. The same holds for top.
    m_shown.moveLeft(crop->xpos());
    m_cropX->setValue(m_shown.left());
    m_shown.moveTop(crop->ypos());
    m_cropY->setValue(m_shown.top());
    m_shown.setWidth(crop->width());
    m_shown.setHeight(crop->height());
    update();
}

void TransformParams::slotIndTransChanged()
{
    const auto *node = transformNode(m_project)->getIndividualTransformByRowColumnState(m_row, m_column, m_state);
    m_ind[0]->setValue(node ? node->offX() : 0);
    m_ind[1]->setValue(node ? node->offY() : 0);
}

void TransformParams::slotDewobbleTransformChanged()
{
    setCurrentData();
    update();
}

void TransformParams::exclusive(Button button, bool on)
{
    // exclusive's own setChecked calls re-enter the toggle slots, which call exclusive again. The
    // guard turns those nested calls into no-ops, and dewobbleToggled reads it too.
    if (m_guard)
        return;
    m_guard = true;
    // The button is checked again even when on is false, so one button always stays checked.
    // Unchecking crop gives toggled(false), then this setChecked gives toggled(true) inside the
    // guard, so the slot sets cropTransformMode back to true.
    m_buttons[button]->setChecked(true);
    if (on)
        for (int i = 0; i < 5; ++i)
            if (i != button && m_buttons[i])
                m_buttons[i]->setChecked(false);
    m_guard = false;
}

void TransformParams::slotEditCropToggled(bool on)
{
    // Crop mode is announced only while the panel is shown, but the flag is kept either way.
    if (toolActive)
        emit signalToggleCropTransformMode(on);
    cropTransformMode = on;
    exclusive(EditCrop, on);
}

void TransformParams::slotEditIndTransformToggled(bool on)
{
    emit signalToggleIndividualTransformMode(on);
    individualTransformMode = on;
    exclusive(EditIndividual, on);
}

bool &TransformParams::dewobbleFlag(DewobbleType type)
{
    return type == DewobbleMajor ? dewobbleMajorMode : type == DewobbleMinor ? dewobbleMinorMode : dewobbleRowMode;
}

void TransformParams::dewobbleToggled(DewobbleType type, bool on)
{
    bool &mode = dewobbleFlag(type);
    // This needs DewobbleMajor, DewobbleMinor and DewobbleRow to convert to 0, 1 and 2, so that
    // they map to EditMajor, EditMinor and EditRow.
    const Button button = Button(EditMajor + int(type));
    if (on && !mode) {
        emit signalToggleDewobbleMode(true, type);
        mode = true;
    } else if (on) {
        // Outside a guarded call, switching on a mode that is already on only checks its button
        // again, with signals blocked, and announces nothing. Inside a guarded call it announces
        // the mode again.
        if (!m_guard) {
            const QSignalBlocker blocker(m_buttons[button]);
            m_buttons[button]->setChecked(true);
            return;
        }
        emit signalToggleDewobbleMode(true, type);
    } else {
        // Going from minor to major: major is announced and set first, then exclusive unchecks
        // minor. At that point majorMode is already true, so no "off" is sent.
        const bool other = (type != DewobbleMajor && dewobbleMajorMode) || (type != DewobbleMinor && dewobbleMinorMode)
                           || (type != DewobbleRow && dewobbleRowMode);
        // Editing goes on with the other type, which was already announced.
        if (!other)
            emit signalToggleDewobbleMode(false, type);
        mode = false;
    }
    exclusive(button, on);
}

void TransformParams::slotEditDewobbleMajorToggled(bool on)
{
    dewobbleToggled(DewobbleMajor, on);
}

void TransformParams::slotEditDewobbleMinorToggled(bool on)
{
    dewobbleToggled(DewobbleMinor, on);
}

void TransformParams::slotEditDewobbleRowToggled(bool on)
{
    dewobbleToggled(DewobbleRow, on);
}

void TransformParams::slotFocusDewobbleAnchorImage()
{
    // The blocker below stops focusIn from reaching focusSpin's handler, so the switch to major
    // mode is made here.
    if (!dewobbleMajorMode)
        slotEditDewobbleMajorToggled(true);
    const QSignalBlocker blocker(m_anchor);
    m_anchor->setFocus(Qt::OtherFocusReason);
}

void TransformParams::slotEnableChanged(int state)
{
    const bool on = state == Qt::Checked;
    transformNode(m_project)->setEnable(on);
    for (QGroupBox *box : std::as_const(m_groups))
        box->setEnabled(on);
    // Any enable change returns to crop mode: if major was checked, checking crop runs
    // slotEditCropToggled(true), and exclusive unchecks major.
    m_buttons[EditCrop]->setChecked(true);
    emit signalEnableTransformChanged();
}

void TransformParams::slotUpdateEnable()
{
    const bool on = transformNode(m_project)->enable();
    // Setting only on a difference avoids a stateChanged that would write the config again and
    // emit the signal.
    if (m_enable->isChecked() != on)
        m_enable->setChecked(on);
}
