#pragma once

#include <QString>
#include <QUrl>

// The help page of the program, as HTML in the interface language.
QString helpPageText();

// The help page where a browser can read it: written into the user's data
// folder (replacing the page of another version or language); the address
// points there, at section (an anchor; empty for the top). Empty when the
// page cannot be written.
QUrl helpPageUrl(const QString &section = QString());
