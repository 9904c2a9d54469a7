#pragma once

class QAction;

// An action whose window is not part of the program: disabled, with a status
// text that says so.
void markNotAvailable(QAction *action);
