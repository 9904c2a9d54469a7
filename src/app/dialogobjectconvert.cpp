/*
 * Converts a project's pictures into a new image sequence on disk, optionally with a project that
 * reads it. The constructor builds the form and restores the saved format and quality, and
 * outputFormatChanged keeps the pattern's extension and the quality controls in step with the
 * chosen format. On OK, accept checks the folder, and outputNames turns the pattern into one path
 * per picture, refusing names that collide or hit a source file. Each picture and its hotspot mask
 * is then saved through saveConverted, and writeProject adds the project. forEachPicture's fixed
 * visiting order ties the name list to the pictures by position.
 */
#include "app/dialogobjectconvert.h"

#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/polystring.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjecthotspotitem.h"
#include "project/sfgconfigobjecthotspotpointitem.h"
#include "project/sfgconfigobjecthotspotpolyitem.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectinputimages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

#include <memory>

namespace {

// Falls back to tif when no default was stored by saveAsDefault.
QString defaultFormat()
{
    return QSettings().value(QStringLiteral("convert/defaultfileformat"), QStringLiteral("tif")).toString();
}

// canonicalFilePath is empty for a file that does not exist yet, so new output paths fall back to
// the cleaned absolute path. Existing files compare with symbolic links resolved, and both forms
// can be matched in the same set.
QString canonicalOrAbsolute(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Grid slots with a picture: animation, state and row outside, column fastest.
template <typename Visit>
void forEachPicture(BwObjectProject *project, Visit visit)
{
    // outputNames and accept both walk this order; the name list built by the one is read by index
    // in the other, so both walks must skip the same slots.
    for (int anim = 0; anim < project->animations; ++anim)
        for (int state = 0; state < project->states; ++state)
            for (int row = 0; row < project->rows; ++row)
                for (int column = 0; column < project->columns; ++column) {
                    const QSharedPointer<BwObjectImage> picture = project->image(column, row, state, anim);
                    // Null and empty slots are skipped, so the visit count can be below animations
                    // times states times rows times columns.
                    if (picture && !picture->isEmpty())
                        visit(picture, column, row, state, anim);
                }
}

// The widget at the left of a grid cell.
QHBoxLayout *leftAligned(QWidget *widget)
{
    // The trailing stretch keeps the widget at its natural width instead of filling the cell.
    auto *row = new QHBoxLayout;
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

DialogObjectConvert::DialogObjectConvert(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
    , project(project)
{
    setWindowTitle(tr("Convert"));
    setMinimumWidth(500);
    auto *column = new QVBoxLayout(this);

    auto *convertBox = new QGroupBox(tr("Convert"), this);
    auto *convertGrid = new QGridLayout(convertBox);
    convertGrid->addWidget(new QLabel(tr("Format:"), convertBox), 0, 0);
    formatCombo = new QComboBox(convertBox);
    convertGrid->addLayout(leftAligned(formatCombo), 0, 1);

    qualityLabel = new QLabel(tr("Image Quality:"), convertBox);
    convertGrid->addWidget(qualityLabel, 1, 0);
    const QString qualityTip = tr("Compression factor (applies to JPEG only)");
    qualitySpin = new QSpinBox(convertBox);
    qualitySpin->setRange(1, 100);
    qualitySpin->setToolTip(qualityTip);
    lowLabel = new QLabel(tr("low"), convertBox);
    qualitySlider = new QSlider(Qt::Horizontal, convertBox);
    qualitySlider->setRange(1, 100);
    qualitySlider->setPageStep(10);
    qualitySlider->setToolTip(qualityTip);
    highLabel = new QLabel(tr("high"), convertBox);
    auto *qualityRow = new QHBoxLayout;
    qualityRow->addWidget(qualitySpin);
    qualityRow->addWidget(lowLabel);
    qualityRow->addWidget(qualitySlider);
    qualityRow->addWidget(highLabel);
    qualityRow->addStretch();
    convertGrid->addLayout(qualityRow, 1, 1);

    convertGrid->addWidget(new QLabel(tr("Pattern:"), convertBox), 2, 0);
    // Built with the saved default extension; outputFormatChanged later swaps in whichever format
    // the combo ends on.
    patternEdit = new QLineEdit(buildPattern(), convertBox);
    convertGrid->addWidget(patternEdit, 2, 1);

    sequenceLabel = new SequencePatternPreview(convertBox);
    convertGrid->addWidget(sequenceLabel, 3, 1, Qt::AlignLeft | Qt::AlignTop);

    convertGrid->addWidget(new QLabel(tr("Image Directory:"), convertBox), 4, 0);
    imageFolderEdit = new BwFileLineEdit;
    imageFolderEdit->setFolderMode(true);
    imageFolderEdit->setCaption(tr("Select Image Directory"));
    // A folder of its own: the project's folder holds the source pictures.
    imageFolderEdit->setText(QDir(project->basePath(true)).filePath(tr("converted")));
    imageFolderEdit->openButton()->setText(tr("Choose..."));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(imageFolderEdit);
    folderRow->addWidget(imageFolderEdit->openButton());
    convertGrid->addLayout(folderRow, 4, 1);
    column->addWidget(convertBox);

    auto *projectBox = new QGroupBox(tr("Project"), this);
    auto *projectGrid = new QGridLayout(projectBox);
    projectGrid->addWidget(new QLabel(tr("Create Project:"), projectBox), 0, 0);
    createProjectCheck = new QCheckBox(projectBox);
    projectGrid->addLayout(leftAligned(createProjectCheck), 0, 1);
    projectNameLabel = new QLabel(tr("Project Name:"), projectBox);
    projectNameEdit = new QLineEdit(project->projectName(false) + QStringLiteral(" - ") + tr("converted"), projectBox);
    projectGrid->addWidget(projectNameLabel, 1, 0);
    projectGrid->addWidget(projectNameEdit, 1, 1);
    openAfterLabel = new QLabel(tr("Open new project after export:"), projectBox);
    openAfterCheck = new QCheckBox(projectBox);
    projectGrid->addWidget(openAfterLabel, 2, 0);
    projectGrid->addLayout(leftAligned(openAfterCheck), 2, 1);
    // Starts with the project fields disabled, matching the unchecked box.
    createProjectChanged(Qt::Unchecked);
    column->addWidget(projectBox);
    column->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);

    connect(formatCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogObjectConvert::outputFormatChanged);
    // Slider and spin box mirror each other; setValue with an unchanged value emits nothing, so
    // the pair does not loop.
    connect(qualitySlider, &QSlider::valueChanged, qualitySpin, &QSpinBox::setValue);
    connect(qualitySpin, qOverload<int>(&QSpinBox::valueChanged), qualitySlider, &QSlider::setValue);
    connect(patternEdit, &QLineEdit::editingFinished, this, &DialogObjectConvert::updateSequenceLabel);
    connect(createProjectCheck, &QCheckBox::stateChanged, this, &DialogObjectConvert::createProjectChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectConvert::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectConvert::reject);
    // Set after the connections so the slider picks up the saved quality too; 90 when none was
    // saved.
    qualitySpin->setValue(QSettings().value(QStringLiteral("convert/defaultquality"), 90).toInt());

    const QString preferred = defaultFormat();
    // Items are added after currentIndexChanged is connected: the first addItem moves the index
    // from -1 to 0, and the preferred format moves it again, so outputFormatChanged runs and sets
    // the pattern and quality controls. A saved format missing from the list leaves the first
    // entry chosen.
    for (const QString &extension : BwImage::imageFileWriteExtentions()) {
        formatCombo->addItem(tr("%1 (.%2)").arg(BwImage::imageFileFormatName(extension), extension), extension);
        if (extension == preferred)
            formatCombo->setCurrentIndex(formatCombo->count() - 1);
    }
    updateSequenceLabel();
}

QString DialogObjectConvert::buildPattern()
{
    // Example: with 3 rows, 2 states and tif as default this gives 'image_'+ (column) + (row)  +
    // (state) + '.tif'; with one row and one state only the column term remains.
    QString pattern = QStringLiteral("'image_'+ (column) ");
    if (project->rows > 1)
        pattern += QStringLiteral("+ (row) ");
    if (project->states > 1)
        pattern += QStringLiteral(" + (state) ");
    return pattern + QStringLiteral("+ '.") + defaultFormat() + QLatin1Char('\'');
}

void DialogObjectConvert::outputFormatChanged(int index)
{
    QString pattern = patternEdit->text();
    const QString extension = formatCombo->itemData(index).toString();
    // The old extension is the text between the last dot and the last quote, so with a pattern
    // ending in '.tif' and jpg chosen, tif becomes jpg. When there is no dot, or the last quote
    // comes before it, the pattern is left as typed.
    const int quote = pattern.lastIndexOf(QLatin1Char('\''));
    const int dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && quote > dot) {
        const QString oldExtension = pattern.mid(dot + 1, quote - dot - 1);
        if (!oldExtension.isEmpty())
            pattern.replace(oldExtension, extension);
        patternEdit->setText(pattern);
    }
    // Quality applies only to JPEG, so the spin box, both labels and the slider are enabled
    // together just for jpg and jpeg.
    const bool jpeg = extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
    qualitySlider->setEnabled(jpeg);
    for (QWidget *widget : {static_cast<QWidget *>(qualitySpin), static_cast<QWidget *>(qualityLabel),
                            static_cast<QWidget *>(lowLabel), static_cast<QWidget *>(highLabel)})
        widget->setEnabled(qualitySlider->isEnabled());
    updateSequenceLabel();
}

void DialogObjectConvert::updateSequenceLabel()
{
    sequenceLabel->showNames(patternEdit->text(), project->columns, project->rows, project->states);
}

void DialogObjectConvert::createProjectChanged(int state)
{
    // stateChanged passes the check state as an int; partially checked counts as off.
    const bool enabled = state == Qt::Checked;
    for (QWidget *widget : {static_cast<QWidget *>(projectNameLabel), static_cast<QWidget *>(projectNameEdit),
                            static_cast<QWidget *>(openAfterLabel), static_cast<QWidget *>(openAfterCheck)})
        widget->setEnabled(enabled);
}

void DialogObjectConvert::saveAsDefault()
{
    QSettings settings;
    // Read back by defaultFormat and by the constructor's quality setting the next time the dialog
    // opens.
    settings.setValue(QStringLiteral("convert/defaultfileformat"), formatCombo->currentData().toString());
    settings.setValue(QStringLiteral("convert/defaultquality"), qualitySpin->value());
}

void DialogObjectConvert::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // Right-clicking anywhere in the dialog offers to store the current format and quality as
    // defaults.
    menu.addAction(tr("Save format as default"), this, &DialogObjectConvert::saveAsDefault);
    menu.exec(event->globalPos());
}

QString DialogObjectConvert::outputFolder() const
{
    return imageFolderEdit->text();
}


QStringList DialogObjectConvert::outputNames(QString *error)
{
    const QString pattern = patternEdit->text();
    // First pass: the canonical path of every source picture and the set of their folders.
    const QDir folder(outputFolder());
    QSet<QString> sources;
    QSet<QString> sourceFolders;
    forEachPicture(project, [&](const QSharedPointer<BwObjectImage> &picture, int, int, int, int) {
        const QString source = canonicalOrAbsolute(picture->expandFilename());
        sources.insert(source);
        sourceFolders.insert(QFileInfo(source).path());
    });
    // Writing into a folder that holds any source picture is refused outright, before any names
    // are made.
    if (sourceFolders.contains(canonicalOrAbsolute(folder.absolutePath()))) {
        if (error)
            *error = tr("The image directory holds the source pictures; choose another one.");
        return QStringList();
    }

    SequencePatternEngine engine;
    QStringList names;
    QSet<QString> written;
    QString problem;
    // Second pass: once a problem is found, later slots return at once, so the first problem is
    // the one reported.
    forEachPicture(project, [&](const QSharedPointer<BwObjectImage> &, int column, int row, int state, int anim) {
        if (!problem.isEmpty())
            return;
        const QString name = engine.evaluate(pattern, column, row, state, anim, project->columns, project->rows,
                                             project->states, project->animations, nullptr);
        const QString path = folder.absoluteFilePath(name);
        // Both the picture name and its hotspot mask name are checked against the sources; only
        // the picture name is checked for duplicates, but both enter written.
        for (const QString &file : {path, BwObjectImage::hotspotFilename(path)}) {
            const QString key = canonicalOrAbsolute(file);
            if (sources.contains(key))
                problem = tr("'%1' is one of the source pictures; choose another image directory or pattern.")
                              .arg(isolatedPath(file));
            else if (file == path && written.contains(key))
                problem = tr("The pattern gives the name '%1' to more than one picture.").arg(leftToRightRun(name));
            written.insert(key);
        }
        // Appended even when a problem was just found; in that case the list is discarded below.
        names.append(path);
    });
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return QStringList();
    }
    return names;
}

