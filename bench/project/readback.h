#pragma once

#include <QString>

// Reads back what the batch export of an output kind of the export bench
// (page, jsxml, package, flash9, flash8, qtvr) wrote beside the project file
// and checks that each output holds the description whole: the player
// configuration's attribute, the page's user-data table, the package's
// info.txt, the movies' variables, metadata and user data. Empty when all
// is there, else what is missing or damaged.
QString readBackExport(const QString &projectFile, const QString &kind, const QString &description);
