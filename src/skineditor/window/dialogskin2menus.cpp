// Menus and tool bar of the skin editor window.
#include "skineditor/window/dialogskin2.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/bwzoomshortcuts.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/window/skineditor2.h"
#include "skineditor/window/skintree.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// Icon, shortcut and status tip are optional; empty ones are still set, so the action carries no
// shortcut or tip. The icon is a Latin-1 resource path.
QAction *makeAction(QObject *parent, const QString &text, const char *icon = nullptr,
                    const QKeySequence &shortcut = {}, const QString &statusTip = {})
{
    auto *action = new QAction(text, parent);
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setShortcut(shortcut);
    action->setStatusTip(statusTip);
    return action;
}

// One row per drawing tool. Text and tip are marked with QT_TRANSLATE_NOOP in the DialogSkin2
// context and only translated by tr() when createToolBar builds the actions. The shortcut is a
// Latin-1 key string.
struct ToolEntry {
    SkinElementTools::ElementTool tool;
    const char *text;
    const char *tip;
    const char *icon;
    const char *shortcut;
};

// Tool bar order; the container comes second. Tools take single letters, so
// the standard Control keys keep their meaning.
const ToolEntry toolEntries[] = {
    {SkinElementTools::ToolSelect, QT_TRANSLATE_NOOP("DialogSkin2", "&Select"), QT_TRANSLATE_NOOP("DialogSkin2", "Selecting cursor."), ":/images/element_select.png", "V"},
    {SkinElementTools::ToolContainer, QT_TRANSLATE_NOOP("DialogSkin2", "C&ontainer"), QT_TRANSLATE_NOOP("DialogSkin2", "Draw container."), ":/images/element_container.png", "C"},
    {SkinElementTools::ToolRectangle, QT_TRANSLATE_NOOP("DialogSkin2", "&Rectangle"), QT_TRANSLATE_NOOP("DialogSkin2", "Draw rectangle."), ":/images/element_rectangle.png", "R"},
    {SkinElementTools::ToolText, QT_TRANSLATE_NOOP("DialogSkin2", "&Text"), QT_TRANSLATE_NOOP("DialogSkin2", "Draw text field."), ":/images/element_text.png", "T"},
    {SkinElementTools::ToolImage, QT_TRANSLATE_NOOP("DialogSkin2", "&Image"), QT_TRANSLATE_NOOP("DialogSkin2", "Add image."), ":/images/element_image.png", "I"},
    {SkinElementTools::ToolButton, QT_TRANSLATE_NOOP("DialogSkin2", "&Button"), QT_TRANSLATE_NOOP("DialogSkin2", "Add button."), ":/images/element_button.png", "B"},
    {SkinElementTools::ToolSvg, QT_TRANSLATE_NOOP("DialogSkin2", "SV&G"), QT_TRANSLATE_NOOP("DialogSkin2", "Add Scalable Vector Graphics."), ":/images/element_svg.png", "G"},
    {SkinElementTools::ToolSwf, QT_TRANSLATE_NOOP("DialogSkin2", "SW&F"), QT_TRANSLATE_NOOP("DialogSkin2", "Add Flash SWF element."), ":/images/element_swf.png", "F"},
    {SkinElementTools::ToolExternal, QT_TRANSLATE_NOOP("DialogSkin2", "&External"), QT_TRANSLATE_NOOP("DialogSkin2", "Add external image or SWF."), ":/images/element_external.png", "E"},
    {SkinElementTools::ToolHotspot, QT_TRANSLATE_NOOP("DialogSkin2", "&Hotspot"), QT_TRANSLATE_NOOP("DialogSkin2", "Add hotspot template."), ":/images/element_hotspot.png", "H"},
};

// The icon field is a suffix shared by the "align_" and "distribute_" image names.
struct AlignEntry {
    const char *text;
    const char *icon;
};

// The null row stands for a separator between the vertical and horizontal groups.
// fillCanvasContextMenu repeats that separator before index 3 of the action lists, so both depend
// on this order of three plus three.
const AlignEntry alignEntries[] = {
    {QT_TRANSLATE_NOOP("DialogSkin2", "Top Edges"), "top"},
    {QT_TRANSLATE_NOOP("DialogSkin2", "Vertical Centers"), "middle"},
    {QT_TRANSLATE_NOOP("DialogSkin2", "Bottom Edges"), "bottom"},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("DialogSkin2", "Left Edges"), "left"},
    {QT_TRANSLATE_NOOP("DialogSkin2", "Horizontal Centers"), "center"},
    {QT_TRANSLATE_NOOP("DialogSkin2", "Right Edges"), "right"},
};

} // namespace

