#pragma once

class QLayout;

// Enables or disables every widget of the layout and of its nested layouts.
void setEnabledLayout(QLayout *layout, bool enabled);

// Empties the layout recursively: widgets are closed, not deleted; every item
// is removed and deleted; the layout itself stays.
void clearLayout(QLayout *layout);
