/*
 * Builds the Flash output settings dialog. The constructor creates each group, using the shared
 * base helpers and the Flash-specific builders below, then arranges them into tabs. Each control
 * is registered against a property of m_flash or of its loading sub-objects, so setConfig must run
 * before any builder reads m_flash. updateControls switches between Flash 9, which shows the skin
 * rows, and Flash 8, which shows the external controller rows and a Loading tab inserted at index
 * 1. It also enables image scaling only for one stage scaling entry. updateSkinList adds the
 * controller folder's SWF files to the base skin list.
 */
#include "dialogs/output/dialogobjectoutputflash.h"

#include "dialogs/output/outputlevelspanel.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "image/bwimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputflashloadbar.h"
#include "project/sfgconfigobjectoutputflashloadimage.h"
#include "project/sfgconfigobjectoutputflashloadtext.h"
#include "skin/skin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Spin boxes with small labels in one box, each bound to a property.
QHBoxLayout *labelledSpins(BwDialog *dialog, QObject *node, const QList<QPair<QString, const char *>> &spins)
{
    // The row box is returned unfinished so the caller can append colour buttons, an edit field or
    // a stretch before adding it to a grid. Each spin gets the range 0 to 9999 in steps of 10,
    // with its label placed just before it.
    auto *box = new QHBoxLayout;
    for (const auto &spin : spins) {
        auto *widget = new QSpinBox;
        widget->setRange(0, 9999);
        widget->setSingleStep(10);
        box->addWidget(new QLabel(spin.first));
        box->addWidget(widget);
        dialog->registerUpdateWidget(widget, node, spin.second);
    }
    return box;
}

BwColorButton *labelledColor(BwDialog *dialog, QHBoxLayout *box, const QString &label, QObject *node,
                             const char *property, bool alpha)
{
    // The label and button are appended to an existing row box. alpha decides whether the colour
    // includes an alpha channel: the loading bar's border and fill use it, the loading text colour
    // does not.
    auto *button = new BwColorButton;
    button->setUseAlpha(alpha);
    box->addWidget(new QLabel(label));
    box->addWidget(button);
    dialog->registerUpdateWidget(button, node, property);
    return button;
}

} // namespace

