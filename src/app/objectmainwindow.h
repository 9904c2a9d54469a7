#pragma once

#include <QMainWindow>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QVector>

class BwFileLabel;
class BwObjectProject;
class ObjectOutputGroupBox;
class SfgConfigObjectOutputItem;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The window of one open project: a summary of the project in five group
// boxes, one box per output item, the project dialogs, and the File, Tools
// and Help menus. Owns its project for its whole life and deletes itself
// when closed.
class ObjectMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ObjectMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ObjectMainWindow() override;

    bool isModified();
    // The state of "Open after creation".
    bool openAfterCreation() const;

    // Opens a file by its suffix: projects into this window, skins and
    // packages in their own windows; asTemplate leaves a project untitled.
    // A path that does not exist is named in a warning.
    void loadFile(const QString &fileName, bool asTemplate);
    // 0 on success, 1 when a window on the project stayed open (its editor
    // was asked and the user cancelled), else the load's error code.
    int openProjectFile(const QString &fileName, bool asTemplate);
    // A new project of the folder's pictures in name order: the template
    // project with them in its grid, or without one the default project
    // with one row of them. Errors are shown.
    void openPictureFolder(const QString &folder, const QString &templateProject);
    // True when the caller may go on: nothing unsaved, saved or discarded.
    bool checkModifiedSave();
    // Closes the editors that hold edits of their own (the hotspot editor,
    // the skin editors), each asking about them first, and the image
    // processing editor; false when one stays open. With allProjectWindows
    // every window on the project goes too, as before the project is
    // replaced.
    bool closeEditors(bool allProjectWindows);
    void addRecentFile(const QString &fileName);
    void updateRecentFiles();
    void updateTemplateFiles();
    // The user's default project, "new_object_project.sfgr".
    QString defaultProjectFilename();
    static QString settingsPath();
    // The built-in new project.
    static constexpr const char *builtInProject = ":/resources/new_project.sfgr";

    ObjectOutputGroupBox *addOutputBox(SfgConfigObjectOutputItem *item);
    // True when the items write only inside the project's folder, or the
    // user allows the folders outside it they write into (asked once per
    // folder and session).
    bool allowOutputFolders(const QVector<SfgConfigObjectOutputItem *> &items);
    void updateOutputBoxes();
    const QVector<ObjectOutputGroupBox *> &outputBoxList() const { return outputBoxes; }

    void openSkinFile(const QString &path);
    void openPackageFile(const QString &path);

    // Never replaced; released after the window and its child windows.
    BwObjectProject *project = nullptr;
    // True while the window shows a new project that no opened file replaced.
    bool untouchedNewProject = true;

public slots:
    void openUserdata();
    void updateLabels();
    bool saveFile();
    // 0 on success, 1 when cancelled, else the save's error code.
    int saveAsFile();
    void openLightTable();
    void openWebserver();
    bool newFile();
    void openNewProject(const QString &fileName);
    void removeOutputBox(SfgConfigObjectOutputItem *item);
    void resetOutputBoxes();

protected slots:
    void openInput();
    void openImageProcessing();
    void openConvert();
    void openHotspot();
    void openFile();
    void openRecentFile();
    void saveAsDefault();
    void saveAsTemplate();
    void deleteDefault();
    void openAbout();
    void openOnlineHelp();
    void addFormatClicked();
    void openViewingParameter();
    void openSettings();
    void openSkinEditor();
    void linkActivated(const QString &link);
    void updatePreviewTimer();
    void exportAll();
    bool exportAllProcess();
    void versionCheck();
    void openControlWindow();
    void openConvertClosed();
    void openInputAccept();
    void openLightTableAccept();
    void openLightTableReject();
    void openImageProcessingClosed();
    void newFromTemplateFile();
    void saveAsDroplet();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createInputGroupBox();
    void createViewingParameterGroupBox();
    void createUserdataGroupBox();
    void createHotspotGroupBox();
    void createOutputGroupBox();
    void createActions();
    void createMenus();
    void createToolBars();
    void updateInputSummary(const QString &fileName, const QString &name);
    void updateButtonStates();
    // Lays the window out at once and grows it to show every control.
    void fitToControls();
    // Brings an open project dialog to the front; false when none is open.
    bool raiseDialog(QDialog *dialog);
    // A new dialog of this window's project, deleted on close; null when
    // the one open was brought to the front instead.
    template <class Dialog>
    Dialog *newProjectDialog(QPointer<QDialog> &open)
    {
        if (raiseDialog(open))
            return nullptr;
        auto *dialog = new Dialog(project, this);
        open = dialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    }
    // Rebuilds the grid or the thumbnails under a progress window.
    void rebuildGrid(bool fromConfig, bool clearCaches);
    // Shows the errors an operation reported in one warning box; a long
    // list by its count and its first lines.
    void showErrors(QStringList errors);

public:
    QGroupBox *inputGroupBox = nullptr;
    QGroupBox *viewingParameterGroupBox = nullptr;
    QGroupBox *userdataGroupBox = nullptr;
    QGroupBox *hotspotGroupBox = nullptr;
    QGroupBox *outputGroupBox = nullptr;
    QPushButton *viewingParameterButton = nullptr;
    QPushButton *userdataButton = nullptr;
    QPushButton *hotspotButton = nullptr;
    QPushButton *selectInputButton = nullptr;
    QPushButton *lightTableButton = nullptr;
    QPushButton *processImagesButton = nullptr;
    QPushButton *captureInputButton = nullptr;
    QPushButton *convertButton = nullptr;
    QPushButton *createAllButton = nullptr;
    QPushButton *addFormatButton = nullptr;
    QComboBox *newFormatCombo = nullptr;
    QCheckBox *openAfterCreationCheck = nullptr;
    BwFileLabel *fileLabel = nullptr;
    QLabel *thumbnailLabel = nullptr;
    QLabel *userdataLabel = nullptr;
    QLabel *viewingParameterLabel = nullptr;
    QLabel *hotspotLabel = nullptr;
    // Names the project's outputs of kinds the program does not know.
    QLabel *unknownOutputsLabel = nullptr;
    QVBoxLayout *outputBoxLayout = nullptr;
    QScrollArea *outputScrollArea = nullptr;

    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *saveAsDefaultAct = nullptr;
    QAction *resetDefaultAct = nullptr;
    QAction *saveAsDropletAct = nullptr;
    QAction *saveAsTemplateAct = nullptr;
    QAction *settingsAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *quitAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *onlineHelpAct = nullptr;
    QAction *checkForUpdatesAct = nullptr;
    QAction *skinEditorAct = nullptr;
    QAction *webServerAct = nullptr;
    QAction *controlWindowAct = nullptr;

    QMenu *recentFilesMenu = nullptr;
    QMenu *templatesMenu = nullptr;
    QStringList recentFiles;

private:
    QVector<ObjectOutputGroupBox *> outputBoxes;
    // Building a thumbnail inside updateLabels() reports new pictures again.
    bool updatingLabels = false;

    // The open project dialogs of this window; null once closed.
    QPointer<QDialog> lightTableDialog;
    QPointer<QDialog> viewingParameterDialog;
    QPointer<QDialog> hotspotDialog;
    QPointer<QDialog> inputDialog;
    QPointer<QDialog> userdataDialog;
    QPointer<QDialog> imageProcessingDialog;
    QPointer<QDialog> convertDialog;
};
