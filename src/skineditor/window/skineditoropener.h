#pragma once

#include <QString>

class BwProject;
class DialogSkin2;
class QWidget;

// Opens a new skin editor window (modeless, deleted when closed) on a skin
// file, or on a new skin when path is empty, and shows it.
DialogSkin2 *openSkinEditor(QWidget *parent, BwProject *project, const QString &path = QString());

// The skin file an output names: a relative name lies in the default skin
// folder, a name without suffix gets ".bwsk".
QString resolveSkinFileName(const QString &name);

// The editor of an output settings dialog: the named skin when the file
// exists, otherwise a new skin on a canvas of the player's size. The caller
// keeps the pointer (it is deleted when the window closes), raises the
// window when asked again, and can ask it about unsaved changes with
// DialogSkin2::isModified() and DialogSkin2::checkModifiedSave().
DialogSkin2 *openSkinEditorForOutput(QWidget *outputDialog, const QString &skinName,
                                     int playerWidth, int playerHeight);
