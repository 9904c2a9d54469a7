/*
 * Builds and runs the camera/turntable capture dialog. The upper tabs hold project, settings,
 * camera and turntable controls beside a progress dial, and the lower tabs hold the live preview,
 * an image light table and a log. The dialog owns the turntable control and the sequence and
 * deletes both on destruction. A 50 ms timer polls the camera list and pulls live-view frames.
 * Capture options persist under "capture/" keys in QSettings: they are loaded once all widgets
 * exist and saved on finish and on close. The preview page and the table-control group can move
 * into floating dialogs and back, and accept and close put them back first.
 */
#include "capture/widgets/dlgobjectcontrol.h"

#include "foundation/bwtexthelpers.h"
#include "camera/bwcameralist.h"
#include "camera/widgets/bwcamerapropertywidgetkinds.h"
#include "camera/widgets/bwcamerapropertywidgetquickcombobox.h"
#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/bwcaptureowner.h"
#include "camera/widgets/bwcamerapreview.h"
#include "capture/widgets/bwscriptui.h"
#include "capture/widgets/bwturntableview.h"
#include "capture/widgets/objectcontrollighttable.h"
#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "project/bwobjectproject.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

// The destructor resets this pointer, but only when it still points at the dialog being destroyed.
DlgObjectControl *dlgObjectControl = nullptr;

namespace {

// The style is read as Latin-1; by default it adds a 5 px left margin, to space labels from the
// toolbar widget before them.
QLabel *marginLabel(const QString &text, const char *style = "QLabel{margin-left: 5px;}")
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QPushButton *iconButton(const QString &icon, const QString &tip)
{
    auto *button = new QPushButton(QIcon(icon), QString());
    button->setToolTip(tip);
    // Not auto-default, so pressing Enter in an edit field does not click these icon buttons.
    button->setAutoDefault(false);
    return button;
}

// Wraps a layout in a frame, since tab pages must be widgets.
QFrame *page(QLayout *layout)
{
    auto *frame = new QFrame;
    frame->setLayout(layout);
    return frame;
}

} // namespace

