/*
 * Shows one output of the project in the main window's output column: its summary, the output
 * file's name and size, and buttons to set parameters, create, open and remove it. The parameter
 * button opens a format dialog made by createOutputDialog and kept in dialog; while it is open the
 * remove button is disabled, and its destruction enables it again. Accepting the dialog refreshes
 * the box and the window's labels and can offer to create the file at once. exportFile asks for
 * saving, overwrite and outside folders before calling exportOutput, and openFile shows the
 * result, through the local web server when that is enabled.
 */
#include "app/objectoutputgroupbox.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/bwappversion.h"
#include "foundation/bwtexthelpers.h"
#include "app/objectmainwindow.h"
#include "app/outputexporter.h"
#include "dialogs/output/dialogobjectoutput.h"
#include "dialogs/output/outputdialogs.h"
#include "foundation/widgets/bwfilelabel.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// A button with only an icon, so the tool tip is its only text.
QPushButton *iconButton(QWidget *parent, const QString &toolTip, const char *icon)
{
    auto *button = new QPushButton(QIcon(QString::fromLatin1(icon)), QString(), parent);
    button->setToolTip(toolTip);
    return button;
}

// A key that was never stored reads as true.
bool setting(const char *key)
{
    return QSettings().value(QLatin1String(key), true).toBool();
}

} // namespace

ObjectOutputGroupBox::ObjectOutputGroupBox(SfgConfigObjectOutputItem *item, ObjectMainWindow *window)
    : item(item)
    , window(window)
{
    summaryLabel = new QLabel(this);
    summaryLabel->setTextFormat(Qt::PlainText);
    outputFileLabel = new BwFileLabel(QString(), this);
    outputFileLabel->setTextFormat(Qt::PlainText);
    parameterButton = iconButton(this, tr("Parameters"), ":/images/actions/tool.png");
    createButton = iconButton(this, tr("Create output file"), ":/images/actions/gears.png");
    openButton = iconButton(this, tr("Open output file"), ":/images/actions/display.png");
    removeButton = iconButton(this, tr("Remove output format"), ":/images/actions/remove.png");
    // The parameter button opens the dialog without removal on cancel. Only a newly added output
    // passes true.
    connect(parameterButton, &QPushButton::clicked, this, [this] { openParameter(false); });
    connect(createButton, &QPushButton::clicked, this, &ObjectOutputGroupBox::exportFile);
    connect(openButton, &QPushButton::clicked, this, &ObjectOutputGroupBox::openFile);
    connect(removeButton, &QPushButton::clicked, this, &ObjectOutputGroupBox::removeItem);

    auto *column = new QVBoxLayout(this);
    column->addWidget(summaryLabel);
    column->addWidget(outputFileLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {parameterButton, createButton, openButton, removeButton})
        buttons->addWidget(button);
    column->addLayout(buttons);

    // The qualified call names the base version. In a constructor this is the one that runs
    // anyway.
    ObjectOutputGroupBox::updateBox();
    setTitle(tr("Output"));
}

ObjectOutputGroupBox::~ObjectOutputGroupBox()
{
    // An open settings dialog goes first: its end re-enables the remove button.
    delete dialog;
}

QString ObjectOutputGroupBox::outputPath()
{
    // Both paths are empty when the box has no item or no window.
    if (!item || !window)
        return QString();
    return window->project->expandFilename(item->filename(), true);
}

QString ObjectOutputGroupBox::pagePath()
{
    if (!item || !window)
        return QString();
    return window->project->expandFilename(item->html->filename(), true);
}

// Below 0 means no file. Example: 2,500,000 gives "2.5 MB" and 1,000,000 gives "1,000.0 kB", each
// padded with spaces to 10 characters by the field width.
QString ObjectOutputGroupBox::sizeText(qint64 size)
{
    if (size < 0)
        return QStringLiteral(" - ");
    if (size > 1000000)
        return tr("%L1 MB").arg(size * 0.000001, 10, 'f', 1);
    return tr("%L1 kB").arg(size * 0.001, 10, 'f', 1);
}

void ObjectOutputGroupBox::updateBox()
{
    if (!item || !window)
        return;
    createButton->setEnabled(!item->filename().isEmpty());
    const QString output = outputPath();
    // With the HTML page enabled, the open button depends on the page file, not on the output
    // file.
    const QString target = item->html->enabled() ? pagePath() : output;
    openButton->setEnabled(QFileInfo::exists(target));
    outputFileLabel->setText(
        tr("File: %1 (%2)").arg(leftToRightRun(filename()), leftToRightRun(sizeText(getFileSize()))));
    outputFileLabel->setFile(output);
    outputFileLabel->setToolTip(QDir::toNativeSeparators(output));
}

qint64 ObjectOutputGroupBox::getFileSize()
{
    if (!item)
        return -1;
    // Right after an export, everything it wrote (pictures, tiles, scripts);
    // the list lives in memory only, so a project opened again shows the
    // size of its output file alone.
    if (!item->createdFiles.isEmpty()) {
        qint64 total = 0;
        for (const QString &file : std::as_const(item->createdFiles)) {
            const QFileInfo info(file);
            if (info.exists())
                total += info.size();
        }
        return total;
    }
    const QFileInfo info(outputPath());
    // -1 makes sizeText show " - " for an output not created yet.
    return info.exists() ? info.size() : -1;
}

QString ObjectOutputGroupBox::filename()
{
    if (!window)
        return QString();
    return QFileInfo(outputPath()).fileName();
}

void ObjectOutputGroupBox::setSummary(const QString &title, const QString &summary)
{
    setTitle(title);
    summaryLabel->setText(summary);
}

