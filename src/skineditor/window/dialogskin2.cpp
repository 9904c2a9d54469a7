/*
 * Builds and runs one skin editor window. The constructor reads which panels float and builds the
 * tree, canvas and property panes. It wires every view request to a window slot, and the model's
 * changed() to the refresh slots of all three views. It then restores the splitter, builds the
 * menus and tool bar, and lays them out. The panel and live preview come from file-wide factories;
 * without them the window falls back to the empty base panel and no preview. Closing by button,
 * Esc or the frame passes through accept() and its unsaved-changes check. The destructor removes
 * the commands and views before the model they point into.
 */
#include "skineditor/window/dialogskin2.h"

#include "skineditor/skinmodel2.h"
#include "skineditor/window/editorscrollarea.h"
#include "skineditor/window/floatingdialog.h"
#include "skineditor/window/skineditor2.h"
#include "skineditor/window/skintree.h"
#include "skineditor/window/treescrollarea.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Set through the static setters and read when a window builds its panes or opens its preview;
// both are null until installed.
SkinPropertyPanelFactory panelFactory = nullptr;
SkinLivePreviewFactory previewFactory = nullptr;

// A plain widget with a margin-free box layout holding one group box.
QWidget *groupContainer(const QString &title, QWidget *content, QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *layout = new QVBoxLayout(container);
    // Zero margins so the group box fills its splitter slot without a second inset.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(title, container);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(content);
    layout->addWidget(box);
    return container;
}

} // namespace

// Only windows built after this call use the new factory; existing panels stay as they are.
void DialogSkin2::setPropertyPanelFactory(SkinPropertyPanelFactory factory)
{
    panelFactory = factory;
}

void DialogSkin2::setLivePreviewFactory(SkinLivePreviewFactory factory)
{
    previewFactory = factory;
}

DialogSkin2::DialogSkin2(QWidget *parent, BwProject *project)
    : BwDialog(parent), m_project(project), m_model(new SkinModel2)
{
    // The floating flags must be known before buildPanes decides where each pane goes.
    QSettings settings;
    m_treeFloating = settings.value(QStringLiteral("skineditor/treefloating"), false).toBool();
    m_propertiesFloating = settings.value(QStringLiteral("skineditor/propertiesfloating"), false).toBool();

    buildPanes();
    connectViews();
    // restoreState fails on a first run or on unreadable data, and only then are default sizes
    // computed.
    if (!m_splitter->restoreState(settings.value(QStringLiteral("skineditor/splittervalue")).toByteArray())) {
        // The tree wide enough for an element's name with its position.
        const int tree = qMax(m_treeContainer->minimumWidth(),
                              fontMetrics().horizontalAdvance(QStringLiteral("element_name (-0000,-0000)")) + 120);
        // Sizes follow the splitter's order and leave out floating panes. Example: if the sample
        // text is 170 pixels wide, the tree gets 290, the editor 1200 - 290 - 440 = 470 and the
        // properties 440.
        QList<int> sizes;
        if (!m_treeFloating)
            sizes << tree;
        sizes << 1200 - tree - m_propertiesContainer->minimumWidth();
        if (!m_propertiesFloating)
            sizes << m_propertiesContainer->minimumWidth();
        m_splitter->setSizes(sizes);
    }
    createMenus();
    createToolBar();

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_splitter, 1);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto *closeButton = new QPushButton(tr("Close"), this);
    // Neither auto-default nor default, so pressing Enter in a panel field does not close the
    // window.
    closeButton->setAutoDefault(false);
    closeButton->setDefault(false);
    // Wired to pressed, so the window closes on mouse down; accept still asks about unsaved
    // changes.
    connect(closeButton, &QPushButton::pressed, this, &DialogSkin2::accept);
    closeRow->addWidget(closeButton);
    layout->addLayout(closeRow);

    setWindowTitle(tr("Skin Editor"));
    // The window frees itself when closed, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    readSettings();
    // The views have not yet received a changed(), so they are filled by hand once here.
    m_canvas->slotUpdateEditor();
    m_tree->slotUpdateTree();
    slotSelectionChanged();
}

DialogSkin2::~DialogSkin2()
{
    // The commands refer to the skin, and the views and the preview read it:
    // both go before the model.
    delete m_undoStack;
    // Cleared so that code run while the children below are deleted finds null instead of a freed
    // stack.
    m_undoStack = nullptr;
    // Without this, the QObject base would delete the children only after this body has already
    // deleted the model. Only direct widget children are deleted here.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    delete m_model;
}

