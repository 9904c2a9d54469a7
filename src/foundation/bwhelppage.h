#pragma once

#include <QString>
#include <QUrl>

// The help page shipped with the program. A browser cannot read the
// program's resources, so the page is copied into the user's data folder
// first; the address points there, at section (an anchor; empty for the
// top). Empty when the copy cannot be written.
QUrl helpPageUrl(const QString &section = QString());
