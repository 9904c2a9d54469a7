#pragma once

#include <QString>

// Display name of the program in titles and messages.
QString appDisplayName();
// Version text shown beside the name.
QString appVersionText();
// Source revision of the build; a first start of a new build compares with it.
QString getSvnRevision();
