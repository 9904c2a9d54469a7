#pragma once

// The program with windows: the main window, or a batch run that shows a
// progress window or asks with dialogs. The launcher (src/app/main.cpp)
// loads this library and calls it only for such runs.
extern "C" int spinforgeGuiMain(int argc, char **argv);
