#pragma once

#include "camera/bwcameracontrol.h"
#include "capture/bwturntablesequence.h"
#include "foundation/widgets/bwdialog.h"
#include "webserver/bwhttpserver.h"
#include "webserver/bwhttpserverhandler.h"

#include <QMutex>
#include <QPointer>

#include <memory>


class BwCaptureOwner;
class BwImage;
class BwCameraPreview;
class BwCameraPropertyWidget;
class BwFileLineEdit;

class BwObjectProject;
class BwScriptPanels;
class BwTurnTableView;
class BwTurntableControl;

class ObjectControlLightTable;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class SequencePatternPreview;

// The "Camera/Turntable Control" window: connects a camera and a turntable
// script, holds the capture settings, starts, pauses, single-steps, aborts
// and quick-shoots capture runs into the main window's project, and shows
// the last shot, the table's position, the thumbnails and a log. One per
// application; hiding keeps everything. Answers "/tt/ajax" on the preview
// web server, with the run's progress for GET.
class DlgObjectControl : public BwDialog, public BwHttpServerHandler
{
    Q_OBJECT

public:
    DlgObjectControl(std::unique_ptr<BwCaptureOwner> owner, QWidget *parent = nullptr);
    ~DlgObjectControl() override;

    BwObjectProject *project() const;
    BwTurntableSequence *sequence() const { return m_sequence; }
    BwTurntableControl *turntable() const { return m_turntable; }
    BwCameraControl *camera() const { return m_camera; }
    BwCameraPreview *preview() const { return m_preview; }
    ObjectControlLightTable *lightTable() const { return m_lightTable; }
    BwTurnTableView *turntableView() const { return m_turntableView; }
    // The project's crop orientation in degrees.
    int orientation() const;
    // The picture turned by the project's orientation.
    std::unique_ptr<BwImage> turnedForDisplay(std::unique_ptr<BwImage> image) const;
    void showPreviewTab();

    void setProjectFilename(const QString &name);
    // The next folder of a numbered series: shoot_007 gives shoot_008,
    // shoot gives shoot_1 (a trailing "/" dropped).
    static QString nextNumberedFolder(const QString &path);
    QString buildPattern() const;
    void updateViewState();

    bool handlePost(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &params) override;
    bool handleGet(QTcpSocket *socket, const QString &path, const QMap<QString, QString> &params) override;

public slots:
    void accept() override;
    void saveCaptureSettings();
    void updateCaptureSettings();
    void detachAttachPreview();
    void detachAttachTableControl();
    void timer();

    // Run control.
    void doSequence();
    void pauseSequence();
    void singleStepSequence();
    void sequenceAbort();
    void doQuickShoot();
    void triggerCamera();
    void moveTable();
    void updateButtons();
    void updateControls();
    void sequenceStateChanged();
    void sequenceFinished();
    void newImage(const QByteArray &data, const QString &name, int column, int row, int state);
    void currentImageChanged(int column, int row, int state);
    void currentTableChanged(int column, int row, int state);
    void addLogMsg(const QString &message);
    void addDebugLogMsg(const QString &message);
    void addErrorLogMsg(const QString &message);

    // Camera panel.
    void connectCamera();
    void disconnectCamera();
    void updateCameraList();
    void toggleLiveView();
    void newLiveViewImage(const QByteArray &frame);
    void zoomChanged(int index);
    void setZoomValue(double zoom);
    void displayNormal();
    void displayHighlights();
    void displayShadows();
    void setDisplayMode(int mode);
    void orientationChanged(int index);

    // Project side.
    void newProject();
    void updateTemplateFiles();
    void updateSequenceLabel();
    void renameImagesClicked(int state);
    void folderModeChanged(int mode);
    void updateRowsColumns();
    void refreshRowsColumns();
    void showMoreOptions();
    void changedViewstate(int index);
    void slotIsReviewImage(int column, int row, int state);
    void slotPreviewRequestImage(int dc, int dr, int ds);
    void columnRowStateChanged(int value);
    void emitEditUserData();
    void doLoadScript();
    void doUnloadScript();
    void imageUpdate();

signals:
    void editUserData();

protected slots:
    void shootToRamClicked(int state);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Presses on the "More Options" text.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the window says while no camera is connected to the computer.
    static QString noCameraText();
    QLayout *createProjectControlPanel();
    QLayout *createSettingsControlPanel();
    QLayout *createCameraControlPanel();
    QLayout *createTurntablePanel();
    QWidget *createTurntableWidget();
    QLayout *createImagesPanel();
    QWidget *createPreviewPage();
    void loadCaptureSettings();
    // A new run, set up from the window's settings; false when refused.
    bool createSequence();
    void dropSequence();
    void connectSequence();
    void setRowOptionsVisible();
    void fillScriptList();
    // Registers the request hook with the current preview server.
    void registerHook();
    void updateProgressText();
    int triggerMode() const;
    int sourceMode() const;

