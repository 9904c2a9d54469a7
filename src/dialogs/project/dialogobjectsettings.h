#pragma once

#include <QDialog>

class BwFileLineEdit;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// The application's "Preferences": every shared setting of the settings
// store, loaded when the dialog is built and written back only on OK.
// "Reset warnings" forgets the silenced messages at once.
class DialogObjectSettings : public QDialog
{
    Q_OBJECT

public:
    explicit DialogObjectSettings(QWidget *parent = nullptr);

    void updateDataToUI();
    void updateUIToData();

private slots:
    void saveAndClose();
    void resetWarnings();

private:
    QGroupBox *createGeneralSettingsBox();
    QGroupBox *createDirectoriesSettingsBox();
    QGroupBox *createRemappingSettingsBox();
    QGroupBox *createWebserverSettingsBox();
    void findLanguages();
    BwFileLineEdit *addFolderRow(QGridLayout *grid, const QString &label, const QString &caption);

    QComboBox *m_language;
    QCheckBox *m_confirmOverwrite;
    QCheckBox *m_immediateCreate;
    QCheckBox *m_compressTiff;
    QCheckBox *m_versionCheck;
    QCheckBox *m_versionCheckBeta;
    QCheckBox *m_hideFileToolbar;
    QCheckBox *m_quitLastWindow;
    QCheckBox *m_showDebugLog;
    BwFileLineEdit *m_skinDir;
    BwFileLineEdit *m_controllerDir;
    BwFileLineEdit *m_templateDir;
    BwFileLineEdit *m_turntableDir;
    QLineEdit *m_outputFolder;
    QLineEdit *m_outputSuffix;
    QCheckBox *m_webserverEnabled;
    QCheckBox *m_webserverLocalOnly;
    QSpinBox *m_webserverPort;
    QComboBox *m_filter;
    QSpinBox *m_previewSize;
    QCheckBox *m_rememberPanels;
};
