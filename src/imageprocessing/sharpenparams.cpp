/*
 * Builds the sharpen panel and keeps each slider, spin box and stored project value in step. Each
 * of the three rows pairs a slider holding ten times the value with a one-decimal spin box. The
 * spin box leads: the slider follows it, and a spin change is emitted as its difference from the
 * stored value, not written. The reread slots load the stored value back into the spin box, where
 * a value equal to the store emits nothing. Only the enable flag is written directly.
 */
#include "imageprocessing/sharpenparams.h"

#include "imageprocessing/paneltools.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectsharpen.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

int sliderValue(double x)
{
    // Rounds half up to the nearest tenth step, e.g. 1.25 gives floor(12.5 + 0.5) = 13.
    return int(std::floor(x * 10.0 + 0.5));
}

} // namespace

SharpenParams::SharpenParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    const bool enabled = project->config->imageProcessing->sharpen->enable();
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setChecked(enabled);
    m_reset = panelIconButton(QStringLiteral(":/images/reset.png"), tr("Reset Sharpen Parameters."), this);
    struct Row
    {
        const char *key;
        double defaultValue;
        double maximum;
        QString label;
        QString unit;
    };
    // The order must match the Amount, Radius, Threshold enum, because m_values is indexed by
    // those constants.
    const Row rows[] = {{"amount", 60.0, 200.0, tr("Amount:"), tr("%")},
                        {"radius", 1.2, 5.0, tr("Radius:"), tr("pixels")},
                        {"threshold", 0.0, 255.0, tr("Threshold:"), tr("levels")}};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setFixedWidth(120);
        // The range is in tenths: amount 0..2000, radius 0..50, threshold 0..2550.
        slider->setRange(0, int(rows[i].maximum * 10));
        // Without tracking, valueChanged comes only when the handle is released, so a drag emits
        // one difference rather than one per step.
        slider->setTracking(false);
        auto *spin = new QDoubleSpinBox(this);
        spin->setFixedWidth(50);
        spin->setDecimals(1);
        spin->setRange(0.0, rows[i].maximum);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_values[i] = Value{rows[i].key, rows[i].defaultValue, slider, spin};
        grid->addWidget(new QLabel(rows[i].label, this), i, 0, Qt::AlignRight);
        grid->addWidget(slider, i, 1, Qt::AlignLeft);
        grid->addWidget(spin, i, 2);
        grid->addWidget(new QLabel(rows[i].unit, this), i, 3);
        // The signals are not connected yet, so loading the initial values emits no differences.
        spin->setValue(stored(m_values[i]));
        slider->setValue(sliderValue(stored(m_values[i])));
        slider->setEnabled(enabled);
        spin->setEnabled(enabled);
    }
    m_reset->setEnabled(enabled);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panelEnableRow(m_enable, m_reset));
    layout->addSpacing(10);
    layout->addLayout(grid);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(m_enable, &QCheckBox::stateChanged, this, &SharpenParams::slotEnableChanged);
    connect(m_reset, &QPushButton::pressed, this, &SharpenParams::slotResetSharpen);
    for (int i = 0; i < 3; ++i) {
        const Value value = m_values[i];
        connect(value.spin, &QDoubleSpinBox::valueChanged, this, [this, i](double x) { spinChanged(m_values[i], x); });
        connect(value.slider, &QSlider::valueChanged, this, [value](int v) {
            // The check ends the slider-spin loop: spin 1.2 moves the slider to 12, whose
            // valueChanged gives 1.2 again, which matches the spin box, so nothing more happens.
            if (value.spin->value() != v / 10.0)
                value.spin->setValue(v / 10.0);
        });
    }
}

double SharpenParams::stored(const Value &value) const
{
    return m_project->config->imageProcessing->sharpen->readValueFloat(value.key, value.defaultValue);
}

void SharpenParams::spinChanged(const Value &value, double x)
{
    if (value.slider->value() != int(x * 10.0))
        value.slider->setValue(sliderValue(x));
    // Example: amount stored as 60 and typed as 75 emits +15. When the spin box only reflects a
    // reread, d is 0 and nothing is emitted.
    const double d = x - stored(value);
    if (d == 0)
        return;
    // The row is found by its spin box pointer; anything that is neither Amount nor Threshold is
    // Radius.
    if (value.spin == m_values[Amount].spin)
        emit signalSharpenAmountChanged(d);
    else if (value.spin == m_values[Threshold].spin)
        emit signalSharpenThresholdChanged(d);
    else
        emit signalSharpenRadiusChanged(d);
}

void SharpenParams::reread(const Value &value)
{
    // The value is set only when it differs, so rereading an unchanged value raises no
    // valueChanged.
    if (value.spin->value() != stored(value))
        value.spin->setValue(stored(value));
}

void SharpenParams::slotSharpenAmountChanged()
{
    reread(m_values[Amount]);
}

void SharpenParams::slotSharpenThresholdChanged()
{
    reread(m_values[Threshold]);
}

void SharpenParams::slotSharpenRadiusChanged()
{
    reread(m_values[Radius]);
}

void SharpenParams::slotResetSharpen()
{
    // Differences from the defaults 60, 0 and 1.2 to what the spin boxes show, e.g. amount showing
    // 80 gives -20. These defaults repeat the rows table and must stay in step with it.
    emit signalSharpenValuesChanged(60.0 - m_values[Amount].spin->value(), 0.0 - m_values[Threshold].spin->value(),
                                    1.2 - m_values[Radius].spin->value());
}

void SharpenParams::slotEnableChanged(int state)
{
    // Only Qt::Checked counts as on.
    const bool on = state == Qt::Checked;
    m_reset->setEnabled(on);
    for (const Value &value : m_values) {
        value.spin->setEnabled(on);
        value.slider->setEnabled(on);
    }
    m_project->config->imageProcessing->sharpen->setEnable(on);
    emit signalEnableSharpenChanged();
}

void SharpenParams::slotUpdateEnable()
{
    const bool on = m_project->config->imageProcessing->sharpen->enable();
    // Setting only on a difference avoids a stateChanged that would write the config again and
    // emit signalEnableSharpenChanged.
    if (m_enable->isChecked() != on)
        m_enable->setChecked(on);
}
