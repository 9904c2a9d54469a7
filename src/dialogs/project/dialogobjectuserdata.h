#pragma once

#include "foundation/widgets/bwdialog.h"

class BwObjectProject;
class QPlainTextEdit;
class SfgConfigObjectUserdata;

// The "User Data" dialog: the eight descriptive texts of the movie, read once
// and written only on OK. The description, which may run to many lines,
// has an editor of several lines; the other texts have line edits.
class DialogObjectUserdata : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectUserdata(BwObjectProject *project, QWidget *parent);

public slots:
    void accept() override;
    void updateDataToUI() override;
    void updateUIToData() override;

private:
    SfgConfigObjectUserdata *m_userdata;
    QPlainTextEdit *m_description;
};
