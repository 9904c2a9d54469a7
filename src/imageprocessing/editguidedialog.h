#pragma once

#include <QDialog>

class Guide;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

// Edits a guide, or makes a new one, and hands a new Guide object to the
// receiver of guideEdited(); the given guide is not changed.
class EditGuideDialog : public QDialog
{
    Q_OBJECT

public:
    EditGuideDialog(Guide *guide, QWidget *parent);

signals:
    void guideEdited(Guide *guide);

public slots:
    void unitChanged();
    void accept() override;
    void reject() override;

private:
    QString m_id;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_existing = false;
    QRadioButton *m_horizontal;
    QRadioButton *m_vertical;
    QDoubleSpinBox *m_position;
    QComboBox *m_unit;
    QCheckBox *m_mirrored;
    QRadioButton *m_project;
    QRadioButton *m_global;
    QCheckBox *m_locked;
};

// The corner button between the rulers that asks for a new guide.
class AddGuideWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddGuideWidget(QWidget *parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
