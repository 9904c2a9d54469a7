/*
 * Generates a skin's JavaScript as a list of lines and collects the image files that script refers
 * to. getCode copies the skin, makes uids unique and walks the tree with getJavaScript, whose
 * per-type setup, action and modifier methods fill the m_code lists, m_preloadList and, through
 * addImage, m_files. headerLines and bodyLines then wrap those lists in the fixed frame of the
 * spinforgeSkin function. Hotspot elements are left out of that walk and go to
 * addHotspotTemplateCode; m_mode tells elementReference which kind of code is being written.
 * saveFiles afterwards writes whatever m_files holds.
 */
#include "skin/js/javascriptskin.h"

#include "foundation/bwappversion.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/io/bwpicturehelpers.h"
#include "skin/js/gzipdata.h"
#include "skin/js/scripttext.h"
#include "skin/js/skincopy.h"
#include "skin/skin.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Set on the copy's root in getCode; avoidReservedUids skips the root because its uid is
// overwritten anyway.
const QString rootUid = QStringLiteral("rootElement");
// Script names the generated code uses itself: the root, and the outer div
// of a hotspot template instance.
const QStringList reservedUids = {QStringLiteral("_div"), QStringLiteral("rootelement")};

// Looks texts up under the context "JavaScriptSkin", as a member of that class would.
QString tr(const char *text)
{
    return QCoreApplication::translate("JavaScriptSkin", text);
}

// Renames elements whose uid is reserved, keeping every uid unique.
void avoidReservedUids(SkinElement *root)
{
    // All uids are gathered before any rename, so an added number never repeats an existing uid.
    QSet<QString> taken(reservedUids.begin(), reservedUids.end());
    QVector<SkinElement *> elements{root};
    // Breadth-first walk by index, because appending children while iterating would invalidate a
    // range-for.
    for (int i = 0; i < elements.size(); ++i) {
        taken.insert(elements.at(i)->uid);
        elements += elements.at(i)->children;
    }
    for (SkinElement *element : elements) {
        if (element == root || !reservedUids.contains(element->uid))
            continue;
        int n = 0;
        // An element's script name is "_" plus its uid, so the uid "_div" would clash with
        // "this.__div" of template code. It becomes "_div0", or "_div1" when "_div0" is already
        // taken.
        while (taken.contains(element->uid + QString::number(n)))
            ++n;
        element->uid += QString::number(n);
        taken.insert(element->uid);
    }
}

// The file name for a comment line: Latin-1, with "?" for anything else and
// for control characters, so nothing can end the comment.
QString commentSafeName(const QString &fileName)
{
    // fileName drops the folders, and toLatin1 turns characters outside Latin-1 into '?'.
    QString name = QString::fromLatin1(QFileInfo(fileName).fileName().toLatin1());
    for (QChar &c : name) {
        const ushort u = c.unicode();
        // C0 controls, DEL and C1 controls: a line feed, for example, would end the // comment and
        // turn the rest of the name into code.
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            c = QLatin1Char('?');
    }
    return name;
}

// A name the script can reach from its own folder: relative. Whether a
// name with ".." may be written where it leads is the export's to decide.
bool isRelativeName(const QString &path)
{
    // A name with ".." still counts as relative.
    return !path.isEmpty() && !QDir::isAbsolutePath(path);
}

bool isTemplate(const SkinElement *element)
{
    // Hotspot elements are templates: getJavaScript skips them, and elementReference reaches into
    // them only in template mode.
    return element->elementType() == ElementTypeHotspot;
}

// Opening line and body of one hook or function, then its closing line.
void appendBlock(QStringList &lines, const QString &opening, const QStringList &body,
                 const QString &closing)
{
    // Only the body passes through srcIntend; the opening and closing lines stay at the caller's
    // level.
    lines << opening;
    lines += srcIntend(body);
    lines << closing;
}

} // namespace