void DialogObjectConvert::accept()
{
    // A relative folder would resolve against the working directory, so only absolute folders are
    // accepted.
    if (outputFolder().isEmpty() || QDir::isRelativePath(outputFolder())) {
        appPrompts().warning(this, tr("Convert"), tr("Choose an image directory."));
        return;
    }
    QString error;
    const QStringList names = outputNames(&error);
    if (!error.isEmpty()) {
        appPrompts().warning(this, tr("Convert"), error);
        return;
    }

    // The first write that fails ends the conversion; what was written
    // before stays, and a file that could not be replaced keeps its old state.
    auto *progressDialog = new BwProgressDialog(this);
    BwProgress *progress = progressDialog->getProgress();
    QString failure;
    int index = 0;
    // index advances before the failure check, so each visit reads the name built for the same
    // slot.
    forEachPicture(project, [&](const QSharedPointer<BwObjectImage> &picture, int, int, int, int) {
        const QString path = names.at(index++);
        if (!failure.isEmpty())
            return;
        // A picture whose processed image comes back null is skipped without failing, and its mask
        // is still tried.
        std::unique_ptr<BwImage> processed(picture->getProcessedImage(progress));
        if (processed)
            failure = saveConverted(*processed, path, qualitySpin->value());
        if (!failure.isEmpty())
            return;
        std::unique_ptr<BwImage> mask(picture->getProcessedHotspotImage(progress));
        if (mask)
            failure = saveConverted(*mask, BwObjectImage::hotspotFilename(path), 90);
    });
    QString newProject;
    // The project is written only when every picture was saved.
    if (failure.isEmpty() && createProjectCheck->isChecked())
        failure = writeProject(&newProject);
    delete progressDialog;
    if (!failure.isEmpty()) {
        appPrompts().warning(this, tr("Convert"), failure + QLatin1Char('\n') + tr("The conversion has stopped."));
        return;
    }
    const bool open = !newProject.isEmpty() && openAfterCheck->isChecked();
    // The dialog closes before openNewProject is emitted, as the signal's receivers expect.
    BwDialog::accept();
    if (open)
        emit openNewProject(newProject);
}

