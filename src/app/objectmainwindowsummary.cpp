// Main window: the group boxes and the summary of the project they show.
#include "app/objectmainwindow.h"

#include "foundation/bwappversion.h"
#include "app/capturewindowopener.h"
#include "app/objectoutputgroupbox.h"
#include "app/summarytable.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/bwfilelabel.h"
#include "foundation/widgets/bwlayouthelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSettings>

namespace {

// A summary box: the label on the left, its "Modify" button at the bottom right.
QGroupBox *summaryBox(ObjectMainWindow *window, const QString &title, QLabel *&label, QPushButton *&button,
                      const QString &toolTip, void (ObjectMainWindow::*slot)())
{
    // label and button are out-parameters that set the window's members. The button runs slot on
    // the window.
    auto *box = new QGroupBox(title, window);
    label = new QLabel(box);
    button = new QPushButton(ObjectMainWindow::tr("Modify"), box);
    button->setToolTip(toolTip);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    QObject::connect(button, &QPushButton::clicked, window, slot);
    auto *row = new QHBoxLayout(box);
    auto *labelColumn = new QVBoxLayout;
    labelColumn->addWidget(label, 0, Qt::AlignLeft);
    labelColumn->addStretch();
    row->addLayout(labelColumn);
    // The stretch between the two columns pushes the button to the right, and the stretch above it
    // pushes it to the bottom.
    row->addStretch();
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch();
    buttonColumn->addWidget(button);
    row->addLayout(buttonColumn);
    return box;
}

} // namespace

