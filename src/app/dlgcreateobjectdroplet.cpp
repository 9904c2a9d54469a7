/*
 * Lets the user pick command-line flags and builds a droplet from them and the project. Each
 * checkbox is paired with one flag in m_options, and getCmdArguments collects the checked ones.
 * createDroplet asks for a target path and hands it, the project, those flags and the running
 * program's path to DropletBuilder::build.
 */
#include "app/dlgcreateobjectdroplet.h"

#include "app/dropletbuilder.h"
#include "foundation/widgets/appprompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

DlgCreateObjectDroplet *dlgCreateObjectDroplet = nullptr;

DlgCreateObjectDroplet::DlgCreateObjectDroplet(BwObjectProject *project, QWidget *parent)
    : QDialog(parent)
    , m_project(project)
{
    setWindowTitle(tr("Create Droplet"));
    setMinimumWidth(400);

    // Rows 0 to 2 sit beside the Popup label and rows 3 to 5 beside Options, so the order of this
    // list decides the grouping.
    const QList<QPair<QString, QString>> boxes{
        {tr("Image Processing"), QStringLiteral("--askprocess")},
        {tr("Viewing Parameters"), QStringLiteral("--askvp")},
        {tr("User Data"), QStringLiteral("--askud")},
        {tr("Save values in project files"), QStringLiteral("--createprojectfile")},
        {tr("Don't generate output"), QStringLiteral("--nooutput")},
        {tr("Force Spinforge to foreground"), QStringLiteral("--foreground")},
    };
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Popup:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Options:"), this), 3, 0);
    for (int row = 0; row < boxes.size(); ++row) {
        auto *box = new QCheckBox(boxes.at(row).first, this);
        grid->addWidget(box, row, 1);
        m_options.append({box, boxes.at(row).second});
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Create... has the accept role, so it runs createDroplet instead of closing the dialog; Close
    // rejects.
    buttons->addButton(tr("Create..."), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgCreateObjectDroplet::createDroplet);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(buttons);
}

QStringList DlgCreateObjectDroplet::getCmdArguments() const
{
    QStringList arguments;
    for (const auto &option : m_options) {
        // prepend reverses the order: checking User Data and Force Spinforge to foreground gives
        // --foreground, then --askud.
        if (option.first->isChecked())
            arguments.prepend(option.second);
    }
    return arguments;
}

void DlgCreateObjectDroplet::createDroplet()
{
    const QString proposal = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                             + QStringLiteral("/Spinforge Droplet");
    const QString target = QFileDialog::getSaveFileName(this, tr("Droplet Name"), proposal);
    // Cancelling the file dialog still closes this dialog as accepted.
    if (target.isEmpty()) {
        accept();
        return;
    }
    QString error;
    if (!DropletBuilder::build(target, m_project, getCmdArguments(), QCoreApplication::applicationFilePath(), &error)) {
        // On failure the dialog stays open, and the message box has no parent window.
        appPrompts().message(nullptr, QMessageBox::Critical, tr("Spinforge"), error, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    accept();
}
