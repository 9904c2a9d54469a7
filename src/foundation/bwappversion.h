#pragma once

// The one home of the program's name, version and build platform.

#include <QString>

// Display name of the program in titles, messages and published outputs.
QString appDisplayName();
// Version text shown beside the name.
QString appVersionText();
// Display name and version joined by one blank.
QString getAppNameVersion();
// The platform the program was built for, as people read it: word size and
// system ("64bit Linux"); translated.
QString appPlatformText();
// Name, version and platform: "KARVEL Wheelcraft 1.3.0 - 64bit Linux".
QString appTitleText();
// Source revision of the build; a first start of a new build compares with it.
QString getSvnRevision();
