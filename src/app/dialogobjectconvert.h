#pragma once

#include "foundation/widgets/bwdialog.h"

class BwFileLineEdit;
class BwImage;
class BwObjectProject;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class SequencePatternPreview;

// Writes every picture of the project, fully processed, as a new numbered
// sequence (with its area-hotspot masks) and can make a new project that
// reads that sequence without processing. Source pictures are never
// written over.
class DialogObjectConvert : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectConvert(BwObjectProject *project, QWidget *parent);

    // Output paths for every slot with a picture, in visiting order; the
    // error text is set, and the list empty, when the names cannot be used.
    QStringList outputNames(QString *error);

signals:
    // Emitted once the dialog has closed; a receiver that replaces the
    // project connects queued, as the dialog is deleted on close.
    void openNewProject(const QString &fileName);

public slots:
    void outputFormatChanged(int index);
    void updateSequenceLabel();
    void createProjectChanged(int state);
    void saveAsDefault();
    void accept() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString buildPattern();
    QString outputFolder() const;
    // Empty on success, else what could not be written and why.
    QString saveConverted(BwImage &image, const QString &path, int quality);
    // Writes the new project, its path in *newProject; empty on success,
    // else why not.
    QString writeProject(QString *newProject);

public:
    BwObjectProject *project;
    QComboBox *formatCombo;
    QLabel *qualityLabel;
    QLabel *lowLabel;
    QLabel *highLabel;
    QSpinBox *qualitySpin;
    QSlider *qualitySlider;
    QLineEdit *patternEdit;
    SequencePatternPreview *sequenceLabel;
    BwFileLineEdit *imageFolderEdit;
    QCheckBox *createProjectCheck;
    QLabel *projectNameLabel;
    QLineEdit *projectNameEdit;
    QLabel *openAfterLabel;
    QCheckBox *openAfterCheck;
};
