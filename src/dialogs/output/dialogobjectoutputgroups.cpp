// Groups and rows that several output dialogs share.

#include "dialogs/output/dialogobjectoutput.h"

#include "foundation/widgets/bwcolorbutton.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobjectoutputhotspotstyle.h"
#include "project/sfgconfigobjectoutputplayer.h"
#include "project/sfgconfigobjectoutputplayerhotspottext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QSpinBox *sizeSpin(const QString &toolTip = QString())
{
    // Shared by the window size, zoom centre and hotspot box size rows: range 0 to 9999 in steps
    // of 10. createZoomGroup later lowers the minimum for the centre spins.
    auto *spin = new QSpinBox;
    spin->setRange(0, 9999);
    spin->setSingleStep(10);
    spin->setToolTip(toolTip);
    return spin;
}

QLabel *rowLabel(QGridLayout *grid, const QString &text, int row)
{
    // Unlike addLocalLabel, this returns the label so a caller can add it to the widgets a check
    // box enables.
    auto *label = new QLabel(text);
    grid->addWidget(label, row, 0);
    return label;
}

} // namespace

void DialogObjectOutput::governs(QCheckBox *check, const QList<QWidget *> &widgets, bool invert)
{
    // A widget is enabled when the check state differs from invert. With invert true, a checked
    // "auto" box disables the spin it governs. The lambda keeps its own copy of the widget list.
    auto apply = [widgets, invert](bool on) {
        for (QWidget *widget : widgets)
            widget->setEnabled(on != invert);
    };
    // The check box is the connection context, so the connection ends when the check box is
    // destroyed.
    connect(check, &QCheckBox::toggled, check, apply);
    // Applied once now, so the governed widgets match the current state without waiting for a
    // toggle.
    apply(check->isChecked());
}

QSpinBox *DialogObjectOutput::addImageWidthRow(QGridLayout *grid, int maximum)
{
    auto *spin = new QSpinBox;
    spin->setRange(0, maximum);
    spin->setSingleStep(10);
    // The spin is bound to the item's tileWidth, and the "auto" box below to tileWidthAuto.
    addWidgetHLayout(grid, tr("Image Width:"), spin, m_item, "tileWidth");
    auto *autoBox = new QCheckBox(tr("auto"));
    // Positions 1 and 2 of the row box just created put "px" and the "auto" box after the spin.
    m_lastRowBox->insertWidget(1, new QLabel(tr("px")));
    m_lastRowBox->insertWidget(2, autoBox);
    registerUpdateWidget(autoBox, m_item, "tileWidthAuto");
    // Checked by default, which disables the width spin until a loaded value or the user clears
    // the box.
    autoBox->setChecked(true);
    governs(autoBox, {spin}, true);
    return spin;
}

void DialogObjectOutput::addWindowSizeRows(QGridLayout *grid, const QString &label, SfgConfigObjectOutputPlayer *player)
{
    const int row = grid->rowCount();
    addLocalLabel(label, grid, row);
    // These spins and the aspect box fill the base members, so windowSizeChanged can work with
    // whichever player dialog built these rows.
    m_widthBox = sizeSpin(tr("Window Width"));
    m_heightBox = sizeSpin(tr("Window Height"));
    auto *box = new QHBoxLayout;
    box->addWidget(m_widthBox);
    box->addWidget(new QLabel(tr("x")));
    box->addWidget(m_heightBox);
    box->addWidget(new QLabel(tr("px")));
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(m_widthBox, player, "windowWidth");
    registerUpdateWidget(m_heightBox, player, "windowHeight");
    // Both spins report changes to windowSizeChanged, which can keep the other dimension in step
    // when the aspect ratio is kept.
    connect(m_widthBox, &QSpinBox::valueChanged, this, &DialogObjectOutput::windowSizeChanged);
    connect(m_heightBox, &QSpinBox::valueChanged, this, &DialogObjectOutput::windowSizeChanged);
    m_aspectBox = addCheckBox(grid, QString(), tr("Keep aspect ratio"), player, "keepWindowAspectRatio");
}

