#pragma once

#include <QString>

// Code of the interface language whose program catalogue was loaded; "en"
// while none is.
extern QString currentLanguage;

// Installs the program, common and toolkit catalogues of a language from
// folder and sets the layout direction the program catalogue declares. The
// others are loaded only when the program's own loads; the toolkit's come
// from the system when the folder has none. Replaces the catalogues an earlier
// call installed. False when the program catalogue does not load.
bool installTranslations(const QString &code, const QString &folder);

// The language of the setting "general/language", else the system's.
QString configuredLanguage();
