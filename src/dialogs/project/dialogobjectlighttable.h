#pragma once

#include "foundation/widgets/bwdialog.h"
#include "project/bwobjectproject.h"

class ObjectLightTable;
class QComboBox;
class QLabel;
class QSpinBox;
class QUndoStack;

// The "Light Table" window: the project's grid as thumbnails, its size, added
// pictures and a table of spare pictures. Edits change the project's grid at
// once and can be undone step by step; Cancel puts back the grid the window
// opened on, and the main window writes the grid into the configuration
// after accepted() and after rejected(). Projects whose pictures come from a sequence or
// a movie are shown read-only.
class DialogObjectLightTable : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectLightTable(BwObjectProject *project, QWidget *parent);
    ~DialogObjectLightTable() override;

    ObjectLightTable *inputTable() const { return m_inputTable; }
    // Null in a read-only window.
    ObjectLightTable *spareTable() const { return m_spareTable; }
    BwObjectProject *spareProject() { return &m_scratch; }
    QUndoStack *undoStack() const { return m_undoStack; }
    bool isReadOnly() const { return m_readOnly; }

public slots:
    void accept() override;
    void reject() override;
    void updateToData();
    void updateViewState();
    void updateFromData();
    void addImagesDialog();
    void changedViewstate(int state);
    void refreshRowsColumns();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateShowStates();
    void refreshTables();

    BwObjectProject *m_project;
    // The grid as the window opened on it, for Cancel.
    BwObjectProject::Grid m_opened;
    // Spare pictures; never saved.
    BwObjectProject m_scratch;
    bool m_readOnly;
    QUndoStack *m_undoStack;
    ObjectLightTable *m_inputTable = nullptr;
    ObjectLightTable *m_spareTable = nullptr;
    QSpinBox *m_columnsSpin = nullptr;
    QSpinBox *m_rowsSpin = nullptr;
    QSpinBox *m_statesSpin = nullptr;
    QSpinBox *m_sizeSpin = nullptr;
    QLabel *m_stateLabel = nullptr;
    QComboBox *m_stateCombo = nullptr;
};