void DialogSkin2::buildPanes()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);

    m_treeArea = new TreeScrollArea(this);
    m_treeArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree = new SkinTree(m_model, m_treeArea);
    m_treeArea->setWidget(m_tree);
    m_treeArea->setTree(m_tree);
    m_treeContainer = groupContainer(tr("Tree"), m_treeArea, this);
    m_treeContainer->setMinimumWidth(180);

    m_editorArea = new EditorScrollArea(this);
    m_editorArea->setBackgroundRole(QPalette::Dark);
    // Created on the window; setWidget then reparents it into the scroll area.
    m_canvas = new SkinEditor2(m_model, this);
    m_editorArea->setWidget(m_canvas);
    QWidget *editorContainer = groupContainer(tr("Editor"), m_editorArea, this);

    auto *propertiesArea = new QScrollArea(this);
    propertiesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable so the panel follows the pane's width and scrolls only vertically.
    propertiesArea->setWidgetResizable(true);
    // Without an installed factory the window gets the base panel, which has no content of its
    // own.
    m_properties = panelFactory ? panelFactory(m_model, this) : new SkinPropertyPanel(m_model, this);
    propertiesArea->setWidget(m_properties);
    m_propertiesContainer = groupContainer(tr("Properties"), propertiesArea, this);
    m_propertiesContainer->setMinimumWidth(440);

    // The containers already exist, so a floating pane can move into its own window; kind 0 is the
    // tree and 1 is the properties. The splitter holds tree, editor and properties in that order,
    // minus any floating pane.
    if (m_treeFloating)
        detachPanel(0);
    else
        m_splitter->addWidget(m_treeContainer);
    m_splitter->addWidget(editorContainer);
    if (m_propertiesFloating)
        detachPanel(1);
    else
        m_splitter->addWidget(m_propertiesContainer);
}

void DialogSkin2::connectViews()
{
    connect(m_treeArea, &TreeScrollArea::signalDeselect, this, &DialogSkin2::deselect);
    connect(m_treeArea, &TreeScrollArea::signalAddSound, this, &DialogSkin2::slotAddSound);
    connect(m_treeArea, &TreeScrollArea::signalAddMultipleSounds, this, &DialogSkin2::slotAddMultipleSounds);
    connect(m_tree, &SkinTree::signalDeleteSelectedElements, this, &DialogSkin2::slotDeleteSelectedElements);
    connect(m_tree, &SkinTree::signalRearrangeSelectedElements, this, &DialogSkin2::slotRearrangeSelectedElements);
    connect(m_tree, &SkinTree::signalDeleteSound, this, &DialogSkin2::slotDeleteSound);
    connect(m_tree, &SkinTree::signalDeselect, this, &DialogSkin2::deselect);
    connect(m_tree, &SkinTree::signalSelectionChanged, this, &DialogSkin2::slotSelectionChanged);
    connect(m_tree, &SkinTree::signalAddDragDropImage, this, &DialogSkin2::slotAddDragDropImage);
    connect(m_tree, &SkinTree::signalAddDragDropSvgSwf, this, &DialogSkin2::slotAddDragDropSvgSwf);
    connect(m_tree, &SkinTree::signalAddMultipleSounds, this, &DialogSkin2::slotAddMultipleSounds);
    connect(m_tree, &SkinTree::signalCutCopy, this, &DialogSkin2::slotCutCopy);
    connect(m_tree, &SkinTree::signalPaste, this, &DialogSkin2::paste);
    connect(m_tree, &SkinTree::signalDeleteActionsModifiers, this, &DialogSkin2::slotDeleteActionsModifiers);
    // A second receiver of the same signal. It was connected after the window's deselect, so the
    // window's slot runs first and the tree then clears its sound selection.
    connect(m_treeArea, &TreeScrollArea::signalDeselect, m_tree, &SkinTree::slotDeselectSounds);

    connect(m_canvas, &SkinEditor2::signalCreateElement, this, &DialogSkin2::slotCreateElement);
    connect(m_canvas, &SkinEditor2::signalMoveSelectedElements, this, &DialogSkin2::slotMoveSelectedElements);
    connect(m_canvas, &SkinEditor2::signalDeleteSelectedElements, this, &DialogSkin2::slotDeleteSelectedElements);
    connect(m_canvas, &SkinEditor2::signalResizeSelectedElements, this, &DialogSkin2::slotResizeSelectedElements);
    connect(m_canvas, &SkinEditor2::signalResetTool, this, &DialogSkin2::slotResetTool);
    connect(m_canvas, &SkinEditor2::signalSelectionChanged, this, &DialogSkin2::slotSelectionChanged);
    connect(m_canvas, &SkinEditor2::signalAddMultipleSounds, this, &DialogSkin2::slotAddMultipleSounds);
    connect(m_canvas, &SkinEditor2::signalAddDragDropImage, this, &DialogSkin2::slotAddDragDropImage);
    connect(m_canvas, &SkinEditor2::signalAddDragDropSvgSwf, this, &DialogSkin2::slotAddDragDropSvgSwf);
    connect(m_canvas, &SkinEditor2::signalAddDragDropMarker, this, &DialogSkin2::slotAddDragDropMarker);
    connect(m_canvas, &SkinEditor2::signalModifySelectedElements, this, &DialogSkin2::slotModifySelectedElements);
    connect(m_editorArea, &EditorScrollArea::signalCanvasClicked, this, &DialogSkin2::deselect);

    SkinPropertyPanel *panel = m_properties;
    // QWidget::update is overloaded, and qOverload<> picks the no-argument form; a highlight
    // change repaints only the canvas, without a changed().
    connect(panel, &SkinPropertyPanel::signalTargetHighlightChanged, m_canvas, qOverload<>(&QWidget::update));
    connect(panel, &SkinPropertyPanel::signalModifySelectedElements, this, &DialogSkin2::slotModifySelectedElements);
    connect(panel, &SkinPropertyPanel::signalModifySound, this, &DialogSkin2::slotModifySound);
    connect(panel, &SkinPropertyPanel::signalCreateAction, this, &DialogSkin2::slotCreateAction);
    connect(panel, &SkinPropertyPanel::signalModifyAction, this, &DialogSkin2::slotModifyAction);
    connect(panel, &SkinPropertyPanel::signalRearrangeAction, this, &DialogSkin2::slotRearrangeAction);
    connect(panel, &SkinPropertyPanel::signalDeleteAction, this, &DialogSkin2::slotDeleteAction);
    connect(panel, &SkinPropertyPanel::signalCreateModifier, this, &DialogSkin2::slotCreateModifier);
    connect(panel, &SkinPropertyPanel::signalModifyModifier, this, &DialogSkin2::slotModifyModifier);
    connect(panel, &SkinPropertyPanel::signalRearrangeModifier, this, &DialogSkin2::slotRearrangeModifier);
    connect(panel, &SkinPropertyPanel::signalDeleteModifier, this, &DialogSkin2::slotDeleteModifier);
    connect(panel, &SkinPropertyPanel::signalConvertSelectedToButton, this, &DialogSkin2::slotConvertSelectedToButton);
    connect(panel, &SkinPropertyPanel::signalCutCopy, this, &DialogSkin2::slotCutCopy);
    connect(panel, &SkinPropertyPanel::signalPaste, this, &DialogSkin2::paste);
    connect(panel, &SkinPropertyPanel::signalDeleteActionsModifiers, this, &DialogSkin2::slotDeleteActionsModifiers);
    connect(panel, &SkinPropertyPanel::signalToggleSoloMode, this, &DialogSkin2::slotToggleSoloMode);
    connect(panel, &SkinPropertyPanel::signalSkinSettingsChanged, this, &DialogSkin2::slotModifySkinSettings);

    // These three connections turn every changed() into a refresh of the canvas, the tree and the
    // panel.
    connect(m_model, &SkinModel2::changed, m_canvas, &SkinEditor2::slotUpdateEditor);
    connect(m_model, &SkinModel2::changed, m_tree, &SkinTree::slotUpdateTree);
    connect(m_model, &SkinModel2::changed, panel, &SkinPropertyPanel::slotUpdateProperties);
}

