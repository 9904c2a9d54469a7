#pragma once

#include "foundation/widgets/bwdialog.h"

class BwObjectProject;

// The "User Data" dialog: the eight descriptive texts of the movie, read once
// and written only on OK.
class DialogObjectUserdata : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectUserdata(BwObjectProject *project, QWidget *parent);

public slots:
    void accept() override;
};
