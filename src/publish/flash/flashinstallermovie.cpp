/*
 * Builds a small uncompressed Flash 6 movie with a background colour and one frame. The frame's
 * actions create a text field on the stage, set it to wrap, fill it with a message and end with
 * the Stop byte.
 */
#include "publish/flash/flashinstallermovie.h"

#include "publish/flash/flashactions.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

namespace {

constexpr int movieWidth = 320;
constexpr int movieHeight = 120;
constexpr int margin = 10;
constexpr char Stop = 0x07;

} // namespace

QByteArray buildFlashInstallerMovie()
{
    // this.createTextField("message", 1, x, y, width, height), arguments pushed last first.
    QByteArray actions = fmPushInt(movieHeight - 2 * margin) + fmPushInt(movieWidth - 2 * margin) + fmPushInt(margin)
                         + fmPushInt(margin) + fmPushInt(1) + fmPushStr(QByteArray("message"))
                         + fmCallMethode("this", "createTextField", 6);
    actions += fmSetVarBool("message.multiline", true);
    actions += fmSetVarBool("message.wordWrap", true);
    actions += fmSetVarStr("message.text", QStringLiteral("A newer Flash Player is required to show this content."));
    actions += Stop;

    FlashFile swf;
    swf.version = 6;
    swf.width = movieWidth;
    swf.height = movieHeight;
    // 12 frames per second in 8.8 fixed point.
    swf.frameRate = 12 * 256;
    swf.tags.append(FTag{9, QByteArray("\xFF\xFF\xFF", 3)});
    // The DoAction body ends with a zero byte after its actions.
    swf.tags.append(FTag{FlashFile::DoAction, actions + '\0'});
    // The ShowFrame after the actions makes frameCount 1; the End tag then closes the tag list.
    swf.addFrame(int(swf.tags.size()));
    swf.tags.append(FTag{FlashFile::End, QByteArray()});
    return swf.toData(false);
}
