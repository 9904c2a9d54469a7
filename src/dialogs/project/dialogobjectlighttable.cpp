/*
 * Shows the project's pictures in a table and, unless the input is read-only, a second table of
 * spare pictures held in a scratch project that the project reaches through spareProject while the
 * dialog lives. Grid-size changes go through updateToData as commands on one undo stack shared by
 * both tables, and every change of the stack's index refreshes both tables. OK applies the
 * spin-box grid and saves the last path and picture size; Cancel restores the grid captured at
 * construction. The destructor detaches the scratch project and deletes the tables before the
 * members go.
 */
#include "dialogs/project/dialogobjectlighttable.h"

#include "foundation/widgets/appprompts.h"
#include "dialogs/project/gridsizecheck.h"
#include "dialogs/project/lighttableundocommand.h"
#include "dialogs/project/objectlighttable.h"
#include "image/bwimage.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectinput.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The icon is scaled to fit a size × size square, keeping its aspect ratio.
QLabel *iconLabel(int size)
{
    auto *label = new QLabel;
    label->setPixmap(QPixmap(QStringLiteral(":/images/image_icon.png"))
                         .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

QSpinBox *spinBox(int min, int max)
{
    auto *spin = new QSpinBox;
    spin->setRange(min, max);
    return spin;
}

QPushButton *tabButton(const QString &text)
{
    auto *button = new QPushButton(text);
    // With tab focus only, clicking the button leaves keyboard focus where it was, such as on a
    // table, so Ctrl shortcuts keep working on it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Read-only unless the pictures are individual images; unknown words count as images.
bool isReadOnlyProject(BwObjectProject *project)
{
    // With no type stored, the project counts as images.
    const QString word = project->config->input->readValueString("type", QStringLiteral("images"));
    return keywordToValue(objectInputTypeMap, word, int(ObjectInputImages)) != ObjectInputImages;
}

} // namespace

DialogObjectLightTable::DialogObjectLightTable(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
    , m_project(project)
    , m_opened(project->grid())
    , m_readOnly(isReadOnlyProject(project))
    , m_undoStack(new QUndoStack(this))
{
    project->setImagesSelected(false);
    // The import folder comes from settings here and is written back only in accept.
    project->lastPath = QSettings().value(QStringLiteral("lighttable/lastpath"), QString()).toString();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    auto *group = new QGroupBox;
    group->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *groupBox = new QVBoxLayout(group);
    auto *sizeBox = new QHBoxLayout;
    sizeBox->addWidget(new QLabel(tr("Image Size:")));
    // 20 to 200 pixels in steps of 10; the slider below takes the same range.
    m_sizeSpin = spinBox(20, 200);
    m_sizeSpin->setSingleStep(10);
    sizeBox->addWidget(m_sizeSpin);
    auto *sliderBox = new QHBoxLayout;
    sliderBox->setSpacing(4);
    sliderBox->addSpacing(5);
    sliderBox->addWidget(iconLabel(16), 0, Qt::AlignVCenter);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setPageStep(10);
    slider->setRange(m_sizeSpin->minimum(), m_sizeSpin->maximum());
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    sliderBox->addWidget(slider);
    sliderBox->addWidget(iconLabel(26), 0, Qt::AlignVCenter);
    sizeBox->addLayout(sliderBox);
    sizeBox->addSpacing(20);
    m_stateLabel = new QLabel(tr("State:"));
    sizeBox->addWidget(m_stateLabel);
    m_stateCombo = new QComboBox;
    m_stateCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    sizeBox->addWidget(m_stateCombo);

    // In read-only mode the grid spin boxes, the Add button and the spare table are not created;
    // updateFromData and updateToData test m_columnsSpin before use.
    if (!m_readOnly) {
        auto *gridRow = new QHBoxLayout;
        gridRow->addWidget(new QLabel(tr("Columns:")));
        m_columnsSpin = spinBox(1, 99999);
        gridRow->addWidget(m_columnsSpin);
        gridRow->addWidget(new QLabel(tr("Rows:")));
        // Columns may reach 99999, rows and states only 1000.
        m_rowsSpin = spinBox(1, 1000);
        gridRow->addWidget(m_rowsSpin);
        gridRow->addWidget(new QLabel(tr("States:")));
        m_statesSpin = spinBox(1, 1000);
        gridRow->addWidget(m_statesSpin);
        QPushButton *updateButton = tabButton(tr("Update"));
        gridRow->addWidget(updateButton);
        gridRow->addStretch();
        groupBox->addLayout(gridRow);
        connect(updateButton, &QPushButton::clicked, this, &DialogObjectLightTable::updateToData);

        auto *addRow = new QHBoxLayout;
        QPushButton *addButton = tabButton(tr("Add Images"));
        addRow->addWidget(addButton);
        addRow->addLayout(sizeBox);
        addRow->addStretch();
        groupBox->addLayout(addRow);
        connect(addButton, &QPushButton::clicked, this, &DialogObjectLightTable::addImagesDialog);
    } else {
        sizeBox->addStretch();
        groupBox->addLayout(sizeBox);
    }

    m_inputTable = new ObjectLightTable(project, nullptr, m_readOnly);
    auto *inputArea = new QScrollArea;
    inputArea->setWidget(m_inputTable);

    // The scratch project starts as one column, one row, one state and one animation, with both
    // growing and shrinking switched on.
    m_scratch.init(1, 1, 1, 1);
    m_scratch.canGrow = true;
    m_scratch.canShrink = true;
    m_scratch.thumbnailSize = project->thumbnailSize;
    // The scratch project shares the project's thumbnail size and base path, so relative names
    // resolve alike in both.
    m_scratch.setBasePath(project->basePath(true));
    // The project keeps a raw pointer to this member; the destructor clears it first.
    project->spareProject = &m_scratch;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(new QLabel(tr("Input Images:")));
    layout->addWidget(inputArea, 1);
    if (!m_readOnly) {
        m_spareTable = new ObjectLightTable(&m_scratch, nullptr, false);
        auto *spareArea = new QScrollArea;
        spareArea->setWidget(m_spareTable);
        spareArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        spareArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        spareArea->setFixedHeight(130);
        layout->addWidget(new QLabel(tr("Spare Images:")));
        layout->addWidget(spareArea, 1);
        // The input table learns of the spare table, and both push onto one stack, so moves
        // between them form a single undo history.
        m_inputTable->spareTable = m_spareTable;
        m_inputTable->undoStack = m_undoStack;
        m_spareTable->undoStack = m_undoStack;
    }
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectLightTable::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectLightTable::reject);
    // The slider and the spin box follow each other; setValue emits only on a real change, so the
    // pair does not loop.
    connect(slider, &QSlider::valueChanged, m_sizeSpin, &QSpinBox::setValue);
    connect(m_sizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    // Only the input table follows the picture size.
    connect(m_sizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), m_inputTable, &ObjectLightTable::setImageSize);
    connect(m_stateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogObjectLightTable::changedViewstate);
    // Every push, undo and redo moves the index, so both tables are resized and repainted after
    // each.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &DialogObjectLightTable::refreshTables);

    setMinimumSize(600, 500);
    setWindowTitle(m_readOnly ? tr("Light Table (read only)") : tr("Light Table"));
    // In read-only mode updateFromData returns at once, so updateViewState is called as well to
    // fill the state list.
    updateFromData();
    updateViewState();
    connect(project, &BwObjectProject::columnsRowsChanged, this, &DialogObjectLightTable::refreshRowsColumns);
    connect(project, &BwObjectProject::imagesUpdated, this, [this] { refreshTables(); });

    const int size = QSettings().value(QStringLiteral("lighttable/imagesize"), 100).toInt();
    m_sizeSpin->setValue(size);
    // Set directly too, because a stored size equal to the spin's current value (20, its minimum)
    // emits no valueChanged.
    m_inputTable->setImageSize(size);

    m_inputTable->setFocus();
    loadSettings(QStringLiteral("lighttable"));
    m_inputTable->loadMissingThumbnails();
}

DialogObjectLightTable::~DialogObjectLightTable()
{
    // Cleared first so the project never points at the scratch member while it is destroyed.
    m_project->spareProject = nullptr;
    // The tables and their thumbnail loaders go before the scratch project.
    m_undoStack->clear();
    delete m_spareTable;
    // In read-only mode m_spareTable is null and its delete does nothing.
    delete m_inputTable;
}

void DialogObjectLightTable::updateShowStates()
{
    // The table lays out states itself only for several states in a single row: 36 × 1 × 4 shows
    // them there, while 36 × 2 × 4 uses the state combo instead.
    m_inputTable->setShowStates(m_project->states >= 2 && m_project->rows == 1);
}

void DialogObjectLightTable::refreshTables()
{
    m_inputTable->updateSize();
    m_inputTable->update();
    if (m_spareTable) {
        m_spareTable->updateSize();
        m_spareTable->update();
    }
    // Repaints the dialog itself as well as the tables.
    QWidget::update();
}

void DialogObjectLightTable::updateFromData()
{
    if (!m_columnsSpin)
        return;
    m_columnsSpin->setValue(m_project->columns);
    m_rowsSpin->setValue(m_project->rows);
    m_statesSpin->setValue(m_project->states);
    updateShowStates();
    updateViewState();
}

void DialogObjectLightTable::refreshRowsColumns()
{
    // In read-only mode updateFromData returns early, so the next calls are needed there; in edit
    // mode they repeat work it already did.
    updateFromData();
    updateShowStates();
    updateViewState();
    m_inputTable->updateSize();
    m_inputTable->update();
}

void DialogObjectLightTable::updateToData()
{
    // Read-only: the grid cannot change, so only the state list is refreshed.
    if (!m_columnsSpin) {
        updateViewState();
        return;
    }
    const int columns = m_columnsSpin->value();
    const int rows = m_rowsSpin->value();
    const int states = m_statesSpin->value();
    // An unchanged grid records no undo step.
    if (columns == m_project->columns && rows == m_project->rows && states == m_project->states)
        return;
    // A refused grid resets the spin boxes to the project's sizes.
    if (!checkGridSize(this, tr("Light Table"), columns, rows, states, 1)) {
        updateFromData();
        return;
    }
    // The resize runs inside a command recorded with both projects, so Undo can take it back.
    LightTableUndoCommand::record(m_undoStack, {m_project, &m_scratch}, tr("Change grid size"),
                                  [&] { m_project->init(columns, rows, states, 1); });
    updateShowStates();
    updateViewState();
    m_inputTable->updateSize();
    m_inputTable->update();
}

void DialogObjectLightTable::updateViewState()
{
    if (!m_stateCombo)
        return;
    // The combo shows only with several rows and several states; otherwise the table shows states
    // inline or there is only one.
    const bool visible = m_project->rows > 1 && m_project->states > 1;
    m_stateCombo->setVisible(visible);
    m_stateLabel->setVisible(visible);
    // The selected state survives the rebuild when still in range: state 3 with states cut to 2
    // falls back to 0.
    const int index = m_stateCombo->currentIndex();
    m_stateCombo->clear();
    for (int state = 0; state < m_project->states; ++state)
        m_stateCombo->addItem(tr("State %1").arg(state));
    m_stateCombo->setCurrentIndex(index >= 0 && index < m_stateCombo->count() ? index : 0);
}

void DialogObjectLightTable::changedViewstate(int state)
{
    // clear() reports index -1 while the combo is rebuilt; that is ignored.
    if (state >= 0)
        m_inputTable->setViewState(state);
}

void DialogObjectLightTable::addImagesDialog()
{
    const QStringList files = appPrompts().openFileNames(nullptr, tr("Import Images"),
                                                                       m_project->lastPath, BwImage::imageFileFilter());
    if (files.isEmpty())
        return;
    // Each picture takes the first empty slot; a full grid passes it on to the spare pictures.
    m_inputTable->addFiles(files, -1);
    // Both tables are refreshed because overflow pictures may land in the spare table.
    refreshTables();
}

void DialogObjectLightTable::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+A selects in the spare table when it has focus, otherwise in the input table, which
    // also takes focus; Ctrl+D clears the selection in both.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_A) {
            if (m_spareTable && m_spareTable->hasFocus()) {
                m_spareTable->selectAll();
            } else {
                m_inputTable->selectAll();
                m_inputTable->setFocus();
            }
            return;
        }
        if (event->key() == Qt::Key_D) {
            m_inputTable->deselect();
            if (m_spareTable)
                m_spareTable->deselect();
            return;
        }
        if (event->matches(QKeySequence::Undo)) {
            m_undoStack->undo();
            return;
        }
        if (event->matches(QKeySequence::Redo)) {
            m_undoStack->redo();
            return;
        }
    }
    // Escape cancels and Enter presses the default button, as in every dialog.
    BwDialog::keyPressEvent(event);
}

void DialogObjectLightTable::accept()
{
    QSettings settings;
    // Saved only on OK; Cancel drops path and size changes.
    settings.setValue(QStringLiteral("lighttable/lastpath"), m_project->lastPath);
    settings.setValue(QStringLiteral("lighttable/imagesize"), m_sizeSpin->value());
    // Applies spin values not yet applied with Update; if checkGridSize refuses them the grid
    // stays as it was and the dialog still closes.
    updateToData();
    BwDialog::accept();
}

void DialogObjectLightTable::reject()
{
    // The grid, not the configuration: anyone asking whether the project is
    // modified writes the grid of the moment into the configuration. A
    // read-only window changed nothing to put back.
    if (!m_readOnly)
        m_project->restoreGrid(m_opened);
    BwDialog::reject();
}
