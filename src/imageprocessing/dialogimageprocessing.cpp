/*
 * Runs the image processing editor: a picture view with rulers and guides, a tools column whose
 * scroll area shows one panel at a time, and menus plus a toolbar with five checkable tool
 * actions, column/row/state spin boxes and a zoom list. Pictures load lazily: edits only raise
 * m_imageDirty or m_helperImagesDirty, and a 200 ms timer does the load behind a progress window.
 * The dialog owns the current and helper pictures and the parentless panels, and deletes them on
 * destruction. Undoable edits go on m_undoStack, and a close with a clean stack puts back the crop
 * captured at open.
 */
#include "imageprocessing/dialogimageprocessing.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "foundation/widgets/bwwindowplacement.h"
#include "foundation/widgets/bwzoomshortcuts.h"
#include "image/bwimage.h"
#include "imageprocessing/allparams.h"
#include "imageprocessing/bwobjectimageviewer.h"
#include "imageprocessing/cropparams.h"
#include "imageprocessing/editguidedialog.h"
#include "imageprocessing/guide.h"
#include "imageprocessing/imagewidget.h"
#include "imageprocessing/levelsparams.h"
#include "imageprocessing/maskparams.h"
#include "imageprocessing/rulerwidget.h"
#include "imageprocessing/sharpenparams.h"
#include "imageprocessing/transformparams.h"
#include "imageprocessing/untouchedcrop.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjecttransform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace {

// QSettings keys read by the constructor and written by the destructor.
const char *const showRulersKey = "imageprocessing/showrulers";
const char *const splitterKey = "imageprocessing/splittervalue";

} // namespace

