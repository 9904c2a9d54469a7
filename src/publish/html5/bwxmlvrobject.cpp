/*
 * Drives one export of an XML-configured player. createOutput() clears the state of any earlier
 * run and works out the window and picture sizes from the item and the cropped source. When those
 * sizes are valid it calls the skin hook, builds the "vrobject" document through the addXxxXml
 * hooks, then calls the image, hotspot and player hooks that subclasses fill. Every file goes
 * through writeFile(), which lists what was written and refuses all writes after the first
 * failure. The configuration file is written last, or held for writeHeldConfiguration().
 * addFilelist() then hands the written files, relative to the output and page folders, to the
 * values map.
 */
#include "publish/html5/bwxmlvrobject.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "foundation/bwxmldocument.h"
#include "project/bwobjectproject.h"
#include "project/outputsizes.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputplayer.h"
#include "skin/skin.h"
#include "foundation/bwappversion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// createOutput() reads sourceSize again, so each run picks up the crop as it stands then.
BwXmlVrObject::BwXmlVrObject(BwObjectProject *project, SfgConfigObjectOutputPlayer *item,
                             QMap<QString, QVariant> *values)
    : sourceSize(project->imageSize(true))
    , project(project)
    , item(item)
    , values(values)
{
}

BwXmlVrObject::~BwXmlVrObject() = default;

void BwXmlVrObject::addErrorMsg(const QString &message)
{
    errorMessages.append(message);
}

// Any earlier skin is deleted first. On either failure the new skin is deleted and skin set to
// null, so a null skin means no usable skin.
bool BwXmlVrObject::loadSkin(const QString &fileName)
{
    delete skin;
    skin = new Skin;
    const int result = skin->load(fileName);
    if (result == 0 && skin->unreadParts().isEmpty())
        return true;
    // Result 0 with unread parts is a partial read, listed one part per line; any other result is
    // a load failure reported with the skin's own error text.
    if (result == 0)
        addErrorMsg(QCoreApplication::translate("Export", "The output is not written: the skin '%1' cannot be read whole.")
                        .arg(isolatedPath(fileName))
                    + QLatin1Char('\n') + skin->unreadParts().join(QLatin1Char('\n')));
    else
        addErrorMsg(QCoreApplication::translate("Export", "Can not load the skin '%1': %2")
                        .arg(isolatedPath(fileName), skin->errorString()));
    delete skin;
    skin = nullptr;
    return false;
}

QString BwXmlVrObject::skinFilePath(BwObjectProject *project, const QString &value)
{
    if (value.isEmpty())
        return QString();
    // Variables are expanded before separators are normalised. For example, the value "dark"
    // becomes "<skin folder>/dark.bwsk", and "mine/a.xml" keeps its suffix.
    QString path = QDir::fromNativeSeparators(project->expandVariables(value));
    if (QDir::isRelativePath(path))
        path = Skin::defaultSkinDirectory().absolutePath() + QLatin1Char('/') + path;
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".bwsk") : path;
}

void BwXmlVrObject::reportMissingSkin(BwProgress *progress, const QString &path)
{
    if (progress)
        progress->reportError(QCoreApplication::translate("Flash", "Skin not found") + QLatin1Char('\n')
                              + QCoreApplication::translate("Flash", "Unable to open skin '%1'")
                                    .arg(isolatedPath(path)));
}

bool BwXmlVrObject::cancelled(BwProgress *progress) const
{
    return progress && progress->canceled();
}

// Cancellation is checked before each visit. When it is seen, wasCancelled stays set, so
// createOutput() returns Cancelled even if progress stops reporting it. For example, 2 columns, 1
// row and 2 states visit (0,0,0), (1,0,0), (0,0,1), (1,0,1).
void BwXmlVrObject::forEachSlot(int columns, int rows, int states, BwProgress *progress,
                                const std::function<void(int, int, int)> &visit)
{
    for (int state = 0; state < states; ++state) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (cancelled(progress)) {
                    wasCancelled = true;
                    return;
                }
                visit(column, row, state);
            }
        }
    }
}

QString BwXmlVrObject::outputFolder() const
{
    return QFileInfo(project->expandFilename(item->filename(), true)).absolutePath();
}

