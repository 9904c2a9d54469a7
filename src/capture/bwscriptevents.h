#pragma once

#include <QtGlobal>

class QJSEngine;

// How a turntable script's thread handles its events (panel clicks, timer
// callbacks, the window's calls such as an abort) while a script function
// runs: in host.processEvents(), and while the script sleeps, waits for or
// polls its port, every 5 ms at the most. An event handled so may call into
// the script again, inside the function that waits.
namespace BwScriptEvents {

// Handles what is pending for the calling thread now.
void handle();

// On the script's thread, in a wait or poll of the script running in engine:
// handles what is pending when 5 ms went by since it last did; nothing
// without an engine or once it was interrupted.
void handleWhileWaiting(QJSEngine *engine);

// Sleeps like BwScriptGuard::sleep, handling events meanwhile.
void sleep(QJSEngine *engine, qint64 milliseconds);

} // namespace BwScriptEvents
