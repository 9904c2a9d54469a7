/*
 * Hands callbacks to the output dialogs and to the skin editor, so they can open the skin editor
 * and its property panel without depending on those classes.
 */
#include "app/editorhooks.h"

#include "dialogs/output/dialogobjectoutput.h"
#include "skineditor/panels/skinproperties.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/skineditoropener.h"

void installEditorHooks()
{
    SkinEditorHook hook;
    hook.open = [](QWidget *parent, const QString &file, const QSize &windowSize) -> QDialog * {
        return openSkinEditorForOutput(parent, file, windowSize.width(), windowSize.height());
    };
    hook.currentFile = [](QDialog *editor) {
        // Any dialog that is not a skin editor yields an empty file name.
        auto *skinEditor = qobject_cast<DialogSkin2 *>(editor);
        return skinEditor ? skinEditor->fileName() : QString();
    };
    DialogObjectOutput::setSkinEditorHook(hook);
    DialogSkin2::setPropertyPanelFactory(&SkinProperties::create);
}