DlgObjectControl::DlgObjectControl(std::unique_ptr<BwCaptureOwner> owner, QWidget *parent)
    : BwDialog(parent), m_owner(std::move(owner)), m_panels(std::make_unique<BwScriptPanels>()),
      m_turntable(new BwTurntableControl)
{
    // The factory is a raw pointer into m_panels; m_turntable is deleted in the destructor body,
    // before the m_panels member is destroyed, so the factory outlives its user.
    m_turntable->setPanelFactory(m_panels.get());

    auto *buttons = new QDialogButtonBox;
    QPushButton *close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(false);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &DlgObjectControl::accept);

    // Created before createPreviewPage, which puts it in a scroll area and connects its signals.
    m_preview = new BwCameraPreview;
    m_upperTabs = new QTabWidget;
    m_upperTabs->addTab(page(createProjectControlPanel()), tr("Project"));
    m_settingsTab = m_upperTabs->addTab(page(createSettingsControlPanel()), tr("Settings"));
    m_cameraTab = m_upperTabs->addTab(page(createCameraControlPanel()), tr("Camera"));
    m_turntableTab = m_upperTabs->addTab(page(createTurntablePanel()), tr("Turntable"));
    // Camera and Turntable tabs start disabled.
    m_upperTabs->setTabEnabled(m_cameraTab, false);
    m_upperTabs->setTabEnabled(m_turntableTab, false);
    auto *upper = new QHBoxLayout;
    upper->addWidget(m_upperTabs, 1);
    // createTurntableWidget creates m_turntableView, which the connection to currentTableChanged
    // further down needs.
    upper->addWidget(createTurntableWidget());

    m_lowerTabs = new QTabWidget;
    m_previewPage = createPreviewPage();
    m_lowerTabs->addTab(m_previewPage, tr("Preview"));
    m_lowerTabs->addTab(page(createImagesPanel()), tr("Images"));
    // Both ends must exist here: m_reshootAct comes from createPreviewPage and m_lightTable from
    // createImagesPanel.
    connect(m_reshootAct, &QAction::triggered, m_lightTable, &ObjectControlLightTable::reshoot);
    m_logView = new QTextEdit;
    m_logView->setFont(QFont(QStringLiteral("Courier")));
    // A plain-text, read-only, non-wrapping monospace log, so columns in log lines stay aligned.
    m_logView->setAcceptRichText(false);
    m_logView->setReadOnly(true);
    m_logView->setLineWrapMode(QTextEdit::NoWrap);
    m_lowerTabs->addTab(m_logView, tr("Log"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(m_lowerTabs, 1);
    layout->addWidget(buttons);
    setWindowTitle(tr("Camera/Turntable Control"));
    loadSettings(QStringLiteral("controlwindow"));

    // Connected before refresh, so the first list the refresh produces reaches updateCameraList.
    connect(&cameraList, &BwCameraList::listUpdated, this, &DlgObjectControl::updateCameraList);
    cameraList.refresh();
    updateControls();

    connect(m_turntable, &BwTurntableControl::debugLog, this, &DlgObjectControl::addDebugLogMsg);
    connect(m_turntable, &BwTurntableControl::messageLog, this, &DlgObjectControl::addLogMsg);
    connect(m_turntable, &BwTurntableControl::errorLog, this, &DlgObjectControl::addErrorLogMsg);
    connect(m_turntable, &BwTurntableControl::connected, this, &DlgObjectControl::updateButtons);
    connect(m_turntable, &BwTurntableControl::currentTableChanged, m_turntableView, &BwTurnTableView::currentTableChanged);

    registerHook();

    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    // The timer is parented to the dialog, so it stops with it; each tick runs timer().
    connect(m_timer, &QTimer::timeout, this, &DlgObjectControl::timer);
    m_timer->start();

    // Loaded only after every panel exists, because loading touches widgets from the settings,
    // project and images panels.
    loadCaptureSettings();
    // finished fires on accept and reject alike, so either way of closing saves the options.
    connect(this, &QDialog::finished, this, &DlgObjectControl::saveCaptureSettings);
    m_turntableView->update();
    updateButtons();
    updateViewState();
    updateProgressText();
}

DlgObjectControl::~DlgObjectControl()
{
    // Unregisters first, so the hook server cannot call into a dialog that is half destroyed.
    if (m_hookServer)
        m_hookServer->removeHandler(this);
    // Live view is stopped before the dialog goes away, so the camera is left idle.
    if (m_camera && m_camera->inLiveView())
        m_camera->stopLiveView();
    delete m_sequence;
    delete m_turntable;
    if (dlgObjectControl == this)
        dlgObjectControl = nullptr;
}

BwObjectProject *DlgObjectControl::project() const
{
    // Null without an owner; every caller in this file checks for null before using the project.
    return m_owner ? m_owner->captureProject() : nullptr;
}

QWidget *DlgObjectControl::createPreviewPage()
{
    auto *toolBar = new QToolBar;
    toolBar->setIconSize(QSize(32, 32));
    const QColor window = palette().color(QPalette::Window);
    // The border rule comes with an explicit background in the palette's window colour, inserted
    // by name, e.g. "#efefef".
    toolBar->setStyleSheet(QStringLiteral("QToolBar {border: 1px solid gray; background-color: %1}").arg(window.name()));

    m_captureAct = toolBar->addAction(QIcon(QStringLiteral(":/images/capture.png")), tr("Ca&pture"));
    m_captureAct->setToolTip(tr("Take a test shot."));
    m_captureAct->setShortcut(QKeySequence(tr("Ctrl+Shift+P")));
    connect(m_captureAct, &QAction::triggered, this, &DlgObjectControl::triggerCamera);
    m_liveViewAct = toolBar->addAction(QIcon(QStringLiteral(":/images/liveview.png")), tr("Toggle &Liveview"));
    m_liveViewAct->setToolTip(tr("Turn liveview on/off."));
    m_liveViewAct->setShortcut(QKeySequence(tr("Ctrl+L")));
    connect(m_liveViewAct, &QAction::triggered, this, &DlgObjectControl::toggleLiveView);
    m_reshootAct = toolBar->addAction(QIcon(QStringLiteral(":/images/reshoot.png")), tr("&Reshoot"));
    m_reshootAct->setToolTip(tr("Reshoot current image."));
    m_reshootAct->setShortcut(QKeySequence(tr("Ctrl+R")));
    // Reshoot starts disabled; it is wired to the light table in the constructor.
    m_reshootAct->setEnabled(false);

    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The expanding spacer pushes all following toolbar items to the right edge.
    toolBar->addWidget(spacer);

    // box is a reference to the member pointer, so the lambda fills m_columnBox or m_rowBox; every
    // box wraps, starts disabled and reports changes to columnRowStateChanged.
    const auto addBox = [&](QSpinBox *&box, QLabel *label) {
        box = new QSpinBox;
        box->setMinimum(0);
        box->setWrapping(true);
        box->setEnabled(false);
        connect(box, &QSpinBox::valueChanged, this, &DlgObjectControl::columnRowStateChanged);
        toolBar->addWidget(label);
        return toolBar->addWidget(box);
    };
    addBox(m_columnBox, new QLabel(tr("Column: ")));
    addBox(m_rowBox, marginLabel(tr("Row: ")));
    m_stateBoxLabel = marginLabel(tr("State: "));
    QAction *stateLabelAct = toolBar->addWidget(m_stateBoxLabel);
    m_stateBox = new QSpinBox;
    m_stateBox->setWrapping(true);
    m_stateBox->setEnabled(false);
    connect(m_stateBox, &QSpinBox::valueChanged, this, &DlgObjectControl::columnRowStateChanged);
    QAction *stateBoxAct = toolBar->addWidget(m_stateBox);
    // Widgets added to a QToolBar are shown or hidden through their returned actions, so the state
    // label and box are hidden through those actions.
    stateLabelAct->setVisible(false);
    stateBoxAct->setVisible(false);

    toolBar->addWidget(marginLabel(tr("Zoom: ")));
    m_zoomList = new QComboBox;
    // Data 0.0 stands for "Fit"; every other entry carries its zoom factor as data, labelled as a
    // percent in the widget's locale.
    m_zoomList->addItem(tr("Fit"), 0.0);
    for (double factor : {0.05, 0.1, 0.25, 0.5, 1.0, 2.0, 4.0})
        m_zoomList->addItem(percentText(factor, locale()), factor);
    m_zoomList->setStyleSheet(QStringLiteral("QComboBox{margin-right: 5px; padding: 5px 10px 5px 7px;}"));
    // Connected after the items are added, so filling the list does not call zoomChanged.
    connect(m_zoomList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::zoomChanged);
    toolBar->addWidget(m_zoomList);

    toolBar->addWidget(marginLabel(tr("Rotate Images:")));
    m_orientationList = new QComboBox;
    for (int degrees : {0, 90, 180, 270})
        m_orientationList->addItem(QString::number(degrees), degrees);
    // Selects the entry whose data equals orientation(); a value outside 0/90/180/270 gives index
    // -1, which leaves nothing selected. It runs before the connect, so orientationChanged is not
    // called during setup.
    m_orientationList->setCurrentIndex(m_orientationList->findData(orientation()));
    connect(m_orientationList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::orientationChanged);
    toolBar->addWidget(m_orientationList);
    toolBar->addWidget(marginLabel(QStringLiteral("\u00b0"), "QLabel{margin-left: 2px;}"));

    toolBar->addWidget(marginLabel(tr("Display Mode:")));
    m_displayModeButton = new QToolButton;
    m_displayModeButton->setStyleSheet(QStringLiteral("QLabel{margin-right: 5px;}"));
    m_displayModeButton->setIcon(QIcon(QStringLiteral(":/images/displaymode_normal.png")));
    // InstantPopup opens the mode menu on any click; the button itself triggers no action.
    m_displayModeButton->setPopupMode(QToolButton::InstantPopup);
    auto *modes = new QMenu(m_displayModeButton);
    modes->addAction(QIcon(QStringLiteral(":/images/displaymode_normal.png")), tr("Normal"), this, &DlgObjectControl::displayNormal);
    modes->addAction(QIcon(QStringLiteral(":/images/displaymode_highlights.png")), tr("Highlights"), this,
                     &DlgObjectControl::displayHighlights);
    modes->addAction(QIcon(QStringLiteral(":/images/displaymode_shadows.png")), tr("Shadows"), this,
                     &DlgObjectControl::displayShadows);
    m_displayModeButton->setMenu(modes);
    toolBar->addWidget(m_displayModeButton);

    m_detachAct = toolBar->addAction(QIcon(QStringLiteral(":/images/detach_window.png")), tr("Detach Preview"));
    m_detachAct->setToolTip(tr("Detach liveview to floating window."));
    connect(m_detachAct, &QAction::triggered, this, &DlgObjectControl::detachAttachPreview);

    auto *scroll = new QScrollArea;
    // Resizable, so the preview widget fills the scroll area and scrollbars appear only when it
    // asks for more space.
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_preview);
    connect(m_preview, &BwCameraPreview::changeZoom, this, &DlgObjectControl::setZoomValue);
    connect(m_preview, &BwCameraPreview::changeDisplayMode, this, [this](BwCameraPreview::DisplayMode mode) { setDisplayMode(mode); });
    connect(m_preview, &BwCameraPreview::isReviewImage, this, &DlgObjectControl::slotIsReviewImage);
    connect(m_preview, &BwCameraPreview::changeColumnRowState, this, &DlgObjectControl::slotPreviewRequestImage);

    auto *previewPage = new QWidget;
    auto *layout = new QVBoxLayout(previewPage);
    // Zero margins let the toolbar and preview fill the page edge to edge, in the tab and in the
    // floating window alike.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(scroll, 1);
    return previewPage;
}