QGroupBox *DialogObjectOutput::createZoomGroup(SfgConfigObjectOutputPlayer *player, int centerMinimum, bool autoMove)
{
    auto *group = new QGroupBox(tr("Zoom"));
    auto *grid = new QGridLayout(group);
    QCheckBox *enable = addCheckBoxNoLabel(grid, tr("Enable zoom"), player, "allowZoom");
    QList<QWidget *> governed;
    governed << addDoubleSpin(grid, tr("Default:"), 1, 99, player, "zoomDefault", 2, QString());
    governed << addDoubleSpin(grid, tr("Maximum:"), 1, 99, player, "zoomMax", 2, QString());
    const int row = grid->rowCount();
    addLocalLabel(tr("Center:"), grid, row);
    auto *box = new QHBoxLayout;
    for (const char *property : {"centerX", "centerY"}) {
        QSpinBox *spin = sizeSpin();
        // This overrides sizeSpin's minimum of 0. The Flash dialog passes -9999.
        spin->setMinimum(centerMinimum);
        box->addWidget(spin);
        registerUpdateWidget(spin, player, property);
        governed << spin;
    }
    box->addStretch();
    grid->addLayout(box, row, 1);
    if (autoMove)
        governed << addCheckBox(grid, tr("Move:"), tr("Auto move mode"), player, "autoMoveMode");
    // Checked by default. Clearing "Enable zoom" disables the default, maximum, centre and, when
    // present, move rows, but not the check box itself.
    enable->setChecked(true);
    governs(enable, governed);
    return group;
}

QGroupBox *DialogObjectOutput::createAutoPlayGroup(SfgConfigObjectOutputPlayer *player, bool full)
{
    auto *group = new QGroupBox(tr("Auto Play"));
    auto *grid = new QGridLayout(group);
    // Modes 0 to 2 are always offered. Mode 3 is added only for the full group.
    QList<int> modes{0, 1, 2};
    if (full)
        modes << 3;
    addEnumCombo(grid, tr("Mode:"), player, "autoPlay", enumEntries(qtvrAutoPlayTypeName, modes));
    // Only the full group allows negative speeds, down to -100, a step of 0.1 and the "Delay:"
    // row.
    QDoubleSpinBox *speed = addDoubleSpin(grid, tr("Speed:"), full ? -100 : 0, 100, player, "autoPlaySpeed", 2, QString());
    if (full) {
        speed->setSingleStep(0.1);
        addDoubleSpin(grid, tr("Delay:"), 0, 10000, player, "autoPlayDelay", 1, QString());
    }
    return group;
}

QGroupBox *DialogObjectOutput::createHotspotTextGroup(SfgConfigObjectOutputPlayer *player)
{
    SfgConfigObjectOutputPlayerHotspotText *text = player->hotspotText;
    auto *group = new QGroupBox(tr("Hotspot Text Box"));
    auto *grid = new QGridLayout(group);
    QCheckBox *enable = addCheckBoxNoLabel(grid, tr("Enabled"), text, "enabled");
    QList<QWidget *> all;

    int row = grid->rowCount();
    all << rowLabel(grid, tr("Size:"), row);
    QSpinBox *width = sizeSpin();
    QSpinBox *height = sizeSpin();
    auto *times = new QLabel(tr("x"));
    auto *autoSize = new QCheckBox(tr("Auto"));
    auto *box = new QHBoxLayout;
    for (QWidget *widget : QList<QWidget *>{width, times, height, autoSize})
        box->addWidget(widget);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(width, text, "width");
    registerUpdateWidget(height, text, "height");
    registerUpdateWidget(autoSize, text, "autoSize");
    all << width << times << height << autoSize;

    // Colour rows: an optional "Visible:" box that enables the colour button.
    auto colorRow = [&](const QString &label, const char *visible, const char *color, QHBoxLayout *extra) {
        const int line = grid->rowCount();
        all << rowLabel(grid, label, line);
        auto *rowBox = new QHBoxLayout;
        auto *button = new BwColorButton;
        if (visible) {
            auto *visibleLabel = new QLabel(tr("Visible:"));
            auto *check = new QCheckBox;
            rowBox->addWidget(visibleLabel);
            rowBox->addWidget(check);
            rowBox->addSpacing(5);
            registerUpdateWidget(check, text, visible);
            // Checked by default, so the colour button stays enabled until a loaded value or the
            // user clears "Visible:".
            check->setChecked(true);
            governs(check, {button});
            all << visibleLabel << check;
        }
        auto *colorLabel = new QLabel(tr("Color:"));
        rowBox->addWidget(colorLabel);
        rowBox->addWidget(button);
        registerUpdateWidget(button, text, color);
        all << colorLabel << button;
        if (extra)
            rowBox->addLayout(extra);
        rowBox->addStretch();
        grid->addLayout(rowBox, line, 1);
    };
    auto *wrapBox = new QHBoxLayout;
    auto *wrap = new QCheckBox(tr("Word Wrap"));
    wrapBox->addWidget(wrap);
    registerUpdateWidget(wrap, text, "textWrap");
    all << wrap;
    colorRow(tr("Text:"), nullptr, "textColor", wrapBox);
    colorRow(tr("Background:"), "background", "backgroundColor", nullptr);
    auto *radiusBox = new QHBoxLayout;
    auto *radiusLabel = new QLabel(tr("Radius:"));
    auto *radius = new QSpinBox;
    radius->setRange(0, 99);
    radiusBox->addWidget(radiusLabel);
    radiusBox->addWidget(radius);
    registerUpdateWidget(radius, text, "borderRadius");
    all << radiusLabel << radius;
    colorRow(tr("Border:"), "border", "borderColor", radiusBox);
    // The trailing stretch row keeps the rows at the top of the group when the column is taller
    // than the group.
    grid->setRowStretch(grid->rowCount(), 1);

    // With "Auto" checked, the "x" label and the height spin are disabled. The width spin stays
    // editable.
    autoSize->setChecked(true);
    governs(autoSize, {times, height}, true);
    enable->setChecked(true);
    // Every widget of the group is collected in all, so clearing "Enabled" disables the whole box
    // apart from its own check box.
    governs(enable, all);
    return group;
}