JavaScriptSkin::JavaScriptSkin(const QString &imagePath)
{
    // A Windows path gets '/' separators and loses one trailing slash, so "img\" becomes "img". An
    // empty path becomes "." so that imageName yields "./uid.png" instead of "/uid.png", which
    // getCode would refuse as absolute.
    m_imageFolder = QDir::fromNativeSeparators(imagePath);
    if (m_imageFolder.endsWith(QLatin1Char('/')))
        m_imageFolder.chop(1);
    if (m_imageFolder.isEmpty())
        m_imageFolder = QStringLiteral(".");
}

JavaScriptSkin::~JavaScriptSkin() = default;

QStringList JavaScriptSkin::getCode(Skin *skin)
{
    // Cleared so an error from an earlier run does not linger.
    m_error.clear();
    if (!skin || !skin->root) {
        m_error = tr("There is no skin to generate.");
        return {};
    }
    // The script loads images from basePath plus the name, so an absolute folder cannot be reached
    // that way.
    if (!isRelativeName(m_imageFolder)) {
        m_error = tr("The skin image folder \"%1\" must be a folder relative to the skin script.")
                      .arg(isolatedPath(m_imageFolder));
        return {};
    }
    initConfigMaps();

    // The caller's skin may change while the code is generated.
    std::unique_ptr<Skin> copy = copySkin(*skin);
    // uids must exist before avoidReservedUids can check them.
    copy->assignUid();
    avoidReservedUids(copy->root);
    // Borrowed from the caller's skin and reset before returning, so no pointer to it outlives the
    // call.
    m_parser = skin->parser;

    m_mode = 0;
    copy->root->uid = rootUid;
    // skipSetup leaves the root without an element of its own; its children are appended to
    // this.divSkin.
    getJavaScript(copy->root, copy->root, true);

    // bodyLines reads the code lists, so it has to follow getJavaScript.
    QStringList lines = headerLines(copy.get());
    lines += srcIntend(bodyLines(copy.get()));
    lines += addHotspotTemplateCode(copy.get());
    // The skin object builds itself on construction; "};" closes the spinforgeSkin function opened
    // by headerLines.
    lines << QStringLiteral("\tthis.addSkin();") << QStringLiteral("};");
    m_parser = nullptr;
    return lines;
}

// Comment lines naming the skin file and the generation time, then the opening line of the skin
// function.
QStringList JavaScriptSkin::headerLines(const Skin *skin) const
{
    return {
        QStringLiteral("// Brambleworks Software - Skin"),
        QStringLiteral("// %1/%2").arg(getAppNameVersion(), getSvnRevision()),
        QStringLiteral("// Filename: ") + commentSafeName(skin->fileName),
        QStringLiteral("// Generated ") + QDateTime::currentDateTime().toString(Qt::TextDate),
        QString(),
        QStringLiteral("function spinforgeSkin(player,base) {"),
    };
}

