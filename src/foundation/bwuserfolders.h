#pragma once

#include <QDir>
#include <QStringList>

// Folders of the user's data that a setting may move elsewhere: the folder
// the setting names when it is not empty, else a folder below the
// application data folder, created when missing.

// The setting keys, as the preferences store them.
inline constexpr char turntableFolderKey[] = "general/turntable/dir";
inline constexpr char htmlTemplateFolderKey[] = "general/html/dir";

// The folder settingsKey names, else levels below the application data folder.
QDir userDataFolder(const char *settingsKey, const QStringList &levels);
// Turntable scripts: else Verhoek/Turntables.
QDir turntableScriptFolder();
// Page templates: else Verhoek/Wheelcraft/HtmlTemplates.
QDir htmlTemplateFolder();

// The folder of the translation catalogues: the setting
// "general/languagepath", else "translations" beside the executable, else the
// one in the user's data folder, else the built-in one.
QString getLangPath();
