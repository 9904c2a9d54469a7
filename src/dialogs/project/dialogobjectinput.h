#pragma once

#include "foundation/widgets/bwdialog.h"

class BwObjectProject;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SequencePatternPreview;

// The "Input" dialog: where the pictures come from (individual pictures, a
// file-name sequence or a movie file) and the size of the grid. Values are
// read once and written only on OK; the main window rebuilds the grid after
// accepted().
class DialogObjectInput : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectInput(BwObjectProject *project, QWidget *parent);

public slots:
    void accept() override;
    void updateControls();
    void updateSequenceLabel();
    void openInputPath();
    void openFilename();
    void testPattern();
    void openLightTable();

private:
    int currentInputType() const;

    BwObjectProject *m_project;
    QComboBox *m_typeCombo;
    QLabel *m_imagesLabel;
    QPushButton *m_lightTableButton;
    QGroupBox *m_locationGroup;
    QGroupBox *m_sequenceGroup;
    QGroupBox *m_movieGroup;
    QLineEdit *m_pathEdit;
    QLineEdit *m_patternEdit;
    QLineEdit *m_fileEdit;
    QSpinBox *m_columnsSpin;
    QSpinBox *m_rowsSpin;
    QSpinBox *m_statesSpin;
    SequencePatternPreview *m_sequenceLabel;
};
