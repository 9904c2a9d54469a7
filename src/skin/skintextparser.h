#pragma once

#include <QString>

// Hook through which outputs pass the texts of text elements marked for
// evaluation. The base returns the text unchanged.
class SkinTextParser
{
public:
    virtual ~SkinTextParser() = default;
    virtual QString parseText(const QString &text) { return text; }
};
