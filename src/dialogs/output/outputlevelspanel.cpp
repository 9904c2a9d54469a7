/*
 * Builds the Multiresolution page shared by the output dialogs and keeps its level rows bound to
 * the item's tile levels. The "Enabled" check governs every other control on the page. Level rows
 * come from stored levels through addStoredRows or from the Add button through addLevel. New
 * levels are recorded in m_added so removeAddedLevels can drop them again. Removing a row hides it
 * and sets its width to 0. Once enableAutomaticLevels has been called, turning the panel on with
 * no rows offers to generate a halving chain of levels.
 */
#include "dialogs/output/outputlevelspanel.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwdialog.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLabel *header(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

// The panel is a QObject child of the dialog and is deleted with it; the page widget has no parent
// until the dialog adds it as a tab.
OutputLevelsPanel::OutputLevelsPanel(BwDialog *dialog, BwObjectProject *project, SfgConfigObjectOutputItem *item,
                                     bool withFlashColumns)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_project(project)
    , m_item(item)
    , m_flash(withFlashColumns)
{
    m_page = new QWidget;
    auto *column = new QVBoxLayout(m_page);
    QGroupBox *basic = createBasicGroup();
    QGroupBox *advanced = createAdvancedGroup();
    QGroupBox *levels = createLevelsGroup();
    column->addWidget(basic);
    column->addWidget(advanced);
    column->addWidget(levels, 1);

    // Collects every widget the "Enabled" check switches: both lower groups and each widget of the
    // basic grid, including those inside nested layouts, except the check itself.
    QList<QWidget *> governed{advanced, levels};
    auto *basicGrid = static_cast<QGridLayout *>(basic->layout());
    for (int i = 0; i < basicGrid->count(); ++i) {
        QWidget *widget = basicGrid->itemAt(i)->widget();
        if (widget && widget != enabledBox)
            governed << widget;
        if (QLayout *box = basicGrid->itemAt(i)->layout()) {
            for (int j = 0; j < box->count(); ++j) {
                if (box->itemAt(j)->widget())
                    governed << box->itemAt(j)->widget();
            }
        }
    }
    connect(enabledBox, &QCheckBox::toggled, this, [governed](bool on) {
        for (QWidget *widget : governed)
            widget->setEnabled(on);
    });
    // Toggling on and then off guarantees at least one toggled signal, since toggled only fires on
    // a change. This starts the governed widgets disabled even when the box was already unchecked.
    enabledBox->setChecked(true);
    enabledBox->setChecked(false);
}

QGroupBox *OutputLevelsPanel::createBasicGroup()
{
    auto *group = new QGroupBox(tr("Basic Settings"));
    auto *grid = new QGridLayout(group);
    enabledBox = m_dialog->addCheckBoxNoLabel(grid, tr("Enabled", "multires"), m_item, "levelTileEnabled");
    // Tile size runs from 32 to 9999 px and also sets the lower bound of the automatic level
    // chain.
    tileSizeBox = m_dialog->addSpin(grid, tr("Level Tile Size:"), 32, 9999, m_item, "levelTileSize", tr("px"));

    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("Filename:")), row, 0);
    auto *names = new QComboBox;
    // Editable, so a user-typed pattern is allowed besides the listed presets.
    names->setEditable(true);
    names->addItems({tr("tiles/img%c_l%r_%y_%x.jpg"), tr("tiles_$n/img%c_l%r_%y_%x.jpg"),
                     tr("tiles/img_%C/l%L/%00Y_%00X.jpg"), tr("tiles/img_%c/l_%l/c_%x/tile_%y.jpg")});
    auto *box = new QHBoxLayout;
    box->addWidget(names, 2);
    box->addStretch(1);
    grid->addLayout(box, row, 1);
    m_dialog->registerUpdateWidget(names, m_item, "levelTileFilename");
    m_dialog->addCheckBoxNoLabel(grid, tr("Generate Files"), m_item, "levelTileGenerateFiles");
    return group;
}

