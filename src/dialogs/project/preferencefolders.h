#pragma once

#include <QDir>
#include <QString>

// Default folders that the preferences show and that the settings override.
// Each is the folder named by its setting when that is not empty, else a
// built-in folder below the application data folder, created when missing.

// "general/html/dir", else Verhoek/Wheelcraft/HtmlTemplates.
QDir preferenceTemplateDirectory();
// "general/turntable/dir", else Verhoek/Turntables.
QDir preferenceTurntableDirectory();
// "general/languagepath", else the translations beside the program, then
// those in the application data folder, then the embedded ones.
QString preferenceLanguagePath();