void ObjectMainWindow::createInputGroupBox()
{
    inputGroupBox = new QGroupBox(tr("Input"), this);
    auto *grid = new QGridLayout(inputGroupBox);

    fileLabel = new BwFileLabel(QString(), inputGroupBox);
    // Rich text because updateInputSummary puts SummaryTable HTML into it. Activated links go to
    // linkActivated.
    fileLabel->setTextFormat(Qt::RichText);
    connect(fileLabel, &QLabel::linkActivated, this, &ObjectMainWindow::linkActivated);
    // Row 0 holds the file summary across both columns. Row 1 holds the thumbnail in column 0 and
    // the buttons in column 1.
    grid->addWidget(fileLabel, 0, 0, 1, 2, Qt::AlignLeft);

    thumbnailLabel = new QLabel(inputGroupBox);
    auto *thumbnailColumn = new QVBoxLayout;
    thumbnailColumn->addWidget(thumbnailLabel, 0, Qt::AlignCenter);
    thumbnailColumn->addStretch();
    grid->addLayout(thumbnailColumn, 1, 0);

    auto makeButton = [this](const QString &text, const QString &toolTip, void (ObjectMainWindow::*slot)()) {
        auto *button = new QPushButton(text, inputGroupBox);
        button->setToolTip(toolTip);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    // The tool tip stays empty here and is set by updateButtonStates.
    captureInputButton = makeButton(tr("Capture Input"), QString(), &ObjectMainWindow::openControlWindow);
    selectInputButton = makeButton(tr("Select Input"), tr("Select the input format and images."),
                                   &ObjectMainWindow::openInput);
    selectInputButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    lightTableButton = makeButton(tr("Light Table"), tr("Open the light table to add and rearrange images."),
                                  &ObjectMainWindow::openLightTable);
    processImagesButton = makeButton(tr("Process Images"), tr("Crop and manipulate images."),
                                     &ObjectMainWindow::openImageProcessing);
    convertButton = makeButton(tr("Convert"), tr("Convert images and create new project."),
                               &ObjectMainWindow::openConvert);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addStretch();
    for (QPushButton *button :
         {captureInputButton, selectInputButton, lightTableButton, processImagesButton, convertButton})
        buttonColumn->addWidget(button);
    grid->addLayout(buttonColumn, 1, 1);
    // Extra width goes to the thumbnail column, so the buttons stay at their own width.
    grid->setColumnStretch(0, 1);

}

void ObjectMainWindow::createViewingParameterGroupBox()
{
    // The label is filled by updateLabels.
    viewingParameterGroupBox =
        summaryBox(this, tr("Viewing Parameters"), viewingParameterLabel, viewingParameterButton,
                   tr("Change viewing parameters and default view."), &ObjectMainWindow::openViewingParameter);
}

void ObjectMainWindow::createUserdataGroupBox()
{
    userdataGroupBox = summaryBox(this, tr("User Data"), userdataLabel, userdataButton,
                                  tr("Change user data fields (information added to the output file)."),
                                  &ObjectMainWindow::openUserdata);
}

void ObjectMainWindow::createHotspotGroupBox()
{
    hotspotGroupBox = summaryBox(this, tr("Hotspots"), hotspotLabel, hotspotButton, tr("Change/Add hotspots."),
                                 &ObjectMainWindow::openHotspot);
}

void ObjectMainWindow::createOutputGroupBox()
{
    outputGroupBox = new QGroupBox(tr("Output"), this);
    auto *column = new QVBoxLayout(outputGroupBox);

    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("New Output Format:"), outputGroupBox));
    newFormatCombo = new QComboBox(outputGroupBox);
    // The item data is the key that addFormatClicked passes to newOutputItem.
    newFormatCombo->addItem(QIcon(), tr("HTML5"), QStringLiteral("htmlcss"));
    newFormatCombo->addItem(QIcon(), tr("Flash"), QStringLiteral("flash"));
    newFormatCombo->addItem(QIcon(), tr("QuickTime"), QStringLiteral("qtvr"));
    formatRow->addWidget(newFormatCombo);
    addFormatButton = new QPushButton(QIcon(QStringLiteral(":/images/actions/add.png")), tr("Add"), outputGroupBox);
    addFormatButton->setToolTip(tr("Add new output format."));
    connect(addFormatButton, &QPushButton::clicked, this, &ObjectMainWindow::addFormatClicked);
    formatRow->addWidget(addFormatButton);
    column->addLayout(formatRow);

    unknownOutputsLabel = new QLabel(outputGroupBox);
    unknownOutputsLabel->setObjectName(QStringLiteral("unknownOutputs"));
    unknownOutputsLabel->setWordWrap(true);
    // Plain text, so unknown kinds shown in angle brackets appear literally instead of being read
    // as tags.
    unknownOutputsLabel->setTextFormat(Qt::PlainText);
    unknownOutputsLabel->hide();
    column->addWidget(unknownOutputsLabel);

    outputScrollArea = new QScrollArea(outputGroupBox);
    outputScrollArea->setFrameShape(QFrame::NoFrame);
    outputScrollArea->setWidgetResizable(true);
    // Boxes scroll up and down only; the column is as wide as they need.
    outputScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *boxesWidget = new QWidget;
    outputBoxLayout = new QVBoxLayout(boxesWidget);
    // This stretch stays last. addOutputBox inserts boxes in front of it, so the boxes stack at
    // the top.
    outputBoxLayout->addStretch(1);
    outputScrollArea->setWidget(boxesWidget);
    column->addWidget(outputScrollArea, 1);

    auto *createRow = new QHBoxLayout;
    openAfterCreationCheck = new QCheckBox(tr("Open after creation"), outputGroupBox);
    // A missing setting counts as checked.
    openAfterCreationCheck->setChecked(QSettings().value(QStringLiteral("export/openaftercreate"), true).toBool());
    createRow->addWidget(openAfterCreationCheck);
    createRow->addStretch();
    createAllButton = new QPushButton(QIcon(QStringLiteral(":/images/actions/gears3.png")), tr("Create All"),
                                      outputGroupBox);
    createAllButton->setToolTip(tr("Create all output files."));
    createRow->addWidget(createAllButton);
    column->addLayout(createRow);
}

