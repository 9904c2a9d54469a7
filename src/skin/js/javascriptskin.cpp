#include "skin/js/javascriptskin.h"

JavaScriptSkin::JavaScriptSkin(const QString &imagePath)
    : m_imagePath(imagePath)
{
}

JavaScriptSkin::~JavaScriptSkin() = default;

QStringList JavaScriptSkin::getCode(Skin *)
{
    return {QStringLiteral("function spinforgeSkin(player,base) {"), QStringLiteral("}")};
}

bool JavaScriptSkin::saveFiles(const QString &, QStringList *)
{
    return true;
}
