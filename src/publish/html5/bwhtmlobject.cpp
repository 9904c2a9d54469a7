/*
 * Writes the HTML5 output of an object movie: the configuration, one picture and one hotspot mask
 * per slot, the skin as a script plus its Flash XML, and the player script. These files go beside
 * the page or the output file. Files go through writeFile, and failures become messages through
 * addErrorMsg instead of stopping the export; the exception is a failed cache update, which marks
 * the export cancelled. pageFiles collects the files the page needs, while values, when present,
 * carries template variables such as the skin margins and flags. The object owns the loaded skin
 * and deletes it on destruction.
 */
#include "publish/html5/bwhtmlobject.h"

#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputplayerhotspottext.h"
#include "publish/html5/objecthtmlskintextparser.h"
#include "foundation/bwappversion.h"
#include "publish/html5/xmlvalueforms.h"
#include "skin/js/javascriptskin.h"
#include "skin/skin.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

BwHtmlObject::BwHtmlObject(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item,
                           QMap<QString, QVariant> *values)
    : BwXmlVrObject(project, item, values)
    , htmlItem(item)
{
}

BwHtmlObject::~BwHtmlObject()
{
    delete skin;
}

QString BwHtmlObject::defaultPlayerSource()
{
    // A Qt resource path, used by addPlayer when the html5/player setting is absent.
    return QStringLiteral(":/resources/spinforge_player_gc.js");
}

QStringList BwHtmlObject::playerBanner()
{
    const QString slashes(70, QLatin1Char('/'));
    // Each line pads its text to 64 characters between "// " and " //", making it 70 wide like the
    // slash rows. Longer text is not cut and runs past the frame.
    auto line = [](const QString &text) { return QStringLiteral("// ") + text.leftJustified(64) + QStringLiteral(" //"); };
    // The empty last entry makes the joined banner end in a newline, which leaves a blank line
    // before the script in addPlayer.
    return {slashes,
            line(QStringLiteral("%1/%2 Object Player").arg(getAppNameVersion(), getSvnRevision())),
            line(QStringLiteral("Published object movie player; may be used with movies made by it.")),
            slashes,
            QString()};
}

QString BwHtmlObject::companionFile(const QString &name) const
{
    // Companion files follow the page when the HTML page is enabled, and the output file
    // otherwise.
    return htmlItem->html->enabled() ? expandHtmlFilename(name) : expandFilename(name);
}

QString BwHtmlObject::slotFileName(const QString &pattern, int state, int row, int column, const QString &extension) const
{
    const QString folder = project->expandVariables(htmlItem->imagePath());
    // %1 to %3 take state, row and column, and %4 the expanded image folder. The pattern
    // %4/img_%1_%2_%3 with state 0, row 2, column 5 and folder images gives images/img_0_2_5,
    // before the extension and expansion.
    return expandFilename(pattern.arg(state).arg(row).arg(column).arg(folder) + extension);
}

void BwHtmlObject::addConfiguration(QDomElement root)
{
    BwXmlVrObject::addConfiguration(root);
    // The base configuration is added before the name is checked, so with no name root still
    // receives it, but no file is written.
    if (htmlItem->filename().isEmpty()) {
        addErrorMsg(QCoreApplication::translate("Export", "The output has no file name."));
        return;
    }
    writeConfigurationLast(project->expandFilename(htmlItem->filename(), true), configurationText().toUtf8());
}

