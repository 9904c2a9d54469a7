#pragma once

#include "foundation/widgets/bwdialog.h"

class BwObjectPreview;
class BwObjectProject;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The "Viewing Parameters" dialog: start view and control settings of the
// movie beside a preview that turns under the settings on screen. Values are
// read once and written only on OK.
class DialogObjectViewingParameter : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectViewingParameter(BwObjectProject *project, QWidget *parent);

    BwObjectPreview *preview() const { return m_preview; }

public slots:
    void accept() override;
    void updateObjectPreviewControl();
    void copyStart();
    void gotoStart();
    void resetStart();
    void updateDefault();

private:
    BwObjectProject *m_project;
    BwObjectPreview *m_preview;
    QSpinBox *m_columnSpin;
    QSpinBox *m_rowSpin;
    // Null with fewer than two states.
    QSpinBox *m_stateSpin = nullptr;
    QLabel *m_columnLabel;
    QLabel *m_rowLabel;
    QLabel *m_stateLabel = nullptr;
    QComboBox *m_typeCombo;
    QCheckBox *m_wrapHorizontal;
    QCheckBox *m_reverseHorizontal;
    QCheckBox *m_wrapVertical;
    QCheckBox *m_reverseVertical;
    QCheckBox *m_swap;
};
