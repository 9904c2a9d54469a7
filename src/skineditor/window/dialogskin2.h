#pragma once

#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinsound.h"
#include "skineditor/skinelementtool.h"
#include "skineditor/skinlivepreview.h"
#include "skineditor/skinpropertyids.h"
#include "skineditor/skinpropertypanel.h"
#include "foundation/widgets/bwdialog.h"

#include <QDir>
#include <QPointer>
#include <QStringList>

class BwProject;
class EditorScrollArea;
class FloatingDialog;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;
class QUndoStack;
class SkinEditor2;
class SkinModel2;
class SkinTree;
class TreeScrollArea;

// The skin editor: one modeless window per open skin with the layer tree,
// the canvas, the property panel, menus, tool bar and one undo stack. The
// views emit requests; the window's slots turn them into undo commands.
class DialogSkin2 : public BwDialog
{
    Q_OBJECT

public:
    DialogSkin2(QWidget *parent, BwProject *project);
    ~DialogSkin2() override;

    // Loads a skin file and binds the window to it; a file that cannot be
    // read leaves the current skin, file name and undo history in place.
    // True when the file was read.
    bool loadFile(const QString &fileName);
    // Shows the canvas at a player size (until the skin changes).
    void setEditorWindowSize(int width, int height);
    // True when the skin has changes that are not saved.
    bool isModified() const;
    // Asks the user about unsaved changes; true when the caller may go on.
    bool checkModifiedSave();

    QString fileName() const { return m_fileName; }
    SkinModel2 *model() const { return m_model; }
    QUndoStack *undoStack() const { return m_undoStack; }
    SkinEditor2 *canvas() const { return m_canvas; }
    SkinTree *tree() const { return m_tree; }
    SkinPropertyPanel *propertyPanel() const { return m_properties; }

    // The panel and preview of the full program; installed once at start-up.
    static void setPropertyPanelFactory(SkinPropertyPanelFactory factory);
    static void setLivePreviewFactory(SkinLivePreviewFactory factory);

    // Where the periodic backups of skins go: the project base's backup folder,
    // shared by every window, at most five files.
    static QDir backupFolder();

    // Entries of the canvas's context menu.
    void fillCanvasContextMenu(QMenu *menu);
    int getAlignAndDistributeValueForAction(QAction *action, SkinElement *e) const;

public slots:
    void accept() override;
    void reject() override;

    // Files.
    void newFile();
    void openFile();
    bool saveFile();
    int saveAsFile();
    void slotOpenRecentFile();
    void autobackup();
    void setSkinEditorTitle();

    // Clipboard.
    void cut();
    void copy();
    void paste();
    void slotCutCopy(bool cut);

    // Selection.
    void lockElements();
    void selectAll();
    void deselect();
    void slotSelectionChanged();
    void slotAlignElements();
    void slotDistributeElements();
    void slotStateNormal();
    void slotStateMouseOver();
    void slotStateSelected();

    // Edits.
    void slotMoveSelectedElements(int dx, int dy);
    void slotResizeSelectedElements(int dx, int dy, int dw, int dh);
    void slotDeleteSelectedElements();
    void slotRearrangeSelectedElements(SkinElement *parent, int index);
    void slotModifySelectedElements(SkinElement *source, SkinPropertyIds::PropertiesElements property);
    void slotConvertSelectedToButton();
    void slotModifySkinSettings(int value, SkinPropertyIds::CanvasProperties setting);
    void slotCreateAction(SkinElement *element, SkinElementAction *action);
    void slotModifyAction(SkinElement *element, SkinElementAction *edited, SkinElementAction *action);
    void slotRearrangeAction(SkinElement *element, SkinElementAction *action, int index);
    void slotDeleteAction(SkinElement *element, SkinElementAction *action);
    void slotCreateModifier(SkinElement *element, SkinElementModifier *modifier);
    void slotModifyModifier(SkinElement *element, SkinElementModifier *edited, SkinElementModifier *modifier);
    void slotRearrangeModifier(SkinElement *element, SkinElementModifier *modifier, int index);
    void slotDeleteModifier(SkinElement *element, SkinElementModifier *modifier);
    void slotDeleteActionsModifiers(bool modifiers);
    void slotDeleteSound(SkinSound *sound);
    void slotModifySound(SkinSound *sound, SkinSound *edited, SkinPropertyIds::PropertiesElements property);

