#pragma once

// Copies the built-in skins, page templates, Flash 8 controllers and
// turntable scripts into the user's folders when this revision has not done
// so yet, or when a folder was emptied since, and the generic Flash player
// with the templates. Sets "install/version".
void installBuiltinFolders();

// Writes the generic Flash player "spinforge_player.swf" into the HTML5
// template folder, where the HTML5 page templates take their Flash
// fallback player from; done after every installation of the templates.
void addGenericFlashPlayer();
