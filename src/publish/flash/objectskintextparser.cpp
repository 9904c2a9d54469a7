/*
 * Evaluates skin texts as script in a fresh engine per text. Before each evaluation it exposes
 * frozen snapshots of the project configuration, its user data and the Flash output item, plus the
 * movie's path relative to the HTML page. snapshot walks a node's Qt properties and its child
 * nodes recursively, so scripts read copied values instead of the live objects. The one timeLimit
 * member is passed to every evaluation this parser makes.
 */
#include "publish/flash/objectskintextparser.h"

#include "foundation/bwconfignode.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/templatescript.h"

#include <QDebug>
#include <QFileInfo>
#include <QJSEngine>
#include <QMetaProperty>

namespace {

// A frozen script object holding the node's property values and, under
// their names, its child nodes.
QJSValue snapshot(QJSEngine *engine, BwConfigNode *node)
{
    QJSValue object = engine->newObject();
    const QMetaObject *meta = node->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        object.setProperty(QString::fromLatin1(property.name()), engine->toScriptValue(property.read(node)));
    }
    for (QObject *child : node->children()) {
        auto *childNode = qobject_cast<BwConfigNode *>(child);
        if (!childNode)
            continue;
        // A child is named by its objectName, or else by its node name. An empty name, or one
        // already taken by a property or an earlier child, is skipped, so the first holder of a
        // name wins.
        const QString name = childNode->objectName().isEmpty() ? childNode->node().nodeName() : childNode->objectName();
        if (!name.isEmpty() && !object.hasOwnProperty(name))
            object.setProperty(name, snapshot(engine, childNode));
    }
    // Freezing goes through the engine's own global Object and makes this level read-only; each
    // nested child was frozen by its own recursive call.
    engine->globalObject().property(QStringLiteral("Object")).property(QStringLiteral("freeze")).call({object});
    return object;
}

} // namespace

ObjectSkinTextParser::ObjectSkinTextParser(BwObjectProject *project, SfgConfigObjectOutputFlash *flashConfig)
    : project(project)
    , flashConfig(flashConfig)
{
}

QString ObjectSkinTextParser::parseText(const QString &text)
{
    TemplateScript::Engine engine;
    QJSValue global = engine.globalObject();
    // alert is replaced by a function that ignores its argument and returns 0.
    global.setProperty(QStringLiteral("alert"),
                       engine.evaluate(QStringLiteral("(function (t) { return 0; })")));
    global.setProperty(QStringLiteral("config"), snapshot(&engine, project->config));
    global.setProperty(QStringLiteral("userdata"), snapshot(&engine, project->config->userdata));
    global.setProperty(QStringLiteral("output"), snapshot(&engine, flashConfig));
    const QString movie = project->expandFilename(flashConfig->filename(), true);
    const QString page = project->expandFilename(flashConfig->html->filename(), true);
    // The movie's path as seen from the page's folder: a page out/html/index.html and a movie
    // out/movie.swf give ../movie.swf.
    global.setProperty(QStringLiteral("outputfile"), QFileInfo(page).absoluteDir().relativeFilePath(movie));

    // A failing text shows its error, as the value of the evaluation.
    const TemplateScript::Outcome outcome = timeLimit.runSkinText(engine, text, this);
    // On success, on an error that is an object, or when the time limit stopped the script,
    // outcome.text is returned; any other failure returns outcome.message.
    return outcome.ok || outcome.errorObject || outcome.stopped ? outcome.text : outcome.message;
}