QString DialogObjectConvert::saveConverted(BwImage &image, const QString &path, int quality)
{
    // The writers report what failed with the system's reason; here, not in
    // boxes of their own.
    BwErrorCollector reports;
    // Errors the image writer reports are gathered here and joined one per line; the generic text
    // is used only when it failed without reporting any.
    if (image.save(path, &reports, quality, true))
        return QString();
    return reports.errors.isEmpty() ? tr("Cannot write '%1'").arg(isolatedPath(path))
                                    : reports.errors.join(QLatin1Char('\n'));
}

QString DialogObjectConvert::writeProject(QString *newProject)
{
    // A copy made by round-tripping the configuration text, so the edits below leave the open
    // project unchanged.
    BwObjectProject copy;
    copy.initFromConfigString(project->saveConfigToString());

    // Example: 'Cube - converted' becomes 'Cube - converted.sfgr' in the output folder; a name
    // already ending in .SFGR is kept as it is.
    QString fileName = projectNameEdit->text();
    if (!fileName.endsWith(QLatin1String(".sfgr"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".sfgr");
    fileName = QDir(outputFolder()).absoluteFilePath(fileName);

    SfgConfigObject *config = copy.config;
    // The new project reads the converted files as a sequence from the output folder, with no
    // listed images and no image-processing node, since the pictures are already processed.
    config->setBasePath(outputFolder());
    config->input->setSequencePattern(patternEdit->text());
    config->input->setInputType(ObjectInputSequence);
    config->input->images->removeAllItems();
    config->node().removeChild(config->imageProcessing->node());

    // The crop is read from the open project; when it is on, hotspot positions are shifted by its
    // x and y.
    SfgConfigObjectCrop *crop = project->config->imageProcessing->crop;
    if (crop->enable())
        config->hotspots->applyCrop(crop->xpos(), crop->ypos());

    for (SfgConfigObjectHotspotItem *hotspot : qAsConst(config->hotspots->items)) {
        if (hotspot->itemType() == HotspotItemPoint) {
            for (SfgConfigObjectHotspotPointItem *point : qAsConst(hotspot->pointItems)) {
                int x = 0;
                int y = 0;
                // Each point moves back by its slot's combined offsets: a point at (120, 80) with
                // offsets (20, 10) ends at (100, 70).
                project->getCombinedOffsets(x, y, point->row(), point->column(), point->state());
                point->setXPos(point->xPos() - x);
                point->setYPos(point->yPos() - y);
            }
        } else if (hotspot->itemType() == HotspotItemPoly) {
            for (SfgConfigObjectHotspotPolyItem *poly : qAsConst(hotspot->polyItems)) {
                int x = 0;
                int y = 0;
                project->getCombinedOffsets(x, y, poly->row(), poly->column(), poly->state());
                // Polygons are stored as text, so each one is parsed, translated by the same
                // offsets and written back.
                QStringList texts = poly->polygons();
                for (QString &text : texts) {
                    QPolygon polygon;
                    parsePolyString(text, &polygon);
                    text = generatePolyString(polygon.translated(-x, -y));
                }
                poly->setPolygons(texts);
            }
        }
    }

    BwErrorCollector errors;
    // save returns nonzero on failure; *newProject is set only after it succeeds.
    if (copy.save(fileName, &errors) != 0) {
        return errors.errors.isEmpty() ? tr("Cannot write '%1'").arg(isolatedPath(fileName))
                                       : errors.errors.join(QLatin1Char('\n'));
    }
    *newProject = fileName;
    return QString();
}