DialogImageProcessing::DialogImageProcessing(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
    , m_project(project)
{
    QSettings settings;
    auto *layout = new QVBoxLayout;
    m_undoStack = new QUndoStack(this);
    // Built from the crop configuration before any panel exists to change it.
    m_untouchedCrop = std::make_unique<UntouchedCrop>(project->config->imageProcessing->crop);
    // Closed without an edit, the project is as the editor found it.
    connect(this, &QDialog::finished, this, [this] {
        // A stack undone back to its clean index also counts as clean here, so undoing every edit
        // and closing restores the captured crop too.
        if (m_undoStack->isClean())
            m_untouchedCrop->restore();
    });
    // Rulers stay hidden on a first start, when the key is missing.
    const bool showRulers = settings.value(QLatin1String(showRulersKey), false).toBool();
    buildMenusAndToolBar(layout, showRulers);

    // The view with the rulers and the add-guide corner.
    auto *left = new QWidget(this);
    auto *grid = new QGridLayout(left);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_addGuide = new AddGuideWidget(left);
    m_horizontalRuler = new RulerWidget(project, Qt::Horizontal, this);
    m_verticalRuler = new RulerWidget(project, Qt::Vertical, this);
    m_viewer = new BwObjectImageViewer(new ImageWidget(project, nullptr), project, this);
    grid->addWidget(m_addGuide, 0, 0);
    grid->addWidget(m_horizontalRuler, 0, 1);
    grid->addWidget(m_verticalRuler, 1, 0);
    grid->addWidget(m_viewer, 1, 1);
    // The same three widgets are toggled together by slotShowRulers.
    for (QWidget *w : std::initializer_list<QWidget *>{m_addGuide, m_horizontalRuler, m_verticalRuler})
        w->setVisible(showRulers);
    connect(m_addGuide, &AddGuideWidget::pressed, this, &DialogImageProcessing::slotAddGuide);
    connect(m_viewer, &BwObjectImageViewer::signalZoomIn, this, &DialogImageProcessing::slotZoomIn);
    connect(m_viewer, &BwObjectImageViewer::signalZoomOut, this, &DialogImageProcessing::slotZoomOut);
    connect(m_viewer, &BwObjectImageViewer::signalColumnChanged, this, &DialogImageProcessing::slotColumnChanged);
    connect(m_viewer, &BwObjectImageViewer::signalRowChanged, this, &DialogImageProcessing::slotRowChanged);
    connect(m_viewer, &BwObjectImageViewer::signalStateChanged, this, &DialogImageProcessing::slotStateChanged);
    connect(m_viewer, &BwObjectImageViewer::signalCropFinished, this, &DialogImageProcessing::slotCropFinished);
    // Both rulers get the same zoom, crop and guide wiring; only the limits differ by orientation,
    // so they are connected one by one below.
    for (RulerWidget *ruler : {m_horizontalRuler, m_verticalRuler}) {
        connect(m_viewer, &BwObjectImageViewer::signalRulerZoom, ruler, &RulerWidget::slotSetZoom);
        connect(m_viewer, &BwObjectImageViewer::signalCropChanging, ruler, &RulerWidget::slotSetCrop);
        connect(m_viewer, &BwObjectImageViewer::signalRulersCropMode, ruler, &RulerWidget::slotSetCropMode);
        connect(ruler, &RulerWidget::signalNewGuide, m_viewer, &BwObjectImageViewer::slotAddNewGuide);
        connect(ruler, &RulerWidget::signalMoveGuide, m_viewer, &BwObjectImageViewer::slotMoveGuide);
        connect(ruler, &RulerWidget::signalDeleteGuide, m_viewer, &BwObjectImageViewer::slotDeleteGuide);
    }
    connect(m_viewer, &BwObjectImageViewer::signalRulerLimitsHor, m_horizontalRuler, &RulerWidget::slotSetLimits);
    connect(m_viewer, &BwObjectImageViewer::signalRulerLimitsVert, m_verticalRuler, &RulerWidget::slotSetLimits);
    m_horizontalRuler->loadGuides();
    m_verticalRuler->loadGuides();
    m_viewer->slotShowGuides(showRulers);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(left);
    // The view side can't be dragged shut by the splitter.
    m_splitter->setCollapsible(0, false);
    m_toolBox = new QGroupBox(tr("Tools"), this);
    auto *toolLayout = new QVBoxLayout(m_toolBox);
    m_scrollArea = new QScrollArea;
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border: none;}"));
    m_scrollArea->setWidgetResizable(true);
    toolLayout->addWidget(m_scrollArea);
    m_splitter->addWidget(m_toolBox);
    // buildPanels needs m_viewer and m_scrollArea to exist: it connects viewer signals to the
    // panels and puts the all-parameters panel into the scroll area.
    buildPanels();
    connectEdits();
    // The tools column is never narrower than its widest panel.
    int panelWidth = 0;
    for (QWidget *panel : std::initializer_list<QWidget *>{m_cropParams, m_levelsParams, m_sharpenParams,
                                                           m_maskParams, m_transformParams, m_allParams})
        panelWidth = qMax(panelWidth, panel->minimumSizeHint().width());
    // The scroll bar's width is added so that a panel tall enough to scroll still fits without a
    // horizontal bar.
    m_scrollArea->setMinimumWidth(panelWidth + m_scrollArea->verticalScrollBar()->sizeHint().width());
    layout->addWidget(m_splitter);

    auto *bottom = new QHBoxLayout;
    m_warningIcon = new QLabel(this);
    m_warningIcon->setPixmap(
        QPixmap(QStringLiteral(":/images/warning.png")).scaledToHeight(16, Qt::SmoothTransformation));
    m_warningIcon->setFixedSize(16, 16);
    // The href is handed to slotAutoCrop through linkActivated; the dewobble link's slot takes no
    // argument, and Qt drops the extra one.
    m_cropWarning = new QLabel(tr("Warning: You need to adjust the crop or use <a href='autocrop'>auto-crop</a> to "
                                  "cut off the background!"),
                               this);
    m_dewobbleWarning =
        new QLabel(tr("Warning: Dewobble may not achieve accurate results. For better results, please adjust the "
                      "dewobble parameters or <a href='anchorimage'>pick another anchor image!</a>"),
                   this);
    QFont italic = m_cropWarning->font();
    italic.setItalic(true);
    // All three start hidden; checkCropBounds shows the icon and the crop warning once the first
    // picture is in.
    for (QLabel *label : {m_warningIcon, m_cropWarning, m_dewobbleWarning}) {
        label->setTextFormat(Qt::RichText);
        label->setFont(italic);
        label->hide();
    }
    connect(m_cropWarning, &QLabel::linkActivated, this, &DialogImageProcessing::slotAutoCrop);
    connect(m_dewobbleWarning, &QLabel::linkActivated, this, &DialogImageProcessing::slotFocusDewobbleAnchorImage);
    auto *close = new QPushButton(tr("Close"), this);
    // With no auto-default, Enter in a spin box does not close the dialog.
    close->setAutoDefault(false);
    close->setDefault(false);
    // Connected to pressed, so the dialog accepts on mouse down rather than on release.
    connect(close, &QPushButton::pressed, this, &DialogImageProcessing::accept);
    bottom->addWidget(m_warningIcon);
    bottom->addWidget(m_cropWarning);
    bottom->addWidget(m_dewobbleWarning);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    setLayout(layout);

    setWindowTitle(tr("Image Processing"));
    // A remembered size wins; a first start shows every control.
    if (settings.contains(QStringLiteral("imageprocessing/geometry"))) {
        loadSettings(QStringLiteral("imageprocessing"));
    } else {
        // Only the name is set here; in the other branch the same name goes to loadSettings.
        m_settingsName = QStringLiteral("imageprocessing");
        // The first size grows from the parent's size to at least 1000 by 700.
        resize(initialWindowSize(this, parent ? parent->size().expandedTo(QSize(1000, 700)) : QSize(1000, 700)));
    }
    if (settings.contains(QLatin1String(splitterKey)))
        m_splitter->restoreState(settings.value(QLatin1String(splitterKey)).toByteArray());
    else
        m_splitter->setSizes({width() - m_toolBox->minimumSizeHint().width(), m_toolBox->minimumSizeHint().width()});
    // The first timer tick loads the first picture; m_firstImage makes that load fit the zoom and
    // check the crop bounds.
    m_imageDirty = true;
    m_firstImage = true;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DialogImageProcessing::slotTimer);
    // A closed editor loads nothing: the load's progress window runs events,
    // among them the editor's own deletion.
    connect(this, &QDialog::finished, m_timer, &QTimer::stop);
    m_timer->start(200);
}

