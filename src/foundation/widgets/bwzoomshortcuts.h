#pragma once

#include <QKeySequence>
#include <QList>

// The keys of Zoom In: Ctrl++ (Ctrl+Shift+= where + needs Shift), Ctrl+=
// and the platform's own, each once (a key bound twice to one action is
// ambiguous and does nothing).
QList<QKeySequence> zoomInShortcuts();

// The keys of Zoom Out: Ctrl+- and the platform's own, each once.
QList<QKeySequence> zoomOutShortcuts();
