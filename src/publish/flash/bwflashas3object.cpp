/*
 * Builds the Flash output for player versions 9 and later by patching a stored ActionScript 3
 * player movie. createOutput first checks the file name and loads the template, then runs the base
 * writer's createOutput. It then patches the sound list, the configuration text and the metadata
 * into the template, and sizes the stage from the window and the skin margins. Last, it has the
 * asset list generate its code and saves the movie. Every exit path stops the progress, and the
 * movie is saved only after the assets have been generated and no cancel was seen.
 */
#include "publish/flash/bwflashas3object.h"

#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/outputsizes.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "skin/skin.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// Gives the free functions of this file the translation context of the writer class.
QString tr(const char *text)
{
    return QCoreApplication::translate("BwFlashAS3Object", text);
}

// Qt resource path of the stored player, used unless the setting names another file.
const char *const defaultTemplate = ":/resources/flashtemplates/object10_empty.swf";

} // namespace

BwFlashAS3Object::BwFlashAS3Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash,
                                   QMap<QString, QVariant> *values)
    : BwXmlVrObject(project, flash, values)
    , flashConfig(flash)
{
}

BwFlashAS3Object::~BwFlashAS3Object()
{
    delete skin;
}

bool BwFlashAS3Object::loadTemplate()
{
    QString path = QString::fromLatin1(defaultTemplate);
    // An empty or absent setting keeps the stored template.
    const QString custom = settings.value(QStringLiteral("flash9/template")).toString();
    if (!custom.isEmpty())
        path = custom;
    // Fails when the file cannot be opened, when the movie reports an error after loading, or when
    // no ABC block is found (a negative index). The message only goes to the error list;
    // createOutput reports it.
    if (!swf.openFile(path) || !swf.error().isEmpty() || swf.findAbcFile() < 0) {
        addErrorMsg(tr("The Flash player template '%1' cannot be read.").arg(isolatedPath(path)));
        return false;
    }
    return true;
}

int BwFlashAS3Object::createOutput(BwProgress *progress)
{
    if (progress) {
        progress->setLabel(tr("Create Flash output"));
        progress->start();
        // One step per slot plus 10 for the fixed steps, e.g. 36 columns × 1 row × 1 state gives
        // 46.
        progress->setMaximum(project->columns * project->rows * project->states + 10);
    }
    const auto step = [progress](const QString &label) {
        if (progress) {
            progress->setLabel(label);
            progress->step();
        }
    };
    // Wraps every return so the progress is stopped whichever way the export ends.
    const auto finish = [progress](int result) {
        if (progress)
            progress->stop();
        return result;
    };
    // Expanded before the raw name is checked for emptiness; the expanded path is used only for
    // saving.
    const QString path = project->expandFilename(flashConfig->filename(), true);
    if (flashConfig->filename().isEmpty())
        addErrorMsg(tr("The output has no file name."));
    else
        loadTemplate();
    // Every message collected so far, including a template failure, is reported, and the export
    // ends before any picture is made.
    if (!errorMessages.isEmpty()) {
        for (const QString &message : std::as_const(errorMessages)) {
            if (progress)
                progress->reportError(message);
        }
        return finish(Failed);
    }

    // Any result other than Ok from the base writer is passed on unchanged.
    const int result = BwXmlVrObject::createOutput(progress);
    if (result != Ok)
        return finish(result);
    // The hotspot step is only counted when hotspots are on.
    if (project->config->hotspots->enabled())
        step(tr("Adding Hotspots"));
    addSound(progress);

    // The template holds this empty element as a placeholder, and the configuration text takes its
    // place.
    swf.replaceString9("<vrobject></vrobject>", finalConfiguration.toUtf8());
    qDebug().noquote() << finalConfiguration;
    step(tr("Flash: Adding Metadata"));
    addMetaData();
    swf.setUseNetwork(flashConfig->networkAccess());
    // The stage is the window plus the skin's margins, then clamped; e.g. a 640 wide window with
    // 10 pixel side margins gives 660. Without a skin the margins count as 0.
    swf.width = OutputSizes::clampedSide(double(windowWidth) + (skin ? double(skin->marginleft) + skin->marginright : 0.0));
    swf.height = OutputSizes::clampedSide(double(windowHeight) + (skin ? double(skin->margintop) + skin->marginbottom : 0.0));
    qDebug() << "Write Flash file: " << flashConfig->filename();
    step(tr("Flash: Writing files"));
    swf.setFrameRate(flashConfig->framerate());

    assets.binImages(50);
    QString error;
    // The asset classes are written into the movie here; a failure reports the text the asset list
    // gives.
    if (!assets.generateCode(&swf, &error)) {
        if (progress)
            progress->reportError(error);
        return finish(Failed);
    }
    // Checked right before saving, so a cancelled export writes no file.
    if (cancelled(progress)) {
        if (progress)
            progress->reportError(QCoreApplication::translate("Export", "The export was cancelled."));
        return finish(Cancelled);
    }
    qDebug() << "Save file: " << path;
    step(tr("Writing File"));
    BwWriteGuard::makeFolder(QFileInfo(path).absolutePath());
    QString reason;
    // The second argument asks for the compressed save; on failure, reason holds the cause that is
    // reported.
    if (!swf.saveFile(path, true, &reason)) {
        if (progress)
            progress->reportError(QCoreApplication::translate("Export", "Can not write file '%1': %2")
                                      .arg(isolatedPath(path), reason));
        return finish(Failed);
    }
    // The path is recorded, and the file list added, only after a successful save.
    writtenFiles.append(path);
    addFilelist();
    return finish(Ok);
}

void BwFlashAS3Object::addConfiguration(QDomElement root)
{
    // The base configuration comes first, and the display element is appended after it.
    BwXmlVrObject::addConfiguration(root);
    addDisplayXml(root);
}

QDomElement BwFlashAS3Object::addDisplayXml(QDomElement root)
{
    QDomElement display = document.createElement(QStringLiteral("display"));
    root.appendChild(display);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    display.setAttribute(QStringLiteral("fullscreenmenu"), flag(flashConfig->fullscreenContext()));
    display.setAttribute(QStringLiteral("smoothing"), flag(flashConfig->bitmapSmoothing()));
    // A scaling value with no map entry falls back to "stage".
    display.setAttribute(QStringLiteral("scalemode"), flashScalingTypeMap.value(flashConfig->scaling(), QStringLiteral("stage")));
    // The serialiser escapes attribute values itself.
    display.setAttribute(QStringLiteral("custommenutext"), flashConfig->customMenuText());
    display.setAttribute(QStringLiteral("custommenulink"), flashConfig->customMenuLink());
    return display;
}

int BwFlashAS3Object::distanceFrame(int base, int column, int row, int state) const
{
    // Each state away from the start view weighs 100, and each row or column 1. E.g. with the
    // start at 0,0,0, base 1000, column 3, row 1 and state 2 give 1000 + 200 + 1 + 3 = 1204.
    return base + 100 * qAbs(state - startState) + qAbs(row - startRow) + qAbs(column - startColumn);
}

int createFlash9Object(BwObjectProject *project, SfgConfigObjectOutputFlash *flash, BwProgress *progress,
                       QMap<QString, QVariant> *values)
{
    // The writer lives on the stack, so its skin is deleted when this call returns.
    BwFlashAS3Object writer(project, flash, values);
    return writer.createOutput(progress);
}
