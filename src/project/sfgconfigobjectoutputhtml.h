/*
 * Binds the page settings of an output's html element as Qt properties, each read by key with the
 * default shown.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The HTML page made beside an output, element "html".
class SfgConfigObjectOutputHtml : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
    Q_PROPERTY(QString htmlTemplate READ htmlTemplate WRITE setHtmlTemplate)

public:
    explicit SfgConfigObjectOutputHtml(const QDomNode &node) : BwConfigNode(node) {}

    // Reads as true when no value is stored, since the default passed is 1.
    SFG_BOOL_VALUE(enabled, setEnabled, "enabled", 1)
    SFG_STRING_VALUE(filename, setFilename, "filename", "$n.html")
    SFG_STRING_VALUE(htmlTemplate, setHtmlTemplate, "template", "normal.bwt")
};
