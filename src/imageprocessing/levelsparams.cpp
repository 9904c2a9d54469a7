/*
 * Builds the levels panel: a histogram with black, gamma and white fields under it, and
 * temperature and tint sliders with spin boxes and an eyedropper. The panel never writes level
 * values itself. Each edit is compared with the stored levels node, and only the difference goes
 * out through signalLevelsChanged. slotLevelsChanged later pulls the stored values back into the
 * widgets. Temperature and tint are shown in whole units, converted from the stored neutral colour
 * by tempTintUnits. The enable flag is the only value written here.
 */
#include "imageprocessing/levelsparams.h"

#include "image/bwcolor.h"
#include "imageprocessing/histogramwidget.h"
#include "imageprocessing/imagewidget.h"
#include "imageprocessing/paneltools.h"
#include "imageprocessing/resetslider.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One style sheet per white-balance slider, indexed like the rows: 0 for temperature, 1 for tint.
// Both draw a thin gradient groove and a handle image hung below it.
const char *const grooves[] = {
    "QSlider::groove:horizontal {height:3px; padding: 0px -8px; margin: 0px 8px; background: "
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #5351b0, stop:1 #c8c600);}QSlider::handle:horizontal "
    "{image: url(:/images/whitepoint.png); margin: 0px 0 -17px 0;}",
    "QSlider::groove:horizontal {height:3px; padding: 0px -8px; margin: 0px 8px; background: "
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #a5589e, stop:1 #5aa058);}QSlider::handle:horizontal "
    "{image: url(:/images/whitepoint.png); margin: 0px 0 -17px 0;}"};

// The validator is passed in rather than made here, so the black and white fields share one 0–255
// validator owned by the panel. With a validator set, editingFinished only fires for acceptable
// text.
QLineEdit *levelField(QValidator *validator, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setFixedWidth(35);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(validator);
    return field;
}

// Short path to the levels node; every comparison in the panel reads the stored values through it
// at the moment of the edit.
SfgConfigObjectLevels *levelsNode(BwObjectProject *project)
{
    return project->config->imageProcessing->levels;
}

} // namespace