void ObjectMainWindow::updateLabels()
{
    // A call that reaches updateLabels again during an update returns at once. The rollback clears
    // the flag on every way out.
    if (updatingLabels)
        return;
    const QScopedValueRollback<bool> guard(updatingLabels, true);
    const QString fileName = project->fileName;
    const QString name = QFileInfo(fileName).fileName();

    if (!name.isEmpty()) {
        // The "[*]" placeholder is where Qt shows the modified marker that setWindowModified sets.
        setWindowTitle(name + QStringLiteral(" [*] - ") + appDisplayName());
        setWindowFilePath(fileName);
        setWindowModified(project->isModified());
    } else {
        setWindowFilePath(QString());
        setWindowTitle(appTitleText());
    }

    updateInputSummary(fileName, name);
    updateCaptureWindowProjectName(this);

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    SfgConfigObject *config = project->config;
    SummaryTable viewing(rightToLeft);
    viewing.addNumberRow(tr("Start Column"), config->control->startColumn());
    viewing.addNumberRow(tr("Start Row"), config->control->startRow());
    // The start state is listed only for projects with more than one state.
    if (config->input->states() > 1)
        viewing.addNumberRow(tr("Start State"), config->control->startState());
    viewingParameterLabel->setText(viewing.html());

    SfgConfigObjectUserdata *userdata = config->userdata;
    SummaryTable userdataText(rightToLeft);
    userdataText.addTextRow(tr("Title"), shortenString(userdata->title(), 30));
    userdataText.addTextRow(tr("Author"), shortenString(userdata->author(), 30));
    userdataText.addTextRow(tr("Date/Time"), shortenString(userdata->dateTime(), 30));
    userdataLabel->setText(userdataText.html());
    // The tool tip shows the beginning of texts of any length.
    const auto excerpt = [](const QString &text) { return textExcerpt(text, 8, 80); };
    SummaryTable userdataTip(rightToLeft);
    userdataTip.addTextRow(tr("Title"), excerpt(userdata->title()));
    userdataTip.addTextRow(tr("Description"), excerpt(userdata->description()));
    userdataTip.addTextRow(tr("Author"), excerpt(userdata->author()));
    userdataTip.addTextRow(tr("Date/Time"), excerpt(userdata->dateTime()));
    userdataTip.addTextRow(tr("Copyright"), excerpt(userdata->copyright()));
    userdataLabel->setToolTip(userdataTip.html());

    // %L formats the count with the locale's digit grouping.
    hotspotLabel->setText(tr("%L1 Hotspots defined").arg(config->hotspots->items.size()));

    // Button states are updated inside the same guard, so their changes cannot restart the update.
    updateButtonStates();
    // Now, not at the next event pass: while thumbnails load, a finished one
    // brings new texts and its picture, and events run only now and then.
    fitToControls();
}