    std::unique_ptr<BwCaptureOwner> m_owner;
    std::unique_ptr<BwScriptPanels> m_panels;
    BwTurntableControl *m_turntable;
    QPointer<BwTurntableSequence> m_sequence;
    QPointer<BwCameraControl> m_camera;
    QPointer<BwHttpServer> m_hookServer;
    bool m_moreOptions = false;
    int m_tick = 100;

    QTabWidget *m_upperTabs;
    QTabWidget *m_lowerTabs;
    int m_settingsTab = 1;
    int m_cameraTab = 2;
    int m_turntableTab = 3;
    QTextEdit *m_logView;
    QLabel *m_stateLabel;
    BwCameraPreview *m_preview;
    QWidget *m_previewPage;
    BwTurnTableView *m_turntableView;
    ObjectControlLightTable *m_lightTable;
    QTimer *m_timer;

    // Preview tool bar.
    QAction *m_captureAct;
    QAction *m_liveViewAct;
    QAction *m_reshootAct;
    QAction *m_detachAct;
    QSpinBox *m_columnBox;
    QSpinBox *m_rowBox;
    QSpinBox *m_stateBox;
    QLabel *m_stateBoxLabel;
    QComboBox *m_zoomList;
    QComboBox *m_orientationList;
    QToolButton *m_displayModeButton;

    // Project tab.
    QComboBox *m_cameraList;
    QPushButton *m_connectCameraButton;
    QComboBox *m_scriptList;
    QPushButton *m_connectTurntableButton;
    QLabel *m_projectFileLabel;
    QComboBox *m_templateList;
    QCheckBox *m_numberedFolders;
    BwFileLineEdit *m_imagePath;
    QSpinBox *m_columns;
    QSpinBox *m_rows;
    QSpinBox *m_states;
    QLabel *m_rowsLabel;
    QLabel *m_statesLabel;
    QLabel *m_captureLabel;
    QLabel *m_captureRowLabel;
    QLabel *m_captureStateLabel;
    QSpinBox *m_captureRow;
    QSpinBox *m_captureState;
    QPushButton *m_moreOptionsButton;
    QLabel *m_moreOptionsLabel;

    // Settings tab.
    QComboBox *m_triggerList;
    QDoubleSpinBox *m_preTriggerDelay;
    QDoubleSpinBox *m_postTriggerDelay;
    QComboBox *m_sourceList;
    QLabel *m_watchedFolderLabel;
    BwFileLineEdit *m_watchedFolder;
    QLabel *m_folderModeLabel;
    QComboBox *m_folderModeList;
    QLabel *m_storageLabel;
    QCheckBox *m_shootToRam;
    QLabel *m_downloadLabel;
    QCheckBox *m_interleaved;
    QLabel *m_renameLabel;
    QCheckBox *m_renameFiles;
    QLabel *m_patternLabel;
    QLineEdit *m_pattern;
    SequencePatternPreview *m_patternHelp;

    // Camera tab.
    BwCameraPropertyWidget *m_batteryWidget;
    BwCameraPropertyWidget *m_focalLengthWidget;
    BwCameraPropertyWidget *m_exposureWidget;
    BwCameraPropertyWidget *m_shutterWidget;
    BwCameraPropertyWidget *m_apertureWidget;
    BwCameraPropertyWidget *m_isoWidget;
    BwCameraPropertyWidget *m_programWidget;
    BwCameraPropertyWidget *m_whiteBalanceWidget;
    BwCameraPropertyWidget *m_imageFormatWidget;
    BwCameraPropertyWidget *m_compressionWidget;

    // Turntable tab and view.
    QGroupBox *m_tableSetupGroup;
    QGroupBox *m_tableControlGroup;
    QGridLayout *m_tableSetupLayout;
    QGridLayout *m_tableControlLayout;
    QVBoxLayout *m_turntableTabLayout = nullptr;
    QPushButton *m_detachTableButton;
    QPushButton *m_startButton;
    QPushButton *m_quickButton;
    QPushButton *m_pauseButton;
    QPushButton *m_singleStepButton;
    QPushButton *m_abortButton;

    // Images tab.
    QSlider *m_imageSize;
    QLabel *m_viewStateLabel;
    QComboBox *m_viewStateList;

    // Floating windows.
    BwDialog *m_previewWindow = nullptr;
    BwDialog *m_tableWindow = nullptr;
    bool m_previewDetached = false;
    bool m_tableDetached = false;

    // What GET "/tt/ajax" answers; written on the GUI thread, read on
    // connection threads.
    mutable QMutex m_progressMutex;
    QByteArray m_progressJson;
};

// The one capture window of the application; null until first needed.
extern DlgObjectControl *dlgObjectControl;