// Widgets are filled from the stored values before any edit signal is connected, so building the
// panel emits no level change.
LevelsParams::LevelsParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    const SfgConfigObjectLevels *levels = levelsNode(project);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setChecked(levels->enable());
    m_reset = panelIconButton(QStringLiteral(":/images/reset.png"), tr("Reset Levels."), this);
    // The histogram runs from black on the left to white on the right in
    // every language; the fields stand under their handles.
    auto *graph = new QWidget(this);
    graph->setLayoutDirection(Qt::LeftToRight);
    m_histogram = new HistogramWidget(project, graph);
    m_histogram->setFixedHeight(140);
    m_histogram->setMinimumWidth(100);
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *levelRange = new QIntValidator(0, 255, this);
    m_black = levelField(levelRange, graph);
    // Gamma is limited to 0–10 with two decimals in plain notation, matching the two-decimal text
    // written here and in slotLevelsChanged.
    auto *gammaRange = new QDoubleValidator(0.0, 10.0, 2, this);
    gammaRange->setNotation(QDoubleValidator::StandardNotation);
    m_gamma = levelField(gammaRange, graph);
    m_white = levelField(levelRange, graph);

    auto *balance = new QGroupBox(tr("White Balance"), this);
    auto *rows = new QGridLayout;
    QLabel *tempLabel = new QLabel(tr("Temp:"), balance);
    QLabel *tintLabel = new QLabel(tr("Tint:"), balance);
    // Both labels get the wider of the two widths so the two slider rows start at the same x.
    const int labelWidth = qMax(tempLabel->sizeHint().width(), tintLabel->sizeHint().width());
    QSlider *sliders[2];
    QSpinBox *spins[2];
    for (int i = 0; i < 2; ++i) {
        sliders[i] = new ResetSlider(Qt::Horizontal, balance);
        sliders[i]->setRange(-100, 100);
        sliders[i]->setFixedHeight(30);
        sliders[i]->setMinimumWidth(100);
        // Without tracking, a drag reports one value on release, so a drag becomes one level
        // change rather than one per step.
        sliders[i]->setTracking(false);
        sliders[i]->setStyleSheet(QString::fromLatin1(grooves[i]));
        // The colour of the groove runs left to right in every language.
        sliders[i]->setLayoutDirection(Qt::LeftToRight);
        spins[i] = new QSpinBox(balance);
        spins[i]->setRange(-100, 100);
        spins[i]->setFixedWidth(30);
        spins[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        QLabel *label = i == 0 ? tempLabel : tintLabel;
        label->setFixedWidth(labelWidth);
        rows->addWidget(label, i, 0);
        rows->addWidget(sliders[i], i, 1);
        rows->addWidget(spins[i], i, 2);
    }
    m_tempSlider = sliders[0];
    m_tintSlider = sliders[1];
    m_tempSpin = spins[0];
    m_tintSpin = spins[1];
    m_eyedropper = new EyedropperButton(tr("Pick a neutral color."), balance);
    auto *balanceRow = new QHBoxLayout(balance);
    balanceRow->addLayout(rows);
    balanceRow->addSpacing(2);
    balanceRow->addWidget(m_eyedropper);

    auto *graphColumn = new QVBoxLayout(graph);
    graphColumn->setContentsMargins(0, 0, 0, 0);
    graphColumn->addWidget(m_histogram);
    auto *fields = new QHBoxLayout;
    fields->addWidget(m_black);
    fields->addStretch();
    fields->addWidget(m_gamma);
    fields->addStretch();
    fields->addWidget(m_white);
    graphColumn->addLayout(fields);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(panelEnableRow(m_enable, m_reset));
    layout->addWidget(graph);
    layout->addSpacing(10);
    layout->addWidget(balance);
    setMaximumWidth(320);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_black->setText(QString::number(levels->blackPoint()));
    m_gamma->setText(QString::number(double(levels->gamma()), 'f', 2));
    m_white->setText(QString::number(levels->whitePoint()));
    int temp = 0, tint = 0;
    storedUnits(temp, tint);
    // Slider first, then the spin box from the slider, so a stored value outside -100..100 shows
    // clamped in both. The spin boxes reach tempEdited and tintEdited only through the connects
    // below, so nothing is emitted here.
    for (auto pair : {std::make_pair(m_tempSlider, m_tempSpin), std::make_pair(m_tintSlider, m_tintSpin)}) {
        pair.first->setValue(pair.first == m_tempSlider ? temp : tint);
        pair.second->setValue(pair.first->value());
        connect(pair.first, &QSlider::valueChanged, pair.second, &QSpinBox::setValue);
    }
    // Controls follow the stored enable flag from the start, the same way slotEnableChanged sets
    // them later.
    for (QWidget *w : editors())
        w->setEnabled(levels->enable());

    connect(m_histogram, &HistogramWidget::signalLevelsChanged, this, &LevelsParams::slotHistogramChanged);
    connect(m_black, &QLineEdit::editingFinished, this, &LevelsParams::blackPointEdited);
    connect(m_gamma, &QLineEdit::editingFinished, this, &LevelsParams::gammaEdited);
    connect(m_white, &QLineEdit::editingFinished, this, &LevelsParams::whitePointEdited);
    // The slider drives the spin box, so a released slider and a typed value both arrive here.
    connect(m_tempSpin, &QSpinBox::valueChanged, this, &LevelsParams::tempEdited);
    connect(m_tintSpin, &QSpinBox::valueChanged, this, &LevelsParams::tintEdited);
    connect(m_reset, &QPushButton::pressed, this, &LevelsParams::slotResetLevels);
    connect(m_enable, &QCheckBox::stateChanged, this, &LevelsParams::slotEnableChanged);
    connect(m_eyedropper, &EyedropperButton::modeChanged, this, &LevelsParams::signalEyedropperMode);
}

// Every control the enable flag switches; the enable box itself is left out so levels can be
// turned back on.
QList<QWidget *> LevelsParams::editors() const
{
    return {m_histogram, m_black,    m_gamma,    m_white,   m_reset,
            m_tempSlider, m_tintSlider, m_tempSpin, m_tintSpin, m_eyedropper};
}

// Scales the temperature and tint from toTempTint by 200 and rounds to whole units: a temperature
// of 0.125 gives 25, so the slider range -100..100 covers -0.5..0.5.
void LevelsParams::tempTintUnits(float red, float green, float blue, int &temp, int &tint)
{
    float t = 0, n = 0;
    BwColor(red, green, blue, 0).toTempTint(t, n);
    temp = int(ImageWidget::round(200.0 * double(t)));
    tint = int(ImageWidget::round(200.0 * double(n)));
}

// Stored neutral colour in the same whole units the sliders show; the edit slots subtract this to
// build their differences.
void LevelsParams::storedUnits(int &temp, int &tint) const
{
    const SfgConfigObjectLevels *levels = levelsNode(m_project);
    tempTintUnits(levels->neutralColorRed(), levels->neutralColorGreen(), levels->neutralColorBlue(), temp, tint);
}

void LevelsParams::setImage(BwImage *image)
{
    m_histogram->setImage(image);
}

// Histogram drags only move black, gamma and white, so temperature and tint go out as zero.
void LevelsParams::slotHistogramChanged(int dblack, float dgamma, int dwhite)
{
    emit signalLevelsChanged(dblack, dgamma, dwhite, 0, 0);
}

// A black point within 10 of the stored white point is refused and the field shows the stored
// value again; otherwise only the difference goes out. With white 200 and black 100, typing 195
// restores 100 and typing 150 emits +50. The stored value changes only when the receiver applies
// that difference.
void LevelsParams::blackPointEdited()
{
    const SfgConfigObjectLevels *levels = levelsNode(m_project);
    const int black = levels->blackPoint(), value = m_black->text().toInt();
    if (value > levels->whitePoint() - 10)
        m_black->setText(QString::number(black));
    else if (value != black)
        emit signalLevelsChanged(value - black, 0, 0, 0, 0);
}

