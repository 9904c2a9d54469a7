/*
 * Builds the mask panel: feather, mask colour with an eyedropper, four border check boxes and, for
 * the polygon selected in the view, reuse flags with copy buttons. Colour and feather edits go out
 * as differences from the values last read by updateParams. Borders go out as the four new flags.
 * Reuse changes and copies go out carrying m_poly, the panel's own copy of the selected polygon.
 * Only the enable flag is written to the project here.
 */
#include "imageprocessing/maskparams.h"

#include "foundation/widgets/bwcolorbutton.h"
#include "imageprocessing/paneltools.h"
#include "project/bwobjectproject.h"
#include "project/polystring.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

SfgConfigObjectMasks *masksNode(BwObjectProject *project)
{
    return project->config->imageProcessing->masks;
}

// Same order as m_border and the arguments of signalMaskBordersChanged: top, bottom, left, right.
const char *const borderKeys[] = {"masktop", "maskbottom", "maskleft", "maskright"};

} // namespace

MaskParams::MaskParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    const bool enabled = masksNode(project)->enable();
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setChecked(enabled);
    m_feather = new QSpinBox(this);
    m_feather->setRange(0, 1000);
    // Made without a parent; it becomes a child of the panel once colourRow is added to the
    // installed main layout.
    m_colourButton = new BwColorButton;
    m_colourButton->setUseAlpha(false);
    m_eyedropper = new EyedropperButton(tr("Pick a mask color from the image."), this);
    auto *featherRow = new QHBoxLayout;
    featherRow->addWidget(new QLabel(tr("Feather:"), this));
    featherRow->addWidget(m_feather);
    featherRow->addStretch();
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(tr("Color:"), this));
    colourRow->addWidget(m_colourButton);
    colourRow->addWidget(m_eyedropper);
    colourRow->addStretch();

    m_borders = new QGroupBox(tr("Mask from Border"), this);
    auto *borderColumn = new QVBoxLayout(m_borders);
    const QString borderNames[] = {tr("Top"), tr("Bottom"), tr("Left"), tr("Right")};
    for (int i = 0; i < 4; ++i) {
        m_border[i] = new QCheckBox(borderNames[i], m_borders);
        borderColumn->addWidget(m_border[i]);
        // clicked fires for user clicks only, so updateParams can set the boxes without sending a
        // border change.
        connect(m_border[i], &QCheckBox::clicked, this, &MaskParams::slotMaskBordersChanged);
    }

    m_active = new QGroupBox(tr("Active Polygon"), this);
    auto *activeRows = new QGridLayout(m_active);
    // Columns always get a reuse box and copy button. Rows and states get them only when the
    // project has more than one, so their grid rows may stay empty and their m_reuse entries stay
    // null.
    const bool present[] = {true, project->rows > 1, project->states > 1};
    const QString reuseTexts[] = {tr("Reuse in all columns"), tr("Reuse in all rows"), tr("Reuse in all states")};
    const QString copyTips[] = {tr("Copy mask to all columns."), tr("Copy mask to all rows."),
                                tr("Copy mask to all states.")};
    for (int i = 0; i < 3; ++i) {
        if (!present[i])
            continue;
        m_reuse[i] = new QCheckBox(reuseTexts[i], m_active);
        QPushButton *copy = panelIconButton(QStringLiteral(":/images/copy_mask.png"), copyTips[i], m_active);
        activeRows->addWidget(m_reuse[i], i, 0);
        activeRows->setColumnStretch(1, 1);
        activeRows->addWidget(copy, i, 2);
        connect(m_reuse[i], &QCheckBox::clicked, this, &MaskParams::slotParamsChanged);
        // The copy goes out with a pointer to m_poly. The buttons sit in m_active, which is
        // disabled while no polygon is selected.
        connect(copy, &QPushButton::pressed, this, [this, i] {
            if (!confirmCopy(Direction(i)))
                return;
            if (i == Columns)
                emit signalCopyMaskColumn(&m_poly);
            else if (i == Rows)
                emit signalCopyMaskRow(&m_poly);
            else
                emit signalCopyMaskState(&m_poly);
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panelEnableRow(m_enable, nullptr));
    layout->addSpacing(10);
    layout->addLayout(featherRow);
    layout->addLayout(colourRow);
    layout->addSpacing(10);
    layout->addWidget(m_borders);
    layout->addSpacing(10);
    layout->addWidget(m_active);
    // Nothing on the picture shows how a polygon begins.
    auto *hint = new QLabel(tr("Double-click on the picture to start a polygon, click to add corners, "
                               "right-click to finish it."),
                            this);
    hint->setObjectName(QStringLiteral("drawingHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Filled from the stored values before anything is connected, so nothing is emitted; m_active
    // is left to the slotMaskPolySelected call at the end.
    updateParams();
    for (QWidget *w : std::initializer_list<QWidget *>{m_borders, m_feather, m_colourButton, m_eyedropper})
        w->setEnabled(enabled);
    connect(m_enable, &QCheckBox::stateChanged, this, &MaskParams::slotEnableChanged);
    connect(m_feather, &QSpinBox::editingFinished, this, &MaskParams::slotFeatherChanged);
    connect(m_colourButton, &BwColorButton::signalColorChanged, this, &MaskParams::slotColorSwatchClicked);
    connect(m_eyedropper, &EyedropperButton::modeChanged, this, &MaskParams::signalEyedropperMode);
    // Starts with no selection, which also disables the active-polygon group.
    slotMaskPolySelected(nullptr);
}

// texts is indexed by Direction, so its order must stay Columns, Rows, States.
bool MaskParams::confirmCopy(Direction direction)
{
    const QString texts[] = {tr("This will create a copy of the mask in every column."),
                             tr("This will create a copy of the mask in every row."),
                             tr("This will create a copy of the mask in every state.")};
    return QMessageBox::warning(this, tr("Copy Mask"), texts[direction] + QLatin1Char('\n') + tr("Are you sure?"),
                                QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void MaskParams::setEyedropperMode(bool state)
{
    m_eyedropper->setMode(state);
}

// Differences are taken from m_colour, the colour read by the last updateParams, not from the
// button. Stored (10, 20, 30) and a pick of (15, 20, 0) send (5, 0, -30) with no feather change.
void MaskParams::emitColourChange(const QColor &colour)
{
    if (colour != m_colour)
        emit signalMaskParamsChanged(colour.red() - m_colour.red(), colour.green() - m_colour.green(),
                                     colour.blue() - m_colour.blue(), 0);
}

void MaskParams::slotColorSwatchClicked(QColor color)
{
    emitColourChange(color);
}

// This panel takes the processed colour, unlike the levels panel; an invalid colour is ignored.
void MaskParams::setSampledColor(QColor, QColor processedColor)
{
    if (m_eyedropper->mode() && processedColor.isValid())
        emitColourChange(processedColor);
}

// Compared with the stored feather on editingFinished, so a typed value sends one difference.
void MaskParams::slotFeatherChanged()
{
    const int stored = masksNode(m_project)->feather();
    if (m_feather->value() != stored)
        emit signalMaskParamsChanged(0, 0, 0, m_feather->value() - stored);
}

void MaskParams::slotMaskBordersChanged()
{
    emit signalMaskBordersChanged(m_border[0]->isChecked(), m_border[1]->isChecked(), m_border[2]->isChecked(),
                                  m_border[3]->isChecked());
}

// Nothing changes without a selected polygon. Reuse flags with no box keep the value m_poly
// already had.
void MaskParams::slotParamsChanged()
{
    if (m_poly.id.isEmpty())
        return;
    m_poly.reuseColumn = m_reuse[Columns]->isChecked();
    if (m_reuse[Rows])
        m_poly.reuseRow = m_reuse[Rows]->isChecked();
    if (m_reuse[States])
        m_poly.reuseState = m_reuse[States]->isChecked();
    emit signalModifyMaskPoly(&m_poly);
}

// A null polygon clears every box. setChecked does not emit clicked, so this never sends a change.
void MaskParams::showReuseFlags(const BwMaskPoly *stored)
{
    const bool flags[] = {stored && stored->reuseColumn, stored && stored->reuseRow, stored && stored->reuseState};
    for (int i = 0; i < 3; ++i)
        if (m_reuse[i])
            m_reuse[i]->setChecked(flags[i]);
}

namespace {

// The stored polygon with `id`, read into `poly`; false when there is none.
bool readStored(BwObjectProject *project, const QString &id, BwMaskPoly &poly)
{
    // An empty id means no selection and skips the lookup. Only the reuse flags are read into
    // poly.
    const SfgConfigObjectMaskPoly *node = id.isEmpty() ? nullptr : masksNode(project)->getPolygonById(id);
    if (!node)
        return false;
    poly.reuseColumn = node->reuseColumn();
    poly.reuseRow = node->reuseRow();
    poly.reuseState = node->reuseState();
    return true;
}

} // namespace

// Keeps the view's polygon but shows the reuse flags as stored. A null polygon, or one no longer
// stored, clears the selection and disables the group; otherwise the group follows the enable
// flag.
void MaskParams::slotMaskPolySelected(BwMaskPoly *maskPoly)
{
    m_poly = maskPoly ? *maskPoly : BwMaskPoly();
    BwMaskPoly stored;
    if (!readStored(m_project, m_poly.id, stored)) {
        m_poly = BwMaskPoly();
        m_active->setEnabled(false);
        showReuseFlags(nullptr);
        return;
    }
    m_active->setEnabled(masksNode(m_project)->enable());
    showReuseFlags(&stored);
}

// Re-checks the selection first, because its stored polygon may have been removed since it was
// chosen. m_colour is reset here and is the base of later colour differences.
void MaskParams::updateParams()
{
    if (!m_poly.id.isEmpty()) {
        BwMaskPoly stored;
        if (readStored(m_project, m_poly.id, stored)) {
            showReuseFlags(&stored);
        } else {
            m_active->setEnabled(false);
            showReuseFlags(nullptr);
            m_poly = BwMaskPoly();
        }
    }
    const SfgConfigObjectMasks *masks = masksNode(m_project);
    m_colour = masks->color();
    m_colourButton->setColor(m_colour, false);
    m_feather->setValue(masks->feather());
    for (int i = 0; i < 4; ++i)
        m_border[i]->setChecked(masks->readValueInteger(borderKeys[i], 0) != 0);
}

void MaskParams::slotEnableChanged(int state)
{
    const bool on = state == Qt::Checked;
    masksNode(m_project)->setEnable(on);
    for (QWidget *w : std::initializer_list<QWidget *>{m_borders, m_feather, m_colourButton, m_eyedropper})
        w->setEnabled(on);
    // The active group needs both the enable flag and a selected polygon.
    m_active->setEnabled(on && !m_poly.id.isEmpty());
    emit signalEnableMasksChanged();
}

// The box is set only when it differs. A change then runs slotEnableChanged, which writes the same
// value back and emits signalEnableMasksChanged.
void MaskParams::slotUpdateEnable()
{
    const bool on = masksNode(m_project)->enable();
    if (m_enable->isChecked() != on)
        m_enable->setChecked(on);
}
