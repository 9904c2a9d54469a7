#pragma once

#include <QString>

// Display name of the program in titles, messages and published outputs.
QString appDisplayName();
// Version text shown beside the name.
QString appVersionText();
// Display name and version joined by one blank.
QString getAppNameVersion();
// Source revision of the build; a first start of a new build compares with it.
QString getSvnRevision();