// Mirror of blackPointEdited: a white point less than 10 above the black point is refused. With
// black 40 and white 255, typing 45 restores 255 and typing 200 emits -55.
void LevelsParams::whitePointEdited()
{
    const SfgConfigObjectLevels *levels = levelsNode(m_project);
    const int white = levels->whitePoint(), value = m_white->text().toInt();
    if (value < levels->blackPoint() + 10)
        m_white->setText(QString::number(white));
    else if (value != white)
        emit signalLevelsChanged(0, 0, value - white, 0, 0);
}

// Difference between the typed gamma and the stored one; an unchanged value sends nothing.
void LevelsParams::gammaEdited()
{
    const float d = m_gamma->text().toFloat() - levelsNode(m_project)->gamma();
    if (d != 0)
        emit signalLevelsChanged(0, d, 0, 0, 0);
}

// The argument is ignored; the spin value is compared with the stored neutral colour in units.
// Stored 10 and spin 25 emit a temperature difference of 15. The same value arriving again after
// slotLevelsChanged emits nothing.
void LevelsParams::tempEdited(int)
{
    int temp = 0, tint = 0;
    storedUnits(temp, tint);
    if (m_tempSpin->value() != temp)
        emit signalLevelsChanged(0, 0, 0, m_tempSpin->value() - temp, 0);
}

// Same as tempEdited, for the tint.
void LevelsParams::tintEdited(int)
{
    int temp = 0, tint = 0;
    storedUnits(temp, tint);
    if (m_tintSpin->value() != tint)
        emit signalLevelsChanged(0, 0, 0, 0, m_tintSpin->value() - tint);
}

void LevelsParams::setEyedropperMode(bool state)
{
    m_eyedropper->setMode(state);
}

void LevelsParams::setSampledColor(QColor originalColor, QColor)
{
    // A sample without red or blue has no temperature.
    if (!m_eyedropper->mode() || originalColor.redF() <= 0 || originalColor.blueF() <= 0)
        return;
    // Uses the unprocessed colour and sends the difference that would bring the stored units to
    // the sample's. With a stored temperature of 5 units and a sample at 30, the temperature
    // difference is 25.
    int sampledTemp = 0, sampledTint = 0, temp = 0, tint = 0;
    tempTintUnits(originalColor.redF(), originalColor.greenF(), originalColor.blueF(), sampledTemp, sampledTint);
    storedUnits(temp, tint);
    if (sampledTemp != temp || sampledTint != tint)
        emit signalLevelsChanged(0, 0, 0, sampledTemp - temp, sampledTint - tint);
}

// Sends the differences that bring black to 0, gamma to 1, white to 255 and temperature and tint
// to 0 units. Black 12, gamma 1.4 and white 240 give -12, -0.4 and +15.
void LevelsParams::slotResetLevels()
{
    const SfgConfigObjectLevels *levels = levelsNode(m_project);
    int temp = 0, tint = 0;
    storedUnits(temp, tint);
    emit signalLevelsChanged(-levels->blackPoint(), 1.0f - levels->gamma(), 255 - levels->whitePoint(), -temp,
                             -tint);
}

// The panel's only stored write. The editors follow the box before signalEnableLevelsChanged tells
// listeners.
void LevelsParams::slotEnableChanged(int state)
{
    const bool on = state == Qt::Checked;
    levelsNode(m_project)->setEnable(on);
    for (QWidget *w : editors())
        w->setEnabled(on);
    emit signalEnableLevelsChanged();
}

// The box is set only when it differs, which avoids a needless stateChanged. When it does differ,
// slotEnableChanged runs, writes the same value back and emits signalEnableLevelsChanged.
void LevelsParams::slotUpdateEnable()
{
    const bool on = levelsNode(m_project)->enable();
    if (m_enable->isChecked() != on)
        m_enable->setChecked(on);
}

// Pulls the stored values into the widgets after a change was applied. Each field is written only
// when it differs, so text that already matches stays untouched. Setting a slider passes its value
// to the spin box, and tempEdited or tintEdited then finds it equal to the stored units and emits
// nothing.
void LevelsParams::slotLevelsChanged()
{
    const SfgConfigObjectLevels *levels = levelsNode(m_project);
    m_histogram->update();
    if (m_black->text().toInt() != levels->blackPoint())
        m_black->setText(QString::number(levels->blackPoint()));
    if (m_gamma->text().toDouble() != double(levels->gamma()))
        m_gamma->setText(QString::number(double(levels->gamma()), 'f', 2));
    if (m_white->text().toInt() != levels->whitePoint())
        m_white->setText(QString::number(levels->whitePoint()));
    int temp = 0, tint = 0;
    storedUnits(temp, tint);
    if (m_tempSlider->value() != temp)
        m_tempSlider->setValue(temp);
    if (m_tintSlider->value() != tint)
        m_tintSlider->setValue(tint);
}