DialogImageProcessing::~DialogImageProcessing()
{
    // Splitter and ruler state are saved while the widgets still exist.
    QSettings settings;
    settings.setValue(QLatin1String(splitterKey), m_splitter->saveState());
    settings.setValue(QLatin1String(showRulersKey), m_showRulers->isChecked());
    saveSettings();
    // The panels outside the scroll area have no parent.
    m_scrollArea->takeWidget();
    delete m_allParams;
    delete m_cropParams;
    delete m_levelsParams;
    delete m_sharpenParams;
    delete m_maskParams;
    delete m_transformParams;
    // The view goes before the pictures it shows.
    delete m_splitter;
    delete m_currentImage;
    delete m_helperImage;
}

void DialogImageProcessing::buildMenusAndToolBar(QLayout *layout, bool showRulers)
{
    auto *menuBar = new QMenuBar(this);
    menuBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->setMenuBar(menuBar);
    QMenu *editMenu = menuBar->addMenu(tr("&Edit"));
    QMenu *toolsMenu = menuBar->addMenu(tr("&Tools"));
    QMenu *viewMenu = menuBar->addMenu(tr("&View"));

    // The stack's own triggered connection is made here, before ours, so slotUndoRedo runs after
    // the undo or redo has been applied.
    QAction *undo = m_undoStack->createUndoAction(this, QString());
    QAction *redo = m_undoStack->createRedoAction(this, QString());
    undo->setIcon(QIcon(QStringLiteral(":/images/actions/undo.png")));
    redo->setIcon(QIcon(QStringLiteral(":/images/actions/redo.png")));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(QKeySequence::Redo);
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    connect(undo, &QAction::triggered, this, &DialogImageProcessing::slotUndoRedo);
    connect(redo, &QAction::triggered, this, &DialogImageProcessing::slotUndoRedo);

    // An empty shortcut string gives an empty key sequence; the zoom in and out entries then
    // replace it with their lists.
    auto addView = [&](const QString &text, const QString &shortcut, void (DialogImageProcessing::*slot)()) {
        QAction *action = viewMenu->addAction(text);
        action->setShortcut(QKeySequence(shortcut));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addView(tr("Zoom In"), QString(), &DialogImageProcessing::slotZoomIn)->setShortcuts(zoomInShortcuts());
    addView(tr("Zoom Out"), QString(), &DialogImageProcessing::slotZoomOut)->setShortcuts(zoomOutShortcuts());
    addView(tr("Zoom Fit"), QStringLiteral("Ctrl+0"), &DialogImageProcessing::slotZoomFit);
    addView(tr("Zoom 100%"), QStringLiteral("Ctrl+1"), &DialogImageProcessing::slotZoom100);
    viewMenu->addSeparator();
    m_showRulers = viewMenu->addAction(QIcon(QStringLiteral(":/images/rulers.png")), tr("Show Rulers"));
    m_showRulers->setCheckable(true);
    m_showRulers->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    m_showRulers->setChecked(showRulers);
    connect(m_showRulers, &QAction::toggled, this, &DialogImageProcessing::slotShowRulers);
    viewMenu->addSeparator();
    QMenu *displayMenu = viewMenu->addMenu(tr("Display Mode"));
    // Stays parentless until it is handed to m_displayButton below; both menus get the same two
    // display actions.
    auto *buttonMenu = new QMenu;
    for (QMenu *menu : {displayMenu, buttonMenu}) {
        connect(menu->addAction(QIcon(QStringLiteral(":/images/displaymode_normal.png")), tr("Normal")),
                &QAction::triggered, this, &DialogImageProcessing::slotDisplayNormal);
        connect(menu->addAction(QIcon(QStringLiteral(":/images/displaymode_highlights.png")), tr("Highlights")),
                &QAction::triggered, this, &DialogImageProcessing::slotDisplayHighlights);
    }

    auto *toolBar = new QToolBar(this);
    // One row per tool action; the shortcut stays Latin-1 text and is turned into a key sequence
    // in the loop.
    struct ToolText
    {
        const char *icon;
        QString text;
        QString tip;
        const char *shortcut;
        void (DialogImageProcessing::*slot)();
    };
    // Single letters: the standard Control keys (Save, New tab, ...) keep their meaning.
    const ToolText tools[] = {
        {":/images/crop.png", tr("C&rop"), tr("Crop the image."), "C", &DialogImageProcessing::slotCrop},
        {":/images/levels.png", tr("&Levels"), tr("Adjust levels."), "L", &DialogImageProcessing::slotLevels},
        {":/images/sharpen.png", tr("&Sharpen"), tr("Sharpen image."), "S",
         &DialogImageProcessing::slotSharpen},
        {":/images/mask.png", tr("&Mask"), tr("Draw masks."), "M", &DialogImageProcessing::slotMask},
        {":/images/transform.png", tr("&Transform"), tr("Transform images."), "T",
         &DialogImageProcessing::slotTransform}};
    // The array order is the index order of m_toolActions that the Tool values index;
    // slotTransform unchecks indices 0 to 3 and so relies on the transform action being last.
    for (int i = 0; i < 5; ++i) {
        QAction *action = new QAction(QIcon(QString::fromLatin1(tools[i].icon)), tools[i].text, this);
        action->setToolTip(tools[i].tip);
        action->setShortcut(QKeySequence(QString::fromLatin1(tools[i].shortcut)));
        action->setCheckable(true);
        toolBar->addAction(action);
        toolsMenu->addAction(action);
        // changed fires on any change to the action, the checked state included; slotToolChanged
        // is connected first and so runs before the tool's own slot.
        connect(action, &QAction::changed, this, &DialogImageProcessing::slotToolChanged);
        connect(action, &QAction::changed, this, tools[i].slot);
        m_toolActions[i] = action;
    }
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    // A dimension with one or no entry gets no spin box; its m_spins entry stays null and
    // position() reports 0 for it.
    const int counts[] = {m_project->columns, m_project->rows, m_project->states};
    const QString labels[] = {tr("Column: "), tr("Row: "), tr("State: ")};
    for (int i = 0; i < 3; ++i) {
        if (counts[i] <= 1)
            continue;
        auto *label = new QLabel(labels[i], this);
        if (i > 0)
            label->setStyleSheet(QStringLiteral("QLabel{margin-left: 5px;}"));
        m_spins[i] = new QSpinBox(this);
        // Values run from 0 to count minus one, e.g. 36 columns give 0 to 35, and wrap at both
        // ends.
        m_spins[i]->setRange(0, counts[i] - 1);
        m_spins[i]->setWrapping(true);
        toolBar->addWidget(label);
        toolBar->addWidget(m_spins[i]);
        connect(m_spins[i], &QSpinBox::valueChanged, this, &DialogImageProcessing::slotColumnRowStateChanged);
    }
    auto *displayLabel = new QLabel(tr("Display Mode:"), this);
    displayLabel->setStyleSheet(QStringLiteral("QLabel{margin-left: 10px;}"));
    m_displayButton = new QToolButton(this);
    m_displayButton->setIcon(QIcon(QStringLiteral(":/images/displaymode_normal.png")));
    m_displayButton->setMenu(buttonMenu);
    m_displayButton->setPopupMode(QToolButton::InstantPopup);
    // Passing its own window flags keeps the menu a popup while the button becomes its owner.
    buttonMenu->setParent(m_displayButton, buttonMenu->windowFlags());
    toolBar->addWidget(displayLabel);
    toolBar->addWidget(m_displayButton);
    auto *zoomLabel = new QLabel(tr("Zoom: "), this);
    zoomLabel->setStyleSheet(QStringLiteral("QLabel{margin-left: 5px;}"));
    m_zoomBox = new QComboBox(this);
    // Each item keeps its factor as data, which slotZoomChanged and slotZoomFit read back.
    for (double factor : {0.1, 0.15, 0.25, 0.33, 0.5, 0.66, 1.0, 2.0, 3.0, 4.0})
        m_zoomBox->addItem(percentText(factor, locale()), factor);
    // Index 6 is the 1.0 factor, so a new dialog starts at 100%.
    m_zoomBox->setCurrentIndex(6);
    m_zoomBox->setStyleSheet(QStringLiteral("QComboBox{margin-right: 5px; padding: 5px 10px 5px 7px;}"));
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, &DialogImageProcessing::slotZoomChanged);
    toolBar->addWidget(zoomLabel);
    toolBar->addWidget(m_zoomBox);
    toolBar->addAction(m_showRulers);
    layout->addWidget(toolBar);
}