QString BwXmlVrObject::htmlFolder() const
{
    return QFileInfo(project->expandFilename(item->html->filename(), true)).absolutePath();
}

// An absolute name is only cleaned. A relative one is joined to the folder and then cleaned, so
// folder "/out/obj" with "../img/a.jpg" gives "/out/img/a.jpg".
static QString resolveIn(const QString &folder, const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

QString BwXmlVrObject::expandFilename(const QString &name) const
{
    return resolveIn(outputFolder(), project->expandVariables(name));
}

QString BwXmlVrObject::expandHtmlFilename(const QString &name) const
{
    return resolveIn(htmlFolder(), project->expandVariables(name));
}

bool BwXmlVrObject::writeFile(const QString &path, const QByteArray &data)
{
    // After a failure every call returns false without trying, so errorMessages holds only the
    // first write's reason.
    if (writeFailed)
        return false;
    BwWriteGuard::makeFolder(QFileInfo(path).absolutePath());
    QString reason;
    if (BwSafeFile::writeFile(path, data, &reason)) {
        writtenFiles.append(path);
        return true;
    }
    writeFailed = true;
    addErrorMsg(QCoreApplication::translate("Export", "Can not write file '%1': %2")
                    .arg(isolatedPath(path), reason));
    return false;
}

// Only records the file; createOutput() or writeHeldConfiguration() writes it. A second call
// replaces the first.
void BwXmlVrObject::writeConfigurationLast(const QString &path, const QByteArray &data)
{
    configurationPath = path;
    configurationData = data;
}

int BwXmlVrObject::writeHeldConfiguration(BwProgress *progress)
{
    // Nothing is written unless holding was on and createOutput() listed the file, which it does
    // only after a clean, uncancelled run. removeOne drops that entry, and writeFile() lists the
    // file again only on success.
    if (!holdConfiguration || configurationPath.isEmpty() || !writtenFiles.removeOne(configurationPath))
        return Ok;
    if (writeFile(configurationPath, configurationData))
        return Ok;
    // Reports the last collected message, which is the reason of a write that just failed.
    if (progress)
        progress->reportError(errorMessages.constLast());
    return Failed;
}

QString BwXmlVrObject::configurationText() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + xmlText(document, 2);
}

