/*
 * Builds the settings dialog for an HTML5 output on top of the shared output dialog base. The
 * constructor binds the item's HTML-specific config and builds each settings group. It then lays
 * the groups out in Settings, Advanced Settings, Multiresolution and HTML tabs. The group builders
 * bind their widgets to named properties of m_html through the base's helpers, so setConfig must
 * run before any of them. Once every widget exists, updateDataToUI runs, and only after that is
 * the multiresolution panel's automatic-level prompt connected.
 */
#include "dialogs/output/dialogobjectoutputhtml.h"

#include "dialogs/output/outputlevelspanel.h"
#include "foundation/bwappversion.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

DialogObjectOutputHtml::DialogObjectOutputHtml(QWidget *parent, BwObjectProject *project,
                                               SfgConfigObjectOutputItem *item)
    : DialogObjectOutput(parent, project)
{
    // Must come first: m_html starts null and is only set here, and every group builder below
    // passes it as the bound config object.
    setConfig(item);
    QGroupBox *image = createImageGroup();
    QGroupBox *display = createDisplayGroup();
    createFileOutputGroupBox(tr("%1 Config File (*.xml)").arg(appDisplayName()));
    QGroupBox *zoom = createZoomGroup(m_html, -9999, true);
    QGroupBox *autoPlay = createAutoPlayGroup(m_html, true);
    QGroupBox *skin = createSkinGroup();
    QGroupBox *control = createControlGroup();
    QGroupBox *hotspotText = createHotspotTextGroup(m_html);
    QGroupBox *polygons = createPolygonGroup(m_html);
    // With withFlashColumns false the levels panel has no memory and queue spins, and its level
    // rows have only a "Cache at startup" check.
    m_levels = new OutputLevelsPanel(this, project, item, false);
    // Matches the "*.xml" filter given to the file output group above.
    m_defaultSuffix = QStringLiteral("xml");
    // The kind "html5" selects the template subfolder that templateNames and templatePath search.
    // The call also builds m_htmlFrame, which the HTML tab needs further down.
    createHtmlWidget(QStringLiteral("html5"));
    QDialogButtonBox *buttons = createButtonBox();

    auto *tabs = new QTabWidget;
    auto *settings = new QWidget;
    auto *settingsGrid = new QGridLayout(settings);
    // Column 0 stacks image, display and auto play; column 1 stacks zoom and skin; the file output
    // group spans both columns on row 1.
    settingsGrid->addLayout(column({image, display, autoPlay}), 0, 0);
    settingsGrid->addLayout(column({zoom, skin}), 0, 1);
    settingsGrid->addWidget(m_outputGroup, 1, 0, 1, 2);
    tabs->addTab(settings, tr("Settings"));
    auto *advanced = new QWidget;
    auto *advancedBox = new QHBoxLayout(advanced);
    advancedBox->addLayout(column({control}));
    // Stretch factor 1 gives the hotspot text and polygon column all spare width, so the control
    // column stays at its natural size.
    advancedBox->addLayout(column({hotspotText, polygons}), 1);
    tabs->addTab(advanced, tr("Advanced Settings"));
    tabs->addTab(m_levels->page(), tr("Multiresolution"));
    tabs->addTab(m_htmlFrame, tr("HTML"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    setWindowTitle(tr("HTML5 Output"));

    // Runs only after every group, tab and the levels panel have been built.
    updateDataToUI();
    // Connected after updateDataToUI, so any toggle of the levels "Enabled" box while stored
    // values load does not yet reach levelEnabledToggled and cannot raise its "Automatically add
    // levels?" question.
    m_levels->enableAutomaticLevels();
}

void DialogObjectOutputHtml::setConfig(SfgConfigObjectOutputItem *item)
{
    DialogObjectOutput::setConfig(item);
    // qobject_cast yields null for an item of another class; createOutputDialog only builds this
    // dialog for SfgConfigObjectOutputHtmlCss items.
    m_html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item);
}

QGroupBox *DialogObjectOutputHtml::createImageGroup()
{
    auto *group = new QGroupBox(tr("Image Settings"));
    auto *grid = new QGridLayout(group);
    addImageWidthRow(grid, 10000);

    // Read after the width row is added, so the format row lands directly below it.
    const int row = grid->rowCount();
    addLocalLabel(tr("Format:"), grid, row);
    auto *formats = new QButtonGroup(group);
    auto *box = new QHBoxLayout;
    auto *jpeg = new QRadioButton(tr("JPEG"));
    auto *png = new QRadioButton(tr("PNG"));
    // The group ids (PNG 0, JPEG 1) are independent of the on-screen order, where JPEG comes
    // first; the bound "imageFormat" value goes through the group.
    formats->addButton(png, 0);
    formats->addButton(jpeg, 1);
    box->addWidget(jpeg);
    box->addWidget(png);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(formats, m_html, "imageFormat");

    // Quality runs from 1 to 100.
    addSliderSpin(grid, tr("Image Quality:"), 1, 100, m_html, "quality", QString(), QString());
    addLineEditPath(grid, tr("Image Output Path:"), m_html, "imagePath", tr("Directory for object images"),
                    m_project->basePath(true));
    addCheckBox(grid, tr("Preload:"), tr("preload all images"), m_html, "preloadImages");
    return group;
}

QGroupBox *DialogObjectOutputHtml::createDisplayGroup()
{
    auto *group = new QGroupBox(tr("Display"));
    auto *grid = new QGridLayout(group);
    addWindowSizeRows(grid, tr("Image Window Size:"), m_html);

    const int row = grid->rowCount();
    addLocalLabel(tr("Background:"), grid, row);
    auto *box = new QHBoxLayout;
    auto *visible = new QCheckBox;
    auto *color = new BwColorButton;
    box->addWidget(new QLabel(tr("Visible:")));
    box->addWidget(visible);
    box->addSpacing(5);
    box->addWidget(new QLabel(tr("Color:")));
    box->addWidget(color);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(visible, m_html, "background");
    registerUpdateWidget(color, m_html, "backgroundColor");
    visible->setChecked(true);
    governs(visible, {color});

    // The scaling entries are listed in the order of values 1, 2, 3, 4 and then 0, so value 0
    // comes last in the combo.
    addEnumCombo(grid, tr("Image Scaling:"), m_html, "imageScaling", enumEntries(htmlScalingTypeName, {1, 2, 3, 4, 0}));
    return group;
}

QGroupBox *DialogObjectOutputHtml::createSkinGroup()
{
    auto *group = new QGroupBox(tr("Skin"));
    auto *grid = new QGridLayout(group);
    QLabel *label = nullptr;
    addSkinRows(grid, m_html, &label);
    addCheckBox(grid, tr("Image Format:"), tr("Convert SVG to PNG"), m_html, "skinSvgToPng");
    addLineEditPath(grid, tr("Image Output Path:"), m_html, "skinImagePath", tr("Directory for Skin images"),
                    m_project->basePath(true));
    return group;
}

QGroupBox *DialogObjectOutputHtml::createControlGroup()
{
    auto *group = new QGroupBox(tr("Control"));
    auto *grid = new QGridLayout(group);
    // Sensitivity runs from 2 to 20.
    addSliderSpin(grid, tr("Sensitivity:"), 2, 20, m_html, "sensitivity", QString(), QString());
    addCheckBox(grid, tr("Movement:"), tr("Inertia"), m_html, "massSimulation");
    addCheckBox(grid, tr("Mouse:"), tr("Disable"), m_html, "mouseLocked");
    addCheckBox(grid, tr("Double-click:"), tr("Toggle Fullscreen"), m_html, "dblclickFullscreen");

    addMouseWheelRow(grid, m_html);
    addCheckBox(grid, tr("Keyboard:"), tr("Disable"), m_html, "keyboardLocked");
    return group;
}