QGroupBox *OutputLevelsPanel::createAdvancedGroup()
{
    auto *group = new QGroupBox(tr("Advanced Settings"));
    auto *columns = new QHBoxLayout(group);
    auto *left = new QGridLayout;
    columns->addLayout(left);
    QCheckBox *overlap = m_dialog->addCheckBox(left, tr("Overlap:"), tr("1 pixel overlap"), m_item, "levelTileOverlap");
    overlap->setToolTip(tr("Add one pixel overlap to tiles to avoid visible seams."));
    if (m_flash) {
        m_dialog->addSpin(left, tr("Raw Image Memory:"), 0, 999, m_item, "levelMemRaw", tr("MB"));
        m_dialog->addSpin(left, tr("Bitmap Memory:"), 0, 999, m_item, "levelMemBmp", tr("MB"));
        auto *right = new QGridLayout;
        columns->addLayout(right);
        m_dialog->addSpin(right, tr("Download Queue Size:"), 0, 999, m_item, "levelQueueRaw", QString());
        m_dialog->addSpin(right, tr("Decode Queue Size:"), 0, 999, m_item, "levelQueueBmp", QString());
    }
    columns->addStretch();
    return group;
}

QGroupBox *OutputLevelsPanel::createLevelsGroup()
{
    auto *group = new QGroupBox(tr("Levels"));
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *frame = new QFrame;
    m_levelsGrid = new QGridLayout(frame);
    // Width spans columns 0 and 1 (spin and "px"). Without Flash, only column 3 gets a header.
    // Column 6 stretches to push the Add button in column 7 to the right edge.
    m_levelsGrid->addWidget(header(tr("Width")), 0, 0, 1, 2);
    if (m_flash) {
        m_levelsGrid->addWidget(header(tr("Embed")), 0, 2);
        m_levelsGrid->addWidget(header(tr("Load at startup")), 0, 3);
        m_levelsGrid->addWidget(header(tr("Decode at startup")), 0, 4);
    } else {
        m_levelsGrid->addWidget(header(tr("Cache at startup")), 0, 3);
    }
    auto *add = new QPushButton(QIcon(QStringLiteral(":/images/actions/add.png")), tr("Add"));
    add->setToolTip(tr("Add new level."));
    connect(add, &QPushButton::clicked, this, &OutputLevelsPanel::addLevel);
    m_levelsGrid->addWidget(add, 0, 7);
    m_levelsGrid->setColumnStretch(6, 1);
    // Row 1 starts as the empty stretch row that addRow fills.
    m_levelsGrid->setRowStretch(1, 1);
    scroll->setWidget(frame);
    (new QVBoxLayout(group))->addWidget(scroll);
    return group;
}

