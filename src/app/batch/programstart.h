#pragma once

// What a run of the program does before anything else, with windows or
// without. A batch run that shows no window needs only the export's
// libraries: it runs here, and the windows, editors and the skin editor's
// live preview (src/app, src/app/gui) are loaded only by a run that shows them.

// Batch mode needs no display: without one it runs on the offscreen
// platform. Called before the application object exists.
void chooseBatchPlatform(int argc, char **argv);

// Whether the command line asks for a batch run that shows no window: batch
// mode with paths to export, no confirmation dialog asked for, and no
// display to put a progress window on.
bool runsWithoutWindows(int argc, char **argv);

// The application's names, its settings, the log, the interface language,
// the keyword tables and the plug-in folder; once the application object exists.
void startProgram();

// Page templates' alert() texts go to standard error.
void installBatchTemplateAlerts();

// The batch run without windows: every path exported in turn, progress and
// errors on standard error. Returns the exit code.
int runBatchProgram(int argc, char **argv);
