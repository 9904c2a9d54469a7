#pragma once

#include "capture/bwturntableposition.h"

#include <QWidget>

class DlgObjectControl;

// The dial of the capture window: one ring of dots per row of the run, one
// dot per column (green done, red current, grey to come, black rows not
// reached), a grey marker where the table stands and the progress in
// percent in the middle.
class BwTurnTableView : public QWidget
{
    Q_OBJECT

public:
    BwTurnTableView(DlgObjectControl *window, QWidget *parent = nullptr);

    // The run's capture position, else the view's own position.
    const BwTurntablePosition &imagePos() const;
    // The table position of the run's host, else the view's own position.
    const BwTurntablePosition &tablePos() const;
    // Percent done; 0 when there is nothing to do.
    double percent() const;
    // The percent as drawn: one decimal, in the widget's locale.
    QString percentText() const;

public slots:
    void updateRowsColumns();
    void currentTableChanged(int column, int row, int state);
    void currentImageChanged(int column, int row, int state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DlgObjectControl *m_window;
    BwTurntablePosition m_ownPos;
};