void DialogImageProcessing::buildPanels()
{
    // Panels have no parent: the scroll area holds only the one shown, and the destructor deletes
    // all six.
    m_cropParams = new CropParams(m_project, nullptr);
    connect(m_cropParams, &CropParams::signalEyedropperMode, this, &DialogImageProcessing::slotEyedropperMode);
    connect(m_viewer, &BwObjectImageViewer::signalColorSampled, m_cropParams, &CropParams::setSampledColor);
    m_levelsParams = new LevelsParams(m_project, nullptr);
    connect(m_levelsParams, &LevelsParams::signalEyedropperMode, this, &DialogImageProcessing::slotEyedropperMode);
    connect(m_viewer, &BwObjectImageViewer::signalColorSampled, m_levelsParams, &LevelsParams::setSampledColor);
    m_sharpenParams = new SharpenParams(m_project, nullptr);
    m_maskParams = new MaskParams(m_project, nullptr);
    connect(m_maskParams, &MaskParams::signalEyedropperMode, this, &DialogImageProcessing::slotEyedropperMode);
    connect(m_viewer, &BwObjectImageViewer::signalColorSampled, m_maskParams, &MaskParams::setSampledColor);
    m_transformParams = new TransformParams(m_project, nullptr);
    connect(m_transformParams, &TransformParams::signalToggleCropTransformMode, m_viewer,
            &BwObjectImageViewer::setCropTransformMode);
    // The dialog's slot is connected before the viewer's, so the dialog marks its reload before
    // the viewer switches mode.
    connect(m_transformParams, &TransformParams::signalToggleIndividualTransformMode, this,
            &DialogImageProcessing::setIndividualTransformMode);
    connect(m_transformParams, &TransformParams::signalToggleIndividualTransformMode, m_viewer,
            &BwObjectImageViewer::setIndividualTransformMode);
    connect(m_transformParams, &TransformParams::signalToggleDewobbleMode, this,
            &DialogImageProcessing::setDewobbleMode);
    connect(m_transformParams, &TransformParams::signalToggleDewobbleMode, m_viewer,
            &BwObjectImageViewer::setDewobbleMode);
    connect(m_transformParams, &TransformParams::signalHelperAlphaChanged, m_viewer,
            &BwObjectImageViewer::setHelperAlpha);
    m_allParams = new AllParams(m_project, nullptr);
    connect(m_allParams, &AllParams::signalCrop, this, &DialogImageProcessing::slotAllParamsCrop);
    connect(m_allParams, &AllParams::signalLevels, this, &DialogImageProcessing::slotAllParamsLevels);
    connect(m_allParams, &AllParams::signalSharpen, this, &DialogImageProcessing::slotALlParamsSharpen);
    connect(m_allParams, &AllParams::signalMasks, this, &DialogImageProcessing::slotAllParamsMasks);
    connect(m_allParams, &AllParams::signalTransform, this, &DialogImageProcessing::slotAllParamsTransform);
    connect(m_allParams, &AllParams::signalEnableCropChanged, m_cropParams, &CropParams::slotUpdateEnable);
    connect(m_allParams, &AllParams::signalEnableLevelsChanged, m_levelsParams, &LevelsParams::slotUpdateEnable);
    connect(m_allParams, &AllParams::signalEnableSharpenChanged, m_sharpenParams, &SharpenParams::slotUpdateEnable);
    connect(m_allParams, &AllParams::signalEnableMasksChanged, m_maskParams, &MaskParams::slotUpdateEnable);
    connect(m_allParams, &AllParams::signalEnableTransformChanged, m_transformParams,
            &TransformParams::slotUpdateEnable);
    // The all-parameters panel is the one shown while no tool is checked.
    m_scrollArea->setWidget(m_allParams);
}

