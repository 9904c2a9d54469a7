#pragma once

#include <QWidget>

class BwConfigNode;
class BwObjectProject;
class QCheckBox;

// The overview panel: one row per tool with a check box that switches the
// tool on or off (written at once, outside the undo history) and a button
// that opens the tool's panel.
class AllParams : public QWidget
{
    Q_OBJECT

public:
    AllParams(BwObjectProject *project, QWidget *parent);

public slots:
    void updateCheckboxes();

signals:
    void signalCrop();
    void signalLevels();
    void signalSharpen();
    void signalMasks();
    void signalTransform();
    void signalEnableCropChanged();
    void signalEnableLevelsChanged();
    void signalEnableSharpenChanged();
    void signalEnableMasksChanged();
    void signalEnableTransformChanged();

private slots:
    void slotEnableChanged();

private:
    QList<BwConfigNode *> nodes() const;

    BwObjectProject *m_project;
    QCheckBox *m_checks[5];
};
