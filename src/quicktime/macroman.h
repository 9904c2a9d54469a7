#pragma once

#include <QByteArray>
#include <QString>

// The Mac OS Roman character set of QuickTime texts. Characters it lacks
// are written as "?".
QByteArray toMacRoman(const QString &text);
QString fromMacRoman(const QByteArray &bytes);
