#pragma once

#include <QDialog>

class BwObjectProject;
class QCheckBox;

// The window that builds a droplet of a project: the batch options its
// dropped files are exported with, then the droplet's folder.
class DlgCreateObjectDroplet : public QDialog
{
    Q_OBJECT

public:
    DlgCreateObjectDroplet(BwObjectProject *project, QWidget *parent = nullptr);

    // The batch options of the checked boxes, last box first.
    QStringList getCmdArguments() const;

public slots:
    void createDroplet();

private:
    BwObjectProject *m_project;
    QList<QPair<QCheckBox *, QString>> m_options;
};

// The droplet builder while it is open; null otherwise.
extern DlgCreateObjectDroplet *dlgCreateObjectDroplet;
