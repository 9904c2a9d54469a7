/*
 * Declares the Flash output dialog built on DialogObjectOutput. It adds the version switch, the
 * Flash 8 loading page and controller rows, and the widget lists that updateControls shows or
 * hides for each version.
 */
#pragma once

#include "dialogs/output/dialogobjectoutput.h"

class QLineEdit;
class QTabWidget;
class SfgConfigObjectOutputFlash;

// Settings of a Flash output for both players: Flash 9 with a skin, Flash 8
// with an external controller and a loading screen.
class DialogObjectOutputFlash : public DialogObjectOutput
{
    Q_OBJECT

public:
    DialogObjectOutputFlash(QWidget *parent, BwObjectProject *project, SfgConfigObjectOutputItem *item);

    void setConfig(SfgConfigObjectOutputItem *item) override;
    // Gives access to the dialog's tab widget. The Loading tab sits at index 1 only while Flash 8
    // is selected.
    QTabWidget *tabs() const { return m_tabs; }

public slots:
    void updateSkinList() override;
    void updateControls();
    void openLoadImageFile();

protected:
    void addOutputFormatControls(QGridLayout *grid, int &row) override;

private:
    QGroupBox *createImageGroup();
    QGroupBox *createDisplayGroup();
    QGroupBox *createSkinGroup();
    QGroupBox *createLoadingGroup();
    QGroupBox *createPreviewGroup();
    QGroupBox *createControlGroup();
    QGroupBox *createContextMenuGroup();

    SfgConfigObjectOutputFlash *m_flash = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_loadingPage = nullptr;
    // This flag is true while the loading page is inside the tab widget, which keeps insertion and
    // removal paired.
    bool m_loadingShown = false;
    QComboBox *m_formatBox = nullptr;
    // These widgets are visible only for versions above 8.
    QList<QWidget *> m_skinWidgets;
    // These widgets are visible only for version 8.
    QList<QWidget *> m_controllerWidgets;
    QComboBox *m_controllerBox = nullptr;
    QComboBox *m_stageScalingBox = nullptr;
    QComboBox *m_imageScalingBox = nullptr;
    QLabel *m_imageScalingLabel = nullptr;
    QLineEdit *m_loadImageEdit = nullptr;
};
