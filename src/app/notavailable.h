#pragma once

class QAction;
class QWidget;

// Actions and buttons whose window is not part of the program yet: disabled,
// with a status text that says so, and kept disabled by later refreshes.
void markNotAvailable(QAction *action);
void markNotAvailable(QWidget *widget);
// Enables the widget as asked unless it is marked not available.
void setEnabledIfAvailable(QWidget *widget, bool enabled);
