#pragma once

#include <QDialog>

class EditTable;
class QComboBox;
class QLabel;
class QLineEdit;
class SkinElementAction;

// Dialog "Action Settings": edits one action of the table's element, or a
// new one for a row past the last. The rows shown follow the action type.
class ActionEditor : public QDialog
{
    Q_OBJECT

public:
    ActionEditor(int row, EditTable *table);

signals:
    // The action built from the dialog; the receiver owns it.
    void signalCommitAction(SkinElementAction *action);

public slots:
    void cbActionChanged();
    void accept() override;

private:
    // Selects the item holding value; a value the list does not offer is
    // added as an item of its own, so that OK keeps it.
    static void selectValue(QComboBox *combo, int value, const QString &name);
    void fillTargets(int kind);

    EditTable *m_table;
    QComboBox *m_source;
    QComboBox *m_action;
    QLabel *m_sourceLabel;
    QLabel *m_actionLabel;
    QLineEdit *m_value;
    QLineEdit *m_value2;
    QComboBox *m_target;
    QLabel *m_valueLabel;
    QLabel *m_value2Label;
    QLabel *m_targetLabel;
    int m_targetKind = 0;   // 0 element targets, 1 sound targets
};
