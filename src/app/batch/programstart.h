#pragma once

// What a run of the program does before anything else, with windows or
// without. A batch run that shows no window needs only the export's
// libraries: it runs here, and the windows, editors and the skin editor's
// live preview (src/app, src/app/gui) are loaded only by a run that shows them.

// Whether windows of this run can be seen: the platform QT_QPA_PLATFORM
// chooses is not offscreen or minimal, or, with none chosen, there is a
// display (DISPLAY or WAYLAND_DISPLAY). Readable before the application
// object exists.
bool hasDisplay();

// Whether the command line asks for a batch run that shows no window: batch
// mode without a display to put a window on. Such a run refuses the options
// that ask with a dialog.
bool runsWithoutWindows(int argc, char **argv);

// The application's names, its settings, the log, the interface language,
// the keyword tables and the plug-in folder; once the application object exists.
void startProgram();

// Page templates' alert() texts go to standard error.
void installBatchTemplateAlerts();

// The batch run without windows (see runsWithoutWindows()), on the offscreen
// platform: every path exported in turn, progress and errors on standard
// error. Returns the exit code.
int runBatchProgram(int argc, char **argv);
