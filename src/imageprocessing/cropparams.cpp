/*
 * Builds the crop panel from the project's crop settings and turns edits into signals carrying
 * differences rather than new values: position and size against m_shown, colour against m_colour.
 * Settings come back through slotCropChanged and slotBGColorChanged, which update the stored
 * values before the controls, so the change signals those controls fire while being set find no
 * difference and emit nothing. The enable check box is the only control that writes to the config
 * directly. Orientation and transparency are compared with the config itself for the same reason.
 */
#include "imageprocessing/cropparams.h"

#include "foundation/widgets/bwcolorbutton.h"
#include "imageprocessing/paneltools.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *spin(int low, int high, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(low, high);
    return box;
}

} // namespace

CropParams::CropParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    SfgConfigObjectCrop *crop = project->config->imageProcessing->crop;
    const bool enabled = crop->enable();
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setChecked(enabled);
    m_reset = panelIconButton(QStringLiteral(":/images/reset.png"), tr("Reset Crop."), this);

    auto *cropGroup = new QGroupBox(tr("Crop"), this);
    auto *grid = new QGridLayout;
    // Config values outside these ranges are clamped by the boxes, while m_shown keeps the config
    // value.
    m_x = spin(-10000, 10000, cropGroup);
    m_y = spin(-10000, 10000, cropGroup);
    m_width = spin(0, 100000, cropGroup);
    m_height = spin(0, 100000, cropGroup);
    grid->addWidget(new QLabel(QStringLiteral("X:"), cropGroup), 0, 0);
    grid->addWidget(m_x, 0, 1);
    grid->addItem(new QSpacerItem(10, 10), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), cropGroup), 0, 3);
    grid->addWidget(m_y, 0, 4);
    grid->addWidget(new QLabel(tr("Width:"), cropGroup), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->addWidget(new QLabel(tr("Height:"), cropGroup), 1, 3);
    grid->addWidget(m_height, 1, 4);
    auto *cropRow = new QHBoxLayout(cropGroup);
    cropRow->addLayout(grid);
    cropRow->addStretch();

    auto *orientationGroup = new QGroupBox(tr("Orientation"), this);
    auto *orientationRow = new QHBoxLayout(orientationGroup);
    m_orientation = new QComboBox(orientationGroup);
    // Each item carries its angle as data, which slotCropChanged looks up with findData.
    for (int degrees : {0, 90, 180, 270})
        m_orientation->addItem(QString::number(degrees), degrees);
    orientationRow->addWidget(new QLabel(tr("Rotate Images:"), orientationGroup));
    orientationRow->addWidget(m_orientation);
    orientationRow->addWidget(new QLabel(QStringLiteral("\u00B0"), orientationGroup));
    orientationRow->addStretch();

    auto *backgroundGroup = new QGroupBox(tr("Background"), this);
    auto *backgroundRow = new QHBoxLayout(backgroundGroup);
    m_colourButton = new BwColorButton;
    m_colourButton->setUseAlpha(false);
    m_eyedropper = new EyedropperButton(tr("Pick a background color from the image."), backgroundGroup);
    m_transparent = new QCheckBox(tr("transparent"), backgroundGroup);
    backgroundRow->addWidget(new QLabel(tr("Color:"), backgroundGroup));
    backgroundRow->addWidget(m_colourButton);
    backgroundRow->addWidget(m_eyedropper);
    backgroundRow->addSpacing(10);
    backgroundRow->addWidget(m_transparent);
    backgroundRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panelEnableRow(m_enable, m_reset));
    layout->addSpacing(10);
    layout->addWidget(cropGroup);
    layout->addWidget(orientationGroup);
    layout->addSpacing(10);
    layout->addWidget(backgroundGroup);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Filled before the connections exist, so setting the initial values emits nothing.
    slotCropChanged();
    slotBGColorChanged();
    for (QWidget *w : std::initializer_list<QWidget *>{m_x, m_y, m_width, m_height, m_reset, m_colourButton,
                                                         m_eyedropper, m_transparent})
        w->setEnabled(enabled && (w != m_colourButton || !crop->bgTransparent()));

    connect(m_x, &QSpinBox::valueChanged, this, &CropParams::slotCropXChanged);
    connect(m_y, &QSpinBox::valueChanged, this, &CropParams::slotCropYChanged);
    connect(m_width, &QSpinBox::valueChanged, this, &CropParams::slotCropWidthChanged);
    connect(m_height, &QSpinBox::valueChanged, this, &CropParams::slotCropHeightChanged);
    connect(m_orientation, &QComboBox::currentIndexChanged, this, &CropParams::slotOrientationChanged);
    connect(m_reset, &QPushButton::pressed, this, &CropParams::slotResetCrop);
    connect(m_enable, &QCheckBox::stateChanged, this, &CropParams::slotEnableChanged);
    connect(m_colourButton, &BwColorButton::signalColorChanged, this, &CropParams::slotColorSwatchClicked);
    connect(m_transparent, &QCheckBox::stateChanged, this, &CropParams::slotBGTransparentChanged);
    connect(m_eyedropper, &EyedropperButton::modeChanged, this, &CropParams::signalEyedropperMode);
}