QStringList JavaScriptSkin::bodyLines(const Skin *skin) const
{
    // With base '?', the base path is taken from the script whose src contains 'skin.js', up to
    // and including the last '/': "pano/skin.js" gives "pano/". Any other non-empty base is used
    // as given. The prefix loop keeps the last vendor prefix whose Transform style exists.
    QStringList body = {
        QStringLiteral("var me=this;"),
        QStringLiteral("var flag=false;"),
        QStringLiteral("var nodeMarker=new Array();"),
        QStringLiteral("var activeNodeMarker=new Array();"),
        QStringLiteral("this.player=player;"),
        QStringLiteral("this.player.skinObj=this;"),
        QStringLiteral("this.divSkin=player.divSkin;"),
        QStringLiteral("var basePath=\"\";"),
        QStringLiteral("// auto detect base path"),
        QStringLiteral("if (base=='?') {"),
        QStringLiteral("\tvar scripts = document.getElementsByTagName('script');"),
        QStringLiteral("\tfor(var i=0;i<scripts.length;i++) {"),
        QStringLiteral("\t\tvar src=scripts[i].src;"),
        QStringLiteral("\t\tif (src.indexOf('skin.js')>=0) {"),
        QStringLiteral("\t\t\tvar p=src.lastIndexOf('/');"),
        QStringLiteral("\t\t\tif (p>=0) {"),
        QStringLiteral("\t\t\t\tbasePath=src.substr(0,p+1);"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("} else"),
        QStringLiteral("if (base) {"),
        QStringLiteral("\tbasePath=base;"),
        QStringLiteral("}"),
        QStringLiteral("this.elementMouseDown=new Array();"),
        QStringLiteral("this.elementMouseOver=new Array();"),
        QStringLiteral("var cssPrefix='';"),
        QStringLiteral("var domTransition='transition';"),
        QStringLiteral("var domTransform='transform';"),
        QStringLiteral("var prefixes='Webkit,Moz,O,ms,Ms'.split(',');"),
        QStringLiteral("var i;"),
        QStringLiteral("for(i=0;i<prefixes.length;i++) {"),
        QStringLiteral("\tif (typeof document.body.style[prefixes[i] + 'Transform'] !== 'undefined') {"),
        QStringLiteral("\t\tcssPrefix='-' + prefixes[i].toLowerCase() + '-';"),
        QStringLiteral("\t\tdomTransition=prefixes[i] + 'Transition';"),
        QStringLiteral("\t\tdomTransform=prefixes[i] + 'Transform';"),
        QStringLiteral("\t}"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("this.player.setMargins(%1,%2,%3,%4);")
            .arg(skin->marginleft).arg(skin->margintop).arg(skin->marginright).arg(skin->marginbottom),
        QString(),
        QStringLiteral("this.updateSize=function(startElement) {"),
        QStringLiteral("\tvar stack=new Array();"),
        QStringLiteral("\tstack.push(startElement);"),
        QStringLiteral("\twhile(stack.length>0) {"),
        QStringLiteral("\t\te=stack.pop();"),
        QStringLiteral("\t\tif (e.bwUpdatePosition) {"),
        QStringLiteral("\t\t\te.bwUpdatePosition();"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t\tif (e.hasChildNodes()) {"),
        QStringLiteral("\t\t\tfor(i=0;i<e.childNodes.length;i++) {"),
        QStringLiteral("\t\t\t\tstack.push(e.childNodes[i]);"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("parameterToTransform=function(p) {"),
        QStringLiteral("\tvar hs='translate(' + p.rx + 'px,' + p.ry + 'px) rotate(' + p.a + 'deg) scale(' + p.sx + ',' + p.sy + ')';"),
        QStringLiteral("\treturn hs;"),
        QStringLiteral("}"),
        QString(),
        // Only regex searches build a pattern, anchored to the whole id; a
        // pattern that does not compile finds nothing.
        QStringLiteral("this.findElements=function(id,regex) {"),
        QStringLiteral("\tvar r=new Array();"),
        QStringLiteral("\tvar stack=new Array();"),
        QStringLiteral("\tvar pat=null;"),
        QStringLiteral("\tif (regex) {"),
        QStringLiteral("\t\ttry {"),
        QStringLiteral("\t\t\tpat=new RegExp('^(?:' + id + ')$','');"),
        QStringLiteral("\t\t} catch(err) {"),
        QStringLiteral("\t\t\treturn r;"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("\tstack.push(me.divSkin);"),
        QStringLiteral("\twhile(stack.length>0) {"),
        QStringLiteral("\t\te=stack.pop();"),
        QStringLiteral("\t\tif (regex) {"),
        QStringLiteral("\t\t\tif ((typeof e.bwId=='string') && pat.test(e.bwId)) r.push(e);"),
        QStringLiteral("\t\t} else {"),
        QStringLiteral("\t\t\tif (e.bwId==id) r.push(e);"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t\tif (e.hasChildNodes()) {"),
        QStringLiteral("\t\t\tfor(i=0;i<e.childNodes.length;i++) {"),
        QStringLiteral("\t\t\t\tstack.push(e.childNodes[i]);"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("\treturn r;"),
        QStringLiteral("}"),
        QString(),
    };

    // Emitted only when images are queued, matching the call added inside addSkin below.
    if (!m_preloadList.isEmpty()) {
        body << QStringLiteral("this.preloadImages=function() {")
             << QStringLiteral("\tvar preLoadImg=new Image();");
        for (const QString &name : m_preloadList)
            body << QStringLiteral("\tpreLoadImg.src=basePath + '%1';").arg(jsText(urlPath(name)));
        body << QStringLiteral("}") << QString();
    }

    // Element creation and appending come first, so the init code can use every element.
    body << QStringLiteral("this.addSkin=function() {");
    body += srcIntend(m_codeElements);
    body += srcIntend(m_codeInit);
    if (!m_preloadList.isEmpty())
        body << QStringLiteral("\tthis.preloadImages();");
    body << QStringLiteral("\tthis.divSkin.bwUpdateSize=function(w,h) {")
         << QStringLiteral("\t\tme.updateSize(me.divSkin);")
         << QStringLiteral("\t}");
    // Every hook is written, even with an empty body, so each one exists as a function on divSkin.
    const std::pair<const char *, const QStringList *> hooks[] = {
        {"bwViewerInit", &m_codeViewerInit},
        {"bwLoaded", &m_codeLoaded},
        {"bwReLoaded", &m_codeReLoaded},
        {"bwLoadedLevels", &m_codeLoadedLevels},
        {"bwReLoadedLevels", &m_codeReLoadedLevels},
        {"bwEnterFullscreen", &m_codeEnterFullscreen},
        {"bwExitFullscreen", &m_codeExitFullscreen},
    };
    QStringList hookLines;
    for (const auto &[name, code] : hooks) {
        appendBlock(hookLines, QStringLiteral("this.divSkin.%1=function() {").arg(QLatin1String(name)),
                    *code, QStringLiteral("}"));
    }
    body += srcIntend(hookLines);
    // addSkin ends by starting the timer loop, which keeps re-arming itself from there.
    body << QStringLiteral("\tthis.skinTimerEvent();") << QStringLiteral("};");

    appendBlock(body, QStringLiteral("this.hotspotProxyClick=function(id) {"), m_codeProxyClick,
                QStringLiteral("}"));
    appendBlock(body, QStringLiteral("this.hotspotProxyOver=function(id) {"), m_codeProxyOver,
                QStringLiteral("}"));
    appendBlock(body, QStringLiteral("this.hotspotProxyOut=function(id) {"), m_codeProxyOut,
                QStringLiteral("}"));

    // A marker is active when its node id equals a non-empty id or any of the player's user data
    // tags. Only changes fire: with A active and B now matching, A is shown normal and
    // deactivated, B shown active and activated, and a marker active both times gets no calls.
    body += QStringList{
        QStringLiteral("this.changeActiveNode=function(id) {"),
        QStringLiteral("\tvar newMarker=new Array();"),
        QStringLiteral("\tvar i,j;"),
        QStringLiteral("\tvar tags=me.player.userdata.tags;"),
        QStringLiteral("\tfor (i=0;i<nodeMarker.length;i++) {"),
        QStringLiteral("\t\tvar match=false;"),
        QStringLiteral("\t\tif ((nodeMarker[i].bwMarkerNodeId==id) && (id!='')) match=true;"),
        QStringLiteral("\t\tfor(j=0;j<tags.length;j++) {"),
        QStringLiteral("\t\t\tif (nodeMarker[i].bwMarkerNodeId==tags[j]) match=true;"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t\tif (match) {"),
        QStringLiteral("\t\t\tnewMarker.push(nodeMarker[i]);"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("\tfor(i=0;i<activeNodeMarker.length;i++) {"),
        QStringLiteral("\t\tif (newMarker.indexOf(activeNodeMarker[i])<0) {"),
        QStringLiteral("\t\t\tif (activeNodeMarker[i].bwMarkerNormal) {"),
        QStringLiteral("\t\t\t\tactiveNodeMarker[i].bwMarkerNormal.style.visibility='inherit';"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t\tif (activeNodeMarker[i].bwMarkerActive) {"),
        QStringLiteral("\t\t\t\tactiveNodeMarker[i].bwMarkerActive.style.visibility='hidden';"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t\tif (activeNodeMarker[i].bwDeactivate) {"),
        QStringLiteral("\t\t\t\tactiveNodeMarker[i].bwDeactivate();"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("\tfor(i=0;i<newMarker.length;i++) {"),
        QStringLiteral("\t\tif (activeNodeMarker.indexOf(newMarker[i])<0) {"),
        QStringLiteral("\t\t\tif (newMarker[i].bwMarkerNormal) {"),
        QStringLiteral("\t\t\t\tnewMarker[i].bwMarkerNormal.style.visibility='hidden';"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t\tif (newMarker[i].bwMarkerActive) {"),
        QStringLiteral("\t\t\t\tnewMarker[i].bwMarkerActive.style.visibility='inherit';"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t\tif (newMarker[i].bwActivate) {"),
        QStringLiteral("\t\t\t\tnewMarker[i].bwActivate();"),
        QStringLiteral("\t\t\t}"),
        QStringLiteral("\t\t}"),
        QStringLiteral("\t}"),
        QStringLiteral("\tactiveNodeMarker=newMarker;"),
        QStringLiteral("}"),
    };

    // Closed with "};" like the assignments above, not with the plain "}" of the hook blocks.
    appendBlock(body, QStringLiteral("this.skinTimerEvent=function() {"),
                timerBody(QStringLiteral("skinTimer"), m_codeTimer), QStringLiteral("};"));
    return body;
}

// The first call sets ticked to now-10 and runs one step. A call 23 ms after ticked runs two steps
// and keeps the 3 ms remainder. A call 250 ms late is capped at ten steps and resets ticked to
// now-100, so the steps end exactly at now.
QStringList JavaScriptSkin::timerBody(const QString &timer, const QStringList &code)
{
    const QString ticked = QStringLiteral("me.%1Ticked").arg(timer);
    QStringList lines{
        QStringLiteral("setTimeout(function() { me.%1Event(); }, 10);").arg(timer),
        QStringLiteral("// Once per 10 ms gone by, up to ten times after a late call."),
        QStringLiteral("var now=performance.now();"),
        QStringLiteral("if (%1===undefined) %1=now-10;").arg(ticked),
        QStringLiteral("var steps=Math.floor((now-%1)/10);").arg(ticked),
        QStringLiteral("if (steps>10) {"),
        QStringLiteral("\tsteps=10;"),
        QStringLiteral("\t%1=now-100;").arg(ticked),
        QStringLiteral("}"),
    };
    // Each step advances ticked by 10 before the element code runs.
    appendBlock(lines, QStringLiteral("for (;steps>0;steps--) {"),
                QStringList{ticked + QStringLiteral("+=10;")} + code, QStringLiteral("}"));
    return lines;
}

// A child's own code, including the appending of its subtree, comes before the line that appends
// the child, so each subtree is built before it is attached. Skipped children take their whole
// subtree with them.
void JavaScriptSkin::getJavaScript(SkinElement *element, SkinElement *root, bool skipSetup)
{
    if (!skipSetup) {
        getElementSetup(element);
        getActions(element, root);
        getModifier(element);
    }
    for (SkinElement *child : element->children) {
        if (child->notinhtml5 || isTemplate(child))
            continue;
        getJavaScript(child, root, false);
        if (element == root) {
            // Top-level elements go into the player's skin div; in template mode (1) they go into
            // the template's outer div.
            m_codeElements << (m_mode == 0 ? QStringLiteral("this.divSkin.appendChild(this._%1);")
                                           : QStringLiteral("this.__div.appendChild(this._%1);"))
                                  .arg(child->uid);
        } else {
            m_codeElements << QStringLiteral("this._%1.appendChild(this._%2);").arg(element->uid, child->uid);
        }
    }
}

// The first cast that matches wins, so a type derived from one listed earlier gets that earlier
// setup. Any other element gets getInitElement.
void JavaScriptSkin::getElementSetup(SkinElement *element)
{
    if (auto *image = dynamic_cast<SkinElementImage *>(element))
        getInitImage(image);
    else if (auto *svg = dynamic_cast<SkinElementSvg *>(element))
        getInitSvg(svg);
    else if (auto *text = dynamic_cast<SkinElementText *>(element))
        getInitText(text);
    else if (auto *rectangle = dynamic_cast<SkinElementRectangle *>(element))
        getInitRectangle(rectangle);
    else if (auto *hotspot = dynamic_cast<SkinElementHotspot *>(element))
        getInitHotspot(hotspot);
    else if (auto *container = dynamic_cast<SkinElementContainer *>(element))
        getInitContainer(container);
    else if (auto *external = dynamic_cast<SkinElementExternal *>(element))
        getInitExternal(external);
    else if (auto *marker = dynamic_cast<SkinElementMarker *>(element))
        getInitMarker(marker);
    else
        getInitElement(element);
}

QString JavaScriptSkin::imageName(const SkinElement *element, const QString &suffix) const
{
    // Folder "img", uid "btn1", suffix ".png" gives "img/btn1.png".
    return m_imageFolder + QLatin1Char('/') + element->uid + suffix;
}

QString JavaScriptSkin::elementReference(SkinElement *element, SkinElement *scope,
                                         const QString &prefix) const
{
    if (!element || !element->parent)
        return QString();               // the root has no object of its own
    // The nearest template around the element, and whether it is generated.
    SkinElement *templateElement = nullptr;
    // Any hidden ancestor means the element's object is never created, because getJavaScript skips
    // hidden subtrees.
    for (SkinElement *e = element; e; e = e->parent) {
        if (e->notinhtml5)
            return QString();
        if (!templateElement && isTemplate(e))
            templateElement = e;
    }
    if (templateElement) {
        // A template element can be named only from its own template's code in template mode.
        if (m_mode != 1 || templateElement != scope)
            return QString();
        return prefix + QLatin1Char('_') + element->uid;
    }
    if (m_mode == 1)
        return prefix + QStringLiteral("skin._") + element->uid;
    return prefix + QLatin1Char('_') + element->uid;
}

void JavaScriptSkin::addImage(const QString &name, const QByteArray &data, bool preload)
{
    // An element without a picture has no file: none is written empty.
    if (data.isEmpty())
        return;
    // A repeated name replaces the earlier content.
    m_files.insert(name, data);
    if (preload)
        m_preloadList.append(name);
}

void JavaScriptSkin::addSvgImage(const QString &name, QByteArray data, QSize size, bool preload)
{
    Q_UNUSED(preload)
    if (isGzip(data))
        data = makeUngzip(data);
    QString pngName = name;
    // ".svgz" is replaced first; otherwise "a.svgz" would become "a.pngz".
    pngName.replace(QLatin1String(".svgz"), QLatin1String(".png"));
    pngName.replace(QLatin1String(".svg"), QLatin1String(".png"));
    // The PNG rendering is always added. The SVG file is added only when it is not replaced by
    // PNGs, and then gzip-compressed when m_svgCompressed is set. The preload flag is ignored.
    addImage(pngName, getImagePNG(svgToImage(data, size)), false);
    if (!m_svgToPng)
        addImage(name, m_svgCompressed ? makeGzip(data) : data, false);
}

bool JavaScriptSkin::saveFiles(const QString &folder, QStringList *written)
{
    const QDir dir(folder);
    QStringList failed;
    QString reason;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        // cleanPath folds ".." steps, so "x/../.." becomes "..". Empty names, absolute names and
        // names that fold to "." are refused without a write.
        const QString relative = QDir::cleanPath(it.key());
        if (!isRelativeName(relative) || relative == QLatin1String(".")) {
            failed << it.key();
            continue;
        }
        const QString path = QDir::cleanPath(dir.absoluteFilePath(relative));
        QString why;
        if (BwWriteGuard::makeFolder(QFileInfo(path).absolutePath(), &why)
            && BwSafeFile::writeFile(path, it.value(), &why)) {
            if (written)
                written->append(path);
        } else {
            failed << path;
            if (reason.isEmpty())
                reason = why;
        }
    }
    // An error of getCode() stays for the caller.
    if (!failed.isEmpty() && m_error.isEmpty())
        m_error = tr("These skin files could not be written: %1").arg(failed.join(QStringLiteral(", ")))
            + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
    // True also when there were no files to write.
    return failed.isEmpty();
}
