#pragma once

#include "publish/html5/templatescript.h"
#include "skin/skintextparser.h"

class BwObjectProject;
class SfgConfigObjectOutputHtmlCss;

// Evaluates the skin's texts for an HTML5 output as script expressions that
// see the project's configuration, user data, the output item and the
// output file relative to the page. All texts of one parser, that is of one
// export, share one time limit.
class ObjectHtmlSkinTextParser : public SkinTextParser
{
public:
    ObjectHtmlSkinTextParser(BwObjectProject *project, SfgConfigObjectOutputHtmlCss *item);
    QString parseText(const QString &text) override;

private:
    BwObjectProject *project;
    SfgConfigObjectOutputHtmlCss *item;
    TemplateScript::SharedTimeLimit timeLimit;
};
