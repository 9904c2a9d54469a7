#pragma once

#include <QUrl>

// Opens an address with the desktop's handler (xdg-open, else Qt's own
// way). When the handler cannot be started, or gives up at once because no
// browser can be started, the user is told why.
void openUrlWithDesktop(const QUrl &url);