QLayout *DlgObjectControl::createProjectControlPanel()
{
    auto *row = new QHBoxLayout;

    auto *devices = new QGroupBox(tr("Devices"));
    auto *deviceGrid = new QGridLayout(devices);
    m_cameraList = new QComboBox;
    m_cameraList->setMinimumWidth(120);
    m_connectCameraButton = iconButton(QStringLiteral(":/images/connect.png"), tr("Connect Camera"));
    m_connectCameraButton->setMinimumWidth(50);
    connect(m_connectCameraButton, &QPushButton::clicked, this, &DlgObjectControl::connectCamera);
    m_scriptList = new QComboBox;
    m_scriptList->setMinimumWidth(120);
    m_connectTurntableButton = iconButton(QStringLiteral(":/images/connect.png"), tr("Connect Turntable"));
    m_connectTurntableButton->setMinimumWidth(50);
    // The turntable connect button loads a script through doLoadScript; the camera button connects
    // the camera selected in m_cameraList.
    connect(m_connectTurntableButton, &QPushButton::clicked, this, &DlgObjectControl::doLoadScript);
    deviceGrid->addWidget(new QLabel(tr("Camera:")), 0, 0);
    deviceGrid->addWidget(m_cameraList, 0, 1);
    deviceGrid->addWidget(m_connectCameraButton, 0, 2);
    deviceGrid->addWidget(new QLabel(tr("Turntable:")), 1, 0);
    deviceGrid->addWidget(m_scriptList, 1, 1);
    deviceGrid->addWidget(m_connectTurntableButton, 1, 2);
    // Row 2 stretches, holding both device rows at the top of the group.
    deviceGrid->setRowStretch(2, 1);
    devices->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Filled right after creation, so the turntable combo has its entries before the panel is
    // shown.
    fillScriptList();

    auto *projectBox = new QGroupBox(tr("Project"));
    auto *grid = new QGridLayout(projectBox);
    m_projectFileLabel = new QLabel(QStringLiteral("-"));
    auto *userData = new QPushButton(tr("Edit User Data"));
    userData->setAutoDefault(false);
    connect(userData, &QPushButton::pressed, this, &DlgObjectControl::emitEditUserData);
    // Project rows start at grid row 2; rows 0 and 1 stay empty.
    grid->addWidget(new QLabel(tr("Project File:")), 2, 0);
    grid->addWidget(m_projectFileLabel, 2, 1, 1, 2);
    grid->addWidget(userData, 2, 3);

    m_templateList = new QComboBox;
    auto *newProjectButton = new QPushButton(tr("New Project"));
    newProjectButton->setAutoDefault(false);
    connect(newProjectButton, &QPushButton::clicked, this, &DlgObjectControl::newProject);
    m_numberedFolders = new QCheckBox(tr("Numbered Folders"));
    m_numberedFolders->setToolTip(tr("Automatically chooses a folder name."));
    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(m_templateList, 1);
    templateRow->addWidget(newProjectButton);
    templateRow->addWidget(m_numberedFolders);
    grid->addWidget(new QLabel(tr("Template:")), 3, 0);
    grid->addLayout(templateRow, 3, 1, 1, 3);
    // Templates are loaded once, here, after the combo exists.
    updateTemplateFiles();

    m_imagePath = new BwFileLineEdit;
    m_imagePath->setFolderMode(true);
    m_imagePath->setCaption(tr("Image Path"));
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_imagePath, 1);
    pathRow->addWidget(m_imagePath->openButton());
    grid->addWidget(new QLabel(tr("Image Path:")), 4, 0);
    grid->addLayout(pathRow, 4, 1, 1, 4);

    const auto spin = [](int maximum) {
        auto *box = new QSpinBox;
        box->setRange(1, maximum);
        return box;
    };
    // Columns allow up to 99999 and rows and states up to 1000; none can go below 1.
    m_columns = spin(99999);
    m_rows = spin(1000);
    m_states = spin(1000);
    m_rowsLabel = new QLabel(tr("Rows:"));
    m_statesLabel = new QLabel(tr("States:"));
    const QList<QPair<QLabel *, QSpinBox *>> dimensions{{new QLabel(tr("Columns:")), m_columns},
                                                        {m_rowsLabel, m_rows},
                                                        {m_statesLabel, m_states}};
    grid->addWidget(new QLabel(tr("Dimensions:")), 5, 0);
    for (int i = 0; i < dimensions.size(); ++i) {
        auto *pair = new QHBoxLayout;
        pair->addWidget(dimensions[i].first);
        pair->addWidget(dimensions[i].second);
        grid->addLayout(pair, 5, i + 1);
        // editingFinished fires on Enter or focus loss, so the project is updated once per edit,
        // not on every step.
        connect(dimensions[i].second, &QSpinBox::editingFinished, this, &DlgObjectControl::updateRowsColumns);
    }

    m_captureLabel = new QLabel(tr("Capture:"));
    m_captureRowLabel = new QLabel(tr("Row:"));
    m_captureStateLabel = new QLabel(tr("State:"));
    m_captureRow = spin(1000);
    // Capture row and state start with a 1..1 range.
    m_captureRow->setMaximum(1);
    m_captureState = spin(1000);
    m_captureState->setMaximum(1);
    grid->addWidget(m_captureLabel, 6, 0);
    auto *captureRow = new QHBoxLayout;
    captureRow->addWidget(m_captureRowLabel);
    captureRow->addWidget(m_captureRow);
    grid->addLayout(captureRow, 6, 2);
    auto *captureState = new QHBoxLayout;
    captureState->addWidget(m_captureStateLabel);
    captureState->addWidget(m_captureState);
    grid->addLayout(captureState, 6, 3);

    m_moreOptionsButton = new QPushButton(QIcon(QStringLiteral(":/images/arrow_right.png")), QString());
    m_moreOptionsButton->setFlat(true);
    m_moreOptionsButton->setAutoDefault(false);
    m_moreOptionsButton->setStyleSheet(QStringLiteral("QPushButton{border: none; margin: 0px -5px 0px -5px; padding: 0px;}"));
    m_moreOptionsLabel = new QLabel(tr("More Options"));
    // The filter makes a click on the label act like the arrow button (see eventFilter).
    m_moreOptionsLabel->installEventFilter(this);
    connect(m_moreOptionsButton, &QPushButton::pressed, this, &DlgObjectControl::showMoreOptions);
    auto *more = new QHBoxLayout;
    more->addWidget(m_moreOptionsButton);
    more->addWidget(m_moreOptionsLabel);
    more->addStretch();
    grid->addLayout(more, 7, 1);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(4, 1);
    // Rows, states and the capture row and state start hidden; only columns show at first.
    for (QWidget *hidden : {static_cast<QWidget *>(m_rowsLabel), static_cast<QWidget *>(m_rows),
                            static_cast<QWidget *>(m_statesLabel), static_cast<QWidget *>(m_states),
                            static_cast<QWidget *>(m_captureLabel), static_cast<QWidget *>(m_captureRowLabel),
                            static_cast<QWidget *>(m_captureRow), static_cast<QWidget *>(m_captureStateLabel),
                            static_cast<QWidget *>(m_captureState)})
        hidden->hide();

    // Image path, first match wins: the project's base path unless it is relative (starts with
    // '.', e.g. "./images"), then the last path saved in the settings, then the user's Pictures
    // folder.
    QString imagePath = project() ? project()->basePath(true) : QString();
    if (imagePath.startsWith(QLatin1Char('.')))
        imagePath.clear();
    if (imagePath.isEmpty())
        imagePath = QSettings().value(QStringLiteral("capture/lastimagepath")).toString();
    if (imagePath.isEmpty())
        imagePath = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    m_imagePath->setText(imagePath);
    // Runs after the spin boxes exist, so they can take the project's current dimensions.
    refreshRowsColumns();

    row->addWidget(devices);
    row->addWidget(projectBox, 1);
    return row;
}

