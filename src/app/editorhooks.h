#pragma once

// Lets windows of the lower libraries open the editors above them: the output
// settings dialogs get the skin editor, the skin editor its property panel.
// Called once at start-up.
void installEditorHooks();