// Dimension 0 is the column, 1 the row and 2 the state.
int DialogImageProcessing::position(int dimension) const
{
    return m_spins[dimension] ? m_spins[dimension]->value() : 0;
}

QSize DialogImageProcessing::currentImageSize() const
{
    // An invalid QSize means no usable picture yet; slotZoomFit and calculateAutoCrop test for it.
    return m_currentImage && !m_currentImage->isNull() ? QSize(m_currentImage->width, m_currentImage->height)
                                                        : QSize();
}

void DialogImageProcessing::slotTimer()
{
    // The progress window runs events during a load, so the timer can fire again inside it; the
    // flag turns that nested tick into a no-op.
    if (m_timerBusy)
        return;
    m_timerBusy = true;
    if (m_imageDirty) {
        setCurrentImage();
        m_imageDirty = false;
    }
    if (m_helperImagesDirty) {
        setHelperImages();
        m_helperImagesDirty = false;
    }
    m_timerBusy = false;
}

void DialogImageProcessing::setCurrentImage()
{
    // setImageWithProgress takes the row first, then the column.
    setImageWithProgress(position(1), position(0), position(2));
}

// The caller owns the returned picture; the dialog deletes every picture it keeps. With
// placeholder set, a missing picture is replaced by an empty one made from the image at the spin
// boxes' position; without it the result may be null.
BwImage *DialogImageProcessing::loadPicture(int column, int row, int state, bool placeholder,
                                            BwProgress *progress)
{
    const QSharedPointer<BwObjectImage> slot = m_project->image(column, row, state, 0);
    BwImage *picture = slot ? slot->getImage(progress) : nullptr;
    if (!picture && placeholder) {
        const QSharedPointer<BwObjectImage> own = m_project->image(position(0), position(1), position(2), 0);
        if (own)
            picture = own->createEmptyImage(progress);
    }
    return picture;
}

void DialogImageProcessing::setImageWithProgress(int row, int column, int state)
{
    BwProgressDialog progressDialog(this);
    BwImage *picture = loadPicture(column, row, state, false, progressDialog.getProgress());
    // First fallback: an empty picture made from the same image slot.
    if (!picture)
        if (const QSharedPointer<BwObjectImage> slot = m_project->image(column, row, state, 0))
            picture = slot->createEmptyImage(progressDialog.getProgress());
    // Last fallback: a plain 512 by 512 picture, so m_currentImage is never null after this call.
    if (!picture)
        picture = new BwImage(512, 512, BwImageFormat8, BwColor(1, 1, 1, 1));
    // The old picture goes only once the view and the histogram hold the new one.
    BwImage *old = m_currentImage;
    m_currentImage = picture;
    m_viewer->setImage(picture);
    m_levelsParams->setImage(picture);
    delete old;
    // When fill reports true for the new picture's size, the viewer and the crop panel re-read the
    // crop.
    if (m_untouchedCrop->fill(QSize(picture->width, picture->height))) {
        m_viewer->slotCropChanged();
        m_cropParams->slotCropChanged();
    }
    if (m_firstImage) {
        slotZoomFit();
        checkCropBounds();
        m_firstImage = false;
    }
}

