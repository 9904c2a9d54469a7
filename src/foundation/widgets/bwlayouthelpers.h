#pragma once

class QLayout;
class QWidget;

// Enables or disables every widget of the layout and of its nested layouts.
void setEnabledLayout(QLayout *layout, bool enabled);

// Empties the layout recursively: widgets are closed, not deleted; every item
// is removed and deleted; the layout itself stays.
void clearLayout(QLayout *layout);

// Lays out the widget and everything in it now, innermost layouts first. A
// changed text otherwise reaches the window's size one event pass per nesting
// level, which takes long while a job runs events only now and then.
void activateLayouts(QWidget *root);