QLayout *DlgObjectControl::createSettingsControlPanel()
{
    auto *row = new QHBoxLayout;
    auto *trigger = new QGroupBox(tr("Trigger"));
    auto *triggerGrid = new QGridLayout(trigger);
    m_triggerList = new QComboBox;
    // The item data 0, 1, 2 match the order of the items, so the index stored in settings and the
    // data agree.
    m_triggerList->addItem(tr("USB/PTP"), 0);
    m_triggerList->addItem(tr("Turntable"), 1);
    m_triggerList->addItem(tr("Manual"), 2);
    // Trigger and image source both go to updateCaptureSettings, so either combo changing
    // reapplies the capture options.
    connect(m_triggerList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::updateCaptureSettings);
    const auto delay = [] {
        auto *box = new QDoubleSpinBox;
        // Delays range from 0 to 1000 seconds in 0.1 s steps.
        box->setRange(0, 1000);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" s"));
        return box;
    };
    m_preTriggerDelay = delay();
    m_postTriggerDelay = delay();
    triggerGrid->addWidget(new QLabel(tr("Trigger:")), 0, 0);
    triggerGrid->addWidget(m_triggerList, 0, 1);
    triggerGrid->addWidget(new QLabel(tr("Delay before Trigger:")), 1, 0);
    triggerGrid->addWidget(m_preTriggerDelay, 1, 1);
    triggerGrid->addWidget(new QLabel(tr("Delay after Trigger:")), 2, 0);
    triggerGrid->addWidget(m_postTriggerDelay, 2, 1);
    triggerGrid->setRowStretch(3, 1);
    triggerGrid->setColumnStretch(1, 1);

    auto *source = new QGroupBox(tr("Image Source"));
    auto *grid = new QGridLayout(source);
    m_sourceList = new QComboBox;
    m_sourceList->addItem(tr("USB/PTP"), 0);
    m_sourceList->addItem(tr("Watched Folder"), 1);
    m_sourceList->addItem(tr("Manual"), 2);
    connect(m_sourceList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::updateCaptureSettings);
    m_watchedFolderLabel = new QLabel(tr("Watched Folder:"));
    m_watchedFolder = new BwFileLineEdit;
    m_watchedFolder->setFolderMode(true);
    m_watchedFolder->setCaption(tr("Watched Folder for input images"));
    m_folderModeLabel = new QLabel(tr("Mode:"));
    m_folderModeList = new QComboBox;
    m_folderModeList->addItem(tr("Link"), 0);
    m_folderModeList->addItem(tr("Copy"), 1);
    m_folderModeList->addItem(tr("Move"), 2);
    connect(m_folderModeList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::folderModeChanged);
    m_storageLabel = new QLabel(tr("Storage:"));
    m_shootToRam = new QCheckBox(tr("Shoot to RAM"));
    connect(m_shootToRam, &QCheckBox::stateChanged, this, &DlgObjectControl::shootToRamClicked);
    m_downloadLabel = new QLabel(tr("Download:"));
    m_interleaved = new QCheckBox(tr("Interleaved"));
    m_renameLabel = new QLabel(tr("Rename Image Files:"));
    m_renameFiles = new QCheckBox;
    connect(m_renameFiles, &QCheckBox::stateChanged, this, &DlgObjectControl::renameImagesClicked);
    m_patternLabel = new QLabel(tr("Pattern:"));
    // The pattern label, field and preview start disabled; renameImagesClicked, called from
    // loadCaptureSettings, sets them from the rename checkbox.
    m_patternLabel->setEnabled(false);
    // Starts with the default pattern; loadCaptureSettings later replaces it with any saved
    // pattern.
    m_pattern = new QLineEdit(buildPattern());
    m_pattern->setEnabled(false);
    connect(m_pattern, &QLineEdit::editingFinished, this, &DlgObjectControl::updateSequenceLabel);
    m_patternHelp = new SequencePatternPreview;
    m_patternHelp->setEnabled(false);
    m_patternHelp->setWordWrap(true);
    m_patternHelp->setNote(tr("You can also use user data fields like title or author (all lowercase)."));

    grid->addWidget(new QLabel(tr("Image Source:")), 0, 0);
    grid->addWidget(m_sourceList, 0, 1);
    grid->addWidget(m_watchedFolderLabel, 1, 0);
    grid->addWidget(m_watchedFolder, 1, 1);
    grid->addWidget(m_watchedFolder->openButton(), 1, 2);
    grid->addWidget(m_folderModeLabel, 2, 0);
    grid->addWidget(m_folderModeList, 2, 1);
    grid->addWidget(m_storageLabel, 3, 0);
    grid->addWidget(m_shootToRam, 3, 1);
    grid->addWidget(m_downloadLabel, 4, 0);
    grid->addWidget(m_interleaved, 4, 1);
    grid->addWidget(m_renameLabel, 5, 0);
    grid->addWidget(m_renameFiles, 5, 1);
    grid->addWidget(m_patternLabel, 6, 0);
    grid->addWidget(m_pattern, 6, 1, 1, 2);
    grid->addWidget(m_patternHelp, 7, 1, 1, 2);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);
    // Called once all pattern widgets exist, so the preview matches the initial pattern.
    updateSequenceLabel();

    row->addWidget(trigger);
    row->addWidget(source);
    row->addStretch();
    return row;
}