void DialogImageProcessing::setHelperImages()
{
    BwProgressDialog progressDialog(this);
    BwProgress *progress = progressDialog.getProgress();
    // Counts of zero are raised to 1 so the modulo below never divides by zero.
    const int columns = qMax(1, m_project->columns), rows = qMax(1, m_project->rows);
    const int c = position(0), r = position(1), s = position(2);
    const auto *dewobble = m_project->config->imageProcessing->transform->getDewobbleTransformByRowState(r, s);
    // Without a dewobble transform for this row and state, the anchor column is 0.
    const int a = dewobble ? dewobble->anchorImage() : 0;
    const TransformParams *t = m_transformParams;
    auto replace = [](BwImage *&slot, BwImage *picture) {
        delete slot;
        slot = picture;
    };
    BwImage *oldCurrent = nullptr;
    // Individual mode keeps the current picture and shows the previous column behind it, wrapping
    // column 0 to the last one.
    if (t->individualTransformMode) {
        replace(m_helperImage, loadPicture(c == 0 ? columns - 1 : c - 1, r, s, false, progress));
    } else {
        oldCurrent = m_currentImage;
        // Dewobble replaces the current picture too, with placeholders so the view always has
        // both. Major shows the anchor against the opposite column, e.g. 36 columns and anchor 5
        // give 5 and 23; row mode shows the current column against the previous row, wrapping row
        // 0 to the last.
        if (t->dewobbleMajorMode || t->dewobbleRowMode) {
            m_currentImage = loadPicture(t->dewobbleMajorMode ? a : c, r, s, true, progress);
            replace(m_helperImage, t->dewobbleMajorMode
                                       ? loadPicture((columns / 2 + a) % columns, r, s, true, progress)
                                       : loadPicture(c, r == 0 ? rows - 1 : r - 1, s, true, progress));
        } else {
            // Otherwise the pair sits a quarter and three quarters round from the anchor, e.g. 36
            // columns and anchor 0 give columns 9 and 27.
            m_currentImage = loadPicture((columns / 4 + a) % columns, r, s, true, progress);
            replace(m_helperImage, loadPicture((3 * columns / 4 + a) % columns, r, s, true, progress));
        }
    }
    m_viewer->setDewobbleBackImage(m_helperImage);
    m_viewer->setImage(m_currentImage);
    // The replaced current picture is deleted only after the viewer and the levels panel hold the
    // new one.
    if (oldCurrent) {
        m_levelsParams->setImage(m_currentImage);
        delete oldCurrent;
    }
}

void DialogImageProcessing::slotZoomChanged(int index)
{
    m_viewer->setZoom(float(m_zoomBox->itemData(index).toDouble()));
}

void DialogImageProcessing::slotZoomIn()
{
    // Stops at the largest factor instead of wrapping.
    if (m_zoomBox->currentIndex() < m_zoomBox->count() - 1)
        m_zoomBox->setCurrentIndex(m_zoomBox->currentIndex() + 1);
}

void DialogImageProcessing::slotZoomOut()
{
    m_zoomBox->setCurrentIndex(qMax(0, m_zoomBox->currentIndex() - 1));
}

void DialogImageProcessing::slotZoom100()
{
    // Relies on percentText writing the 1.0 factor as "100%".
    m_zoomBox->setCurrentIndex(m_zoomBox->findText(QStringLiteral("100%")));
}

void DialogImageProcessing::slotZoomFit()
{
    QSize size = currentImageSize();
    // Nothing to fit before the first picture has loaded.
    if (!size.isValid())
        return;
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    // With cropping on, the crop rectangle, not the whole picture, has to fit.
    if (crop->enable())
        size = QSize(crop->width(), crop->height());
    const int b = ImageWidget::margin;
    const float vw = float(m_viewer->width() - 2 * b), vh = float(m_viewer->height() - 2 * b);
    int n = 0;
    // Factors ascend, so the loop stops at the first one that no longer fits strictly inside the
    // view less its margins, and index 0 is used when even the second factor is too big. E.g. a
    // 980 by 780 inner view and a 2000 by 1500 picture: 0.33 gives 660 by 495 and fits, 0.5 gives
    // 1000 and fails, so index 3 is chosen.
    for (int d = 1; d < m_zoomBox->count(); ++d) {
        const float z = float(m_zoomBox->itemData(d).toDouble());
        if (!(vw > float(size.width()) * z && vh > float(size.height()) * z))
            break;
        n = d;
    }
    // A new index reaches the viewer through slotZoomChanged.
    m_zoomBox->setCurrentIndex(n);
    m_viewer->scrollToCrop();
}

void DialogImageProcessing::slotShowRulers(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_addGuide, m_horizontalRuler, m_verticalRuler})
        w->setVisible(show);
    m_viewer->slotShowGuides(show);
    m_viewer->updateImage();
}

void DialogImageProcessing::slotAddGuide()
{
    // A null guide asks the dialog for a new one; exec blocks until it closes.
    EditGuideDialog dialog(nullptr, this);
    connect(&dialog, &EditGuideDialog::guideEdited, this, &DialogImageProcessing::slotGuideAdded);
    dialog.exec();
}

void DialogImageProcessing::slotGuideAdded(Guide *guide)
{
    (guide->orientation == Qt::Horizontal ? m_verticalRuler : m_horizontalRuler)->addGuide(guide);
}

