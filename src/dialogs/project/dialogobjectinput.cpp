/*
 * Builds the Input dialog: a type combo picks individual images, a file-name sequence or a movie
 * file, and updateControls shows only the groups that belong to that type. Fields are bound to
 * configuration keys through the BwDialog helpers; the constructor calls updateDataToUI once and
 * only accept calls updateUIToData. The sequence preview is redrawn when the pattern or a grid
 * count changes, and testPattern checks on disk that every file the pattern names exists.
 * openLightTable closes the dialog as if OK were pressed and then asks the parent window to open
 * the Light Table.
 */
#include "dialogs/project/dialogobjectinput.h"

#include "dialogs/project/gridsizecheck.h"
#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectinput.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>


DialogObjectInput::DialogObjectInput(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
    , m_project(project)
{
    SfgConfigObject *root = project->config;
    SfgConfigObjectInput *input = root->input;

    auto *inputGroup = new QGroupBox(tr("Input:"));
    auto *inputGrid = new QGridLayout(inputGroup);
    m_typeCombo = new QComboBox;
    // Each item carries its type value as data, which currentInputType reads back; the order here
    // fixes which type is item 0.
    for (const int type : {int(ObjectInputImages), int(ObjectInputSequence), int(ObjectInputQtvr)})
        m_typeCombo->addItem(objectInputTypeName.value(type), type);
    // The combo is bound to the "inputType" key of the input configuration.
    addWidgetHLayout(inputGrid, tr("Type:"), m_typeCombo, input, "inputType");
    m_imagesLabel = addLabel(inputGrid, tr("Add the individual images in the Light Table window."));
    m_lightTableButton = new QPushButton(tr("Open Light Table"));
    // The button takes the next free row, spans both columns and is centred.
    inputGrid->addWidget(m_lightTableButton, inputGrid->rowCount(), 0, 1, 2, Qt::AlignHCenter);

    m_locationGroup = new QGroupBox(tr("File Location:"));
    auto *locationGrid = new QGridLayout(m_locationGroup);
    m_pathEdit = addLineEdit(locationGrid, tr("Path:"), root, "basePath");
    auto *pathButton = new QPushButton(tr("Open..."));
    // rowCount() - 1 is the row addLineEdit just filled, so the button sits beside the path field
    // in a third column.
    locationGrid->addWidget(pathButton, locationGrid->rowCount() - 1, 2);

    m_sequenceGroup = new QGroupBox(tr("Sequence Setup"));
    auto *sequenceGrid = new QGridLayout(m_sequenceGroup);
    // Each count alone may reach 9999; accept checks the whole grid with checkGridSize.
    m_columnsSpin = addSpin(sequenceGrid, tr("Columns:"), 1, 9999, input, "columns", QString());
    m_rowsSpin = addSpin(sequenceGrid, tr("Rows:"), 1, 9999, input, "rows", QString());
    m_statesSpin = addSpin(sequenceGrid, tr("States:"), 1, 9999, input, "states", QString());
    m_patternEdit = addLineEdit(sequenceGrid, tr("Pattern:"), input, "sequencePattern");
    m_sequenceLabel = new SequencePatternPreview;
    // The preview sits in column 1, under the pattern field.
    sequenceGrid->addWidget(m_sequenceLabel, sequenceGrid->rowCount(), 1, Qt::AlignLeft | Qt::AlignTop);
    auto *testBox = new QHBoxLayout;
    auto *testButton = new QPushButton(tr("Test Pattern"));
    testBox->addWidget(testButton);
    testBox->addStretch();
    sequenceGrid->addLayout(testBox, sequenceGrid->rowCount(), 1);

    m_movieGroup = new QGroupBox(tr("QTVR File:"));
    auto *movieGrid = new QGridLayout(m_movieGroup);
    m_fileEdit = addLineEdit(movieGrid, tr("File:"), root, "filename");
    auto *fileButton = new QPushButton(tr("Open..."));
    movieGrid->addWidget(fileButton, movieGrid->rowCount() - 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(inputGroup);
    layout->addWidget(m_locationGroup);
    layout->addWidget(m_sequenceGroup);
    layout->addWidget(m_movieGroup);
    layout->addStretch();
    layout->addWidget(buttons);

    // A type change also redraws the preview, since updateControls ends by calling
    // updateSequenceLabel.
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogObjectInput::updateControls);
    for (QSpinBox *spin : {m_columnsSpin, m_rowsSpin, m_statesSpin})
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &DialogObjectInput::updateSequenceLabel);
    // editingFinished, not textChanged: the preview follows the pattern only when the field loses
    // focus or Enter is pressed, not on every keystroke.
    connect(m_patternEdit, &QLineEdit::editingFinished, this, &DialogObjectInput::updateSequenceLabel);
    connect(testButton, &QPushButton::clicked, this, &DialogObjectInput::testPattern);
    connect(pathButton, &QPushButton::clicked, this, &DialogObjectInput::openInputPath);
    connect(fileButton, &QPushButton::clicked, this, &DialogObjectInput::openFilename);
    connect(m_lightTableButton, &QPushButton::clicked, this, &DialogObjectInput::openLightTable);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectInput::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectInput::reject);

    setMinimumWidth(500);
    setWindowTitle(tr("Input"));

    // A stored type without an item (the image strip) leaves the first item.
    updateDataToUI();
    // Called after the values are loaded, so the visible groups and the preview match the stored
    // type.
    updateControls();
    updateSequenceLabel();
}