void BwHtmlObject::addNormalImages(BwProgress *progress)
{
    const bool jpeg = htmlItem->imageFormat() == 1;
    // A false result from the cache update is treated as cancellation: the flag is set and no
    // picture is written.
    if (!project->updateRawCache(htmlItem->quality(), 0, jpeg, QSize(pictureWidth, pictureHeight), QSize(-1, -1),
                                 PreviewNone, progress)) {
        wasCancelled = true;
        return;
    }
    BwProgress *sub = progress ? progress->getSubProgress() : nullptr;
    if (sub) {
        sub->setMaximum(project->rows * project->states * project->columns);
        sub->setLabel(QCoreApplication::translate("HTML5 Export", "Image Export"));
        sub->start();
    }
    bool refused = false;
    forEachSlot(project->columns, project->rows, project->states, progress, [&](int column, int row, int state) {
        if (sub)
            sub->step();
        const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
        // Empty slots write no file, but they have already advanced the progress.
        if (!slot)
            return;
        const QString name = slotFileName(QStringLiteral("%4/img_%1_%2_%3"), state, row, column,
                                          jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
        // A picture that could not be read leaves what an earlier export
        // wrote in its place; the reason is reported already. One the
        // encoder refused fails the export with its reason, told once: the
        // others are refused alike, being of the same size.
        const QByteArray &picture = jpeg ? slot->jpegCache : slot->pngCache;
        if (!picture.isEmpty()) {
            writeFile(name, picture);
        } else if (!slot->cacheProblem.isEmpty() && !refused) {
            refused = true;
            addErrorMsg(slot->cacheProblem);
        }
    });
    if (sub)
        sub->stop();
}

void BwHtmlObject::addQtHotspots(BwProgress *progress)
{
    const int reuse = project->config->hotspots->reuseType();
    // A reuse flag collapses its dimension to one, so a shared mask is written once. With 36
    // columns, 2 rows, 1 state and column reuse, 2 files are written instead of 72.
    const int columns = (reuse & HotspotReuseColumn) ? 1 : project->columns;
    const int rows = (reuse & HotspotReuseRow) ? 1 : project->rows;
    const int states = (reuse & HotspotReuseState) ? 1 : project->states;
    BwProgress *sub = progress ? progress->getSubProgress() : nullptr;
    if (sub) {
        sub->setMaximum(columns * rows * states);
        sub->setLabel(QCoreApplication::translate("HTML5 Export", "Hotspot Export"));
        sub->start();
    }
    BwProgress *maskProgress = sub ? sub->getSubProgress() : nullptr;
    const QSize size(pictureWidth, pictureHeight);

    QVector<QRgb> colours(256);
    // A fixed 256-entry palette where entry i is (i, (i % 16) * 16, i); index 17, for example,
    // gives (17, 16, 17).
    for (int i = 0; i < 256; ++i)
        colours[i] = qRgb(i, (i % 16) * 16, i);

    forEachSlot(columns, rows, states, progress, [&](int column, int row, int state) {
        if (sub)
            sub->step();
        const QSharedPointer<BwObjectImage> slot = project->image(column, row, state, 0);
        QImage index;
        BwImage *mask = slot ? slot->getProcessedHotspotImage(maskProgress) : nullptr;
        if (mask && !mask->isNull()) {
            index = convertToMac(*mask);
        } else {
            // A slot without a usable mask gets a blank picture of palette index 0 at the movie's
            // size.
            index = QImage(size, QImage::Format_Indexed8);
            index.setColorTable(colours);
            index.fill(0);
        }
        // The processed mask belongs to this method and is deleted once converted; deleting a null
        // pointer does nothing.
        delete mask;
        // The palette is set again so that converted masks carry it too.
        index.setColorTable(colours);
        if (index.size() != size)
            index = index.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);

        const QString name = slotFileName(QStringLiteral("%4/hs_%1_%2_%3"), state, row, column, QStringLiteral(".png"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Encoding into memory first means a failed encode writes no file; the message names the
        // path it would have had.
        if (!index.save(&buffer, "PNG"))
            addErrorMsg(QCoreApplication::translate("Export", "Can not encode hotspot picture '%1'").arg(isolatedPath(name)));
        else
            writeFile(name, png);
    });
    if (sub)
        sub->stop();
}

void BwHtmlObject::addSkin(BwProgress *progress)
{
    // Margins reach values only when there is a map. Every return path of addSkin sets all four
    // keys, with zeros on each early exit.
    auto setMargins = [this](int left, int top, int right, int bottom) {
        if (!values)
            return;
        values->insert(QStringLiteral("_bw_margin_left"), left);
        values->insert(QStringLiteral("_bw_margin_top"), top);
        values->insert(QStringLiteral("_bw_margin_right"), right);
        values->insert(QStringLiteral("_bw_margin_bottom"), bottom);
    };

    const QString fileName = skinFilePath(project, htmlItem->skinFile());
    if (fileName.isEmpty()) {
        setMargins(0, 0, 0, 0);
        return;
    }
    if (!QFileInfo::exists(fileName)) {
        reportMissingSkin(progress, fileName);
        setMargins(0, 0, 0, 0);
        return;
    }

    if (!loadSkin(fileName)) {
        setMargins(0, 0, 0, 0);
        return;
    }
    // Uids are assigned before both the script generator and the Flash export run, since the Flash
    // XML needs them.
    skin->assignUid();
    skin->parser = new ObjectHtmlSkinTextParser(project, htmlItem);

    JavaScriptSkin generator(project->expandVariables(htmlItem->skinImagePath()));
    generator.setSvgToPng(htmlItem->skinSvgToPng());
    const QStringList code = generator.getCode(skin);
    if (code.isEmpty()) {
        addErrorMsg(generator.errorString());
        setMargins(0, 0, 0, 0);
        return;
    }

    const QString script = companionFile(QStringLiteral("skin.js"));
    const QString folder = QFileInfo(script).absolutePath();
    QStringList images;
    // Reported images are listed only if they exist on disk, so a partly failed save lists just
    // what was written. The save error is reported after the listing.
    const bool imagesSaved = generator.saveFiles(folder, &images);
    for (const QString &image : std::as_const(images)) {
        if (QFileInfo::exists(image)) {
            writtenFiles.append(image);
            pageFiles.append(image);
        }
    }
    if (!imagesSaved)
        addErrorMsg(generator.errorString());

    // skin.js is not listed: the templates add it themselves, where
    // "_bw_skinjs" says it was written.
    const int listed = writtenFiles.size();
    // The entry at the list's size taken before the write is removed on success, which drops the
    // script's own entry.
    if (writeFile(script, code.join(QLatin1Char('\n')).toUtf8())) {
        writtenFiles.removeAt(listed);
        if (values)
            values->insert(QStringLiteral("_bw_skinjs"), true);
    }
    setMargins(skin->marginleft, skin->margintop, skin->marginright, skin->marginbottom);

    // The same skin for the page's Flash fallback player: its XML for the
    // page templates, its pictures beside the script's.
    QString flashImagePath = project->expandVariables(htmlItem->skinImagePath());
    // A non-empty path gets a trailing slash, so skin becomes skin/ and picture names can be
    // appended to it.
    if (!flashImagePath.isEmpty() && !flashImagePath.endsWith(QLatin1Char('/')))
        flashImagePath += QLatin1Char('/');
    // flashSkinExport may be unset; then no Flash XML and no _bw_skin value are produced.
    if (flashSkinExport) {
        // Mostly the same files as the script's: each is listed once.
        QStringList flashPictures;
        const QString flashXml = flashSkinExport(skin, folder, flashImagePath, &flashPictures);
        for (const QString &picture : std::as_const(flashPictures)) {
            if (!writtenFiles.contains(picture)) {
                writtenFiles.append(picture);
                pageFiles.append(picture);
            }
        }
        if (values)
            values->insert(QStringLiteral("_bw_skin"), flashXml.toUtf8());
    }
    // Text errors that the parser collected while both exports ran are reported last.
    for (const QString &failure : std::as_const(skin->parser->failures))
        addErrorMsg(failure);
}

void BwHtmlObject::addPlayer()
{
    // The html5/player setting can point to another source. An unreadable source reports an error
    // and writes no player.
    const QString source = QSettings().value(QStringLiteral("html5/player"), defaultPlayerSource()).toString();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        addErrorMsg(QCoreApplication::translate("Export", "Can not read from file '%1'").arg(isolatedPath(source)));
        return;
    }
    QString script = QString::fromUtf8(in.readAll());
    script.replace(QStringLiteral("<<L>>"), QStringLiteral("<<U>>"));
    const QByteArray text = (playerBanner().join(QLatin1Char('\n')) + QLatin1Char('\n') + script).toUtf8();
    const QString player = companionFile(QStringLiteral("spinforge_player.js"));
    // Only a successful write adds the player to pageFiles.
    if (writeFile(player, text))
        pageFiles.append(player);
}

QByteArray BwHtmlObject::configQtHotspots() const
{
    using XmlValue::colour;
    const SfgConfigObjectOutputPlayerHotspotText *text = htmlItem->hotspotText;
    auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    QString out = QStringLiteral("<qthotspots reuse=\"%1\" >\n").arg(project->config->hotspots->reuseType());
    out += QStringLiteral("<label enabled=\"%1\" ").arg(bit(text->enabled()));
    // An auto-sized label writes height 0.
    out += QStringLiteral("width=\"%1\" height=\"%2\" ").arg(text->width()).arg(text->autoSize() ? 0 : text->height());
    out += QStringLiteral("textcolor=\"%1\" ").arg(colour(text->textColor()));
    out += QStringLiteral("background=\"%1\" ").arg(bit(text->background()));
    out += QStringLiteral("backgroundcolor=\"%1\" ").arg(colour(text->backgroundColor()));
    out += QStringLiteral("border=\"%1\" ").arg(bit(text->border()));
    out += QStringLiteral("bordercolor=\"%1\" ").arg(colour(text->borderColor()));
    out += QStringLiteral("borderradius=\"%1\" ").arg(text->borderRadius());
    out += QStringLiteral("wordwrap=\"%1\" ").arg(bit(text->textWrap()));
    out += QStringLiteral("/>\n");
    for (const SfgConfigObjectHotspotItem *hotspot : project->config->hotspots->items) {
        // Only area hotspots are listed, and their text fields are entity-encoded before going
        // into the attributes.
        if (hotspot->itemType() != HotspotItemArea)
            continue;
        out += QStringLiteral("<hotspot id=\"%1\" title=\"%2\" url=\"%3\" target=\"%4\" />\n")
                   .arg(encodeHtmlEntities(hotspot->id()), encodeHtmlEntities(hotspot->title()),
                        encodeHtmlEntities(hotspot->url()), encodeHtmlEntities(hotspot->target()));
    }
    out += QStringLiteral("</qthotspots>\n");
    return out.toUtf8();
}