QLayout *DlgObjectControl::createCameraControlPanel()
{
    auto *row = new QHBoxLayout;
    auto *settings = new QGroupBox(tr("Camera Settings"));
    auto *grid = new QGridLayout(settings);
    m_programWidget = new BwCameraPropertyWidgetProgramMode;
    m_apertureWidget = new BwCameraPropertyWidgetQuickCombobox;
    m_shutterWidget = new BwCameraPropertyWidgetQuickCombobox;
    m_isoWidget = new BwCameraPropertyWidgetQuickCombobox;
    m_whiteBalanceWidget = new BwCameraPropertyWidgetWB(true);
    m_imageFormatWidget = new BwCameraPropertyWidget(true);
    m_compressionWidget = new BwCameraPropertyWidget(true);
    const QList<QPair<QString, QWidget *>> left{{tr("Exposure Program:"), m_programWidget},
                                               {tr("F-Number:"), m_apertureWidget},
                                               {tr("Shutter:"), m_shutterWidget},
                                               {tr("ISO:"), m_isoWidget}};
    for (int i = 0; i < left.size(); ++i) {
        grid->addWidget(new QLabel(left[i].first), i, 0);
        grid->addWidget(left[i].second, i, 1);
    }
    const QList<QPair<QString, QWidget *>> right{{tr("White Balance:"), m_whiteBalanceWidget},
                                                {tr("Image Format:"), m_imageFormatWidget},
                                                {tr("Compression:"), m_compressionWidget}};
    for (int i = 0; i < right.size(); ++i) {
        // The right column starts one grid row lower, so its three rows sit at rows 1 to 3 beside
        // the four on the left.
        grid->addWidget(new QLabel(right[i].first), i + 1, 2);
        grid->addWidget(right[i].second, i + 1, 3);
    }
    // Stretch on row 4 and column 4 keeps the controls packed at the top left.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(4, 1);

    auto *information = new QGroupBox(tr("Information"));
    information->setMinimumWidth(150);
    auto *info = new QVBoxLayout(information);
    m_batteryWidget = new BwCameraPropertyWidgetBattery;
    m_focalLengthWidget = new BwCameraPropertyWidgetFocalLength;
    m_exposureWidget = new BwCameraPropertyWidgetExposureIndicator;
    info->addWidget(m_batteryWidget);
    info->addWidget(m_focalLengthWidget);
    info->addWidget(m_exposureWidget);
    info->addStretch();
    row->addWidget(settings, 1);
    row->addWidget(information);
    return row;
}

