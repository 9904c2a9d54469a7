#pragma once

#include <QList>
#include <QObject>

class BwDialog;
class BwObjectProject;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QWidget;
class SfgConfigObjectOutputItem;
class SfgConfigObjectOutputLevelTile;

// Widgets of one level row.
struct LevelControls
{
    QSpinBox *width = nullptr;
    QList<QWidget *> widgets;
    // Flash: embed, load and decode at startup; HTML5: cache at startup only.
    QCheckBox *embed = nullptr;
    QCheckBox *loadStart = nullptr;
    QCheckBox *decodeStart = nullptr;
    QPushButton *remove = nullptr;
};

// The Multiresolution tab of the HTML5 and Flash dialogs: basic and
// advanced tile settings and the list of resolution levels. A level added
// here exists in the item at once; Cancel takes such levels out again.
class OutputLevelsPanel : public QObject
{
    Q_OBJECT

public:
    // withFlashColumns: the Flash rows (embed, load and decode at startup,
    // memory and queue sizes) instead of the HTML5 ones.
    OutputLevelsPanel(BwDialog *dialog, BwObjectProject *project, SfgConfigObjectOutputItem *item,
                      bool withFlashColumns);

    QWidget *page() const { return m_page; }
    // One row per stored level, widest first; before the dialog loads values.
    void addStoredRows();
    // From now on checking "Enabled" offers to add levels.
    void enableAutomaticLevels();
    // Takes out the level nodes added since the dialog opened.
    void removeAddedLevels();

    QList<LevelControls> rows;
    QCheckBox *enabledBox = nullptr;
    QSpinBox *tileSizeBox = nullptr;

public slots:
    void addLevel();
    void removeLevel();
    void levelEnabledToggled(bool on);

private:
    void addRow(SfgConfigObjectOutputLevelTile *level, bool automaticWidth);
    QGroupBox *createBasicGroup();
    QGroupBox *createAdvancedGroup();
    QGroupBox *createLevelsGroup();

    BwDialog *m_dialog;
    BwObjectProject *m_project;
    SfgConfigObjectOutputItem *m_item;
    bool m_flash;
    QWidget *m_page = nullptr;
    QGridLayout *m_levelsGrid = nullptr;
    QList<SfgConfigObjectOutputLevelTile *> m_added;
};