// Fills the current last row, which holds the stretch, and moves the stretch one row down.
// Example: a fresh grid has header row 0 and stretch row 1, so rowCount is 2 and the first level
// goes in row 1, with the stretch moving to row 2. An automatic width is the project image width
// for the first row and half the previous row's width after that, for example 8000, 4000, 2000.
void OutputLevelsPanel::addRow(SfgConfigObjectOutputLevelTile *level, bool automaticWidth)
{
    const int row = m_levelsGrid->rowCount() - 1;
    m_levelsGrid->setRowStretch(row, 0);
    m_levelsGrid->setRowStretch(row + 1, 1);

    LevelControls controls;
    controls.width = new QSpinBox;
    controls.width->setRange(0, 9999999);
    if (automaticWidth) {
        controls.width->setValue(rows.isEmpty() ? m_project->imageSize(true).width()
                                                : rows.last().width->value() / 2);
    }
    m_levelsGrid->addWidget(controls.width, row, 0);
    m_dialog->registerUpdateWidget(controls.width, level, "width");
    auto *px = new QLabel(tr("px"));
    m_levelsGrid->addWidget(px, row, 1);
    // Captures by reference; it is only called within this function while row and controls are
    // alive.
    auto check = [&](int column, const char *property) {
        auto *box = new QCheckBox;
        m_levelsGrid->addWidget(box, row, column, Qt::AlignHCenter);
        m_dialog->registerUpdateWidget(box, level, property);
        controls.widgets << box;
        return box;
    };
    if (m_flash) {
        controls.embed = check(2, "embed");
        controls.loadStart = check(3, "loadStart");
        controls.decodeStart = check(4, "decodeStart");
        QCheckBox *load = controls.loadStart;
        QCheckBox *decode = controls.decodeStart;
        // An embedded level disables its own load and decode checks.
        connect(controls.embed, &QCheckBox::toggled, this, [load, decode](bool on) {
            load->setEnabled(!on);
            decode->setEnabled(!on);
        });
    } else {
        controls.loadStart = check(3, "loadStart");
    }
    controls.remove = new QPushButton(QIcon(QStringLiteral(":/images/actions/remove.png")), QString());
    controls.remove->setToolTip(tr("Remove level."));
    connect(controls.remove, &QPushButton::clicked, this, &OutputLevelsPanel::removeLevel);
    m_levelsGrid->addWidget(controls.remove, row, 7, Qt::AlignRight);
    // Every widget of the row is listed so removeLevel can take them all out of the grid.
    controls.widgets << controls.width << px << controls.remove;
    rows.append(controls);
}

void OutputLevelsPanel::addStoredRows()
{
    // Sorting first makes the rows appear in the item's level order; automaticWidth false leaves
    // each width to its bound stored value.
    m_item->sortTileLevels();
    for (SfgConfigObjectOutputLevelTile *level : std::as_const(m_item->levelTiles))
        addRow(level, false);
}

void OutputLevelsPanel::enableAutomaticLevels()
{
    connect(enabledBox, &QCheckBox::toggled, this, &OutputLevelsPanel::levelEnabledToggled);
}

void OutputLevelsPanel::addLevel()
{
    SfgConfigObjectOutputLevelTile *level = m_item->addNewLevelTile();
    // Recorded so removeAddedLevels can remove the levels created in this dialog.
    m_added.append(level);
    addRow(level, true);
}

void OutputLevelsPanel::removeLevel()
{
    // Finds the row whose remove button sent the click. The widgets are hidden and taken out of
    // the grid, not deleted.
    for (int i = 0; i < rows.size(); ++i) {
        LevelControls &controls = rows[i];
        if (controls.remove != sender())
            continue;
        // The row stays bound: OK writes width 0, which removes the level.
        controls.width->setValue(0);
        for (QWidget *widget : std::as_const(controls.widgets)) {
            m_levelsGrid->removeWidget(widget);
            widget->hide();
        }
        rows.removeAt(i);
        return;
    }
}

// Only acts when the panel is turned on with no rows and the user answers Yes. Levels are added
// until the last width is at most the larger of the tile size and 250. Example: image width 8000
// with tile size 512 gives 8000, 4000, 2000, 1000 and 500, stopping at 500. The smallest level is
// then set to load at startup, and with Flash columns to decode at startup as well.
void OutputLevelsPanel::levelEnabledToggled(bool on)
{
    if (!on || !rows.isEmpty())
        return;
    if (appPrompts().message(m_dialog, QMessageBox::Question, tr("Add Levels"),
                                           tr("Automatically add levels?"), QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::Yes)
        != QMessageBox::Yes)
        return;
    addLevel();
    const int limit = qMax(tileSizeBox->value(), 250);
    while (rows.last().width->value() > limit)
        addLevel();
    rows.last().loadStart->setChecked(true);
    // decodeStart is only created when the panel has Flash columns.
    if (rows.last().decodeStart)
        rows.last().decodeStart->setChecked(true);
}

void OutputLevelsPanel::removeAddedLevels()
{
    // Removes from the item each level that addLevel created since the list was last cleared.
    for (SfgConfigObjectOutputLevelTile *level : std::as_const(m_added))
        m_item->removeTileLevel(level);
    m_added.clear();
}
