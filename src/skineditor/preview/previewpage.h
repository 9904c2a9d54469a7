#pragma once

#include <QString>
#include <QUrl>

// The page that runs the player script and a generated "skin.js" from a
// folder, with the player in a container of the skin's window size and an
// empty object configuration.
QString previewPageHtml(const QUrl &playerScript, const QUrl &skinFolder, int width, int height);
