/*
 * Makes a deep copy of a skin. The layout fields are copied one by one, and the element tree is
 * copied recursively. copyOfKind copies each element as its concrete class, chosen by
 * elementType(). copyTree then gives the copy new actions, modifiers and children whose owner,
 * parent and skin pointers lead into the new tree instead of the original.
 */
#include "skin/js/skincopy.h"

#include "skin/skin.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"

namespace {

template<typename T>
SkinElement *copyAs(const SkinElement *element)
{
    // The static_cast is right only while elementType() matches the element's real class.
    return new T(*static_cast<const T *>(element));
}

// A copy of the element alone, of its own kind.
SkinElement *copyOfKind(const SkinElement *element)
{
    switch (element->elementType()) {
    case ElementTypeResizeable: return copyAs<SkinElementResizable>(element);
    case ElementTypeImage: return copyAs<SkinElementImage>(element);
    case ElementTypeButton: return copyAs<SkinElementButton>(element);
    case ElementTypeRectangle: return copyAs<SkinElementRectangle>(element);
    case ElementTypeText: return copyAs<SkinElementText>(element);
    case ElementTypeContainer: return copyAs<SkinElementContainer>(element);
    case ElementTypeHotspot: return copyAs<SkinElementHotspot>(element);
    case ElementTypeSvg: return copyAs<SkinElementSvg>(element);
    case ElementTypeSwf: return copyAs<SkinElementSwf>(element);
    case ElementTypeExternal: return copyAs<SkinElementExternal>(element);
    case ElementTypeMark: return copyAs<SkinElementMarker>(element);
    // An unlisted type is copied as a plain SkinElement, so fields of its own class are not
    // copied.
    default: return new SkinElement(*element);
    }
}

SkinElement *copyTree(const SkinElement *element, Skin *skin, SkinElement *parent)
{
    SkinElement *copy = copyOfKind(element);
    // The member-wise copy shares the original's children, actions and
    // modifiers; replace them before anything can delete them.
    copy->children.clear();
    copy->actions.clear();
    copy->modifiers.clear();
    copy->skin = skin;
    copy->parent = parent;
    for (const SkinElementAction *action : element->actions) {
        auto *a = new SkinElementAction(*action);
        a->owner = copy;
        copy->actions.append(a);
    }
    for (const SkinElementModifier *modifier : element->modifiers) {
        auto *m = new SkinElementModifier(*modifier);
        m->owner = copy;
        copy->modifiers.append(m);
    }
    // Children are copied in their original order. The recursion goes as deep as the tree.
    for (const SkinElement *child : element->children)
        copy->children.append(copyTree(child, skin, copy));
    return copy;
}

} // namespace

std::unique_ptr<Skin> copySkin(const Skin &skin)
{
    auto copy = std::make_unique<Skin>();
    copy->width = skin.width;
    copy->height = skin.height;
    copy->marginleft = skin.marginleft;
    copy->margintop = skin.margintop;
    copy->marginright = skin.marginright;
    copy->marginbottom = skin.marginbottom;
    copy->fileName = skin.fileName;
    copy->grid = skin.grid;
    copy->version = skin.version;
    // Whatever root the new Skin holds is deleted before the copied tree replaces it.
    delete copy->root;
    // The copied root has no parent.
    copy->root = copyTree(skin.root, copy.get(), nullptr);
    return copy;
}
