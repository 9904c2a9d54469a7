/*
 * Creates and shows skin editor windows. One kind opens for a project, on a given file or on a new
 * skin. The other opens for an output dialog without a project and falls back to a new skin sized
 * to the player when the named skin can't be loaded.
 */
#include "skineditor/window/skineditoropener.h"

#include "skineditor/window/dialogskin2.h"
#include "skin/skin.h"

#include <QDir>
#include <QFileInfo>

DialogSkin2 *openSkinEditor(QWidget *parent, BwProject *project, const QString &path)
{
    auto *editor = new DialogSkin2(parent, project);
    // With an empty path nothing is loaded, so the editor starts on a new skin.
    if (!path.isEmpty())
        editor->loadFile(path);
    editor->setSkinEditorTitle();
    editor->show();
    return editor;
}

QString resolveSkinFileName(const QString &name)
{
    QString path = name;
    if (QFileInfo(path).isRelative())
        path = Skin::defaultSkinDirectory().absolutePath() + QLatin1Char('/') + path;
    // Example: "blue" becomes the default skin folder's absolute path plus "/blue.bwsk";
    // "blue.xml" keeps its suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bwsk");
    return path;
}

DialogSkin2 *openSkinEditorForOutput(QWidget *outputDialog, const QString &skinName,
                                     int playerWidth, int playerHeight)
{
    auto *editor = new DialogSkin2(outputDialog, nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    const QString path = resolveSkinFileName(skinName);
    // loadFile is tried only on an existing file; a missing file or a failed load both give the
    // player-sized canvas.
    if (!QFileInfo::exists(path) || !editor->loadFile(path))
        editor->setEditorWindowSize(playerWidth, playerHeight);
    editor->setSkinEditorTitle();
    editor->show();
    return editor;
}
