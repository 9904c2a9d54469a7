#pragma once

#include "skin/skinconfigmaps.h"

#include <QString>
#include <QStringList>

#include <memory>

class Skin;
class SkinElement;

// Small skins whose generated code the tests check, shared by the Qt tests
// and the program that writes skins for the browser test.
namespace SkinJsFixtures {

// Names of the skins with a hand-checked "skin.js" under data/.
QStringList names();
std::unique_ptr<Skin> skin(const QString &name);

// Texts that must stay inside their string literals.
QStringList hostileTexts();
// A skin with text in every field that reaches the script.
std::unique_ptr<Skin> hostileSkin(const QString &text);

template<typename T>
T *add(SkinElement *parent, const QString &id);
SkinElement *addAction(SkinElement *element, SkinElementActionSource source, SkinElementActionType type,
                       const QString &value = QString(), const QString &target = QString(),
                       const QString &value2 = QString());

} // namespace SkinJsFixtures

#include "skin/skin.h"
#include "skin/skinelement.h"

template<typename T>
T *SkinJsFixtures::add(SkinElement *parent, const QString &id)
{
    auto *e = new T(parent->skin);
    e->id = id;
    parent->addElement(e);
    return e;
}
