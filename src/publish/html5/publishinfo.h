#pragma once

#include <QString>

// Name and version of the program as published outputs show it.
QString appNameVersion();
// Build revision shown in the player script's banner.
QString buildRevision();