    // Sounds and dropped media.
    void slotAddSound();
    void slotAddOneSound(const QString &path);
    void slotAddMultipleSounds(const QStringList &paths);
    void slotAddDragDropImage(SkinElement *parent, const QImage &image, int x, int y);
    void slotAddDragDropSvgSwf(SkinElement *parent, const QByteArray &data, int x, int y, bool isSvg);
    void slotAddDragDropMarker(SkinElement *parent, const QString &nodeId, int x, int y);

    // Creation and tools.
    void slotCreateElement(SkinElementTools::ElementTool tool, int x, int y, int w, int h);
    void addDefaultLoadingBar();
    void slotToolSelected();
    void slotResetTool();

    // Undo stack.
    void slotUndoRedo();
    void slotUndoStackChanged();

    // View.
    void slotZoomChanged(int index);
    void slotZoomIn();
    void slotZoomOut();
    void slotSnapping();
    void slotToggleSoloMode(bool on);
    void slotDetachTree();
    void slotDetachProperties();
    void slotLivePreview();

protected:
    bool event(QEvent *e) override;

private:
    void buildPanes();
    void connectViews();
    void createMenus();
    void createToolBar();
    void addStateActions(QMenu *menu);
    void readSettings();
    void writeSettings();
    void addRecentFile(const QString &path);
    void updateRecentFiles();
    void updatePreview();
    void detachPanel(int kind);
    void togglePanel(int kind);
    FloatingDialog *floatingWindow(int kind);
    void createImportedElements(SkinElementTools::ElementTool tool, int x, int y);
    void createContainer(int x, int y, int w, int h);
    void pushModify(SkinElement *source, SkinPropertyIds::PropertiesElements property,
                    SkinElement *target, const QString &text);
    QString elementText(const char *single, SkinElement *e) const;
    SkinElement *newestChild(SkinElement *parent, const QList<SkinElement *> &before) const;

    QString m_fileName;
    BwProject *m_project;
    SkinModel2 *m_model;
    SkinEditor2 *m_canvas = nullptr;
    SkinTree *m_tree = nullptr;
    SkinPropertyPanel *m_properties = nullptr;
    QPointer<SkinLivePreview> m_livePreview;
    QString m_lastPath;
    QUndoStack *m_undoStack = nullptr;
    QTimer *m_backupTimer = nullptr;
    QByteArray m_lastBackup;

    QMenuBar *m_menuBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QActionGroup *m_toolGroup = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_stateButton = nullptr;
    QSplitter *m_splitter = nullptr;
    TreeScrollArea *m_treeArea = nullptr;
    EditorScrollArea *m_editorArea = nullptr;
    QWidget *m_treeContainer = nullptr;
    QWidget *m_propertiesContainer = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_elementsMenu = nullptr;
    QStringList m_recentFiles;

    QAction *m_newAct = nullptr;
    QAction *m_openAct = nullptr;
    QAction *m_saveAct = nullptr;
    QAction *m_saveAsAct = nullptr;
    QAction *m_closeAct = nullptr;
    QAction *m_undoAct = nullptr;
    QAction *m_redoAct = nullptr;
    QAction *m_cutAct = nullptr;
    QAction *m_copyAct = nullptr;
    QAction *m_pasteAct = nullptr;
    QAction *m_lockAct = nullptr;
    QMenu *m_alignMenu = nullptr;
    QMenu *m_distributeMenu = nullptr;
    QList<QAction *> m_alignActs;
    QList<QAction *> m_distributeActs;
    QAction *m_selectAllAct = nullptr;
    QAction *m_deselectAct = nullptr;
    QList<QAction *> m_toolActs;     // in tool bar order
    QAction *m_addSoundAct = nullptr;
    QAction *m_loadingBarAct = nullptr;
    QAction *m_zoomInAct = nullptr;
    QAction *m_zoomOutAct = nullptr;
    QAction *m_snapGridAct = nullptr;
    QAction *m_snapGuidesAct = nullptr;
    QAction *m_detachTreeAct = nullptr;
    QAction *m_detachPropertiesAct = nullptr;
    QAction *m_compactTreeAct = nullptr;
    QAction *m_soloModeAct = nullptr;
    QAction *m_showActionsAct = nullptr;
    QAction *m_showModifiersAct = nullptr;
    QAction *m_livePreviewAct = nullptr;

    bool m_treeFloating = false;
    bool m_propertiesFloating = false;
    FloatingDialog *m_floating[2] = {nullptr, nullptr};
};