int ObjectOutputGroupBox::openParameter(bool removeOnCancel)
{
    // Returns NoItem or NoWindow, 0 when a dialog is shown or an open one is raised, and 1 when no
    // dialog could be made.
    if (!item)
        return NoItem;
    if (!window)
        return NoWindow;
    if (dialog) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return 0;
    }
    QDialog *newDialog = getDialog();
    if (!newDialog)
        return 1;
    dialog = newDialog;
    removeButton->setEnabled(false);
    // Closing deletes the dialog. Its destroyed signal then enables the remove button again and
    // clears dialog.
    newDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(newDialog, &QDialog::accepted, this, &ObjectOutputGroupBox::parameterDialogAccepted);
    if (removeOnCancel)
        connect(newDialog, &QDialog::rejected, this, &ObjectOutputGroupBox::parameterDialogRejectedDelete);
    connect(newDialog, &QObject::destroyed, this, &ObjectOutputGroupBox::parameterDialogDestroyed);
    newDialog->show();
    return 0;
}

QDialog *ObjectOutputGroupBox::getDialog()
{
    if (!item || !window)
        return nullptr;
    return createOutputDialog(this, window->project, item);
}

void ObjectOutputGroupBox::parameterDialogDestroyed()
{
    removeButton->setEnabled(true);
}

void ObjectOutputGroupBox::parameterDialogRejectedDelete()
{
    // The window removes this box with deleteLater, so the box survives until this slot returns.
    if (window)
        window->removeOutputBox(item);
}

void ObjectOutputGroupBox::parameterDialogAccepted()
{
    updateBox();
    if (!window || !item)
        return;
    window->updateLabels();
    BwObjectProject *project = window->project;
    // The offer to create now needs a non-empty project, a file name, pictures more than 1 pixel
    // wide and the "output/immediatecreate" setting, which defaults to on.
    if (!project->isEmpty() && !item->filename().isEmpty() && project->imageSize(true).width() > 1
        && setting("output/immediatecreate")) {
        const QMessageBox::StandardButton answer = appPrompts().question(
            this, appDisplayName(), tr("Create the output file '%1' now?").arg(leftToRightRun(QFileInfo(outputPath()).fileName())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            QTimer::singleShot(10, this, &ObjectOutputGroupBox::exportFile);
    }
    updateBox();
}

void ObjectOutputGroupBox::removeItem()
{
    // Ignored while a parameter dialog is open.
    if (window && !dialog)
        window->removeOutputBox(item);
}

int ObjectOutputGroupBox::exportFile()
{
    // Returns NoItem or NoWindow, Declined (no file name, an empty project, a No, or refused
    // folders), NotSaved, or exportOutput's result, where 0 also opens the file when "Open after
    // creation" is set.
    if (!item)
        return NoItem;
    if (!window)
        return NoWindow;
    BwObjectProject *project = window->project;
    if (item->filename().isEmpty() || project->isEmpty())
        return Declined;
    if (project->fileName.isEmpty()) {
        appPrompts().notice(tr("The project must be saved before exporting the first file.\n"
                               "The project directory is used as the base for all exported files."),
                            QStringLiteral("projectsaved"));
        if (window->saveAsFile() != 0)
            return NotSaved;
    }
    int result = Declined;
    const QString output = outputPath();
    // The question is asked only when the file already exists and "output/confirmoverwrite" is on.
    // Otherwise creation goes ahead without asking.
    const bool confirmed = !QFileInfo::exists(output) || !setting("output/confirmoverwrite")
        || appPrompts().question(this, tr("Create Output"),
                                 tr("This will recreate and overwrite the file '%1'! Do you want to continue?")
                                     .arg(leftToRightRun(QFileInfo(output).fileName())),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes;
    if (confirmed && window->allowOutputFolders({item})) {
        BwProgressDialog progressDialog(window);
        result = exportOutput(project, item, progressDialog.getProgress());
        if (result == 0 && window->openAfterCreation())
            openFile();
    }
    updateBox();
    return result;
}

void ObjectOutputGroupBox::openFile()
{
    if (!item || !window || item->filename().isEmpty())
        return;
    BwObjectProject *project = window->project;
    QString target = outputPath();
    if (item->html->enabled()) {
        target = pagePath();
        // A page named ".bwpkg" is shown in its folder rather than opened.
        if (QFileInfo(target).suffix().toLower() == QLatin1String("bwpkg")) {
            appPrompts().reveal(window, target);
            return;
        }
        if (setting("webserver/enabled")) {
            // The server dialog is made once and then kept for later calls.
            if (!dlgWebserver)
                dlgWebserver = new BwWebServerDialog(nullptr);
            // A page outside the project folder is served from its own folder.
            QString folder = project->basePath(true);
            QString relative = project->getRelativeFilename(target);
            if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1String(".."))) {
                folder = QFileInfo(target).absolutePath();
                relative = QFileInfo(target).fileName();
            }
            const QString prefix = dlgWebserver->setBasePath(folder);
            QUrl url;
            url.setScheme(QStringLiteral("http"));
            url.setHost(QStringLiteral("localhost"));
            url.setPort(dlgWebserver->port());
            // Decoded form: characters such as "#", "?" and blanks are percent-encoded.
            url.setPath(QLatin1Char('/') + prefix + QLatin1Char('/') + relative, QUrl::DecodedMode);
            appPrompts().openUrl(url);
            updateBox();
            return;
        }
    }
    if (QFileInfo::exists(target))
        appPrompts().openUrl(QUrl::fromLocalFile(target));
    updateBox();
}

// The empty body leaves the event accepted, so it does not reach the parent widget as QWidget's
// default would pass it on, and no menu appears.
void ObjectOutputGroupBox::contextMenuEvent(QContextMenuEvent *)
{
}
