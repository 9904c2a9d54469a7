/*
 * Builds skin models for the skin editor tests. The add helper creates an element of a given kind
 * in its parent's skin and attaches it, while action, modifier and sound create the parts that
 * fill needs. fill lays out a fixed tree on a model's root and calls initConfigMaps itself before
 * building anything. find and childIds let tests look elements up by id and read a parent's child
 * order.
 */
#pragma once

#include "skineditor/skinmodel2.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skin/skinsound.h"

#include <QImage>

// A small skin with one element of most kinds, actions, modifiers and sounds,
// shared by the skin editor tests.
namespace skinfixture {

template<typename T = SkinElementRectangle>
T *add(SkinElement *parent, const QString &id, int x = 0, int y = 0)
{
    // The element is built in the parent's skin, so children added under a nested element belong
    // to the same model as the root.
    auto *e = new T(parent->skin);
    e->id = id;
    e->relX = x;
    e->relY = y;
    parent->addElement(e);
    return e;
}

inline QImage picture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline SkinElementAction *action(SkinElement *owner, SkinElementActionType type, const QString &value)
{
    // Unlike sound, this does not append the action to its owner; the caller decides where it goes
    // in the list.
    auto *a = new SkinElementAction(owner);
    a->type = type;
    a->source = SkinElementActionSource(1);
    a->actionValue = value;
    return a;
}

inline SkinElementModifier *modifier(SkinElement *owner, SkinElementModifierType type, float factor)
{
    // Like action, the modifier is only created and configured, not added to its owner's list.
    auto *m = new SkinElementModifier(owner);
    m->type = type;
    m->source = SkinElementModifierSource(1);
    m->factor = factor;
    return m;
}

inline SkinSound *sound(Skin *skin, const QString &id, float level)
{
    auto *s = new SkinSound(skin);
    s->id = id;
    s->level = level;
    // Using the id's bytes as the sound data gives each sound distinct data, so byte comparisons
    // of the whole skin can tell the sounds apart.
    s->mp3data = id.toLatin1();
    skin->sounds.append(s);
    return s;
}

// Top level: group (container with inner, inner2), label (text, anchored
// right, three actions, two modifiers), pic (image), btn (button),
// movie (SWF), ext (external). Sounds s1, s2, s3.
inline void fill(SkinModel2 &model)
{
    initConfigMaps();
    auto *group = add<SkinElementContainer>(model.root, "group", 20, 30);
    group->width = 200;
    group->height = 100;
    add(group, "inner", 5, 6);
    add(group, "inner2", 50, 6);
    auto *label = add<SkinElementText>(model.root, "label", -120, 10);
    label->anchor = 2;
    label->text = "hello";
    // Action types 1 to 3 get the values a0, a1 and a2; modifier types 1 and 2 get the factors 2.0
    // and 3.0.
    for (int i = 0; i < 3; ++i)
        label->actions.append(action(label, SkinElementActionType(i + 1), QString("a%1").arg(i)));
    for (int i = 0; i < 2; ++i)
        label->modifiers.append(modifier(label, SkinElementModifierType(i + 1), i + 2.0f));
    auto *pic = add<SkinElementImage>(model.root, "pic", 300, 200);
    pic->image = picture(16, 8, qRgb(200, 10, 10));
    // pic also gets a child, badge, which lets tests see whether children follow pic when it is
    // replaced.
    add(pic, "badge", 2, 2);
    pic->actions.append(action(pic, SkinElementActionType(2), "p"));
    auto *button = add<SkinElementButton>(model.root, "btn", 10, 400);
    button->image = picture(12, 12, qRgb(0, 200, 0));
    add<SkinElementSwf>(model.root, "movie", 400, 20);
    add<SkinElementExternal>(model.root, "ext", 400, 80);
    sound(&model, "s1", 1.0f);
    sound(&model, "s2", 0.5f);
    sound(&model, "s3", 0.25f);
}

inline SkinElement *find(SkinModel2 &model, const QString &id)
{
    return model.root->findElement(id, false);
}

inline QStringList childIds(const SkinElement *e)
{
    // Only direct children are listed, in their list order; grandchildren are not included.
    QStringList ids;
    for (const SkinElement *child : e->children)
        ids << child->id;
    return ids;
}

} // namespace skinfixture