QGroupBox *DialogObjectOutput::createPolygonGroup(SfgConfigObjectOutputPlayer *player)
{
    SfgConfigObjectOutputHotspotStyle *style = player->hotspotStyle;
    auto *group = new QGroupBox(tr("Polygon Hotspots"));
    auto *grid = new QGridLayout(group);
    // The view mode entries are listed in the order 0, 1, 2, 3, with -1 last.
    addEnumCombo(grid, tr("View Mode:"), style, "viewMode", enumEntries(polygonModeName, {0, 1, 2, 3, -1}));
    addColorButton(grid, tr("Background Color:"), style, "backgroundColor")->setUseAlpha(true);
    addColorButton(grid, tr("Border Color:"), style, "borderColor")->setUseAlpha(true);
    return group;
}

QWidget *DialogObjectOutput::addSkinRows(QGridLayout *grid, QObject *node, QLabel **label)
{
    const int row = grid->rowCount();
    addLocalLabel(tr("Skin:"), grid, row);
    *label = m_lastLabel;
    m_skinBox = new QComboBox;
    // The skin combo is editable, so a skin file outside the listed ones can be typed in.
    m_skinBox->setEditable(true);
    m_skinBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(m_skinBox, row, 1);
    registerUpdateWidget(m_skinBox, node, "skinFile");

    auto *buttons = new QWidget;
    auto *box = new QHBoxLayout(buttons);
    box->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QToolButton;
    edit->setText(tr("Edit..."));
    // Usable once the application provides a skin editor.
    edit->setEnabled(bool(skinEditorHook().open));
    auto *file = new QToolButton;
    file->setText(tr("File..."));
    box->addWidget(edit);
    box->addWidget(file);
    box->addStretch();
    // The Edit and File buttons sit on the row below the combo, in the same column.
    grid->addWidget(buttons, grid->rowCount(), 1);
    connect(edit, &QToolButton::clicked, this, &DialogObjectOutput::openSkinEditor);
    connect(file, &QToolButton::clicked, this, &DialogObjectOutput::openSkinFile);
    // This is a virtual call, so a derived dialog's override also runs here even if its own combos
    // are not built yet.
    updateSkinList();
    return buttons;
}

void DialogObjectOutput::addMouseWheelRow(QGridLayout *grid, SfgConfigObjectOutputPlayer *player)
{
    const int row = grid->rowCount();
    addLocalLabel(tr("Mouse Wheel:"), grid, row);
    auto *box = new QHBoxLayout;
    auto *locked = new QCheckBox(tr("Disable"));
    auto *invert = new QCheckBox(tr("Invert"));
    auto *speed = new QDoubleSpinBox;
    speed->setRange(0, 100);
    // The wheel speed ranges from 0 to 100 with one decimal and a step of 0.1.
    speed->setDecimals(1);
    speed->setSingleStep(0.1);
    box->addWidget(locked);
    box->addWidget(invert);
    box->addWidget(new QLabel(tr("Speed:")));
    box->addWidget(speed);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(locked, player, "lockedWheel");
    registerUpdateWidget(invert, player, "invertWheel");
    registerUpdateWidget(speed, player, "speedWheel");
}

QVBoxLayout *DialogObjectOutput::column(const QList<QWidget *> &groups)
{
    auto *box = new QVBoxLayout;
    for (QWidget *group : groups)
        box->addWidget(group);
    // The final stretch keeps the groups packed at the top of the column instead of spreading them
    // over its height.
    box->addStretch();
    return box;
}