void CropParams::slotCropChanged()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    // Each part of m_shown is updated before its box, so the box's change signal sees no
    // difference and emits nothing.
    m_shown.moveLeft(crop->xpos());
    m_x->setValue(m_shown.left());
    m_shown.moveTop(crop->ypos());
    m_y->setValue(m_shown.top());
    m_shown.setWidth(crop->width());
    m_width->setValue(crop->width());
    m_shown.setHeight(crop->height());
    m_height->setValue(crop->height());
    // An angle not among the items gives index −1, which clears the selection.
    m_orientation->setCurrentIndex(m_orientation->findData(crop->orientation()));
    update();
}

void CropParams::slotCropXChanged()
{
    // Sends only the change: a box moved from 10 to 15 emits (5, 0, 0, 0).
    if (m_x->value() != m_shown.left())
        emit signalCropChanged(m_x->value() - m_shown.left(), 0, 0, 0);
}

void CropParams::slotCropYChanged()
{
    if (m_y->value() != m_shown.top())
        emit signalCropChanged(0, m_y->value() - m_shown.top(), 0, 0);
}

void CropParams::slotCropWidthChanged()
{
    if (m_width->value() != m_shown.width())
        emit signalCropChanged(0, 0, m_width->value() - m_shown.width(), 0);
}

void CropParams::slotCropHeightChanged()
{
    if (m_height->value() != m_shown.height())
        emit signalCropChanged(0, 0, 0, m_height->value() - m_shown.height());
}

void CropParams::slotOrientationChanged(int index)
{
    const int degrees = m_orientation->itemData(index).toInt();
    // Compared with the config so that setting the index from slotCropChanged emits nothing.
    if (degrees != m_project->config->imageProcessing->crop->orientation())
        emit signalOrientationChanged(degrees);
}

void CropParams::slotResetCrop()
{
    // Sends the values last shown, taken from the config.
    emit signalResetCrop(m_shown.left(), m_shown.top(), m_shown.width(), m_shown.height());
}

void CropParams::slotEnableChanged(int state)
{
    const bool on = state == Qt::Checked;
    // Written straight to the config, not through a signal.
    m_project->config->imageProcessing->crop->setEnable(on);
    for (QWidget *w : std::initializer_list<QWidget *>{m_x, m_y, m_width, m_height, m_reset, m_colourButton,
                                                         m_eyedropper, m_transparent})
        w->setEnabled(on);
    emit signalEnableCropChanged();
}

void CropParams::slotUpdateEnable()
{
    const bool on = m_project->config->imageProcessing->crop->enable();
    // Checking the box fires slotEnableChanged, which writes the same value back, updates the
    // controls and emits.
    if (m_enable->isChecked() != on)
        m_enable->setChecked(on);
}

void CropParams::emitColourChange(const QColor &colour)
{
    // Sends the change per channel: going from (200, 100, 50) to (210, 90, 50) emits (10, −10, 0,
    // false).
    if (colour != m_colour)
        emit signalBGColorChanged(colour.red() - m_colour.red(), colour.green() - m_colour.green(),
                                  colour.blue() - m_colour.blue(), false);
}

void CropParams::slotColorSwatchClicked(QColor color)
{
    emitColourChange(color);
}

void CropParams::setEyedropperMode(bool state)
{
    m_eyedropper->setMode(state);
}

void CropParams::setSampledColor(QColor, QColor processedColor)
{
    // Only the processed colour is used, and only while the eyedropper is on and the sample is
    // valid.
    if (m_eyedropper->mode() && processedColor.isValid())
        emitColourChange(processedColor);
}

void CropParams::slotBGTransparentChanged(int state)
{
    // Compared with the config so that setting the box from slotBGColorChanged emits nothing.
    if ((state == Qt::Checked) != m_project->config->imageProcessing->crop->bgTransparent())
        emit signalBGColorChanged(0, 0, 0, true);
}

void CropParams::slotBGColorChanged()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    // Stored before the button is set, so a colour echoed back by it compares equal and emits
    // nothing.
    m_colour = crop->bgColor();
    const bool transparent = crop->bgTransparent();
    m_colourButton->setColor(m_colour, false);
    m_transparent->setChecked(transparent);
    m_colourButton->setEnabled(!transparent);
    m_colourButton->setTransparent(transparent);
    m_eyedropper->setEnabled(!transparent);
    // The eyedropper is also switched off when the background becomes transparent.
    if (transparent)
        m_eyedropper->setChecked(false);
}