int DialogObjectInput::currentInputType() const
{
    // The type comes from the item's data, not its index.
    return m_typeCombo->currentData().toInt();
}

void DialogObjectInput::accept()
{
    // The movie brings its own grid; the dialog stays open for a grid too large.
    if (currentInputType() != ObjectInputQtvr
        && !checkGridSize(this, tr("Input"), m_columnsSpin->value(), m_rowsSpin->value(), m_statesSpin->value(),
                          m_project->config->input->animations()))
        return;
    // Reached only after the grid check passes; a refused grid returns earlier with nothing
    // written and the dialog open. The animation count for that check comes from the stored
    // configuration, not from this dialog.
    updateUIToData();
    BwDialog::accept();
}

void DialogObjectInput::updateControls()
{
    const int type = currentInputType();
    // For each of the three types exactly one set of controls is visible.
    m_imagesLabel->setVisible(type == ObjectInputImages);
    m_lightTableButton->setVisible(type == ObjectInputImages);
    m_locationGroup->setVisible(type == ObjectInputSequence);
    m_sequenceGroup->setVisible(type == ObjectInputSequence);
    m_movieGroup->setVisible(type == ObjectInputQtvr);
    // updateSequenceLabel does nothing unless the type is a sequence, so switching to a sequence
    // must redraw here.
    updateSequenceLabel();
}

void DialogObjectInput::updateSequenceLabel()
{
    // A hidden preview is not recomputed.
    if (currentInputType() != ObjectInputSequence)
        return;
    m_sequenceLabel->showNames(m_patternEdit->text(), m_columnsSpin->value(), m_rowsSpin->value(),
                               m_statesSpin->value());
}

void DialogObjectInput::openInputPath()
{
    QString text = m_pathEdit->text();
    // A lone "." is treated as empty before the name is expanded against the project.
    if (text == QLatin1String("."))
        text.clear();
    QString start = m_project->expandFilename(QDir::fromNativeSeparators(text), true);
    // An unsaved project starts from the last general path instead, and with none stored, from the
    // Pictures folder.
    if (m_project->fileName.isEmpty())
        start = QSettings().value(QStringLiteral("general/lastpath"), QString()).toString();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString folder = appPrompts().existingDirectory(this, tr("Base Path"), start);
    // Cancelling the folder prompt leaves the field as it was.
    if (folder.isEmpty())
        return;
    // The chosen folder is stored through getRelativeFilename, in native separators; the reads
    // above convert back with fromNativeSeparators.
    m_pathEdit->setText(QDir::toNativeSeparators(m_project->getRelativeFilename(folder)));
}

void DialogObjectInput::openFilename()
{
    const QString start = m_project->expandFilename(QDir::fromNativeSeparators(m_fileEdit->text()), true);
    const QString file = appPrompts().openFileName(this, tr("QTVR File"), start,
                                                                 tr("QuickTime Object Movie (*.mov)"));
    if (file.isEmpty())
        return;
    // The movie file is stored as an absolute path, unlike the base path.
    m_fileEdit->setText(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

void DialogObjectInput::testPattern()
{
    const int columns = m_columnsSpin->value();
    const int rows = m_rowsSpin->value();
    const int states = m_statesSpin->value();
    const QString pattern = m_patternEdit->text();
    SfgConfigObject *root = m_project->config;
    // The typed base path goes into the configuration for the test only, so expandFilename
    // resolves names against what is in the field; the stored value is put back after the loops,
    // before any message is shown.
    const QString storedBase = root->readValueString("basepath", QString());
    root->writeValueString("basepath", m_pathEdit->text());

    SequencePatternEngine engine;
    QString missing;
    // Every loop condition also checks missing, so the search stops at the first absent file.
    // Order is state, then row, then column: for 36 × 2 × 1 up to 72 names are checked.
    for (int state = 0; state < states && missing.isEmpty(); ++state) {
        for (int row = 0; row < rows && missing.isEmpty(); ++row) {
            for (int column = 0; column < columns && missing.isEmpty(); ++column) {
                // Names are built for animation 0 of a single animation.
                const QString name = engine.evaluate(pattern, column, row, state, 0, columns, rows, states, 1, nullptr);
                const QString file = m_project->expandFilename(name, true);
                if (!QFileInfo(file).isFile())
                    missing = file;
            }
        }
    }
    root->writeValueString("basepath", storedBase);

    // Only the first missing file is reported.
    if (missing.isEmpty())
        appPrompts().message(this, QMessageBox::Information, tr("Test Pattern"), tr("All files found!"),
                                           QMessageBox::Ok, QMessageBox::Ok);
    else
        appPrompts().message(this, QMessageBox::Warning, tr("Test Pattern"),
                                           tr("File '%1' not found!").arg(leftToRightRun(missing)), QMessageBox::Ok, QMessageBox::Ok);
}

void DialogObjectInput::openLightTable()
{
    // The parent is read before accept runs.
    QWidget *window = parentWidget();
    accept();
    // accept refuses a grid that is too large and keeps the dialog open; then no Light Table
    // opens.
    if (result() != QDialog::Accepted)
        return;
    // The main window lies above this library; it is reached through its slot.
    if (window && window->metaObject()->indexOfSlot("openLightTable()") >= 0)
        QMetaObject::invokeMethod(window, "openLightTable");
}
