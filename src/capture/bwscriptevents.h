#pragma once

// While a turntable script's function runs, the script's thread handles its
// events (panel clicks, timer callbacks, the window's calls such as an abort)
// each time the script returns from a call that waits or polls its port, at
// most every 5 ms: a loop that waits for a flag its timer or panel sets ends.
// A function that computes without such calls only sees an interrupt.
namespace BwScriptEvents {

// On the script's thread, around the outermost call of a script function.
void callStarted();
void callEnded();

// After a waiting or polling call of the script: handles the thread's
// pending events when a script function runs and 5 ms went by since.
void handlePending();

} // namespace BwScriptEvents
