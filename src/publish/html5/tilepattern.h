#pragma once

#include <QChar>
#include <QMap>
#include <QString>

// Fills the placeholders of a level-tile file-name pattern: "%", any number
// of "0", then a letter. The letter's value (looked up in lower case; an
// upper-case letter adds 1, an unknown letter is 0) is written in decimal,
// zero-padded to one digit more than the number of "0" characters.
QString expandTilePattern(const QString &pattern, const QMap<QChar, int> &variables);