bool DialogSkin2::isModified() const
{
    // Clean means the stack's index sits where it was last marked clean, so undoing back to the
    // saved state counts as unmodified.
    return !m_undoStack->isClean();
}

void DialogSkin2::setSkinEditorTitle()
{
    setWindowFilePath(m_fileName);
    const QString name = QFileInfo(m_fileName).fileName();
    // A new skin has no file name and gets the plain title.
    if (name.isEmpty())
        setWindowTitle(tr("Skin Editor"));
    else
        setWindowTitle(tr("%1[*] - %2").arg(name, tr("Skin Editor")));
    // Only a title with a place for the mark can show it.
    setWindowModified(!m_undoStack->isClean() && windowTitle().contains(QLatin1String("[*]")));
    // The preview gets the bare file name, which is empty for an unsaved skin.
    if (m_livePreview)
        m_livePreview->setTitle(name);
}

void DialogSkin2::slotUndoRedo()
{
    // Emitting changed() refreshes the canvas, tree and panel through the connections made in
    // connectViews.
    emit m_model->changed();
}

void DialogSkin2::slotUndoStackChanged()
{
    updatePreview();
}

void DialogSkin2::updatePreview()
{
    // QPointer turns null once the preview is deleted, and then there is nothing to refresh.
    if (m_livePreview)
        m_livePreview->updatePreviewFiles();
}

void DialogSkin2::slotLivePreview()
{
    // The preview is made once per window, and only when a factory is installed; without one this
    // slot does nothing. If the preview is deleted, the next call makes a new one.
    if (!m_livePreview && previewFactory) {
        m_livePreview = previewFactory(m_model, this);
        // Set again so the new preview receives the file name.
        setSkinEditorTitle();
    }
    if (m_livePreview) {
        // An existing preview is also brought to the front.
        m_livePreview->show();
        m_livePreview->raise();
        m_livePreview->activateWindow();
    }
}

bool DialogSkin2::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Alt+Tab shows or hides the docked property pane and leaves a floating pane alone. The
        // event always continues to the base class.
        if ((key->modifiers() & Qt::AltModifier) && key->key() == Qt::Key_Tab && !m_propertiesFloating)
            m_propertiesContainer->setVisible(!m_propertiesContainer->isVisible());
    }
    return BwDialog::event(e);
}

void DialogSkin2::accept()
{
    // Settings are written before the question, so the layout is kept even when the user cancels.
    writeSettings();
    // False when the user cancels, and the window then stays open.
    if (!checkModifiedSave())
        return;
    BwDialog::accept();
}

void DialogSkin2::reject()
{
    // Esc and the window's close box reach reject; routing them to accept gives them the same save
    // check.
    accept();
}