void ObjectMainWindow::updateInputSummary(const QString &fileName, const QString &name)
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    SummaryTable label(rightToLeft);
    SummaryTable tip(rightToLeft);
    // The label shows the bare file name and the tool tip the full native path. An unsaved project
    // shows "-" in both.
    if (!name.isEmpty()) {
        label.addFileRow(tr("Project File"), name);
        tip.addFileRow(tr("Project File"), QDir::toNativeSeparators(fileName));
        fileLabel->setFile(fileName);
    } else {
        label.addFileRow(tr("Project File"), QStringLiteral("-"));
        tip.addFileRow(tr("Project File"), QStringLiteral("-"));
        fileLabel->setFile(QString());
    }
    const QSize size = project->imageSize(true);
    tip.addFileRow(tr("Image Size"), tr("%L1 x %L2").arg(size.width()).arg(size.height()));
    tip.addFileRow(tr("Dimensions"), tr("%L1 Columns, %L2 Rows").arg(project->columns).arg(project->rows));
    fileLabel->setText(label.html());
    fileLabel->setToolTip(tip.html());

    SfgConfigObjectControl *control = project->config->control;
    // The thumbnail shows the picture at the start column, row and state set in the viewing
    // parameters.
    const QSharedPointer<BwObjectImage> start =
        project->image(control->startColumn(), control->startRow(), control->startState(), 0);
    // A thumbnail not loaded yet is loaded here. A picture that still has none leaves the label
    // empty.
    if (start && start->thumbnail.isNull())
        start->loadThumbnail(nullptr);
    if (start && !start->thumbnail.isNull())
        thumbnailLabel->setPixmap(QPixmap::fromImage(
            start->thumbnail.scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        thumbnailLabel->setPixmap(QPixmap());
    thumbnailLabel->setToolTip(fileLabel->toolTip());
}

void ObjectMainWindow::updateButtonStates()
{
    // Create All needs a non-empty project and at least one output.
    createAllButton->setEnabled(!project->isEmpty() && !project->config->output->items.isEmpty());
    const QSharedPointer<BwObjectImage> first = project->image(0, 0, 0, 0);
    // Hotspots and Convert need a first picture at (0, 0, 0, 0) that exists and is not empty.
    const bool firstPicture = first && !first->isEmpty();
    hotspotButton->setEnabled(firstPicture);
    captureInputButton->setEnabled(true);
    captureInputButton->setToolTip(tr("Open the camera and turntable control."));
    processImagesButton->setEnabled(true);
    processImagesButton->setToolTip(tr("Crop and manipulate images."));
    convertButton->setVisible(true);
    convertButton->setEnabled(firstPicture);
    convertButton->setToolTip(tr("Convert images and create new project."));
}

ObjectOutputGroupBox *ObjectMainWindow::addOutputBox(SfgConfigObjectOutputItem *item)
{
    ObjectOutputGroupBox *box = nullptr;
    // One box class per known output class. Any other item gets no box, and nullptr is returned.
    if (auto *qtvr = qobject_cast<SfgConfigObjectOutputQtvr *>(item))
        box = new ObjectQtvrOutputGroupBox(qtvr, this);
    else if (auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(item))
        box = new ObjectFlashOutputGroupBox(flash, this);
    else if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
        box = new ObjectHtmlOutputGroupBox(html, this);
    if (!box)
        return nullptr;
    outputBoxes.append(box);
    // count() - 1 puts the box in front of the trailing stretch, which must be present.
    outputBoxLayout->insertWidget(outputBoxLayout->count() - 1, box);
    return box;
}

void ObjectMainWindow::updateOutputBoxes()
{
    for (int i = 0; i < outputBoxLayout->count(); ++i) {
        // The stretch entry has no widget, so the cast gives nullptr and it is skipped.
        if (auto *box = qobject_cast<ObjectOutputGroupBox *>(outputBoxLayout->itemAt(i)->widget()))
            box->updateBox();
    }
}

bool ObjectMainWindow::event(QEvent *event)
{
    // The base class handles the event first and its result is returned unchanged. Only layout
    // requests add the fit.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        fitToControls();
    return handled;
}

void ObjectMainWindow::fitToControls()
{
    // Room for the widest output box beside the scroll bar that more boxes bring.
    QWidget *boxes = outputScrollArea->widget();
    activateLayouts(boxes);
    // The horizontal scroll bar is off, so the area needs the boxes' own minimum width plus the
    // vertical bar's. For example, 380 + 15 gives 395.
    outputScrollArea->setMinimumWidth(boxes->minimumSizeHint().width()
                                      + outputScrollArea->verticalScrollBar()->sizeHint().width());
    activateLayouts(this);
    // A window narrower than its controls (a remembered size, added boxes,
    // a project's longer texts) grows to show them.
    const QSize needed = minimumSizeHint();
    // expandedTo only grows the window, on each side separately. A window larger than needed keeps
    // its size.
    if (width() < needed.width() || height() < needed.height())
        resize(size().expandedTo(needed));
}
