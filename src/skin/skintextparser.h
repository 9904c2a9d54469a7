#pragma once

#include <QString>
#include <QStringList>

// Hook through which outputs pass the texts of text elements marked for
// evaluation. The base returns the text unchanged.
class SkinTextParser
{
public:
    virtual ~SkinTextParser() = default;
    virtual QString parseText(const QString &text) { return text; }

    // Texts whose evaluation a limit stopped (their published value is the
    // limit's message): the output reports each as an error.
    QStringList failures;
};