// The three display states; the View menu and the state button each get their own.
void DialogSkin2::addStateActions(QMenu *menu)
{
    // QMenu::addAction creates new actions owned by the given menu on each call, so the View menu
    // and the state button each hold their own three actions.
    menu->addAction(QIcon(QStringLiteral(":/images/skinstate_normal.png")), tr("Normal"), this,
                    &DialogSkin2::slotStateNormal);
    menu->addAction(QIcon(QStringLiteral(":/images/skinstate_mouseover.png")), tr("Mouse over"), this,
                    &DialogSkin2::slotStateMouseOver);
    menu->addAction(QIcon(QStringLiteral(":/images/skinstate_selected.png")), tr("Selected"), this,
                    &DialogSkin2::slotStateSelected);
}

// Creates the undo stack and the shared actions that createToolBar and fillCanvasContextMenu
// reuse, so it must run before them. It also connects to m_tree and m_properties and reads the
// floating flags, so those must already exist.
void DialogSkin2::createMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QMenu *fileMenu = m_menuBar->addMenu(tr("&File"));
    QMenu *editMenu = m_menuBar->addMenu(tr("&Edit"));
    QMenu *elementsMenu = m_menuBar->addMenu(tr("E&lements"));
    QMenu *viewMenu = m_menuBar->addMenu(tr("&View"));

    // These shortcut strings go through tr() so a translation can change them. The view shortcuts
    // further down are fixed.
    m_newAct = makeAction(this, tr("&New"), ":/images/filenew.png", QKeySequence(tr("Ctrl+N")), tr("Create a new Skin."));
    m_openAct = makeAction(this, tr("&Open..."), ":/images/fileopen.png", QKeySequence(tr("Ctrl+O")), tr("Import Skin..."));
    m_saveAct = makeAction(this, tr("&Save"), ":/images/filesave.png", QKeySequence(tr("Ctrl+S")), tr("Save Skin"));
    m_saveAsAct = makeAction(this, tr("Save as..."), ":/images/filesaveas.png", QKeySequence(tr("Ctrl+Shift+S")), tr("Export Skin as..."));
    connect(m_newAct, &QAction::triggered, this, &DialogSkin2::newFile);
    connect(m_openAct, &QAction::triggered, this, &DialogSkin2::openFile);
    connect(m_saveAct, &QAction::triggered, this, &DialogSkin2::saveFile);
    connect(m_saveAsAct, &QAction::triggered, this, &DialogSkin2::saveAsFile);
    fileMenu->addActions({m_newAct, m_openAct, m_saveAct, m_saveAsAct});
    fileMenu->addSeparator();
    m_recentMenu = fileMenu->addMenu(tr("Recent Files"));
    fileMenu->addSeparator();
    // Closing asks to save unsaved changes first, as the Close button does.
    m_closeAct = makeAction(this, tr("&Close"), nullptr, {}, tr("Close the Skin Editor."));
    m_closeAct->setShortcuts(QKeySequence::Close);
    connect(m_closeAct, &QAction::triggered, this, &DialogSkin2::accept);
    fileMenu->addAction(m_closeAct);

    // The stack is owned by the dialog and created only here; every later use of m_undoStack
    // depends on createMenus having run.
    m_undoStack = new QUndoStack(this);
    // The undo and redo actions follow the stack: they enable and disable themselves and label
    // themselves after the next command's text.
    m_undoAct = m_undoStack->createUndoAction(this, QString());
    m_undoAct->setIcon(QIcon(QStringLiteral(":/images/actions/undo.png")));
    m_undoAct->setShortcuts(QKeySequence::Undo);
    m_redoAct = m_undoStack->createRedoAction(this, QString());
    m_redoAct->setIcon(QIcon(QStringLiteral(":/images/actions/redo.png")));
    m_redoAct->setShortcuts(QKeySequence::Redo);
    // The stack connected its own undo and redo to these actions first, so slotUndoRedo runs after
    // the step has been applied.
    connect(m_undoAct, &QAction::triggered, this, &DialogSkin2::slotUndoRedo);
    connect(m_redoAct, &QAction::triggered, this, &DialogSkin2::slotUndoRedo);
    // The title follows the clean state, so setClean() after a save and undoing back to the saved
    // state both update it.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &DialogSkin2::setSkinEditorTitle);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &DialogSkin2::slotUndoStackChanged);
    editMenu->addActions({m_undoAct, m_redoAct});
    editMenu->addSeparator();

    m_cutAct = makeAction(this, tr("Cut"), ":/images/cut.png", QKeySequence(tr("Ctrl+X")), tr("Cut the current selection's contents to the clipboard."));
    m_copyAct = makeAction(this, tr("Copy"), ":/images/copy.png", QKeySequence(tr("Ctrl+C")), tr("Copy the current selection's contents to the clipboard."));
    m_pasteAct = makeAction(this, tr("Paste"), ":/images/paste.png", QKeySequence(tr("Ctrl+V")), tr("Paste the clipboard's contents into the current selection."));
    connect(m_cutAct, &QAction::triggered, this, &DialogSkin2::cut);
    connect(m_copyAct, &QAction::triggered, this, &DialogSkin2::copy);
    connect(m_pasteAct, &QAction::triggered, this, &DialogSkin2::paste);
    editMenu->addActions({m_cutAct, m_copyAct, m_pasteAct});
    editMenu->addSeparator();

    m_lockAct = makeAction(this, tr("Lock in Editor"), ":/images/lock.png", QKeySequence(tr("Ctrl+L")), tr("Lock/Unlock selected items in the editor."));
    connect(m_lockAct, &QAction::triggered, this, &DialogSkin2::lockElements);
    editMenu->addAction(m_lockAct);
    editMenu->addSeparator();

    m_alignMenu = editMenu->addMenu(tr("Align Elements"));
    m_distributeMenu = editMenu->addMenu(tr("Distribute Elements"));
    // Each row yields two actions with the same text and icon suffix. They are appended in the
    // same order, so index i of m_alignActs and m_distributeActs is the same direction. Only real
    // rows are appended; separators are not.
    for (const AlignEntry &entry : alignEntries) {
        if (!entry.text) {
            m_alignMenu->addSeparator();
            m_distributeMenu->addSeparator();
            continue;
        }
        const QString text = tr(entry.text);
        QAction *align = makeAction(this, text, nullptr);
        align->setIcon(QIcon(QStringLiteral(":/images/align_%1.png").arg(QLatin1String(entry.icon))));
        QAction *distribute = makeAction(this, text, nullptr);
        distribute->setIcon(QIcon(QStringLiteral(":/images/distribute_%1.png").arg(QLatin1String(entry.icon))));
        connect(align, &QAction::triggered, this, &DialogSkin2::slotAlignElements);
        connect(distribute, &QAction::triggered, this, &DialogSkin2::slotDistributeElements);
        m_alignMenu->addAction(align);
        m_distributeMenu->addAction(distribute);
        m_alignActs << align;
        m_distributeActs << distribute;
    }
    editMenu->addSeparator();
    m_selectAllAct = makeAction(this, tr("Select All"), nullptr, QKeySequence(tr("Ctrl+A")));
    m_deselectAct = makeAction(this, tr("Deselect"), nullptr, QKeySequence(tr("Ctrl+D")));
    connect(m_selectAllAct, &QAction::triggered, this, &DialogSkin2::selectAll);
    connect(m_deselectAct, &QAction::triggered, this, &DialogSkin2::deselect);
    editMenu->addActions({m_selectAllAct, m_deselectAct});

    m_zoomInAct = makeAction(this, tr("Zoom In"), ":/images/zoomin.png");
    m_zoomInAct->setShortcuts(zoomInShortcuts());
    m_zoomOutAct = makeAction(this, tr("Zoom Out"), ":/images/zoomout.png");
    m_zoomOutAct->setShortcuts(zoomOutShortcuts());
    connect(m_zoomInAct, &QAction::triggered, this, &DialogSkin2::slotZoomIn);
    connect(m_zoomOutAct, &QAction::triggered, this, &DialogSkin2::slotZoomOut);
    viewMenu->addActions({m_zoomInAct, m_zoomOutAct});
    viewMenu->addSeparator();
    m_snapGridAct = makeAction(this, tr("Snap to Grid"), nullptr, QKeySequence(QStringLiteral("Ctrl+Alt+G")));
    m_snapGuidesAct = makeAction(this, tr("Snap to Guides"), nullptr, QKeySequence(QStringLiteral("Ctrl+Shift+U")));
    // triggered fires only on user activation or trigger(), so setChecked() from code does not
    // call slotSnapping.
    for (QAction *snap : {m_snapGridAct, m_snapGuidesAct}) {
        snap->setCheckable(true);
        connect(snap, &QAction::triggered, this, &DialogSkin2::slotSnapping);
    }
    viewMenu->addActions({m_snapGridAct, m_snapGuidesAct});
    viewMenu->addSeparator();
    // The label is chosen from the floating state at creation, so m_treeFloating and
    // m_propertiesFloating must be set before this runs.
    m_detachTreeAct = makeAction(this, m_treeFloating ? tr("Reattach Tree View") : tr("Detach Tree View"),
                                 nullptr, QKeySequence(QStringLiteral("Ctrl+Alt+T")));
    m_detachPropertiesAct = makeAction(this, m_propertiesFloating ? tr("Reattach Properties View") : tr("Detach Properties View"),
                                       nullptr, QKeySequence(QStringLiteral("Ctrl+Alt+P")));
    connect(m_detachTreeAct, &QAction::triggered, this, &DialogSkin2::slotDetachTree);
    connect(m_detachPropertiesAct, &QAction::triggered, this, &DialogSkin2::slotDetachProperties);
    m_compactTreeAct = makeAction(this, tr("Compact Tree View"), nullptr, QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    m_compactTreeAct->setCheckable(true);
    // toggled also fires for setChecked() from code, so restoring the check state passes straight
    // to the tree and panel.
    connect(m_compactTreeAct, &QAction::toggled, m_tree, &SkinTree::setCompactMode);
    m_soloModeAct = makeAction(this, tr("Properties Solo Mode"), nullptr, QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    m_soloModeAct->setCheckable(true);
    connect(m_soloModeAct, &QAction::toggled, m_properties, &SkinPropertyPanel::setSoloMode);
    viewMenu->addActions({m_detachTreeAct, m_detachPropertiesAct, m_compactTreeAct, m_soloModeAct});
    viewMenu->addSeparator();
    m_showActionsAct = makeAction(this, tr("Show Actions"), nullptr, QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    m_showModifiersAct = makeAction(this, tr("Show Modifiers"), nullptr, QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    connect(m_showActionsAct, &QAction::triggered, m_properties, &SkinPropertyPanel::slotShowActions);
    connect(m_showModifiersAct, &QAction::triggered, m_properties, &SkinPropertyPanel::slotShowModifiers);
    viewMenu->addActions({m_showActionsAct, m_showModifiersAct});
    viewMenu->addSeparator();
    // Builds the View menu's own set of state actions; the tool bar's state button builds a second
    // set.
    addStateActions(viewMenu->addMenu(tr("State")));
    viewMenu->addSeparator();
    m_livePreviewAct = makeAction(this, tr("Live Preview"), ":/images/preview.png", QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    connect(m_livePreviewAct, &QAction::triggered, this, &DialogSkin2::slotLivePreview);
    viewMenu->addAction(m_livePreviewAct);

    // Kept so createToolBar can add the tool actions and the sound and loading bar entries to the
    // Elements menu.
    m_elementsMenu = elementsMenu;
}

// Uses m_elementsMenu, m_undoAct, m_undoStack and m_livePreviewAct, so createMenus must run first.
void DialogSkin2::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(32, 32));
    // An exclusive group keeps exactly one tool checked at a time.
    m_toolGroup = new QActionGroup(m_toolBar);
    m_toolGroup->setExclusive(true);
    for (const ToolEntry &entry : toolEntries) {
        QAction *action = makeAction(this, tr(entry.text), entry.icon, QKeySequence(QLatin1String(entry.shortcut)));
        action->setToolTip(tr(entry.tip));
        action->setCheckable(true);
        // The tool id is stored as int data on the action.
        action->setData(int(entry.tool));
        // Checked before the changed() connection below is made, so setting up the initial Select
        // tool does not call slotToolSelected.
        action->setChecked(entry.tool == SkinElementTools::ToolSelect);
        // changed() fires on any state change, including the uncheck the exclusive group applies
        // to the previous tool. The slot is therefore reached for both the old and the new action.
        connect(action, &QAction::changed, this, &DialogSkin2::slotToolSelected);
        m_toolGroup->addAction(action);
        m_toolBar->addAction(action);
        // The tool bar and the Elements menu share one action per tool, so their check states
        // cannot disagree.
        m_elementsMenu->addAction(action);
        m_toolActs << action;
    }
    m_addSoundAct = makeAction(this, tr("Add Sound..."), ":/images/skin_sound.png");
    connect(m_addSoundAct, &QAction::triggered, this, &DialogSkin2::slotAddSound);
    m_elementsMenu->addAction(m_addSoundAct);
    m_elementsMenu->addSeparator();
    m_loadingBarAct = makeAction(this, tr("Add Default Loading Bar"), nullptr, {}, tr("Add the default loading bar to the current skin."));
    connect(m_loadingBarAct, &QAction::triggered, this, &DialogSkin2::addDefaultLoadingBar);
    m_elementsMenu->addAction(m_loadingBarAct);

    // An expanding spacer pushes the undo, zoom and state controls to the right end of the tool
    // bar.
    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_toolBar->addWidget(spacer);

    auto *undoButton = new QToolButton(m_toolBar);
    undoButton->setIcon(QIcon(QStringLiteral(":/images/actions/undo_mono.png")));
    undoButton->setToolTip(tr("Undo"));
    // A click undoes one step; pressing and holding opens a menu showing the whole undo history.
    undoButton->setPopupMode(QToolButton::DelayedPopup);
    connect(undoButton, &QToolButton::released, m_undoAct, &QAction::trigger);
    auto *undoMenu = new QMenu(undoButton);
    auto *viewHolder = new QWidget(undoMenu);
    auto *viewLayout = new QVBoxLayout(viewHolder);
    // A fixed-size constraint makes the holder take the undo view's own size inside the popup
    // menu.
    viewLayout->setSizeConstraint(QLayout::SetFixedSize);
    viewLayout->addWidget(new QUndoView(m_undoStack, viewHolder));
    auto *viewAction = new QWidgetAction(undoMenu);
    viewAction->setDefaultWidget(viewHolder);
    undoMenu->addAction(viewAction);
    undoButton->setMenu(undoMenu);
    m_toolBar->addWidget(undoButton);

    auto *zoomLabel = new QLabel(tr("Zoom:"), m_toolBar);
    zoomLabel->setStyleSheet(QStringLiteral("QLabel{margin-left: 5px;}"));
    m_toolBar->addWidget(zoomLabel);
    m_zoomBox = new QComboBox(m_toolBar);
    // Each item stores its zoom factor as data; index 0, 1 and 2 give 1.0, 2.0 and 4.0.
    for (double factor : {1.0, 2.0, 4.0})
        m_zoomBox->addItem(percentText(factor, locale()), factor);
    m_zoomBox->setStyleSheet(QStringLiteral("QComboBox{margin-right: 5px; padding: 5px 10px 5px 7px;}"));
    connect(m_zoomBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &DialogSkin2::slotZoomChanged);
    m_toolBar->addWidget(m_zoomBox);

    auto *stateLabel = new QLabel(tr("State:"), m_toolBar);
    stateLabel->setStyleSheet(QStringLiteral("QLabel{margin-left: 10px;}"));
    m_toolBar->addWidget(stateLabel);
    m_stateButton = new QToolButton(m_toolBar);
    m_stateButton->setIcon(QIcon(QStringLiteral(":/images/skinstate_normal.png")));
    // InstantPopup opens the state menu on any click; the button has no default action of its own.
    m_stateButton->setPopupMode(QToolButton::InstantPopup);
    auto *stateMenu = new QMenu(m_stateButton);
    addStateActions(stateMenu);
    m_stateButton->setMenu(stateMenu);
    m_toolBar->addWidget(m_stateButton);
    // The same live preview action as in the View menu, so both stay in step.
    m_toolBar->addAction(m_livePreviewAct);
}

// Builds the canvas menu from the shared actions. The align and distribute submenus are created
// fresh on each call as children of the given menu.
void DialogSkin2::fillCanvasContextMenu(QMenu *menu)
{
    menu->addAction(m_cutAct);
    menu->addAction(m_copyAct);
    menu->addSeparator();
    menu->addAction(m_lockAct);
    menu->addSeparator();
    // Without a model the count is 0, so both submenus come out disabled.
    const int n = m_model ? m_model->selection().size() : 0;
    QMenu *align = menu->addMenu(tr("Align Elements"));
    QMenu *distribute = menu->addMenu(tr("Distribute Elements"));
    for (int i = 0; i < m_alignActs.size(); ++i) {
        // Index 3 is the first horizontal entry ("Left Edges"), which matches the separator row in
        // alignEntries.
        if (i == 3) {
            align->addSeparator();
            distribute->addSeparator();
        }
        align->addAction(m_alignActs.at(i));
        distribute->addAction(m_distributeActs.at(i));
    }
    // Aligning needs at least two selected elements and distributing at least three. For example,
    // with two selected only Align is enabled.
    align->setEnabled(n >= 2);
    distribute->setEnabled(n >= 3);
}