QLayout *DlgObjectControl::createTurntablePanel()
{
    m_turntableTabLayout = new QVBoxLayout;
    m_tableSetupGroup = new QGroupBox(tr("Table Setup"));
    m_tableSetupLayout = new QGridLayout(m_tableSetupGroup);
    m_detachTableButton = iconButton(QStringLiteral(":/images/detach_window.png"), tr("Detach table control to floating window."));
    connect(m_detachTableButton, &QPushButton::clicked, this, &DlgObjectControl::detachAttachTableControl);
    m_tableControlGroup = new QGroupBox(tr("Table Control"));
    m_tableControlLayout = new QGridLayout(m_tableControlGroup);
    // The turntable control is given the setup and control grids; the widgets of both groups are
    // placed in these layouts.
    m_turntable->setupLayout = m_tableSetupLayout;
    m_turntable->controlLayout = m_tableControlLayout;
    m_turntableTabLayout->addWidget(m_tableSetupGroup);
    // The detach button sits right-aligned between the setup and control groups.
    m_turntableTabLayout->addWidget(m_detachTableButton, 0, Qt::AlignRight);
    m_turntableTabLayout->addWidget(m_tableControlGroup);
    // The trailing stretch keeps the groups at the top of the tab.
    m_turntableTabLayout->addStretch();
    return m_turntableTabLayout;
}

