/*
 * Evaluates one skin text in a fresh script engine per call, with the globals config, userdata,
 * output, alert and outputfile, the last being the output file's path relative to the page's
 * folder. Every call charges the parser's one shared time limit, so time used by earlier texts
 * shrinks what later ones get, and a stopped text is added to failures.
 */
#include "publish/html5/objecthtmlskintextparser.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/templatescript.h"

#include <QFileInfo>

ObjectHtmlSkinTextParser::ObjectHtmlSkinTextParser(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item)
    : project(project)
    , item(item)
{
}

QString ObjectHtmlSkinTextParser::parseText(const QString &text)
{
    TemplateScript::Engine engine;
    QJSValue global = engine.globalObject();
    TemplateScript::installAlert(&engine);
    global.setProperty(QStringLiteral("config"), TemplateScript::wrapNode(&engine, project->config));
    global.setProperty(QStringLiteral("userdata"), TemplateScript::wrapNode(&engine, project->config->userdata));
    global.setProperty(QStringLiteral("output"), TemplateScript::wrapNode(&engine, item));
    const QString outputFile = project->expandFilename(item->filename(), true);
    const QString page = project->expandFilename(item->html->filename(), true);
    // A page /a/index.html and an output /a/js/p.js give 'js/p.js'.
    global.setProperty(QStringLiteral("outputfile"), QFileInfo(page).absoluteDir().relativeFilePath(outputFile));

    // A failing text shows its error, as the value of the evaluation.
    return timeLimit.runSkinText(engine, text, this).text;
}
