#pragma once

class BwProgress;
class QString;

// Logs a problem of reading a project and hands it to progress (if any).
void reportProjectError(BwProgress *progress, const QString &message);
