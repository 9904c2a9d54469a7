#pragma once

#include "app/batch/builtinfolders.h"

#include <QString>

// Start-up duties every main window runs while it is built: installing the
// built-in folders (builtinfolders.h), scheduling the automatic update check
// and sizing the tile cache. The window's 20 ms timer calls runDueUpdateCheck().

// An automatic update check is due; set by scheduleUpdateCheck(), cleared by
// the first runDueUpdateCheck().
extern bool flagCheckVersion;

// Sets flagCheckVersion when an automatic check is enabled, a feed is set and its interval
// (a day for betas, a week otherwise) has passed since the last one, which
// becomes now. nowSecs: seconds since 1970.
void scheduleUpdateCheck(qint64 nowSecs);

// Runs the automatic check once when one is due.
void runDueUpdateCheck();

// The feed address: the setting "versioncheck/url"; empty (no checks) until
// one is set.
QString updateFeedUrl();
// What the user is told when a check is asked for without a feed.
QString noUpdateFeedText();

// Starts an update check; autoCheck: not asked for by the user, which stays
// quiet unless a newer version is found. Without a feed an automatic check
// does nothing and an asked-for one says so.
void startUpdateCheck(bool autoCheck);

// Sets the tile-cache budget from "general/memory" (300 means automatic).
void updateHintSize();