DialogObjectOutputFlash::DialogObjectOutputFlash(QWidget *parent, BwObjectProject *project,
                                                 SfgConfigObjectOutputItem *item)
    : DialogObjectOutput(parent, project)
{
    // This must come first: it sets m_item and m_flash, which every builder below binds to, and
    // createLoadingGroup dereferences m_flash->loading.
    setConfig(item);
    QGroupBox *image = createImageGroup();
    QGroupBox *display = createDisplayGroup();
    createFileOutputGroupBox(tr("Adobe Flash (*.swf)"));
    // A centre minimum of -9999 lets the Flash player take negative centre coordinates, and true
    // adds the "Auto move mode" row to the zoom group.
    QGroupBox *zoom = createZoomGroup(m_flash, -9999, true);
    // The smoothing row goes into the zoom group's own grid. The cast holds because
    // createZoomGroup gives the group a QGridLayout.
    addCheckBox(static_cast<QGridLayout *>(zoom->layout()), tr("Smoothing:"), tr("Enable"), m_flash, "bitmapSmoothing");
    QGroupBox *autoPlay = createAutoPlayGroup(m_flash, true);
    QGroupBox *loading = createLoadingGroup();
    QGroupBox *skin = createSkinGroup();
    QGroupBox *preview = createPreviewGroup();
    QGroupBox *hotspotText = createHotspotTextGroup(m_flash);
    QGroupBox *control = createControlGroup();
    m_levels = new OutputLevelsPanel(this, project, item, true);
    QGroupBox *contextMenu = createContextMenuGroup();
    QGroupBox *polygons = createPolygonGroup(m_flash);
    // Replaces the base default suffix "tif" with "swf".
    m_defaultSuffix = QStringLiteral("swf");
    createHtmlWidget(QStringLiteral("flash"));
    QDialogButtonBox *buttons = createButtonBox();

    // The fixed tabs are Settings, Hotspots, Advanced Settings, Multiresolution and HTML. The
    // loading page is not added here.
    m_tabs = new QTabWidget;
    auto *settings = new QWidget;
    auto *settingsGrid = new QGridLayout(settings);
    settingsGrid->addLayout(column({image, display}), 0, 0);
    settingsGrid->addLayout(column({autoPlay, zoom, skin}), 0, 1);
    settingsGrid->addWidget(m_outputGroup, 1, 0, 1, 2);
    m_tabs->addTab(settings, tr("Settings"));
    auto *hotspots = new QWidget;
    auto *hotspotBox = new QHBoxLayout(hotspots);
    hotspotBox->addLayout(column({hotspotText}), 1);
    hotspotBox->addLayout(column({polygons}), 1);
    m_tabs->addTab(hotspots, tr("Hotspots"));
    // The loading page is parented to the dialog so it stays owned while it is outside the tab
    // widget. QTabWidget::removeTab does not delete the page, so updateControls can insert and
    // remove the same widget repeatedly.
    m_loadingPage = new QWidget(this);
    m_loadingPage->setLayout(column({loading}));
    m_loadingPage->hide();
    auto *advanced = new QWidget;
    auto *advancedBox = new QHBoxLayout(advanced);
    advancedBox->addLayout(column({preview, control}));
    advancedBox->addLayout(column({contextMenu}), 1);
    m_tabs->addTab(advanced, tr("Advanced Settings"));
    m_tabs->addTab(m_levels->page(), tr("Multiresolution"));
    m_tabs->addTab(m_htmlFrame, tr("HTML"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    setWindowTitle(tr("Flash Output"));

    // Values are loaded before updateControls runs, so the Flash 8/9 visibility and the image
    // scaling state follow the stored version and stage scaling rather than the initial combo
    // states.
    updateDataToUI();
    updateControls();
    m_levels->enableAutomaticLevels();
}

void DialogObjectOutputFlash::setConfig(SfgConfigObjectOutputItem *item)
{
    DialogObjectOutput::setConfig(item);
    // qobject_cast gives null for an item that is not a Flash output. The constructor's builders
    // need a Flash item.
    m_flash = qobject_cast<SfgConfigObjectOutputFlash *>(item);
}

void DialogObjectOutputFlash::addOutputFormatControls(QGridLayout *grid, int &row)
{
    addLocalLabel(tr("Format:"), grid, row);
    m_formatBox = new QComboBox;
    // The item data, 8 or 9, is the version number that updateControls reads back through
    // currentData.
    m_formatBox->addItem(tr("Flash 8"), 8);
    m_formatBox->addItem(tr("Flash 9"), 9);
    auto *box = new QHBoxLayout;
    box->addWidget(m_formatBox);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(m_formatBox, m_flash, "version");
    // Switching the version re-runs updateControls, which swaps the skin and controller rows and
    // adds or removes the Loading tab.
    connect(m_formatBox, &QComboBox::currentIndexChanged, this, &DialogObjectOutputFlash::updateControls);
    ++row;
}

QGroupBox *DialogObjectOutputFlash::createImageGroup()
{
    auto *group = new QGroupBox(tr("Image Settings"));
    auto *grid = new QGridLayout(group);
    // The "flash/limittilesize" setting defaults to true. When on, the image width is capped at
    // 2880, otherwise at 10000.
    const bool limit = QSettings().value(QStringLiteral("flash/limittilesize"), true).toBool();
    addImageWidthRow(grid, limit ? 2880 : 10000);

    // rowCount is taken after the width row is added, so the format buttons land on the next free
    // row.
    const int row = grid->rowCount();
    addLocalLabel(tr("Format:"), grid, row);
    auto *formats = new QButtonGroup(group);
    auto *box = new QHBoxLayout;
    // The button IDs carry the stored imageFormat values, so they differ from the display order:
    // JPEG is 1, PNG is 0 and JPEG with Alpha is 2.
    const QList<QPair<QString, int>> buttons{{tr("JPEG"), 1}, {tr("PNG"), 0}, {tr("JPEG with Alpha"), 2}};
    for (const auto &entry : buttons) {
        auto *radio = new QRadioButton(entry.first);
        formats->addButton(radio, entry.second);
        box->addWidget(radio);
    }
    box->addStretch();
    // The button row spans ten columns so the three radio buttons are not squeezed into column 1's
    // width.
    grid->addLayout(box, row, 1, 1, 10);
    registerUpdateWidget(formats, m_flash, "imageFormat");

    addSliderSpin(grid, tr("Image Quality:"), 1, 100, m_flash, "quality", QString(), QString());
    addCheckBox(grid, tr("Empty Images:"), tr("Repeat previous image"), m_flash, "repeatLastImage");
    return group;
}

QGroupBox *DialogObjectOutputFlash::createDisplayGroup()
{
    auto *group = new QGroupBox(tr("Display"));
    auto *grid = new QGridLayout(group);
    addWindowSizeRows(grid, tr("Image Window Size:"), m_flash);
    addSpin(grid, tr("Frame Rate:"), 1, 100, m_flash, "framerate", QString());
    // Entries appear in the order 4, 1, 3, 2, 0 of the scaling values. updateControls tests
    // currentIndex() == 1, the second entry, which holds value 1.
    m_stageScalingBox = addEnumCombo(grid, tr("Stage Scaling:"), m_flash, "scaling",
                                     enumEntries(flashScalingTypeName, {4, 1, 3, 2, 0}));
    connect(m_stageScalingBox, &QComboBox::currentIndexChanged, this, &DialogObjectOutputFlash::updateControls);
    m_imageScalingBox = addEnumCombo(grid, tr("Image Scaling:"), m_flash, "imageScaling",
                                     enumEntries(htmlScalingTypeName, {1, 2, 3, 4, 0}));
    // The label of the row just added is kept so updateControls can enable and disable it together
    // with the image scaling combo.
    m_imageScalingLabel = m_lastLabel;
    return group;
}

QGroupBox *DialogObjectOutputFlash::createSkinGroup()
{
    auto *group = new QGroupBox(tr("Skin/Controller"));
    auto *grid = new QGridLayout(group);
    QLabel *skinLabel = nullptr;
    QWidget *skinButtons = addSkinRows(grid, m_flash, &skinLabel);
    // These three widgets are shown only for Flash 9. The controller widgets collected below are
    // shown only for Flash 8.
    m_skinWidgets = {skinLabel, m_skinBox, skinButtons};

    int row = grid->rowCount();
    addLocalLabel(tr("External Controller:"), grid, row);
    m_controllerWidgets << m_lastLabel;
    m_controllerBox = new QComboBox;
    // The controller combo is editable, so a file outside the default controller folder can be
    // typed in.
    m_controllerBox->setEditable(true);
    m_controllerBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(m_controllerBox, row, 1);
    registerUpdateWidget(m_controllerBox, m_flash, "controllerFile");
    m_controllerWidgets << m_controllerBox;

    row = grid->rowCount();
    auto *box = new QHBoxLayout;
    auto *alphaLabel = new QLabel(tr("Alpha:"));
    auto *alpha = new QSpinBox;
    alpha->setRange(0, 100);
    alpha->setSingleStep(10);
    auto *anchorLabel = new QLabel(tr("Anchor:"));
    auto *anchor = new BwAnchorWidget;
    for (QWidget *widget : QList<QWidget *>{alphaLabel, alpha, anchorLabel, anchor})
        box->addWidget(widget);
    box->addStretch();
    grid->addLayout(box, row, 1);
    registerUpdateWidget(alpha, m_flash, "controllerAlpha");
    registerUpdateWidget(anchor, m_flash, "controllerAnchor");
    m_controllerWidgets << alphaLabel << alpha << anchorLabel << anchor;
    // Called here because addSkinRows ran updateSkinList before m_controllerBox existed. At that
    // point the override stopped after the base list, so the controller list has to be filled now.
    updateSkinList();
    return group;
}

void DialogObjectOutputFlash::updateSkinList()
{
    DialogObjectOutput::updateSkinList();
    // The base skin rows call this during construction, before the controller combo is created.
    if (!m_controllerBox)
        return;
    // The typed or selected text is saved before clear() and restored afterwards, so a refresh
    // does not lose a controller name that is not in the folder.
    const QString text = m_controllerBox->currentText();
    m_controllerBox->clear();
    // The empty first entry lets the user choose no external controller.
    m_controllerBox->addItem(QString());
    m_controllerBox->addItems(
        Skin::defaultControllerDirectory().entryList({QStringLiteral("*.swf")}, QDir::Files, QDir::Name));
    m_controllerBox->setEditText(text);
}

QGroupBox *DialogObjectOutputFlash::createLoadingGroup()
{
    // Text, bar and image are separate sub-objects, so each row binds its own properties.
    SfgConfigObjectOutputFlashLoading *loading = m_flash->loading;
    auto *group = new QGroupBox(tr("Loading"));
    auto *grid = new QGridLayout(group);
    // This check box is given no label.
    addCheckBoxNoLabel(grid, tr("enabled"), loading, "enabled");

    int row = grid->rowCount();
    addLocalLabel(tr("Loading Text:"), grid, row);
    QHBoxLayout *text = labelledSpins(this, loading->text, {{tr("Left:"), "left"}, {tr("Top:"), "top"}});
    labelledColor(this, text, tr("Color:"), loading->text, "color", false);
    text->addStretch();
    grid->addLayout(text, row, 1);

    row = grid->rowCount();
    addLocalLabel(tr("Loading Bar:"), grid, row);
    QHBoxLayout *bar = labelledSpins(
        this, loading->bar, {{tr("Left:"), "left"}, {tr("Top:"), "top"}, {tr("Width:"), "width"}, {tr("Height:"), "height"}});
    labelledColor(this, bar, tr("Border:"), loading->bar, "color", true);
    labelledColor(this, bar, tr("Fill:"), loading->bar, "backColor", true);
    bar->addStretch();
    grid->addLayout(bar, row, 1);

    row = grid->rowCount();
    addLocalLabel(tr("Loading Image:"), grid, row);
    QHBoxLayout *image = labelledSpins(this, loading->image, {{tr("Left:"), "left"}, {tr("Top:"), "top"}});
    // The edit field holds the preloader image path. The Open button fills it through
    // openLoadImageFile.
    m_loadImageEdit = new QLineEdit;
    image->addWidget(m_loadImageEdit, 1);
    registerUpdateWidget(m_loadImageEdit, loading->image, "filename");
    auto *open = new QPushButton(tr("Open..."));
    connect(open, &QPushButton::clicked, this, &DialogObjectOutputFlash::openLoadImageFile);
    image->addWidget(open);
    grid->addLayout(image, row, 1);

    addWidgetHLayout(grid, tr("Anchor:"), new BwAnchorWidget, loading, "anchor");
    return group;
}

QGroupBox *DialogObjectOutputFlash::createPreviewGroup()
{
    auto *group = new QGroupBox(tr("Download/Preview"));
    auto *grid = new QGridLayout(group);
    // The stored values do not follow the display order: Sepia is 3 and Color is 2.
    addEnumCombo(grid, tr("Type:"), m_flash, "preview",
                 {{tr("None"), 0}, {tr("Gray scale"), 1}, {tr("Sepia"), 3}, {tr("Color"), 2}});
    addSliderSpin(grid, tr("Preview Quality:"), 1, 100, m_flash, "previewQuality", QString(), QString());
    addSpin(grid, tr("Resolution:"), 2, 8, m_flash, "previewResolution", QString());
    // Puts "1:" in front of the spin just added, so the row reads as a ratio, for example "1: 4"
    // for a resolution of 4 within the range 2 to 8.
    m_lastRowBox->insertWidget(0, new QLabel(tr("1:")));
    return group;
}

QGroupBox *DialogObjectOutputFlash::createControlGroup()
{
    auto *group = new QGroupBox(tr("Control"));
    auto *grid = new QGridLayout(group);
    addSliderSpin(grid, tr("Sensitivity:"), 2, 20, m_flash, "sensitivity", QString(), QString());
    addCheckBox(grid, tr("Movement:"), tr("Inertia"), m_flash, "massSimulation");
    addCheckBox(grid, tr("Mouse:"), tr("Disable"), m_flash, "locked");
    addMouseWheelRow(grid, m_flash);
    // The label is left empty so this option reads as part of the mouse wheel rows above it.
    addCheckBox(grid, QString(), tr("Disable in browser"), m_flash, "trapWheel");
    addCheckBox(grid, tr("Keyboard:"), tr("Disable"), m_flash, "keyboardLocked");
    addCheckBox(grid, tr("Local Security:"), tr("Allow network access"), m_flash, "networkAccess")
        ->setToolTip(tr("Allow local file or network access if the SWF is loaded locally."));
    return group;
}

QGroupBox *DialogObjectOutputFlash::createContextMenuGroup()
{
    auto *group = new QGroupBox(tr("Context Menu"));
    auto *grid = new QGridLayout(group);
    addCheckBoxNoLabel(grid, tr("Add 'Fullscreen' item"), m_flash, "fullscreenContext");
    addLineEdit(grid, tr("Link Text:"), m_flash, "customMenuText");
    addLineEdit(grid, tr("URL:"), m_flash, "customMenuLink");
    return group;
}

void DialogObjectOutputFlash::updateControls()
{
    // Signals connected while groups are being built can fire before the version combo or the tab
    // widget exists, so the method does nothing until both are created.
    if (!m_formatBox || !m_tabs)
        return;
    const int format = m_formatBox->currentData().toInt();
    for (QWidget *widget : std::as_const(m_skinWidgets))
        widget->setVisible(format > 8);
    for (QWidget *widget : std::as_const(m_controllerWidgets))
        widget->setVisible(format == 8);
    // m_loadingShown keeps insertion and removal paired. Going from Flash 8 to Flash 9, the tabs
    // change from Settings, Loading, Hotspots to Settings, Hotspots, so removeTab(1) expects the
    // Loading tab still to be at index 1.
    if (format == 8 && !m_loadingShown) {
        m_tabs->insertTab(1, m_loadingPage, tr("Loading (Flash 8)"));
        m_loadingShown = true;
    } else if (format != 8 && m_loadingShown) {
        m_tabs->removeTab(1);
        m_loadingShown = false;
    }
    // Image scaling applies only when the stage scaling combo shows its second entry, value 1 in
    // the order set in createDisplayGroup.
    const bool withWindow = m_stageScalingBox->currentIndex() == 1;
    m_imageScalingBox->setEnabled(withWindow);
    m_imageScalingLabel->setEnabled(withWindow);
}

void DialogObjectOutputFlash::openLoadImageFile()
{
    // The starting folder comes from the current field text, then the project's base path, then
    // the user's Documents folder.
    QString start = QDir::fromNativeSeparators(m_loadImageEdit->text());
    if (start.isEmpty())
        start = m_project->basePath(true);
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file = appPrompts().openFileName(this, tr("Preloader Image"), start,
                                                                 BwImage::imageFileFilter());
    // An empty result means the user cancelled, so the field is left as it was. Otherwise the path
    // is stored relative to the project and shown with native separators.
    if (!file.isEmpty())
        m_loadImageEdit->setText(QDir::toNativeSeparators(m_project->getRelativeFilename(file)));
}
