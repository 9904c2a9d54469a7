#pragma once

#include "publish/html5/templatescript.h"
#include "skin/skintextparser.h"

class BwObjectProject;
class SfgConfigObjectOutputFlash;

// Evaluates the skin's texts for a Flash output as script expressions that
// see the project's configuration, user data, the output item and the movie
// relative to the page. The scripts see copies of the values: they cannot
// change the project, and "alert" only logs. All texts of one parser, that
// is of one export, share one time limit.
class ObjectSkinTextParser : public SkinTextParser
{
public:
    ObjectSkinTextParser(BwObjectProject *project, SfgConfigObjectOutputFlash *flashConfig);
    QString parseText(const QString &text) override;

private:
    BwObjectProject *project;
    SfgConfigObjectOutputFlash *flashConfig;
    TemplateScript::SharedTimeLimit timeLimit;
};
