#pragma once

// Lets windows of the lower libraries open the editors above them: the output
// settings dialogs get the skin editor. Called once at start-up.
void installEditorHooks();