int BwXmlVrObject::createOutput(BwProgress *progress)
{
    // Every per-run field is reset, so one writer can run createOutput() more than once.
    document = QDomDocument();
    // This is a process-wide QDomImplementation setting: characters that XML cannot hold are
    // dropped from text and names rather than kept.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
    errorMessages.clear();
    wasCancelled = false;
    writeFailed = false;
    configurationPath.clear();
    configurationData.clear();

    windowWidth = item->windowWidth();
    windowHeight = item->windowHeight();
    sourceSize = project->imageSize(true);
    if (sourceSize.width() <= 0 || sourceSize.height() <= 0) {
        addErrorMsg(QCoreApplication::translate("Export", "The pictures have no size: the crop rectangle is empty."));
    } else if (windowWidth <= 0 || windowHeight <= 0) {
        addErrorMsg(QCoreApplication::translate("Export", "The player window has no size."));
    } else {
        // The height follows the source's proportions. For example, a 4000×3000 source in an
        // 800-wide window gives a height of 600.
        if (item->keepWindowAspectRatio())
            windowHeight = OutputSizes::clampedSide(double(qint64(sourceSize.height()) * windowWidth / sourceSize.width()));
        pictureWidth = windowWidth;
        pictureHeight = windowHeight;
        // A fixed tile width sets the picture width, with height in source proportion: tile 1024
        // with 4000×3000 gives 1024×768.
        if (!item->tileWidthAuto() && item->tileWidth() > 0) {
            pictureWidth = item->tileWidth();
            pictureHeight =
                OutputSizes::clampedSide(double(qint64(sourceSize.height()) * item->tileWidth() / sourceSize.width()));
        } else {
            // The window is enlarged by the maximum zoom; for example, 800×600 at zoom 2 gives
            // 1600×1200.
            if (item->allowZoom()) {
                const double zoom = item->zoomMax();
                pictureWidth = OutputSizes::clampedSide(double(float(pictureWidth)) * zoom);
                pictureHeight = OutputSizes::clampedSide(double(float(pictureHeight)) * zoom);
            }
            // Only the width is compared. A narrower source replaces both sides with its own size,
            // keeping the source's proportions rather than the window's.
            if (sourceSize.width() < pictureWidth) {
                pictureWidth = sourceSize.width();
                pictureHeight = sourceSize.height();
            }
        }
        if (pictureWidth <= 0 || pictureHeight <= 0)
            addErrorMsg(QCoreApplication::translate("Export", "The published pictures would have no size."));
    }

    // The skin hook runs only when the sizes are valid.
    if (errorMessages.isEmpty())
        addSkin(progress);
    // A skin that failed stops the export before anything else is written.
    if (errorMessages.isEmpty()) {
        QDomElement root = document.createElement(QStringLiteral("vrobject"));
        document.appendChild(root);
        addConfiguration(root);
        addImages(progress);
        if (project->config->hotspots->enabled() && !cancelled(progress))
            addQtHotspots(progress);

        const QString comment = QStringLiteral(" %1, object movie configuration,").arg(getAppNameVersion())
            + QStringLiteral("created %1  ").arg(QDateTime::currentDateTime().toString(Qt::ISODate));
        // The comment is inserted as root's first child after everything else is added, so it
        // precedes the configuration elements.
        root.insertBefore(document.createComment(comment), root.firstChild());
        addPlayer();
        // If holding, the file is listed as written but its bytes wait for
        // writeHeldConfiguration().
        if (errorMessages.isEmpty() && !configurationPath.isEmpty() && !cancelled(progress) && !wasCancelled) {
            if (holdConfiguration)
                writtenFiles.append(configurationPath);
            else
                writeFile(configurationPath, configurationData);
        }
    }
    // This runs after errors and cancellation too, so createdFiles and the values map name
    // whatever was written.
    addFilelist();
    if (values)
        values->insert(QStringLiteral("_bw_object"), configurationText());

    // Cancellation wins over collected errors, which are then not reported.
    if (cancelled(progress) || wasCancelled) {
        if (progress)
            progress->reportError(QCoreApplication::translate("Export", "The export was cancelled."));
        return Cancelled;
    }
    if (!errorMessages.isEmpty()) {
        if (progress) {
            for (const QString &message : std::as_const(errorMessages))
                progress->reportError(message);
        }
        return Failed;
    }
    return Ok;
}

void BwXmlVrObject::addFilelist()
{
    // For example, the output folder "/out/obj" turns "/out/obj/img/0.jpg" into "img/0.jpg".
    const QDir folder(outputFolder());
    QStringList relative;
    for (const QString &file : std::as_const(writtenFiles))
        relative.append(folder.relativeFilePath(file));
    // createdFiles keeps the absolute paths and is set even without a values map.
    item->createdFiles = writtenFiles;
    if (!values)
        return;
    values->insert(QStringLiteral("_bw_filelist"), relative);
    // The files beside the page, named from the page's folder: a package
    // holds them where the page finds them.
    const QDir pageFolder(htmlFolder());
    QStringList beside;
    for (const QString &file : std::as_const(pageFiles))
        beside.append(pageFolder.relativeFilePath(file));
    values->insert(QStringLiteral("_bw_pagefiles"), beside);
}

void BwXmlVrObject::addConfiguration(QDomElement root)
{
    // The hooks are called in this fixed order on the same root.
    addInputXml(root);
    addControlXml(root);
    addViewXml(root);
    addAutorotateXml(root);
    addUserdataXml(root);
    addHotspotsXml(root);
}

void BwXmlVrObject::addImages(BwProgress *progress)
{
    if (progress) {
        progress->setLabel(QCoreApplication::translate("Export", "Adding Images"));
        progress->step();
    }
    // A non-zero levelTileGenerateFiles asks addTiledImages() to generate the tiles.
    if (!item->usesLevelTiles())
        addNormalImages(progress);
    else
        addTiledImages(progress, item->levelTileGenerateFiles() != 0);
}
