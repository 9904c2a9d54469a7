#pragma once

class ObjectMainWindow;

// Shows the application's one capture window, creating it on the first call
// for this main window and its project.
void openCaptureWindow(ObjectMainWindow *window);
// Passes the project's file name to the capture window when it works on
// this window's project.
void updateCaptureWindowProjectName(ObjectMainWindow *window);