void DialogImageProcessing::stepSpin(int dimension, int step)
{
    QSpinBox *spin = m_spins[dimension];
    if (!spin)
        return;
    // Wraps past the maximum, e.g. maximum 35: 35 + 1 gives 0, and 0 - 1 gives -1, which becomes
    // 35; any negative result becomes the maximum. setValue then runs slotColumnRowStateChanged.
    const int value = (spin->value() + step) % (spin->maximum() + 1);
    spin->setValue(value < 0 ? spin->maximum() : value);
}

void DialogImageProcessing::slotColumnChanged(int step)
{
    const TransformParams *t = m_transformParams;
    // While the transform tool is in major or minor dewobble, the column stays where the anchor
    // put it.
    if (t->toolActive && (t->dewobbleMajorMode || t->dewobbleMinorMode))
        return;
    stepSpin(0, step);
}

void DialogImageProcessing::slotRowChanged(int step)
{
    stepSpin(1, step);
}

void DialogImageProcessing::slotStateChanged(int step)
{
    stepSpin(2, step);
}

void DialogImageProcessing::slotColumnRowStateChanged(int)
{
    const int column = position(0), row = position(1), state = position(2);
    m_viewer->setRowColumnState(row, column, state);
    m_transformParams->setRowColumnState(row, column, state);
    const TransformParams *t = m_transformParams;
    // Individual mode needs both the current picture and the previous column behind it reloaded.
    if (t->individualTransformMode) {
        m_imageDirty = true;
        m_helperImagesDirty = true;
    }
    // In active dewobble setHelperImages also replaces the current picture, so only the helper
    // reload is asked for.
    if (t->toolActive && (t->dewobbleMajorMode || t->dewobbleMinorMode || t->dewobbleRowMode))
        m_helperImagesDirty = true;
    else
        m_imageDirty = true;
}

void DialogImageProcessing::slotDisplayNormal()
{
    m_displayButton->setIcon(QIcon(QStringLiteral(":/images/displaymode_normal.png")));
    m_viewer->setDisplayMode(DisplayNormal);
}

void DialogImageProcessing::slotDisplayHighlights()
{
    m_displayButton->setIcon(QIcon(QStringLiteral(":/images/displaymode_highlights.png")));
    m_viewer->setDisplayMode(DisplayHighlights);
}

void DialogImageProcessing::slotDisplaySeethrough()
{
    m_displayButton->setIcon(QIcon(QStringLiteral(":/images/displaymode_seethrough.png")));
    m_viewer->setDisplayMode(DisplaySeeThrough);
}

void DialogImageProcessing::slotEyedropperMode(bool on)
{
    // Remembered so that slotToolChanged can turn the eyedropper off in the viewer and in every
    // panel that has one.
    m_eyedropperActive = on;
    m_viewer->setEyedropperMode(on);
}

void DialogImageProcessing::setIndividualTransformMode(bool on)
{
    // Turning the mode off is handled in slotTransform.
    if (on)
        m_helperImagesDirty = true;
}

void DialogImageProcessing::setDewobbleMode(bool on, DewobbleType type)
{
    // The column spin box is disabled in major and minor dewobble and enabled for row dewobble or
    // when dewobble is off.
    if (m_spins[0])
        m_spins[0]->setEnabled(!(on && type != DewobbleRow));
    // Dewobble on reloads the picture pair; off goes back to the plain current picture.
    if (on)
        m_helperImagesDirty = true;
    else
        m_imageDirty = true;
}

void DialogImageProcessing::slotFocusDewobbleAnchorImage()
{
    // Checking the action runs slotTransform through changed, so the transform panel is showing
    // before the anchor field gets focus.
    m_toolActions[ToolTransform]->setChecked(true);
    m_transformParams->slotFocusDewobbleAnchorImage();
}

void DialogImageProcessing::slotToolChanged()
{
    if (m_eyedropperActive) {
        m_eyedropperActive = false;
        m_viewer->setEyedropperMode(false);
        m_cropParams->setEyedropperMode(false);
        m_levelsParams->setEyedropperMode(false);
        m_maskParams->setEyedropperMode(false);
    }
    // Runs on every tool action change, ahead of the tool's own slot; the title falls back only
    // when no tool is checked.
    m_viewer->updateImage();
    bool any = false;
    for (QAction *action : m_toolActions)
        any = any || action->isChecked();
    if (!any)
        m_toolBox->setTitle(tr("Tools"));
}

void DialogImageProcessing::showPanel(QWidget *panel)
{
    if (m_scrollArea->widget() == panel)
        return;
    // takeWidget hands the panel back without deleting it, so panels survive being swapped; the
    // early return avoids taking and re-setting the panel already shown.
    m_scrollArea->takeWidget();
    m_scrollArea->setWidget(panel);
}

void DialogImageProcessing::switchPanel(Tool tool, const QString &title, QWidget *panel)
{
    // Unchecking a tool brings back the all-parameters panel.
    if (!m_toolActions[tool]->isChecked()) {
        showPanel(m_allParams);
        return;
    }
    m_toolBox->setTitle(title);
    // Each checked tool that gets unchecked here runs its own slot, which shows the all-parameters
    // panel; showPanel below comes last so this tool's panel wins.
    for (int i = 0; i < 5; ++i)
        if (i != tool)
            m_toolActions[i]->setChecked(false);
    showPanel(panel);
}