QWidget *DlgObjectControl::createTurntableWidget()
{
    auto *group = new QGroupBox(tr("Turntable"));
    auto *layout = new QVBoxLayout(group);
    m_turntableView = new BwTurnTableView(this);
    // Without a project at construction, the three dimension handlers are never connected.
    if (project()) {
        connect(project(), &BwObjectProject::columnsRowsChanged, this, &DlgObjectControl::refreshRowsColumns);
        connect(project(), &BwObjectProject::columnsRowsChanged, m_turntableView, &BwTurnTableView::updateRowsColumns);
        // Qt calls slots in connection order: refresh the spin boxes, then redraw the dial, then
        // updateRowsColumns.
        connect(project(), &BwObjectProject::columnsRowsChanged, this, &DlgObjectControl::updateRowsColumns);
    }
    m_stateLabel = new QLabel;
    layout->addWidget(m_turntableView, 0, Qt::AlignHCenter);
    layout->addWidget(m_stateLabel);
    auto *buttons = new QHBoxLayout;
    m_startButton = iconButton(QStringLiteral(":/images/capture_start.png"), tr("Start Capture"));
    m_quickButton = iconButton(QStringLiteral(":/images/capture_quick.png"), tr("Start Quick Shoot"));
    m_pauseButton = iconButton(QStringLiteral(":/images/capture_pause.png"), tr("Pause"));
    // Pause and single step start disabled; start, quick shoot and abort start enabled.
    m_pauseButton->setEnabled(false);
    m_singleStepButton = iconButton(QStringLiteral(":/images/capture_singlestep.png"), tr("Single Step"));
    m_singleStepButton->setEnabled(false);
    m_abortButton = iconButton(QStringLiteral(":/images/capture_abort.png"), tr("Abort Capture"));
    connect(m_startButton, &QPushButton::clicked, this, &DlgObjectControl::doSequence);
    connect(m_quickButton, &QPushButton::clicked, this, &DlgObjectControl::doQuickShoot);
    connect(m_pauseButton, &QPushButton::clicked, this, &DlgObjectControl::pauseSequence);
    connect(m_singleStepButton, &QPushButton::clicked, this, &DlgObjectControl::singleStepSequence);
    connect(m_abortButton, &QPushButton::clicked, this, &DlgObjectControl::sequenceAbort);
    for (QPushButton *button : {m_startButton, m_quickButton, m_pauseButton, m_singleStepButton, m_abortButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // Syncs the dial's own range with the project once, since columnsRowsChanged only covers later
    // changes.
    m_turntableView->updateRowsColumns();
    return group;
}

QLayout *DlgObjectControl::createImagesPanel()
{
    auto *layout = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    const QPixmap icon(QStringLiteral(":/images/image_icon.png"));
    auto *small = new QLabel;
    // The same icon at 16 and 26 px marks the small and large ends of the size slider.
    small->setPixmap(icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *large = new QLabel;
    large->setPixmap(icon.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_imageSize = new QSlider(Qt::Horizontal);
    // Image size ranges from 20 to 200 with page steps of 10; the default of 100 comes from
    // loadCaptureSettings.
    m_imageSize->setRange(20, 200);
    m_imageSize->setPageStep(10);
    m_viewStateLabel = new QLabel(tr("State:"));
    m_viewStateList = new QComboBox;
    connect(m_viewStateList, &QComboBox::currentIndexChanged, this, &DlgObjectControl::changedViewstate);
    top->addWidget(new QLabel(tr("Image Size:")));
    top->addWidget(small);
    top->addWidget(m_imageSize);
    top->addSpacing(4);
    top->addWidget(large);
    top->addSpacing(20);
    top->addWidget(m_viewStateLabel);
    top->addWidget(m_viewStateList);
    top->addStretch();

    m_lightTable = new ObjectControlLightTable(this);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_lightTable);
    // Connected through the base ObjectLightTable slot; every slider move resizes the light
    // table's images.
    connect(m_imageSize, &QSlider::valueChanged, m_lightTable, &ObjectLightTable::setImageSize);
    if (project())
        connect(project(), &BwObjectProject::imagesUpdated, this, &DlgObjectControl::imageUpdate);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    return layout;
}

void DlgObjectControl::loadCaptureSettings()
{
    QSettings settings;
    // Each setter emits its change signal only if the value really changes, so the handlers may
    // not run when stored values equal the widget defaults.
    m_sourceList->setCurrentIndex(settings.value(QStringLiteral("capture/downloadmode"), 0).toInt());
    m_triggerList->setCurrentIndex(settings.value(QStringLiteral("capture/triggermode"), 0).toInt());
    m_imageSize->setValue(settings.value(QStringLiteral("capture/imagesize"), 100).toInt());
    m_watchedFolder->setText(settings.value(QStringLiteral("capture/watchedfolder")).toString());
    m_shootToRam->setChecked(settings.value(QStringLiteral("capture/shoottoram"), false).toBool());
    m_interleaved->setChecked(settings.value(QStringLiteral("capture/interleavedownload"), false).toBool());
    m_preTriggerDelay->setValue(settings.value(QStringLiteral("capture/pretriggerdelay"), 1.0).toDouble());
    m_postTriggerDelay->setValue(settings.value(QStringLiteral("capture/posttriggerdelay"), 0.0).toDouble());
    m_numberedFolders->setChecked(settings.value(QStringLiteral("capture/autofolder"), false).toBool());
    m_renameFiles->setChecked(settings.value(QStringLiteral("capture/renamefiles"), false).toBool());
    m_pattern->setText(settings.value(QStringLiteral("capture/renamepattern"), buildPattern()).toString());
    // Called directly because setChecked(false) on an unchecked box emits no stateChanged, yet the
    // pattern widgets still need their enabled state.
    renameImagesClicked(m_renameFiles->checkState());
    // Likewise called directly, since stored combo indices equal to the current ones emit nothing.
    updateCaptureSettings();
}

void DlgObjectControl::saveCaptureSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("capture/downloadmode"), m_sourceList->currentIndex());
    settings.setValue(QStringLiteral("capture/triggermode"), m_triggerList->currentIndex());
    settings.setValue(QStringLiteral("capture/imagesize"), m_imageSize->value());
    settings.setValue(QStringLiteral("capture/watchedfolder"), m_watchedFolder->text());
    settings.setValue(QStringLiteral("capture/shoottoram"), m_shootToRam->isChecked());
    settings.setValue(QStringLiteral("capture/interleavedownload"), m_interleaved->isChecked());
    settings.setValue(QStringLiteral("capture/pretriggerdelay"), m_preTriggerDelay->value());
    settings.setValue(QStringLiteral("capture/posttriggerdelay"), m_postTriggerDelay->value());
    settings.setValue(QStringLiteral("capture/autofolder"), m_numberedFolders->isChecked());
    settings.setValue(QStringLiteral("capture/renamefiles"), m_renameFiles->isChecked());
    // A pattern equal to buildPattern() is removed instead of stored, so a stored pattern exists
    // only when it was edited and otherwise the default applies.
    if (m_pattern->text() != buildPattern())
        settings.setValue(QStringLiteral("capture/renamepattern"), m_pattern->text());
    else
        settings.remove(QStringLiteral("capture/renamepattern"));
    // Read back by createProjectControlPanel as the fallback image path.
    settings.setValue(QStringLiteral("capture/lastimagepath"), m_imagePath->text());
}

void DlgObjectControl::detachAttachPreview()
{
    // Reattach: the window's geometry is saved for the next detach and the page goes back as the
    // first tab and is made current.
    if (m_previewDetached) {
        QSettings().setValue(QStringLiteral("capture/previewwindow"), m_previewWindow->saveGeometry());
        m_detachAct->setText(tr("Detach Preview"));
        m_detachAct->setToolTip(tr("Detach liveview to floating window."));
        m_detachAct->setIcon(QIcon(QStringLiteral(":/images/detach_window.png")));
        m_previewWindow->hide();
        m_lowerTabs->insertTab(0, m_previewPage, tr("Preview"));
        m_lowerTabs->setCurrentIndex(0);
    } else {
        // The floating window is created once and then reused; its finished signal calls this
        // method again, so closing it reattaches the preview.
        if (!m_previewWindow) {
            m_previewWindow = new BwDialog(this);
            new QVBoxLayout(m_previewWindow);
            m_previewWindow->setWindowTitle(tr("Preview"));
            connect(m_previewWindow, &QDialog::finished, this, &DlgObjectControl::detachAttachPreview);
        }
        m_detachAct->setText(tr("Reattach Preview"));
        m_detachAct->setToolTip(tr("Attach liveview to main window."));
        m_detachAct->setIcon(QIcon(QStringLiteral(":/images/attach_window.png")));
        const QByteArray geometry = QSettings().value(QStringLiteral("capture/previewwindow")).toByteArray();
        // Empty or unrestorable geometry falls back to the current size of the lower tab widget.
        if (geometry.isEmpty() || !m_previewWindow->restoreGeometry(geometry))
            m_previewWindow->resize(m_lowerTabs->size());
        // Reparenting the page into the window's layout takes it out of the lower tab widget.
        m_previewWindow->layout()->addWidget(m_previewPage);
        // Shown explicitly because, as a tab page, it may have been hidden when another tab was
        // current.
        m_previewPage->show();
        m_previewWindow->show();
    }
    // The flag flips only after either branch completes, so it always tells which branch the next
    // call takes.
    m_previewDetached = !m_previewDetached;
}

void DlgObjectControl::detachAttachTableControl()
{
    if (m_tableDetached) {
        QSettings().setValue(QStringLiteral("capture/tablewindow"), m_tableWindow->saveGeometry());
        m_detachTableButton->setToolTip(tr("Detach table control to floating window."));
        m_detachTableButton->setIcon(QIcon(QStringLiteral(":/images/detach_window.png")));
        m_tableWindow->hide();
        // Reattach appends the control group back to the turntable tab's layout.
        m_turntableTabLayout->addWidget(m_tableControlGroup);
    } else {
        if (!m_tableWindow) {
            m_tableWindow = new BwDialog(this);
            auto *layout = new QVBoxLayout(m_tableWindow);
            // The stretch keeps the control group at the top of the floating window.
            layout->addStretch();
            m_tableWindow->setWindowTitle(tr("Table Control"));
            connect(m_tableWindow, &QDialog::finished, this, &DlgObjectControl::detachAttachTableControl);
        }
        m_detachTableButton->setToolTip(tr("Attach table control to main window."));
        m_detachTableButton->setIcon(QIcon(QStringLiteral(":/images/attach_window.png")));
        const QByteArray geometry = QSettings().value(QStringLiteral("capture/tablewindow")).toByteArray();
        // With no usable saved geometry, the window takes the group's current size.
        if (geometry.isEmpty() || !m_tableWindow->restoreGeometry(geometry))
            m_tableWindow->resize(m_tableControlGroup->size());
        // Inserted at index 0, so the group sits above the stretch.
        static_cast<QVBoxLayout *>(m_tableWindow->layout())->insertWidget(0, m_tableControlGroup);
        m_tableControlGroup->show();
        m_tableWindow->show();
    }
    m_tableDetached = !m_tableDetached;
}

void DlgObjectControl::timer()
{
    // Post-decrement: once m_tick reaches 0 the list is refreshed and m_tick reset to 100, so a
    // refresh follows every 101 ticks, about every 5 s at 50 ms.
    if (m_tick-- < 1) {
        cameraList.refresh();
        m_tick = 100;
    }
    // While live view is on, a frame is requested every tick, up to 20 per second.
    if (m_camera && m_camera->inLiveView())
        m_camera->requestLiveViewImage();
}

void DlgObjectControl::accept()
{
    // Floating windows are reattached before closing, so the next opening starts with everything
    // docked and their geometry is saved.
    if (m_previewDetached && m_previewWindow && m_previewWindow->isVisible())
        detachAttachPreview();
    if (m_tableDetached && m_tableWindow && m_tableWindow->isVisible())
        detachAttachTableControl();
    BwDialog::accept();
}

void DlgObjectControl::closeEvent(QCloseEvent *event)
{
    // Settings are saved directly here too, since a close event may not lead to finished.
    BwDialog::closeEvent(event);
    saveCaptureSettings();
    if (m_previewDetached && m_previewWindow && m_previewWindow->isVisible())
        detachAttachPreview();
    if (m_tableDetached && m_tableWindow && m_tableWindow->isVisible())
        detachAttachTableControl();
}

void DlgObjectControl::showPreviewTab()
{
    m_lowerTabs->setCurrentIndex(0);
}

bool DlgObjectControl::eventFilter(QObject *watched, QEvent *event)
{
    // The press is not consumed; it still goes to the base filter.
    if (watched == m_moreOptionsLabel && event->type() == QEvent::MouseButtonPress)
        showMoreOptions();
    return BwDialog::eventFilter(watched, event);
}
