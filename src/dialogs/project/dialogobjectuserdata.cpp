#include "dialogs/project/dialogobjectuserdata.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

DialogObjectUserdata::DialogObjectUserdata(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
{
    SfgConfigObjectUserdata *userdata = project->config->userdata;
    auto *group = new QGroupBox(tr("User Data"));
    auto *grid = new QGridLayout(group);
    QLineEdit *title = addLineEdit(grid, tr("Title:"), userdata, "title");
    addLineEdit(grid, tr("Description:"), userdata, "description");
    addLineEdit(grid, tr("Author:"), userdata, "author");
    addLineEdit(grid, tr("Date and Time:"), userdata, "dateTime");
    addLineEdit(grid, tr("Copyright:"), userdata, "copyright");
    addLineEdit(grid, tr("Source:"), userdata, "source");
    addLineEdit(grid, tr("Information:"), userdata, "information");
    addLineEdit(grid, tr("Comment:"), userdata, "comment");

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectUserdata::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectUserdata::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    layout->addWidget(buttons);

    const QFontMetrics metrics(title->font());
    setMinimumWidth(2 * metrics.horizontalAdvance(QStringLiteral("1234567890AbCdEfGhIJkLmNoPqWvXyZ1234567890")));
    setWindowTitle(tr("User Data"));
    updateDataToUI();
}

void DialogObjectUserdata::accept()
{
    updateUIToData();
    BwDialog::accept();
}