void DialogImageProcessing::slotCrop()
{
    // The viewer's crop mode follows the action's checked state in both directions.
    m_viewer->setCropMode(m_toolActions[ToolCrop]->isChecked());
    switchPanel(ToolCrop, tr("Crop Parameters"), m_cropParams);
}

void DialogImageProcessing::slotLevels()
{
    switchPanel(ToolLevels, tr("Levels Parameters"), m_levelsParams);
}

void DialogImageProcessing::slotSharpen()
{
    switchPanel(ToolSharpen, tr("Sharpen Parameters"), m_sharpenParams);
}

void DialogImageProcessing::slotMask()
{
    m_viewer->setMaskMode(m_toolActions[ToolMask]->isChecked());
    switchPanel(ToolMask, tr("Mask Parameters"), m_maskParams);
}

// Handles its own switching instead of switchPanel because the viewer's transform, individual and
// dewobble modes have to follow the checked state.
void DialogImageProcessing::slotTransform()
{
    TransformParams *t = m_transformParams;
    const bool checked = m_toolActions[ToolTransform]->isChecked();
    const bool dewobble = t->dewobbleMajorMode || t->dewobbleMinorMode || t->dewobbleRowMode;
    m_viewer->setCropTransformMode(checked && t->cropTransformMode);
    m_viewer->setIndividualTransformMode(checked && t->individualTransformMode);
    // When a dewobble mode flag is set, or individual mode while checked, the viewer's mode
    // follows the checked state and the pictures are reloaded at once rather than on the next
    // tick.
    if (dewobble || (checked && t->individualTransformMode)) {
        if (t->individualTransformMode) {
            m_viewer->setIndividualTransformMode(checked);
        } else {
            const DewobbleType type = t->dewobbleMajorMode   ? DewobbleMajor
                                      : t->dewobbleMinorMode ? DewobbleMinor
                                                             : DewobbleRow;
            m_viewer->setDewobbleMode(checked, type);
        }
        setHelperImages();
    }
    if (dewobble && m_spins[0])
        m_spins[0]->setEnabled(false);
    if (checked) {
        m_toolBox->setTitle(tr("Transform Parameters"));
        // Unchecks the other four actions, each running its own slot before the transform panel is
        // shown.
        for (int i = 0; i < 4; ++i)
            m_toolActions[i]->setChecked(false);
        showPanel(m_transformParams);
        t->toolActive = true;
        return;
    }
    t->toolActive = false;
    // Re-enables the column spin box and marks the plain picture for reload; with dewobble off,
    // the type passed has no effect.
    setDewobbleMode(false, DewobbleMajor);
    m_viewer->setCropTransformMode(false);
    m_viewer->setIndividualTransformMode(false);
    m_viewer->setDewobbleMode(false, DewobbleMajor);
    showPanel(m_allParams);
}

void DialogImageProcessing::slotAllParamsCrop()
{
    // Each of these checks the tool's action; the tool's slot then runs through changed.
    m_toolActions[ToolCrop]->setChecked(true);
}

void DialogImageProcessing::slotAllParamsLevels()
{
    m_toolActions[ToolLevels]->setChecked(true);
}

void DialogImageProcessing::slotALlParamsSharpen()
{
    m_toolActions[ToolSharpen]->setChecked(true);
}

void DialogImageProcessing::slotAllParamsMasks()
{
    m_toolActions[ToolMask]->setChecked(true);
}

void DialogImageProcessing::slotAllParamsTransform()
{
    m_toolActions[ToolTransform]->setChecked(true);
}

void DialogImageProcessing::slotCropFinished()
{
    m_viewer->setCropMode(false);
    // Unchecking runs slotCrop through changed, which shows the all-parameters panel again.
    m_toolActions[ToolCrop]->setChecked(false);
}

// Shrinks the rectangle to the area that every column, row and state covers once shifted by its
// combined offsets. E.g. width 1000 and offset 20 cap the right edge at 979; offset -15 lifts the
// left edge to 15. With no columns, rows or states the rectangle comes back unchanged, and large
// offsets can leave it empty.
QRect DialogImageProcessing::calculateAutoCrop(QRect rect)
{
    // Falls back to the project's image size before a picture is loaded.
    const QSize size = currentImageSize().isValid() ? currentImageSize() : m_project->imageSize(false);
    int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    for (int s = 0; s < m_project->states; ++s)
        for (int c = 0; c < m_project->columns; ++c)
            for (int r = 0; r < m_project->rows; ++r) {
                int ox = 0, oy = 0;
                m_project->getCombinedOffsets(ox, oy, r, c, s);
                x1 = qMax(x1, -ox);
                y1 = qMax(y1, -oy);
                x2 = qMin(x2, size.width() - 1 - ox);
                y2 = qMin(y2, size.height() - 1 - oy);
            }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void DialogImageProcessing::checkCropBounds()
{
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    const QRect rect(crop->xpos(), crop->ypos(), crop->width(), crop->height());
    // The warning shows when the auto crop would shrink the current crop, i.e. some shifted image
    // leaves uncovered area inside it.
    const bool differs = calculateAutoCrop(rect) != rect;
    m_warningIcon->setVisible(differs);
    m_cropWarning->setVisible(differs);
    // The dewobble warning is hidden on every crop check.
    m_dewobbleWarning->hide();
}
